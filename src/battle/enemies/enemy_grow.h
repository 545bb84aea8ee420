#pragma once
/// Grows an object in from nothing or shrinks it away, in game time: an enemy appearing at the
/// portal, a shield coming up or going down. Shrinking to nothing hides the object.

#include "engine/component.h"

namespace Mox {

class EnemyGrow : public engine::Component {
  public:
    /// Full size is reached in this many seconds of game time.
    float Duration = 0.25f;

    /// From the current size up to full size; shows the object.
    void GrowIn();
    /// From the current size down to nothing, then hides the object.
    void ShrinkOut();
    bool Growing() const { return direction > 0; }
    bool Shrinking() const { return direction < 0; }

    void Update() override;

  private:
    void Apply();

    float size = 1;
    int direction = 0;
};

}  // namespace Mox
