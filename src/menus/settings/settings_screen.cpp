/*
 * Runs the settings window: taps arrive by button object name, change the profile or the language
 * in memory, and repaint the matching icon. Awake connects the buttons, Start puts the window in
 * its closed state, and Show redraws the toggles from the profile before opening. Toggles do not
 * save by themselves; Hide starts the delayed save and reports a language change by comparing with
 * languageOnOpen, which Show and Hide both set. Resetting the campaign saves at once instead.
 */
#include "menus/settings/settings_screen.h"

#include <glm/vec3.hpp>

#include "core/game_state.h"
#include "core/level_data.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_analytics.h"
#include "core/utils_persistent.h"
#include "core/utils_saving.h"
#include "core/utils_scenes.h"
#include "core/utils_state.h"
#include "engine/button.h"
#include "engine/drawable.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "shell/services/game_audio_manager.h"
#include "shell/services/game_languages.h"
#include "shell/widgets/popup_dialog.h"

namespace Mox {
namespace {

namespace Utils = Common::Utils;

void PlayButtonSound() {
    PlayMenuEffect(GameAudioManager::MenuSoundEffect::ButtonSmall);
}

void LogSetting(std::string_view parameter, bool value) {
    Utils::LogEvent("Settings", parameter, std::string("Menu Settings: ") + (value ? "True" : "False"), false,
                    true);
}

void ShowIcon(engine::SpriteRenderer* icon, std::string_view stem, bool on) {
    if (icon) icon->SetSprite(std::string(stem) + (on ? "_On" : "_Off"));
}

void ShowCheck(engine::SceneObject* check, bool on) {
    if (check) check->SetActive(on);
}

// A language button's face, and its pressed look to match.
void Paint(engine::SpriteRenderer& face, std::string_view sprite) {
    face.SetSprite(sprite);
    if (auto* button = face.Object().GetComponent<engine::Button>())
        button->PressedSprite = std::string(sprite) + "_Pressed";
}

// The pointer is not checked, so the profile must exist before the first call.
Common::PlayerData& Settings() {
    return *Utils::playerData;
}

}  // namespace

// The part of ownName after the slash completes the name, so a term ending in "/German" gives
// "Settings_Language_German". Without a slash, find returns npos, adding 1 wraps to 0 and the
// whole term is used. An unknown language gives an empty string, which SetInitialLanguageHighlight
// tests for.
std::string SettingsScreen::LanguageButtonName(std::string_view language) {
    const GameLanguage* found = FindLanguage(language);
    if (!found) return {};
    const std::string_view term = found->ownName;
    return "Settings_Language_" + std::string(term.substr(term.find('/') + 1));
}

// Entries are used without a null check, so Buttons must hold real buttons by the time this runs.
void SettingsScreen::Awake() {
    for (auto* button : Buttons)
        button->Clicked.connect(sigc::mem_fun(*this, &SettingsScreen::HandleButtonPressedEvent));
}

void SettingsScreen::Start() {
    Object().SetLocalPosition({0, 0, zIndex});
    SetInitialLanguageHighlight();
    if (resetScreen) resetScreen->Hide(false);
    // Closing without animation reports no language change, but it still records the current
    // language and starts a save.
    Hide(false);
}

void SettingsScreen::Show(bool animate) {
    SetupToggleButtons();
    if (resetScreen) resetScreen->Hide(false);
    if (popupScript) popupScript->Show(animate, 0);
    languageOnOpen = Utils::CurrentLanguage();
}

void SettingsScreen::Hide(bool animate) {
    if (popupScript) popupScript->Hide(animate);
    const std::string language = Utils::CurrentLanguage();
    // Opening in one language and closing in another counts as one change, however many buttons
    // were tapped in between; going back to the first before closing counts as none.
    if (animate && language != languageOnOpen) {
        Utils::LogEvent("Language - Changed", "Selected Language", language, true, true);
        // Cleared once reported, so the next change finds it empty and logs no original language
        // unless something fills it again.
        std::string& original = Settings().DefaultLanguage;
        if (!original.empty()) {
            Utils::LogEvent("Language - Default Changed", "Original Language", original, true, true);
            original.clear();
        }
    }
    // The language just shown is the one to compare with at the next close.
    languageOnOpen = language;
    StartRoutine(Utils::Save(0.3f));
}

bool SettingsScreen::IsOpen() const {
    return popupScript && popupScript->IsActive();
}

bool SettingsScreen::HandleBackButton() {
    // One press closes one layer: with the reset question up, the settings window itself stays
    // open.
    if (resetScreen && resetScreen->IsActive()) {
        resetScreen->Hide(true);
        return true;
    }
    if (!IsOpen()) return false;
    Hide(true);
    return true;
}

void SettingsScreen::HandleButtonPressedEvent(engine::Button& source) {
    const std::string& name = source.Object().Name();
    if (name == "Settings_Close") {
        Hide(true);
    } else if (name == "Settings_ToggleSound") {
        // The toggle runs first, so PlaySounds already holds its new value when the button sound
        // is asked for.
        ToggleSound();
        PlayButtonSound();
    } else if (name == "Settings_ToggleMusic") {
        ToggleMusic();
        PlayButtonSound();
    } else if (name == "Settings_ToggleVibrate") {
        ToggleVibrate();
        PlayButtonSound();
    } else if (name == "Settings_ToggleVideoAds") {
        ToggleVideoAds();
        PlayButtonSound();
    } else if (name == "Settings_ToggleEffects") {
        ToggleEffects();
        PlayButtonSound();
    } else if (name == "Settings_ResetProgress") {
        if (resetScreen) resetScreen->Show(true, 0);
    } else if (name == "Settings_Reset_OK") {
        Utils::LogEvent("Settings", "Reset Game", "Yes", false, true);
        ResetProgress();
    } else if (name == "Settings_Reset_Cancel" || name == "Settings_Reset_Close") {
        Utils::LogEvent("Settings", "Reset Game", "No", false, true);
        if (resetScreen) resetScreen->Hide(true);
    } else {
        // Language buttons are matched by rebuilding each language's button name. A name that
        // matches none is ignored without a sound.
        for (const GameLanguage& language : GameLanguages) {
            if (name != LanguageButtonName(language.name)) continue;
            SetLanguage(source, language.name);
            PlayButtonSound();
            return;
        }
    }
}

void SettingsScreen::SetupToggleButtons() {
    const auto& settings = Settings();
    ShowIcon(SoundSprite, "Menu_Icon_Sound", settings.PlaySounds);
    ShowIcon(MusicSprite, "Menu_Icon_Music", settings.PlayMusic);
    ShowIcon(VibrateSprite, "Menu_Icon_Vibrate", settings.PlayVibrations);
    ShowCheck(CheckedSprite_VideoAds, settings.OfferVideoAds);
    ShowCheck(CheckedSprite_Effects, settings.HighQualityEffects);
    // These two stay out of reach; their settings keep whatever they hold.
    if (VideoAdToggleButton) VideoAdToggleButton->SetActive(false);
    if (EffectsToggleButton) EffectsToggleButton->SetActive(false);
}

// The reference points into the profile, so flipping it changes the setting itself; writing it to
// storage waits for the next save, such as the one Hide starts.
void SettingsScreen::ToggleSound() {
    bool& on = Settings().PlaySounds;
    on = !on;
    ShowIcon(SoundSprite, "Menu_Icon_Sound", on);
    LogSetting("Play Sounds", on);
}

void SettingsScreen::ToggleMusic() {
    bool& on = Settings().PlayMusic;
    on = !on;
    ShowIcon(MusicSprite, "Menu_Icon_Music", on);
    LogSetting("Play Music", on);
    // The flag, icon and log are done by now, so the choice is kept even without an audio manager.
    if (!Utils::gameAudioManager) return;
    if (on)
        Utils::gameAudioManager->UnpauseMusic();
    else
        Utils::gameAudioManager->PauseMusic();
}

void SettingsScreen::ToggleVibrate() {
    bool& on = Settings().PlayVibrations;
    on = !on;
    ShowIcon(VibrateSprite, "Menu_Icon_Vibrate", on);
    LogSetting("Play Vibrations", on);
}

void SettingsScreen::ToggleVideoAds() {
    bool& on = Settings().OfferVideoAds;
    on = !on;
    ShowCheck(CheckedSprite_VideoAds, on);
    LogSetting("Offer Video Ads", on);
}

void SettingsScreen::ToggleEffects() {
    bool& on = Settings().HighQualityEffects;
    on = !on;
    ShowCheck(CheckedSprite_Effects, on);
    LogSetting("High Quality Effects", on);
}

// The listed faces go grey before the tapped one turns blue; the other way round would grey the
// new choice as well.
void SettingsScreen::SetLanguage(engine::Button& button, std::string_view language) {
    UntoggleLanguageButtons();
    if (auto* face = button.Object().GetComponent<engine::SpriteRenderer>()) Paint(*face, "Menu_Button_Blue");
    Utils::SetCurrentLanguage(std::string(language));
    // The texts of the language left behind are no longer needed.
    engine::ReleaseUnusedAssets();
}

void SettingsScreen::UntoggleLanguageButtons() {
    for (auto* face : LanguageButtons)
        if (face) Paint(*face, "Menu_Button_Grey");
}

// Paints the current language blue and leaves the others alone, so it relies on the faces not
// being blue yet. Later changes go through SetLanguage.
void SettingsScreen::SetInitialLanguageHighlight() {
    const std::string name = LanguageButtonName(Utils::CurrentLanguage());
    if (name.empty()) return;
    for (auto* face : LanguageButtons)
        if (face && face->Object().Name() == name) Paint(*face, "Menu_Button_Blue");
}

// Drops the state of the current level, then replaces the progress record and saves it before the
// scene changes. playerData is not touched, so the toggles keep their values.
void SettingsScreen::ResetProgress() {
    Utils::gameState.reset();
    Utils::ActiveLevelNumber.reset();
    Utils::currentLevelOriginalData.reset();
    Utils::playerSave = std::make_unique<Common::PlayerSave>();
    Utils::Save();
    Utils::ChangeScene(Utils::Scenes::Splash, false);
}

}  // namespace Mox
