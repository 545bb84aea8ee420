/*
 * Turns the constant level tables into a definition that play may change. BuildFromChapter picks
 * the table by position, and WriteLevel copies it through WriteRows and AppendSpawns.
 */
#include "levels/level_table.h"

#include <string>

namespace Mox::Common::LevelDefinitions {

void WriteRows(LevelDefinition& level, int firstRow, std::span<const CellRow> rows) {
    int row = firstRow;
    for (const CellRow& cells : rows) {
        for (int x = 0; x < LevelDefinition::Columns; ++x)
            level.Rows[row][x] = std::string(cells[x]);
        ++row;
    }
}

void AppendSpawns(LevelDefinition& level, std::span<const SpawnLine> spawns) {
    for (const SpawnLine& line : spawns)
        level.EnemySpawns.emplace_back(line.Row, line.Enemy, line.Count, line.Start, line.Interval,
                                       line.Lanes);
}

void WriteLevel(LevelDefinition& level, const LevelTable& table) {
    const int rowCount = static_cast<int>(table.Rows.size());
    for (int row = 0; row < rowCount; ++row) {
        WriteRows(level, row, table.Rows.subspan(row, 1));
        // Scans the whole spawn table once per row, so groups end up sorted by row and keep table
        // order within one; a group naming a row past the shaft is not appended.
        for (const SpawnLine& line : table.Spawns)
            if (line.Row == row) AppendSpawns(level, std::span(&line, 1));
    }
}

LevelDefinition BuildFromChapter(int levelNumber, int firstLevel, std::span<const LevelTable> chapter) {
    LevelDefinition level(levelNumber);
    const int index = levelNumber - firstLevel;
    // With ten tables from level 11, level 20 gives index 9 and is written; 21 gives 10 and is
    // not.
    if (index >= 0 && index < static_cast<int>(chapter.size())) WriteLevel(level, chapter[index]);
    return level;
}

}  // namespace Mox::Common::LevelDefinitions
