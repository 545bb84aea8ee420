#pragma once
/// A full-screen flash that fades out, for the blasts of the battle.

#include <glm/vec4.hpp>

#include "engine/component.h"

namespace engine {
class SpriteRenderer;
}

namespace Mox {

class FlashScript : public engine::Component {
  public:
    float FlashTime = 1;
    float FlashStartingAlpha = 0.75f;

    void Activate();
    void Awake() override;
    void Update() override;

  private:
    glm::vec4 flashColor{1, 1, 1, 1};
    engine::SpriteRenderer* sprite = nullptr;
};

}  // namespace Mox
