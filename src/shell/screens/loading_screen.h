#pragma once
/// The curtain of every scene change: two doors slide together over the screen, a tip stands on
/// them while they are shut, and when they have been shut long enough the persistent set is
/// detached and LoadingFinishedAnimating tells the leaving screen to change the scene. The new
/// scene opens the doors again. Runs on real time, so it works from a paused level.

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace Mox {

class LoadingScreen : public engine::Component {
  public:
    using LoadingFinishedAnimatingEvenHandler = engine::Event<>;

    engine::SceneObject* Top = nullptr;
    engine::SceneObject* Bottom = nullptr;
    engine::SceneObject* BlockingLayer = nullptr;
    engine::ParticleSystem* DustEffect = nullptr;
    engine::TextLabel* TipLabel = nullptr;
    engine::SceneObject* BetaLabel = nullptr;

    /// Raised once an animated closing has held the doors shut for 1.25 s.
    LoadingFinishedAnimatingEvenHandler LoadingFinishedAnimating;

    /// Animated: the doors close over 1 s with a fresh tip; without: they stand shut at once.
    void Show(bool animate);
    /// Animated: the doors wait 0.5 s, then open over 1 s; without: the screen goes at once.
    void Hide(bool animate);
    void SetupTipAndLabels(bool loadNewTip);

    /// How far each door stands from the centre when open, by the screen's proportions.
    static float OffScreenPositionFor(double screenRatio);
    /// The tip term for the level about to be played, moving the saved tip rotation on.
    static std::string NextTipTerm();

    bool IsAnimating() const { return animating; }

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    /// The doors stay shut a moment before the scene is told it may change.
    void HoldShut();
    /// Eases the doors along, and lets them clang as they meet.
    void MoveDoors();
    void PlaceDoors();

    bool animating = false;
    bool opening = true;
    float waitCounter = 0;
    float counter = 0;
    float position = 0;
    float raiseEventCounter = 0;
    float deltaTime = 0;
    double lastUpdateTime = 0;
    float offScreenPosition = 770;
};

}  // namespace Mox
