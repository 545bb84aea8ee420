/*
 * Swings the sprite's alpha on a sine of scaled time and, if pulseScale is set, moves the size
 * back and forth between 1 and scaleSize. Both stand still while the level is paused.
 */
#include "shell/widgets/pulse_script.h"

#include <cmath>

#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "shell/widgets/widget_time.h"

void PulseScript::Start() {
    sprite = Object().GetComponent<engine::SpriteRenderer>();
    scale = {1, 1, 1};
    transparencyColor = transparencyColorIsWhite ? glm::vec4{1, 1, 1, 1} : glm::vec4{0, 0, 0, 1};
}

void PulseScript::Update() {
    if (Mox::Widgets::LevelPaused()) return;
    // A larger speed swings more slowly, as it divides the time: at 2 a full swing takes about
    // 12.6 s.
    const float wave = std::sin(static_cast<float>(engine::Time::ScaledTime()) / speed);
    transparencyColor.a = halfPulse ? wave * 0.25f + 0.75f : wave * 0.5f + 0.5f;
    if (sprite) sprite->Color = transparencyColor;
    if (!pulseScale) return;
    const float step = Mox::Widgets::FrameTime() / 6;
    if (scaleUp) {
        scale.x += step;
        scale.y += step;
        if (scale.x >= scaleSize) {
            scale.x = scale.y = scaleSize;
            scaleUp = false;
        }
    } else {
        scale.x -= step;
        scale.y -= step;
        if (scale.x <= 1) {
            scale.x = scale.y = 1;
            scaleUp = true;
        }
    }
    Object().SetLocalScale(scale);
}
