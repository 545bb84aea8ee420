#pragma once
/// Scales its object between two sizes over a set time: the build menu pops open and closed.

#include "engine/component.h"

namespace Mox {

class ScaleScript : public engine::Component {
  public:
    float Duration = 1;
    float CurrentScale = 1;
    float EndScale = 1;
    bool HideOnComplete = false;

    void ScaleIn(float startScale, float endScale, float duration);
    void ScaleOut(float startScale, float endScale, float duration, bool hideOnComplete);
    void Update() override;

  private:
    void Begin(float startScale, float endScale, float duration, bool grow);
    bool growIn = true;
    bool running = false;
};

}  // namespace Mox
