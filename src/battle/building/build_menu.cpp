/*
 * Drives the ring of buttons that opens around a ground tile, with its prices, previews, info card
 * and experience ring. Show remembers the tile, picks the button groups, reads what stands on the
 * tile and only then refreshes the prices. Every preview begins with StartPreview, which clears
 * the one before it. Update animates the ring and follows the selected tower's experience, and
 * Hide forgets the selection at once. The prices and choices are kept in members that the queries
 * at the end read. The game state and the player's save must exist before the ring is dressed or
 * opened.
 */
#include "battle/building/build_menu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

#include "battle/battle_parts.h"
#include "battle/building/mine_script.h"
#include "battle/building/support_script.h"
#include "battle/building/tower_button_script.h"
#include "battle/ground/ground_tile_script.h"
#include "battle/towers/tower_card_script.h"
#include "battle/towers/tower_script.h"
#include "battle/tutorial/level_tutorial.h"
#include "core/game_state.h"
#include "core/player_save.h"
#include "core/utils_screen.h"
#include "core/utils_state.h"
#include "core/utils_towers.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"

namespace Mox {

namespace Utils = Common::Utils;
using Utils::MineType;
using Utils::SupportType;
using Utils::TowerType;

namespace {

// The ring grows from this share of its size when opening and shrinks back to it before it
// vanishes.
constexpr float OpenScale = 0.7f;
constexpr float ScaleSeconds = 0.25f;
// Degrees by which the tower and support groups turn on the two outer columns.
constexpr float EdgeTilt = 20;
constexpr float CardLineHeight = 7;
constexpr float CardLineDepth = 0.1f;
// The line's dark outline shows this much beyond it above and below, just behind it.
constexpr float CardOutlineMargin = 2;
constexpr float CardOutlineBehind = 0.01f;
constexpr float WideCircle = 0.86f;
constexpr float SmallCircle = 0.6f;

constexpr int BaseTowerPrice = 100;
constexpr int TowerInflation = 20;
constexpr int SupportInflation = 20;
constexpr int ReducedSupportInflation = 10;
// A fixed sale value that replaces the usual one for an XP support when the save holds the sale
// bonus.
constexpr int XPSupportBonusSale = 90;

// Only the four basic towers are bought from the ring, so only they have a ghost to show on the
// tile.
const char* TowerGhostOf(TowerType type) {
    switch (type) {
        case TowerType::IceBolt:
            return "Towers_IceBolt-Ghost";
        case TowerType::Fire:
            return "Towers_Fire-Ghost";
        case TowerType::Lightning:
            return "Towers_Lightning-Ghost";
        case TowerType::Earth:
            return "Towers_Earth-Ghost";
        default:
            return "";
    }
}

// This table and the beams below are indexed by the number behind SupportType, and the trap table
// after them by that of MineType. Their order has to follow those enums, and a new kind needs an
// entry in each table that covers it.
constexpr const char* SupportGhosts[] = {"", "Towers_Support-Damage", "Towers_Support-XP",
                                         "Towers_Support-Range", "Towers_Support-Gold"};
constexpr const char* BeamGhosts[] = {"", "Towers_Support-Damage-Beam-Fade", "Towers_Support-XP-Beam-Fade",
                                      "Towers_Support-Range-Beam-Fade", "Towers_Support-Gold-Beam-Fade"};
constexpr const char* TrapGhosts[] = {"Effects_Trap_Explosive", "Effects_Trap_Freeze", "Effects_Trap_Acid",
                                      "Effects_Trap_Sticky"};

/// The advanced forms a basic tower at its third level may choose between.
std::pair<TowerType, TowerType> AdvancedChoices(TowerType type) {
    switch (type) {
        case TowerType::IceBolt:
            return {TowerType::FrostBolt, TowerType::LongBolt};
        case TowerType::Fire:
            return {TowerType::Rapid, TowerType::FireBomb};
        case TowerType::Lightning:
            return {TowerType::Branching, TowerType::Charging};
        case TowerType::Earth:
            return {TowerType::Splash, TowerType::Concussion};
        default:
            return {TowerType::None, TowerType::None};
    }
}

//                      narrow card, narrow line,  wide card, wide line
//                      x            x     length  x          x     length
constexpr BuildMenu::CardPlace NarrowPlaces[] = {
    {200, 95, 40}, {200, 95, 40}, {200, 95, 40}, {-200, -95, 40}, {-200, -95, 40}};
// Columns 0 to 2 open the card to the right and columns 3 and 4 to the left. The outer columns
// push a wide card further out and need a longer line to reach it.
constexpr BuildMenu::CardPlace WidePlaces[] = {
    {255, 124, 92}, {220, 108, 54}, {220, 108, 54}, {-220, -108, 54}, {-255, -124, 92}};
/// The middle column's wide card on a narrow screen, where the full width would not fit.
constexpr BuildMenu::CardPlace WideMiddleNarrowScreen{213, 103, 50};
// Compared with the adjusted screen width. Only the wide card of the middle column depends on it.
constexpr float NarrowScreen = 640;

}  // namespace

// The order must stay the same from call to call, because KeepButtonsOnScreen stores each button's
// laid-out place under its index in this list.
std::array<TowerButtonScript*, 17> BuildMenu::AllButtons() const {
    return {IceButton,           FireButton,          LightningButton,    EarthButton,
            DamageButton,        RangeButton,         XPButton,           GoldButton,
            LandMineButton,      FreezeMineButton,    AcidMineButton,     StickyMineButton,
            BuildMenuInfoButton, BuildMenuSellButton, BasicUpgradeButton, UpgradeTowerButton1,
            UpgradeTowerButton2};
}

// Everything in the ring except the info and sell buttons, which have no price to check against
// the player's gold.
std::array<TowerButtonScript*, 15> BuildMenu::PricedButtons() const {
    return {IceButton,      FireButton,       LightningButton,    EarthButton,         DamageButton,
            RangeButton,    XPButton,         GoldButton,         LandMineButton,      FreezeMineButton,
            AcidMineButton, StickyMineButton, BasicUpgradeButton, UpgradeTowerButton1, UpgradeTowerButton2};
}

// Matches the name of the button's scene object and gives null when none fits.
TowerButtonScript* BuildMenu::Button(std::string_view name) const {
    for (TowerButtonScript* button : AllButtons())
        if (button && button->Object().Name() == name) return button;
    return nullptr;
}

// Advanced towers have no button of their own here and give null, which callers have to check for.
// They are reached through the two upgrade buttons.
TowerButtonScript* BuildMenu::ButtonOf(TowerType type) const {
    switch (type) {
        case TowerType::IceBolt:
            return IceButton;
        case TowerType::Fire:
            return FireButton;
        case TowerType::Lightning:
            return LightningButton;
        case TowerType::Earth:
            return EarthButton;
        default:
            return nullptr;
    }
}

TowerButtonScript* BuildMenu::ButtonOf(SupportType type) const {
    switch (type) {
        case SupportType::Damage:
            return DamageButton;
        case SupportType::XP:
            return XPButton;
        case SupportType::Range:
            return RangeButton;
        case SupportType::Gold:
            return GoldButton;
        default:
            return nullptr;
    }
}

TowerButtonScript* BuildMenu::ButtonOf(MineType type) const {
    switch (type) {
        case MineType::Damage:
            return LandMineButton;
        case MineType::Freeze:
            return FreezeMineButton;
        case MineType::Acid:
            return AcidMineButton;
        case MineType::Sticky:
            return StickyMineButton;
        default:
            return nullptr;
    }
}

void BuildMenu::PlayMenuSound(const char* sound) {
    if (Parts) Parts->PlayGameSound(sound);
}

void BuildMenu::Start() {
    Dress();
}

// Gives each button its fixed face once, on Start or on the first Show, whichever comes first. It
// ends by setting prices, so the game state and the save must already be there.
void BuildMenu::Dress() {
    if (dressed) return;
    dressed = true;
    IceButton->ShowAsTowerButton(TowerType::IceBolt, 1, true);
    FireButton->ShowAsTowerButton(TowerType::Fire, 1, true);
    LightningButton->ShowAsTowerButton(TowerType::Lightning, 1, true);
    EarthButton->ShowAsTowerButton(TowerType::Earth, 1, true);
    RangeButton->ShowAsSupportButton(SupportType::Range, true);
    XPButton->ShowAsSupportButton(SupportType::XP, true);
    DamageButton->ShowAsSupportButton(SupportType::Damage, true);
    GoldButton->ShowAsSupportButton(SupportType::Gold, true);
    LandMineButton->ShowAsMineButton(MineType::Damage, true);
    FreezeMineButton->ShowAsMineButton(MineType::Freeze, true);
    AcidMineButton->ShowAsMineButton(MineType::Acid, true);
    StickyMineButton->ShowAsMineButton(MineType::Sticky, true);
    BuildMenuInfoButton->ShowAsBasicButton(false, true);
    BuildMenuSellButton->ShowAsBasicButton(true, false);
    BuildMenuInfoButton->MakeSmall();
    BuildMenuSellButton->MakeSmall();
    UpdateCosts();
}

// ---- Prices ----

void BuildMenu::UpdateCosts() {
    const Common::GameState& level = *Utils::gameState;
    const Common::PlayerSave& save = *Utils::playerSave;
    // Each building of a kind standing in the level makes the next one of that kind dearer.
    const auto towerPrice = [](int built) { return BaseTowerPrice + TowerInflation * built; };
    // With two ice towers standing, the third costs 100 + 20 * 2 = 140. Each kind counts for
    // itself, so fire towers do not make ice dearer.
    iceCost = towerPrice(level.iceBuilt);
    fireCost = towerPrice(level.fireBuilt);
    lightningCost = towerPrice(level.lightningBuilt);
    earthCost = towerPrice(level.earthBuilt);
    // The save's reduction halves the rise from 20 to 10 for each support built. The base price
    // stays the same.
    const int inflation = save.ReducedSupportInflation ? ReducedSupportInflation : SupportInflation;
    const auto supportPrice = [inflation](int built) { return Utils::BaseSupportPrice + inflation * built; };
    damageCost = supportPrice(level.damageBuilt);
    xpCost = supportPrice(level.XPBuilt);
    rangeCost = supportPrice(level.rangeBuilt);
    goldCost = supportPrice(level.goldBuilt);
    // Trap prices are worked out before any label is set, since the trap buttons below show them.
    UpdateMineCosts();
    IceButton->SetCost(iceCost, false);
    FireButton->SetCost(fireCost, false);
    LightningButton->SetCost(lightningCost, false);
    EarthButton->SetCost(earthCost, false);
    DamageButton->SetCost(damageCost, false);
    XPButton->SetCost(xpCost, false);
    RangeButton->SetCost(rangeCost, false);
    GoldButton->SetCost(goldCost, false);
    // A free trap says so: its price reads 0.
    LandMineButton->SetCost(damageMineCost, true);
    FreezeMineButton->SetCost(freezeMineCost, true);
    AcidMineButton->SetCost(acidMineCost, true);
    StickyMineButton->SetCost(stickyMineCost, true);
    // Runs last, so that the check sees the new prices on the buttons.
    UpdateAffordability();
}

// Each trap kind has its own upgrade in the save, which switches that kind to the upgraded price.
// Any type other than freeze, sticky or acid is treated as the damage trap.
int BuildMenu::FullPrice(MineType type) {
    const Common::PlayerSave& save = *Utils::playerSave;
    const bool upgraded = type == MineType::Freeze   ? save.FreezeTrapUpgrade
                          : type == MineType::Sticky ? save.StickyTrapUpgrade
                          : type == MineType::Acid   ? save.AcidTrapUpgrade
                                                     : save.DamageTrapUpgrade;
    return upgraded ? Utils::UpgradedTrapPrice : Utils::TrapPrice;
}

void BuildMenu::UpdateMineCosts() {
    // While no trap has been built, all four kinds are free together. Once the first stands they
    // all return to full price, at the next call of this method.
    const bool free = Utils::playerSave->FreeFirstTrap && Utils::gameState->trapsBuilt == 0;
    auto price = [free](MineType type) { return free ? 0 : FullPrice(type); };
    damageMineCost = price(MineType::Damage);
    freezeMineCost = price(MineType::Freeze);
    stickyMineCost = price(MineType::Sticky);
    acidMineCost = price(MineType::Acid);
}

void BuildMenu::UpdateAffordability() {
    for (TowerButtonScript* button : PricedButtons())
        if (button) button->CheckAffordability();
}

// Returns the price from the last UpdateCosts and works nothing out anew, so a building added
// since then is not yet counted. Types that cannot be bought from the ring give 0.
int BuildMenu::GetBuyPrice(TowerType type) const {
    switch (type) {
        case TowerType::IceBolt:
            return iceCost;
        case TowerType::Fire:
            return fireCost;
        case TowerType::Lightning:
            return lightningCost;
        case TowerType::Earth:
            return earthCost;
        default:
            return 0;
    }
}

int BuildMenu::GetBuyPrice(SupportType type) const {
    switch (type) {
        case SupportType::Damage:
            return damageCost;
        case SupportType::XP:
            return xpCost;
        case SupportType::Range:
            return rangeCost;
        case SupportType::Gold:
            return goldCost;
        default:
            return 0;
    }
}

// Unlike the tower and support versions, an unknown type gives the damage trap's price and not 0.
int BuildMenu::GetBuyPrice(MineType type) const {
    switch (type) {
        case MineType::Freeze:
            return freezeMineCost;
        case MineType::Acid:
            return acidMineCost;
        case MineType::Sticky:
            return stickyMineCost;
        default:
            return damageMineCost;
    }
}

// ---- Opening and closing ----

bool BuildMenu::IsActive() const {
    return Object().ActiveSelf();
}

// The steps build on each other: the tile is set before the upgrades are read from it, the groups
// are turned and the ring moved before the buttons are fitted to the screen, and the old range
// circle is hidden before a selected tower may show its own.
void BuildMenu::Show(GroundTileScript* tile, MenuType type) {
    Dress();
    PlayMenuSound("WindowOpen");
    DeselectAllButtons();
    HideRangeCircle();
    SelectedTile = tile;
    CurrentMenu = type;
    HideInfo();
    TowerButtons->SetActive(type == MenuType::DefenceTowers);
    SupportButtons->SetActive(type == MenuType::DefenceTowers);
    UpgradeButtons->SetActive(type == MenuType::Upgrades);
    MineButtons->SetActive(type == MenuType::Mines);
    if (type == MenuType::DefenceTowers && tile) MoveTowerAndSupportButtons(tile->X);
    // The circle runs through the buttons: the wide ring of towers and supports, or the small one.
    if (MenuCircle)
        MenuCircle->Object().SetLocalScale(type == MenuType::DefenceTowers ? WideCircle : SmallCircle);
    // Must come before UpdateCosts below, because a trap's sale value is taken from the prices
    // still held from earlier.
    if (type == MenuType::Upgrades) SetupForUpgrades();
    Object().SetActive(true);
    if (tile) {
        const glm::vec3 at = tile->Object().Position();
        const glm::vec3 own = Object().Position();
        // Takes only x and y from the tile, so the ring keeps its own depth.
        Object().SetPosition({at.x, at.y, own.z});
    }
    // Measured from the ring's position, so it has to follow the move to the tile.
    KeepButtonsOnScreen();
    UpdateCosts();
    scaleFrom = OpenScale;
    scaleTo = 1;
    scaleTime = 0;
    scaling = true;
    // Also cancels a close that is still running; otherwise the ring would switch itself off at
    // the end of this animation.
    hideAfterScale = false;
    Object().SetLocalScale(OpenScale);
}

// Clears the selection straight away, although the ring may stay visible for another quarter of a
// second while it shrinks. During that time the queries no longer refer to the old tile's
// building.
void BuildMenu::Hide(bool instantHide) {
    SelectedTile = nullptr;
    SelectedTower = nullptr;
    SelectedSupport = nullptr;
    // Forgetting the trap too keeps a later ring from selling it by mistake.
    SelectedMine = nullptr;
    if (TowerGhost) TowerGhost->Object().SetActive(false);
    if (TrapGhost) TrapGhost->Object().SetActive(false);
    HideAllBeams();
    HideInfo();
    // An instant close, or one of a ring that is already off, plays no sound and stops any running
    // animation.
    if (instantHide || !Object().ActiveSelf()) {
        scaling = false;
        Object().SetActive(false);
        return;
    }
    PlayMenuSound("WindowClose");
    scaleFrom = 1;
    scaleTo = OpenScale;
    scaleTime = 0;
    scaling = true;
    // Tells AnimateScale to switch the ring off once it has shrunk.
    hideAfterScale = true;
}

void BuildMenu::AnimateScale() {
    if (!scaling) return;
    // The ring opens and closes in real time, so that it still answers while the level is paused.
    scaleTime += engine::Time::UnscaledDeltaTime();
    // Capped at 1, so a long frame cannot overshoot. Halfway through opening, at 0.125 seconds,
    // the scale is 0.7 + 0.3 * 0.5 = 0.85.
    const float t = std::min(1.0f, scaleTime / ScaleSeconds);
    Object().SetLocalScale(scaleFrom + (scaleTo - scaleFrom) * t);
    if (t < 1) return;
    scaling = false;
    if (hideAfterScale) Object().SetActive(false);
}

// Tilts the two groups in opposite directions on the outer columns and sets them straight on the
// three inner ones. The angle is written for every column, so a tilt left by an earlier tile does
// not linger.
void BuildMenu::MoveTowerAndSupportButtons(int column) {
    const float angle = column == 0 ? -EdgeTilt : column == 4 ? EdgeTilt : 0;
    TowerButtons->SetLocalRotation(angle);
    SupportButtons->SetLocalRotation(-angle);
    // Each button turns back by its group's angle and so stays upright: a group at -20 holds
    // buttons at 20.
    for (TowerButtonScript* b : {IceButton, FireButton, LightningButton, EarthButton})
        b->Object().SetLocalRotation(-angle);
    for (TowerButtonScript* b : {DamageButton, XPButton, RangeButton, GoldButton})
        b->Object().SetLocalRotation(angle);
}

namespace {
/// A point turned counter-clockwise about the origin.
glm::vec2 Turned(glm::vec2 at, float degrees) {
    // The usual rotation formula: (1, 0) turned by 90 degrees becomes (0, 1).
    const float r = glm::radians(degrees);
    const float c = std::cos(r), s = std::sin(r);
    return {at.x * c - at.y * s, at.x * s + at.y * c};
}
}  // namespace

void BuildMenu::KeepButtonsOnScreen() {
    // Every button goes back where it was laid out; only one that would then reach past the
    // screen's side (on an edge column of a screen as narrow as the design frame) is pulled
    // straight in, at its own height, until it just fits. Elsewhere nothing moves. Kept level, it
    // comes no nearer the tiles above and below, where the dig buttons stand.
    const std::array<TowerButtonScript*, 17> buttons = AllButtons();
    // Recorded once, on the first opening, before any button has been pulled in. Recording again
    // later would take pulled positions for the layout.
    if (!laidOutKnown) {
        for (size_t i = 0; i < buttons.size(); ++i)
            laidOut[i] = buttons[i]->Object().LocalPosition();
        laidOutKnown = true;
    }
    // Undoes the pull made for the tile before, so that shifts do not add up from one opening to
    // the next.
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->Object().SetLocalPosition(laidOut[i]);
    // One camera is used for all buttons, chosen by the layer of the first. Without a camera the
    // buttons stay as laid out.
    const engine::Camera* camera = engine::Camera::ForLayer(buttons[0]->Object().Layer());
    if (!camera) return;
    // The screen's sides seen from the ring's centre. With the camera at 0, a half width of 320
    // and the ring at -256, left is -64 and right is 576.
    const float left = camera->Object().Position().x - camera->HalfExtents().x - Object().Position().x;
    const float right = left + 2 * camera->HalfExtents().x;
    for (size_t i = 0; i < buttons.size(); ++i) {
        engine::SceneObject& button = buttons[i]->Object();
        const auto* circle = button.GetComponent<engine::CircleCollider>();
        const float reach = circle ? circle->Radius : 0;
        // A screen narrower than the button would put the lower limit of the clamp above the upper
        // one, which std::clamp does not allow.
        if (right - left < 2 * reach) continue;
        // The ring is measured fully open, where the menu stands at its own size.
        const float turn = button.Parent() ? button.Parent()->LocalRotation() : 0;
        // Turned into the ring's own axes, as the screen's sides are vertical there and not in a
        // tilted group. Only the group's rotation is counted, so the groups have to sit at the
        // ring's centre.
        const glm::vec2 at = Turned({laidOut[i].x, laidOut[i].y}, turn);
        // With left at -64 and a radius of 40, the centre may go no further left than -24.
        const float x = std::clamp(at.x, left + reach, right - reach);
        if (x == at.x) continue;
        // Turned back into the group's axes, because the local position is stored there.
        const glm::vec2 back = Turned({x, at.y}, -turn);
        button.SetLocalPosition({back.x, back.y, laidOut[i].z});
    }
}

// Gives the distance from the ring's centre down to the lowest edge of a button or price tag, as a
// positive number, or 0 when nothing reaches below the centre.
float BuildMenu::ReachBelow() const {
    float lowest = 0;
    for (TowerButtonScript* button : AllButtons()) {
        const engine::SceneObject& object = button->Object();
        // Buttons that are off, or whose group is off, take no room in the open ring.
        if (!object.ActiveSelf() || !object.Parent() || !object.Parent()->ActiveSelf()) continue;
        // Where the button stands about the tile, its group's turn taken in.
        const glm::vec3 laid = object.LocalPosition();
        const float y = Turned({laid.x, laid.y}, object.Parent()->LocalRotation()).y;
        const auto* circle = object.GetComponent<engine::CircleCollider>();
        float foot = y - (circle ? circle->Radius : 0);
        // A price tag may hang lower than the button's circle. With the button at -100, a radius
        // of 40 and a tag 30 high hung at -45, the circle ends at -140 but the tag at -160, so 160
        // is returned. The tag's offset needs no turning, as MoveTowerAndSupportButtons keeps the
        // buttons upright.
        if (const engine::SpriteRenderer* tag = button->costBackground; tag && tag->Object().ActiveSelf())
            foot = std::min(foot, y + tag->Object().LocalPosition().y - tag->NaturalSize().y / 2);
        lowest = std::min(lowest, foot);
    }
    return -lowest;
}

void BuildMenu::SetupForUpgrades() {
    // A value that differs from the last progress drawn, so that UpdateXPRing redraws the ring for
    // the new tower instead of taking it as unchanged.
    adjustedXP = -1;
    GroundTileScript* tile = SelectedTile;
    SelectedTower = nullptr;
    SelectedSupport = nullptr;
    SelectedMine = nullptr;
    // Only the first active building found is selected, in the order tower, support, trap. The
    // other two selections stay null, and ShowSellInfo tells the kinds apart by that.
    if (tile && tile->CurrentTower && tile->CurrentTower->IsActive()) {
        SetupTowerUpgrades(*tile->CurrentTower);
    } else if (tile && tile->CurrentSupport && tile->CurrentSupport->IsActive()) {
        SelectedSupport = tile->CurrentSupport;
        if (XPBarParent) XPBarParent->SetActive(false);
        Sell = SelectedSupport->Type == SupportType::XP && Utils::playerSave->XPSupportSellBonus
                   ? XPSupportBonusSale
                   : Utils::GetTowerSupportSaleValue(SelectedSupport->Type);
        HideUpgradeChoices();
    } else if (tile && tile->CurrentMine && tile->CurrentMine->IsActive()) {
        SelectedMine = tile->CurrentMine;
        if (XPBarParent) XPBarParent->SetActive(false);
        // Half the price as it stood when the ring last opened, before this opening's prices.
        Sell = GetBuyPrice(SelectedMine->CurrentType) / 2;
        HideUpgradeChoices();
    }
    Object().SetActive(true);
}

// Supports and traps have no upgrades, so their ring offers only info and sale.
void BuildMenu::HideUpgradeChoices() {
    for (TowerButtonScript* b : {BasicUpgradeButton, UpgradeTowerButton1, UpgradeTowerButton2})
        b->Hide();
}

// Works out what the tower may become and dresses the upgrade buttons for it. The results stay in
// members, because the upgrade queries and UpdateXPRing use them while the ring is open.
void BuildMenu::SetupTowerUpgrades(TowerScript& tower) {
    const Common::PlayerSave& save = *Utils::playerSave;
    SelectedTower = &tower;
    if (XPBarParent) XPBarParent->SetActive(save.Unlocked_TowerUpgrades);
    if (XPBar)
        XPBar->SetSprite(tower.CurrentXPBonus() != 0 ? "Game_HUD_Circle_XP_Boost" : "Game_HUD_Circle_XP");
    Sell = Utils::GetTowerSaleValue(tower.Type, tower.Level);
    // Says whether the tower's experience is enough. Gold is checked separately, by the buttons
    // and by IsBasicUpgradeButtonEnabled.
    UpgradesEnabled = Utils::CanUpgrade(tower.Type, tower.Level, tower.XP);
    // Cleared first, since a second type left from another tower would bring up the two-way choice
    // below.
    UpgradeType2 = TowerType::None;
    // Below level 3 a tower keeps its type and gains a level, from 2 to 3 for example.
    if (tower.Level < 3) {
        UpgradeType1 = tower.Type;
        UpgradeLevel = tower.Level + 1;
    } else if (Utils::IsBasicTowerType(tower.Type)) {
        // A basic tower at level 3 changes its type and starts again at level 1 of the chosen
        // form.
        std::tie(UpgradeType1, UpgradeType2) = AdvancedChoices(tower.Type);
        UpgradeLevel = 1;
    } else {
        UpgradeType1 = tower.Type;
        // An advanced tower at level 3 is fully grown. Level 4 only marks this, and
        // ShowTowerInfoForUpgrade shows no preview for it.
        UpgradeLevel = 4;
        UpgradesEnabled = false;
    }
    // One cost serves both advanced forms, and it is looked up for the first of them.
    Cost = Utils::GetTowerUpgradeCost(UpgradeType1, UpgradeLevel);
    if (UpgradeType2 != TowerType::None) {
        BasicUpgradeButton->Hide();
        UpgradeTowerButton1->ShowAsTowerButton(UpgradeType1, UpgradeLevel, UpgradesEnabled);
        UpgradeTowerButton2->ShowAsTowerButton(UpgradeType2, UpgradeLevel, UpgradesEnabled);
        UpgradeTowerButton1->SetCost(Cost, false);
        UpgradeTowerButton2->SetCost(Cost, false);
    } else {
        BasicUpgradeButton->ShowAsBasicUpgradeButton(UpgradeType1, UpgradeLevel, UpgradesEnabled);
        // Until the save unlocks tower upgrades, the button shows a lock in place of a price.
        if (save.Unlocked_TowerUpgrades) {
            BasicUpgradeButton->SetCost(Cost, false);
            BasicUpgradeButton->CheckAffordability();
        } else {
            BasicUpgradeButton->Lock();
        }
        UpgradeTowerButton1->Hide();
        UpgradeTowerButton2->Hide();
    }
    UpdateAffordability();
    ShowRangeCircle(tower.ModifiedRange(), tower.CurrentRangeBonus() > 0);
}

// The four trap buttons are offered only where no trap lies yet. Having no tile selected counts as
// empty.
void BuildMenu::SetupForMines() {
    const bool empty = !SelectedTile || !SelectedTile->CurrentMine;
    for (TowerButtonScript* b : {LandMineButton, FreezeMineButton, AcidMineButton, StickyMineButton}) {
        if (empty) {
            b->Object().SetActive(true);
            b->CheckAffordability();
        } else {
            b->Hide();
        }
    }
}

// ---- The experience ring ----

void BuildMenu::Update() {
    // Comes before the pause check, so the ring can still open and close while the battle stands
    // still. Only the experience ring waits for the battle.
    AnimateScale();
    if (Utils::gameState->Paused || !UpgradeButtons->ActiveSelf() || !SelectedTower) return;
    UpdateXPRing();
}

void BuildMenu::UpdateXPRing() {
    const TowerScript& tower = *SelectedTower;
    const double previous = tower.XPRequirement_PreviousLevel;
    const double next = tower.XPRequirement_NextLevel;
    // No further level to earn: the ring is shown full, and the division by the span is skipped.
    if (next <= 0) {
        if (XPBar) XPBar->Fill = 1;
        if (XPBarEndParent) XPBarEndParent->SetLocalRotation(0);
        return;
    }
    const double span = next - previous;
    // Capped at the span, so surplus experience leaves the ring full. With levels at 100 and 300
    // and an experience of 150, the progress is 50 of 200, the fill 0.25 and the end stands at -90
    // degrees.
    const double progress = std::min(span, tower.XP - previous);
    // Nothing has changed since the last frame, so the sprites are left alone.
    if (progress == adjustedXP) return;
    adjustedXP = progress;
    const float fraction = static_cast<float>(std::max(0.0, progress) / span);
    if (XPBar) XPBar->Fill = fraction;
    // The ring fills clockwise from the top, so its end turns the same way.
    if (XPBarEndParent) XPBarEndParent->SetLocalRotation(-360 * fraction);
    // Past this line the tower has just earned its upgrade while the ring is open. The flag is set
    // right after, so the buttons are redrawn once and not on every frame.
    if (tower.XP - previous < span || UpgradesEnabled) return;
    UpgradesEnabled = true;
    // The single button is active for a plain step up in level. Otherwise the two advanced forms
    // are on offer, and each is redrawn with its own type.
    if (BasicUpgradeButton->IsActive()) {
        BasicUpgradeButton->ShowAsBasicUpgradeButton(UpgradeType1, UpgradeLevel, true);
        BasicUpgradeButton->SetCost(Cost, false);
        BasicUpgradeButton->CheckAffordability();
    } else {
        for (TowerButtonScript* b : {UpgradeTowerButton1, UpgradeTowerButton2}) {
            if (!b->IsActive()) continue;
            b->ShowAsTowerButton(b->TowerType, UpgradeLevel, true);
            b->SetCost(Cost, false);
            b->CheckAffordability();
        }
    }
}

// ---- Previews ----

void BuildMenu::DeselectAllButtons() {
    // Clears all traces of a preview except the range circle. Callers therefore draw a new circle
    // or hide the old one themselves.
    HideInfo();
    if (TowerGhost) TowerGhost->Object().SetActive(false);
    HideAllBeams();
    if (TrapGhost) TrapGhost->Object().SetActive(false);
    if (MenuCircle) MenuCircle->SetSprite("Game_HUD_Circle_Large_Grey");
    for (TowerButtonScript* button : AllButtons())
        if (button && button->Selected()) button->SetSelected(false);
}

// The card and its connecting line with the outline go together, as a line without its card would
// point at nothing.
void BuildMenu::HideInfo() {
    if (CurrentTowerCard) CurrentTowerCard->Hide();
    if (CardLine) CardLine->Object().SetActive(false);
    if (CardLineOutline) CardLineOutline->Object().SetActive(false);
}

bool BuildMenu::InfoVisible() const {
    return CurrentTowerCard && CurrentTowerCard->IsVisible();
}

void BuildMenu::HideRangeCircle() {
    if (RangeCircle) RangeCircle->Object().SetActive(false);
}

void BuildMenu::HideAllBeams() {
    for (engine::SpriteRenderer* beam : TowerGhostBeams)
        if (beam) beam->Object().SetActive(false);
}

// The shared start of every preview. Clearing first means that no two buttons stay selected at
// once, and the white ring marks that a preview is open until DeselectAllButtons turns it grey
// again.
void BuildMenu::StartPreview() {
    PlayMenuSound("ButtonSmall");
    DeselectAllButtons();
    if (MenuCircle) MenuCircle->SetSprite("Game_HUD_Circle_Large_White");
}

BuildMenu::CardPlace BuildMenu::CardPlacement(int column, bool wide, float screenWidth) {
    // A column outside the five is moved to the nearest one, so the tables are never read past
    // their ends.
    column = std::clamp(column, 0, 4);
    // For a wide card in column 2, a screen of 600 gives x 213 and one of 700 gives 220.
    if (wide && column == 2 && screenWidth < NarrowScreen) return WideMiddleNarrowScreen;
    return wide ? WidePlaces[column] : NarrowPlaces[column];
}

// Called after the card has its content. StartPreview has hidden the card, so it is made visible
// again here and the line is stretched to meet it. Without a card nothing is drawn, and without a
// tile the middle column's place is used.
void BuildMenu::PlaceCard(bool wide) {
    if (!CurrentTowerCard) return;
    const CardPlace place =
        CardPlacement(SelectedTile ? SelectedTile->X : 2, wide, Utils::AdjustedScreenWidth);
    CurrentTowerCard->Unhide();
    engine::SceneObject& card = CurrentTowerCard->Object();
    const glm::vec3 at = card.LocalPosition();
    card.SetLocalPosition({place.cardX, at.y, at.z});
    if (CardLine) {
        CardLine->Size = {place.lineLength, CardLineHeight};
        CardLine->Object().SetLocalPosition({place.lineX, 0, CardLineDepth});
        CardLine->Object().SetActive(true);
    }
    if (CardLineOutline) {
        // The outline is as long as the line but 7 + 2 * 2 = 11 high, so its edge shows above and
        // below.
        CardLineOutline->Size = {place.lineLength, CardLineHeight + 2 * CardOutlineMargin};
        CardLineOutline->Object().SetLocalPosition({place.lineX, 0, CardLineDepth + CardOutlineBehind});
        CardLineOutline->Object().SetActive(true);
    }
}

void BuildMenu::ShowGhost(const char* sprite) {
    // Types without a ghost leave it hidden, as StartPreview has already switched it off.
    if (!TowerGhost || *sprite == '\0') return;
    TowerGhost->SetSprite(sprite);
    TowerGhost->Object().SetActive(true);
}

// Sides run north, east, south and west, in the order in which ShowTowerInfoForNew lists the
// neighbours. A side without a support has its beam switched off, which also removes one from an
// earlier preview.
void BuildMenu::SetGhostBeam(int side, SupportType type) {
    engine::SpriteRenderer* beam = TowerGhostBeams[side];
    if (!beam) return;
    beam->Object().SetActive(type != SupportType::None);
    if (type != SupportType::None) beam->SetSprite(BeamGhosts[static_cast<int>(type)]);
}

// The three circle sprites each have their own reference radius, so the sprite and the number it
// is divided by must be chosen together. If the reference were 100, a range of 150 would give a
// scale of 1.5.
void BuildMenu::ShowRangeCircle(float range, bool rangeSupport) {
    if (!RangeCircle) return;
    float reference = rangeCircleRadius;
    if (!rangeSupport) {
        // The save's first range bonus decides which of the two boosted circles is shown.
        RangeCircle->SetSprite("Game_HUD_Range");
    } else if (Utils::playerSave->SupportRangeBonus1) {
        RangeCircle->SetSprite("Game_HUD_Range_Plus50");
        reference = rangeCircleRadiusPlus50;
    } else {
        RangeCircle->SetSprite("Game_HUD_Range_Plus30");
        reference = rangeCircleRadiusPlus30;
    }
    RangeCircle->Object().SetLocalScale({range / reference, range / reference, 1});
    RangeCircle->Object().SetActive(true);
}

float BuildMenu::PreviewRange(TowerType type, int level, bool rangeSupport) {
    // The bonus is a share added to 1: a bonus of 0.3 makes the range 1.3 times as long. It is
    // applied once, however many range supports stand around the tile.
    const double bonus = rangeSupport ? 1 + Utils::playerSave->GetSupportRangeBonus() : 1;
    return Utils::GetConvertedTowerRange(type, level) * static_cast<float>(bonus);
}

// Previews a tower not yet built, with the boosts it would get from the supports on the four sides
// of its tile. It marks the button, fills the card, and puts the ghost and the beams on the tile.
void BuildMenu::ShowTowerInfoForNew(TowerType type, int level, bool hasPowerOrb, SupportType north,
                                    SupportType east, SupportType south, SupportType west) {
    if (level >= 4) return;
    StartPreview();
    const std::array<SupportType, 4> around{north, east, south, west};
    // Asks only whether a kind is present, so two damage supports give the same bonus as one.
    auto any = [&](SupportType kind) {
        return std::find(around.begin(), around.end(), kind) != around.end();
    };
    const bool rangeSupport = any(SupportType::Range);
    ShowRangeCircle(PreviewRange(type, level, rangeSupport), rangeSupport);
    if (TowerButtonScript* button = ButtonOf(type)) button->SetSelected(true);
    const double damageBonus = any(SupportType::Damage) ? Utils::playerSave->GetSupportDamageBonus() : 0;
    if (CurrentTowerCard)
        CurrentTowerCard->ShowTower(type, level, damageBonus,
                                    Utils::gameState->GetStackingBonusPercentage(type), hasPowerOrb);
    PlaceCard(true);
    ShowGhost(TowerGhostOf(type));
    for (int side = 0; side < 4; ++side)
        SetGhostBeam(side, around[side]);
}

void BuildMenu::ShowTowerInfoForUpgrade(TowerType type, int level, bool damageSupport, bool rangeSupport,
                                        bool hasPowerOrb) {
    // Level 4 stands for a fully grown tower. Returning before StartPreview leaves whatever is on
    // show as it was.
    if (level > 3) return;
    StartPreview();
    ShowRangeCircle(PreviewRange(type, level, rangeSupport), rangeSupport);
    // The single upgrade button needs no check of its type. Of the two advanced forms, the button
    // whose type matches is marked.
    if (BasicUpgradeButton->IsActive())
        BasicUpgradeButton->SetSelected(true);
    else if (UpgradeTowerButton1->IsActive() && UpgradeTowerButton1->TowerType == type)
        UpgradeTowerButton1->SetSelected(true);
    else if (UpgradeTowerButton2->IsActive() && UpgradeTowerButton2->TowerType == type)
        UpgradeTowerButton2->SetSelected(true);
    if (CurrentTowerCard)
        CurrentTowerCard->ShowTower(type, level,
                                    damageSupport ? Utils::playerSave->GetSupportDamageBonus() : 0,
                                    Utils::gameState->GetStackingBonusPercentage(type), hasPowerOrb);
    // What the purchase changes: the damage now beside the damage it brings.
    if (CurrentTowerCard && SelectedTower) CurrentTowerCard->ShowChangesFrom(*SelectedTower);
    PlaceCard(false);
}

void BuildMenu::ShowSupportInfoForNew(SupportType type) {
    StartPreview();
    // StartPreview leaves the circle alone, and a support has no range of its own to draw.
    HideRangeCircle();
    if (TowerButtonScript* button = ButtonOf(type)) button->SetSelected(true);
    if (CurrentTowerCard) CurrentTowerCard->ShowTowerSupport(type);
    PlaceCard(true);
    ShowGhost(SupportGhosts[static_cast<int>(type)]);
}

void BuildMenu::ShowMineInfoForNew(MineType type) {
    StartPreview();
    HideRangeCircle();
    // Checked before the trap table is read, as the type's number is used as the index. By now the
    // earlier preview has been cleared.
    if (!Utils::IsActiveMineType(type)) return;
    if (TowerButtonScript* button = ButtonOf(type)) button->SetSelected(true);
    if (CurrentTowerCard) CurrentTowerCard->ShowMine(type);
    PlaceCard(false);
    if (TrapGhost) {
        TrapGhost->SetSprite(TrapGhosts[static_cast<int>(type)]);
        // The ghost lies where the tile would hold its trap, at its own depth, or in the centre
        // when no tile is selected.
        const glm::vec3 offset = SelectedTile ? Utils::GetMineOffset(*SelectedTile) : glm::vec3(0);
        const glm::vec3 at = TrapGhost->Object().LocalPosition();
        TrapGhost->Object().SetLocalPosition({offset.x, offset.y, at.z});
        TrapGhost->Object().SetActive(true);
    }
}

// Shows the standing tower with its actual range and bonuses, where the previews for new towers
// work them out from the type and the neighbours.
void BuildMenu::ShowActiveTowerInfo(const TowerScript& ts) {
    StartPreview();
    ShowRangeCircle(ts.ModifiedRange(), ts.CurrentRangeBonus() > 0);
    BuildMenuInfoButton->SetSelected(true);
    if (CurrentTowerCard) CurrentTowerCard->ShowTower(ts);
    PlaceCard(false);
}

void BuildMenu::ShowActiveSupportInfo(SupportType type) {
    StartPreview();
    HideRangeCircle();
    BuildMenuInfoButton->SetSelected(true);
    if (CurrentTowerCard) CurrentTowerCard->ShowTowerSupport(type);
    PlaceCard(false);
}

void BuildMenu::ShowActiveMineInfo(MineType type) {
    StartPreview();
    HideRangeCircle();
    BuildMenuInfoButton->SetSelected(true);
    if (CurrentTowerCard) CurrentTowerCard->ShowMine(type);
    PlaceCard(false);
}

// Shows the sale value worked out when the ring opened. With neither a tower nor a support
// selected, the card takes the building for a trap.
void BuildMenu::ShowSellInfo() {
    StartPreview();
    BuildMenuSellButton->SetSelectedForSell(Sell, SelectedTower != nullptr);
    if (CurrentTowerCard) {
        if (SelectedTower)
            CurrentTowerCard->ShowSellTower(Sell);
        else if (SelectedSupport)
            CurrentTowerCard->ShowSellSupport(Sell);
        else
            CurrentTowerCard->ShowSellTrap(Sell);
    }
    PlaceCard(false);
}

// ---- Queries ----

bool BuildMenu::ShowingTower(TowerType type, int level) const {
    // InfoVisible is false when there is no card, so testing it first protects the reads after it.
    // It also keeps a hidden card from counting as showing its last tower.
    return InfoVisible() && CurrentTowerCard->CurrentTowerType == type &&
           CurrentTowerCard->CurrentTowerTypeLevel == level;
}

bool BuildMenu::ShowingSupport(SupportType type) const {
    return InfoVisible() && CurrentTowerCard->CurrentSupportType == type;
}

bool BuildMenu::ShowingMine(MineType type) const {
    return InfoVisible() && CurrentTowerCard->CurrentMineType == type;
}

// The selected sell button is itself the mark that the sale card is open, so DeselectAllButtons
// ends this state too.
bool BuildMenu::ShowingSellInfo() const {
    return BuildMenuSellButton->Selected();
}

// Asks only whether the tutorial's lessons permit the building. Gold and locks are separate
// questions.
bool BuildMenu::CanBuild(TowerType type) const {
    return LessonsAllow(*Utils::gameState, {.tower = type});
}

bool BuildMenu::CanBuild(SupportType type) const {
    return LessonsAllow(*Utils::gameState, {.support = type});
}

bool BuildMenu::CanBuild(MineType type) const {
    return LessonsAllow(*Utils::gameState, {.mine = type});
}

// Choice 2 is None unless a basic tower at level 3 is selected. Numbers other than 1 and 2 give
// None as well.
TowerType BuildMenu::GetUpgradeType(int upgradeNumber) const {
    return upgradeNumber == 1 ? UpgradeType1 : upgradeNumber == 2 ? UpgradeType2 : TowerType::None;
}

// A type without a button counts as not locked.
bool BuildMenu::IsLocked(SupportType type) const {
    const TowerButtonScript* button = ButtonOf(type);
    return button && button->Locked;
}

bool BuildMenu::IsLocked(MineType type) const {
    const TowerButtonScript* button = ButtonOf(type);
    return button && button->Locked;
}

// Choice 1 may sit on either of two buttons, so the lock is read from the one in use. Every other
// number reads the second advanced form.
bool BuildMenu::IsLocked(int upgradeNumber) const {
    if (upgradeNumber == 1)
        return BasicUpgradeButton->IsActive() ? BasicUpgradeButton->Locked : UpgradeTowerButton1->Locked;
    return UpgradeTowerButton2->Locked;
}

// Needs both the experience and the gold, and gold equal to the cost is enough. The gold is read
// at each call, so the answer can change while the ring is open.
bool BuildMenu::IsBasicUpgradeButtonEnabled() const {
    return UpgradesEnabled && Utils::gameState->Gold() >= Cost;
}

}  // namespace Mox
