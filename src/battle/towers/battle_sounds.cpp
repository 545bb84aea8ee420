#include "battle/towers/battle_sounds.h"

#include "core/utils_persistent.h"

namespace Mox::battle_sounds {

// The audio manager lives with the shell and is bound to Utils when the first scene creates it.
// These are the only places where the towers meet it, so wiring its calls in is one edit here.

void PlayTowerAttack(Common::Utils::TowerType /*type*/) {
    if (Common::Utils::gameAudioManager == nullptr) return;
}

void PlayTowerShockAttack() {
    if (Common::Utils::gameAudioManager == nullptr) return;
}

void Play(Effect /*effect*/) {
    if (Common::Utils::gameAudioManager == nullptr) return;
}

}  // namespace Mox::battle_sounds
