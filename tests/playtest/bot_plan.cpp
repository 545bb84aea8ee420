/*
 * Picks the tunnel to dig from a starting cell down to the row of the boss cavern, and judges
 * plans by the cells around them. PlanTunnel fills the tables of a Search by recursion, then
 * follows the stored moves from the start to turn them into steps. PlanWithRoom calls it again
 * with other widths, weighing relic pieces and building sites. An empty plan means that no way
 * down was found.
 */
#include "playtest/bot_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace playtest::bot {

namespace {

constexpr double Unreachable = -std::numeric_limits<double>::infinity();

struct Search {
    const Shaft& shaft;
    const Taste& taste;
    // best[y][x][entry]: the most a tunnel can still gain from (x, y) having entered row y at
    // column entry; choice holds the move that gets it (-1: none, 3: into the cavern).
    std::vector<std::array<std::array<double, Columns>, Columns>> best;
    std::vector<std::array<std::array<int, Columns>, Columns>> choice;
    // Kept apart from best, since Unreachable is also a finished answer that must not be worked
    // out again.
    std::vector<std::array<std::array<bool, Columns>, Columns>> known;

    // A row that holds a piece the tunnel must keep may be dug from wall to wall: a piece open
    // only to its sides asks for the cells on both of them.
    int Widest(int y) const {
        if (taste.everyPiece)
            for (int x = 0; x < Columns; ++x)
                if (shaft.At(x, y).relic) return Columns;
        return taste.widest;
    }

    // When careless, each cell costs 1, so the highest total is the shortest way: five cells (-5)
    // beat seven (-7).
    double Gain(int x, int y) const {
        const Cell& cell = shaft.At(x, y);
        return taste.careless ? -1.0 : taste.perCell + cell.worth;
    }

    // The recursion cannot loop: a step south raises y, and a step sideways moves further from
    // entry. The references below stay valid through it because the tables are sized before the
    // first call.
    double Solve(int x, int y, int entry) {
        auto& seen =
            known[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)][static_cast<std::size_t>(entry)];
        auto& value =
            best[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)][static_cast<std::size_t>(entry)];
        auto& move =
            choice[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)][static_cast<std::size_t>(entry)];
        if (seen) return value;
        seen = true;
        value = Unreachable;
        move = -1;
        const Cell& here = shaft.At(x, y);
        // South: into the cavern, or into the row below.
        if (!here.closedSouth) {
            // The cavern adds nothing, so a sideways move replaces it only if the rest of that way
            // gains more than 0.
            if (y + 1 == shaft.bossRow) {
                value = 0;
                move = 3;
            } else if (shaft.Contains(x, y + 1)) {
                const Cell& below = shaft.At(x, y + 1);
                if (below.exists && below.diggable && !below.closedNorth) {
                    // The column stepped down in becomes the new entry, so the width count starts
                    // afresh in each row.
                    const double rest = Solve(x, y + 1, x);
                    if (rest > Unreachable && Gain(x, y + 1) + rest > value) {
                        value = Gain(x, y + 1) + rest;
                        move = 2;
                    }
                }
            }
        }
        // Sideways, only away from where the row was entered.
        const int lo = std::min(entry, x), hi = std::max(entry, x);
        for (int dir : {0, 1}) {
            const int nx = dir == 0 ? x + 1 : x - 1;
            if (nx >= lo && nx <= hi) continue;
            // The width counts the entry cell: entered at column 4 with a widest of 3, a row may
            // be dug as far as column 6 or column 2, not both.
            if (!shaft.Contains(nx, y) || std::abs(nx - entry) + 1 > Widest(y)) continue;
            const Cell& side = shaft.At(nx, y);
            const bool closed =
                dir == 0 ? (here.closedEast || side.closedWest) : (here.closedWest || side.closedEast);
            if (!side.exists || !side.diggable || closed) continue;
            const double rest = Solve(nx, y, entry);
            if (rest > Unreachable && Gain(nx, y) + rest > value) {
                value = Gain(nx, y) + rest;
                move = dir;
            }
        }
        return value;
    }
};

}  // namespace

// The starting cell is neither a step nor part of the gain. Each step holds the cell it leads
// into, so the last one lies in bossRow.
std::vector<Step> PlanTunnel(const Shaft& shaft, int x, int y, const Taste& taste) {
    Search search{shaft, taste, {}, {}, {}};
    const std::size_t rows = shaft.rows.size();
    search.best.resize(rows);
    search.choice.resize(rows);
    search.known.resize(rows);
    for (auto& row : search.known)
        for (auto& column : row)
            column.fill(false);
    std::vector<Step> steps;
    if (!shaft.Contains(x, y) || search.Solve(x, y, x) == Unreachable) return steps;
    int entry = x;
    while (true) {
        const int move = search.choice[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]
                                      [static_cast<std::size_t>(entry)];
        if (move == 3) {
            steps.push_back({Move::South, x, y + 1});
            return steps;
        }
        if (move == 2) {
            ++y;
            entry = x;
            steps.push_back({Move::South, x, y});
        } else if (move == 0) {
            ++x;
            steps.push_back({Move::East, x, y});
        } else if (move == 1) {
            --x;
            steps.push_back({Move::West, x, y});
        } else {
            steps.clear();
            return steps;
        }
    }
}

// Counts buildable cells that share a side with a dug or planned cell, each once however many it
// touches. Planned cells are left out, as the tunnel takes them.
int SitesBeside(const Shaft& shaft, const std::vector<Step>& plan) {
    const auto planned = [&](int x, int y) {
        return std::any_of(plan.begin(), plan.end(), [&](const Step& s) { return s.x == x && s.y == y; });
    };
    const auto tunnel = [&](int x, int y) {
        return shaft.Contains(x, y) && (shaft.At(x, y).dug || planned(x, y));
    };
    int sites = 0;
    for (int y = 0; y < static_cast<int>(shaft.rows.size()); ++y)
        for (int x = 0; x < Columns; ++x)
            if (shaft.At(x, y).buildable && !planned(x, y) &&
                (tunnel(x + 1, y) || tunnel(x - 1, y) || tunnel(x, y + 1) || tunnel(x, y - 1)))
                ++sites;
    return sites;
}

namespace {

int PiecesOn(const Shaft& shaft, const std::vector<Step>& plan) {
    return static_cast<int>(std::count_if(plan.begin(), plan.end(), [&](const Step& s) {
        // The closing step into the cavern is not a dug cell, so it is kept out of the count.
        return s.y < shaft.bossRow && shaft.Contains(s.x, s.y) && shaft.At(s.x, s.y).relic;
    }));
}

}  // namespace

// Taste is a copy, so changing its width here does not reach the caller. The result may still have
// fewer than the wanted sites.
std::vector<Step> PlanWithRoom(const Shaft& shaft, int x, int y, Taste taste, int sites) {
    std::vector<Step> plan = PlanTunnel(shaft, x, y, taste);
    if (taste.everyPiece && taste.widest < Columns) {
        // Widest already frees the rows that hold a piece; this frees the others too, in case a
        // piece can be reached only through a long sideways run above it.
        Taste wide = taste;
        wide.widest = Columns;
        std::vector<Step> wider = PlanTunnel(shaft, x, y, wide);
        if (PiecesOn(shaft, wider) > PiecesOn(shaft, plan)) {
            plan = std::move(wider);
            taste.widest = Columns;
        }
    }
    const int pieces = taste.everyPiece ? PiecesOn(shaft, plan) : 0;
    // With a widest of 5, widths 4, 3 and 2 are tried in turn until the sites suffice. A narrower
    // plan that finds no way down or loses a piece ends the search, and the previous plan stands.
    while (taste.widest > 2 && SitesBeside(shaft, plan) < sites) {
        --taste.widest;
        std::vector<Step> narrower = PlanTunnel(shaft, x, y, taste);
        if (narrower.empty() || PiecesOn(shaft, narrower) < pieces) break;
        plan = std::move(narrower);
    }
    return plan;
}

// Distances run between cell positions and the limit is inclusive: a reach of 1.5 takes in a
// diagonal neighbour (about 1.41) but not a cell two columns away.
double Coverage(const std::vector<std::array<int, 2>>& tunnel, int x, int y, double reach) {
    double covered = 0;
    for (const auto& cell : tunnel) {
        const double dx = cell[0] - x, dy = cell[1] - y;
        if (std::sqrt(dx * dx + dy * dy) <= reach) covered += 1;
    }
    return covered;
}

}  // namespace playtest::bot
