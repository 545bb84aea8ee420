// The windows that end a level: victory with its shield of stars, map and relic; defeat; the
// survival result with its score; each with the tip line and the diamonds badge. They hang under
// the camera in front of the heads-up display, on the layer the controller picks its buttons on.

#include <algorithm>
#include <string>

#include "battle/end/defeat_screen.h"
#include "battle/end/game_over_diamonds.h"
#include "battle/end/game_over_tip.h"
#include "battle/end/survival_screen.h"
#include "battle/end/victory_screen.h"
#include "battle/game.h"
#include "battle/game_parts.h"
#include "battle/hud/game_ui_script.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "scenes/battle_end_builders.h"
#include "scenes/hud_bars.h"
#include "scenes/kit.h"
#include "scenes/scenery_parts.h"

namespace scenes {

namespace {

// In front of the heads-up display and the orb button.
constexpr float OverlayDepth = -60;
constexpr float Front = -0.001f;
// The two buttons under each window share its width, with a little air to the frame.
constexpr glm::vec2 ButtonSize{224, 92};
constexpr float ButtonX = 122;

// What the heads-up display keeps of the view's top and foot while a window is up: the resource
// bar and the item bar, each with a little air.
constexpr float BarAir = 6;
constexpr float TopBand = hud_bars::ResourceBarCentreBelowTop + Mox::GameUIScript::Height / 2 + BarAir;
constexpr float FootBand = hud_bars::ItemBarShownCentre + hud_bars::ItemBarSize.y / 2 + BarAir;
// How far a window's title ribbon stands above its frame, and its frame's shadow below it.
constexpr float RibbonAbove = 36;
constexpr float ShadowBelow = 6;

/// Shrinks a window of this height, with its ribbon, into the room the two bars leave in a view
/// `viewHalfHeight` above and below its centre, and centres it there; a tall view leaves it its
/// full size.
void FitBetweenBars(engine::SceneObject& root, float windowHeight, float viewHalfHeight) {
    const float above = windowHeight / 2 + RibbonAbove;
    const float below = windowHeight / 2 + ShadowBelow;
    const float room = 2 * viewHalfHeight - TopBand - FootBand;
    const float scale = std::min(1.0f, room / (above + below));
    const float roomCentre = (FootBand - TopBand) / 2;
    const float windowCentre = (above - below) / 2 * scale;
    root.SetLocalScale(scale);
    const glm::vec3 at = root.LocalPosition();
    root.SetLocalPosition({at.x, roomCentre - windowCentre, at.z});
}

engine::ParticleSystem& Effect(engine::SceneObject& parent, const char* name, const char* table, glm::vec2 at,
                               float z = 5 * Front) {
    auto& object = scenery::Effect(parent, name, table, at.x, at.y, z);
    object.SetActive(false);
    return *object.GetComponent<engine::ParticleSystem>();
}

/// A picture under a node of its own, so that a reveal can scale the picture about its size.
engine::SpriteRenderer& Revealed(engine::SceneObject& parent, const char* name, const char* sprite,
                                 glm::vec2 at, float size) {
    auto& holder = kit::Node(parent, std::string(name) + "Holder", {at.x, at.y, 3 * Front});
    holder.SetLocalScale(size);
    return kit::Picture(holder, name, sprite);
}

Mox::GameOverTip& BuildTip(engine::SceneObject& window, float y) {
    auto& root = kit::Node(window, "GameOverTip", {0, y, Front});
    auto& tip = root.AddComponent<Mox::GameOverTip>();
    // The box holds its heading clear of the rim, then either a message of up to three lines or
    // a message of up to two over the button it offers.
    auto& plate = kit::Panel(root, "TipPanel", {470, 162}, true);
    plate.SetLocalPosition({0, -14, 0});
    kit::Label(root, "TipTitle", "Label/Tip", 240, {200, 34}).Object().SetLocalPosition({0, 44, Front});
    auto& body = kit::Label(root, "TipBody", "GameOverTip/Diamonds", 230, {430, 80});
    body.Object().SetLocalPosition({0, -26, 2 * Front});
    tip.TipBody = &body;
    auto& adBody = kit::Label(root, "TipAdBody", "GameOverTip/Survival", 220, {430, 54});
    adBody.Object().SetLocalPosition({0, 1, 2 * Front});
    tip.TipAdBody = &adBody;
    auto& button =
        kit::TextButton(root, "Tip_Survival", "GameOverTip/Survival_Button", kit::Colour::Blue, {240, 56});
    button.Object().SetLocalPosition({0, -58, 2 * Front});
    tip.TipButton = &button.Object();
    tip.TipButtonLabel = button.Object().Find("Caption")->GetComponent<engine::TextLabel>();
    auto& bonus = kit::Node(root, "VideoDiamonds", {0, -26, 3 * Front});
    kit::Picture(bonus, "Diamond", "Interface_Resources_Diamond", {-120, 0});
    auto& won = kit::Label(bonus, "VideoDiamondsLabel", "+50", 340, {220, 50}, true);
    won.Color = kit::Gold;
    won.Object().SetLocalPosition({20, 0, Front});
    tip.VideoDiamondsParent = &bonus;
    tip.VideoDiamondsLabel = &won;
    tip.Diamonds_PE = &Effect(root, "Diamonds_PE", "Diamonds_M", {0, -26});
    return tip;
}

Mox::GameOverDiamonds& BuildBadge(engine::SceneObject& window, glm::vec2 at) {
    auto& root = kit::Node(window, "GameOverDiamonds", {at.x, at.y, 4 * Front});
    auto& badge = root.AddComponent<Mox::GameOverDiamonds>();
    auto& burst = kit::Picture(root, "Grow1", "Badge_Diamonds_Burst");
    badge.Grow1 = &burst.Object();
    auto& plate = kit::Picture(root, "Grow2", "Badge_Diamonds_Plate", {0, -46}, Front);
    badge.Grow2 = &plate.Object();
    kit::Picture(burst.Object(), "Diamond", "Interface_Resources_Diamond", {0, 12}, Front)
        .Object()
        .SetLocalScale(1.3f);
    // The count on the plate's dark bar, whose middle is 10 below the plate's; the caption under
    // it takes two lines rather than reach the window's frame beside the badge.
    auto& count = kit::Label(plate.Object(), "DiamondsLabel", "0", 280, {100, 30}, true);
    count.Object().SetLocalPosition({0, -10, Front});
    badge.DiamondsLabel = &count;
    auto& caption =
        kit::Label(plate.Object(), "DiamondsCollectedLabel", "Battle/DiamondsFound", 180, {110, 48});
    caption.Object().SetLocalPosition({0, -50, Front});
    badge.DiamondsCollectedLabel = &caption;
    badge.DiamondEffect = &Effect(root, "DiamondEffect", "Collect_Diamond", {0, 0});
    return badge;
}

/// A caption that may take two close lines, so that a long one ("Erneut spielen", "Сыграть
/// снова") reads at the size of a short one instead of shrinking onto one line.
void TwoLineCaption(engine::Button& button) {
    auto& caption = *button.Object().Find("Caption")->GetComponent<engine::TextLabel>();
    caption.Box = {ButtonSize.x - 20, ButtonSize.y - 22};
    caption.LineSpacing = 0.85f;
}

void Buttons(engine::SceneObject& window, float y, const char* menu, const char* again, const char* againTerm,
             engine::SceneObject** replay = nullptr, engine::SceneObject** home = nullptr) {
    auto& homeButton = kit::TextButton(window, menu, "Battle/MainMenu", kit::Colour::Blue, ButtonSize);
    homeButton.Object().SetLocalPosition({-ButtonX, y, 2 * Front});
    auto& retry = kit::TextButton(window, again, againTerm, kit::Colour::Green, ButtonSize);
    retry.Object().SetLocalPosition({ButtonX, y, 2 * Front});
    TwoLineCaption(homeButton);
    TwoLineCaption(retry);
    kit::MatchCaptions(window, {&homeButton, &retry});
    if (replay) *replay = &retry.Object();
    if (home) *home = &homeButton.Object();
}

engine::SceneObject& ScreenRoot(engine::SceneObject& overlay, const char* name) {
    return kit::Node(overlay, name, {0, 0, 0});
}

/// The controller picks the windows' buttons on this layer; the blocker on it swallows the rest.
void OnButtonLayer(engine::SceneObject& root) {
    root.SetLayerRecursively(engine::Layers::Get("GUIButton"));
}

Mox::VictoryScreen& BuildVictory(engine::SceneObject& overlay, float viewHalfHeight) {
    constexpr glm::vec2 size{540, 800};
    auto& root = ScreenRoot(overlay, "VictoryScreen");
    auto& screen = root.AddComponent<Mox::VictoryScreen>();
    auto [popup, window] = kit::Popup(root, "VictoryPopup", size, "Battle/Victory");
    screen.PopupScript = &popup;

    auto& shield = kit::Node(window, "ShieldParent", {0, 150, Front});
    screen.ShieldParent = &shield;
    kit::Picture(shield, "Rays", "Victory_Rays", {0, 10}).Object().SetLocalScale(1.15f);
    kit::Picture(shield, "Shield", "Victory_Shield", {0, 10}, Front).Object().SetLocalScale(1.05f);
    // The three stars over the shield's foot, the middle one raised and larger.
    constexpr glm::vec2 StarAt[] = {{-96, -106}, {0, -122}, {96, -106}};
    constexpr float StarSize[] = {1.35f, 1.6f, 1.35f};
    engine::SpriteRenderer** stars[] = {&screen.Star1, &screen.Star2, &screen.Star3};
    for (int i = 0; i < 3; ++i) {
        auto& slot =
            kit::Picture(shield, "StarSlot" + std::to_string(i + 1), "UI_Star_Empty", StarAt[i], 2 * Front);
        slot.Object().SetLocalScale(StarSize[i]);
        *stars[i] = &Revealed(shield, ("Star" + std::to_string(i + 1)).c_str(), "UI_Star_Full", StarAt[i],
                              StarSize[i]);
        const std::string n = std::to_string(i + 1);
        screen.StarEffects[i] = &Effect(shield, ("Star" + n + "Effect").c_str(), "Star_Earned", StarAt[i]);
        screen.StarConstantEffects[i] =
            &Effect(shield, ("Star" + n + "ConstantEffect").c_str(), "Star_Glow", StarAt[i]);
    }

    // The map and the relic, each in its slot, on a row under the stars.
    auto& mapSlot = kit::Picture(window, "MapBackground", "Interface_Bar_Slot_Map", {-60, -60}, Front);
    mapSlot.Object().SetLocalScale(1.5f);
    screen.MapBackground = &mapSlot.Object();
    screen.Map = &Revealed(window, "Map", "Interface_Resources_Map", {-60, -60}, 1.4f);
    auto& relicSlot = kit::Picture(window, "RelicBackground", "Interface_Bar_Slot_Relic", {60, -60}, Front);
    relicSlot.Object().SetLocalScale(1.5f);
    screen.RelicBackground = &relicSlot.Object();
    screen.Relic = &Revealed(window, "Relic", "Interface_Status_Relic_Active", {60, -60}, 1.5f);
    screen.MapRelicEffect = &Effect(window, "MapRelicEffect", "Star_Earned", {0, -60});

    screen.GameOverTip = &BuildTip(window, -170);
    screen.GameOverDiamonds = &BuildBadge(window, {190, 250});
    Buttons(window, -322, "VS_MainMenu", "VS_Restart", "Battle/Replay", &screen.ReplayButton,
            &screen.MenuButton);
    // Without a map or relic slot the row closes up, as far as the stars' gap to the tip.
    screen.WindowLook = window.GetComponent<engine::SpriteRenderer>();
    screen.SlotRowHeight = 80;
    screen.AboveSlotRow = {window.Find("Title"), &shield, &screen.GameOverDiamonds->Object()};
    screen.BelowSlotRow = {&screen.GameOverTip->Object(), screen.MenuButton, screen.ReplayButton};
    OnButtonLayer(root);
    FitBetweenBars(root, size.y, viewHalfHeight);
    return screen;
}

Mox::DefeatScreen& BuildDefeat(engine::SceneObject& overlay, float viewHalfHeight) {
    constexpr glm::vec2 size{540, 660};
    auto& root = ScreenRoot(overlay, "DefeatScreen");
    auto& screen = root.AddComponent<Mox::DefeatScreen>();
    auto [popup, window] = kit::Popup(root, "DefeatPopup", size, "Battle/Defeat");
    screen.PopupScript = &popup;
    kit::Picture(window, "Shield", "Defeat_Shield", {0, 120}, Front).Object().SetLocalScale(1.05f);
    screen.GameOverTip = &BuildTip(window, -90);
    screen.GameOverDiamonds = &BuildBadge(window, {190, 180});
    Buttons(window, -252, "DS_MainMenu", "DS_Restart", "Battle/TryAgain");
    OnButtonLayer(root);
    FitBetweenBars(root, size.y, viewHalfHeight);
    return screen;
}

Mox::SurvivalScreen& BuildSurvival(engine::SceneObject& overlay, float viewHalfHeight) {
    constexpr glm::vec2 size{540, 820};
    auto& root = ScreenRoot(overlay, "SurvivalScreen");
    auto& screen = root.AddComponent<Mox::SurvivalScreen>();
    auto [popup, window] = kit::Popup(root, "SurvivalPopup", size, "Battle/SurvivalOver");
    screen.PopupScript = &popup;
    kit::Picture(window, "Shield", "Survival_Shield", {0, 230}, Front);

    auto& waveCaption = kit::InkLabel(window, "WaveCaption", "Battle/WaveReached", 240, {300, 34});
    waveCaption.Object().SetLocalPosition({0, 122, Front});
    auto& wave = kit::Label(window, "Wave", "0/20", 380, {200, 50}, true);
    wave.Object().SetLocalPosition({0, 84, Front});
    screen.Wave = &wave;
    auto& caption = kit::Label(window, "ScoreLabel", "Label/Score", 280, {360, 40});
    // A caption this small under the heavy outline of the large figures runs its words together
    // ("New record!" read as one word), so it keeps the finer outline of small labels.
    caption.Outline = 2.0f;
    caption.Object().SetLocalPosition({0, 38, Front});
    screen.ScoreLabel = &caption;
    auto& score = kit::Label(window, "Score", "0", 620, {420, 80}, true);
    score.Color = kit::Gold;
    score.Object().SetLocalPosition({0, -24, Front});
    screen.Score = &score;
    screen.StarEffect = &Effect(window, "StarEffect", "Star_Earned", {0, -24});

    screen.GameOverTip = &BuildTip(window, -124);
    screen.GameOverDiamonds = &BuildBadge(window, {190, 250});
    auto& board = kit::Node(window, "LeaderboardButtonParent", {0, -252, Front});
    screen.LeaderboardButtonParent = &board;
    kit::TextButton(board, "SS_LeaderboardButton", "Battle/Leaderboard", kit::Colour::Blue, {300, 56});
    Buttons(window, -338, "SS_MainMenu", "SS_Restart", "Battle/TryAgain");
    OnButtonLayer(root);
    FitBetweenBars(root, size.y, viewHalfHeight);
    return screen;
}

}  // namespace

void BuildEndScreens(engine::Camera& camera, Mox::Game& game, Mox::GameParts& parts) {
    auto& overlay = kit::Node(camera.Object(), "OverlayScreens", {0, 0, OverlayDepth});
    parts.game = &game;
    parts.OverlayScreens = &overlay;
    parts.screenCamera = &camera;
    const float viewHalfHeight = camera.HalfExtents().y;
    parts.victoryScreen = &BuildVictory(overlay, viewHalfHeight);
    parts.defeatScreen = &BuildDefeat(overlay, viewHalfHeight);
    parts.survivalScreen = &BuildSurvival(overlay, viewHalfHeight);
    parts.gameCompleteTemplate = BuildGameComplete;
}

}  // namespace scenes
