#pragma once
/// Moves or scales its object back and forth between two values, easing at each end: the arrows
/// that point at an upgrade, the tutorial's pointer, the menu's markers.

#include <glm/vec3.hpp>

#include "engine/component.h"

namespace Mox {

class BounceScript : public engine::Component {
  public:
    bool BounceY = false;
    float StartY = -25, EndY = -20;
    bool BounceX = false;
    float StartX = -25, EndX = -20;
    float BounceDuration = 2;
    bool BounceScale = false;
    glm::vec3 StartScale{1, 1, 1}, EndScale{1, 1, 1};

    void Activate();
    void Play();
    void Stop();
    void Deactivate();
    void ResetPosition();
    bool IsActive() const;

    void Start() override;
    void Update() override;

  private:
    void TakeStart();
    glm::vec3 currentPosition{0, 0, 0};
    bool travellingUp = true;
    float timeCounter = 0;
    bool animate = true;
};

}  // namespace Mox
