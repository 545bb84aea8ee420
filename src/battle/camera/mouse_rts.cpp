/*
 * Turns a held pointer, the wheel, the glide after a drag and scrolls asked for by other code into
 * one vertical view position. Each frame Update either drags, or lets go, reads the wheel and
 * advances whatever motion is under way. The motions share a few fields, and starting one often
 * cancels others; autoScrollLocked keeps pointer and wheel out until a forced scroll has finished.
 * Every move ends in UpdatePositionAndParallaxToDesiredPosition, which clamps it and shifts the
 * scenery. World y falls with depth, so MaxYPosition, the deepest point, is the smaller number.
 */
#include "battle/camera/mouse_rts.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_parts.h"
#include "core/game_state.h"
#include "core/mathfx.h"
#include "core/utils_ads.h"
#include "core/utils_state.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/scene_object.h"
#include "engine/time.h"
#include "shell/services/ad_manager.h"

namespace Mox {

namespace Utils = Common::Utils;

void MouseRts::Awake() {
    // The signals report later changes only, so the margin is worked out once up front.
    UpdateScreenOffsets();
    // A banner along the bottom of the screen hides part of the view, so the margin grows with it.
    AdManager::ShowBannerAdsChanged.connect(sigc::mem_fun(*this, &MouseRts::HandleShowAdsChanged));
    AdManager::BannerAdSizeChanged.connect(sigc::mem_fun(*this, &MouseRts::HandleAdSizeChanged));
}

void MouseRts::UpdateScreenOffsets() {
    // With a banner 90 high the margin is 350, without one 260.
    autoScrollScreenOffsetBottomAdjustment = 260 + (Utils::ShowAds ? AdManager::BannerAdHeight : 0.0f);
}

void MouseRts::HandleShowAdsChanged(bool /*showAds*/) {
    UpdateScreenOffsets();
}

void MouseRts::HandleAdSizeChanged() {
    UpdateScreenOffsets();
}

void MouseRts::Start() {
    if (!ViewCamera) return;
    // World units per screen pixel: at 2 pixels per unit, a finger moving 20 pixels moves the view
    // by 10.
    scrollToScreenSizeRatio = 1 / ViewCamera->PixelsPerUnit();
    autoScrollScreenOffset = ViewCamera->HalfExtents().y;
}

void MouseRts::Update() {
    // Drops the drag and the glide, so a finger still down afterwards begins a fresh drag instead
    // of jumping by the distance it moved meanwhile. An auto scroll keeps its progress and goes on
    // later.
    if ((Utils::gameState && Utils::gameState->Paused) || locked) {
        slipperyScroll = false;
        holdTime = 0;
        previousYPosition.reset();
        UserIsScrolling = false;
        return;
    }
    // During a forced scroll a held pointer falls through to the code below, which keeps the
    // scroll moving.
    if (engine::Input::PointerHeld() && !autoScrollLocked) {
        Drag();
        return;
    }
    // LetGo may start a glide, and a wheel notch in the same frame must be able to cancel it, so
    // the wheel comes second.
    LetGo();
    FollowWheel();
    MoveUnheld();
}

void MouseRts::FollowWheel() {
    const float notches = engine::Input::Wheel();
    if (notches == 0 || autoScrollLocked) return;
    slipperyScroll = false;
    // Turned away from the player the view climbs towards the castle. Notches in quick
    // succession go on from where the last was heading.
    const float from = autoScroll ? autoScrollEndY : Object().Position().y;
    // Starts where the view is now but adds the notches to the old target. Clamping the target
    // keeps notches past the end from piling up, which would have to be turned back before the
    // view moved again.
    StartScroll(Object().Position().y,
                std::clamp(from + notches * WheelNotchDistance, MaxYPosition, MinYPosition),
                WheelGlideSeconds, false);
    // A wheel turn overrides a lift above the bars that is still waiting.
    aboveBars.reset();
}

void MouseRts::Drag() {
    autoScroll = false;
    aboveBars.reset();
    slipperyScroll = false;
    holdTime += engine::Time::DeltaTime();
    // Screen rows grow downwards; the content follows the finger.
    const float y = engine::Input::PointerPosition().y;
    float translation = 0;
    if (previousYPosition) {
        // While this may still be a tap, previousYPosition stays at the point of the press. Small
        // steps therefore add up against the threshold, and once the drag begins the view catches
        // up the whole distance at once.
        const bool stillATap = !UserIsScrolling && holdTime <= ScrollTimeThreshold &&
                               std::abs(y - *previousYPosition) <= ScrollMoveThreshold;
        if (!stillATap) {
            // Drops the oldest of the four samples and leaves the last slot for the newest.
            std::rotate(slipperyScrollSamples.begin(), slipperyScrollSamples.begin() + 1,
                        slipperyScrollSamples.end());
            // Keeps a frame of zero length from dividing by zero.
            const float dt = std::max(engine::Time::DeltaTime(), 1e-4f);
            // The samples hold speed in world units a second without a direction; lastDragStep
            // keeps the direction.
            slipperyScrollSamples[3] = scrollToScreenSizeRatio * std::abs(y - *previousYPosition) / dt;
            translation = (y - *previousYPosition) * scrollToScreenSizeRatio;
            lastDragStep = translation;
            previousYPosition = y;
            UserIsScrolling = true;
        }
    } else {
        previousYPosition = y;
        // Stale speeds from an earlier drag would otherwise let a short one fling. Zeros mean it
        // takes four moving frames.
        slipperyScrollSamples.fill(0);
    }
    _desiredPosition = Object().Position() + glm::vec3{0, translation, 0};
    UpdatePositionAndParallaxToDesiredPosition();
}

// Runs on every frame without a drag, but the reset of previousYPosition lets each release start
// at most one glide.
void MouseRts::LetGo() {
    // One zero sample is enough to prevent a glide: the finger rested for a frame, or the drag was
    // too short to fill all four.
    const bool fling =
        previousYPosition && std::all_of(slipperyScrollSamples.begin(), slipperyScrollSamples.end(),
                                         [](float s) { return s != 0; });
    if (fling) {
        // The glide goes on the way the drag last went: a finger moving up the screen sends the
        // view down the shaft. (The release itself usually lands where the last move did, so it
        // cannot tell the way.)
        slipperyScrollPositive = lastDragStep < 0;
        float mean = 0;
        for (float s : slipperyScrollSamples)
            mean += s / 4;
        // Samples of 100, 200, 300 and 400 have a mean of 250 and give a glide of 100 units a
        // second. If the finger slowed at the end, the last sample is the smaller and the glide is
        // gentler.
        slipperyScrollPixelsPerSecond = std::min(mean, slipperyScrollSamples[3]) * 0.4f;
        slipperyScrollCounter = 0;
        slipperyScroll = true;
    }
    holdTime = 0;
    previousYPosition.reset();
    UserIsScrolling = false;
}

// An auto scroll goes first, then the glide, and a waiting lift has to let both finish.
void MouseRts::MoveUnheld() {
    const glm::vec3 at = Object().Position();
    const float dt = engine::Time::DeltaTime();
    if (autoScroll) {
        // Progress from 0 to 1. autoScrollSpeed is a duration in seconds, so a larger value
        // scrolls more slowly: over 0.35 s, a frame of 0.035 s adds a tenth.
        autoScrollDistance += dt / autoScrollSpeed;
        const float y = autoScrollEasesIn
                            ? Common::Mathfx::Hermite(autoScrollStartY, autoScrollEndY, autoScrollDistance)
                            : Common::Mathfx::Sinerp(autoScrollStartY, autoScrollEndY, autoScrollDistance);
        _desiredPosition = {at.x, y, at.z};
        UpdatePositionAndParallaxToDesiredPosition();
        if (autoScrollDistance >= 1) {
            // Both flags are cleared before ForcedScrollFinished is raised, so a listener can
            // already ask for the next scroll.
            autoScroll = false;
            autoScrollEasesIn = false;
            if (autoScrollLocked) {
                autoScrollLocked = false;
                ForcedScrollFinished();
            }
            if (aboveBars) ScrollAboveBars(*aboveBars);
        }
        return;
    }
    if (aboveBars && !slipperyScroll) {
        aboveBarsWait -= dt;
        if (aboveBarsWait <= 0) ScrollAboveBars(*aboveBars);
        return;
    }
    if (!slipperyScroll) return;
    // Reaches 1 after half a second, which is how long a glide lasts while its speed falls to
    // zero.
    slipperyScrollCounter += dt * 2;
    if (slipperyScrollCounter >= 1) {
        slipperyScroll = false;
        return;
    }
    const float v = Common::Mathfx::Hermite(slipperyScrollPixelsPerSecond, 0, slipperyScrollCounter);
    _desiredPosition = {at.x, slipperyScrollPositive ? at.y - v * dt : at.y + v * dt, at.z};
    UpdatePositionAndParallaxToDesiredPosition();
}

// Scrolls just far enough to bring y inside the margins, and not at all if it is there already.
// With the view at 0, a half height of 400 and a top margin of 100, a y of 350 lies too high; the
// view goes to 50, where its upper edge is at 450. A waiting lift is dropped even when a forced
// scroll refuses the request.
void MouseRts::AutoScroll(float y, float speed) {
    aboveBars.reset();
    if (autoScrollLocked) return;
    const float c = Object().Position().y;
    const float o = autoScrollScreenOffset;
    const float top = autoScrollScreenOffsetTopAdjustment;
    const float bottom = autoScrollScreenOffsetBottomAdjustment;
    if (c + o < y + top)
        StartScroll(c, y + top - o, speed, false);
    else if (c - o > y - bottom)
        StartScroll(c, y - bottom + o, speed, false);
}

// Call it after AutoScroll, which clears the waiting lift. If a scroll is running, the lift
// follows as soon as that ends, without the wait.
void MouseRts::ThenScrollAboveBars(float y) {
    aboveBars = y;
    // From a view already at rest, the lift waits for what asked for it (the build ring) to open.
    aboveBarsWait = AboveBarsWait;
}

void MouseRts::ScrollAboveBars(float y) {
    aboveBars.reset();
    if (autoScrollLocked) return;
    // A little air between the point and the bar, so that what stands there does not touch it.
    constexpr float Gap = 10;
    constexpr float Seconds = 0.35f;
    const float c = Object().Position().y;
    // Puts the view's lower edge at FootCoveredByBars plus the gap below y. With 100 covered, a
    // half height of 400 and y at -500, the end is -210.
    const float end = y - FootCoveredByBars - Gap + autoScrollScreenOffset;
    // Moves the view down only; if the point already stands clear of the bars, nothing happens.
    if (c > end) StartScroll(c, end, Seconds, true);
}

// Just records the scroll, replacing any that is running; MoveUnheld does the moving. The duration
// must be above zero, because the progress is divided by it.
void MouseRts::StartScroll(float fromY, float toY, float seconds, bool easesIn) {
    autoScrollStartY = fromY;
    autoScrollEndY = toY;
    autoScrollSpeed = seconds;
    autoScrollDistance = 0;
    autoScroll = true;
    autoScrollEasesIn = easesIn;
}

// Begins at startY wherever the view stands, so a different position means a jump. The lock is
// released in MoveUnheld when the scroll arrives.
void MouseRts::ForcedAutoScroll(float startY, float endY, float speed) {
    StartScroll(startY, endY, speed, false);
    aboveBars.reset();
    autoScrollLocked = true;
    slipperyScroll = false;
}

// Still held to the limits. It does not stop a running auto scroll, which sets its own position on
// the next frame.
void MouseRts::MoveToPositionInstant(float y) {
    const glm::vec3 at = Object().Position();
    _desiredPosition = {at.x, y, at.z};
    UpdatePositionAndParallaxToDesiredPosition();
}

void MouseRts::SetCastleWallOffsets(float y1, float y2, float y3, float y4) {
    const float offsets[] = {y1, y2, y3, y4};
    for (int i = 0; i < 4; ++i)
        WallParallax[i].offset = offsets[i];
}

// A rate is a divisor of the view's y: a larger one makes the layer shift less, and 0 leaves it
// still.
void MouseRts::SetCastleWallParallaxRates(float a, float b, float c, float d) {
    const float rates[] = {a, b, c, d};
    for (int i = 0; i < 4; ++i)
        WallParallax[i].rate = rates[i];
}

void MouseRts::SetCastleWallOffsets(const std::array<float, 4>& offsets) {
    SetCastleWallOffsets(offsets[0], offsets[1], offsets[2], offsets[3]);
}

void MouseRts::SetCastleWallParallaxRates(const std::array<float, 4>& rates) {
    SetCastleWallParallaxRates(rates[0], rates[1], rates[2], rates[3]);
}

void MouseRts::UpdatePositionAndParallaxToDesiredPosition() {
    _desiredPosition.y = std::clamp(_desiredPosition.y, MaxYPosition, MinYPosition);
    Object().SetPosition(_desiredPosition);
    // Deep in the shaft the scenery is out of sight and stays where it is.
    if (_desiredPosition.y > -700) {
        for (const auto* layers : {&Parallax, &WallParallax})
            for (const ParallaxLayer& p : *layers) {
                // A rate of 0 also has to be skipped because the next step divides by it.
                if (!p.layer || p.rate == 0) continue;
                const glm::vec3 local = p.layer->LocalPosition();
                // Worked out from the view's position rather than added step by step, so the
                // layers cannot drift. At y -200, a rate of 4 and an offset of 10 give -40.
                p.layer->SetLocalPosition({local.x, _desiredPosition.y / p.rate + p.offset, local.z});
            }
    }
    // Underground the ambience grows muffled.
    if (Parts) Parts->AdjustEnvironmentEffect(Object().Position().y);
}

}  // namespace Mox
