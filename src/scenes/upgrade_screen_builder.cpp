#include <cmath>
#include <string>
#include <vector>

#include "core/player_save.h"
#include "core/tower_upgrades.h"
#include "core/utils_enums.h"
#include "core/utils_text.h"
#include "engine/button.h"
#include "engine/collider.h"
#include "engine/drawable.h"
#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "menus/upgrades/skill_button.h"
#include "menus/upgrades/skill_button_group.h"
#include "menus/upgrades/skill_button_line.h"
#include "menus/upgrades/upgrade_screen.h"
#include "menus/upgrades/upgrade_screen_tutorial.h"
#include "scenes/kit.h"
#include "scenes/menu_screens.h"
#include "scenes/scenery_parts.h"
#include "shell/widgets/menu_scroll.h"
#include "shell/widgets/popup_dialog.h"
#include "shell/widgets/window_fit_to_text.h"

namespace scenes {
namespace {

using Category = Mox::Common::Utils::SkillCategory;

// The window's top half holds the ribbon, the balances and the tabs; its frame ends a little
// under the open panel's buttons, so that the panel closes the window like a drawer instead of
// hanging a tall empty slab below what it says.
constexpr glm::vec2 WindowSize{580, 880};
constexpr float FrameBottom = -330;
constexpr float InnerBottom = FrameBottom + 14;
constexpr float Front = -0.001f;
constexpr glm::vec2 TutorialDialogSize{500, 340};

// The band in which the trees scroll, from under the tabs to the frame's inner edge, in window
// units; the panel, when open, covers its lower part.
constexpr float TabsY = 275;
constexpr float BandTop = 232;
constexpr float BandHeight = BandTop - InnerBottom - 8;
// Node 0's height in the scrolling column, and the distance from one row of nodes to the next.
constexpr float FirstRowY = -52;
constexpr float RowStep = 90;
constexpr float NodeScale = 0.86f;

/// Where a node stands: its column from the middle and its row from the top, in steps.
struct Place {
    float column;
    float row;
};

// The four element trees share one shape: a root that opens two paths, which meet again in a
// node that opens the next two, three times over; the two bonus nodes hang under the last.
// clang-format off
constexpr float ElementColumn = 100;
constexpr Place ElementPlaces[16] = {
    { 0, 0},                        // 0
    {-1, 1}, { 1, 1},               // 1 2
    {-1, 2}, { 1, 2},               // 3 4
    { 0, 3},                        // 5
    {-1, 4}, { 1, 4},               // 6 7
    {-1, 5}, { 1, 5},               // 8 9
    { 0, 6},                        // 10
    {-1, 7}, { 1, 7},               // 11 12
    { 0, 8},                        // 13
    {-1, 8.667f}, { 1, 8.667f},     // 14 15, the bonus levels' share
};
// The relic tree repeats that shape three times and hangs two side nodes off each meeting
// point; the bonus levels add a last small diamond.
constexpr float RelicColumn = 95;
constexpr Place RelicPlaces[25] = {
    { 0, 0},                        // 0
    {-1, 1}, {-1, 2}, { 1, 1},      // 1 2 3
    { 1, 2}, { 0, 3},               // 4 5
    {-1, 4}, {-1, 5}, { 1, 4},      // 6 7 8
    { 1, 5}, { 0, 6},               // 9 10
    {-1, 7}, {-1, 8}, { 1, 7},      // 11 12 13
    { 1, 8}, { 0, 9},               // 14 15
    {-2, 0.5f}, { 2, 0.5f},         // 16 17 beside node 0
    {-2, 3.5f}, { 2, 3.5f},         // 18 19 beside node 5
    {-2, 6.5f}, { 2, 6.5f},         // 20 21 beside node 10
    {-1, 9.667f}, { 1, 9.667f},     // 22 23, the bonus levels' share
    { 0, 10.333f},                  // 24
};
// clang-format on
constexpr int ElementBonusFirst = 14;
constexpr int RelicBonusFirst = 22;

struct PageLook {
    const char* object;
    const char* tab;
    const char* tabSprite;
    Category category;
};
constexpr PageLook Pages[Mox::UpgradeScreen::PageCount] = {
    {"IcePage", "US_IceButton", "Menu_Upgrade_Tab_Ice", Category::Ice},
    {"FirePage", "US_FireButton", "Menu_Upgrade_Tab_Fire", Category::Fire},
    {"LightningPage", "US_LightningButton", "Menu_Upgrade_Tab_Lightning", Category::Lightning},
    {"EarthPage", "US_EarthButton", "Menu_Upgrade_Tab_Earth", Category::Earth},
    {"RelicPage", "US_RelicButton", "Menu_Upgrade_Tab_Relic", Category::Relic},
};

glm::vec2 Position(Category category, int index) {
    const bool relic = category == Category::Relic;
    const Place place = relic ? RelicPlaces[index] : ElementPlaces[index];
    return {place.column * (relic ? RelicColumn : ElementColumn), FirstRowY - place.row * RowStep};
}

engine::SpriteRenderer& Sprite(engine::SceneObject& parent, const char* name, const char* sprite,
                               glm::vec3 at) {
    return kit::Picture(parent, name, sprite, {at.x, at.y}, at.z);
}

Mox::SkillButton& Node(engine::SceneObject& holder, Category category, int index) {
    const glm::vec2 at = Position(category, index);
    auto& node =
        kit::Node(holder, "SkillButton" + Mox::Common::Utils::ZeroPadInt(index, 2), {at.x, at.y, Front * 4});
    node.SetTag("SkillButton");
    node.AddComponent<engine::BoxCollider>(glm::vec2{88, 88});
    node.AddComponent<engine::Button>();
    auto& button = node.AddComponent<Mox::SkillButton>();
    auto& highlight = Sprite(node, "SelectionHighlight", "Upgrades_Node_Highlight", {0, 0, -Front});
    button.SelectionHighlight = &highlight.Object();
    highlight.Object().SetActive(false);
    button.Background = &Sprite(node, "Background", "Upgrades_Grey_BG", {0, 0, 0});
    button.Border = &Sprite(node, "Border", "Upgrades_Node_Border", {0, 0, Front});
    button.Border->Object().SetLocalScale(0.92f);
    // A little smaller than a row, so that the lines between rows show.
    node.SetLocalScale(NodeScale);
    button.IconSprite = &Sprite(node, "Icon", "Upgrades_Ice_XPBonus1", {0, 4, Front * 2});
    button.IconSprite->Object().SetLocalScale(0.9f);
    // The price sits on the node's lower rim: the currency, then the number.
    auto& price = kit::Node(node, "Price", {0, -36, Front * 3});
    button.StarSprite = &Sprite(price, "StarSprite", "Menu_Upgrade_Icon_Star", {-13, 0, 0});
    button.StarSprite->Object().SetLocalScale(0.55f);
    button.RelicSprite = &Sprite(price, "RelicSprite", "Menu_Upgrade_Icon_Relic", {-13, 0, 0});
    button.RelicSprite->Object().SetLocalScale(0.55f);
    button.CostLabel = &kit::Label(price, "CostLabel", "0", 260, {0, 0}, true);
    button.CostLabel->Object().SetLocalPosition({10, 1, Front});
    return button;
}

Mox::SkillButtonLine& Line(engine::SceneObject& holder, Mox::SkillButton& from, Mox::SkillButton& to) {
    const glm::vec3 a = from.Object().LocalPosition(), b = to.Object().LocalPosition();
    const glm::vec2 d{b.x - a.x, b.y - a.y};
    auto& object = kit::Node(holder, "Line", {(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
    object.SetLocalRotation(std::atan2(d.y, d.x) * 57.29578f);
    auto& look = object.AddComponent<engine::SpriteRenderer>("Upgrades_Line");
    look.Mode = engine::SpriteMode::Sliced;
    look.Size = {std::sqrt(d.x * d.x + d.y * d.y), 16};
    auto& line = object.AddComponent<Mox::SkillButtonLine>();
    line.LineSlicedSprite = &look;
    line.SkillButton1 = &from;
    line.SkillButton2 = &to;
    return line;
}

/// A page: its tree's nodes with the lines from each node to those it builds on.
Mox::SkillButtonGroup& TreePage(engine::SceneObject& column, const PageLook& look) {
    auto& page = kit::Node(column, look.object, {0, 0, 0});
    auto& group = page.AddComponent<Mox::SkillButtonGroup>();
    group.SkillCategory = look.category;
    auto& holder = kit::Node(page, "SkillButtonGroup", {0, 0, 0});
    const int count = Mox::SkillButtonGroup::NodeCount(look.category);
    const int bonusFirst = look.category == Category::Relic ? RelicBonusFirst : ElementBonusFirst;
    std::vector<Mox::SkillButton*> nodes;
    for (int index = 0; index < count; ++index)
        nodes.push_back(&Node(holder, look.category, index));
    // The shape of each tree comes from the node catalogue itself, so the lines cannot disagree.
    Mox::Common::TowerUpgrades tree(look.category);
    for (int index = 0; index < count; ++index) {
        const auto definition = look.category == Category::Relic
                                    ? Mox::Common::PlayerSave::GetRelicUpgradeDefinitionByIndex(index)
                                    : tree.GetSkillDefinition(index);
        if (!definition) continue;
        for (int before : {definition->SkillPrerequisite1, definition->SkillPrerequisite2}) {
            if (before < 0 || before >= count) continue;
            auto& line = Line(holder, *nodes[before], *nodes[index]);
            group.SkillButtonLines.push_back(&line);
            if (index >= bonusFirst) group.UnlockableUpgrades1.push_back(&line.Object());
        }
        if (index >= bonusFirst) group.UnlockableUpgrades1.push_back(&nodes[index]->Object());
    }
    return group;
}

/// A balance in the window's top corner: its currency and the number, which the screen nudges
/// as the number grows.
engine::TextLabel& Counter(engine::SceneObject& window, const char* name, const char* icon, float x) {
    auto& plate = kit::Panel(window, name, {150, 58}, true);
    plate.SetLocalPosition({x, 356, Front});
    Sprite(plate, "Icon", icon, {-44, 0, Front}).Object().SetLocalScale(0.9f);
    auto& holder = kit::Node(plate, "Holder", {13, 0, Front});
    auto& label = kit::Label(holder, "Count", "0", 320, {0, 0}, true);
    label.Object().SetLocalPosition({-22, 2, Front});
    return label;
}

/// The chosen node's title and description, and the buttons that buy it or give it back.
void DescriptionPanel(engine::SceneObject& panel, Mox::UpgradeScreen& screen) {
    auto& description = kit::Node(panel, "DescriptionPanel", {0, 0, Front});
    screen.DescriptionPanel = &description;
    screen.UpgradeTitle = &kit::InkLabel(description, "UpgradeTitle", "Label/Blank", 300, {520, 40});
    // Level with the top of the buy button, so that the walk-through's band over the button
    // lights the whole title too.
    screen.UpgradeTitle->Object().SetLocalPosition({0, -22, Front});
    screen.UpgradeDescription =
        &kit::InkLabel(description, "UpgradeDescription", "Label/Blank", 240, {300, 0});
    screen.UpgradeDescription->Horizontal = engine::HAlign::Left;
    screen.UpgradeDescription->Vertical = engine::VAlign::Top;
    // The box hangs from its top edge, just under the title.
    screen.UpgradeDescription->Box = {320, 150};
    screen.UpgradeDescription->Object().SetLocalPosition({-100, -44 - 75, Front});
    screen.UpgradeDescription->ShrinkToFit = true;

    auto action = [&](const char* name, const char* term, kit::Colour colour) -> engine::Button* {
        auto& button = kit::TextButton(panel, name, term, colour, {190, 72});
        button.Object().SetLocalPosition({165, -67, Front * 2});
        return &button;
    };
    screen.PurchaseSkillButton = action("US_PurchaseSkill", "Upgrade/Buy", kit::Colour::Green);
    screen.UndoSkillButton = action("US_UndoSkill", "Upgrade/Undo", kit::Colour::Red);
    screen.IncrementSkillButton = action("US_IncrementSkill", "Upgrade/Buy", kit::Colour::Green);
    screen.DecrementSkillButton = action("US_DecrementSkill", "Upgrade/Undo", kit::Colour::Red);

    // Under a greyed buy button, in the hint's ink: what the player still lacks for the node.
    // About as wide as the button, so that it keeps clear of the description beside it.
    auto& blocked = kit::InkLabel(description, "BuyBlockedLabel", "Label/Blank", 200, {200, 40});
    blocked.Color = {0.45f, 0.30f, 0.20f, 1};
    blocked.ShrinkToFit = true;
    blocked.Object().SetLocalPosition({165, -123, Front});
    blocked.Object().SetActive(false);
    screen.BuyBlockedLabel = &blocked;
}

/// The question asked before giving back a node that others build on.
void MultiUndoPanel(engine::SceneObject& panel, Mox::UpgradeScreen& screen) {
    auto& question = kit::Node(panel, "MultiUndoPanel", {0, 0, Front});
    screen.MultiUndoPanel = &question;
    screen.MultiUndoTitle =
        &kit::InkLabel(question, "MultiUndoTitle", "Label/UndoMultipleUpgrades", 260, {500, 70});
    screen.MultiUndoTitle->Object().SetLocalPosition({0, -6, Front});
    auto& yes = kit::TextButton(question, "US_MultiUndoYes", "Label/Yes", kit::Colour::Red, {190, 72});
    yes.Object().SetLocalPosition({-110, -92, Front});
    auto& no = kit::TextButton(question, "US_MultiUndoNo", "Label/No", kit::Colour::Grey, {190, 72});
    no.Object().SetLocalPosition({110, -92, Front});
    kit::MatchCaptions(question, {&yes, &no});
    screen.MultiUndoYesButton = &yes;
    screen.MultiUndoNoButton = &no;
}

void UpgradePanel(engine::SceneObject& window, Mox::UpgradeScreen& screen) {
    // The panel slides up from under the window's lower edge and is cut off there, so that put
    // away it is out of sight and opened it never hangs below the window.
    auto& clipped = kit::Node(window, "UpgradePanelClip", {0, 0, 0});
    auto& clip = clipped.AddComponent<engine::ClipRegion>();
    clip.Min = {-WindowSize.x / 2, InnerBottom};
    clip.Max = {WindowSize.x / 2, BandTop};
    auto& panel = kit::Node(clipped, "UpgradePanel", {0, Mox::UpgradeScreen::PanelHidden, Front * 60});
    screen.background = &panel;
    auto& face = kit::Panel(panel, "Face", {WindowSize.x - 24, 560});
    face.SetLocalPosition({0, 40 - 280, 0});
    // The panel swallows taps that miss its buttons, so that nothing behind it is chosen.
    face.AddComponent<engine::BoxCollider>(glm::vec2{WindowSize.x - 24, 560});

    auto& hint = kit::InkLabel(panel, "PanelHint", "Upgrade/Hint", 250, {480, 60});
    hint.Color = {0.45f, 0.30f, 0.20f, 1};
    hint.Object().SetLocalPosition({0, -10, Front});
    screen.PanelHint = &hint.Object();

    DescriptionPanel(panel, screen);
    MultiUndoPanel(panel, screen);
}

/// A dark panel reaching far from one edge of the open band, which stops every tap on it.
engine::SceneObject& Blocker(engine::SceneObject& parent, const char* name, float towards) {
    auto& edge = kit::Node(parent, name, {0, 0, 0});
    auto& shade = kit::Node(edge, "Shade", {0, towards * 1000, 0});
    auto& look = shade.AddComponent<engine::SpriteRenderer>("UI_White");
    look.Mode = engine::SpriteMode::Sliced;
    look.Size = {3000, 2000};
    look.Color = {0, 0, 0, 0.6f};
    shade.AddComponent<engine::BoxCollider>(glm::vec2{3000, 2000});
    return edge;
}

Mox::UpgradeScreenTutorial& Tutorial(engine::SceneObject& root) {
    auto& holder = kit::Node(root, "UpgradeScreenTutorial", {0, 0, -0.3f});
    auto& tutorial = holder.AddComponent<Mox::UpgradeScreenTutorial>();

    auto& overlay = kit::Node(holder, "TutorialOverlay", {0, 0, 0});
    tutorial.TutorialOverlay = &overlay;
    auto& band = kit::Node(overlay, "BlockingParent", {0, 275, 0});
    tutorial.BlockingParent = &band;
    tutorial.BlockingTop = &Blocker(band, "BlockingTop", 1);
    tutorial.BlockingBottom = &Blocker(band, "BlockingBottom", -1);
    auto& message = kit::Node(overlay, "TutorialMessage", {0, 160, Front * 2});
    tutorial.TutorialMessage = &message;
    kit::Panel(message, "Box", {470, 82});
    tutorial.overlayText = &kit::InkLabel(message, "Text", "Upgrade/Tutorial_02", 250, {430, 66});
    tutorial.overlayText->Object().SetLocalPosition({0, 0, Front});
    // Arrows from the box into the band: up for the tabs and the node, down for the buy button.
    auto arrow = [&](const char* name, float x, float y, bool up) {
        auto& look = Sprite(message, name, "UI_Tutorial_Arrow", {x, y, Front * 2});
        look.FlipY = up;
        look.Object().SetLocalScale(0.6f);
        return &look.Object();
    };
    tutorial.Tail1 = arrow("Tail1", -108, 60, true);
    tutorial.Tail2 = arrow("Tail2", 0, 60, true);
    tutorial.Tail3 = arrow("Tail3", 165, -60, false);

    // A few lines of words and a button: the window is cut to them each time its words change,
    // so that no empty band hangs under its title nor half of it over the tree.
    auto [dialog, window] =
        kit::Popup(holder, "TutorialDialog", TutorialDialogSize, "Upgrade/Tutorial_01_Title");
    dialog.Object().SetLocalPosition({0, 0, Front * 10});
    tutorial.TutorialDialog = &dialog;
    tutorial.dialogTitle = window.Find("Title/TitleLabel")->GetComponent<engine::TextLabel>();
    tutorial.dialogText = &kit::InkLabel(window, "Text", "Upgrade/Tutorial_01", 270, {430, 150});
    tutorial.dialogText->Object().SetLocalPosition({0, 22, Front});
    auto& ok = kit::TextButton(window, "US_TutorialOK", "Tutorial/GotIt", kit::Colour::Green, {240, 80});
    ok.Object().SetLocalPosition({0, -105, Front});
    auto& fit = window.AddComponent<Mox::WindowFitToText>();
    fit.Window = window.GetComponent<engine::SpriteRenderer>();
    fit.Text = tutorial.dialogText;
    fit.Title = window.Find("Title");
    fit.Button = &ok.Object();
    fit.MinTextHeight = 60;
    tutorial.TutorialDialogOKButton = &ok;
    return tutorial;
}

}  // namespace

Mox::UpgradeScreen& BuildUpgradeScreen(engine::SceneObject& parent) {
    auto& root = kit::Node(parent, "UpgradeScreen", {0, 0, -2});
    auto& screen = root.AddComponent<Mox::UpgradeScreen>();
    auto [popup, window] = kit::Popup(root, "UpgradePopup", WindowSize, "Upgrade/Title");
    screen.popupScript = &popup;
    // The window keeps its full height for its contents' places; a shorter frame behind them is
    // what is drawn.
    window.GetComponent<engine::SpriteRenderer>()->SetEnabled(false);
    const float frameHeight = WindowSize.y / 2 - FrameBottom;
    kit::Window(window, "Frame", {WindowSize.x, frameHeight})
        .SetLocalPosition({0, WindowSize.y / 2 - frameHeight / 2, -Front / 2});
    auto& close = kit::CloseButton(window, "US_Close", WindowSize);
    close.Object().SetTag("MainMenuButton");
    screen.CloseButton = &close;

    screen.AvailableStarsLabel = &Counter(window, "StarsCounter", "Menu_Upgrade_Icon_Star", -192);
    screen.AvailableRelicsLabel = &Counter(window, "RelicsCounter", "Menu_Upgrade_Icon_Relic", 192);

    for (int page = 0; page < Mox::UpgradeScreen::PageCount; ++page) {
        auto& tab = kit::IconButton(window, Pages[page].tab, Pages[page].tabSprite);
        tab.Object().SetLocalPosition({108.0f * static_cast<float>(page - 2), TabsY, Front * 2});
        screen.Tabs[page] = &tab;
    }

    auto [column, scroll] = kit::ScrollList(window, WindowSize, 0, BandTop, BandHeight);
    screen.scrollScript = &scroll;
    // Only a drag that starts on the trees moves them; one that starts on the tabs or the panel
    // below does not.
    scroll.GrabArea = column.Parent()->GetComponent<engine::ClipRegion>();
    // Behind the nodes, over the whole band: a tap beside them clears the selection.
    auto& beside = kit::Node(*column.Parent(), "US_Background", {0, BandTop - BandHeight / 2, -Front * 5});
    beside.AddComponent<engine::BoxCollider>(glm::vec2{WindowSize.x, BandHeight});
    screen.backgroundButton = &beside.AddComponent<engine::Button>();
    for (int page = 0; page < Mox::UpgradeScreen::PageCount; ++page)
        screen.Groups[page] = &TreePage(column, Pages[page]);

    screen.UpgradeEffect = scenes::scenery::Effect(column, "UpgradeEffect", "Upgrade_Bought", 0, 0, -1)
                               .GetComponent<engine::ParticleSystem>();
    UpgradePanel(window, screen);
    screen.tutorial = &Tutorial(root);
    return screen;
}

}  // namespace scenes
