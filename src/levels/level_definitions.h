#pragma once
/// The level catalogue: every level of the campaign and the bonus chapter, written out in code
/// and built afresh for each play, and the random shafts of survival.

#include <memory>

#include "core/game_state.h"
#include "core/level_definition.h"

namespace Mox::Common::LevelDefinitions {

/// A new play of level 1 to 72, with the level's saved map and relic applied.
std::unique_ptr<GameState> GetLevel(int levelNumber);

// One function per group of levels. Each returns the definition of one of its levels, or the
// empty definition for any other number.
LevelDefinition GetLevel_00(int levelNumber);       // 1 to 10
LevelDefinition GetLevel_01(int levelNumber);       // 11 to 20
LevelDefinition GetLevel_02(int levelNumber);       // 21 to 30
LevelDefinition GetLevel_03(int levelNumber);       // 31 to 40
LevelDefinition GetLevel_04(int levelNumber);       // 41 to 50
LevelDefinition GetLevel_05(int levelNumber);       // 51 to 60
LevelDefinition GetBonusLevel_01(int levelNumber);  // 61 to 72

/// A fresh survival shaft, different from the last run's in every layer and phase.
std::unique_ptr<GameState> GetSurvivalLevel();

}  // namespace Mox::Common::LevelDefinitions
