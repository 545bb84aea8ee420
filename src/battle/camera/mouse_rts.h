#pragma once
/// The camera rig of the battle. The shaft is tall and the screen upright, so the view only moves
/// up and down: a vertical drag or the mouse wheel scrolls it, a fling glides on and slows, points of
/// interest are eased into view, scripted flights lock the player's input until they end, and the view stays
/// between its two limits. The scenery and the castle walls follow at their own rates.

#include <array>
#include <optional>

#include <glm/vec3.hpp>

#include "battle/castle/castle_hooks.h"
#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace Mox {

class BattleParts;

class MouseRts : public engine::Component, public CastleCamera {
  public:
    /// One layer of scenery moving at its own rate: at rate 2 it moves half as far as the view.
    struct ParallaxLayer {
        engine::SceneObject* layer = nullptr;
        float offset = 0;
        float rate = 1;
    };

    float MinYPosition = 160;
    float MaxYPosition = -800;
    float ScrollTimeThreshold = 1;
    float ScrollMoveThreshold = 10;
    /// How far one notch of the mouse wheel moves the view, and how long it takes to glide there.
    float WheelNotchDistance = 120;
    float WheelGlideSeconds = 0.2f;
    bool locked = true;
    std::array<ParallaxLayer, 4> Parallax{};
    std::array<ParallaxLayer, 4> WallParallax{};
    bool UserIsScrolling = false;
    bool autoScrollLocked = false;
    float autoScrollScreenOffsetTopAdjustment = 240;
    float autoScrollScreenOffsetBottomAdjustment = 260;
    /// How much of the view's foot the item bar hides, in world units; its builder sets it.
    float FootCoveredByBars = 0;

    /// The rest of the level: here, the ambience that follows the view's depth.
    BattleParts* Parts = nullptr;
    /// The camera that turns pointer pixels into world units; the rig's child.
    engine::Camera* ViewCamera = nullptr;

    /// Raised when a forced scroll has ended.
    engine::Event<> ForcedScrollFinished;

    void Awake() override;
    void Start() override;
    void Update() override;

    void UpdateScreenOffsets();
    void HandleShowAdsChanged(bool showAds);
    void HandleAdSizeChanged();
    void AutoScroll(float y, float speed);
    /// Once the view is at rest (a quarter second from now, or when the eased scroll under way
    /// has ended), eases it down the shaft until the world height `y` stands clear above the bar
    /// along the view's foot; nothing when it already does. A press, a new scroll or
    /// `ForgetScrollAboveBars` drops it.
    void ThenScrollAboveBars(float y);
    void ForgetScrollAboveBars() { aboveBars.reset(); }
    void ForcedAutoScroll(float startY, float endY, float speed);
    void MoveToPositionInstant(float y);
    void SetCastleWallOffsets(float y1, float y2, float y3, float y4);
    void SetCastleWallParallaxRates(float a, float b, float c, float d);
    /// The castle's design hands its rows' heights and rates in as one list each.
    void SetCastleWallOffsets(const std::array<float, 4>& offsets) override;
    void SetCastleWallParallaxRates(const std::array<float, 4>& rates) override;

    bool IsAutoScrolling() const { return autoScroll; }
    bool IsGliding() const { return slipperyScroll; }
    float ScreenOffset() const { return autoScrollScreenOffset; }

  private:
    void Drag();
    /// Eases the view along by the wheel's turns, within its limits; not during a scripted flight.
    void FollowWheel();
    /// Each frame the pointer is up: a drag that was still moving when it ended flings the view
    /// on, and any drag is over.
    void LetGo();
    /// Moves the view while no finger holds it: along an asked-for scroll, else in a fling's glide.
    void MoveUnheld();
    void UpdatePositionAndParallaxToDesiredPosition();
    /// Starts the ease that lifts the height asked for by `ThenScrollAboveBars` over the bar.
    void ScrollAboveBars(float y);
    /// Every eased scroll starts here: from `fromY` to `toY` over `seconds`, easing out, and in
    /// as well when `easesIn`.
    void StartScroll(float fromY, float toY, float seconds, bool easesIn);

    std::optional<float> previousYPosition;
    float holdTime = 0;
    float scrollToScreenSizeRatio = 1;
    bool autoScroll = false;
    float autoScrollStartY = 0;
    float autoScrollEndY = 0;
    float autoScrollSpeed = 1;
    float autoScrollDistance = 0;
    float autoScrollScreenOffset = 480;
    /// This scroll eases in as well as out: it follows on from a view that has just come to rest.
    bool autoScrollEasesIn = false;
    std::optional<float> aboveBars;
    float aboveBarsWait = 0;
    static constexpr float AboveBarsWait = 0.25f;
    bool slipperyScroll = false;
    bool slipperyScrollPositive = true;
    float slipperyScrollPixelsPerSecond = 0;
    std::array<float, 4> slipperyScrollSamples{};
    float slipperyScrollCounter = 0;
    float lastDragStep = 0;
    glm::vec3 _desiredPosition{0, 0, 0};
};

}  // namespace Mox
