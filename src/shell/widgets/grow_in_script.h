#pragma once
/// Grows its object from nothing to full size, or shrinks it away; a reversal carries on from
/// the size it has reached. Enemies come out of the portal and shields appear with it.

#include "engine/component.h"

namespace Mox {

class GrowInScript : public engine::Component {
  public:
    float GrowDuration = 1;
    /// Shows the object on a grow and hides it at the end of a shrink.
    bool SetInactive = false;

    void GrowIn();
    void ShrinkOut();
    float CurrentScale() const { return currentScale; }

    void Update() override;

  private:
    void Apply();
    float currentScale = 0;
    bool growing = false;
    bool shrinking = false;
    bool running = false;
};

}  // namespace Mox
