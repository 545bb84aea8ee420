/*
 * Fades the splash out and the title in over successive frames, then reports the end through
 * TitleFinishedAnimation. Animate(true) hides the title's parts and arms the sequence; Update then
 * drives three separate countdowns, each a wait followed by a fade. The sequence ends when all
 * three fades are used up. Animate(false) goes straight to the finished flag and emits nothing.
 * Pictures and labels left null are skipped.
 */
#include "menus/menu/title_screen.h"

#include <algorithm>

#include "core/utils_developer_switches.h"
#include "core/utils_setup.h"
#include "engine/drawable.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "engine/time.h"

namespace Mox {

namespace {

void SetAlpha(engine::TextLabel* label, float alpha) {
    if (label) label->Color.a = alpha;
}

void SetWhite(engine::SpriteRenderer* sprite, float alpha) {
    if (sprite) sprite->Color = {1, 1, 1, alpha};
}

void ShowLabel(engine::TextLabel* label, bool shown) {
    if (label) label->Object().SetActive(shown);
}

}  // namespace

void TitleScreen::SetActive(engine::SpriteRenderer* sprite, bool active) {
    if (sprite) sprite->Object().SetActive(active);
}

void TitleScreen::Start() {
    const glm::vec3 at = Object().LocalPosition();
    Object().SetLocalPosition({0, at.y, at.z});
    // The information, news and social icons are not part of this game's title.
    for (auto* icon : {InfoSprite, FacebookSprite, TwitterSprite, NewsSprite})
        SetActive(icon, false);
}

void TitleScreen::Animate(bool animateTitle) {
    if (!animateTitle) {
        SetActive(SplashSprite, false);
        TitleFinishedAnimating = true;
        ShowLabel(BetaLabel, Common::Utils::BetaMode);
        ShowLabel(BetaLabelOutline, Common::Utils::BetaMode);
        return;
    }
    SetTitleAlpha(0);
    for (auto* sprite :
         {Logo, PlayButton, InfoSprite, SettingsSprite, FacebookSprite, TwitterSprite, NewsSprite})
        SetActive(sprite, false);
    ShowLabel(BetaLabel, false);
    ShowLabel(BetaLabelOutline, false);
    TitleFinishedAnimating = false;
    animate = true;
}

void TitleScreen::Update() {
    if (!animate) return;
    const float dt = engine::Time::DeltaTime();
    FadeBackdrop(dt);
    FadeSplash(dt);
    FadeInTitle(dt);
    // With the header's values the backdrop ends after about 0.5 + 1.5 = 2 seconds, the splash
    // after 3 + 1 = 4 and the title after 3.5 + 2.1 = 5.6, so the title normally finishes last.
    if (titleFadePercent <= 0 && splashFadePercent <= 0 && splashBackgroundFadePercent <= 0) {
        TitleFinishedAnimating = true;
        // Cleared before the event goes out, so listeners find Animating() false and this block
        // runs once per sequence.
        animate = false;
        // The splash has faded for good: its pictures let go of their atlas page, which would
        // otherwise stay in memory for as long as the menu does.
        for (auto* sprite : {SplashSprite, SplashSpriteTop, SplashSpriteBottom, SplashBackgroundSprite})
            if (sprite) sprite->SetSprite("");
        engine::ReleaseUnusedAssets();
        TitleFinishedAnimation.emit();
    }
}

void TitleScreen::FadeBackdrop(float dt) {
    // The frame that uses up the wait does not fade yet; the fade starts on the next one.
    if (splashBackgroundFadeWaitCounter >= 0) {
        splashBackgroundFadeWaitCounter -= dt;
    } else if (splashBackgroundFadePercent >= 0) {
        splashBackgroundFadePercent -= dt / 1.5f;
        SetWhite(SplashBackgroundSprite, splashBackgroundFadePercent);
    }
}

void TitleScreen::FadeSplash(float dt) {
    if (splashFadeWaitCounter >= 0) {
        splashFadeWaitCounter -= dt;
    } else if (splashFadePercent >= 0) {
        splashFadePercent -= dt;
        // The last step hides the splash instead of tinting it, so an overshoot below zero never
        // becomes its alpha.
        if (splashFadePercent <= 0) {
            SetActive(SplashSprite, false);
        } else {
            for (auto* sprite : {SplashSprite, SplashSpriteTop, SplashSpriteBottom})
                SetWhite(sprite, splashFadePercent);
        }
    }
}

void TitleScreen::FadeInTitle(float dt) {
    if (titleFadeWaitCounter > 0) {
        titleFadeWaitCounter -= dt;
        return;
    }
    if (titleFadePercent < 0) return;
    // Slow at first, quicker as the title firms up.
    const float divisor = titleFadePercent > 0.5f ? 3 : titleFadePercent > 0.25f ? 1.5f : 1;
    // Going from 1 to 0.5 takes 1.5 seconds, from 0.5 to 0.25 about 0.4, and the last quarter
    // 0.25.
    titleFadePercent -= dt / divisor;
    // The percentage counts down, so alpha is its complement; a final -0.01 would give 1.01, which
    // the cap brings back to 1.
    SetTitleAlpha(std::min(1 - titleFadePercent, 1.0f));
    // The play button's own active flag tells whether the title is up yet, so the parts are
    // switched on once and not on every frame of the fade.
    if (PlayButton && !PlayButton->Object().ActiveSelf()) {
        SetActive(Logo, true);
        SetActive(PlayButton, true);
        SetActive(SettingsSprite, true);
        ShowLabel(BetaLabel, Common::Utils::BetaMode);
        ShowLabel(BetaLabelOutline, Common::Utils::BetaMode);
    }
}

void TitleScreen::SetTitleAlpha(float alpha) {
    for (auto* sprite :
         {Logo, PlayButton, InfoSprite, SettingsSprite, FacebookSprite, TwitterSprite, NewsSprite})
        SetWhite(sprite, alpha);
    SetAlpha(PlayButtonLabel, alpha);
    SetAlpha(BetaLabel, alpha);
    SetAlpha(BetaLabelOutline, alpha);
}

}  // namespace Mox
