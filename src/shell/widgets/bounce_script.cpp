/*
 * Eases the object from its start values to its end values, then swaps direction and begins again,
 * so a full trip there and back takes twice BounceDuration. One counter from 0 to 1 drives
 * position and scale alike, which keeps them in step. Every start or stop goes through
 * ResetPosition except Deactivate, which hides the object where it stands.
 */
#include "shell/widgets/bounce_script.h"

#include <algorithm>

#include "core/mathfx.h"
#include "core/utils_castle.h"
#include "engine/scene_object.h"
#include "shell/widgets/widget_time.h"

namespace Mox {

// An axis that does not bounce keeps the coordinate read here, and Update writes it back each
// frame while the other axis bounces.
void BounceScript::TakeStart() {
    const glm::vec3 at = Object().LocalPosition();
    currentPosition = {BounceX ? StartX : at.x, BounceY ? StartY : at.y, at.z};
}

void BounceScript::Start() {
    TakeStart();
}

void BounceScript::ResetPosition() {
    TakeStart();
    Object().SetLocalPosition(currentPosition);
    Object().SetLocalScale(StartScale);
    travellingUp = true;
    timeCounter = 0;
}

void BounceScript::Activate() {
    ResetPosition();
    Object().SetActive(true);
    animate = true;
}

void BounceScript::Play() {
    animate = true;
    ResetPosition();
}

void BounceScript::Stop() {
    animate = false;
    ResetPosition();
}

void BounceScript::Deactivate() {
    animate = false;
    Object().SetActive(false);
}

bool BounceScript::IsActive() const {
    return Object().ActiveSelf();
}

void BounceScript::Update() {
    // The level's pause holds the motion only in game; elsewhere it is not asked.
    if (!animate || (Common::Utils::InGame && Widgets::LevelPaused())) return;
    // Capping at 1 makes a long frame land exactly on the end value before the direction turns.
    timeCounter = std::min(timeCounter + Widgets::FrameTime() / BounceDuration, 1.0f);
    const float t = timeCounter;
    using Common::Mathfx::Hermite;
    if (BounceY) currentPosition.y = travellingUp ? Hermite(StartY, EndY, t) : Hermite(EndY, StartY, t);
    if (BounceX) currentPosition.x = travellingUp ? Hermite(StartX, EndX, t) : Hermite(EndX, StartX, t);
    if (BounceScale)
        Object().SetLocalScale(travellingUp ? Common::Mathfx::Vector3Hermite(StartScale, EndScale, t)
                                            : Common::Mathfx::Vector3Hermite(EndScale, StartScale, t));
    if (BounceX || BounceY) {
        // Depth is read afresh, so a change of z made elsewhere survives the bounce.
        currentPosition.z = Object().LocalPosition().z;
        Object().SetLocalPosition(currentPosition);
    }
    if (timeCounter >= 1) {
        travellingUp = !travellingUp;
        timeCounter = 0;
    }
}

}  // namespace Mox
