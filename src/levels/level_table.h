#pragma once
/// How the catalogue writes a level down: the shaft as rows of five cell codes, top to bottom,
/// and the spawn groups in the order they are appended, one line each. The tables are constant;
/// every play builds a new definition from them, because play changes the groups' counters.

#include <array>
#include <span>
#include <string_view>

#include "core/level_definition.h"

namespace Mox::Common::LevelDefinitions {

using CellRow = std::array<std::string_view, LevelDefinition::Columns>;

struct SpawnLine {
    int Row;  // digging into this row releases the group
    std::string_view Enemy;
    int Count;
    float Start;     // seconds after the wave opens
    float Interval;  // seconds between two enemies
    std::string_view Lanes;
};

struct LevelTable {
    std::span<const CellRow> Rows;
    std::span<const SpawnLine> Spawns;
};

/// Writes the rows from row 0 down, each followed by the groups it releases, in table order.
void WriteLevel(LevelDefinition& level, const LevelTable& table);

/// Writes rows starting at firstRow, leaving every other row as it was.
void WriteRows(LevelDefinition& level, int firstRow, std::span<const CellRow> rows);

/// Appends the groups in table order.
void AppendSpawns(LevelDefinition& level, std::span<const SpawnLine> spawns);

/// The definition of levelNumber from a chapter whose first table is level firstLevel; the empty
/// definition when the number lies outside the chapter.
LevelDefinition BuildFromChapter(int levelNumber, int firstLevel, std::span<const LevelTable> chapter);

}  // namespace Mox::Common::LevelDefinitions
