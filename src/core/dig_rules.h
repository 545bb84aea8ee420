#pragma once
/// The rules of digging. The tunnel's end digs one cell at a time, south, east or west, never into
/// stone, lava or a cell already dug, and never through a closed side of an old tunnel. A sideways
/// dig is offered only when some cell further along that row can be left downwards, so the player
/// cannot dig into a pocket; a dig south is never refused for what lies beyond it. The battle and
/// the checks of the level catalogue both ask these functions.
///
/// Rows here are level rows: row 0 lies directly under the castle and the boss row comes last.

#include <vector>

#include "core/level_definition.h"
#include "core/utils_enums.h"

namespace Mox::Common::DigRules {

enum class Direction { East, West, South };

struct DigCell {
    bool Solid = false;  // stone or lava
    bool OpenNorth = true;
    bool OpenEast = true;
    bool OpenSouth = true;
    bool OpenWest = true;
    bool Dug = false;
    bool Building = false;  // a tower or a support building stands here
};

/// The ground rows of one play of a level, as digging sees them.
class DigGrid {
  public:
    /// Until the map has been found in an earlier play, old tunnels and relic pieces are stone.
    DigGrid(const LevelDefinition& level, bool mapAlreadyCollected, bool relicAlreadyCollected = false);

    int BossRow() const { return bossRow; }
    bool Contains(int x, int y) const;
    DigCell& At(int x, int y);
    const DigCell& At(int x, int y) const;

  private:
    int bossRow;
    std::vector<DigCell> cells;
};

/// Whether the cell (x, y) may be dug when entered in the given direction. counter counts the
/// cells the look-ahead has already passed; a cell that cannot be entered is Blocked on the first
/// look and FutureBlocked beyond it.
Utils::DiggableType CheckTileIsDiggable(const DigGrid& grid, int x, int y, Direction direction,
                                        int counter = 0);

struct DigStates {
    Utils::DiggableType East = Utils::DiggableType::Blocked;
    Utils::DiggableType West = Utils::DiggableType::Blocked;
    Utils::DiggableType South = Utils::DiggableType::Blocked;

    bool Any() const;
};

/// The three directions from the tunnel's end at (x, y). A building on a target that could
/// otherwise be dug makes it TemporarilyBlocked.
DigStates GetDigStates(const DigGrid& grid, int x, int y);

}  // namespace Mox::Common::DigRules
