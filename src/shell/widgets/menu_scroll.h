#pragma once
/// Lets the player drag a tall column (cards, buttons, text) up and down inside its window. A
/// quick flick carries on and slows to rest within half a second; on a desktop the mouse wheel
/// glides it by a notch at a time. The column never leaves its bounds. Tells taps from drags so that the
/// lists ignore a tap that was really a drag. Runs on real time, so it scrolls while a level is paused.

#include <optional>

#include "engine/component.h"

namespace engine {
class ClipRegion;
}

namespace Mox {

class MenuScroll : public engine::Component {
  public:
    /// The column's local y with its top shown, and its furthest scroll.
    float MinYPosition = 415;
    float MaxYPosition = 860;
    /// Height of the visible band, measured down from MinYPosition.
    float VisibleScreenHeight = 650;
    /// A drag is under way; cleared on release.
    bool UserIsScrolling = false;

    /// Where a drag must begin to move the column, usually the list's own window; null: anywhere
    /// on the screen. A finger put down outside it (on a tab, a panel below the list) moves
    /// nothing until it is lifted.
    engine::ClipRegion* GrabArea = nullptr;

    float ScrollTimeThreshold = 0.8f;
    float ScrollMoveThreshold = 10;
    /// How far one notch of the mouse wheel moves the column.
    float WheelNotchDistance = 100;

    void Reset();
    void ClearScrollingData();
    void SetLocked(bool setLock);
    bool IsLocked() const { return locked; }
    /// MaxYPosition = MinYPosition + range (none below 0); pulls the column back inside.
    void SetMaxRange(float range);
    /// Jumps so that the band from startY down to endY, in the column's units, is in view.
    void MoveToShowRange(float startY, float endY);
    /// The same, easing there over 0.2 s.
    void QuickScrollToShowRange(float startY, float endY);
    void AutoScroll(float autoScrollDelay);
    void CancelAutoScroll() { autoScroll = false; }
    bool IsFlinging() const { return slipperyScroll; }

    void Start() override;
    void Update() override;

  private:
    float Y() const;
    void SetY(float y);
    /// The pointer's height in screen pixels, growing upwards.
    static float PointerY();
    bool IsDrag(float pointerY) const;
    /// Whether the pointer is over the grab area (always, without one).
    bool PointerInGrabArea() const;
    /// Drags the column with a finger held down, and on release starts a fling if it was quick.
    void FollowPointer();
    /// A turn of the wheel over the grab area eases the column along, within its bounds.
    void FollowWheel();
    // The three motions that carry on without a finger, at most one a frame.
    void StepAutoScroll();
    void StepFling();
    void StepQuickScroll();

    bool locked = false;
    std::optional<float> previousYPosition;
    /// The finger now down was put down outside the grab area.
    bool heldOutside = false;
    float holdTime = 0;
    float scrollToScreenSizeRatio = 1;
    bool autoScroll = false;
    float autoScrollDelayCounter = 0;
    float autoScrollSpeed = 25;
    float quickScrollStartY = 0;
    float quickScrollEndY = 0;
    float quickScrollCounter = 0;
    bool slipperyScroll = false;
    bool slipperyScrollPositive = true;
    float slipperyScrollPixelsPerSecond = 0;
    float slipperyScrollCounter = 0;
    float slipperyScrollNewY = 0;
    double lastUpdateTime = 0;
    float realDeltaTime = 0;
};

}  // namespace Mox
