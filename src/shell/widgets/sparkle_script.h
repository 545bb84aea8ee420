#pragma once
/// The twinkle on a resource tile: every six seconds a small star grows, spins and fades at one
/// of two spots that suit the tile's picture, the spots taking turns.

#include <glm/vec3.hpp>

#include "core/utils_enums.h"
#include "engine/component.h"
#include "engine/routine.h"

namespace engine {
class SpriteRenderer;
}

namespace Mox {

class SparkleScript : public engine::Component {
  public:
    engine::SpriteRenderer* SparkleSprite = nullptr;

    /// Places the two spots for the tile; a tile without a resource loses its sparkle.
    void SetupPositions(Common::Utils::TileType resourceType);
    glm::vec3 SpotOne() const { return Position1; }

    void Start() override;
    void Update() override;

  private:
    engine::Routine WaitThenTwinkle();
    void ApplyAlpha(float alpha);

    bool animate = false;
    bool directionIn = true;
    float counter = 0;
    float waitCounter = 0;
    float maxScale = 1;
    bool usePosition1 = true;
    glm::vec3 Position1{8, 12, 0};
    float Scale1 = 1;
    glm::vec3 Position2{12, -25, 0};
    float Scale2 = 0.8f;
};

}  // namespace Mox
