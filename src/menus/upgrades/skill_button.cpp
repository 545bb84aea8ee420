/*
 * Works out a tree node's state from the saved progress and paints it. SetupButton stores the
 * definition and derives which tree it belongs to; Owns uses that to look up ownership, on which
 * Purchased and Locked build. RefreshButton turns the answers into colours and sprites. Nothing
 * here watches the progress, so after a purchase or an undo the other nodes need RefreshButton
 * too, as their lock and affordability may have changed.
 */
#include "menus/upgrades/skill_button.h"

#include <string>

#include "core/player_save.h"
#include "core/tower_upgrades.h"
#include "core/utils_state.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"

namespace Mox {
namespace {

namespace Utils = Common::Utils;

constexpr glm::vec4 White{1, 1, 1, 1};
constexpr glm::vec4 GreyIcon{0.914f, 0.89f, 0.878f, 1};
constexpr glm::vec4 GreyCost{0.741f, 0.741f, 0.741f, 1};

const char* TreeName(Utils::SkillCategory category) {
    switch (category) {
        case Utils::SkillCategory::Ice:
            return "Ice";
        case Utils::SkillCategory::Fire:
            return "Fire";
        case Utils::SkillCategory::Lightning:
            return "Lightning";
        case Utils::SkillCategory::Earth:
            return "Earth";
        case Utils::SkillCategory::Relic:
            return "Relic";
        // Any other category leads to "Upgrades_Grey_BG", the same disc a locked node gets.
        default:
            return "Grey";
    }
}

void Show(engine::SpriteRenderer* sprite, bool shown) {
    if (sprite) sprite->Object().SetActive(shown);
}

}  // namespace

void SkillButton::SetSelected(bool value) {
    selected = value;
    RefreshButton();
}

void SkillButton::SetFlaggedForDelete(bool value) {
    flaggedForDelete = value;
    RefreshButton();
}

// Relic nodes are looked up by index alone. For the others, a tree index of -1 or one past the
// saved trees counts as not owned.
bool SkillButton::Owns(int index) const {
    const auto& save = *Utils::playerSave;
    if (isSkull) return save.GetRelicUpgradeByIndex(index);
    if (towerUpgradeIndex < 0 || towerUpgradeIndex >= static_cast<int>(save.TowerUpgrades.size()))
        return false;
    return save.TowerUpgrades[towerUpgradeIndex].GetByIndex(index);
}

bool SkillButton::Purchased() const {
    return SkillDefinition && Owns(SkillDefinition->SkillIndex);
}

bool SkillButton::Affordable() const {
    if (!SkillDefinition) return false;
    const auto& save = *Utils::playerSave;
    return (isSkull ? save.AvailableRelics : save.AvailableStars) >= SkillDefinition->SkillCost;
}

bool SkillButton::Locked() const {
    if (!SkillDefinition) return true;
    // Either of the two nodes it builds on opens it.
    const int first = SkillDefinition->SkillPrerequisite1;
    const int second = SkillDefinition->SkillPrerequisite2;
    // A first prerequisite of -1 opens the node from the start, whatever the second says. With 2
    // and 5, owning either is enough. A second of -1 is not looked up.
    const bool open = first == -1 || Owns(first) || (second != -1 && Owns(second));
    return !open;
}

bool SkillButton::AvailableToPurchase() const {
    return !Purchased() && !Locked() && Affordable();
}

void SkillButton::SetupButton(const Common::SkillDefinition& definition) {
    SkillDefinition = definition;
    // Owns depends on this flag and the tree index, so both must be set before RefreshButton asks
    // for the state.
    isSkull = definition.SkillCategory == Utils::SkillCategory::Relic;
    towerUpgradeIndex = Common::PlayerSave::GetTowerUpgradeIndex(definition.SkillCategory);
    RefreshButton();
}

void SkillButton::RefreshButton() {
    if (!SkillDefinition) return;
    const auto& definition = *SkillDefinition;
    const std::string cost = std::to_string(definition.SkillCost);
    if (CostLabel) CostLabel->SetText(cost);
    if (CostLabelOutline) CostLabelOutline->SetText(cost);
    if (SelectionHighlight) SelectionHighlight->SetActive(selected);

    const bool purchased = Purchased();
    // The delete mark wins over ownership, so an owned node marked for undo shows red.
    if (Border) Border->Color = flaggedForDelete ? colorDelete : purchased ? colorPurchased : colorNormal;
    // The price shows while it still means something: before buying, or while an undo is asked.
    const bool priced = !purchased || flaggedForDelete;
    if (CostLabel) CostLabel->Object().SetActive(priced);
    if (CostLabelOutline) CostLabelOutline->Object().SetActive(priced);
    Show(StarSprite, priced && !isSkull);
    Show(RelicSprite, priced && isSkull);

    if (IconSprite) {
        std::string icon = definition.SkillLocaliseKey;
        // The eight characters of "Upgrade/" are swapped, so a key "Upgrade/Ice" gives the sprite
        // "Upgrades_Ice"; other keys are used unchanged.
        if (icon.starts_with("Upgrade/")) icon.replace(0, 8, "Upgrades_");
        IconSprite->SetSprite(icon);
    }
    // Cost matters only before buying: an owned node of cost 3 keeps its colours with 0 stars
    // left. Locked applies to owned nodes too, so one whose prerequisites are no longer owned
    // turns grey.
    const bool grey = Locked() || (!Affordable() && !purchased);
    if (Background)
        Background->SetSprite(grey ? std::string("Upgrades_Grey_BG")
                                   : std::string("Upgrades_") + TreeName(definition.SkillCategory) + "_BG");
    if (IconSprite) IconSprite->Color = grey ? GreyIcon : White;
    if (CostLabel) CostLabel->Color = grey ? GreyCost : White;
    if (StarSprite) StarSprite->SetSprite(grey ? "Menu_Upgrade_Icon_Star_Grey" : "Menu_Upgrade_Icon_Star");
    if (RelicSprite)
        RelicSprite->SetSprite(grey ? "Menu_Upgrade_Icon_Relic_Grey" : "Menu_Upgrade_Icon_Relic");
}

}  // namespace Mox
