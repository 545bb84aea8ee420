#include "menus/backdrop/distant_castle_place.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/scene_object.h"

namespace {

// The shortest view the menu is drawn for, and the one from which on the castle stands whole on
// the hills' crest below the level pages.
constexpr float ShortHalfHeight = 480;
constexpr float TallHalfHeight = 550;
// On the short view: on the page row's top edge, behind the bottom row's middle shield, its
// walls and side towers showing either side of the shield and its gate under the shield's tip.
constexpr DistantCastlePlace::Place Short{{0, -277}, 0.6f};
// On the tall view: on the hills' crest, in the middle.
constexpr DistantCastlePlace::Place Tall{{0, -322}, 0.6f};

}  // namespace

DistantCastlePlace::Place DistantCastlePlace::For(float viewHalfHeight) {
    const float t =
        std::clamp((viewHalfHeight - ShortHalfHeight) / (TallHalfHeight - ShortHalfHeight), 0.0f, 1.0f);
    return {Short.foot + (Tall.foot - Short.foot) * t, Short.scale + (Tall.scale - Short.scale) * t};
}

void DistantCastlePlace::Apply() {
    engine::Camera* camera = engine::Camera::ForLayer(Object().Layer());
    if (!camera) return;
    const float half = camera->HalfExtents().y;
    if (half == placedFor) return;
    placedFor = half;
    const Place place = For(half);
    // The foot is measured from the middle of the view; the castle hangs from its holder.
    const float holderY = Object().Parent() ? Object().Parent()->Position().y : 0;
    const float footY = camera->Object().Position().y + place.foot.y;
    const glm::vec3 at = Object().LocalPosition();
    Object().SetLocalPosition({place.foot.x, footY - holderY, at.z});
    Object().SetLocalScale({place.scale, place.scale, 1});
}
