#pragma once
/// One page of the upgrade screen: a tree's nodes, bound to the tree's node definitions by
/// their names ("SkillButton00" onwards under the page's "SkillButtonGroup"), the lines between
/// them, and the parts that belong to the bonus levels and show only once those are open.

#include <vector>

#include "core/utils_enums.h"
#include "engine/component.h"

namespace engine {
class SceneObject;
}

namespace Mox {

class SkillButton;
class SkillButtonLine;

class SkillButtonGroup : public engine::Component {
  public:
    Common::Utils::SkillCategory SkillCategory = Common::Utils::SkillCategory::None;
    /// The page's nodes by index, filled by SetupGroup.
    std::vector<SkillButton*> SkillButtons;
    std::vector<SkillButtonLine*> SkillButtonLines;
    std::vector<engine::SceneObject*> UnlockableUpgrades1;

    /// Node count of a tree: 16 for an element, 25 for the relics.
    static int NodeCount(Common::Utils::SkillCategory category);

    void SetupGroup(Common::Utils::SkillCategory category);
    /// Counts the bonus levels' nodes too, shown or not.
    bool HasUpgradeAvailableToPurchase() const;
    void UpdateLines();
    void UpdateUnlockableUpgrades();
};

}  // namespace Mox
