/*
 * Counts game time down, then loads MenuScene once, provided the world has a scene of that name.
 */
#include "shell/splash_screen.h"

#include "engine/scene.h"
#include "engine/time.h"

void SplashScreen::Start() {
    engine::Time::SetTimeScale(1);
}

void SplashScreen::Update() {
    waitCounter -= engine::Time::DeltaTime();
    if (waitCounter > 0 || leaving) return;
    leaving = true;
    if (GetWorld().HasScene("MenuScene")) GetWorld().LoadScene("MenuScene");
}
