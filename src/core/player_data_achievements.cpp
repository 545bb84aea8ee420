/*
 * Keeps the lifetime totals and turns them into achievements. The Add and Increment methods
 * compare a total with its thresholds and call UnlockAchievement when one is reached. That method
 * is the single gate: it ignores names without a definition and repeated unlocks, so callers may
 * ask more than once. Unlocks are stored by name in AchievementUnlocks, from which
 * PushAllAchievements reports them again.
 */
#include "core/achievement_list.h"
#include "core/counting.h"
#include "core/player_data.h"
#include "core/utils_analytics.h"
#include "core/utils_persistent.h"
#include "core/utils_progress.h"
#include "core/utils_saving.h"

namespace Mox::Common {

namespace {

// A lifetime total crossing its first threshold, or else its second; never both in one go.
void AddMined(PlayerData& data, double& total, double amount, double first, AchievementKey firstKey,
              double second, AchievementKey secondKey) {
    const double old = total;
    // Testing both sides of the addition makes only the crossing call unlock: gold at 9990 plus 20
    // passes 10000, while the next call starts from 10010 and can only meet the second threshold.
    if (old < first && old + amount >= first) {
        data.UnlockAchievement(firstKey);
    } else if (old < second && old + amount >= second) {
        data.UnlockAchievement(secondKey);
    }
    total += amount;
}

}  // namespace

void PlayerData::UnlockAchievement(AchievementKey key) {
    const std::string name(AchievementName(key));
    const AchievementDefinition* definition = Utils::GetAchievementByKey(name);
    // A key without a definition leaves no trace: nothing is stored, logged or saved.
    if (definition == nullptr) return;
    // This is a reference into the dictionary, so setting it below records the unlock itself.
    bool& unlocked = AchievementUnlocks[name];
    if (unlocked) return;
    // Set before anything is reported, so a listener that asks for the same achievement again
    // returns early, and the flag is in place when Save runs.
    unlocked = true;
    Utils::LogEvent("Achievement Unlocked", "Achievement Name", name, true, true);
    // The in-game notice shows only while the game service is signed out; a later sign-in
    // reports what was unlocked meanwhile.
    if (Utils::socialUtils != nullptr && Utils::socialUtils->IsLoggedIntoGameHub()) {
        Utils::socialUtils->UnlockAchievement(*definition);
    } else if (!AchievementUnlocked.empty()) {
        AchievementUnlocked.emit(AchievementUnlockedEventArgs{name, *definition});
    }
    Utils::Save();
}

bool PlayerData::HasAchievement(AchievementKey key) const {
    // Looks the name up without adding an entry, which a const method could not do; a missing
    // entry and a stored false both mean locked.
    const bool* unlocked = AchievementUnlocks.TryGetValue(std::string(AchievementName(key)));
    return unlocked != nullptr && *unlocked;
}

void PlayerData::PushAllAchievements() {
    if (Utils::socialUtils == nullptr) return;
    // Walks the definitions instead of the stored names, so a stored name that no longer has a
    // definition is passed over. Achievements reported earlier are sent again, since nothing
    // records what was sent.
    for (const AchievementDefinition& definition : Utils::AchievementList()) {
        const bool* unlocked = AchievementUnlocks.TryGetValue(definition.Key);
        if (unlocked != nullptr && *unlocked) Utils::socialUtils->UnlockAchievement(definition);
    }
}

void PlayerData::AddTotalGoldMined(double amount) {
    AddMined(*this, _totalGoldMined, amount, 10000, AchievementKey::Gold_10000, 100000,
             AchievementKey::Gold_100000);
}

void PlayerData::AddTotalCrystalMined(double amount) {
    AddMined(*this, _totalCrystalMined, amount, 5000, AchievementKey::Crystal_5000, 50000,
             AchievementKey::Crystal_50000);
}

void PlayerData::AddTotalPowerCrystalMined(double amount) {
    AddMined(*this, _totalPowerCrystalMined, amount, 20, AchievementKey::Power_20, 200,
             AchievementKey::Power_200);
}

void PlayerData::AddTotalDiamondsMined(double amount) {
    AddMined(*this, _totalDiamondsMined, amount, 1000, AchievementKey::Diamond_1000, 10000,
             AchievementKey::Diamond_10000);
}

void PlayerData::IncrementTowersBuilt(Utils::TowerType type) {
    int* counter = nullptr;
    AchievementKey element{};
    switch (type) {
        case Utils::TowerType::IceBolt:
            counter = &_totalIceTowersBuilt, element = AchievementKey::BuildIceTowers_500;
            break;
        case Utils::TowerType::Fire:
            counter = &_totalFireTowersBuilt, element = AchievementKey::BuildFireTowers_500;
            break;
        case Utils::TowerType::Lightning:
            counter = &_totalLightningTowersBuilt, element = AchievementKey::BuildLightningTowers_500;
            break;
        case Utils::TowerType::Earth:
            counter = &_totalEarthTowersBuilt, element = AchievementKey::BuildEarthTowers_500;
            break;
        default:
            return;  // only the basic towers count
    }
    // Taken before the counter goes up, so 99 means that this tower is the hundredth. The sum
    // covers all four elements: 40 ice, 30 fire, 20 lightning and 9 earth towers make 99.
    const int before = GetTotalTowersBuilt();
    if (before == 99) UnlockAchievement(AchievementKey::BuildTower_100);
    if (before == 999) UnlockAchievement(AchievementKey::BuildTower_1000);
    CountUp(*counter);
    // Unlike the sums above, this is tested after counting and with at least, so each tower past
    // the 500th asks again and is turned away by the stored flag.
    if (*counter >= 500) UnlockAchievement(element);
}

void PlayerData::IncrementSupportBuilt() {
    // The count does not include the new building yet, so 49 stands for the fiftieth; the traps
    // and kills below follow the same rule.
    if (_totalSupportBuilt == 49) UnlockAchievement(AchievementKey::BuildSupport_50);
    if (_totalSupportBuilt == 499) UnlockAchievement(AchievementKey::BuildSupport_500);
    CountUp(_totalSupportBuilt);
}

void PlayerData::IncrementTrapsBuilt() {
    if (_totalTrapsBuilt == 24) UnlockAchievement(AchievementKey::BuildTrap_25);
    if (_totalTrapsBuilt == 249) UnlockAchievement(AchievementKey::BuildTrap_250);
    CountUp(_totalTrapsBuilt);
}

void PlayerData::IncrementEnemiesKilled() {
    // The exact match asks for the unlock on the 5000th kill only, which spares the name lookup on
    // the many kills after it.
    if (_totalEnemiesKilled == 4999) UnlockAchievement(AchievementKey::EnemiesKilled_5000);
    if (_totalEnemiesKilled == 49999) UnlockAchievement(AchievementKey::EnemiesKilled_50000);
    CountUp(_totalEnemiesKilled);
}

}  // namespace Mox::Common
