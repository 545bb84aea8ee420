#include "engine/button.h"
#include "engine/collider.h"
#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "menus/backdrop/menu_castle.h"
#include "menus/castles/build_screen.h"
#include "scenes/kit.h"
#include "scenes/menu_screens.h"
#include "scenes/scenery_builders.h"
#include "scenes/scenery_parts.h"
#include "shell/widgets/popup_dialog.h"

namespace scenes {
namespace {

constexpr glm::vec2 WindowSize{560, 840};
constexpr glm::vec2 StageSize{500, 360};
constexpr float StageY = 170;
constexpr float CastleScale = 0.66f;
// The gate's ground line, above the stage's foot: a little way into the grass.
constexpr float CastleFootY = 88;
constexpr float Front = -0.001f;
constexpr float CastleDepth = 5;
constexpr float OverCastle = -CastleDepth - 1;

engine::Button& Tagged(Mox::BuildScreen& screen, engine::Button& button) {
    button.Object().SetTag("BuildButton");
    screen.Buttons.push_back(&button);
    return button;
}

/// The framed stage on which the castle of the page stands, with the page arrows at its sides.
void Stage(engine::SceneObject& window, Mox::BuildScreen& screen) {
    auto& stage = kit::Panel(window, "CastleStage", StageSize, true);
    stage.SetLocalPosition({0, StageY, Front});
    kit::Picture(stage, "Sky", "UI_White", {0, 0}, Front).Color = {0.42f, 0.62f, 0.78f, 1};
    auto* sky = stage.Find("Sky")->GetComponent<engine::SpriteRenderer>();
    sky->Mode = engine::SpriteMode::Sliced;
    sky->Size = StageSize - glm::vec2{24, 24};
    auto& ground = kit::Picture(stage, "Ground", "UI_White", {0, -StageSize.y / 2 + 62}, Front * 2);
    ground.Mode = engine::SpriteMode::Sliced;
    ground.Size = {StageSize.x - 24, 100};
    ground.Color = {0.45f, 0.62f, 0.25f, 1};

    // The castle's parts stand up to five units deep behind their holder, so the holder stands
    // that far in front of the stage; the arrows and the badge stand in front of it again.
    auto& holder = kit::Node(stage, "CastleHolder", {0, -StageSize.y / 2 + CastleFootY, -CastleDepth});
    holder.SetLocalScale(CastleScale);
    screen.castle = &BuildMenuCastle(holder, false);
    screen.StarEffect = scenery::Effect(stage, "StarEffect", "Star_Earned", 0, 40, OverCastle)
                            .GetComponent<engine::ParticleSystem>();

    auto& next = Tagged(screen, kit::IconButton(window, "Build_Next", "UI_Arrow"));
    next.Object().SetLocalPosition({StageSize.x / 2 - 4, StageY, OverCastle});
    next.Object().SetLocalScale(1.6f);
    auto& prev = Tagged(screen, kit::IconButton(window, "Build_Prev", "UI_Arrow"));
    prev.Object().SetLocalPosition({-StageSize.x / 2 + 4, StageY, OverCastle});
    prev.Object().SetLocalScale(1.6f);
    prev.Object().GetComponent<engine::SpriteRenderer>()->FlipX = true;

    // The badge over the newest castle's page until the player has seen it.
    auto& badge =
        kit::Node(window, "NewItemBadge", {-StageSize.x / 2 + 70, StageY + StageSize.y / 2 - 30, OverCastle});
    auto& face = badge.AddComponent<engine::SpriteRenderer>("Menu_Button_Red");
    face.Mode = engine::SpriteMode::Sliced;
    face.Size = {130, 50};
    kit::Label(badge, "NewLabel", "Build/New", 260, {110, 36});
    badge.SetLocalRotation(12);
    screen.NewItemBadge = &badge;
}

}  // namespace

Mox::BuildScreen& BuildCastlePicker(engine::SceneObject& parent) {
    auto& root = kit::Node(parent, "BuildScreen", {0, 0, -2});
    auto& screen = root.AddComponent<Mox::BuildScreen>();
    auto [popup, window] = kit::Popup(root, "BuildPopup", WindowSize, "Build/Title");
    screen.popupScript = &popup;
    Tagged(screen, kit::CloseButton(window, "Build_Close", WindowSize));
    Stage(window, screen);

    screen.Title = &kit::InkLabel(window, "CastleTitle", "Build/Castle_Default_Title", 340, {460, 50});
    screen.Title->Object().SetLocalPosition({0, -42, Front});
    screen.TowerCount = &kit::InkLabel(window, "TowerCount", "Label/CastleTowerCount", 250, {460, 34});
    screen.TowerCount->Object().SetLocalPosition({0, -86, Front});
    screen.TowerCount->Color = {0.45f, 0.30f, 0.20f, 1};
    screen.Description =
        &kit::InkLabel(window, "CastleDescription", "Build/Castle_Default_Desc", 240, {460, 130});
    screen.Description->Object().SetLocalPosition({0, -180, Front});

    auto& select = Tagged(
        screen, kit::TextButton(window, "Build_Select", "Label/Select", kit::Colour::Green, {280, 84}));
    select.Object().SetLocalPosition({0, -325, Front});
    screen.SelectButtonScript = &select;
    screen.SelectButton = select.Object().GetComponent<engine::SpriteRenderer>();
    screen.SelectButtonLabel = select.Object().Find("Caption")->GetComponent<engine::TextLabel>();
    return screen;
}

}  // namespace scenes
