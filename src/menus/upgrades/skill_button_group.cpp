/*
 * Binds one page's scene nodes to their definitions and then answers for the page as a whole.
 * SetupGroup must run first, since it fills the list that HasUpgradeAvailableToPurchase scans;
 * UpdateLines and UpdateUnlockableUpgrades work on lists that it leaves alone. Null entries in
 * these lists are skipped.
 */
#include "menus/upgrades/skill_button_group.h"

#include "core/player_save.h"
#include "core/tower_upgrades.h"
#include "core/utils_progress.h"
#include "core/utils_text.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "menus/upgrades/skill_button.h"
#include "menus/upgrades/skill_button_line.h"

namespace Mox {

namespace Utils = Common::Utils;

int SkillButtonGroup::NodeCount(Utils::SkillCategory category) {
    return category == Utils::SkillCategory::Relic ? 25 : Common::TowerUpgrades::NodeCount;
}

void SkillButtonGroup::SetupGroup(Utils::SkillCategory category) {
    SkillCategory = category;
    const Common::TowerUpgrades tree(category);
    auto* holder = Object().Find("SkillButtonGroup");
    const int count = NodeCount(category);
    // Sized before the search, so a node that is not found leaves a null at its index and the
    // others keep theirs.
    SkillButtons.assign(count, nullptr);
    for (int index = 0; index < count && holder; ++index) {
        // Two digits: index 3 looks for "SkillButton03".
        auto* node = holder->Find("SkillButton" + Utils::ZeroPadInt(index, 2));
        auto* button = node ? node->GetComponent<SkillButton>() : nullptr;
        if (!button) {
            engine::LogError("an upgrade page lacks its node " + std::to_string(index));
            continue;
        }
        SkillButtons[index] = button;
        // Relic definitions come from the save class, the element ones from the tree built above.
        const auto definition = category == Utils::SkillCategory::Relic
                                    ? Common::PlayerSave::GetRelicUpgradeDefinitionByIndex(index)
                                    : tree.GetSkillDefinition(index);
        if (definition) button->SetupButton(*definition);
    }
}

bool SkillButtonGroup::HasUpgradeAvailableToPurchase() const {
    for (const SkillButton* button : SkillButtons)
        if (button && button->AvailableToPurchase()) return true;
    return false;
}

void SkillButtonGroup::UpdateLines() {
    for (SkillButtonLine* line : SkillButtonLines)
        if (line) line->UpdateColor();
}

void SkillButtonGroup::UpdateUnlockableUpgrades() {
    const bool open = Utils::BonusChapter1Unlocked();
    for (engine::SceneObject* part : UnlockableUpgrades1)
        if (part) part->SetActive(open);
}

}  // namespace Mox
