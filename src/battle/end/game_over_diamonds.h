#pragma once
/// The badge on an end screen that counts the diamonds dug up in the level: after a pause it grows
/// in with a sparkle, its caption stands a while and fades, and the number stays.

#include "engine/component.h"
#include "engine/routine.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace Mox {

class GameOverDiamonds : public engine::Component {
  public:
    // Set by the scene's builder.
    engine::SceneObject* Grow1 = nullptr;
    engine::SceneObject* Grow2 = nullptr;
    engine::TextLabel* DiamondsLabel = nullptr;
    engine::TextLabel* DiamondsCollectedLabel = nullptr;
    engine::ParticleSystem* DiamondEffect = nullptr;

    /// Shows the number at once and grows the badge in after waitTime seconds. The screen that
    /// opens runs it as a routine of its own.
    engine::Routine PlayDiamondAnimation(float waitTime, int diamonds);
    bool Animating() const { return animate; }

    void Start() override;
    void Update() override;

  private:
    void SetGrowth(float scale);

    float animateCounter = 0;
    bool animate = false;
};

}  // namespace Mox
