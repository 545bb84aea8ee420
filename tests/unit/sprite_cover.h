#pragma once
// Where a sprite covers the world, for tests that check that pictures meet or keep apart.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/sprites.h"

namespace test {

struct Box {
    glm::vec2 low, high;
    bool Overlaps(const Box& other) const {
        return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
    }
};

/// The rectangle the sprite covers, by its atlas size, pivot and the object's scale.
inline Box Covered(const engine::SpriteRenderer& renderer) {
    const engine::Sprite* sprite = renderer.GetSprite();
    const glm::vec2 size = renderer.Size.x > 0 ? renderer.Size : sprite->size;
    const glm::vec2 pivot = sprite->pivot * (size / sprite->size);
    const glm::vec2 scale = renderer.Object().LossyScale();
    const glm::vec3 at = renderer.Object().Position();
    return {{at.x - pivot.x * scale.x, at.y - (size.y - pivot.y) * scale.y},
            {at.x + (size.x - pivot.x) * scale.x, at.y + pivot.y * scale.y}};
}

}  // namespace test
