#include "menus/backdrop/distant_castle_place.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/scene_object.h"

namespace {

// The menu's fixed pieces, measured from the middle of a view of half height h: the bottom row
// of shields ends at h - ShieldsBelowTop, the page row's plate begins at PageRowAboveBottom - h
// and the page arrows' tops stand at ArrowsAboveBottom - h; the shields reach ShieldsHalfWidth to
// either side of the middle.
constexpr float ShieldsBelowTop = 720;
constexpr float PageRowAboveBottom = 203;
constexpr float ArrowsAboveBottom = 255;
constexpr float ShieldsHalfWidth = 183;
// Room kept clear between the castle and the buttons about it.
constexpr float Gap = 6;
// In the middle: on the hills' crest, at one size; it sinks towards the page row as the view
// gets shorter, and steps aside once even that leaves a shield over its towers.
constexpr float CrestFoot = -322;
constexpr float MiddleScale = 0.6f;
// Over the title, the shortest view's foot, and the view from which on it stands on the crest.
constexpr float ShortFoot = -277;
constexpr float ShortHalfHeight = 480;
constexpr float TallHalfHeight = 550;

}  // namespace

DistantCastlePlace::Place DistantCastlePlace::For(glm::vec2 half, bool overLevelPages) {
    if (!overLevelPages) {
        // Under the title's play button, on the crest; a little higher on the shortest views.
        const float t =
            std::clamp((half.y - ShortHalfHeight) / (TallHalfHeight - ShortHalfHeight), 0.0f, 1.0f);
        return {{0, ShortFoot + (CrestFoot - ShortFoot) * t}, MiddleScale};
    }
    const float shieldsBottom = half.y - ShieldsBelowTop;
    const float lowest = PageRowAboveBottom - half.y + Gap + Below * MiddleScale;
    const float foot = std::min(CrestFoot, shieldsBottom - Gap - Top * MiddleScale);
    if (foot >= lowest) return {{0, foot}, MiddleScale};
    // Beside the shields: as large as the room between them and the view's side allows.
    const float room = half.x - ShieldsHalfWidth - 2 * Gap;
    const float scale = std::clamp(room / (2 * HalfWidth), 0.2f, MiddleScale);
    const float x = ShieldsHalfWidth + Gap + HalfWidth * scale;
    return {{x, ArrowsAboveBottom - half.y + Gap + Below * scale}, scale};
}

void DistantCastlePlace::Apply() {
    engine::Camera* camera = engine::Camera::ForLayer(Object().Layer());
    if (!camera) return;
    const glm::vec2 half = camera->HalfExtents();
    const bool overPages = MainMenu && std::abs(MainMenu->LocalPosition().x) < 1000;
    if (half == placedFor && overPages == placedOverPages) return;
    placedFor = half;
    placedOverPages = overPages;
    const Place place = For(half, overPages);
    // The foot is measured from the middle of the view; the castle hangs from its holder.
    const float holderY = Object().Parent() ? Object().Parent()->Position().y : 0;
    const float footY = camera->Object().Position().y + place.foot.y;
    const glm::vec3 at = Object().LocalPosition();
    Object().SetLocalPosition({place.foot.x, footY - holderY, at.z});
    Object().SetLocalScale({place.scale, place.scale, 1});
}
