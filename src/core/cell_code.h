#pragma once
/// How a cell code of a level's shaft becomes a ground tile. The saved record of the level
/// decides what hidden cells show: old tunnels and relic pieces look like stone until the
/// level's map has been found once, the map cannot be found twice, and a relic already won
/// leaves only its tunnel behind.

#include <string_view>

#include "core/utils_enums.h"

namespace Mox::Common {

struct CellReading {
    Utils::TileType Type = Utils::TileType::None;
    bool BlockedNorth = false;
    bool BlockedEast = false;
    bool BlockedSouth = false;
    bool BlockedWest = false;
    int RelicNumber = 0;  // 1 to 4 for a relic piece
    Utils::RelicType Relic = Utils::RelicType::None;
};

/// Reads one cell into a tile. A relic code without a digit or kind letter leaves that part of
/// the tile as it was.
void ReadCellCode(std::string_view code, bool mapAlreadyCollected, bool relicAlreadyCollected,
                  CellReading& tile);

}  // namespace Mox::Common
