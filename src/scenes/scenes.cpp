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
    // 600 x 960 always shows; a wider or taller screen sees more around it.
    float aspect = static_cast<float>(engine::Screen::Width()) / std::max(1, engine::Screen::Height());
    camera.OrthoSize = aspect >= 600.0f / 960.0f ? 480.0f : 300.0f / aspect;
    return camera;
}

void RegisterScenes(engine::World& world) {
    world.RegisterScene(BootScene, BuildBootScene);
    world.RegisterScene("SplashScene", BuildSplashScene);
}

}  // namespace scenes
