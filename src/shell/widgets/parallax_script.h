#pragma once
/// Leans a backdrop a little against the tilt of the phone, smoothing the sensor over the last
/// ten physics steps; a second sprite can be clipped to follow it. Only with high-quality
/// effects on.

#include <array>
#include <glm/vec3.hpp>

#include "engine/component.h"

namespace engine {
class ClipRegion;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

class ParallaxScript : public engine::Component {
  public:
    engine::SceneObject* ClipSprite = nullptr;
    glm::vec3 NeutralPosition{0, 0, 0};
    glm::vec3 Adjustment{0, 0, 0};

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

  private:
    static constexpr int Samples = 10;
    engine::ClipRegion* clippedSprite = nullptr;
    engine::SpriteRenderer* clippedLook = nullptr;
    float maximumOffset = 18;
    int arrayIndex = 0;
    std::array<float, Samples> x{}, y{};
};
