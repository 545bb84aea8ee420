#pragma once
/// The window at the end of a survival run, won or lost: the wave reached out of twenty, the
/// score counted up from nothing to a ticking sound, a new record marked in gold, the tip line,
/// and the diamonds badge after the count. The score was saved when the run ended.

#include "engine/component.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace Mox {

class PopupDialog;
class GameOverTip;
class GameOverDiamonds;

class SurvivalScreen : public engine::Component {
  public:
    // Set by the scene's builder.
    PopupDialog* PopupScript = nullptr;
    Mox::GameOverTip* GameOverTip = nullptr;
    Mox::GameOverDiamonds* GameOverDiamonds = nullptr;
    engine::SceneObject* LeaderboardButtonParent = nullptr;
    engine::ParticleSystem* StarEffect = nullptr;
    engine::TextLabel* Score = nullptr;
    engine::TextLabel* Wave = nullptr;
    engine::TextLabel* ScoreLabel = nullptr;

    /// Opens the window on the run just ended. bestBefore is the best score the saved progress
    /// held before this run's was written.
    void Show(bool animate, bool finished, int bestBefore);
    void Hide(bool animate);
    bool IsActive() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void CountUp(float dt);
    void EndCount();

    bool animateScore = false;
    float scoreCounter = 0;
    float waitCounter = 0;
    int finalScore = 0;
    float scoreSpeedMultiplier = 1;
    bool newRecord = false;
};

}  // namespace Mox
