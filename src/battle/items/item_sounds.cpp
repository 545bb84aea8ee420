#include "battle/items/item_sounds.h"

#include "core/utils_persistent.h"
#include "shell/services/game_audio_manager.h"

namespace Mox::item_sounds {

// The audio manager lives with the shell and is bound to Utils when the first scene creates it;
// without it the items fly in silence. The flight sounds count their users, so each start is
// matched by one stop.

void StartTravelling(Common::Utils::MissileType type) {
    auto* audio = Common::Utils::gameAudioManager;
    if (!audio) return;
    if (type == Common::Utils::MissileType::Fireball)
        audio->PlayFireballTravellingSound();
    else
        audio->PlayMissileTravellingSound();
}

void StopTravelling(Common::Utils::MissileType type) {
    auto* audio = Common::Utils::gameAudioManager;
    if (!audio) return;
    if (type == Common::Utils::MissileType::Fireball)
        audio->StopFireballTravellingSound(false);
    else
        audio->StopMissileTravellingSound(false);
}

void Play(Effect effect) {
    auto* audio = Common::Utils::gameAudioManager;
    if (!audio) return;
    using Sound = GameAudioManager::GameSoundEffect;
    audio->PlayGameSound(effect == Effect::Splash ? Sound::Splash : Sound::Trap_Damage);
}

}  // namespace Mox::item_sounds
