#include "levels/level_definitions.h"

// The later chapters are written in their own files; until they are, their numbers give the
// empty definition, as any number outside a chapter does.

namespace Mox::Common::LevelDefinitions {

LevelDefinition GetLevel_01(int levelNumber) {
    return LevelDefinition(levelNumber);
}
LevelDefinition GetLevel_02(int levelNumber) {
    return LevelDefinition(levelNumber);
}
LevelDefinition GetLevel_03(int levelNumber) {
    return LevelDefinition(levelNumber);
}
LevelDefinition GetLevel_04(int levelNumber) {
    return LevelDefinition(levelNumber);
}
LevelDefinition GetLevel_05(int levelNumber) {
    return LevelDefinition(levelNumber);
}
LevelDefinition GetBonusLevel_01(int levelNumber) {
    return LevelDefinition(levelNumber);
}

}  // namespace Mox::Common::LevelDefinitions
