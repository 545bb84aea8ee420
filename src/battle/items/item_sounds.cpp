#include "battle/items/item_sounds.h"

#include "core/utils_persistent.h"

namespace Mox::item_sounds {

// The audio manager lives with the shell and is bound to Utils when the first scene creates it.
// These are the only places where the items meet it, so wiring its calls in is one edit here.

void StartTravelling(Common::Utils::MissileType /*type*/) {
    if (Common::Utils::gameAudioManager == nullptr) return;
}

void StopTravelling(Common::Utils::MissileType /*type*/) {
    if (Common::Utils::gameAudioManager == nullptr) return;
}

void Play(Effect /*effect*/) {
    if (Common::Utils::gameAudioManager == nullptr) return;
}

}  // namespace Mox::item_sounds
