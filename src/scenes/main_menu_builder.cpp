#include <string>
#include <string_view>

#include "engine/button.h"
#include "engine/collider.h"
#include "engine/scene.h"
#include "engine/screen_anchor.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "menus/menu/level_button.h"
#include "menus/menu/menu_screen.h"
#include "scenes/kit.h"
#include "scenes/menu_builders.h"
#include "shell/widgets/bounce_script.h"
#include "shell/widgets/clear_under_tall_windows.h"
#include "shell/widgets/fade_under_windows.h"

namespace scenes {

namespace {

constexpr float Above = -0.01f;
// Half the height of the screen the menu is drawn for; taller screens add room above and below.
constexpr float DesignHalfHeight = 480;

/// An empty holder pinned to an edge of the view, at the design screen's place on a screen of the
/// design's height. On taller screens the level pages keep their distance from the top bar and the
/// page dots theirs from the bottom row, so the room that grows lies between them, where the
/// distant castle stands.
engine::SceneObject& EdgeHolder(engine::SceneObject& parent, const char* name, float edge) {
    auto& holder = kit::Node(parent, name, {0, 0, 0});
    auto& anchor = holder.AddComponent<engine::ScreenAnchor>();
    anchor.Anchor = {0, edge};
    anchor.Offset = {0, -edge * DesignHalfHeight};
    return holder;
}

engine::Button& MenuButton(engine::Button& button) {
    button.Object().SetTag("MainMenuButton");
    return button;
}

/// A square blue button with an icon on it, for the bottom bar.
engine::Button& IconTile(engine::SceneObject& parent, const char* name, const char* icon, float x) {
    auto& button = MenuButton(kit::TextButton(parent, name, "Label/Blank", kit::Colour::Blue, {76, 76}));
    button.Object().SetLocalPosition({x, 0, Above});
    kit::Picture(button.Object(), "Icon", icon, {0, 3}, Above * 2);
    return button;
}

/// A marker that bobs over a button when something waits behind it; it stands in front of the
/// upgrades hint, which lies over the buttons' tops.
engine::SceneObject& Alert(engine::SceneObject& button, const char* name) {
    auto& marker = kit::Picture(button, name, "UI_Alert", {30, 34}, Above * 15);
    marker.Object().SetLocalScale(0.8f);
    auto& bounce = marker.Object().AddComponent<Mox::BounceScript>();
    bounce.BounceY = true;
    bounce.StartY = 30;
    bounce.EndY = 40;
    bounce.BounceDuration = 0.6f;
    return marker.Object();
}

/// A counter at the top: icon and value with its outline twin.
void Counter(engine::SceneObject& bar, const char* name, const char* icon, float x, engine::TextLabel*& label,
             engine::TextLabel*& outline) {
    auto& holder = kit::Node(bar, name, {x, 0, Above});
    auto& plate = kit::Panel(holder, "Plate", {170, 56}, true);
    plate.SetLocalPosition({14, 0, 0});
    kit::Picture(holder, "Icon", icon, {-60, 0}, Above * 2);
    // The twin sits under the value; the value draws its own outline, so the twin is left plain.
    outline = &kit::Label(holder, std::string(name) + "Outline", "0", 300, {110, 40}, true);
    outline->Object().SetLocalPosition({22, 0, Above});
    outline->Color = {0, 0, 0, 0};
    label = &kit::Label(holder, std::string(name) + "Label", "0", 300, {110, 40}, true);
    label->Object().SetLocalPosition({22, 0, Above * 2});
}

void TopBar(engine::SceneObject& menuRoot, Mox::MenuScreen& menu) {
    auto& bar = kit::Node(menuRoot, "TopBar", {0, 0, Above});
    auto& anchor = bar.AddComponent<engine::ScreenAnchor>();
    anchor.Anchor = {0, 1};
    anchor.Offset = {0, -48};
    // A window's title ribbon reaches up among the counters; they fade away while it is open.
    bar.AddComponent<Mox::FadeUnderWindows>();
    Counter(bar, "Stars", "UI_Star_Full", -190, menu.StarsLabel, menu.StarsLabelOutline);
    Counter(bar, "Relics", "Menu_Upgrade_Icon_Relic", 0, menu.RelicsLabel, menu.RelicsLabelOutline);
    Counter(bar, "Diamonds", "Interface_Resources_Diamond", 190, menu.DiamondsLabel,
            menu.DiamondsLabelOutline);
}

engine::TextLabel& Value(engine::SceneObject& parent, std::string_view name, float x, float y) {
    auto& label = kit::Label(parent, name, "0", 420, {160, 48}, true);
    label.Object().SetLocalPosition({x, y, Above});
    return label;
}

/// A survival figure and its outline twin under it, left clear as the top bar's are.
void TwinValue(engine::SceneObject& stats, std::string_view name, float x, float y, engine::TextLabel*& value,
               engine::TextLabel*& outline) {
    outline = &Value(stats, std::string(name) + "Outline", x, y);
    outline->Color = {0, 0, 0, 0};
    value = &Value(stats, name, x, y);
}

engine::TextLabel& Caption(engine::SceneObject& parent, const char* name, const char* term, float x,
                           float y) {
    auto& label = kit::Label(parent, name, term, 240, {170, 32});
    label.Object().SetLocalPosition({x, y, Above});
    return label;
}

void SurvivalPanel(engine::SceneObject& page, Mox::MenuScreen& menu) {
    auto& title = kit::Node(page, "SurvivalTitle", {0, 35, Above});
    menu.SurvivalTitle = &title;
    auto& heading = kit::Label(title, "SurvivalHeading", "Menu/Survival", 520, {440, 64});
    heading.Object().SetLocalPosition({0, 0, Above});

    // The way into survival is a shield as the levels' are, larger, with gilt behind it and the
    // two small shields of the mode crossed on its face.
    auto& shieldObject = page.GetScene().Create("MM_SurvivalShield", &page);
    shieldObject.SetLayer(page.Layer());
    shieldObject.SetLocalPosition({0, -92, Above});
    shieldObject.AddComponent<engine::BoxCollider>(glm::vec2{160, 180});
    auto& shield = MenuButton(shieldObject.AddComponent<engine::Button>());
    constexpr float ShieldScale = 1.9f;
    kit::Picture(shield.Object(), "Back", "Menu_LS_Shield_Active", {0, 0}, -Above)
        .Object()
        .SetLocalScale(ShieldScale);
    kit::Picture(shield.Object(), "Face", "Menu_LS_Shield", {0, 0}, 0).Object().SetLocalScale(ShieldScale);
    menu.MM_SurvivalShield = &shield.Object();
    menu.SurvivalSmallShield1 = &kit::Picture(shield.Object(), "SurvivalSmallShield1",
                                              "Menu_Survival_Shield_Small", {-34, 12}, Above * 2);
    menu.SurvivalSmallShield2 = &kit::Picture(shield.Object(), "SurvivalSmallShield2",
                                              "Menu_Survival_Shield_Small", {34, 12}, Above * 2);
    menu.SurvivalSmallShield1->Object().SetLocalRotation(10);
    menu.SurvivalSmallShield2->Object().SetLocalRotation(-10);

    auto& stats = kit::Node(page, "SurvivalStats", {0, 20, Above});
    menu.SurvivalStats = &stats;
    auto& statsPlate = kit::Panel(stats, "Plate", {480, 150}, true);
    statsPlate.SetLocalPosition({0, -340, 0});
    menu.SurvivalHighestScoreLabel =
        &Caption(stats, "SurvivalHighestScoreLabel", "Menu/Survival_HighestScore", -120, -295);
    TwinValue(stats, "SurvivalHighestScore", -120, -338, menu.SurvivalHighestScore,
              menu.SurvivalHighestScoreOutline);
    menu.SurvivalHighestWaveLabel =
        &Caption(stats, "SurvivalHighestWaveLabel", "Menu/Survival_HighestWave", 120, -295);
    TwinValue(stats, "SurvivalHighestWave", 120, -338, menu.SurvivalHighestWave,
              menu.SurvivalHighestWaveOutline);
    menu.SurvivalLastScoreLabel =
        &Caption(stats, "SurvivalLastScoreLabel", "Menu/Survival_LastScore", -60, -385);
    TwinValue(stats, "SurvivalLastScore", 90, -385, menu.SurvivalLastScore, menu.SurvivalLastScoreOutline);

    // Just under the statistics, above the roofs of the distant castle on tall screens and
    // narrow enough to leave it room where it stands beside them on shorter ones. It hangs from
    // the statistics, so it goes down with them while survival is locked.
    auto& description =
        kit::Label(stats, "SurvivalDescriptionLabel", "Menu/Survival_Description", 260, {360, 96});
    description.Object().SetLocalPosition({0, -473, 0});
    menu.SurvivalDescriptionLabel = &description.Object();
    auto& locked = kit::Label(page, "SurvivalUnlockLabel", "Menu/Survival_Locked", 300, {520, 44});
    locked.Color = kit::Gold;
    locked.Object().SetLocalPosition({0, -228, Above * 2});
    menu.SurvivalUnlockLabel = &locked.Object();
    auto& play =
        MenuButton(kit::TextButton(page, "MM_Survival", "Title/Play", kit::Colour::Green, {150, 80}));
    play.Object().SetLocalPosition({190, -100, Above * 2});
    menu.MM_Survival = &play.Object();
    // Midway between the shield and the statistics, at the size of the lock's line it stands in
    // for: larger, its outline all but met the plate.
    auto& playNow = kit::Label(page, "SurvivalPlayNowLabel", "Menu/Survival_PlayNow", 300, {520, 44});
    playNow.Color = kit::Gold;
    playNow.Object().SetLocalPosition({0, -223, Above * 2});
    menu.SurvivalPlayNowLabel = &playNow.Object();
}

/// A page dot: its number, or for the survival page a small shield.
engine::SpriteRenderer& PageDot(engine::SceneObject& nav, int page, float x) {
    const std::string name = "MM_Page" + std::to_string(page);
    auto& button = MenuButton(kit::IconButton(nav, name, "Menu_LS_Nav_Page"));
    button.Object().SetLocalPosition({x, 0, Above});
    if (page == 0) {
        // The shield would hide a dot of the others' size, and with it the gold ring that marks
        // the page on show; this dot is drawn larger so that its ring stands round the shield,
        // while its finger target stays the size of its neighbours'.
        constexpr float DotScale = 1.6f;
        button.Object().SetLocalScale(DotScale);
        if (auto* target = button.Object().GetComponent<engine::BoxCollider>()) target->Size /= DotScale;
        auto& icon = kit::Picture(button.Object(), "Icon", "Menu_Survival_Shield_Small", {0, 0}, Above);
        icon.Object().SetLocalScale(0.45f / DotScale);
    } else {
        auto& number = kit::Label(button.Object(), "Number", std::to_string(page), 260, {40, 32}, true);
        number.Object().SetLocalPosition({0, 1, Above});
    }
    return *button.Object().GetComponent<engine::SpriteRenderer>();
}

void Navigation(engine::SceneObject& menuRoot, Mox::MenuScreen& menu) {
    auto& nav = kit::Node(EdgeHolder(menuRoot, "LevelNavHolder", -1), "LevelNavParent", {0, -300, Above});
    menu.LevelNavParent = &nav;
    // The dots stand on a plate of their own, so that they read as buttons over the landscape
    // and not as part of the castle behind them.
    auto& plate = kit::Panel(nav, "PageDotsPlate", {6 * 60.0f + 14, 50}, true);
    plate.SetLocalPosition({-150 + 2.5f * 60, 0, 0});
    for (int page = 0; page < Mox::MenuScreen::PageCount; ++page)
        menu.LevelPageButtons[page] = &PageDot(nav, page, -150 + 60.0f * page);
    auto& previous = MenuButton(kit::IconButton(nav, "MM_PreviousLevelPage", "Menu_LS_Nav_Left"));
    previous.Object().SetLocalPosition({-250, 45, Above});
    menu.PrevLevelPageButton = previous.Object().GetComponent<engine::SpriteRenderer>();
    auto& next = MenuButton(kit::IconButton(nav, "MM_NextLevelPage", "Menu_LS_Nav_Right"));
    next.Object().SetLocalPosition({250, 45, Above});
    menu.NextLevelPageButton = next.Object().GetComponent<engine::SpriteRenderer>();
}

void BottomBar(engine::SceneObject& menuRoot, Mox::MenuScreen& menu) {
    auto& bar = kit::Node(menuRoot, "BottomNav", {0, 0, Above});
    auto& anchor = bar.AddComponent<engine::ScreenAnchor>();
    anchor.Anchor = {0, -1};
    anchor.Offset = {0, 25};
    menu.BottomNav = &anchor;
    auto& row = kit::Node(bar, "Row", {0, 48, 0});
    IconTile(row, "MM_Back", "UI_Button_Back", -252);
    auto& upgrades = IconTile(row, "MM_Upgrades", "Menu_Icon_Upgrades", -168);
    menu.UpgradeAlertSprite = &Alert(upgrades.Object(), "UpgradeAlert");
    auto& castles = IconTile(row, "MM_Build", "Castle_01_Tower-01", -84);
    // The menu dresses and sizes it as the castle in use.
    if (auto* icon = castles.Object().Find("Icon")) {
        icon->SetLocalScale(0.5f);
        menu.BuildButtonIcon = icon->GetComponent<engine::SpriteRenderer>();
    }
    menu.BuildAlertSprite = &Alert(castles.Object(), "BuildAlert");
    IconTile(row, "MM_Help", "Menu_Icon_Help", 0);
    IconTile(row, "MM_Achievements", "Menu_Icon_Achievements", 84);
    IconTile(row, "MM_Leaderboards", "Menu_Icon_Leaderboards", 168);
    IconTile(row, "MM_Settings", "Menu_Icon_Settings", 252);

    // The hint over the bar when stars or relics wait to be spent: a thin strip in the gap
    // between the page dots and the castle button's tower, with room at its ends for the
    // longest line (the French one). Only the alert that bounces on the upgrades button stands
    // in front of it.
    auto& hint = kit::Node(bar, "UpgradesAvailableMessageBox", {0, 111, -0.1f});
    menu.UpgradesAvailableMessageBox = &hint;
    kit::Panel(hint, "Plate", {580, 30});
    menu.UpgradesAvailableMessageLabel =
        &kit::InkLabel(hint, "Text", "Upgrade/Tutorial_UpgradesAvailable", 200, {548, 26});
    menu.UpgradesAvailableMessageLabel->Object().SetLocalPosition({0, 0, Above});
}

}  // namespace

Mox::LevelButton& BuildLevelButton(engine::SceneObject& page) {
    auto& object = page.GetScene().Create("LevelButton", &page);
    object.SetLayer(page.Layer());
    auto& button = object.AddComponent<Mox::LevelButton>();
    object.AddComponent<engine::BoxCollider>(glm::vec2{100, 110});
    object.AddComponent<engine::Button>();
    button.BackSprite = &kit::Picture(object, "Back", "Menu_LS_Shield_Active", {0, 0}, 0.002f);
    button.ShieldSprite = &kit::Picture(object, "Shield", "Menu_LS_Shield", {0, 0}, 0);
    button.ShimmerShield = &kit::Picture(object, "Shimmer", "Menu_LS_Shield_Shimmer", {0, 0}, -0.001f);
    button.LevelNumber = &kit::Label(object, "Number", "1", 380, {70, 44}, true);
    button.LevelNumber->Object().SetLocalPosition({0, 6, -0.002f});
    constexpr glm::vec2 StarPlaces[] = {{-30, -42}, {0, -50}, {30, -42}};
    engine::SpriteRenderer** stars[] = {&button.StarSprite1, &button.StarSprite2, &button.StarSprite3};
    for (int i = 0; i < 3; ++i) {
        *stars[i] =
            &kit::Picture(object, "Star" + std::to_string(i + 1), "UI_Star_Full", StarPlaces[i], -0.003f);
        (*stars[i])->Object().SetLocalScale(0.55f);
    }
    button.MapSprite = &kit::Picture(object, "Map", "Interface_Resources_Map", {-40, 34}, -0.003f);
    button.MapSprite->Object().SetLocalScale(0.6f);
    button.RelicSprite = &kit::Picture(object, "Relic", "Menu_Upgrade_Icon_Relic", {40, 34}, -0.003f);
    button.RelicSprite->Object().SetLocalScale(0.6f);
    return button;
}

engine::SceneObject& BuildMainMenu(engine::SceneObject& parent, Mox::MenuScreen& menu) {
    auto& root = kit::Node(parent, "MainMenu", {0, 0, -1});
    menu.MainMenu = &root;
    TopBar(root, menu);

    auto& holder = EdgeHolder(root, "LevelPagesHolder", 1);
    auto& curtain = kit::Node(holder, "LevelPagesCurtain", {0, 0, 0});
    holder.AddComponent<Mox::ClearUnderTallWindows>().Target = &curtain;
    auto& pages = kit::Node(curtain, "LevelButtonParent", {0, 290, Above});
    menu.LevelButtonParent = &pages;
    for (int page = 0; page < Mox::MenuScreen::PageCount; ++page)
        menu.LevelPages[page] = &kit::Node(pages, "LevelPage" + std::to_string(page), {9999, 0, 0});
    SurvivalPanel(*menu.LevelPages[0], menu);
    menu.LevelButtonTemplate = BuildLevelButton;

    auto& startHere = kit::Label(*menu.LevelPages[1], "StartHereLabel", "Label/StartHere", 260, {180, 34});
    startHere.Color = kit::Gold;
    startHere.Object().SetLocalPosition({-140, 70, Above * 4});
    menu.StartHereLabel = &startHere.Object();
    auto& effect =
        kit::Picture(*menu.LevelPages[1], "NextLevelEffect", "Menu_LS_Shield_Highlight", {0, 0}, 0);
    auto& pulse = effect.Object().AddComponent<Mox::BounceScript>();
    pulse.BounceScale = true;
    pulse.StartScale = {0.9f, 0.9f, 1};
    pulse.EndScale = {1.05f, 1.05f, 1};
    pulse.BounceDuration = 1.2f;
    menu.NextLevelEffect = &effect.Object();

    Navigation(root, menu);
    BottomBar(root, menu);
    return root;
}

}  // namespace scenes
