#pragma once
/// The level catalogue: every level of the campaign and the bonus chapter, written out in code
/// and built afresh for each play, and the random shafts of survival.

#include <memory>
#include <string>

#include "core/game_state.h"
#include "core/level_definition.h"
#include "engine/random.h"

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

/// The survival definition itself, drawn with the given generator. Changes the twelve saved
/// survival indices of Utils::playerSave in memory.
LevelDefinition BuildSurvivalDefinition(engine::Random& random);

/// A value from [min, max) other than oldIndex; every survival draw goes through it.
int GetNewRandomIndex(int min, int max, int oldIndex, engine::Random& random);

// The four ground layers of a survival shaft, rows 0 to 5, 6 to 11, 12 to 17 and 18 to 21. An
// index outside 0 to 9 writes nothing.
LevelDefinition& AddSurvivalLayer1(LevelDefinition& ld, int index);
LevelDefinition& AddSurvivalLayer2(LevelDefinition& ld, int index);
LevelDefinition& AddSurvivalLayer3(LevelDefinition& ld, int index);
LevelDefinition& AddSurvivalLayer4(LevelDefinition& ld, int index);

// The eight wave blocks of a survival run, rows 3 to 21. Each draws its variant against its saved
// index, stores the draw and appends the variant's groups.
void AddSurvivalEnemies1(LevelDefinition& ld, engine::Random& random);
void AddSurvivalEnemies2(LevelDefinition& ld, engine::Random& random);
void AddSurvivalEnemies3(LevelDefinition& ld, engine::Random& random);
void AddSurvivalEnemies4(LevelDefinition& ld, engine::Random& random);
void AddSurvivalEnemies5(LevelDefinition& ld, engine::Random& random);
void AddSurvivalEnemies6(LevelDefinition& ld, engine::Random& random);
void AddSurvivalEnemies7(LevelDefinition& ld, engine::Random& random);
void AddSurvivalEnemies8(LevelDefinition& ld, engine::Random& random);
/// The endless final wave on the boss row.
void AddSurvivalEnemiesFinal(LevelDefinition& ld);

/// The definition of level 1 to 72 as it is built for a play, without the saved record.
LevelDefinition GetDefinition(int levelNumber);

/// The level printed for the playtest program: "level N", a "row" line per row down to the boss
/// row, then a "spawn" line per group in catalogue order. -1 assembles a survival level.
std::string Describe(int levelNumber);
std::string Describe(const LevelDefinition& level);

}  // namespace Mox::Common::LevelDefinitions
