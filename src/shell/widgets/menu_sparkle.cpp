/*
 * Runs a glint through a repeating round of pause, growth, half-second hold and shrinking. One
 * counter between 0 and 1 drives both its size and its alpha.
 */
#include "shell/widgets/menu_sparkle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "shell/widgets/widget_time.h"

namespace Mox {

void MenuSparkle::Start() {
    if (SparkleSprite) SparkleSprite->Color.a = 0;
    pauseCounter = StartDelay;
}

void MenuSparkle::Update() {
    const float dt = Widgets::FrameTime();
    if (pauseCounter > 0) {
        pauseCounter -= dt;
        return;
    }
    if (waitCounter > 0) {
        waitCounter -= dt;
    } else if (directionIn) {
        counter += dt * 0.6f;
        if (counter >= 1) {
            directionIn = false;
            counter = 1;
            waitCounter = 0.5f;
        }
    } else {
        counter -= dt * 0.6f;
        if (counter <= 0) {
            counter = 0;
            directionIn = true;
            // This frame still goes on to draw the glint at counter 0, so it is invisible before
            // the early return above stops the drawing.
            pauseCounter = RepeatDelay;
        }
    }
    if (!SparkleSprite) return;
    // The sine makes the size run ahead of the alpha: at counter 0.5 the scale is about 0.71 of
    // its maximum.
    const float s = std::clamp(std::sin(counter * std::numbers::pi_v<float> / 2), 0.0f, 1.0f);
    auto& glint = SparkleSprite->Object();
    glint.SetLocalScale({maxScaleX * s, maxScaleY * s, 1});
    glint.SetLocalRotation(glint.LocalRotation() + dt * 120);
    SparkleSprite->Color.a = counter;
}

}  // namespace Mox
