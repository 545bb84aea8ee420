#include "levels/level_definitions.h"

namespace Mox::Common::LevelDefinitions {

namespace {

using Row = std::array<std::string, LevelDefinition::Columns>;

// The first level teaches digging: a short shaft, weak enemies only, and a map that opens an
// old tunnel with two relic pieces on the next play.
void WriteLevel01(LevelDefinition& level) {
    auto& rows = level.Rows;
    auto& spawns = level.EnemySpawns;
    rows[0] = Row{"X", "D", "D", "D", "X"};
    rows[1] = Row{"X", "D", "D", "D", "X"};
    rows[2] = Row{"X", "D", "D", "D", "(R1N_"};
    rows[3] = Row{"X", "D", "X", "D", "T^_"};
    rows[4] = Row{"G", "D", "D", "D", "G"};
    spawns.emplace_back(4, "Weak1", 10, 0.0f, 1.7f, "LCR");
    rows[5] = Row{"D", "X", "R2H^)", "T(_", "D"};
    spawns.emplace_back(5, "Weak1", 12, 0.0f, 1.6f, "LCR");
    rows[6] = Row{"G", "D", "D", "T^(", "G"};
    spawns.emplace_back(6, "Weak1", 14, 0.0f, 1.4f, "LCR");
    rows[7] = Row{"D", "GS", "M", "D", "D"};
    spawns.emplace_back(7, "Weak1", 9, 0.0f, 1.0f, "LCR");
    spawns.emplace_back(7, "Weak1", 9, 11.5f, 1.0f, "LCR");
    rows[8] = Row{"B", "B", "B", "B", "B"};
    spawns.emplace_back(8, "Weak1", 6, 0.0f, 0.7f, "LCR");
    spawns.emplace_back(8, "Weak1", 6, 6.0f, 0.7f, "LCR");
    spawns.emplace_back(8, "Weak2", 5, 13.0f, 3.5f, "L--");
    spawns.emplace_back(8, "Weak2", 5, 13.0f, 3.5f, "--R");
    spawns.emplace_back(8, "Weak1", 10, 35.0f, 0.7f, "LCR");
    spawns.emplace_back(8, "Weak2", 5, 45.0f, 3.0f, "L--");
    spawns.emplace_back(8, "Weak2", 5, 45.0f, 3.0f, "--R");
}

}  // namespace

LevelDefinition GetLevel_00(int levelNumber) {
    LevelDefinition level(levelNumber);
    switch (levelNumber) {
        case 1:
            WriteLevel01(level);
            break;
        default:
            break;
    }
    return level;
}

}  // namespace Mox::Common::LevelDefinitions
