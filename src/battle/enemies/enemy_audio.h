#pragma once
/// The sounds an enemy makes. The level's controller hands the game's audio manager in behind
/// this; without it the enemies are silent.

#include "core/utils_enums.h"

namespace Mox {

class EnemyAudio {
  public:
    virtual ~EnemyAudio() = default;
    /// The death cry of that kind and level.
    virtual void PlayEnemyKilledSound(Common::Utils::EnemyType type, int level) = 0;
    /// A boss calls its fellows to hurry.
    virtual void PlaySpeedUp() = 0;
    /// A boss looses an ice bolt.
    virtual void PlaySpawnIceBolt() = 0;
};

}  // namespace Mox
