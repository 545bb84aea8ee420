/*
 * Builds one set of shared objects when none exists, publishes pointers to its parts as globals
 * and hangs it under the camera of each scene that uses it. Awake deals with the root, then Start
 * moves the four shared screens to the scene's placeholders. ResetPersisentObjects undoes both, so
 * that the set does not go down with the scene. If the root is destroyed all the same,
 * PersistentSetRoot clears the globals and the next Awake builds a new set.
 */
#include "shell/start/persistent_objects_setup.h"

#include <array>
#include <vector>

#include "core/utils_persistent.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "shell/screens/achievements_screen.h"
#include "shell/screens/help_menu.h"
#include "shell/screens/leaderboards_window.h"
#include "shell/screens/loading_screen.h"
#include "shell/services/ad_default.h"
#include "shell/services/ad_manager.h"
#include "shell/services/game_audio_manager.h"
#include "shell/services/social_utils.h"

namespace Mox {
namespace {

namespace Utils = Common::Utils;

template <typename T>
T* FindInSet(engine::SceneObject& root) {
    return root.GetComponentInChildren<T>(true);
}

void HangUnder(engine::Component* screen, engine::SceneObject* parent) {
    // Without a placeholder the screen stays where it is.
    if (!screen || !parent) return;
    screen->Object().SetParent(parent);
    // Puts the screen exactly on its placeholder, whatever offset it had under its last parent.
    screen->Object().SetLocalPosition({0, 0, 0});
}

}  // namespace

void PersistentObjectsSetup::Awake() {
    if (Utils::persistentObjectsParent == nullptr) {
        engine::Log("Loading Persistent Objects");
        // The template must be set whenever no set exists yet, since calling an empty
        // std::function throws.
        auto& root = Template_PersistentObjects(Object().GetScene());
        // Ties the globals filled below to the life of the root; without it they would dangle once
        // the set is destroyed.
        root.AddComponent<PersistentSetRoot>();
        Utils::persistentObjectsParent = &root;
        Utils::gameAudioManager = FindInSet<GameAudioManager>(root);
        Utils::socialUtils = FindInSet<SocialUtils>(root);
        Utils::adManager = FindInSet<AdManager>(root);
        Utils::adDefault = FindInSet<AdDefault>(root);
        Utils::helpScreen = FindInSet<HelpMenu>(root);
        Utils::achievementsScreen = FindInSet<AchievementsScreen>(root);
        Utils::leaderboardsWindow = FindInSet<LeaderboardsWindow>(root);
        Utils::loadingScreen = FindInSet<LoadingScreen>(root);
    } else {
        engine::Log("NOT Loading Persistent Objects");
    }
    // Not null on either branch: the first has just set it, the second found it set.
    auto& root = *Utils::persistentObjectsParent;
    if (MainCamera) {
        root.SetParent(&MainCamera->Object());
        root.SetLocalPosition({0, 0, 2});
    }
    // Done in each scene and not only when the set is built, because the set outlives the camera
    // it was last given.
    if (Utils::adDefault) Utils::adDefault->SetCamera(MainCamera);
    Utils::mainCamera = MainCamera;
}

void PersistentObjectsSetup::Start() {
    Utils::SetPersistentObjectsButtonCamera(MainCamera);
    HangUnder(Utils::loadingScreen, Placeholder_LoadingScreen);
    HangUnder(Utils::helpScreen, Placeholder_HelpScreen);
    // A screen left open in the last scene starts hidden in this one. The loading screen is hung
    // but not hidden here, so it keeps its state.
    if (Utils::helpScreen) Utils::helpScreen->Hide(false);
    HangUnder(Utils::achievementsScreen, Placeholder_AchievementsScreen);
    if (Utils::achievementsScreen) Utils::achievementsScreen->Hide(false);
    HangUnder(Utils::leaderboardsWindow, Placeholder_LeaderboardsWindow);
    if (Utils::leaderboardsWindow) Utils::leaderboardsWindow->Hide(false);
}

void PersistentSetRoot::OnDestroy() {
    // If another set has been published by now, the globals belong to that one and must survive
    // the end of this root.
    if (Utils::persistentObjectsParent != &Object()) return;
    Utils::persistentObjectsParent = nullptr;
    Utils::gameAudioManager = nullptr;
    Utils::socialUtils = nullptr;
    Utils::adManager = nullptr;
    Utils::adDefault = nullptr;
    Utils::helpScreen = nullptr;
    Utils::achievementsScreen = nullptr;
    Utils::leaderboardsWindow = nullptr;
    Utils::loadingScreen = nullptr;
    Utils::mainCamera = nullptr;
}

}  // namespace Mox

namespace Mox::Common::Utils {
namespace {

/// The shared screens that stand in a scene's placeholders, outside the set's own tree.
std::array<engine::Component*, 4> HungScreens() {
    // Read afresh on each call. Entries are null when the set lacks that screen or does not exist,
    // so callers test each one.
    return {loadingScreen, helpScreen, achievementsScreen, leaderboardsWindow};
}

}  // namespace

void ResetPersisentObjects() {
    engine::SceneObject* root = persistentObjectsParent;
    if (!root) return;
    // The shared screens come home from the scene's placeholders before the scene goes.
    for (engine::Component* screen : HungScreens())
        if (screen) screen->Object().SetParent(root);
    // Comes after the screens are home, so that they leave the scene along with the root.
    // LoaderScript keeps the set across scenes only if its root has no parent.
    root->SetParent(nullptr);
    mainCamera = nullptr;
    // Nothing of the set may look through the camera of a scene that is about to go.
    SetPersistentObjectsButtonCamera(nullptr);
    if (adDefault) adDefault->SetCamera(nullptr);
}

void SetPersistentObjectsButtonCamera(engine::Camera* camera) {
    if (!persistentObjectsParent) return;
    // Screens directly under the root are covered by the first search, so the parent test below
    // keeps their buttons from being gathered twice.
    std::vector<engine::Button*> buttons;
    persistentObjectsParent->GetComponentsInChildren(buttons, true);
    // The shared screens may stand in a scene's placeholders, outside the set's own tree.
    for (engine::Component* screen : HungScreens())
        if (screen && screen->Object().Parent() != persistentObjectsParent)
            screen->Object().GetComponentsInChildren(buttons, true);
    for (auto* button : buttons)
        button->TouchCamera = camera;
}

}  // namespace Mox::Common::Utils
