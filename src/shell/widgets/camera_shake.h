#pragma once
/// Shakes its object (the battle's camera holder) along a short four-legged path when a missile
/// lands or the castle is hit. Harder blows shake wider and slightly slower.

#include <glm/vec3.hpp>

#include "engine/component.h"

namespace Mox {

class CameraShake : public engine::Component {
  public:
    /// Ignored while a shake runs.
    void Shake(float multiplier);
    bool IsShaking() const { return shake; }
    void Update() override;

  private:
    glm::vec3 position0{0, 0, 0}, position1{0, 0, 0}, position2{0, 0, 0}, position3{0, 0, 0};
    bool shake = false;
    int positionIndex = 0;
    float counter = 0;
    float shakeSpeed = 0;
};

}  // namespace Mox
