/*
 * A routine waits out the pause, rewinds the counter and raises a flag; while the flag is up,
 * Update drives both the growth and the caption's fade from that one counter.
 */
#include "battle/end/game_over_diamonds.h"

#include <algorithm>
#include <string>

#include "core/utils_persistent.h"
#include "engine/particles.h"
#include "engine/scene_object.h"
#include "engine/text_label.h"
#include "engine/time.h"
#include "shell/services/game_audio_manager.h"

namespace Mox {

namespace {

// The badge's time line, in its counter's units: it grows at twice the pace of the clock.
constexpr float Grown = 1;
// In seconds from the start of the growth: the counter reaches 1 after 0.5 s and then keeps pace
// with the clock, so the fade begins at about 3 s and ends at about 4 s.
constexpr float FadeStart = 3.5f;
constexpr float FadeEnd = 4.5f;

}  // namespace

void GameOverDiamonds::Start() {
    SetGrowth(0);
}

void GameOverDiamonds::SetGrowth(float scale) {
    for (engine::SceneObject* part : {Grow1, Grow2})
        if (part) part->SetLocalScale({scale, scale, scale == 0 ? 0.0f : 1.0f});
}

engine::Routine GameOverDiamonds::PlayDiamondAnimation(float waitTime, int diamonds) {
    if (DiamondsLabel) DiamondsLabel->SetText(std::to_string(diamonds));
    co_await engine::WaitForSeconds{waitTime};
    animateCounter = 0;
    animate = true;
    if (DiamondEffect) {
        DiamondEffect->Object().SetActive(true);
        DiamondEffect->Play();
    }
    if (auto* audio = Common::Utils::gameAudioManager)
        audio->PlayMenuSound(GameAudioManager::MenuSoundEffect::GetDiamonds);
}

void GameOverDiamonds::Update() {
    if (!animate) return;
    const float dt = engine::Time::DeltaTime();
    animateCounter += animateCounter < Grown ? 2 * dt : dt;
    const float c = animateCounter;
    SetGrowth(std::min(c, Grown));
    if (!DiamondsCollectedLabel) return;
    if (c >= FadeStart && c < FadeEnd) {
        const float alpha = FadeEnd - c;
        // The rim is drawn at the text's alpha: it fades with it.
        DiamondsCollectedLabel->Color.a = alpha;
    } else if (c >= FadeEnd) {
        DiamondsCollectedLabel->Object().SetActive(false);
        // Lowered after the caption has gone, so with a caption set Animating() stays true through
        // its fade and not just through the growth.
        animate = false;
    }
}

}  // namespace Mox
