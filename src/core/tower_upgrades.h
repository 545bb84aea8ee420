/*
 * Records which nodes of one skill category are owned, as one named flag per bonus, next to
 * methods that reach nodes by number. SkillCount starts at NodeCount, which is smaller than the
 * number of flags declared here, so neither can stand for the flag count.
 */
#pragma once
/// The owned nodes of one element's skill tree, bought with stars between levels.

#include <optional>
#include <string>

#include "core/skill_definition.h"
#include "core/utils_enums.h"

namespace Mox::Common {

struct TowerUpgrades {
    static constexpr int NodeCount = 16;

    TowerUpgrades() = default;
    // Sets the category alone; the flags keep their false initializers, so a new tree owns
    // nothing.
    explicit TowerUpgrades(Utils::SkillCategory category) : SkillCategory(category) {}

    std::optional<SkillDefinition> GetSkillDefinition(int index) const;
    std::string GetSkillPrefix() const;
    bool GetByIndex(int index) const;
    void SetByIndex(int index, bool value);
    int GetTotalPointsSpent() const;
    void Reset();

    Utils::SkillCategory SkillCategory = Utils::SkillCategory::None;
    int SkillCount = NodeCount;
    bool XPBonus1 = false;
    bool XPBonus2 = false;
    bool RangeBonus1 = false;
    bool RangeBonus2 = false;
    bool DamageBonus1 = false;
    bool DamageBonus2 = false;
    bool CostBonus1 = false;
    bool CostBonus2 = false;
    bool AdvancedTower1 = false;
    bool AdvancedTower2 = false;
    bool StartingXPBonus = false;
    bool StackBonus = false;
    bool Special1 = false;
    bool Special2 = false;
    bool XPBonus3 = false;
    bool RangeBonus3 = false;
    bool DamageBonus3 = false;
    bool CostBonus3 = false;
    int UnlockDamageBonus1 = 0;  // points of an incremental node; none exists, so it stays 0

  private:
    // Being non-const, it can't be called from the const methods such as GetByIndex.
    bool* FlagOf(int index);
};

}  // namespace Mox::Common
