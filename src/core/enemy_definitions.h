#pragma once
/// The enemy catalogue: a fresh record for a kind and level, with the running level's relic
/// bonuses applied.

#include <string>

#include "core/enemy_data.h"

namespace Mox::Common::EnemyDefinitions {

EnemyData GetEnemyData(Utils::EnemyType type, int level, glm::vec3 currentLocation,
                       glm::vec3 currentDestination, int pathIndex, int bossPathIndex,
                       Utils::EnemyMoveType moveType, EnemyData::MovementDirection startingDirection,
                       bool adjustGoldValue, bool forceBaseStats);
/// The base numbers, as the encyclopedia shows them.
EnemyData GetEnemyData(Utils::EnemyType type, int level, bool adjustGoldValue, bool forceBaseStats);
void SetupEnemy(EnemyData& ed, double maxHealth, int strength, double speed, double goldValue, double armor,
                const std::string& localisationKey, bool adjustGoldValue, float effectScaleX,
                float effectScaleY, float effectScaleOffset);
/// The text key of a record's speed class.
std::string GetSpeedLocalizeKey(double speed);

}  // namespace Mox::Common::EnemyDefinitions
