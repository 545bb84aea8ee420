#include "scenes/building_templates.h"

#include <cmath>

#include "battle/building/build_menu.h"
#include "battle/building/mine_script.h"
#include "battle/building/support_script.h"
#include "battle/building/tower_button_script.h"
#include "battle/towers/tower_card_script.h"
#include "engine/collider.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "scenes/kit.h"
#include "scenes/tower_templates.h"

namespace scenes {

namespace {

engine::SceneObject& Child(engine::SceneObject& parent, const char* name, glm::vec3 at = {0, 0, 0}) {
    engine::SceneObject& object = parent.GetScene().Create(name, &parent);
    object.SetLocalPosition(at);
    return object;
}

engine::SpriteRenderer& Sprite(engine::SceneObject& parent, const char* name, const char* sprite,
                               glm::vec3 at = {0, 0, 0}) {
    return Child(parent, name, at).AddComponent<engine::SpriteRenderer>(sprite);
}

// The ring's layout, in units of the battle's world about the selected tile's centre (a tile is
// 100 wide). The tutorial's arrow points at fixed spots of the ring, so the buttons it points at
// stand where it expects them: the ice and fire buttons at the upper left, lightning at the
// top, range at the bottom, the basic upgrade at the top and the land mine at the upper left.
constexpr float TowerRingRadius = 138;
constexpr float SmallRingRadius = 95;
/// Angles of the four tower buttons (ice, fire, lightning, earth) over the tile, degrees
/// counter-clockwise from the right; the supports mirror them below.
constexpr float TowerAngles[] = {140, 108, 76, 44};
/// Angles of the four trap buttons (land mine, freeze, acid, sticky).
constexpr float TrapAngles[] = {135, 45, -45, -135};
constexpr glm::vec2 UpgradeAt{0, SmallRingRadius};
constexpr glm::vec2 ChoiceAt[] = {{-58, 76}, {58, 76}};
constexpr glm::vec2 InfoAt{-72, -62};
constexpr glm::vec2 SellAt{72, -62};
constexpr float ButtonRadius = 36;
constexpr float PriceY = -33;

// Depths inside the ring, back to front (a smaller z draws in front).
constexpr float RangeDepth = 0.2f;
constexpr float CircleDepth = 0.05f;
constexpr float GhostDepth = -0.05f;
constexpr float ButtonDepth = -0.2f;
constexpr float CardDepth = -0.3f;

glm::vec3 OnRing(float radius, float degrees, float z) {
    const float r = degrees * 3.14159265f / 180;
    return {radius * std::cos(r), radius * std::sin(r), z};
}

Mox::TowerButtonScript& RingButton(engine::SceneObject& group, const char* name, glm::vec3 at,
                                   bool priced = true) {
    engine::SceneObject& object = Child(group, name, at);
    object.SetLayer(engine::Layers::Get("GameButton"));
    object.AddComponent<engine::CircleCollider>(ButtonRadius);
    auto& button = object.AddComponent<Mox::TowerButtonScript>();
    button.outline = &Sprite(object, "Outline", "Game_HUD_Button_Outline", {0, 0, 0.003f});
    button.background = &Sprite(object, "Background", "Game_HUD_Button_Background", {0, 0, 0.002f});
    button.border = &Sprite(object, "Border", "Game_HUD_Circle_Small_Grey", {0, 0, 0.001f});
    button.icon = &Sprite(object, "Icon", "Game_HUD_Icon_Question", {0, 0, -0.001f});
    if (priced) {
        button.costBackground =
            &Sprite(object, "CostBackground", "Game_HUD_Label_Gold", {0, PriceY, -0.002f});
        button.CostLabel = &kit::Label(object, "CostLabel", "", 150, {50, 20}, true);
        button.CostLabel->Object().SetLocalPosition({6, PriceY, -0.003f});
    }
    return button;
}

/// A button of the ring: the menu's field that holds it, and its object's name.
struct RingSlot {
    Mox::TowerButtonScript* Mox::BuildMenu::*button;
    const char* name;
};
using Menu = Mox::BuildMenu;
constexpr RingSlot TowerSlots[] = {{&Menu::IceButton, "IceButton"},
                                   {&Menu::FireButton, "FireButton"},
                                   {&Menu::LightningButton, "LightningButton"},
                                   {&Menu::EarthButton, "EarthButton"}};
constexpr RingSlot SupportSlots[] = {{&Menu::DamageButton, "DamageButton"},
                                     {&Menu::XPButton, "XPButton"},
                                     {&Menu::RangeButton, "RangeButton"},
                                     {&Menu::GoldButton, "GoldButton"}};
constexpr RingSlot TrapSlots[] = {{&Menu::LandMineButton, "LandMineButton"},
                                  {&Menu::FreezeMineButton, "FreezeMineButton"},
                                  {&Menu::AcidMineButton, "AcidMineButton"},
                                  {&Menu::StickyMineButton, "StickyMineButton"}};

/// Four buttons of one group round the ring at their angles; `turn` -1 mirrors them below the tile.
void FourOnRing(Mox::BuildMenu& menu, engine::SceneObject& group, const RingSlot (&slots)[4], float radius,
                const float (&degrees)[4], float turn = 1) {
    for (int i = 0; i < 4; ++i)
        menu.*slots[i].button = &RingButton(group, slots[i].name, OnRing(radius, turn * degrees[i], 0));
}

}  // namespace

Mox::BuildMenu& BuildBuildMenu(engine::SceneObject& parent) {
    engine::SceneObject& root = Child(parent, "BuildMenu", {0, 0, BuildRingDepth});
    root.SetTag("BuildMenu");
    auto& menu = root.AddComponent<Mox::BuildMenu>();

    menu.RangeCircle = &Sprite(root, "RangeCircle", "Game_HUD_Range", {0, 0, RangeDepth});
    menu.MenuCircle = &Sprite(root, "MenuCircle", "Game_HUD_Circle_Large_Grey", {0, 0, CircleDepth});
    menu.TowerGhost = &Sprite(root, "TowerGhost", "Towers_IceBolt-Ghost", {0, 0, GhostDepth});
    menu.TowerGhost->Color = {1, 1, 1, 0.75f};
    constexpr const char* BeamNames[] = {"TowerGhost_NorthBeam", "TowerGhost_EastBeam",
                                         "TowerGhost_SouthBeam", "TowerGhost_WestBeam"};
    for (int side = 0; side < 4; ++side) {
        // Each beam reaches from the ghost toward the support on its side.
        engine::SceneObject& arm = Child(root, "Arm", {0, 0, GhostDepth + 0.01f});
        arm.SetLocalRotation(-90.0f * side);
        auto& beam = Sprite(arm, BeamNames[side], "Towers_Support-Damage-Beam-Fade", {0, 50, 0});
        beam.Mode = engine::SpriteMode::Sliced;
        beam.Size = {10, 50};
        beam.Object().SetActive(false);
        menu.TowerGhostBeams[side] = &beam;
    }
    menu.TrapGhost = &Sprite(root, "TrapGhost", "Effects_Trap_Explosive", {0, 0, GhostDepth});
    menu.TrapGhost->Color = {1, 1, 1, 0.75f};

    menu.XPBarParent = &Child(root, "XPBarParent", {0, 0, GhostDepth - 0.01f});
    menu.XPBar = &Sprite(*menu.XPBarParent, "XPBar", "Game_HUD_Circle_XP");
    menu.XPBar->Mode = engine::SpriteMode::Radial;
    menu.XPBarEndParent = &Child(*menu.XPBarParent, "XPBarEndParent", {0, 0, -0.001f});
    Sprite(*menu.XPBarEndParent, "XPBarEnd", "UI_White", {0, 48, 0}).Size = {4, 10};
    menu.XPBarParent->SetActive(false);

    menu.TowerButtons = &Child(root, "TowerButtons", {0, 0, ButtonDepth});
    FourOnRing(menu, *menu.TowerButtons, TowerSlots, TowerRingRadius, TowerAngles);
    menu.SupportButtons = &Child(root, "SupportButtons", {0, 0, ButtonDepth});
    FourOnRing(menu, *menu.SupportButtons, SupportSlots, TowerRingRadius, TowerAngles, -1);

    menu.MineButtons = &Child(root, "MineButtons", {0, 0, ButtonDepth});
    FourOnRing(menu, *menu.MineButtons, TrapSlots, SmallRingRadius, TrapAngles);

    menu.UpgradeButtons = &Child(root, "UpgradeButtons", {0, 0, ButtonDepth});
    menu.BasicUpgradeButton =
        &RingButton(*menu.UpgradeButtons, "BasicUpgradeButton", {UpgradeAt.x, UpgradeAt.y, 0});
    menu.UpgradeTowerButton1 =
        &RingButton(*menu.UpgradeButtons, "UpgradeTowerButton1", {ChoiceAt[0].x, ChoiceAt[0].y, 0});
    menu.UpgradeTowerButton2 =
        &RingButton(*menu.UpgradeButtons, "UpgradeTowerButton2", {ChoiceAt[1].x, ChoiceAt[1].y, 0});
    menu.BuildMenuInfoButton =
        &RingButton(*menu.UpgradeButtons, "BuildMenuInfoButton", {InfoAt.x, InfoAt.y, 0}, false);
    menu.BuildMenuSellButton =
        &RingButton(*menu.UpgradeButtons, "BuildMenuSellButton", {SellAt.x, SellAt.y, 0}, false);

    engine::SceneObject& card = BuildTowerCard(root);
    card.SetLocalPosition({200, 0, CardDepth});
    menu.CurrentTowerCard = card.GetComponent<Mox::TowerCardScript>();
    menu.CardLineOutline = &Sprite(root, "CardLineOutline", "UI_White", {95, 0, 0.11f});
    menu.CardLineOutline->Mode = engine::SpriteMode::Sliced;
    menu.CardLineOutline->Color = kit::Ink;
    menu.CardLine = &Sprite(root, "CardLine", "UI_White", {95, 0, 0.1f});
    menu.CardLine->Mode = engine::SpriteMode::Sliced;
    menu.CardLine->Color = kit::Paper;
    root.SetActive(false);
    return menu;
}

Mox::SupportScript& BuildSupportTemplate(engine::SceneObject& parent) {
    engine::SceneObject& root = Child(parent, "Support");
    root.SetTag("Support");
    auto& support = root.AddComponent<Mox::SupportScript>();
    // Bridges and pulses lie under the building, which stands over them.
    support.SupportTowerSprite = &Sprite(root, "Building", "Towers_Support-Damage", {0, 0, -0.004f});
    constexpr const char* Bridges[] = {"NorthBridge", "EastBridge", "SouthBridge", "WestBridge"};
    for (int side = 0; side < 4; ++side) {
        engine::SceneObject& arm = Child(root, "Arm", {0, 0, -0.001f});
        arm.SetLocalRotation(-90.0f * side);
        engine::SceneObject& reach = Child(arm, "Reach", {0, Mox::SupportScript::BridgeStart, 0});
        auto& bridge = Sprite(reach, Bridges[side], "Towers_Support-Damage-Beam");
        bridge.Mode = engine::SpriteMode::Sliced;
        support.Bridges[side] = &bridge;
        support.Beams1[side] = &Sprite(reach, "Pulse1", "Towers_Support-Beam-Pulse", {0, -5, -0.001f});
        support.Beams2[side] = &Sprite(reach, "Pulse2", "Towers_Support-Beam-Pulse", {0, -5, -0.001f});
    }
    return support;
}

Mox::MineScript& BuildMineTemplate(engine::SceneObject& parent) {
    engine::SceneObject& root = Child(parent, "Mine");
    root.SetTag("Mine");
    auto& mine = root.AddComponent<Mox::MineScript>();
    // The tunnel patch under a hole lies behind it; the glow over the trap in front.
    mine.Mask = &Sprite(root, "Mask", "Effects_Tunnel_BG_L", {0, 0, 0.002f});
    mine.Mask->Object().SetActive(false);
    mine.MineSprite = &Sprite(root, "MineSprite", "Effects_Trap_Explosive", {0, 0, 0.001f});
    mine.EffectSprite = &Sprite(root, "EffectSprite", "Effects_Trap_Explosive_Pulse", {0, 0, 0});
    // The trigger lies along the tunnel: a narrow strip across the tile, turned by the trap.
    engine::SceneObject& trigger = Child(root, "Trigger");
    auto& collider = trigger.AddComponent<engine::BoxCollider>(glm::vec2{30, 90});
    collider.IsTrigger = true;
    auto& collision = trigger.AddComponent<Mox::MineCollisionScript>();
    collision.TriggerCollider = &collider;
    collision.MineScript = &mine;
    mine.CollisionScript = &collision;
    return mine;
}

engine::SceneObject& BuildPowerOrbButton(engine::SceneObject& parent) {
    engine::SceneObject& button = Child(parent, "PowerOrbButton");
    button.SetLayer(engine::Layers::Get("GUIButton"));
    button.AddComponent<engine::CircleCollider>(34.0f);
    Sprite(button, "PowerOrbButtonSprite", "Interface_PowerOrb_BG");
    // The count hangs under the button, on the side away from the shaft's towers and clear of
    // the balance's changes that float up beside it.
    auto& count = kit::Label(button, "PowerOrbLabel", "", 220, {60, 26}, true);
    count.Object().SetLocalPosition({-4, -36, -0.01f});
    button.SetActive(false);
    return button;
}

}  // namespace scenes
