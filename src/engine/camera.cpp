/*
 * Converts between world units and screen pixels, and keeps the enabled cameras in one list sorted
 * by depth. Enabling inserts a camera and disabling removes it; layer lookups walk the list from
 * the lowest depth.
 */
#include "engine/camera.h"

#include <algorithm>

#include "engine/scene_object.h"
#include "engine/screen.h"

namespace engine {
namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

float Camera::PixelsPerUnit() const {
    // Height 960, OrthoSize 480 and Zoom 1 give 1. The floor keeps a zero Zoom from making callers
    // divide by zero.
    return Screen::Height() * std::max(Zoom, 1e-4f) / (2.0f * OrthoSize);
}

glm::vec2 Camera::HalfExtents() const {
    float ppu = PixelsPerUnit();
    return {Screen::Width() / (2.0f * ppu), Screen::Height() / (2.0f * ppu)};
}

glm::vec2 Camera::WorldToScreen(glm::vec2 world) const {
    glm::vec3 at = Object().Position();
    float ppu = PixelsPerUnit();
    return {Screen::Width() / 2.0f + (world.x - at.x) * ppu,
            Screen::Height() / 2.0f - (world.y - at.y) * ppu};
}

glm::vec2 Camera::ScreenToWorld(glm::vec2 pixel) const {
    glm::vec3 at = Object().Position();
    float ppu = PixelsPerUnit();
    return {at.x + (pixel.x - Screen::Width() / 2.0f) / ppu,
            at.y - (pixel.y - Screen::Height() / 2.0f) / ppu};
}

void Camera::OnEnable() {
    auto& all = Registry();
    // Equal depths keep the order of enabling. Only this insertion sorts, so a changed Depth
    // counts from the next enabling.
    all.insert(std::upper_bound(all.begin(), all.end(), this,
                                [](Camera* a, Camera* b) { return a->Depth < b->Depth; }),
               this);
}

void Camera::OnDisable() {
    std::erase(Registry(), this);
}

const std::vector<Camera*>& Camera::All() {
    return Registry();
}

Camera* Camera::ForLayer(int layer) {
    for (auto* camera : Registry())
        if (camera->Shows(layer)) return camera;
    return nullptr;
}

}  // namespace engine
