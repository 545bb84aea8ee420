/*
 * Turns the ordered name table into everything the game service needs: a name for a key, the
 * achievement list and the leaderboard map. Names and ids come from the same strings, so a changed
 * name changes its service id too. Both collections are built on their first request and then
 * shared by reference for the rest of the run.
 */
#include "core/achievement_list.h"

#include <array>
#include <cctype>

namespace Mox::Common {

namespace {

constexpr std::array<std::string_view, AchievementCount> Names{
    "CompleteLevel_1",
    "CompleteChapter_1",
    "CompleteChapter_2",
    "CompleteChapter_3",
    "CompleteChapter_4",
    "Stars_90",
    "Stars_180",
    "Relic_1",
    "Relic_30",
    "Relic_60",
    "BuildTower_100",
    "BuildTower_1000",
    "BuildSupport_50",
    "BuildSupport_500",
    "BuildTrap_25",
    "BuildTrap_250",
    "BuildIceTowers_500",
    "BuildFireTowers_500",
    "BuildLightningTowers_500",
    "BuildEarthTowers_500",
    "Gold_10000",
    "Gold_100000",
    "Crystal_5000",
    "Crystal_50000",
    "Diamond_1000",
    "Diamond_10000",
    "Power_20",
    "Power_200",
    "EnemiesKilled_5000",
    "EnemiesKilled_50000",
    "Survival_10",
    "Survival_20",
    "MaxTowerUpgrade_1",
    "MaxTowerUpgrade_8",
    "TowerFullySupported",
    "SupportFullyUtilised",
    "FullPotential",
    "MaxHitDamage",
    "FrozenStickyStun",
    "FireballKills_30",
    "TrapExplosion_12",
    "SplashDamageKills_10",
    "DiamondSpender_1500",
    "DiamondSpender_15000",
    "CompleteChapter_5",
    "Stars_216",
    "Relic_72",
};

// The game service knows each entry by an id of its own, made here from the key's name.
std::string ServiceId(std::string_view kind, std::string_view name) {
    std::string id = "vellmoor." + std::string(kind) + ".";
    // Only the name is lowercased, so "Relic_1" ends the id as "achievement.relic_1". The cast to
    // unsigned char is needed because tolower is undefined for negative char values.
    for (char c : name)
        id += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return id;
}

}  // namespace

std::string_view AchievementName(AchievementKey key) {
    // A negative key becomes a huge unsigned index, so the one comparison below covers both ends
    // and gives an empty name.
    const auto index = static_cast<std::size_t>(key);
    return index < Names.size() ? Names[index] : std::string_view();
}

const std::vector<AchievementDefinition>& Utils::AchievementList() {
    static const std::vector<AchievementDefinition> list = [] {
        std::vector<AchievementDefinition> entries;
        // Walking the table in order keeps entry i matched to key value i.
        for (std::string_view name : Names)
            entries.push_back({std::string(name), ServiceId("achievement", name)});
        return entries;
    }();
    return list;
}

const std::map<std::string, LeaderboardDefinition>& Utils::LeaderboardList() {
    // Ids are made from the key, not the spaced display name. The map iterates in key order, so
    // EnemiesKilled comes first.
    static const std::map<std::string, LeaderboardDefinition> boards{
        {"SurvivalHighScore", {"Survival High Score", ServiceId("leaderboard", "SurvivalHighScore")}},
        {"EnemiesKilled", {"Enemies Killed", ServiceId("leaderboard", "EnemiesKilled")}},
        {"RelicsCollected", {"Relics Collected", ServiceId("leaderboard", "RelicsCollected")}},
        {"StarsCollected", {"Stars Collected", ServiceId("leaderboard", "StarsCollected")}},
    };
    return boards;
}

}  // namespace Mox::Common
