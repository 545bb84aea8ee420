#pragma once
/// Makes its sprite breathe: the alpha swings with game time, and the size too when asked.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/component.h"

namespace engine {
class SpriteRenderer;
}

class PulseScript : public engine::Component {
  public:
    /// Swings between half and full alpha rather than from nothing.
    bool halfPulse = true;
    float speed = 2;
    bool pulseScale = false;
    float scaleSize = 1.1f;
    bool transparencyColorIsWhite = true;

    void Start() override;
    void Update() override;

  private:
    engine::SpriteRenderer* sprite = nullptr;
    glm::vec3 scale{1, 1, 1};
    glm::vec4 transparencyColor{1, 1, 1, 1};
    bool scaleUp = true;
};
