#include "engine/camera.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "scenes/builders.h"
#include "shell/splash_screen.h"

namespace scenes {

void BuildSplashScene(engine::Scene& scene) {
    auto& camera = MakeCamera(scene);
    auto& root = scene.Create("Splash");
    auto& background = scene.Create("Background", &root);
    background.AddComponent<engine::SpriteRenderer>("UI_Splash");
    background.SetLocalPosition({0, 0, 10});

    auto& logo = scene.Create("Logo", &root);
    logo.AddComponent<engine::SpriteRenderer>("UI_Logo");
    logo.SetLocalPosition({0, 120, 0});

    auto& caption = scene.Create("Caption", &root);
    auto& label = caption.AddComponent<engine::TextLabel>();
    label.SetText("Dig deep. Hold the castle.");
    label.FontSize = 300;
    label.Outline = 3;
    label.Box = {520, 80};
    caption.SetLocalPosition({0, -260, 0});

    auto& splash = root.AddComponent<SplashScreen>();
    splash.MainCamera = &camera;
    scene.SetController(splash);
}

}  // namespace scenes
