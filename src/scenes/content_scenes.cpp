#include "engine/button.h"
#include "engine/camera.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "scenes/builders.h"
#include "scenes/kit.h"
#include "scenes/shared_screens.h"
#include "shell/start/persistent_objects_setup.h"
#include "shell/start/pre_scene_clear.h"

namespace scenes {
namespace {

struct Places {
    engine::SceneObject* loading;
    engine::SceneObject* help;
    engine::SceneObject* achievements;
    engine::SceneObject* leaderboards;
};

/// The camera's places for the shared screens: the doors in front of everything, the
/// encyclopedia and the achievements list in front of the scene.
Places SharedScreenPlaces(engine::Camera& camera) {
    auto& scene = camera.Object().GetScene();
    auto& loading = scene.Create("Placeholder_LoadingScreen", &camera.Object());
    // Well in front: the battle's heads-up display and end windows stand up to 60 before the camera.
    loading.SetLocalPosition({0, 0, -100});
    auto& help = scene.Create("Placeholder_HelpScreen", &camera.Object());
    help.SetLocalPosition({0, 0, 4});
    auto& achievements = scene.Create("Placeholder_AchievementsScreen", &camera.Object());
    achievements.SetLocalPosition({0, 0, 4.5f});
    // Where the set itself would hold the window; in the battle it moves forward with the others,
    // so that the survival results' leaderboard button opens it in front of them.
    auto& leaderboards = scene.Create("Placeholder_LeaderboardsWindow", &camera.Object());
    leaderboards.SetLocalPosition({0, 0, 1.8f});
    return {&loading, &help, &achievements, &leaderboards};
}

}  // namespace

void SetUpPersistentObjects(engine::Scene& scene, engine::Camera& camera) {
    Places places = SharedScreenPlaces(camera);
    auto& setup = scene.Create("PersistentObjectsSetup").AddComponent<Mox::PersistentObjectsSetup>();
    setup.MainCamera = &camera;
    setup.Template_PersistentObjects = BuildPersistentSet;
    setup.Placeholder_LoadingScreen = places.loading;
    setup.Placeholder_HelpScreen = places.help;
    setup.Placeholder_AchievementsScreen = places.achievements;
    setup.Placeholder_LeaderboardsWindow = places.leaderboards;
    BuildAchievementNotice(camera.Object());
}

// A pre-scene has the screen alone while the scene it loads is built. Its own camera keeps the
// closed loading doors, which wait at the world's origin meanwhile, on the screen, instead of a
// black frame flashing between the two scenes; it steps aside once the new scene's camera is up.
namespace {
engine::Camera& HandOverCamera(engine::Scene& scene) {
    engine::Camera& camera = MakeCamera(scene);
    // Not the main camera: the scene being built looks for its own by that tag.
    camera.Object().SetTag("HandOverCamera");
    return camera;
}
}  // namespace

void BuildMenuPreScene(engine::Scene& scene) {
    auto& clear = scene.Create("PreMenuClear").AddComponent<Mox::PreMenuClearScript>();
    clear.HandOverCamera = &HandOverCamera(scene);
    scene.SetController(clear);
}

void BuildGamePreScene(engine::Scene& scene) {
    auto& clear = scene.Create("PreGameClear").AddComponent<Mox::PreGameClearScript>();
    clear.HandOverCamera = &HandOverCamera(scene);
    scene.SetController(clear);
}

}  // namespace scenes
