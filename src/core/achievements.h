/*
 * Numbers the achievements through an enum whose values index the name table and the achievement
 * list, and defines the records that refer to them by text.
 */
#pragma once
/// The achievements and leaderboards of the game service, as the game knows them.

#include <string>
#include <string_view>

namespace Mox::Common {

// The order must match the name table: Relic_72 has value 46, the last of 47. A key inserted in
// the middle shifts all those after it.
enum class AchievementKey {
    CompleteLevel_1,
    CompleteChapter_1,
    CompleteChapter_2,
    CompleteChapter_3,
    CompleteChapter_4,
    Stars_90,
    Stars_180,
    Relic_1,
    Relic_30,
    Relic_60,
    BuildTower_100,
    BuildTower_1000,
    BuildSupport_50,
    BuildSupport_500,
    BuildTrap_25,
    BuildTrap_250,
    BuildIceTowers_500,
    BuildFireTowers_500,
    BuildLightningTowers_500,
    BuildEarthTowers_500,
    Gold_10000,
    Gold_100000,
    Crystal_5000,
    Crystal_50000,
    Diamond_1000,
    Diamond_10000,
    Power_20,
    Power_200,
    EnemiesKilled_5000,
    EnemiesKilled_50000,
    Survival_10,
    Survival_20,
    MaxTowerUpgrade_1,
    MaxTowerUpgrade_8,
    TowerFullySupported,
    SupportFullyUtilised,
    FullPotential,
    MaxHitDamage,
    FrozenStickyStun,
    FireballKills_30,
    TrapExplosion_12,
    SplashDamageKills_10,
    DiamondSpender_1500,
    DiamondSpender_15000,
    CompleteChapter_5,
    Stars_216,
    Relic_72
};

// Sizes the name table and must stay one above the last key's value. Surplus names fail to
// compile; too few leave empty ones at the end.
inline constexpr int AchievementCount = 47;

/// The key's name, as stored in the profile and sent to analytics.
std::string_view AchievementName(AchievementKey key);

struct AchievementDefinition {
    std::string Key;
    std::string AchievementID;
};

struct LeaderboardDefinition {
    std::string Name;
    std::string LeaderboardID;
};

struct AchievementUnlockedEventArgs {
    std::string AchivementKey;
    AchievementDefinition Definition;
};

}  // namespace Mox::Common
