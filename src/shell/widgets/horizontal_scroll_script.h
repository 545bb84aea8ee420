#pragma once
/// Drifts its sprite (a cloud) slowly to the right and brings it back in from the left once it
/// has left the screen.

#include "engine/component.h"

class HorizontalScrollScript : public engine::Component {
  public:
    float ScrollSpeed = 25;
    float SpriteWidth = 480;
    float ResetJumpDistance = 0;
    float ResetEndPoint = 0;

    void Start() override;
    void Update() override;

  private:
    float screenWidth = 600;
};
