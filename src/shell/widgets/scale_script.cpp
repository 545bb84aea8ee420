/*
 * Moves a uniform scale towards EndScale a step a frame, holding still while the level is paused.
 * ScaleIn and ScaleOut start a run through Begin, and Update ends it.
 */
#include "shell/widgets/scale_script.h"

#include <algorithm>

#include "engine/scene_object.h"
#include "shell/widgets/widget_time.h"

namespace Mox {

void ScaleScript::Begin(float startScale, float endScale, float duration, bool grow) {
    CurrentScale = startScale;
    EndScale = endScale;
    growIn = grow;
    Duration = duration;
    Object().SetLocalScale({startScale, startScale, 1});
    running = true;
}

void ScaleScript::ScaleIn(float startScale, float endScale, float duration) {
    Begin(startScale, endScale, duration, true);
}

void ScaleScript::ScaleOut(float startScale, float endScale, float duration, bool hideOnComplete) {
    HideOnComplete = hideOnComplete;
    Begin(startScale, endScale, duration, false);
}

void ScaleScript::Update() {
    if (!running || Widgets::LevelPaused()) return;
    // A zero duration finishes at once.
    const float step = Duration > 0 ? Widgets::FrameTime() / Duration : 1e9f;
    // Duration is the time for one whole unit of scale: with 0.4, going from 0.5 to 1 takes 0.2 s.
    // The min and max land exactly on EndScale, which the equality test below relies on.
    CurrentScale = growIn ? std::min(CurrentScale + step, EndScale) : std::max(CurrentScale - step, EndScale);
    Object().SetLocalScale({CurrentScale, CurrentScale, 1});
    if (CurrentScale != EndScale) return;
    running = false;
    if (!growIn && HideOnComplete) Object().SetActive(false);
}

}  // namespace Mox
