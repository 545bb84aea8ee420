#pragma once
/// The opening of the menu after a cold start: the splash picture over its opaque backdrop gives
/// way to the game's logo, the play button and the settings button, which fade in slowly. When
/// all of it has settled the title says so once, and the menu lets the news pop up. Back from a
/// level the menu puts the title straight into its final state instead.
///
/// The builder sets the pictures and labels. The information, news and social icons are built
/// but never shown.

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace Mox {

class TitleScreen : public engine::Component {
  public:
    engine::SpriteRenderer* SplashSprite = nullptr;
    engine::SpriteRenderer* SplashSpriteTop = nullptr;
    engine::SpriteRenderer* SplashSpriteBottom = nullptr;
    engine::SpriteRenderer* SplashBackgroundSprite = nullptr;
    engine::SpriteRenderer* Logo = nullptr;
    engine::SpriteRenderer* PlayButton = nullptr;
    engine::TextLabel* PlayButtonLabel = nullptr;
    engine::SpriteRenderer* InfoSprite = nullptr;
    engine::SpriteRenderer* SettingsSprite = nullptr;
    engine::SpriteRenderer* FacebookSprite = nullptr;
    engine::SpriteRenderer* TwitterSprite = nullptr;
    engine::SpriteRenderer* NewsSprite = nullptr;
    engine::TextLabel* BetaLabel = nullptr;
    engine::TextLabel* BetaLabelOutline = nullptr;

    /// In its final state, by the end of the sequence or by Animate(false).
    bool TitleFinishedAnimating = false;
    /// Raised once, when the sequence has ended.
    engine::Event<> TitleFinishedAnimation;

    /// True plays the sequence; false puts the title in its final state at once, silently.
    void Animate(bool animateTitle);
    bool Animating() const { return animate; }

    void Start() override;
    void Update() override;

  private:
    void FadeBackdrop(float dt);
    void FadeSplash(float dt);
    void FadeInTitle(float dt);
    void SetTitleAlpha(float alpha);
    void SetActive(engine::SpriteRenderer* sprite, bool active);

    bool animate = false;
    float splashBackgroundFadeWaitCounter = 0.5f;
    float splashBackgroundFadePercent = 1;
    float splashFadeWaitCounter = 3;
    float splashFadePercent = 1;
    float titleFadeWaitCounter = 3.5f;
    float titleFadePercent = 1;
};

}  // namespace Mox
