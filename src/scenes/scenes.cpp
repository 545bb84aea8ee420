#include "scenes/scenes.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "scenes/builders.h"

namespace scenes {

engine::Camera& MakeCamera(engine::Scene& scene) {
    auto& object = scene.Create("Main Camera");
    object.SetTag("MainCamera");
    auto& camera = object.AddComponent<engine::Camera>();
    // Zoom is screen pixels per design unit: 600 x 960 always shows, a wider or taller screen sees
    // more around it.
    camera.OrthoSize = engine::Screen::Height() / 2.0f;
    camera.Zoom = std::min(engine::Screen::Width() / 600.0f, engine::Screen::Height() / 960.0f);
    return camera;
}

void RegisterScenes(engine::World& world) {
    world.RegisterScene(BootScene, BuildBootScene);
    world.RegisterScene("SplashScene", BuildSplashScene);
    world.RegisterScene("MenuPreScene", BuildMenuPreScene);
    world.RegisterScene("MenuScene", BuildMenuScene);
    world.RegisterScene("GamePreScene", BuildGamePreScene);
    world.RegisterScene("GameScene", BuildGameScene);
}

}  // namespace scenes
