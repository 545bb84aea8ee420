/*
 * Works out which ways the player can dig from a cell. The level is first reduced to a grid of
 * solid cells and open sides, using the same saved-record rules as the visible tiles. Each
 * direction is then checked by a walk over that grid, and buildings are applied to the walk's
 * answer afterwards. The boss row is not stored in the grid, so it has to be tested for before any
 * cell is read.
 */
#include "core/dig_rules.h"

#include "core/cell_code.h"

namespace Mox::Common::DigRules {

using Utils::DiggableType;
using Utils::TileType;

DigGrid::DigGrid(const LevelDefinition& level, bool mapAlreadyCollected, bool relicAlreadyCollected)
    : bossRow(level.LevelLength() - 1), cells(static_cast<size_t>(bossRow) * LevelDefinition::Columns) {
    for (int y = 0; y < bossRow; ++y) {
        for (int x = 0; x < LevelDefinition::Columns; ++x) {
            // A fresh reading for each cell, since ReadCellCode leaves walls untouched for codes
            // other than tunnels and relics.
            CellReading tile;
            ReadCellCode(level.Rows[y][x], mapAlreadyCollected, relicAlreadyCollected, tile);
            DigCell& cell = At(x, y);
            cell.Solid = tile.Type == TileType::Stone || tile.Type == TileType::Lava;
            cell.OpenNorth = !tile.BlockedNorth;
            cell.OpenEast = !tile.BlockedEast;
            cell.OpenSouth = !tile.BlockedSouth;
            cell.OpenWest = !tile.BlockedWest;
        }
    }
}

bool DigGrid::Contains(int x, int y) const {
    return x >= 0 && x < LevelDefinition::Columns && y >= 0 && y < bossRow;
}

// Row by row and unchecked: with 5 columns, cell (2, 3) is index 17. Callers make sure the cell is
// inside first.
DigCell& DigGrid::At(int x, int y) {
    return cells[static_cast<size_t>(y) * LevelDefinition::Columns + x];
}

const DigCell& DigGrid::At(int x, int y) const {
    return cells[static_cast<size_t>(y) * LevelDefinition::Columns + x];
}

namespace {

// Digging south enters a cell by its north side, east by its west side. Any other direction counts
// as closed.
bool EntrySideOpen(const DigCell& cell, Direction direction) {
    switch (direction) {
        case Direction::South:
            return cell.OpenNorth;
        case Direction::East:
            return cell.OpenWest;
        case Direction::West:
            return cell.OpenEast;
    }
    return false;
}

}  // namespace

// A sideways dig is Diggable only if a way down exists from that cell or one further along. Going
// east from column 2, column 3 may have stone below, yet column 4 with a free cell below still
// makes the answer Diggable. The counter tells how many cells were passed, so an obstacle at the
// first gives Blocked and a later one FutureBlocked.
DiggableType CheckTileIsDiggable(const DigGrid& grid, int x, int y, Direction direction, int counter) {
    const int step = direction == Direction::East ? 1 : -1;
    while (true) {
        if (y == grid.BossRow()) return DiggableType::Diggable;
        if (!grid.Contains(x, y) || grid.At(x, y).Dug || grid.At(x, y).Solid)
            return counter == 0 ? DiggableType::Blocked : DiggableType::FutureBlocked;
        const DigCell& cell = grid.At(x, y);
        // A closed side is a wall the player can see, so it never shows as a grey arrow.
        if (!EntrySideOpen(cell, direction)) return DiggableType::Blocked;
        if (direction == Direction::South) return DiggableType::Diggable;
        // This recursion goes one level deep, as a southward check returns before reaching this
        // line.
        if (cell.OpenSouth && CheckTileIsDiggable(grid, x, y + 1, Direction::South) == DiggableType::Diggable)
            return DiggableType::Diggable;
        const bool farSideOpen = direction == Direction::East ? cell.OpenEast : cell.OpenWest;
        if (x + step < 0 || x + step >= LevelDefinition::Columns || !farSideOpen)
            return DiggableType::FutureBlocked;
        ++counter;
        x += step;
    }
}

// Ways that are temporarily or future blocked do not count.
bool DigStates::Any() const {
    return East == DiggableType::Diggable || West == DiggableType::Diggable ||
           South == DiggableType::Diggable;
}

namespace {

DiggableType WithBuilding(const DigGrid& grid, int x, int y, DiggableType state) {
    // Only the neighbouring cell's building matters; the walk itself ignores buildings. Contains
    // guards the read, as the boss row has no cell.
    if (state == DiggableType::Diggable && grid.Contains(x, y) && grid.At(x, y).Building)
        return DiggableType::TemporarilyBlocked;
    return state;
}

}  // namespace

DigStates GetDigStates(const DigGrid& grid, int x, int y) {
    DigStates states;
    // The cell must lie inside the grid. A closed side skips its check and keeps the state
    // DigStates starts with.
    const DigCell& end = grid.At(x, y);
    if (end.OpenEast)
        states.East = WithBuilding(grid, x + 1, y, CheckTileIsDiggable(grid, x + 1, y, Direction::East));
    if (end.OpenWest)
        states.West = WithBuilding(grid, x - 1, y, CheckTileIsDiggable(grid, x - 1, y, Direction::West));
    if (end.OpenSouth) {
        if (y + 1 == grid.BossRow())
            states.South = DiggableType::Diggable;
        else
            states.South =
                WithBuilding(grid, x, y + 1, CheckTileIsDiggable(grid, x, y + 1, Direction::South));
    }
    return states;
}

}  // namespace Mox::Common::DigRules
