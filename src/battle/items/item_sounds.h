#pragma once
/// The sounds of the items in flight: the travel loops of the missile and the fireball and the
/// sounds of their hits and blasts. The audio manager counts the loops, so several items in the
/// air keep one loop going until the last of them stops it. Until the manager exists (and in
/// tests) the items fly in silence.

#include "core/utils_enums.h"

namespace Mox::item_sounds {

enum class Effect { Splash, Trap_Damage };

void StartTravelling(Common::Utils::MissileType type);
void StopTravelling(Common::Utils::MissileType type);
void Play(Effect effect);

}  // namespace Mox::item_sounds
