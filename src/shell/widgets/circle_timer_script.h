#pragma once
/// A round countdown drawn with three half discs: the front half turns away over two and a
/// half seconds, then the second half follows over two, and the timer stands still when empty.

#include <glm/vec4.hpp>

#include "engine/component.h"

namespace engine {
class SpriteRenderer;
}

namespace Mox {

class CircleTimerScript : public engine::Component {
  public:
    glm::vec4 FrontColor{1, 1, 1, 1};
    glm::vec4 BackColor{1, 0.5f, 0.5f, 1};

    float Angle() const { return angle; }

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    engine::SpriteRenderer* circle1 = nullptr;
    engine::SpriteRenderer* circle2 = nullptr;
    engine::SpriteRenderer* circle3 = nullptr;
    float angle = 180;
};

}  // namespace Mox
