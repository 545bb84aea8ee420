/*
 * Joins a content scene to the shared objects reached through Utils: loading doors, sound, social
 * service and pop-up screens. Awake connects the buttons, Start opens the doors and picks the
 * music, and Update passes the back key to the screens. Leaving takes two steps: Leave shuts the
 * doors, and their finished signal calls OnDoorsShut, which changes the scene. The shared pointers
 * are tested before use, so a scene also runs without them.
 */
#include "shell/scene_hand_over.h"

#include "core/player_data.h"
#include "core/utils_persistent.h"
#include "core/utils_saving.h"
#include "core/utils_scenes.h"
#include "core/utils_state.h"
#include "engine/button.h"
#include "engine/input.h"
#include "engine/scene_object.h"
#include "shell/achievements_screen.h"
#include "shell/ad_default.h"
#include "shell/diamonds_received_dialog.h"
#include "shell/game_audio_manager.h"
#include "shell/help_menu.h"
#include "shell/leaderboards_window.h"
#include "shell/loading_screen.h"
#include "shell/social_utils.h"

namespace Mox {
namespace {

namespace Utils = Common::Utils;
using Utils::Scenes;

// Looks the screen up under the persistent parent at each call; null when that parent is not
// there.
template <typename T>
T* SharedScreen() {
    auto* root = Utils::persistentObjectsParent;
    return root ? root->GetComponentInChildren<T>(true) : nullptr;
}

void PlayButtonSound() {
    if (Utils::gameAudioManager)
        Utils::gameAudioManager->PlayMenuSound(GameAudioManager::MenuSoundEffect::Button);
}

}  // namespace

void SceneHandOver::Awake() {
    for (auto* button : Buttons)
        button->Clicked.connect(sigc::mem_fun(*this, &SceneHandOver::OnButton));
}

void SceneHandOver::Start() {
    auto* doors = Utils::loadingScreen;
    // Cold means the menu with no active level number. Play sets the number to 1 if there was
    // none, so a menu entered with a number set opens the doors with the animation instead.
    const bool coldStart = SceneSide == Side::Menu && !Utils::ActiveLevelNumber;
    if (doors) {
        if (coldStart) {
            doors->Hide(false);
        } else {
            // The doors are first put up without animation, so that the animated opening starts
            // from shut doors.
            doors->Show(false);
            doors->Hide(true);
        }
    }
    if (auto* social = dynamic_cast<SocialUtils*>(Utils::socialUtils)) {
        // Connected before the automatic login below, so that its result cannot be missed.
        social->LoginComplete.connect(sigc::mem_fun(*this, &SceneHandOver::OnLoginComplete));
        if (coldStart && Utils::playerData && Utils::playerData->AutoGameHubLogin)
            social->LoginToGameHub(false, false, false);
    }
    if (SceneSide == Side::Menu) {
        if (coldStart && Utils::adDefault) Utils::adDefault->Hide(false);
        if (Utils::gameAudioManager) Utils::gameAudioManager->PlayMusic(GameAudioManager::MusicTrack::Menu);
    }
}

void SceneHandOver::Update() {
    if (engine::Input::BackPressed()) HandleBackButton();
}

bool SceneHandOver::HandleBackButton() {
    // The order decides which open screen gets the key: the first that uses it ends the search, so
    // one press closes one screen.
    if (Utils::helpScreen && Utils::helpScreen->HandleBackButton()) return true;
    if (Utils::achievementsScreen && Utils::achievementsScreen->HandleBackButton()) return true;
    if (auto* boards = SharedScreen<LeaderboardsWindow>(); boards && boards->HandleBackButton()) return true;
    if (auto* diamonds = SharedScreen<ShopIAPDialog>(); diamonds && diamonds->HandleBackButton()) return true;
    return false;
}

void SceneHandOver::Leave(Scenes target) {
    // A second press while the doors close is ignored, so the signal is connected once and the
    // first target stands. Without a loading screen nothing would report the doors shut, so the
    // scene stays.
    if (leaving || !Utils::loadingScreen) return;
    leaving = true;
    leavingFor = target;
    Utils::loadingScreen->LoadingFinishedAnimating.connect(sigc::mem_fun(*this, &SceneHandOver::OnDoorsShut));
    Utils::loadingScreen->Show(true);
}

void SceneHandOver::OnDoorsShut() {
    // Only the game side saves, and it does so before the scene is changed.
    if (SceneSide == Side::Game) Utils::Save();
    Utils::ChangeScene(leavingFor, false);
}

void SceneHandOver::ShowAchievements() {
    auto* social = dynamic_cast<SocialUtils*>(Utils::socialUtils);
    // Signed out the game's own list opens; it never asks the player to sign in.
    if (social && social->IsLoggedIntoGameHub())
        social->ShowAchievementsUI(false);
    else if (Utils::achievementsScreen)
        Utils::achievementsScreen->Show(true);
}

void SceneHandOver::OnLoginComplete(bool success, bool showAchievements, bool showLeaderboards) {
    if (!success) return;
    auto* social = dynamic_cast<SocialUtils*>(Utils::socialUtils);
    if (!social) return;
    // When both flags are set the achievements win and the leaderboards stay closed.
    if (showAchievements)
        social->ShowAchievementsUI(false);
    else if (showLeaderboards)
        social->ShowLeaderboardUI(false);
}

void SceneHandOver::OnButton(engine::Button& button) {
    // Buttons are told apart by object name alone; one with any other name does nothing.
    const auto& name = button.Object().Name();
    if (name == "MM_Help" || name == "PS_Help") {
        PlayButtonSound();
        if (Utils::helpScreen) Utils::helpScreen->Show(true);
    } else if (name == "MM_Achievements" || name == "PS_Achievements") {
        PlayButtonSound();
        ShowAchievements();
    } else if (name == "MM_Leaderboards") {
        PlayButtonSound();
        if (auto* social = dynamic_cast<SocialUtils*>(Utils::socialUtils)) social->ShowLeaderboardUI(true);
    } else if (name == "MM_Play" || name == "PS_Retry") {
        PlayButtonSound();
        // Only a missing number becomes 1; a level already chosen is kept, so a retry plays the
        // same one.
        if (!Utils::ActiveLevelNumber) Utils::ActiveLevelNumber = 1;
        Leave(Scenes::PreGame);
    } else if (name == "PS_Menu") {
        PlayButtonSound();
        Leave(Scenes::PreMenu);
    }
}

}  // namespace Mox
