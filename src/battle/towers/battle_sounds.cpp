#include "battle/towers/battle_sounds.h"

#include "core/utils_persistent.h"
#include "shell/services/game_audio_manager.h"

namespace Mox::battle_sounds {

// The audio manager lives with the shell and is bound to Utils when the first scene creates it;
// without it (in tests, or before the first scene) the battle plays on in silence.

void PlayTowerAttack(Common::Utils::TowerType type) {
    if (auto* audio = Common::Utils::gameAudioManager) audio->PlayTowerAttackSound(type);
}

void PlayTowerShockAttack() {
    if (auto* audio = Common::Utils::gameAudioManager) audio->PlayTowerShockAttackSound();
}

void Play(Effect effect) {
    auto* audio = Common::Utils::gameAudioManager;
    if (!audio) return;
    using Sound = GameAudioManager::GameSoundEffect;
    switch (effect) {
        case Effect::Splash:
            audio->PlayGameSound(Sound::Splash);
            break;
        case Effect::Burn:
            audio->PlayGameSound(Sound::Burn);
            break;
        case Effect::IceShatter:
            audio->PlayGameSound(Sound::IceShatter);
            break;
    }
}

}  // namespace Mox::battle_sounds
