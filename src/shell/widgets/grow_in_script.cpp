/*
 * Moves one scale between 0 and 1 at a steady rate, with GrowDuration as the time for the whole
 * way. GrowIn and ShrinkOut choose the direction and set it running; Update steps the scale and
 * stops at either end.
 */
#include "shell/widgets/grow_in_script.h"

#include <algorithm>

#include "engine/scene_object.h"
#include "shell/widgets/widget_time.h"

namespace Mox {

void GrowInScript::Apply() {
    Object().SetLocalScale({currentScale, currentScale, 1});
}

void GrowInScript::GrowIn() {
    // Only a shrink still under way is picked up where it is, say at 0.4; any other call, even
    // during a grow, starts again from 0.
    if (shrinking && running) {
        shrinking = false;
    } else {
        currentScale = 0;
        Apply();
    }
    shrinking = false;
    growing = true;
    running = true;
    if (SetInactive) Object().SetActive(true);
}

void GrowInScript::ShrinkOut() {
    // The mirror of GrowIn: anything but a grow under way starts from full size.
    if (growing && running) {
        growing = false;
    } else {
        currentScale = 1;
        Apply();
    }
    growing = false;
    shrinking = true;
    running = true;
    if (SetInactive) Object().SetActive(true);
}

void GrowInScript::Update() {
    if (!running || Widgets::LevelPaused()) return;
    const float step = Widgets::FrameTime() / GrowDuration;
    if (growing) {
        currentScale = std::min(currentScale + step, 1.0f);
        Apply();
        if (currentScale >= 1) running = false;
    } else if (shrinking) {
        currentScale = std::max(currentScale - step, 0.0f);
        Apply();
        if (currentScale <= 0) {
            running = false;
            if (SetInactive) Object().SetActive(false);
        }
    }
}

}  // namespace Mox
