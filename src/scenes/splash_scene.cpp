/*
 * Lays out the splash picture with sky and earth stretched around it, then makes the splash script
 * the scene's controller.
 */
#include "engine/camera.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "scenes/builders.h"
#include "scenes/kit.h"
#include "shell/start/splash_screen.h"

namespace scenes {

void BuildSplashScene(engine::Scene& scene) {
    auto& camera = MakeCamera(scene);
    auto& root = scene.Create("Splash");
    root.SetLocalPosition({0, 0, 10});
    // Sky above and earth below stretch to any screen; the picture stands in the middle.
    glm::vec2 half = camera.HalfExtents();
    // The band runs from y 380 to the screen's top plus a margin. At a half height of 480 it is
    // centred on 430 and scaled by 5.125.
    auto& sky = kit::Picture(root, "Sky", "Splash_Top", {0, half.y / 2 + 190}, 0.01f);
    sky.Object().SetLocalScale({half.x * 2 / 32 + 1, (half.y - 380) / 32 + 2, 1});
    auto& earth = kit::Picture(root, "Earth", "Splash_Bottom", {0, -(half.y / 2 + 190)}, 0.01f);
    earth.Object().SetLocalScale({half.x * 2 / 32 + 1, (half.y - 380) / 32 + 2, 1});
    kit::Picture(root, "Picture", "Splash_Picture");

    auto& splash = root.AddComponent<SplashScreen>();
    splash.MainCamera = &camera;
    scene.SetController(splash);
}

}  // namespace scenes
