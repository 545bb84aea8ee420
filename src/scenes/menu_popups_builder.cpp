/*
 * Builds the menu's three popups and its information window from the kit's parts. The popups'
 * builder adds no script of its own: it writes the popups and one label into the menu it is given.
 * The information window's builder puts a script on a new node, fills its references and returns
 * it. Both place things by hand in window coordinates, with y falling down the window and small
 * negative z steps bringing things forward. Buttons get a name and a tag here but no handler, so
 * check a change to either against the code that answers taps.
 */
#include <iterator>
#include <string>

#include "engine/button.h"
#include "engine/scene.h"
#include "engine/text_label.h"
#include "menus/menu/info_screen.h"
#include "menus/menu/menu_screen.h"
#include "scenes/kit.h"
#include "scenes/menu_builders.h"
#include "shell/widgets/menu_scroll.h"
#include "shell/widgets/popup_dialog.h"

namespace scenes {

namespace {

// Smaller z is nearer the viewer, so this lifts a label or button just in front of the window it
// is parented to; at 0 it would share the window's depth.
constexpr float Above = -0.01f;

// Tags the answers of all three popups in one place; close buttons do not pass through here and
// are tagged at their own calls. The button is returned so that a caller can hand its answers to
// MatchCaptions as one group.
engine::Button& Answer(engine::SceneObject& window, const char* name, const char* term, kit::Colour colour,
                       glm::vec2 at, glm::vec2 size = {220, 80}) {
    auto& button = kit::TextButton(window, name, term, colour, size);
    button.Object().SetTag("MainMenuButton");
    button.Object().SetLocalPosition({at.x, at.y, Above});
    return button;
}

engine::TextLabel& Text(engine::SceneObject& window, const char* name, const char* term, float y,
                        glm::vec2 box) {
    auto& label = kit::InkLabel(window, name, term, 300, box);
    label.Object().SetLocalPosition({0, y, Above});
    return label;
}

}  // namespace

void BuildMenuPopups(engine::SceneObject& parent, Mox::MenuScreen& menu) {
    {
        constexpr glm::vec2 size{500, 380};
        auto [popup, window] = kit::Popup(parent, "UnlockScreen", size, "Menu/Unlock_Title");
        // The popups step forward by 0.2 each, at -3, -3.2 and -3.4, so that if two are open at
        // once the later one in this function stands in front.
        popup.Object().SetLocalPosition({0, 0, -3});
        menu.UnlockScreen = &popup;
        // The menu keeps this label, so its text can be changed after building; the term given
        // here is only the one it starts with.
        menu.UnlockScreenText = &Text(window, "UnlockScreenText", "Unlock/Chapter2", 30, {420, 180});
        Answer(window, "Unlock_OK", "Menu/Unlock_OK", kit::Colour::Green, {0, -120});
    }
    {
        constexpr glm::vec2 size{520, 520};
        auto [popup, window] = kit::Popup(parent, "RateMeScreen", size, "Menu/RateMe_Title");
        popup.Object().SetLocalPosition({0, 0, -3.2f});
        menu.RateMeScreen = &popup;
        Text(window, "RateMeText", "Menu/RateMe_Text", 130, {440, 120});
        // Buttons 80 high and 100 apart leave 20 units between answers, and the lowest ends at
        // -230, 30 above the window's bottom edge at -260.
        kit::MatchCaptions(
            window,
            {&Answer(window, "RateMe_OK", "Menu/RateMe_OK", kit::Colour::Green, {0, 10}, {300, 80}),
             &Answer(window, "RateMe_Later", "Menu/RateMe_Later", kit::Colour::Blue, {0, -90}, {300, 80}),
             &Answer(window, "RateMe_Never", "Menu/RateMe_Never", kit::Colour::Grey, {0, -190}, {300, 80})});
        kit::CloseButton(window, "RateMe_Close", size).Object().SetTag("MainMenuButton");
    }
    {
        constexpr glm::vec2 size{500, 360};
        auto [popup, window] = kit::Popup(parent, "QuitScreen", size, "Menu/Quit_Title");
        popup.Object().SetLocalPosition({0, 0, -3.4f});
        menu.QuitScreen = &popup;
        Text(window, "QuitText", "Menu/Quit_Question", 40, {420, 140});
        kit::MatchCaptions(
            window,
            {&Answer(window, "QuitScreen_Yes", "Menu/Quit_Yes", kit::Colour::Red, {-115, -110}, {200, 80}),
             &Answer(window, "QuitScreen_No", "Menu/Quit_No", kit::Colour::Green, {115, -110}, {200, 80})});
        kit::CloseButton(window, "QuitScreen_Close", size).Object().SetTag("MainMenuButton");
    }
}

Mox::InfoScreen& BuildInfoScreen(engine::SceneObject& parent) {
    constexpr glm::vec2 size{540, 820};
    auto& root = kit::Node(parent, "InfoScreen", {0, 0, -2.5f});
    auto& info = root.AddComponent<Mox::InfoScreen>();
    auto [popup, window] = kit::Popup(root, "InfoPopup", size, "Info/Title");
    info.popupScript = &popup;
    // This window's buttons carry InfoButton where the popups' carry MainMenuButton, which keeps
    // the two sets apart.
    kit::CloseButton(window, "Info_Close", size).Object().SetTag("InfoButton");

    // The version is short; the install number's line, long in most languages ("Numero di
    // installazione"), gets the rest of the top line.
    info.VersionLabel = &kit::InkLabel(window, "VersionLabel", "", 240, {150, 30});
    // The two boxes share the line without touching: this one covers x from -240 to -90, the
    // install number's from -82 to 238. Widening either means moving the other.
    info.VersionLabel->Object().SetLocalPosition({-165, 340, Above});
    info.InstallID = &kit::InkLabel(window, "InstallID", "Info/Install", 240, {320, 30});
    info.InstallID->Object().SetLocalPosition({78, 340, Above});

    // The credits scroll in a band of the window by themselves.
    auto list = kit::ScrollList(window, size, 0, 310, 360);
    info.menuScroll = &list.scroll;
    constexpr std::pair<const char*, const char*> Credits[] = {
        {"Credits/Title", ""},
        {"Credits/MadeBy_Title", "Credits/MadeBy"},
        {"Credits/Libraries_Title", "Credits/Libraries_Names"},
        {"Credits/Fonts_Title", "Credits/Fonts_Names"},
        {"Credits/Sound_Title", "Credits/Sound"},
        {"Credits/Thanks", ""},
    };
    // The height at which the next heading goes. An entry with a body takes 170 units: with y at
    // -80 the heading stands at -80, the body at -150 and the next heading at -250. An entry
    // without one takes 50.
    float y = -30;
    for (const auto& [heading, body] : Credits) {
        auto& title = kit::InkLabel(list.cards, "CreditHeading", heading, 320, {460, 40});
        title.Object().SetLocalPosition({0, y, Above});
        y -= 50;
        if (*body) {
            auto& text = kit::InkLabel(list.cards, "CreditText", body, 240, {440, 90});
            text.Object().SetLocalPosition({0, y - 20, Above});
            y -= 120;
        }
    }
    // By now -y is the height of the whole list. Taking off the 360 also given to ScrollList
    // leaves the part that overflows, and 20 adds some room at the end: a final y of -810 gives
    // 470. This has to follow the loop, and the two 360s must change together.
    list.scroll.SetMaxRange(-y - 360 + 20);

    constexpr std::pair<const char*, const char*> Links[] = {
        {"Info_RateUs", "Info/RateUs"},        {"Info_WebsiteLink", "Info/Website"},
        {"Info_SupportForum", "Info/Forum"},   {"Info_PrivacyPolicy", "Info/Privacy"},
        {"Info_TermsOfService", "Info/Terms"},
    };
    float row = -110;
    int column = 0;
    // The links read as one block: every caption at the size at which the longest still fits.
    auto& links = kit::Node(window, "InfoLinks", {0, 0, 0});
    constexpr int LinkCount = static_cast<int>(std::size(Links));
    for (int i = 0; i < LinkCount; ++i) {
        const auto& [name, term] = Links[i];
        // A last link alone on its row spans the pair above it: it is the longest in most
        // languages ("Nutzungsbedingungen", "Условия использования").
        const bool alone = column == 0 && i == LinkCount - 1;
        // Two buttons 230 wide, centred at -122 and 122, reach from -237 to 237, hence 474 for a
        // single one at 0. With five links, the one at i = 4 finds column back at 0 and is
        // widened; an even count has no such link.
        const glm::vec2 buttonSize{alone ? 474.0f : 230.0f, 64};
        auto& button = kit::TextButton(window, name, term, kit::Colour::Blue, buttonSize);
        button.Object().SetTag("InfoButton");
        button.Object().SetLocalPosition({alone ? 0.0f : column == 0 ? -122.0f : 122.0f, row, Above});
        // The buttons are children of the window; the links node is the common host that joins
        // these one-button calls into one group, so it must be the same node each time.
        kit::MatchCaptions(links, {&button});
        if (++column == 2) {
            column = 0;
            // Rows fall at -110, -186 and -262: 64 units of button and 12 of gap.
            row -= 76;
        }
    }
    float x = -150;
    // Each link shows where it leads: the studio's page, its news, and two of the team.
    constexpr std::pair<const char*, const char*> Pages[] = {{"Info_Facebook", "Menu_Icon_Link_StudioPage"},
                                                             {"Info_Twitter", "Menu_Icon_Link_StudioNews"},
                                                             {"Info_TwitterAnselm", "Menu_Icon_Link_Anselm"},
                                                             {"Info_TwitterTamsin", "Menu_Icon_Link_Tamsin"}};
    // The icons stand at x = -150, -50, 50 and 150, centred on the window. Adding a fifth means
    // starting at -200 to keep them so.
    for (const auto& [name, sprite] : Pages) {
        auto& button = kit::IconButton(window, name, sprite);
        button.Object().SetTag("InfoButton");
        button.Object().SetLocalPosition({x, -342, Above});
        x += 100;
    }
    return info;
}

}  // namespace scenes
