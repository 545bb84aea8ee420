/*
 * Builds the achievements popup, the card for one achievement and the unlock notice as trees of
 * scene objects. Each builder adds a script to its root and stores pointers to the parts in it, so
 * the script can change them later without searching by name. The popup is built without cards: it
 * gets BuildAchievementCard as a template and the scroll column as their parent, and a card in
 * turn gets CardBorder as its template for the dividing line.
 */
#include "engine/button.h"
#include "engine/drawable.h"
#include "engine/scene.h"
#include "engine/screen_anchor.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "scenes/kit.h"
#include "scenes/shared_screens.h"
#include "shell/screens/achievement_card_script.h"
#include "shell/screens/achievement_notice.h"
#include "shell/screens/achievements_screen.h"
#include "shell/widgets/menu_scroll.h"
#include "shell/widgets/popup_dialog.h"

namespace scenes {
namespace {

constexpr glm::vec2 WindowSize{560, 840};
constexpr float CardWidth = 500;
constexpr float CardHeight = 110;
constexpr float ListTop = 415;
constexpr float ListBand = 710;
constexpr float ListOffset = -75;

// The line lies on the card's lower edge, at -110, and is 480 wide, 20 less than the card. Its
// tiny z step puts it just in front of the card.
void CardBorder(engine::SceneObject& card) {
    auto& border = kit::Node(card, "BottomBorder", {0, -CardHeight, -0.0001f});
    auto& line = border.AddComponent<engine::SpriteRenderer>("UI_White");
    line.Mode = engine::SpriteMode::Sliced;
    line.Size = {CardWidth - 20, 4};
    line.Color = kit::Ink;
}

}  // namespace

// The card's origin is its top edge: everything is placed at negative y, down to -CardHeight, so
// cards can be stacked by Height.
Mox::AchievementCardScript& BuildAchievementCard(engine::SceneObject& parent) {
    auto& card = kit::Node(parent, "AchievementCard", {0, 0, 0});
    auto& script = card.AddComponent<Mox::AchievementCardScript>();
    script.Height = CardHeight;
    // The panel is 102 high in a card of 110, which leaves a gap between neighbouring cards.
    auto& background = kit::Panel(card, "Background", {CardWidth, CardHeight - 8});
    background.SetLocalPosition({0, -CardHeight / 2, 0});

    auto& frame = kit::Node(card, "IconBorder", {-190, -CardHeight / 2, -0.001f});
    auto& ring = frame.AddComponent<engine::SpriteRenderer>("UI_Panel_Paper");
    ring.Mode = engine::SpriteMode::Sliced;
    ring.Size = {94, 94};
    script.IconBorder = &ring;
    // The icon is a child of the border, so its z adds up to -0.002 and it stays in front of the
    // ring.
    script.CardIcon = &kit::Picture(frame, "Icon", "Achievements_CompleteLevel_1_Grey", {0, 0}, -0.001f);

    auto& title = kit::InkLabel(card, "Title", "Label/Blank", 260, {360, 36});
    title.Horizontal = engine::HAlign::Left;
    title.Object().SetLocalPosition({50, -32, -0.001f});
    script.CardTitle = &title;
    auto& description = kit::InkLabel(card, "Description", "Label/Blank", 190, {360, 52});
    description.Horizontal = engine::HAlign::Left;
    description.Object().SetLocalPosition({50, -72, -0.001f});
    script.AchievementDescription = &description;
    script.BorderTemplate = CardBorder;
    return script;
}

Mox::AchievementsScreen& BuildAchievementsScreen(engine::SceneObject& parent) {
    auto& root = kit::Node(parent, "AchievementsScreen", {0, 0, 0});
    auto& screen = root.AddComponent<Mox::AchievementsScreen>();
    auto [popup, window] = kit::Popup(root, "AchievementsPopup", WindowSize, "Menu/Achievements");
    // The address is kept beyond this function, so popup must refer to an object the scene owns,
    // not to a local copy. The same holds for scroll and column below.
    screen.PopupScript = &popup;
    auto& close = kit::CloseButton(window, "Achievements_Close", WindowSize);
    close.Object().SetTag("AchievementButton");
    screen.Buttons.push_back(&close);

    auto [column, scroll] = kit::ScrollList(window, WindowSize, ListOffset, ListTop, ListBand);
    screen.MenuScrollScript = &scroll;
    // Cards go under the column rather than the window, so that they move with the scrolling.
    screen.AchievementCardParent = &column;
    screen.CardTemplate = BuildAchievementCard;
    return screen;
}

Mox::AchievementScript& BuildAchievementNotice(engine::SceneObject& parent) {
    // The holder keeps to the screen's top edge; the notice slides down from just above it.
    auto& holder = kit::Node(parent, "AchievementNoticeHolder", {0, 0, -0.5f});
    holder.AddComponent<engine::ScreenAnchor>().Anchor = {0, 1};
    auto& root = kit::Node(holder, "AchievementNotice", {0, 0, 0});
    auto& notice = root.AddComponent<Mox::AchievementScript>();
    // At 80 up, more than half its height of 130, a centred panel starts 15 units clear of the
    // screen edge. Icon and labels are its children and move with it.
    auto& panel = kit::Node(root, "Panel", {0, 80, 0});
    auto& back = panel.AddComponent<engine::SpriteRenderer>("UI_Panel_Dark");
    back.Mode = engine::SpriteMode::Sliced;
    back.Size = {520, 130};
    notice.Background = &back;
    notice.Icon = &kit::Picture(panel, "Icon", "Achievements_CompleteLevel_1", {-190, 0}, -0.001f);
    auto& heading = kit::Label(panel, "Heading", "Achievement/Unlocked", 230, {340, 34});
    heading.Color = kit::Gold;
    heading.Object().SetLocalPosition({50, 26, -0.001f});
    notice.Heading = &heading;
    auto& name = kit::Label(panel, "Name", "Label/Blank", 280, {340, 50});
    // The name starts from the blank label and is filled in through NameText, while the heading
    // already has its text key.
    name.Object().SetLocalPosition({50, -18, -0.001f});
    notice.NameText = &name;
    return notice;
}

}  // namespace scenes
