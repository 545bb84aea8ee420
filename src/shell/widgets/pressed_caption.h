#pragma once
/// Lowers a button's caption while the button is held down, so that the press reads as the
/// button going in under the finger.

#include "engine/component.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace Mox {

class PressedCaption : public engine::Component {
  public:
    engine::Button* Target = nullptr;
    engine::SceneObject* Caption = nullptr;
    /// Design units the caption sinks by.
    float Depth = 5;

    void Start() override;
    void LateUpdate() override;

  private:
    float restY = 0;
};

}  // namespace Mox
