/*
 * Frees unused assets, waits out a countdown in game time and then changes to the menu once.
 */
#include "shell/start/splash_screen.h"

#include <algorithm>

#include "core/utils_scenes.h"
#include "core/utils_screen.h"
#include "engine/camera.h"
#include "engine/drawable.h"
#include "engine/time.h"

void SplashScreen::Awake() {
    // The floor keeps the zoom above zero: a ZoomFactor of 0 gives 0.01.
    if (MainCamera) MainCamera->Zoom = std::max(Mox::Common::Utils::ZoomFactor, 0.01f);
    engine::ReleaseUnusedAssets();
}

void SplashScreen::Start() {
    engine::Time::SetTimeScale(1);
}

void SplashScreen::Update() {
    waitCounter -= engine::Time::DeltaTime();
    if (waitCounter > 0 || leaving) return;
    leaving = true;
    Mox::Common::Utils::ChangeScene(Mox::Common::Utils::Scenes::Menu, false);
}
