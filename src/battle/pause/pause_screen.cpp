/*
 * Keeps the pause window's tips, setting icons and buttons up to date. Show and Hide set the open
 * flag that Update reads each frame to put the buttons away under a covering screen and bring them
 * back. The tip methods share one page number, held in the player's save rather than here, so it
 * outlasts the window. Each widget pointer is tested before use, so a partly built window still
 * runs.
 */
#include "battle/pause/pause_screen.h"

#include <string>

#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_persistent.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "core/utils_text.h"
#include "engine/localization.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "shell/screens/achievements_screen.h"
#include "shell/screens/help_menu.h"
#include "shell/widgets/popup_dialog.h"

namespace Mox {

namespace Utils = Common::Utils;

namespace {

bool Showing(const PopupDialog* popup) {
    return popup && popup->IsActive();
}

// The encyclopedia and the achievements, opened from this window, lie over it.
bool SharedScreenOver() {
    return (Utils::helpScreen && Showing(Utils::helpScreen->PopupScript)) ||
           (Utils::achievementsScreen && Showing(Utils::achievementsScreen->PopupScript));
}

void Switch(engine::SpriteRenderer* sprite, const char* name, bool on) {
    if (sprite) sprite->SetSprite(std::string(name) + (on ? "_On" : "_Off"));
}

}  // namespace

void PauseScreen::Start() {
    if (PopupScript) PopupScript->Hide(false);
    UpdateSettingSprites();
}

void PauseScreen::Update() {
    if (!open || !Buttons) return;
    const bool reachable = !SharedScreenOver();
    // Compared first, so SetActive is called only when the state has to change.
    if (Buttons->ActiveSelf() != reachable) Buttons->SetActive(reachable);
}

void PauseScreen::Show(bool animate) {
    open = true;
    // Update stops once the window closes, so buttons put away under another screen would
    // otherwise still be hidden at the next opening.
    if (Buttons) Buttons->SetActive(true);
    if (PopupScript) PopupScript->Show(animate, 0);
    UpdateTipText();
}

void PauseScreen::Hide(bool animate) {
    open = false;
    if (PopupScript) PopupScript->Hide(animate);
}

void PauseScreen::UpdateTipText() {
    if (!Utils::playerSave) return;
    // A reference into the save: the clamping below corrects the stored page too, so 0 becomes 1.
    int& page = Utils::playerSave->LastTipMessage;
    if (page <= 0) page = 1;
    if (page > Utils::NumberOfTipMessages) page = Utils::NumberOfTipMessages;
    if (TipTitle)
        TipTitle->SetText(engine::Localization::Text("Label/Tip") + " " + std::to_string(page) + "/" +
                          std::to_string(Utils::NumberOfTipMessages));
    if (TipText) TipText->SetTerm("Tip/Tip_" + Utils::ZeroPadInt(page, 2));
}

void PauseScreen::ShowNextTip() {
    if (!Utils::playerSave) return;
    int& page = Utils::playerSave->LastTipMessage;
    // Wraps round: from the last page the next is 1, and ShowPreviousTip goes from 1 to the last.
    page = page >= Utils::NumberOfTipMessages ? 1 : page + 1;
    UpdateTipText();
}

void PauseScreen::ShowPreviousTip() {
    if (!Utils::playerSave) return;
    int& page = Utils::playerSave->LastTipMessage;
    page = page <= 1 ? Utils::NumberOfTipMessages : page - 1;
    UpdateTipText();
}

void PauseScreen::UpdateSettingSprites() {
    const auto* settings = Utils::playerData.get();
    if (!settings) return;
    Switch(SoundSprite, "Menu_Icon_Sound", settings->PlaySounds);
    Switch(MusicSprite, "Menu_Icon_Music", settings->PlayMusic);
    Switch(VibrateSprite, "Menu_Icon_Vibrate", settings->PlayVibrations);
}

}  // namespace Mox
