/*
 * Turns one half disc through a full circle, from 180 degrees to -180, over two others that stay
 * still. Awake finds the three renderers, Start sets their pose and front or back colour, and
 * Update lowers the angle at a different rate in each half. A level pause holds the angle.
 */
#include "shell/widgets/circle_timer_script.h"

#include <algorithm>

#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "shell/widgets/widget_time.h"

namespace Mox {
namespace {

// Gives null when the child or its renderer is missing, which is why each use of a half checks it
// first.
engine::SpriteRenderer* Half(engine::SceneObject& timer, const char* name) {
    auto* part = timer.FindDeep(name);
    return part ? part->GetComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

void CircleTimerScript::Awake() {
    circle1 = Half(Object(), "LoadingCircle1");
    circle2 = Half(Object(), "LoadingCircle2");
    circle3 = Half(Object(), "LoadingCircle3");
}

void CircleTimerScript::Start() {
    if (circle1) {
        circle1->Object().SetLocalRotation(180);
        circle1->Color = FrontColor;
    }
    if (circle2) {
        circle2->Object().SetLocalRotation(0);
        circle2->Color = FrontColor;
    }
    if (circle3) {
        circle3->Object().SetLocalRotation(180);
        circle3->Color = BackColor;
    }
    angle = 180;
}

void CircleTimerScript::Update() {
    if (Widgets::LevelPaused()) return;
    const float dt = Widgets::FrameTime();
    if (angle > 0) {
        // 180 degrees at 72 a second take 2.5 seconds; the 90 used below takes 2.
        angle -= dt * 72;
        // Crossing zero happens once: from 0.5 a frame of 0.02 seconds gives -0.94, and later
        // frames take the other branch.
        if (angle < 0) {
            // Past half way the back colour shows through the second half.
            if (circle2) circle2->Color = BackColor;
            if (circle3) {
                glm::vec3 at = circle3->Object().LocalPosition();
                circle3->Object().SetLocalPosition({at.x, at.y, at.z - 0.5f});
            }
        }
    } else if (angle > -180) {
        angle = std::max(angle - dt * 90, -180.0f);
    }
    if (circle1) circle1->Object().SetLocalRotation(angle);
}

}  // namespace Mox
