#include "engine/button.h"
#include "engine/camera.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "scenes/builders.h"
#include "scenes/kit.h"
#include "scenes/shared_screens.h"
#include "shell/persistent_objects_setup.h"
#include "shell/pre_scene_clear.h"
#include "shell/scene_hand_over.h"

namespace scenes {
namespace {

struct Places {
    engine::SceneObject* loading;
    engine::SceneObject* help;
    engine::SceneObject* achievements;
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
    return {&loading, &help, &achievements};
}

void Backdrop(engine::SceneObject& root, engine::Camera& camera, const char* sky, const char* ground) {
    glm::vec2 half = camera.HalfExtents();
    auto& top = kit::Picture(root, "Sky", sky, {0, half.y / 2}, 0.01f);
    top.Object().SetLocalScale({half.x * 2 / 32 + 1, half.y / 32 + 1, 1});
    auto& bottom = kit::Picture(root, "Ground", ground, {0, -half.y / 2}, 0.01f);
    bottom.Object().SetLocalScale({half.x * 2 / 32 + 1, half.y / 32 + 1, 1});
}

/// A column of wide buttons, top to bottom.
void ButtonColumn(engine::SceneObject& parent, Mox::SceneHandOver& hand, float top, kit::Colour colour,
                  std::initializer_list<std::pair<const char*, const char*>> buttons) {
    float y = top;
    for (auto [name, term] : buttons) {
        auto& button = kit::TextButton(parent, name, term, colour, {380, 96});
        button.Object().SetLocalPosition({0, y, -0.01f});
        hand.Buttons.push_back(&button);
        y -= 120;
    }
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
    BuildAchievementNotice(camera.Object());
}

void BuildMenuScene(engine::Scene& scene) {
    auto& camera = MakeCamera(scene);
    auto& root = scene.Create("Menu");
    root.SetLocalPosition({0, 0, 10});
    auto& hand = root.AddComponent<Mox::SceneHandOver>();
    hand.SceneSide = Mox::SceneHandOver::Side::Menu;
    scene.SetController(hand);
    SetUpPersistentObjects(scene, camera);

    Backdrop(root, camera, "Splash_Top", "Splash_Bottom");
    kit::Picture(root, "Logo", "Logo_Vellmoor", {0, 300}, -0.001f);
    auto& play = kit::TextButton(root, "MM_Play", "Label/Play", kit::Colour::Green, {380, 96});
    play.Object().SetLocalPosition({0, 80, -0.01f});
    hand.Buttons.push_back(&play);
    ButtonColumn(root, hand, -40, kit::Colour::Blue,
                 {{"MM_Help", "Label/Encyclopedia"},
                  {"MM_Achievements", "Menu/Achievements"},
                  {"MM_Leaderboards", "Menu/Leaderboards"}});
}

void BuildMenuPreScene(engine::Scene& scene) {
    auto& clear = scene.Create("PreMenuClear").AddComponent<Mox::PreMenuClearScript>();
    scene.SetController(clear);
}

void BuildGamePreScene(engine::Scene& scene) {
    auto& clear = scene.Create("PreGameClear").AddComponent<Mox::PreGameClearScript>();
    scene.SetController(clear);
}

}  // namespace scenes
