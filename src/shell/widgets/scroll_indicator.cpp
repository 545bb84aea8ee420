/*
 * Places the thumb from the column's position after the frame's updates.
 */
#include "shell/widgets/scroll_indicator.h"

#include <algorithm>

#include "engine/scene_object.h"
#include "shell/widgets/menu_scroll.h"

namespace Mox {

void ScrollIndicator::LateUpdate() {
    if (!Scroll || !Thumb) return;
    const float range = Scroll->MaxYPosition - Scroll->MinYPosition;
    Object().SetActive(true);
    Thumb->SetActive(range > 1);
    // Also keeps a zero range out of the division below.
    if (range <= 1) return;
    const float share =
        std::clamp((Scroll->Object().LocalPosition().y - Scroll->MinYPosition) / range, 0.0f, 1.0f);
    const glm::vec3 at = Thumb->LocalPosition();
    // A column 100 into a range of 400 puts the thumb a quarter of Travel below Top.
    Thumb->SetLocalPosition({at.x, Top - share * Travel, at.z});
}

}  // namespace Mox
