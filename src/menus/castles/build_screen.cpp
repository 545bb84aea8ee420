/*
 * Runs the castle picker, with ShowPage as the one place that fills the screen: it wraps the page
 * number, then sets texts, badge, select button and castle picture, and stores the page in index.
 * Opening, paging, selecting and refreshing all go through it. Button clicks arrive at OnButton
 * and are told apart by object name. The selection itself lives in Utils, so the select button's
 * state is worked out afresh on each page shown.
 */
#include "menus/castles/build_screen.h"

#include <array>

#include "core/player_save.h"
#include "core/utils_castle.h"
#include "core/utils_saving.h"
#include "core/utils_state.h"
#include "engine/button.h"
#include "engine/localization.h"
#include "engine/particles.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "menus/backdrop/menu_castle.h"
#include "shell/services/game_audio_manager.h"
#include "shell/widgets/popup_dialog.h"

namespace Mox {
namespace {

namespace Utils = Common::Utils;
using Sound = GameAudioManager::MenuSoundEffect;

// The key is a stem: ShowPage adds "_Title" and "_Desc" to it for the two texts.
struct CastlePage {
    const char* key;
    int towers;
};

// By page, which is also the castle's number; the ice castle is the newest.
constexpr std::array<CastlePage, BuildScreen::PageCount> Pages{{
    {"Build/Castle_Default", 10},
    {"Build/Castle_Dwarf", 8},
    {"Build/Castle_Dark", 7},
    {"Build/Castle_Freeze", 7},
}};
constexpr int NewestPage = 3;

// The flags are read anew on every call, so a castle gained while the menu is up counts at once.
// Their order must match Pages, and the range check comes before the lookup.
bool Available(int castle) {
    const bool has[] = {true, Utils::HasCastle1, Utils::HasCastle2, Utils::HasCastle3};
    return castle >= 0 && castle < BuildScreen::PageCount && has[castle];
}

bool SeenNewest() {
    return Utils::playerSave->SeenBuildIceCastle;
}

}  // namespace

int BuildScreen::TowerCountOf(int page) {
    return page >= 0 && page < PageCount ? Pages[page].towers : 0;
}

void BuildScreen::Awake() {
    for (int page = 0; page < PageCount; ++page)
        localiseKeys[page] = Pages[page].key;
    // Every entry must point to a button by the time Awake runs.
    for (auto* button : Buttons)
        button->Clicked.connect(sigc::mem_fun(*this, &BuildScreen::OnButton));
}

void BuildScreen::Start() {
    ShowPage(index);
    Hide(false);
}

void BuildScreen::Show(bool animate) {
    // Until the newest castle has been seen, each opening starts at page 3; after that it starts
    // at the page last shown, which index still holds.
    ShowPage(SeenNewest() ? index : NewestPage);
    if (popupScript) popupScript->Show(animate);
}

void BuildScreen::Hide(bool animate) {
    // Only a close the player saw counts as having seen the newest castle.
    if (animate && !SeenNewest()) {
        Utils::playerSave->SeenBuildIceCastle = true;
        if (BuildMenuAlert) BuildMenuAlert->SetActive(false);
    }
    if (popupScript) popupScript->Hide(animate);
    // Comes after the seen flag is set, so that the save can take it in.
    StartRoutine(Utils::Save(0.3f));
}

bool BuildScreen::IsOpen() const {
    return popupScript && popupScript->IsActive();
}

// The result tells the caller whether the press was used up here; a closed picker leaves it for
// others.
bool BuildScreen::HandleBackButton() {
    if (!IsOpen()) return false;
    Hide(true);
    return true;
}

void BuildScreen::OnButton(engine::Button& button) {
    // The names must match those of the scene objects; a button with another name does nothing.
    const std::string& name = button.Object().Name();
    if (name == "Build_Close") {
        Hide(true);
    } else if (name == "Build_Next") {
        PlayMenuEffect(Sound::Button);
        ShowPage(index + 1);
    } else if (name == "Build_Prev") {
        PlayMenuEffect(Sound::Button);
        ShowPage(index - 1);
    } else if (name == "Build_Select") {
        HandleSelectButton();
    }
}

void BuildScreen::ShowPage(int newIndex) {
    // Paging goes round: next from page 3 asks for 4 and gets 0, previous from page 0 asks for -1
    // and gets 3.
    if (newIndex < 0) newIndex = PageCount - 1;
    if (newIndex >= PageCount) newIndex = 0;
    const std::string& key = localiseKeys[newIndex];
    if (Title) Title->SetTerm(key + "_Title");
    if (Description) Description->SetTerm(key + "_Desc");
    if (NewItemBadge) NewItemBadge->SetActive(newIndex == NewestPage && !SeenNewest());
    if (TowerCount)
        TowerCount->SetTerm("Label/CastleTowerCount", {{"[X]", std::to_string(TowerCountOf(newIndex))}});
    SetupSelectButtonAsActive(Utils::GetSelectedCastle() == newIndex);
    // The castle's effect plays only when the page really changes, so index has to keep the old
    // page until after this call.
    UpdateGraphic(newIndex, newIndex != index);
    index = newIndex;
}

void BuildScreen::UpdateGraphic(int page, bool animate) {
    if (!castle) return;
    castle->Show();
    castle->SetupCastle(page, animate);
}

void BuildScreen::SetupSelectButtonAsActive(bool active) {
    if (SelectButtonLabel) {
        SelectButtonLabel->SetTerm(active ? "Label/Active" : "Label/Select");
        SelectButtonLabel->Object().SetActive(true);
    }
    if (SelectButton) SelectButton->SetSprite(active ? "Menu_Button_Grey" : "Menu_Button_Green");
    if (SelectButtonScript) {
        // The castle in use cannot be selected a second time; its button goes grey and takes no
        // clicks.
        SelectButtonScript->Interactable = !active;
        SelectButtonScript->PressedSprite = active ? "Menu_Button_Grey_Pressed" : "Menu_Button_Green_Pressed";
    }
}

void BuildScreen::HandleSelectButton() {
    PlayMenuEffect(Sound::Button);
    // A castle the game does not have is not taken, and the castle in use stays.
    if (!Available(index)) return;
    // Stored before ShowPage runs below, which compares the selection with the page and so turns
    // the button to its active state. As the page stays the same, the castle's own effect does not
    // play again.
    Utils::SetSelectedCastle(index);
    if (StarEffect) {
        StarEffect->Object().SetActive(true);
        StarEffect->Play();
    }
    PlayMenuEffect(Sound::Upgrade);
    ShowPage(index);
}

// Only the first flag counts; ShowPage redraws the picture together with the texts.
void BuildScreen::Refresh(bool description, bool) {
    if (description) ShowPage(index);
}

}  // namespace Mox
