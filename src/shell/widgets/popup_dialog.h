#pragma once
/// The animated window behind every screen and dialog of the game: the panel grows from nothing
/// to full size over a quarter of a second while a dark blocker fades in behind it, and shrinks
/// back when closed. It runs on real time, so it opens and closes while a level is paused.

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Mox {

class PopupDialog : public engine::Component {
  public:
    /// The window panel: its scale is animated and its activity is the popup's shown state.
    engine::SceneObject* MainBackground = nullptr;
    /// The full-screen dark sprite behind the panel; always black, only its alpha changes.
    engine::SpriteRenderer* BlockingBackground = nullptr;
    /// Scale units per real second.
    float PopupSpeed = 4;
    /// The blocker's alpha with the window at full size.
    float BlockingAlpha = 0.5f;

    /// Raised when a grow or an animated shrink has ended.
    engine::Event<> FinishedAnimating;
    /// Raised after FinishedAnimating when an animated shrink has ended.
    engine::Event<> PopupClosed;

    void Show(bool animate) { Show(animate, 0); }
    /// With animate the window grows after showDelay real seconds, with the opening sound;
    /// without it stands at full size at once.
    void Show(bool animate, float showDelay);
    /// With animate the window shrinks from full size with the closing sound and raises both
    /// events at the end; without it vanishes at once and raises nothing.
    void Hide(bool animate);
    bool IsActive() const;
    /// How far the most open window on show has grown, 0 (none) to 1 (one stands at full size).
    /// Things that would peek out around a window read it to step aside. With a least height, only
    /// the windows at least that tall (their window picture's height) count.
    static float DeepestCover(float minHeight = 0);

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

  private:
    void SetScale(float x, float y, float z);
    void SetBlockerAlpha(float alpha);
    void SetShown(bool shown);

    bool animating = false;
    bool growing = true;
    float scale = 0;
    double lastRealtime = 0;
    float deltaTime = 0;
    float delay = 0;
};

}  // namespace Mox
