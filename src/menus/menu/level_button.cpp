/*
 * Draws one level's record on its shield and plays the change from an old record to a new one.
 * SetLevelData binds and draws at once, while PrepToAnimateLevelData draws the old record, keeps
 * the gains as flags and waits for StartAnimation. Update then runs three steps side by side:
 * StepTimer turns one flag at a time into an entry of animationList, FadeIn lands the entries and
 * removes them, and Shimmer fades the highlight of a level made perfect.
 */
#include "menus/menu/level_button.h"

#include <algorithm>
#include <iterator>

#include "engine/numbers.h"
#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "engine/time.h"
#include "shell/services/game_audio_manager.h"

namespace Mox {

namespace {

constexpr float BurstLifetime = 4;

void Show(engine::SpriteRenderer* sprite, bool shown) {
    if (sprite) sprite->Object().SetActive(shown);
}

// Needs the relic and all three stars; the map plays no part.
bool Perfect(const Common::LevelData& data) {
    return data.Relic && data.Stars > 2;
}

}  // namespace

void LevelButton::Start() {
    Show(ShimmerShield, false);
}

void LevelButton::SetLevelData(const Common::LevelData& data) {
    LevelData = data;
    Refresh(data);
}

// Draws from its argument and leaves the bound LevelData alone, which is what lets
// PrepToAnimateLevelData show the old record while the new one is already bound.
void LevelButton::Refresh(const Common::LevelData& data) {
    if (ShieldSprite) ShieldSprite->SetSprite(data.Unlocked ? "Menu_LS_Shield" : "Menu_LS_Locked_2");
    if (BackSprite) {
        BackSprite->Object().SetActive(data.Unlocked);
        BackSprite->SetSprite(Perfect(data) ? "Menu_LS_Shield_Highlight" : "Menu_LS_Shield_Active");
    }
    if (LevelNumber) {
        LevelNumber->Object().SetActive(data.Unlocked);
        LevelNumber->SetText(engine::FormatInt(data.LevelNumber));
    }
    Show(StarSprite1, data.Stars > 0);
    Show(StarSprite2, data.Stars > 1);
    Show(StarSprite3, data.Stars > 2);
    Show(MapSprite, data.MapFound);
    Show(RelicSprite, data.Relic);
}

void LevelButton::PrepToAnimateLevelData(const Common::LevelData& oldData, const Common::LevelData& newData) {
    LevelData = newData;
    // Only the stars above the old count are new.
    animateStar1 = oldData.Stars <= 0 && newData.Stars > 0;
    // Going from one star to three, the first flag stays off, while this one (1 <= 1 and 3 > 1)
    // and the next (1 <= 2 and 3 > 2) are set. A run that won nothing new sets no flag.
    animateStar2 = oldData.Stars <= 1 && newData.Stars > 1;
    animateStar3 = oldData.Stars <= 2 && newData.Stars > 2;
    animateMap = !oldData.MapFound && newData.MapFound;
    animateRelic = !oldData.Relic && newData.Relic;
    animateShield = !Perfect(oldData) && Perfect(newData);
    WaitingToAnimate =
        animateStar1 || animateStar2 || animateStar3 || animateMap || animateRelic || animateShield;
    Refresh(oldData);
}

void LevelButton::StartAnimation(float delay) {
    if (!WaitingToAnimate) return;
    // Clearing this makes a second call do nothing, so a running animation is not delayed again.
    WaitingToAnimate = false;
    animate = true;
    counter = delay;
}

void LevelButton::Update() {
    const float dt = engine::Time::DeltaTime();
    if (animate) StepTimer(dt);
    FadeIn(dt);
    Shimmer(dt);
}

void LevelButton::StepTimer(float dt) {
    // What the run won comes into the shield one piece at a time, the relic holding the stage a
    // little longer than a star or the map.
    struct Reveal {
        // Pointers to members let one constant table serve every button.
        bool LevelButton::*pending;
        engine::SpriteRenderer* LevelButton::*sprite;
        float hold;
    };
    static constexpr Reveal Reveals[] = {
        {&LevelButton::animateStar1, &LevelButton::StarSprite1, 0.5f},
        {&LevelButton::animateStar2, &LevelButton::StarSprite2, 0.5f},
        {&LevelButton::animateStar3, &LevelButton::StarSprite3, 0.5f},
        {&LevelButton::animateMap, &LevelButton::MapSprite, 0.5f},
        {&LevelButton::animateRelic, &LevelButton::RelicSprite, 1},
    };
    // The counter holds first the starting delay and then the hold of the piece just shown, so a
    // frame reveals at most one. After a delay of 1.5 with three new stars, they start at about
    // 1.5, 2 and 2.5 seconds.
    counter -= dt;
    if (counter <= 0) {
        const auto next = std::find_if(std::begin(Reveals), std::end(Reveals),
                                       [this](const Reveal& reveal) { return this->*reveal.pending; });
        if (next != std::end(Reveals)) {
            this->*next->pending = false;
            AddSpriteToAnimationList(this->*next->sprite);
            counter = next->hold;
        } else if (animateShield) {
            animateShield = false;
            if (BackSprite) BackSprite->SetSprite("Menu_LS_Shield_Highlight");
            shimmerCounter = 1;
            if (ShimmerShield) {
                ShimmerShield->Object().SetActive(true);
                ShowShieldEffect(ShimmerShield->Object());
            }
            PlayMenuEffect(GameAudioManager::MenuSoundEffect::LevelButtonShield);
        }
    }
    // A piece revealed above has refilled the counter, so the timer stops only when the flags are
    // used up.
    if (counter <= 0) animate = false;
}

void LevelButton::AddSpriteToAnimationList(engine::SpriteRenderer* sprite) {
    if (!sprite) return;
    sprite->Color = {1, 1, 1, 0};
    sprite->Object().SetLocalScale({2, 2, 1});
    animationList.push_back(sprite);
    sprite->Object().SetActive(true);
}

void LevelButton::FadeIn(float dt) {
    // Runs backwards, so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = animationList.size(); i-- > 0;) {
        engine::SpriteRenderer* sprite = animationList[i];
        // Two per second takes a sprite from clear to solid in half a second, the time a star
        // holds the stage.
        const float alpha = sprite->Color.a + dt * 2;
        if (alpha >= 1) {
            sprite->Color = {1, 1, 1, 1};
            sprite->Object().SetLocalScale({1, 1, 1});
            ShowGetStarEffect(sprite->Object());
            PlayMenuEffect(GameAudioManager::MenuSoundEffect::LoadingClang);
            animationList.erase(animationList.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            sprite->Color.a = alpha;
            // The size shrinks as the sprite grows solid: an alpha of 0.25 gives 1.75 times full
            // size.
            sprite->Object().SetLocalScale({2 - alpha, 2 - alpha, 1});
        }
    }
}

void LevelButton::Shimmer(float dt) {
    if (!ShimmerShield || !ShimmerShield->Object().ActiveSelf()) return;
    // Falls from 1 to 0 in three seconds and serves as the opacity, running on after IsAnimating
    // has turned false.
    shimmerCounter -= dt / 3;
    if (shimmerCounter <= 0)
        ShimmerShield->Object().SetActive(false);
    else
        ShimmerShield->Color = {1, 1, 1, shimmerCounter};
}

void LevelButton::ShowShieldEffect(engine::SceneObject& parent) {
    PlayEffect(parent, ShieldEffect, -0.01f);
}

void LevelButton::ShowGetStarEffect(engine::SceneObject& parent) {
    PlayEffect(parent, StarEffect, 0.01f);
}

void LevelButton::PlayEffect(engine::SceneObject& parent, const std::string& effect, float z) {
    if (effect.empty()) return;
    auto& burst = Object().GetScene().Create(effect, &parent);
    burst.SetLocalPosition({0, 0, z});
    auto& particles = burst.AddComponent<engine::ParticleSystem>();
    particles.PlayOnEnable = false;
    // Playing is left to this line, so that nothing starts when the effect could not be loaded.
    if (particles.UseEffect(effect)) particles.Play();
    // A burst is over in well under this; the shield keeps no trail of them.
    engine::Destroy(burst, BurstLifetime);
}

}  // namespace Mox
