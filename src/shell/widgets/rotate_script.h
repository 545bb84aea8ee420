#pragma once
/// Turns its object steadily about the screen's normal: windmills, portals, halos.

#include "engine/component.h"

class RotateScript : public engine::Component {
  public:
    float RotateSpeed = 10;  // degrees a second
    bool RotateClockwise = true;

    void Start() override;
    void Update() override;
};
