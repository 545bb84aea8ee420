#pragma once
/// Squash and stretch of its sprite, width and height swinging against each other, at the
/// level's pace.

#include "engine/component.h"

namespace Mox {

class SquashScript : public engine::Component {
  public:
    float ScaleX = 1;
    float ScaleY = 1;
    float ScaleMulitplier = 3;

    void Update() override;

  private:
    float counter = 0;
    bool counterPositive = true;
};

}  // namespace Mox
