#pragma once
/// The close of the campaign, after the last level of the fourth chapter is won: the battle fades
/// to black, two closing lines fade in one after the other, then the credits fade in and scroll up
/// over the music of the credits while the view climbs back to the castle. A tap brings up a skip
/// button; at the end the button reads "Continue" and leads on to the victory window. The
/// controller hears when the scroll starts and when the sequence is over.

#include <vector>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Button;
class Camera;
class SceneObject;
class ScreenAnchor;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace Mox {

class GameCompleteScript : public engine::Component {
  public:
    // Set by the template's builder.
    engine::SpriteRenderer* Background = nullptr;
    engine::Button* BackgroundButton = nullptr;
    engine::Button* ContinueButton = nullptr;
    engine::TextLabel* ContinueButtonLabel = nullptr;
    engine::ScreenAnchor* ContinueButtonAnchor = nullptr;
    engine::SceneObject* TextScrollParent = nullptr;
    engine::TextLabel* FadeText1Label = nullptr;
    engine::TextLabel* FadeText2Label = nullptr;
    std::vector<engine::TextLabel*> CreditsLabels;
    /// Local heights of the credits at the start and the end of their scroll.
    float textStartY = 0;
    float textEndY = 1880;

    /// Raised once as the credits begin to scroll; skipped is true when the player skipped before.
    engine::Event<bool> StartingScroll;
    engine::Event<> Finished;

    void StartAnimation(float scrollTime, engine::Camera& camera);
    /// Ends the sequence: the scroll is reported started if it was not yet, then the end.
    void Hide();
    bool HandleBackButton();
    void SetCreditLabelsColour(float r, float g, float b, float a);
    bool ContinueShowing() const;
    bool Scrolling() const { return textScroll; }

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void ShowContinueButton(bool finished);
    void StepPhase(float dt);
    void StepScroll(float dt);
    void SetBackgroundAlpha(float alpha);
    void RaiseStartingScroll(bool skipped);

    bool fadeInFull = false, fadeText1 = false, fadeText2 = false, fadeCredits = false, fadeOutFull = false;
    bool textScroll = false;
    float waitTimer = 0;
    float fadeCounter = 0, textCounter1 = 0, textCounter2 = 0, textCounter3 = 0;
    float textScrollCounter = 0;
    float textScrollTime = 43;
    bool StartingScrollEventFired = false;
};

}  // namespace Mox
