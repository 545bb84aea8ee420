#pragma once
// The campaign bot's thinking, apart from its hands: which way the tunnel should run and which
// ground is worth a tower. It works on a plain copy of the shaft so that it can be tried out on
// made-up shafts as well as on the level in play.

#include <array>
#include <vector>

namespace playtest::bot {

constexpr int Columns = 5;

/// One cell of the shaft as the bot sees it.
struct Cell {
    bool exists = false;
    bool diggable = false;  // not stone, lava, a building or already dug
    bool dug = false;
    bool buildable = false;  // undug ground a tower may stand on
    // Sides an old tunnel keeps closed.
    bool closedNorth = false, closedEast = false, closedSouth = false, closedWest = false;
    double worth = 0;    // what digging it brings, besides the length it adds
    bool relic = false;  // a relic piece the plan seeks lies in it
};

struct Shaft {
    int bossRow = 0;  // digging south into this row opens the cavern
    std::vector<std::array<Cell, Columns>> rows;

    Cell& At(int x, int y) { return rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; }
    const Cell& At(int x, int y) const {
        return rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    }
    bool Contains(int x, int y) const {
        return x >= 0 && x < Columns && y >= 0 && y < static_cast<int>(rows.size());
    }
};

enum class Move { East, West, South };

struct Step {
    Move move;
    int x, y;  // the cell the move digs into; y == bossRow for the cavern
};

/// How a plan weighs length against treasure. A careless plan only wants to get down.
struct Taste {
    double perCell = 1.0;
    bool careless = false;
    int widest = Columns;  // the most cells of a row the tunnel may take: the rest is for towers
    // Every relic piece the tunnel can reach stays on it: a narrower tunnel that leaves one in
    // the ground, for the room it makes for towers, is not taken.
    bool everyPiece = false;
};

/// The best way from the tunnel's end at (x, y) down into the cavern, or nothing when the
/// cavern cannot be reached. Within a row the tunnel never turns back, which is what the ground
/// allows anyway, so the search is a small table over (cell, where the row was entered).
std::vector<Step> PlanTunnel(const Shaft& shaft, int x, int y, const Taste& taste);

/// Ground still free for a building once the planned tunnel is dug, and next to the tunnel.
int SitesBeside(const Shaft& shaft, const std::vector<Step>& plan);

/// PlanTunnel, but a tunnel that would leave fewer than the given sites beside it is held to
/// fewer cells a row, down to two, as long as it still gets down: ground without stone can be
/// dug from wall to wall, which leaves nowhere for a tower. With `everyPiece`, neither the
/// taste's own width nor the narrowing may cost a relic piece that a wider tunnel reaches.
std::vector<Step> PlanWithRoom(const Shaft& shaft, int x, int y, Taste taste, int sites);

/// Tiles of tunnel within a tower's reach from the tile (x, y); reach in tiles.
double Coverage(const std::vector<std::array<int, 2>>& tunnel, int x, int y, double reach);

}  // namespace playtest::bot
