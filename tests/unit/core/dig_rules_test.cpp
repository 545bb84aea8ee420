#include <gtest/gtest.h>

#include "core/dig_rules.h"

namespace {

using namespace Mox::Common;
using DigRules::DigGrid;
using DigRules::GetDigStates;
using Utils::DiggableType;

// A small shaft: rows as given, then the boss row.
LevelDefinition Shaft(std::initializer_list<std::array<std::string, 5>> rows) {
    LevelDefinition level(1);
    int r = 0;
    for (const auto& row : rows)
        level.Rows[r++] = row;
    level.Rows[r] = {"B", "B", "B", "B", "B"};
    return level;
}

TEST(DigRules, SidewaysOnlyTowardsAWayDown) {
    // From the end at (2,0), east leads past (3,0) to (4,0), which can be left downwards; west
    // leads only into a pocket over stone.
    const LevelDefinition level = Shaft({
        {"D", "D", "D", "D", "D"},
        {"X", "X", "X", "X", "D"},
        {"D", "D", "D", "D", "D"},
    });
    const DigGrid grid(level, false);
    const auto states = GetDigStates(grid, 2, 0);
    EXPECT_EQ(states.East, DiggableType::Diggable);
    EXPECT_EQ(states.West, DiggableType::FutureBlocked);
    EXPECT_EQ(states.South, DiggableType::Blocked);

    // Stone beyond the way down hides it: the look-ahead stops at the stone.
    const LevelDefinition walled = Shaft({
        {"D", "D", "D", "X", "D"},
        {"X", "X", "X", "X", "D"},
        {"D", "D", "D", "D", "D"},
    });
    EXPECT_EQ(GetDigStates(DigGrid(walled, false), 2, 0).East, DiggableType::Blocked);
    EXPECT_EQ(GetDigStates(DigGrid(walled, false), 1, 0).East, DiggableType::FutureBlocked);
}

TEST(DigRules, OldTunnelsFollowTheirMarksOnceTheMapIsFound) {
    // "(T)" two cells east is closed to the south and open both ways; "T^_" is closed west.
    const LevelDefinition level = Shaft({
        {"D", "D", "D", "(T)", "T^_"},
        {"X", "X", "X", "X", "D"},
        {"D", "D", "D", "D", "D"},
    });
    // Hidden, the tunnels are stone.
    EXPECT_EQ(GetDigStates(DigGrid(level, false), 2, 0).East, DiggableType::Blocked);
    // Found, the passage leads east to a cell closed on its west: a visible wall, not a grey arrow.
    EXPECT_EQ(GetDigStates(DigGrid(level, true), 2, 0).East, DiggableType::Blocked);

    const LevelDefinition open = Shaft({
        {"D", "D", "D", "(T)", "(T_"},
        {"X", "X", "X", "X", "D"},
        {"D", "D", "D", "D", "D"},
    });
    EXPECT_EQ(GetDigStates(DigGrid(open, true), 2, 0).East, DiggableType::Diggable);
    // A tunnel end inside a passage may leave it only through its open sides.
    const auto inside = GetDigStates(DigGrid(open, true), 3, 0);
    EXPECT_EQ(inside.South, DiggableType::Blocked);
    EXPECT_EQ(inside.East, DiggableType::Diggable);
}

TEST(DigRules, SouthIntoTheBossRowAndBuildings) {
    const LevelDefinition level = Shaft({
        {"D", "D", "D", "D", "D"},
        {"D", "D", "X", "D", "D"},
    });
    DigGrid grid(level, false);
    // The last ground row always opens south, whatever the boss row holds; stone does not.
    EXPECT_EQ(GetDigStates(grid, 1, 1).South, DiggableType::Diggable);
    EXPECT_EQ(GetDigStates(grid, 2, 0).South, DiggableType::Blocked);
    // A dig south is never refused for what lies beyond it.
    EXPECT_EQ(GetDigStates(grid, 1, 0).South, DiggableType::Diggable);

    grid.At(3, 0).Building = true;
    EXPECT_EQ(GetDigStates(grid, 2, 0).East, DiggableType::TemporarilyBlocked);
    grid.At(1, 0).Dug = true;
    EXPECT_EQ(GetDigStates(grid, 2, 0).West, DiggableType::Blocked);
}

}  // namespace
