#pragma once
// Walks every way the player may dig a shaft under the game's digging rules and reports what it
// found: tunnel ends with nothing left to dig, whether the boss row can be reached, and the most
// of the given target cells that one tunnel can take.

#include <algorithm>
#include <bit>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "core/dig_rules.h"

namespace levels_test {

struct Cell {
    int x;
    int y;
    auto operator<=>(const Cell&) const = default;
};

struct Survey {
    std::vector<Cell> deadEnds;
    bool bossReached = false;
    int mostTargets = 0;
    int leastTargetsOnWatchRow = -1;  // -1 while no tunnel has reached that row
};

// A tunnel end is (x, y) having entered row y at column entry; the cells between them are dug,
// and nothing above row y matters any more because digging never goes north.
inline Survey SurveyShaft(Mox::Common::DigRules::DigGrid grid, std::vector<Cell> targets = {},
                          Cell start = {2, 0}, int watchRow = -1) {
    using Mox::Common::Utils::DiggableType;
    struct State {
        int x, y, entry;
        unsigned taken;
        auto operator<=>(const State&) const = default;
    };
    auto targetBit = [&](int x, int y) {
        for (size_t i = 0; i < targets.size(); ++i)
            if (targets[i].x == x && targets[i].y == y) return 1u << i;
        return 0u;
    };
    unsigned first = 0;
    for (int y = 0; y <= start.y; ++y)
        first |= targetBit(2, y);
    Survey survey;
    std::set<State> seen;
    std::vector<State> open{{start.x, start.y, start.x, first}};
    while (!open.empty()) {
        const State s = open.back();
        open.pop_back();
        if (!seen.insert(s).second) continue;
        survey.mostTargets = std::max(survey.mostTargets, std::popcount(s.taken));
        if (s.y == watchRow) {
            const int taken = std::popcount(s.taken);
            if (survey.leastTargetsOnWatchRow < 0 || taken < survey.leastTargetsOnWatchRow)
                survey.leastTargetsOnWatchRow = taken;
        }
        const int lo = std::min(s.x, s.entry), hi = std::max(s.x, s.entry);
        for (int c = lo; c <= hi; ++c)
            grid.At(c, s.y).Dug = true;
        const auto states = Mox::Common::DigRules::GetDigStates(grid, s.x, s.y);
        for (int c = lo; c <= hi; ++c)
            grid.At(c, s.y).Dug = false;
        if (!states.Any()) survey.deadEnds.push_back({s.x, s.y});
        if (states.East == DiggableType::Diggable)
            open.push_back({s.x + 1, s.y, s.entry, s.taken | targetBit(s.x + 1, s.y)});
        if (states.West == DiggableType::Diggable)
            open.push_back({s.x - 1, s.y, s.entry, s.taken | targetBit(s.x - 1, s.y)});
        if (states.South == DiggableType::Diggable) {
            if (s.y + 1 == grid.BossRow())
                survey.bossReached = true;
            else
                open.push_back({s.x, s.y + 1, s.x, s.taken | targetBit(s.x, s.y + 1)});
        }
    }
    return survey;
}

}  // namespace levels_test
