/*
 * Slides its object's y between MinYPosition, where the top of the column shows, and MaxYPosition.
 * Update first lets the pointer and the wheel start or cancel movements, then steps at most one of
 * them: the automatic roll, else the fling, else the quick scroll. A drag moves the column
 * directly in FollowPointer, and its release may leave a fling behind. All steps use real time
 * measured here between updates.
 */
#include "shell/widgets/menu_scroll.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/mathfx.h"
#include "core/utils_screen.h"
#include "engine/camera.h"
#include "engine/drawable.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/time.h"

namespace Mox {
namespace {

namespace Utils = Common::Utils;

// Flicks slower than this, in units per second, just stop.
constexpr float FlingThreshold = 20;

}  // namespace

float MenuScroll::Y() const {
    return Object().LocalPosition().y;
}

void MenuScroll::SetY(float y) {
    glm::vec3 at = Object().LocalPosition();
    Object().SetLocalPosition({at.x, y, at.z});
}

// Turned round against the screen's height so that a rise in this value is a rise in the column's
// y.
float MenuScroll::PointerY() {
    return static_cast<float>(engine::Screen::Height()) - engine::Input::PointerPosition().y;
}

void MenuScroll::ClearScrollingData() {
    previousYPosition.reset();
    holdTime = 0;
    slipperyScrollCounter = 0;
    slipperyScrollNewY = 0;
    slipperyScrollPixelsPerSecond = 0;
    slipperyScroll = false;
    slipperyScrollPositive = true;
}

void MenuScroll::Reset() {
    ClearScrollingData();
    SetY(MinYPosition);
}

// Drag and fling are dropped, while an automatic roll or quick scroll is only held and goes on
// after unlocking.
void MenuScroll::SetLocked(bool setLock) {
    ClearScrollingData();
    locked = setLock;
}

// A negative range counts as 0, leaving nothing to scroll. A column beyond the new end is pulled
// back at once.
void MenuScroll::SetMaxRange(float range) {
    MaxYPosition = MinYPosition + std::max(range, 0.0f);
    if (Y() > MaxYPosition) SetY(MaxYPosition);
}

// The range is in the column's own coordinates, with endY below startY. What shows runs from
// MinYPosition - y down by VisibleScreenHeight. With a minimum of 0, a height of 400 and y at 0,
// that is 0 to -400; a range of -450 to -500 sets y to 100, which puts -500 at the lower edge. A
// range already in view moves nothing.
void MenuScroll::MoveToShowRange(float startY, float endY) {
    float y = Y();
    if (startY > MinYPosition - y) {
        SetY(MinYPosition - startY);
        engine::Log("Start: " + std::to_string(Y()));
    } else if (endY < MinYPosition - (y + VisibleScreenHeight)) {
        SetY(MinYPosition - VisibleScreenHeight - endY);
        engine::Log("End: " + std::to_string(Y()));
    }
}

// Same choice of target as MoveToShowRange, but Update eases towards it.
void MenuScroll::QuickScrollToShowRange(float startY, float endY) {
    float y = Y();
    float target;
    if (startY > MinYPosition - y)
        target = MinYPosition - startY;
    else if (endY < MinYPosition - (y + VisibleScreenHeight))
        target = MinYPosition - VisibleScreenHeight - endY;
    else
        return;
    quickScrollStartY = y;
    quickScrollEndY = target;
    quickScrollCounter = 1;
}

void MenuScroll::AutoScroll(float autoScrollDelay) {
    autoScroll = true;
    autoScrollDelayCounter = autoScrollDelay;
}

void MenuScroll::Start() {
    // Turns pointer pixels into the column's units: a native height of 800 on a screen height of
    // 1600 gives 0.5, so 10 pixels move it 5. The floor of 1 avoids dividing by zero.
    scrollToScreenSizeRatio = Utils::ScreenNativeHeight / std::max(Utils::ScreenHeight, 1.0f);
    // Without this the first update would count all the time since startup as one frame.
    lastUpdateTime = engine::Time::RealtimeSinceStartup();
}

// Needs previousYPosition to be set, which both callers check first. After a long enough hold even
// the smallest movement counts as a drag.
bool MenuScroll::IsDrag(float pointerY) const {
    return holdTime > ScrollTimeThreshold || std::fabs(*previousYPosition - pointerY) > ScrollMoveThreshold;
}

bool MenuScroll::PointerInGrabArea() const {
    if (!GrabArea) return true;
    const engine::SceneObject& holder = GrabArea->Object();
    const engine::Camera* camera = engine::Camera::ForLayer(holder.Layer());
    if (!camera) return true;
    const glm::vec2 world = camera->ScreenToWorld(engine::Input::PointerPosition());
    // Brought into the holder's own space, so the area's bounds hold however the holder is moved
    // or scaled.
    const glm::vec2 local = holder.WorldTransform().Inverse().Apply(world);
    return local.x >= GrabArea->Min.x && local.x <= GrabArea->Max.x && local.y >= GrabArea->Min.y &&
           local.y <= GrabArea->Max.y;
}

void MenuScroll::Update() {
    double now = engine::Time::RealtimeSinceStartup();
    realDeltaTime = static_cast<float>(now - lastUpdateTime);
    lastUpdateTime = now;
    // The clock is read above even while locked, so unlocking does not bring one huge time step.
    if (locked) return;

    FollowPointer();
    FollowWheel();
    if (autoScroll)
        StepAutoScroll();
    else if (slipperyScroll)
        StepFling();
    else if (quickScrollCounter > 0)
        StepQuickScroll();
}

void MenuScroll::FollowPointer() {
    const float p = PointerY();
    // Decided only at the press: a drag begun inside the area goes on when the pointer leaves it.
    if (engine::Input::PointerPressed()) heldOutside = !PointerInGrabArea();
    if (!engine::Input::PointerHeld()) heldOutside = false;
    if (engine::Input::PointerHeld() && !engine::Input::PointerReleased() && !heldOutside) {
        // A touch ends a quick scroll at once, whereas the roll and the fling go on until the
        // touch becomes a drag.
        quickScrollCounter = 0;
        holdTime += realDeltaTime;
        float translation = 0;
        if (!previousYPosition) {
            // Only the first frame and real drags move this mark, so small movements add up: with
            // a threshold of 10, a press at 100 ignores 106 and then moves by 12 pixels at 112.
            previousYPosition = p;
        } else if (IsDrag(p)) {
            translation = (p - *previousYPosition) * scrollToScreenSizeRatio;
            previousYPosition = p;
            autoScroll = false;
            slipperyScroll = false;
            UserIsScrolling = true;
        }
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires.
        SetY(std::clamp(Y() + translation, MinYPosition, std::max(MinYPosition, MaxYPosition)));
        return;
    }
    // A release with no time since the last frame has no measurable speed: no fling.
    if (previousYPosition && IsDrag(p) && realDeltaTime > 0) {
        slipperyScrollPositive = p > *previousYPosition;
        // Measured over the last frame alone: 20 pixels in 0.02 seconds at a ratio of 0.5 are 500
        // units a second, and the fling starts at half that, 250. A finger resting at release
        // gives 0 and no fling.
        float speed = scrollToScreenSizeRatio * std::fabs(p - *previousYPosition) / realDeltaTime;
        slipperyScrollPixelsPerSecond = speed;
        if (speed > FlingThreshold) {
            slipperyScroll = true;
            slipperyScrollPixelsPerSecond = speed * 0.5f;
            slipperyScrollCounter = 0;
        }
    }
    holdTime = 0;
    previousYPosition.reset();
    UserIsScrolling = false;
}

void MenuScroll::FollowWheel() {
    const float notches = engine::Input::Wheel();
    if (notches == 0 || engine::Input::PointerHeld() || !PointerInGrabArea()) return;
    // Like a finger laid on the column, the wheel stops the credits' roll and a fling. Notches in
    // quick succession add up: each goes on from where the last was heading.
    autoScroll = false;
    slipperyScroll = false;
    const float from = quickScrollCounter > 0 ? quickScrollEndY : Y();
    // Turned away from the player it shows what lies above, so the column goes down.
    const float to =
        std::clamp(from - notches * WheelNotchDistance, MinYPosition, std::max(MinYPosition, MaxYPosition));
    // Starts from where the column is now, not from the old target, so a new notch midway causes
    // no jump.
    quickScrollStartY = Y();
    quickScrollEndY = to;
    quickScrollCounter = 1;
}

void MenuScroll::StepAutoScroll() {
    // The roll starts on the frame after the delay has run out.
    if (autoScrollDelayCounter > 0) {
        autoScrollDelayCounter -= realDeltaTime;
        return;
    }
    float y = Y() + autoScrollSpeed * realDeltaTime;
    if (y >= MaxYPosition) {
        y = MaxYPosition;
        autoScroll = false;
    } else if (y < MinYPosition) {
        // Only a list scrolled above its top stops here: a frame that took no time leaves
        // a list at its top still rolling.
        y = MinYPosition;
        autoScroll = false;
    }
    SetY(y);
}

void MenuScroll::StepFling() {
    // Counts to 1 in half a second, while the speed eases down to 0.
    slipperyScrollCounter += 2 * realDeltaTime;
    if (slipperyScrollCounter >= 1) {
        slipperyScroll = false;
        return;
    }
    float v = Common::Mathfx::Hermite(slipperyScrollPixelsPerSecond, 0, slipperyScrollCounter);
    if (!slipperyScrollPositive) v = -v;
    slipperyScrollNewY = Y() + realDeltaTime * v;
    if (slipperyScrollNewY <= MinYPosition) {
        slipperyScrollNewY = MinYPosition;
        slipperyScroll = false;
    } else if (slipperyScrollNewY >= MaxYPosition) {
        slipperyScrollNewY = MaxYPosition;
        slipperyScroll = false;
    }
    SetY(slipperyScrollNewY);
}

void MenuScroll::StepQuickScroll() {
    // Counts down from 1 to 0 in 0.2 seconds. The ends are passed in reverse below for that
    // reason, and stopping at 0 lands the column exactly on its target.
    quickScrollCounter = std::max(quickScrollCounter - 5 * realDeltaTime, 0.0f);
    SetY(Common::Mathfx::Hermite(quickScrollEndY, quickScrollStartY, quickScrollCounter));
}

}  // namespace Mox
