#pragma once
/// One spawn group of a level: digging into its row releases it, and it then lets its enemies
/// out of the portal one by one, on the lanes its move code names.

#include <string_view>

#include "core/utils_enums.h"

namespace Mox::Common {

class EnemySpawnData {
  public:
    /// groundLevel is the releasing row, enemyType a code such as "Norm3", enemyMoveType a code
    /// such as "L-R". Counts and times are taken as written.
    EnemySpawnData(int groundLevel, std::string_view enemyType, int enemyCount, float enemySpawnStartTime,
                   float enemySpawnSpeed, std::string_view enemyMoveType);

    /// The lane of the group's next enemy; advances the lane state.
    Utils::EnemyMoveType GetNextEnemyMoveType();
    /// Advances the group's clock; true when one enemy is due now. At most one per call.
    bool CountDown(float time);
    void AddStartDelay(float initialWaitTime);
    /// Applies the running level's relic count and speed bonuses, once.
    void SetRelicEnemyBonuses();

    Utils::EnemyType EnemyType = Utils::EnemyType::None;
    Utils::EnemyMoveType EnemyMoveType = Utils::EnemyMoveType::Center;
    int GroundLevel = 0;
    int EnemyLevel = 0;
    int OriginalEnemyCount = 0;
    int EnemyCount = 0;
    int EnemiesRemaining = 0;
    float EnemySpawnWaitTime = 0;
    float EnemySpawnSpeed = 0;
    bool Used = false;

  private:
    void SetEnemyTypeAndLevel(std::string_view type);
    static Utils::EnemyMoveType GetEnemyMoveType(std::string_view type);

    Utils::EnemyMoveType nextMoveType = Utils::EnemyMoveType::Left;
    bool EnemyRelicBonusesSet = false;
};

}  // namespace Mox::Common
