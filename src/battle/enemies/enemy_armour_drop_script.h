#pragma once
/// The Destroyer's broken armour: its two halves slide apart, tilt away and fade over two
/// seconds of game time, then the drop removes itself.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/component.h"

namespace engine {
class SpriteRenderer;
}

namespace Mox {

class EnemyArmourDropScript : public engine::Component {
  public:
    engine::SpriteRenderer* LeftArmour = nullptr;
    engine::SpriteRenderer* RightArmour = nullptr;

    void SetArmourSprites(int destoryerLevel);

    void Start() override;
    void Update() override;

  private:
    void Place(float spread, float tilt, float alpha);

    glm::vec3 armourPosition{6, 0, 0};
    glm::vec3 armourRotation{0, 0, 0};
    glm::vec4 armourColor{0, 0, 0, 1};
    float animationCounter = 0;
};

}  // namespace Mox
