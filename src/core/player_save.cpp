/*
 * Builds a new save with numbered level records and the four element trees, and refills arrays
 * that came back short, keeping what they already hold.
 */
#include "core/player_save.h"

namespace Mox::Common {

PlayerSave::PlayerSave() : LevelData(LevelRecordCount) {
    for (int i = 0; i < LevelRecordCount; ++i)
        LevelData[i].LevelNumber = i;
    LevelData[1].Unlocked = true;
    for (auto category : {Utils::SkillCategory::Ice, Utils::SkillCategory::Fire,
                          Utils::SkillCategory::Lightning, Utils::SkillCategory::Earth}) {
        TowerUpgrades.emplace_back(category);
    }
    // Level 11 opens with the win of level 10, the same win at which FirstWin opens survival.
    Unlocked_Survival = LevelData[11].Unlocked;
}

void PlayerSave::CompleteArrays() {
    for (auto i = LevelData.size(); i < static_cast<std::size_t>(LevelRecordCount); ++i) {
        LevelData.push_back(Common::LevelData{.LevelNumber = static_cast<int>(i)});
    }
    const Utils::SkillCategory trees[] = {Utils::SkillCategory::Ice, Utils::SkillCategory::Fire,
                                          Utils::SkillCategory::Lightning, Utils::SkillCategory::Earth};
    // Starts at the old size: with two trees present, i takes 2 and 3 and adds Lightning and
    // Earth.
    for (auto i = TowerUpgrades.size(); i < static_cast<std::size_t>(TreeCount); ++i) {
        TowerUpgrades.emplace_back(trees[i]);
    }
}

}  // namespace Mox::Common
