/*
 * Places the object at the camera's centre plus Anchor times half the view plus Offset, keeping
 * its depth; without a camera it stays put.
 */
#include "engine/screen_anchor.h"

#include "engine/camera.h"
#include "engine/scene_object.h"

namespace engine {

void ScreenAnchor::Place() {
    Camera* camera = ViewCamera ? ViewCamera : Camera::ForLayer(Object().Layer());
    if (!camera) return;
    glm::vec3 centre = camera->Object().Position();
    glm::vec2 half = camera->HalfExtents();
    glm::vec3 at = Object().Position();
    Object().SetPosition(
        {centre.x + Anchor.x * half.x + Offset.x, centre.y + Anchor.y * half.y + Offset.y, at.z});
}

}  // namespace engine
