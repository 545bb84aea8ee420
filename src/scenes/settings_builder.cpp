/*
 * Lays out the settings window and, in front of it, the question asked before progress is reset.
 * Each helper creates its buttons, tags them "SettingsButton" and adds them to the screen's button
 * list, while the sprites and objects that show a setting's state go into fields of the screen.
 * Positions are measured from the middle of the window, with y growing upwards. The reset question
 * is a second popup beside the first under the same root, so neither is a child of the other.
 */
#include "engine/button.h"
#include "engine/collider.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "menus/settings/settings_screen.h"
#include "scenes/kit.h"
#include "scenes/menu_screens.h"
#include "shell/services/game_languages.h"
#include "shell/widgets/popup_dialog.h"

namespace scenes {
namespace {

// Half of this is the room on each side of the middle: 280 across and 430 up or down.
constexpr glm::vec2 WindowSize{560, 860};
constexpr glm::vec2 ResetSize{500, 470};
// Two of these stand side by side with their middles at -126 and 126, which leaves 8 units between
// them and 32 to the window's edges.
constexpr glm::vec2 LanguageButton{244, 62};
/// A language's name may run closer to its button's rounded ends than other captions do: the
/// longest name (the Brazilian Portuguese) would otherwise shrink well below the other nine.
constexpr float LanguageNameMargin = 20;
// A smaller z is nearer the viewer, so this lifts a piece just off its parent and its negative
// puts one just behind.
constexpr float Front = -0.001f;

/// A round icon that toggles a setting, its caption under it.
engine::SpriteRenderer& Toggle(engine::SceneObject& window, Mox::SettingsScreen& screen, const char* name,
                               const char* icon, const char* caption, float x, float y) {
    auto& button = kit::IconButton(window, name, icon);
    button.Object().SetLocalPosition({x, y, Front});
    button.Object().SetTag("SettingsButton");
    // The plate is a child of the icon, so it needs the opposite sign to lie behind it.
    auto& plate = kit::Picture(button.Object(), "Plate", "UI_Panel_Dark", {0, 0}, -Front);
    plate.Mode = engine::SpriteMode::Sliced;
    plate.Size = {96, 96};
    // The tap area reaches 7 units beyond the plate on each side. With toggles 160 apart, 50 units
    // still separate neighbouring areas.
    button.Object().GetComponent<engine::BoxCollider>()->Size = {110, 110};
    kit::InkLabel(window, std::string(name) + "Caption", caption, 230, {150, 34})
        .Object()
        .SetLocalPosition({x, y - 72, Front});
    screen.Buttons.push_back(&button);
    // This is the icon's own renderer, not the plate's, so a caller that changes the sprite leaves
    // the plate as it is.
    return *button.Object().GetComponent<engine::SpriteRenderer>();
}

/// A row with a check box, for the two settings the window keeps hidden.
engine::SceneObject& CheckRow(engine::SceneObject& window, Mox::SettingsScreen& screen, const char* name,
                              const char* caption, float y, engine::SceneObject*& check) {
    auto& row = kit::TextButton(window, name, caption, kit::Colour::Grey, {420, 62});
    row.Object().SetLocalPosition({0, y, Front});
    row.Object().SetTag("SettingsButton");
    // The caller's pointer is set to the check mark alone, so the mark can be shown or hidden
    // without touching its row.
    check = &kit::Picture(row.Object(), "Checked", "UI_Check", {170, 0}, Front).Object();
    screen.Buttons.push_back(&row);
    return row.Object();
}

void ResetQuestion(engine::SceneObject& root, Mox::SettingsScreen& screen) {
    auto [popup, window] = kit::Popup(root, "ResetPopup", ResetSize, "Settings/Reset_Title");
    // A hundred times the usual step forward, so that the question and all its parts lie in front
    // of the settings window's.
    popup.Object().SetLocalPosition({0, 0, -0.1f});
    screen.resetScreen = &popup;
    auto& question = kit::InkLabel(window, "ResetQuestion", "Settings/Reset_Question", 270, {420, 170});
    question.Object().SetLocalPosition({0, 60, Front});
    // Wide enough for the longest way of saying "keep playing" ("Oynamaya devam et") at the
    // size the others have.
    auto& ok = kit::TextButton(window, "Settings_Reset_OK", "Settings/Reset_OK", kit::Colour::Red, {320, 76});
    ok.Object().SetLocalPosition({0, -80, Front});
    auto& cancel = kit::TextButton(window, "Settings_Reset_Cancel", "Settings/Reset_Cancel",
                                   kit::Colour::Grey, {320, 70});
    // Clear of the window's frame, which is some twenty units thick along its bottom.
    cancel.Object().SetLocalPosition({0, -162, Front});
    // Both captions must exist by now, since they are matched to each other as a pair.
    kit::MatchCaptions(window, {&ok, &cancel});
    auto& close = kit::CloseButton(window, "Settings_Reset_Close", ResetSize);
    // The question's buttons join the same list as the window's own, after all of them.
    for (engine::Button* button : {&ok, &cancel, &close}) {
        button->Object().SetTag("SettingsButton");
        screen.Buttons.push_back(button);
    }
}

}  // namespace

Mox::SettingsScreen& BuildSettingsScreen(engine::SceneObject& parent) {
    auto& root = kit::Node(parent, "SettingsScreen", {0, 0, 0});
    auto& screen = root.AddComponent<Mox::SettingsScreen>();
    screen.zIndex = -2;
    auto [popup, window] = kit::Popup(root, "SettingsPopup", WindowSize, "Settings/Title");
    screen.popupScript = &popup;
    auto& close = kit::CloseButton(window, "Settings_Close", WindowSize);
    close.Object().SetTag("SettingsButton");
    screen.Buttons.push_back(&close);

    screen.SoundSprite =
        &Toggle(window, screen, "Settings_ToggleSound", "Menu_Icon_Sound_On", "Settings/Sound", -160, 290);
    screen.MusicSprite =
        &Toggle(window, screen, "Settings_ToggleMusic", "Menu_Icon_Music_On", "Settings/Music", 0, 290);
    screen.VibrateSprite = &Toggle(window, screen, "Settings_ToggleVibrate", "Menu_Icon_Vibrate_On",
                                   "Settings/Vibration", 160, 290);
    // These two rows stand at 150 and 80, where the language heading and the first language
    // buttons are also placed. Showing them means moving the language block down first.
    screen.VideoAdToggleButton = &CheckRow(window, screen, "Settings_ToggleVideoAds", "Settings/VideoAds",
                                           150, screen.CheckedSprite_VideoAds);
    screen.EffectsToggleButton = &CheckRow(window, screen, "Settings_ToggleEffects", "Settings/Effects", 80,
                                           screen.CheckedSprite_Effects);

    // Each button names its language in that language, whatever the window is shown in.
    kit::InkLabel(window, "LanguageHeading", "Settings/Language", 280, {400, 40})
        .Object()
        .SetLocalPosition({0, 150, Front});
    // Ten languages fill five rows, from y 92 down to -196. Index 3 is row 1 on the right: x 126,
    // y 20. An eleventh would land at y -268, with its lower edge at -299, over the reset button,
    // whose top is at -292.
    for (std::size_t i = 0; i < Mox::GameLanguages.size(); ++i) {
        const Mox::GameLanguage& language = Mox::GameLanguages[i];
        // Two columns, the rows counted from the top.
        const std::size_t row = i / 2;
        const float x = i % 2 == 0 ? -126.0f : 126.0f;
        const float y = 92.0f - 72.0f * static_cast<float>(row);
        auto& button = kit::TextButton(window, Mox::SettingsScreen::LanguageButtonName(language.name),
                                       language.ownName, kit::Colour::Grey, LanguageButton);
        // Widens the caption's box to 224 of the button's 244 units. The lookup goes by the
        // child's name and its result is used unchecked, so the caption object must keep that
        // name.
        button.Object().Find("Caption")->GetComponent<engine::TextLabel>()->Box.x =
            LanguageButton.x - LanguageNameMargin;
        button.Object().SetLocalPosition({x, y, Front});
        button.Object().SetTag("SettingsButton");
        screen.Buttons.push_back(&button);
        // Stored under the language's own index, so entry i here and entry i of GameLanguages must
        // go on meaning the same language.
        screen.LanguageButtons[i] = button.Object().GetComponent<engine::SpriteRenderer>();
    }

    auto& reset = kit::TextButton(window, "Settings_ResetProgress", "Settings/ResetProgress",
                                  kit::Colour::Red, {400, 76});
    reset.Object().SetLocalPosition({0, -330, Front});
    reset.Object().SetTag("SettingsButton");
    screen.Buttons.push_back(&reset);

    // Built last and under the root, not the window, so it has a place and depth of its own.
    ResetQuestion(root, screen);
    return screen;
}

}  // namespace scenes
