#include "levels/level_definitions.h"

namespace Mox::Common::LevelDefinitions {

LevelDefinition GetDefinition(int levelNumber) {
    if (levelNumber <= 10) return GetLevel_00(levelNumber);
    if (levelNumber <= 20) return GetLevel_01(levelNumber);
    if (levelNumber <= 30) return GetLevel_02(levelNumber);
    if (levelNumber <= 40) return GetLevel_03(levelNumber);
    if (levelNumber <= 50) return GetLevel_04(levelNumber);
    if (levelNumber <= 60) return GetLevel_05(levelNumber);
    if (levelNumber <= 72) return GetBonusLevel_01(levelNumber);
    return LevelDefinition(levelNumber);  // no such level: an empty shaft
}

std::unique_ptr<GameState> GetLevel(int levelNumber) {
    LevelDefinition definition = GetDefinition(levelNumber);
    // No level forbids anything by itself; what may be built follows the saved unlocks.
    definition.SetLocks("Y,Y,Y,Y", "Y,Y,Y,Y", "Y,Y,Y,Y");
    return std::make_unique<GameState>(std::move(definition));
}

}  // namespace Mox::Common::LevelDefinitions
