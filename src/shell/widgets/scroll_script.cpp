/*
 * Moves an object from where it stands to a stored destination, with distance running from 0 to 1
 * as the share of the time gone. The public calls record the destination and start the run through
 * Begin; Update then waits, eases and finally lands the object. A new call during a move starts
 * again from the current position.
 */
#include "shell/widgets/scroll_script.h"

#include "core/mathfx.h"
#include "engine/scene_object.h"
#include "shell/widgets/widget_time.h"

namespace Mox {

void ScrollScript::StartFromHereOnce() {
    // Offsets add up from the last destination; before any move that is where the object is.
    if (destinationPosition != glm::vec3{0, 0, 0}) return;
    const glm::vec3 at = Object().LocalPosition();
    startPosition = {at.x, at.y};
    destinationPosition = at;
}

void ScrollScript::Begin(float scrollDuration, ScrollType type) {
    duration = scrollDuration;
    scrollType = type;
    const glm::vec3 at = Object().LocalPosition();
    startPosition = {at.x, at.y};
    distance = 0;
    scroll = true;
}

void ScrollScript::ScrollToPosition(glm::vec3 destination, float scrollDuration, ScrollType type,
                                    float wait) {
    StartFromHereOnce();
    waitTimer = wait;
    Begin(scrollDuration, type);
    destinationPosition = destination;
    // An instant move ignores the wait and takes effect within this call.
    if (scrollDuration == 0 || type == ScrollType::None) {
        Object().SetLocalPosition(destination);
        scroll = false;
    }
}

void ScrollScript::ScrollVertical(float scrollYOffset, float scrollDuration, ScrollType type, float wait) {
    StartFromHereOnce();
    waitTimer = wait;
    Begin(scrollDuration, type);
    // Offsets build on the destination, not on the current place: two calls of 100 in quick
    // succession end 200 from the start, even if the first move was cut short.
    destinationPosition.y += scrollYOffset;
}

void ScrollScript::ScrollHorizontal(float scrollXOffset, float scrollDuration, ScrollType type) {
    StartFromHereOnce();
    Begin(scrollDuration, type);
    destinationPosition.x += scrollXOffset;
}

void ScrollScript::Update() {
    if (!scroll) return;
    const float dt = Widgets::FrameTime();
    if (waitTimer > 0) {
        waitTimer -= dt;
        return;
    }
    // A zero duration counts as the whole way, so an offset move lands on the first update after
    // its wait.
    distance += duration > 0 ? dt / duration : 1;
    if (distance >= 1) {
        // Landing on the stored destination leaves no rounding error from the curve and also
        // applies its z, which the eased frames leave alone.
        Object().SetLocalPosition(destinationPosition);
        scroll = false;
        return;
    }
    using namespace Common::Mathfx;
    float (*curve)(float, float, float) = nullptr;
    switch (scrollType) {
        case ScrollType::EaseInAndOut:
            curve = Hermite;
            break;
        case ScrollType::EaseOut:
            curve = Sinerp;
            break;
        case ScrollType::EaseIn:
            curve = Coserp;
            break;
        case ScrollType::None:
            // Without a curve the object stays put until the time is up, then jumps to its
            // destination.
            return;
    }
    const float z = Object().LocalPosition().z;
    Object().SetLocalPosition({curve(startPosition.x, destinationPosition.x, distance),
                               curve(startPosition.y, destinationPosition.y, distance), z});
}

}  // namespace Mox
