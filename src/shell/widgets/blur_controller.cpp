/*
 * Turns a blur size into a camera strength from 0 to 1 and moves it between clear and BlurSize, at
 * once or over time. Changes of size go through Apply, which remembers the size even while
 * disabled, so that SetEnabled can bring it back.
 */
#include "shell/widgets/blur_controller.h"

#include <algorithm>

#include "core/mathfx.h"
#include "engine/camera.h"
#include "engine/scene_object.h"
#include "shell/widgets/widget_time.h"

namespace Mox {
namespace {

constexpr float Clear = 3;
// The size at which the camera blurs as much as it can.
constexpr float FullBlurSize = 10;

}  // namespace

void BlurController::Awake() {
    if (ParentObject) ParentObjectY = ParentObject->Position().y;
}

void BlurController::Apply(float value) {
    size = value;
    // A size of 6.5 gives (6.5 - 3) / (10 - 3) = 0.5.
    if (Blur) Blur->Blur = enabled ? std::clamp((value - Clear) / (FullBlurSize - Clear), 0.0f, 1.0f) : 0.0f;
}

void BlurController::Animate(float from, float to, bool animate) {
    if (!animate) {
        animating = false;
        Apply(to);
        return;
    }
    startSize = from;
    endSize = to;
    effectCounter = 0;
    animating = true;
}

void BlurController::ShowBlur(bool animate) {
    Animate(Clear, BlurSize, animate);
}

void BlurController::HideBlur(bool animate) {
    Animate(BlurSize, Clear, animate);
}

void BlurController::SetEnabled(bool enable) {
    if (ParentObject) {
        glm::vec3 at = ParentObject->Position();
        // Worked out from the height recorded in Awake, not the current one, so repeated calls do
        // not add up.
        ParentObject->SetPosition({at.x, enable ? ParentObjectY - 1 : ParentObjectY, at.z});
    }
    enabled = enable;
    Apply(size);
}

void BlurController::Update() {
    if (!animating) return;
    effectCounter += Widgets::FrameTime();
    Apply(Common::Mathfx::Lerp(startSize, endSize, std::min(effectCounter, 1.0f)));
    if (effectCounter >= 1) animating = false;
}

}  // namespace Mox
