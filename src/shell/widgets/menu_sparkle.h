#pragma once
/// A glint that now and then grows, spins and fades on a menu decoration.

#include "engine/component.h"

namespace engine {
class SpriteRenderer;
}

namespace Mox {

class MenuSparkle : public engine::Component {
  public:
    engine::SpriteRenderer* SparkleSprite = nullptr;
    float maxScaleX = 1;
    float maxScaleY = 1;
    float StartDelay = 5;
    float RepeatDelay = 5;

    void Start() override;
    void Update() override;

  private:
    bool directionIn = true;
    float counter = 0;
    float waitCounter = 0;
    float pauseCounter = 0;
};

}  // namespace Mox
