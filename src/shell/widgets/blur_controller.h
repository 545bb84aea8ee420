#pragma once
/// Softens the scene behind a screen. The renderer has no blur filter, so the softening is a
/// pale veil over the camera's view whose strength follows the blur size (3 is clear).

#include "engine/component.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Mox {

class BlurController : public engine::Component {
  public:
    /// The veil that stands for the blur.
    engine::SpriteRenderer* Blur = nullptr;
    float BlurSize = 0;
    engine::SceneObject* ParentObject = nullptr;

    void ShowBlur(bool animate);
    void HideBlur(bool animate);
    void SetEnabled(bool enable);
    float CurrentSize() const { return size; }

    void Awake() override;
    void Update() override;

  private:
    void Animate(float from, float to, bool animate);
    void Apply(float value);

    float ParentObjectY = 0;
    bool animating = false;
    float effectCounter = 0;
    float startSize = 3, endSize = 3;
    float size = 3;
};

}  // namespace Mox
