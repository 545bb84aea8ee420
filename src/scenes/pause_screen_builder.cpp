// The pause screen: a window with the tip of the moment and its two arrows, a row of switches
// and shared screens, and the buttons to resume, restart or leave.

#include "battle/pause/battle_pause.h"
#include "battle/pause/pause_screen.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "scenes/builders.h"
#include "scenes/kit.h"
#include "shell/widgets/popup_dialog.h"

namespace scenes {

namespace {

// In front of the heads-up display and the item bar.
constexpr float ScreenDepth = -80;
constexpr float Above = -0.001f;

constexpr glm::vec2 WindowSize{540, 720};
constexpr glm::vec2 TipSize{480, 250};
constexpr float TipY = 170;
constexpr float IconRowY = -40;
constexpr float IconSpacing = 92;
constexpr float PlateSize = 80;
constexpr float ResumeY = -160;
constexpr float LeaveY = -262;

engine::SceneObject& Icon(engine::SceneObject& parent, const char* name, const char* sprite, float x,
                          float y) {
    auto& object = kit::IconButton(parent, name, sprite).Object();
    object.SetLocalPosition({x, y, Above});
    return object;
}

void BuildTip(engine::SceneObject& buttons, engine::SceneObject& window, Mox::PauseScreen& screen) {
    auto& panel = kit::Panel(window, "TipPanel", TipSize);
    panel.SetLocalPosition({0, TipY, Above});
    constexpr float TitleY = TipSize.y / 2 - 32;
    auto& title = kit::InkLabel(panel, "TipTitle", "", 300, {TipSize.x - 140, 40});
    title.Object().SetLocalPosition({0, TitleY, Above});
    screen.TipTitle = &title;
    // The text has the panel's whole width: the arrows stand beside the title, above it.
    auto& text = kit::InkLabel(panel, "TipText", "", 260, {TipSize.x - 40, TipSize.y - 90});
    text.Object().SetLocalPosition({0, -25, Above});
    screen.TipText = &text;
    constexpr float ArrowX = TipSize.x / 2 - 36;
    Icon(buttons, "PS_NextTip", "UI_Arrow", ArrowX, TipY + TitleY);
    Icon(buttons, "PS_PreviousTip", "UI_Arrow", -ArrowX, TipY + TitleY).SetLocalScale({-1, 1, 1});
}

/// A switch or a way to a shared screen: its icon on a dark plate, as the settings show them.
engine::SceneObject& PlatedIcon(engine::SceneObject& parent, const char* name, const char* sprite, float x) {
    auto& object = Icon(parent, name, sprite, x, IconRowY);
    auto& plate = kit::Picture(object, "Plate", "UI_Panel_Dark", {0, 0}, -Above);
    plate.Mode = engine::SpriteMode::Sliced;
    plate.Size = {PlateSize, PlateSize};
    object.GetComponent<engine::BoxCollider>()->Size = {IconSpacing - 4, IconSpacing - 4};
    return object;
}

void BuildIconRow(engine::SceneObject& buttons, Mox::PauseScreen& screen) {
    auto sprite = [](engine::SceneObject& object) { return object.GetComponent<engine::SpriteRenderer>(); };
    screen.MusicSprite = sprite(PlatedIcon(buttons, "PS_Music", "Menu_Icon_Music_On", -2 * IconSpacing));
    screen.SoundSprite = sprite(PlatedIcon(buttons, "PS_Sound", "Menu_Icon_Sound_On", -IconSpacing));
    screen.VibrateSprite = sprite(PlatedIcon(buttons, "PS_Vibrate", "Menu_Icon_Vibrate_On", 0));
    PlatedIcon(buttons, "PS_Help", "Menu_Icon_Help", IconSpacing);
    PlatedIcon(buttons, "PS_Achievements", "Menu_Icon_Achievements", 2 * IconSpacing);
}

void BuildLeaveButtons(engine::SceneObject& buttons) {
    auto place = [](engine::Button& button, float x, float y) {
        button.Object().SetLocalPosition({x, y, Above});
    };
    place(kit::TextButton(buttons, "PS_Resume", "Pause/Resume", kit::Colour::Green, {320, 92}), 0, ResumeY);
    // The pair shares the window's width with a little air to its frame, so that "Recommencer"
    // and "Yeniden başlat" keep near the size of the others.
    auto& restart = kit::TextButton(buttons, "PS_Restart", "Pause/Restart", kit::Colour::Blue, {226, 80});
    place(restart, -122, LeaveY);
    auto& leave = kit::TextButton(buttons, "PS_MainMenu", "Pause/MainMenu", kit::Colour::Red, {226, 80});
    place(leave, 122, LeaveY);
    kit::MatchCaptions(buttons, {&restart, &leave});
}

}  // namespace

Mox::BattlePause& BuildPauseScreen(engine::Camera& camera) {
    auto& holder = kit::Node(camera.Object(), "PauseScreenParent", {0, 0, ScreenDepth});
    // The battle picks its taps on this layer: the window's buttons and its blocker are on it.
    holder.SetLayer(engine::Layers::Get("GUIButton"));
    kit::PopupParts parts = kit::Popup(holder, "PauseScreen", WindowSize, "Pause/Title");
    auto& screen = parts.popup.Object().AddComponent<Mox::PauseScreen>();
    screen.PopupScript = &parts.popup;
    auto& buttons = kit::Node(parts.window, "Buttons", {0, 0, Above * 3});
    screen.Buttons = &buttons;
    BuildTip(buttons, parts.window, screen);
    BuildIconRow(buttons, screen);
    BuildLeaveButtons(buttons);
    auto& pause = parts.popup.Object().AddComponent<Mox::BattlePause>();
    pause.Screen = &screen;
    return pause;
}

}  // namespace scenes
