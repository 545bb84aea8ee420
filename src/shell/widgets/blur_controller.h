#pragma once
/// Softens the scene behind a screen with its camera's blur, growing it in or fading it away
/// over a second. Sizes run from 3 (sharp) up to BlurSize; the camera's strongest blur is
/// reached at a size of 10.

#include "engine/component.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace Mox {

class BlurController : public engine::Component {
  public:
    /// The camera whose picture, and everything drawn before it, is blurred.
    engine::Camera* Blur = nullptr;
    float BlurSize = 0;
    engine::SceneObject* ParentObject = nullptr;

    void ShowBlur(bool animate);
    void HideBlur(bool animate);
    /// Switches the blur itself on or off, keeping its size, and nudges the parent object down
    /// a unit while it is on.
    void SetEnabled(bool enable);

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
    bool enabled = true;
};

}  // namespace Mox
