#include "menus/settings/settings_screen.h"

namespace Mox {

void SettingsScreen::Awake() {}
void SettingsScreen::Start() {}
void SettingsScreen::Show(bool) {}
void SettingsScreen::Hide(bool) {}
bool SettingsScreen::HandleBackButton() {
    return false;
}
bool SettingsScreen::IsOpen() const {
    return false;
}
void SettingsScreen::HandleButtonPressedEvent(engine::Button&) {}
void SettingsScreen::SetupToggleButtons() {}
void SettingsScreen::ToggleSound() {}
void SettingsScreen::ToggleMusic() {}
void SettingsScreen::ToggleVibrate() {}
void SettingsScreen::ToggleVideoAds() {}
void SettingsScreen::ToggleEffects() {}
void SettingsScreen::SetLanguage(engine::Button&, std::string_view) {}
void SettingsScreen::UntoggleLanguageButtons() {}
void SettingsScreen::SetInitialLanguageHighlight() {}
void SettingsScreen::ResetProgress() {}

}  // namespace Mox
