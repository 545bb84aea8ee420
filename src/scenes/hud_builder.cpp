// The battle's heads-up display: the resource bar hugging the top-left corner, the speed and
// pause buttons in the top-right one, and the two sweeping banners across the upper middle.

#include <string>

#include "battle/game.h"
#include "battle/hud/action_shield.h"
#include "battle/hud/game_ui_script.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/screen_anchor.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "scenes/builders.h"
#include "scenes/hud_bars.h"
#include "scenes/kit.h"
#include "scenes/scenery_parts.h"

namespace scenes {

namespace {

// In front of the ground, the fog and everything that walks in the shaft.
constexpr float HudDepth = -50;

// Bar contents along its length, from its left end: four digits of either count stay clear of
// the next picture.
constexpr float GoldIconX = 30;
constexpr float GoldLabelX = 86;
constexpr float CrystalIconX = 144;
constexpr float CrystalLabelX = 200;
constexpr float CountWidth = 66;
constexpr float MapSlotX = 264;
constexpr float RelicSlotX = 315;

engine::SceneObject& Anchored(engine::Scene& scene, engine::Camera& camera, const char* name,
                              glm::vec2 anchor, glm::vec2 offset) {
    auto& object = scene.Create(name);
    object.SetLocalPosition({0, 0, HudDepth});
    auto& pin = object.AddComponent<engine::ScreenAnchor>();
    pin.Anchor = anchor;
    pin.Offset = offset;
    pin.ViewCamera = &camera;
    return object;
}

engine::TextLabel& Count(engine::SceneObject& bar, const char* name, float x) {
    auto& label = kit::Label(bar, name, "0", 300, {CountWidth, 40}, true);
    label.Horizontal = engine::HAlign::Left;
    label.Object().SetLocalPosition({x, 1, -0.002f});
    return label;
}

void BuildResourceBar(engine::SceneObject& corner, Mox::GameUIScript& ui) {
    auto& bar = corner.GetScene().Create("ResourcesBackground", &corner);
    ui.ResourcesBackground = &bar;

    auto& middle = kit::Picture(bar, "Background", "Interface_Bar_Background");
    middle.Mode = engine::SpriteMode::Sliced;
    middle.Size = {Mox::GameUIScript::CampaignWidth, Mox::GameUIScript::Height};
    ui.Background = &middle;
    // The left end is the right one mirrored; the bar grows only to the right.
    kit::Picture(bar, "Background_Left", "Interface_Bar_Right").Object().SetLocalScale({-1, 1, 1});
    ui.Background_Right =
        &kit::Picture(bar, "Background_Right", "Interface_Bar_Right", {Mox::GameUIScript::CampaignWidth, 0})
             .Object();

    ui.GoldIcon =
        &kit::Picture(bar, "GoldIcon", "Interface_Resources_Gold", {GoldIconX, 0}, -0.001f).Object();
    ui.GoldIcon->SetLocalScale(Mox::GameUIScript::IconScale);
    ui.GoldLabel = &Count(bar, "GoldLabel", GoldLabelX);
    ui.CrystalIcon =
        &kit::Picture(bar, "CrystalIcon", "Interface_Resources_Crystal", {CrystalIconX, 0}, -0.001f).Object();
    ui.CrystalIcon->SetLocalScale(Mox::GameUIScript::IconScale);
    ui.CrystalLabel = &Count(bar, "CrystalLabel", CrystalLabelX);

    auto& mapSlot =
        kit::Picture(bar, "Background_Map", "Interface_Bar_Slot_Map", {MapSlotX, 0}, -0.001f).Object();
    ui.Background_Map = &mapSlot;
    ui.Map = &kit::Picture(mapSlot, "Map", "Interface_Resources_Map", {0, 0}, -0.001f).Object();
    ui.Map->SetLocalScale(0.8f);
    ui.Map->SetActive(false);
    auto& mapSparkle = scenery::Effect(mapSlot, "GetMapEffect", "Hud_FoundSparkle", 0, 0, -0.002f);
    mapSparkle.SetActive(false);
    ui.GetMapEffect = mapSparkle.GetComponent<engine::ParticleSystem>();

    auto& relicSlot =
        kit::Picture(bar, "Background_Relic", "Interface_Bar_Slot_Relic", {RelicSlotX, 0}, -0.001f).Object();
    ui.Background_Relic = &relicSlot;
    relicSlot.SetActive(false);
    // The pieces lie over each other in the slot and make up the whole relic between them.
    for (int i = 0; i < 4; ++i) {
        auto& piece = kit::Picture(relicSlot, "Relic" + std::to_string(i + 1), "Interface_Status_Relic-1of4",
                                   {0, 0}, -0.001f);
        piece.Object().SetActive(false);
        ui.Relics[i] = &piece;
    }
    auto& relicSparkle = scenery::Effect(relicSlot, "GetRelicEffect", "Hud_FoundSparkle", 0, 0, -0.002f);
    relicSparkle.SetActive(false);
    ui.GetRelicEffect = relicSparkle.GetComponent<engine::ParticleSystem>();
}

void BuildMenuButtons(engine::SceneObject& corner, Mox::GameUIScript& ui) {
    auto& buttons = corner.GetScene().Create("MenuButtonsParent", &corner);
    ui.MenuButtonsParent = &buttons;
    const int layer = engine::Layers::Get("GUIButton");
    auto button = [&](const char* name, const char* sprite, float x) {
        engine::Button& made = kit::IconButton(buttons, name, sprite);
        made.Object().SetLayer(layer);
        made.Object().SetLocalPosition({x, 0, 0});
        return made.Object().GetComponent<engine::SpriteRenderer>();
    };
    ui.GameMenu_SpeedButton = button("GameMenu_SpeedButton", "Interface_Button_FF", -72);
    ui.GameMenu_PauseButton = button("GameMenu_PauseButton", "Interface_Button_Pause", 0);
}

Mox::ActionShield& BuildBanner(engine::SceneObject& parent, const char* name) {
    auto& banner = parent.GetScene().Create(name, &parent);
    auto& shield = banner.AddComponent<Mox::ActionShield>();

    auto& bars = kit::Picture(banner, "Bars", "Interface_Banner_Bars");
    bars.Mode = engine::SpriteMode::Sliced;
    // Wide enough to cross the widest screen from edge to edge in the middle of the sweep.
    bars.Size = {760, 112};
    shield.BarsTransform = &bars.Object();

    auto& plate = kit::Picture(banner, "Plate", "Interface_Banner_Plate", {0, 0}, -0.001f);
    plate.Mode = engine::SpriteMode::Sliced;
    plate.Size = {420, 80};
    shield.WaveTranform = &plate.Object();
    auto& text = kit::Label(plate.Object(), "WaveText", "", 380, {360, 52}, true);
    text.Object().SetLocalPosition({0, 4, -0.001f});
    shield.WaveText = &text;
    return shield;
}

}  // namespace

void BuildHud(engine::Scene& scene, engine::Camera& camera, Mox::Game& game) {
    auto& ui = scene.Create("GameUI").AddComponent<Mox::GameUIScript>();
    // The bar's own positions are relative to this point; its rounded left end sits 10 units
    // in from the screen's edge.
    BuildResourceBar(
        Anchored(scene, camera, "ResourcesAnchor", {-1, 1}, {204, -hud_bars::ResourceBarCentreBelowTop}), ui);
    BuildMenuButtons(Anchored(scene, camera, "MenuButtonsAnchor", {1, 1}, {-44, -44}), ui);

    auto& banners = Anchored(scene, camera, "BannersAnchor", {0, 0}, {0, 200});
    Mox::ActionShield& wave = BuildBanner(banners, "ActionShield_Wave");
    Mox::ActionShield& relic = BuildBanner(banners, "ActionShield_Relic");
    wave.LinkedActionShield = &relic;
    relic.LinkedActionShield = &wave;

    game.GameUI = &ui;
    game.ActionShield_Wave = &wave;
    game.ActionShield_Relic = &relic;
}

}  // namespace scenes
