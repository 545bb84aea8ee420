/*
 * Decodes a cell in stages: the text is uppercased, rewritten for what this play may show, read
 * for its open sides, stripped of the side marks, and finally matched as a relic or a plain code.
 * The order matters, since the side marks must be read before they are removed. The result is
 * written into the caller's tile, and parts the code says nothing about keep their values.
 */
#include "core/cell_code.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/text_case.h"

namespace Mox::Common {

namespace {

using Utils::TileType;

// Matched against the whole stripped code, so "GS" cannot be taken for "G".
constexpr std::array<std::pair<std::string_view, TileType>, 12> PlainCodes{{
    {"D", TileType::Dirt},
    {"G", TileType::Gold},
    {"GS", TileType::GoldSmall},
    {"C", TileType::Crystal},
    {"CS", TileType::CrystalSmall},
    {"T", TileType::Tunnel},
    {"L", TileType::Lava},
    {"X", TileType::Stone},
    {"J", TileType::Diamond},
    {"JS", TileType::DiamondSmall},
    {"P", TileType::Power},
    {"M", TileType::Map},
}};

std::string WithoutAny(std::string_view text, std::string_view characters) {
    std::string out;
    for (char c : text) {
        if (characters.find(c) == std::string_view::npos) out += c;
    }
    return out;
}

// Hidden cells as this play shows them.
std::string Reveal(std::string code, bool mapAlreadyCollected, bool relicAlreadyCollected) {
    if (mapAlreadyCollected && Contains(code, "M")) code = "D";
    if (mapAlreadyCollected) {
        // With map and relic both collected, "R2H^" becomes "T^": the digit and kind letter must
        // go, or the tunnel would not match its plain code.
        if (Contains(code, "R") && relicAlreadyCollected) {
            std::replace(code.begin(), code.end(), 'R', 'T');
            code = WithoutAny(code, "1234HSGN");
        }
    } else if (Contains(code, "T") || Contains(code, "R")) {
        // Replacing the whole code also drops the side marks, so the stone gives no hint of a
        // tunnel.
        code = "X";
    }
    return code;
}

void ReadRelic(std::string_view code, CellReading& tile) {
    tile.Type = TileType::Relic;
    // The lowest digit present wins, wherever it stands in the code.
    for (char digit : std::string_view("1234")) {
        if (code.find(digit) != std::string_view::npos) {
            tile.RelicNumber = digit - '0';
            break;
        }
    }
    if (Contains(code, "H")) {
        tile.Relic = Utils::RelicType::Health;
    } else if (Contains(code, "S")) {
        tile.Relic = Utils::RelicType::Speed;
    } else if (Contains(code, "N")) {
        tile.Relic = Utils::RelicType::Number;
    } else if (Contains(code, "G")) {
        tile.Relic = Utils::RelicType::Gold;
    }
}

}  // namespace

void ReadCellCode(std::string_view written, bool mapAlreadyCollected, bool relicAlreadyCollected,
                  CellReading& tile) {
    const std::string code = Reveal(ToUpperAscii(written), mapAlreadyCollected, relicAlreadyCollected);
    if (Contains(code, "T") || Contains(code, "R")) {
        // A tunnel side is closed unless its mark is written: "T^_" is open north and south,
        // closed east and west.
        tile.BlockedNorth = !Contains(code, "^");
        tile.BlockedEast = !Contains(code, ")");
        tile.BlockedWest = !Contains(code, "(");
        tile.BlockedSouth = !Contains(code, "_");
    }
    const std::string bare = WithoutAny(code, "^()_");
    if (Contains(bare, "R")) {
        ReadRelic(bare, tile);
        return;
    }
    const auto* found = std::find_if(PlainCodes.begin(), PlainCodes.end(),
                                     [&](const auto& entry) { return entry.first == bare; });
    // An empty or unknown code gives None.
    tile.Type = found == PlainCodes.end() ? TileType::None : found->second;
}

}  // namespace Mox::Common
