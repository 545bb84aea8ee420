#include <algorithm>
#include <string>
#include <vector>

#include "core/utils_colours.h"
#include "engine/button.h"
#include "engine/collider.h"
#include "engine/drawable.h"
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
// The gate's ground line, above the stage's foot: the scenery's meadow runs on below it.
constexpr float CastleFootY = 88;
constexpr float Front = -0.001f;
constexpr float CastleDepth = 5;
constexpr float OverCastle = -CastleDepth - 1;

engine::Button& Tagged(Mox::BuildScreen& screen, engine::Button& button) {
    button.Object().SetTag("BuildButton");
    screen.Buttons.push_back(&button);
    return button;
}

// A scenery's layers, back to front, around its ground line; the castle stands on the meadow in
// front of the hills. The last digit of each name is the look's, set by the page.
// clang-format off
constexpr scenery::Layer Layers[] = {
    {"Sky",       "Background_Sky-01",         0,   0, 0.0090f},
    {"Sun",       "Background_Sun-01",      -250, 300, 0.0080f},
    {"Mountains", "Background_Mountains-01",   0,  40, 0.0070f},
    {"Ridge",     "Background_Ridge-01",       0,  14, 0.0060f},
    {"Hills",     "Background_Hills-01",       0,   0, 0.0050f},
    {"Meadow",    "Background_Meadow-01",      0,   0, 0.0040f},
    {"TreesL",    "Background_Trees-L-01",     0,   0, 0.0030f},
    {"TreesR",    "Background_Trees-R-01",     0,   0, 0.0030f},
};
constexpr scenery::Layer Clouds[] = {
    {"Cloud", "Background_Cloud-01", -230, 330, 0.0075f},
    {"Cloud", "Background_Cloud-03",  200, 270, 0.0075f},
};
// clang-format on
// Each castle at home: the keep in summer, the hold in the autumn wind, the fortress under the
// storm, the palace in the snow.
constexpr char CastleLooks[4] = {'1', '2', '4', '3'};
// The scenery is drawn at the castle's own scale, so hills, trees and walls keep their sizes, and
// its ground line is the castle's.
constexpr float StageBorder = 12;

/// Gives the stage's scenery the look of the castle on the page, whenever the page changes.
class StageScenery : public engine::Component {
  public:
    Mox::BuildScreen* screen = nullptr;
    std::vector<engine::SpriteRenderer*> layers;
    std::vector<engine::SpriteRenderer*> clouds;

    void Update() override {
        if (!screen || screen->index == shown) return;
        shown = screen->index;
        const char look = CastleLooks[std::clamp(shown, 0, 3)];
        for (engine::SpriteRenderer* layer : layers) {
            std::string name = layer->SpriteName();
            name.back() = look;
            layer->SetSprite(name);
        }
        const glm::vec4 tint = Mox::Common::Utils::GetCloudTint(look - '0');
        for (engine::SpriteRenderer* cloud : clouds)
            cloud->Color = tint;
    }

  private:
    int shown = -1;
};

/// A landscape inside the stage's frame, cut to the frame's inner edge.
StageScenery& Scenery(engine::SceneObject& stage) {
    const float groundY = -StageSize.y / 2 + CastleFootY;
    auto& scenery = kit::Node(stage, "Scenery", {0, groundY, Front * 10});
    scenery.SetLocalScale(CastleScale);
    auto& clip = scenery.AddComponent<engine::ClipRegion>();
    const glm::vec2 half = StageSize / 2.0f - glm::vec2{StageBorder, StageBorder};
    clip.Min = glm::vec2{-half.x, -half.y - groundY} / CastleScale;
    clip.Max = glm::vec2{half.x, half.y - groundY} / CastleScale;

    auto& looks = scenery.AddComponent<StageScenery>();
    for (const scenery::Layer& cloud : Clouds) {
        auto& sprite = scenery::Place(scenery, cloud);
        sprite.Object().SetLocalScale(0.8f);
        looks.clouds.push_back(&sprite);
    }
    for (const scenery::Layer& layer : Layers)
        looks.layers.push_back(&scenery::Place(scenery, layer));
    engine::SpriteRenderer& sky = *looks.layers.front();
    sky.Mode = engine::SpriteMode::Sliced;
    sky.Size = {720, clip.Max.y + 20};
    return looks;
}

/// The framed stage on which the castle of the page stands, with the page arrows at its sides.
void Stage(engine::SceneObject& window, Mox::BuildScreen& screen) {
    auto& stage = kit::Panel(window, "CastleStage", StageSize, true);
    stage.SetLocalPosition({0, StageY, Front});
    auto& scenery = Scenery(stage);
    scenery.screen = &screen;

    // The castle's parts stand up to five units deep behind their holder, so the holder stands
    // that far in front of the stage; the arrows and the badge stand in front of it again.
    auto& holder = kit::Node(stage, "CastleHolder", {0, -StageSize.y / 2 + CastleFootY, -CastleDepth});
    holder.SetLocalScale(CastleScale);
    screen.castle = &BuildMenuCastle(holder, false);
    // The grass runs along the castle's foot in front of the wall, open over the tunnel's mouth,
    // as in battle; at this scale the strip fits the frame.
    auto& grass = kit::Node(holder, "Grass", {0, 0, -1});
    scenery.layers.push_back(&grass.AddComponent<engine::SpriteRenderer>("Background_Grass-01"));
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
