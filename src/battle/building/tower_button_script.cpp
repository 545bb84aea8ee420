/*
 * Keeps a build button's picture in step with what it stands for. The ShowAs methods store the
 * kind and level through Show, SetCost and CheckAffordability settle the price and whether it can
 * be paid, and each change of state ends in SetupButton, which picks the sprites and decides
 * whether Update makes the icon hop. Enabled needs both unlocked and canAfford, and canAfford
 * starts false, so a button reads grey until CheckAffordability has run. While Locked is set,
 * selection, cost and affordability calls leave the picture alone; a redraw through Show can lift
 * the lock.
 */
#include "battle/building/tower_button_script.h"

#include <cmath>
#include <string>

#include "battle/tutorial/level_tutorial.h"
#include "core/game_state.h"
#include "core/utils_state.h"
#include "core/utils_towers.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "engine/time.h"

namespace Mox {

namespace Utils = Common::Utils;

namespace {

// Indexed by the value of SupportType. The blank first entry stands for no support, which
// IconForKind rules out before it looks here.
constexpr const char* SupportIcons[] = {"", "Game_HUD_Icon_Damage", "Game_HUD_Icon_XP", "Game_HUD_Icon_Range",
                                        "Game_HUD_Icon_Gold"};
// Indexed by the value of MineType, with no blank entry in front: the first trap is row 0.
// IconForKind reads it after IsActiveMineType has passed.
constexpr const char* TrapIcons[] = {"Game_HUD_Icon_Trap_Damage", "Game_HUD_Icon_Trap_Freeze",
                                     "Game_HUD_Icon_Trap_Acid", "Game_HUD_Icon_Trap_Sticky"};

// The selected button's tick hops: a quick rise and fall every 0.8 s, in real time, so that it
// still hops while the level is paused behind a tutorial.
constexpr float BouncePeriod = 0.8f;
constexpr float BounceHeight = 5;
/// The hop takes this share of each period; the tick rests for the rest.
constexpr float HopShare = 0.4f;
constexpr float Pi = 3.14159265f;

// A price reads grey while a lesson keeps its button dead, red while it cannot be paid.
constexpr glm::vec3 PriceDead{0.5f, 0.5f, 0.5f};
constexpr glm::vec3 PricePayable{1, 1, 1};
constexpr glm::vec3 PriceTooDear{1, 0.25f, 0.25f};

}  // namespace

void TowerButtonScript::SetSelected(bool value) {
    if (Locked) return;
    selected = value;
    SetupButton();
}

// The fields must be set before SetupButton, which reads them. Selection, cost and canAfford keep
// their earlier values, so a button shown for another kind needs SetCost and then
// CheckAffordability to match it.
void TowerButtonScript::Show(Utils::TowerType tower, Utils::SupportType support, Utils::MineType mine,
                             int towerLevel, bool enabled) {
    TowerType = tower;
    SupportType = support;
    MineType = mine;
    unlocked = enabled;
    level = towerLevel;
    SetupButton();
    Object().SetActive(true);
}

void TowerButtonScript::ShowAsTowerButton(Utils::TowerType type, int towerLevel, bool enabled) {
    Show(type, Utils::SupportType::None, Utils::MineType::None, towerLevel, enabled);
}

void TowerButtonScript::ShowAsBasicUpgradeButton(Utils::TowerType type, int towerLevel, bool enabled) {
    // Set before the button is shown, because the redraw inside Show already chooses the icon by
    // it.
    IsBasicUpgradeButton = true;
    ShowAsTowerButton(type, towerLevel, enabled);
}

void TowerButtonScript::ShowAsSupportButton(Utils::SupportType type, bool enabled) {
    Show(Utils::TowerType::None, type, Utils::MineType::None, 0, enabled);
}

void TowerButtonScript::ShowAsMineButton(Utils::MineType type, bool enabled) {
    Show(Utils::TowerType::None, Utils::SupportType::None, type, 0, enabled);
}

// The flags go in first for the redraw inside Show. Being passed as enabled does not make Enabled
// true, as that also needs canAfford; SetupButton therefore treats the sell button's tick and hop
// separately.
void TowerButtonScript::ShowAsBasicButton(bool isSell, bool isInfo) {
    IsSellButton = isSell;
    IsInfoButton = isInfo;
    Show(Utils::TowerType::None, Utils::SupportType::None, Utils::MineType::None, 0, true);
}

void TowerButtonScript::Hide() {
    Object().SetActive(false);
}

bool TowerButtonScript::IsActive() const {
    return Object().ActiveSelf();
}

void TowerButtonScript::ShowPrice(bool shown) {
    if (costBackground) costBackground->Object().SetActive(shown);
    if (CostLabel) CostLabel->Object().SetActive(shown);
}

// Reached from IconForKind when the level definition bars the kind. It sets the padlock itself,
// since SetupButton returns early for a locked button.
void TowerButtonScript::Lock() {
    Locked = true;
    iconSpriteName = "Game_HUD_Icon_Lock";
    if (icon) icon->SetSprite(iconSpriteName);
    ShowPrice(false);
}

void TowerButtonScript::Unlock() {
    Locked = false;
    if (icon) icon->Object().SetActive(true);
    ShowPrice(true);
}

void TowerButtonScript::SetCost(int cost, bool allowZero) {
    if (Locked) return;
    Cost = cost;
    // A cost of 0 shows as "0" with allowZero and as an empty label without it; a negative cost
    // shows nothing either way. Cost keeps the number in each case, and CheckAffordability
    // compares against that.
    const bool shown = cost > 0 || (cost == 0 && allowZero);
    if (CostLabel) CostLabel->SetText(shown ? std::to_string(cost) : "");
}

void TowerButtonScript::SetSelectedForSell(int sellprice, bool sellPriceIsGold) {
    // The sale price is stored even for a locked button; just the selection is refused.
    SellPrice = sellprice;
    SellPriceIsGold = sellPriceIsGold;
    if (Locked) return;
    selected = true;
    SetupButton();
}

void TowerButtonScript::SetCostColour(glm::vec3 colour) {
    if (CostLabel) CostLabel->Color = {colour, 1};
}

void TowerButtonScript::CheckAffordability() {
    if (Locked) return;
    const Common::GameState& level = *Utils::gameState;
    // While a lesson waits for one building, every other button looks as dead as it is: a live
    // one would take its two taps and then do nothing.
    if (!LessonsAllow(level, {.tower = TowerType, .support = SupportType, .mine = MineType})) {
        SetCostColour(PriceDead);
        canAfford = false;
    } else {
        const bool crystal = SupportType != Utils::SupportType::None || Utils::IsActiveMineType(MineType);
        // Supports and traps are paid in crystal, everything else in gold. Having exactly the
        // price is enough: 50 gold pays for a cost of 50.
        canAfford = crystal ? level.Crystal() >= Cost : level.Gold() >= Cost;
        SetCostColour(canAfford ? PricePayable : PriceTooDear);
    }
    // Enabled may have changed, and with it the grey icon or tick and the hop.
    SetupButton();
}

// Meant to run once per button: the scales are absolute, but the price moves up from where it
// stands, so a second call would lift it by 8 instead of 4.
void TowerButtonScript::MakeSmall() {
    for (engine::SpriteRenderer* part : {border, background, icon})
        if (part) part->Object().SetLocalScale(0.8f);
    if (outline) outline->Object().SetLocalScale(0.815f);
    for (engine::SceneObject* price :
         {costBackground ? &costBackground->Object() : nullptr, CostLabel ? &CostLabel->Object() : nullptr}) {
        if (!price) continue;
        glm::vec3 at = price->LocalPosition();
        price->SetLocalPosition({at.x, at.y + 4, at.z});
    }
}

// Does more than name a sprite: it locks or unlocks the button and picks the gold or crystal price
// plate. A barred kind returns an empty name with Locked set, which is how SetupButton tells it
// apart.
std::string TowerButtonScript::IconForKind() {
    const auto& definition = Utils::gameState->LevelDefinition;
    if (TowerType != Utils::TowerType::None) {
        if (definition.IsTowerLocked(TowerType)) return Lock(), "";
        Unlock();
        if (costBackground) costBackground->SetSprite("Game_HUD_Label_Gold");
        if (icon) {
            // The round-bodied icons sit a little high in their box; the others stay where drawn.
            const bool lifted = TowerType == Utils::TowerType::IceBolt ||
                                TowerType == Utils::TowerType::Fire || TowerType == Utils::TowerType::Earth;
            if (lifted && !IsBasicUpgradeButton) {
                glm::vec3 at = icon->Object().LocalPosition();
                icon->Object().SetLocalPosition({at.x, 1, at.z});
            }
        }
        // An upgrade button has the same icon for any tower, yet the tower it would make still
        // decides the lock above.
        if (IsBasicUpgradeButton) return "Game_HUD_Icon_Upgrade";
        return "Game_HUD_Icon_" + std::string(Utils::TowerTypeName(TowerType));
    }
    if (SupportType != Utils::SupportType::None) {
        if (definition.IsSupportLocked(SupportType)) return Lock(), "";
        Unlock();
        if (costBackground) costBackground->SetSprite("Game_HUD_Label_Crystal");
        return SupportIcons[static_cast<int>(SupportType)];
    }
    if (!Utils::IsActiveMineType(MineType)) return "";
    if (definition.IsMineLocked(MineType)) return Lock(), "";
    Unlock();
    if (costBackground) costBackground->SetSprite("Game_HUD_Label_Crystal");
    return TrapIcons[static_cast<int>(MineType)];
}

// The order of the cases is the rule of precedence: a level above 3 shows the maximum even when
// selected, then comes the tick, then the plain buttons, then the icon of the kind. A selected
// sell button skips the general tick and gets its own, which is never grey.
void TowerButtonScript::SetupButton() {
    if (border) border->SetSprite(selected ? "Game_HUD_Circle_Small_White" : "Game_HUD_Circle_Small_Grey");
    if (borderLine)
        borderLine->SetSprite(selected ? "Game_HUD_Line_Diagonal_White" : "Game_HUD_Line_Diagonal_Grey");
    std::string name;
    const bool plainButton = IsSellButton || IsInfoButton;
    if (level > 3) {
        name = "Game_HUD_Icon_Max";
        ShowPrice(false);
    } else if (selected && !plainButton) {
        name = Enabled() ? "Game_HUD_Icon_Tick" : "Game_HUD_Icon_Tick_Grey";
    } else if (plainButton ||
               (TowerType == Utils::TowerType::None && SupportType == Utils::SupportType::None &&
                !Utils::IsActiveMineType(MineType))) {
        if (IsSellButton) name = selected ? "Game_HUD_Icon_Tick" : "Game_HUD_Icon_Sell";
        if (IsInfoButton) name = "Game_HUD_Icon_Question";
        ShowPrice(false);
    } else {
        name = IconForKind();
        // Lock has already drawn the padlock and hidden the price, so nothing below may replace
        // them.
        if (Locked) {
            bouncing = false;
            return;
        }
        if (!Enabled() && !name.empty()) name += "_Grey";
    }
    if (!name.empty()) {
        iconSpriteName = name;
        if (icon) icon->SetSprite(name);
    }
    // A grey tick rests. The sell button hops regardless of Enabled, as selling has no price to
    // afford.
    const bool bounce = selected && (Enabled() || IsSellButton);
    // Stopped in mid-hop, the icon would stay raised: with lastHop at 3 it is taken down by 3.
    // When the hop goes on, lastHop is kept, because Update still has to subtract it.
    if (bouncing && !bounce && icon) {
        glm::vec3 at = icon->Object().LocalPosition();
        icon->Object().SetLocalPosition({at.x, at.y - lastHop, at.z});
        lastHop = 0;
    }
    bouncing = bounce;
    bounceTime = 0;
}

void TowerButtonScript::Update() {
    if (!bouncing || !icon) return;
    bounceTime += engine::Time::UnscaledDeltaTime();
    const float phase = std::fmod(bounceTime, BouncePeriod) / BouncePeriod;
    // Half a sine wave fills the first 40% of the period. At 1.0 s the remainder is 0.2 s, a phase
    // of 0.25, and the hop is 5 * sin(0.625 * Pi), about 4.6.
    const float hop = phase < HopShare ? BounceHeight * std::sin(phase / HopShare * Pi) : 0;
    glm::vec3 at = icon->Object().LocalPosition();
    // Takes off the last hop before adding the new one, so the resting height needs no field of
    // its own and the hops do not add up.
    icon->Object().SetLocalPosition({at.x, at.y - lastHop + hop, at.z});
    lastHop = hop;
}

}  // namespace Mox
