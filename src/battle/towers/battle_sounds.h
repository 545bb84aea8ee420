#pragma once
/// The sounds that towers and their shots make. They go through the audio manager once it has
/// been created; until then (and in tests) the battle plays on in silence.

#include "core/utils_enums.h"

namespace Mox::battle_sounds {

enum class Effect { Splash, Burn, IceShatter };

void PlayTowerAttack(Common::Utils::TowerType type);
void PlayTowerShockAttack();
void Play(Effect effect);

}  // namespace Mox::battle_sounds
