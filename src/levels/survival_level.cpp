#include "core/player_save.h"
#include "core/utils_state.h"
#include "levels/level_definitions.h"

// A survival run's level: four ground layers over rows 0 to 21, the boss row 22, eight wave
// blocks and the final block. Each layer and block takes a variant other than last run's; the
// draws are kept in the saved progress, which the battle saves as the run starts.

namespace Mox::Common::LevelDefinitions {

int GetNewRandomIndex(int min, int max, int oldIndex, engine::Random& random) {
    // A range of one value cannot avoid the old one; drawing again would never end.
    if (max - min <= 1) return min;
    int index = random.Range(min, max);
    while (index == oldIndex)
        index = random.Range(min, max);
    return index;
}

LevelDefinition BuildSurvivalDefinition(engine::Random& random) {
    LevelDefinition ld(-1);
    PlayerSave& save = *Utils::playerSave;
    // All four layers are drawn before any is written, in layer order.
    for (int* saved : {&save.LastSurvivalIndex1, &save.LastSurvivalIndex2, &save.LastSurvivalIndex3,
                       &save.LastSurvivalIndex4})
        *saved = GetNewRandomIndex(0, 10, *saved, random);
    AddSurvivalLayer1(ld, save.LastSurvivalIndex1);
    AddSurvivalLayer2(ld, save.LastSurvivalIndex2);
    AddSurvivalLayer3(ld, save.LastSurvivalIndex3);
    AddSurvivalLayer4(ld, save.LastSurvivalIndex4);
    ld.Rows[22] = {"B", "B", "B", "B", "B"};
    AddSurvivalEnemies1(ld, random);
    AddSurvivalEnemies2(ld, random);
    AddSurvivalEnemies3(ld, random);
    AddSurvivalEnemies4(ld, random);
    AddSurvivalEnemies5(ld, random);
    AddSurvivalEnemies6(ld, random);
    AddSurvivalEnemies7(ld, random);
    AddSurvivalEnemies8(ld, random);
    AddSurvivalEnemiesFinal(ld);
    ld.SetLocks("Y,Y,Y,Y", "Y,Y,Y,Y", "Y,Y,Y,Y");
    return ld;
}

std::unique_ptr<GameState> GetSurvivalLevel() {
    engine::Random random;
    return std::make_unique<GameState>(BuildSurvivalDefinition(random));
}

}  // namespace Mox::Common::LevelDefinitions
