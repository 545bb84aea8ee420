// The campaign bot's tunnel planner on small made-up shafts.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "playtest/bot_plan.h"

namespace playtest::bot {
namespace {

// A shaft drawn as rows of five cells: '.' earth, '#' stone, '$' gold, 'R' a relic piece, '='
// already dug. The row after the last one drawn is the cavern.
Shaft Draw(const std::vector<std::string>& rows) {
    Shaft shaft;
    shaft.bossRow = static_cast<int>(rows.size());
    shaft.rows.resize(rows.size());
    for (int y = 0; y < shaft.bossRow; ++y) {
        for (int x = 0; x < Columns; ++x) {
            const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            Cell& cell = shaft.At(x, y);
            cell.exists = true;
            cell.dug = c == '=';
            cell.diggable = c == '.' || c == '$' || c == 'R';
            cell.buildable = cell.diggable || c == '#';
            cell.relic = c == 'R';
            cell.worth = c == '$' ? 3.0 : cell.relic ? 60.0 : 0.0;
        }
    }
    return shaft;
}

std::string Trace(const std::vector<Step>& steps) {
    std::string text;
    for (const Step& s : steps)
        text += s.move == Move::East ? 'E' : s.move == Move::West ? 'W' : 'S';
    return text;
}

TEST(BotPlan, FindsTheWayDown) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        bool careless;
        const char* moves;
        int widest = Columns;
    };
    const Case cases[] = {
        {"the long way round through the gold", {"##=##", "$....", "....."}, false, "SWWSEEEES"},
        {"a careless dig goes straight down", {"##=##", "$....", "....."}, true, "SSS"},
        // The gold lies in a pocket: once dug, the tunnel could not turn back to the only way on.
        {"no pocket, however rich", {"##=##", "$...#", "##.##"}, false, "SSS"},
        {"a wall of stone has no way through", {"##=##", "#...#", "#####"}, false, ""},
        // Held to three cells a row, the tunnel leaves the far columns for towers.
        {"the rows wall to wall", {"##=##", ".....", "....."}, false, "SEESWWWWS"},
        {"three cells a row at most", {"##=##", ".....", "....."}, false, "SEESWWS", 3},
    };
    for (const Case& c : cases) {
        Taste taste;
        taste.careless = c.careless;
        taste.widest = c.widest;
        EXPECT_EQ(Trace(PlanTunnel(Draw(c.rows), 2, 0, taste)), c.moves) << c.what;
    }
}

// Open ground dug wall to wall leaves little beside the tunnel but the stone at the top; asked for
// room, the planner narrows the rows until there is some, and never gives up the way down for it.
TEST(BotPlan, LeavesRoomForTowers) {
    const Shaft open = Draw({"##=##", ".....", ".....", "....."});
    const Taste taste;
    const std::vector<Step> wide = PlanTunnel(open, 2, 0, taste);
    ASSERT_EQ(Trace(wide), "SEESWWWWSEEEES");
    EXPECT_EQ(SitesBeside(open, wide), 5);

    EXPECT_EQ(Trace(PlanWithRoom(open, 2, 0, taste, 0)), Trace(wide));
    const std::vector<Step> roomy = PlanWithRoom(open, 2, 0, taste, 6);
    EXPECT_GE(SitesBeside(open, roomy), 6);
    EXPECT_LT(roomy.size(), wide.size());
    ASSERT_FALSE(roomy.empty());
    EXPECT_EQ(roomy.back().y, open.bossRow);

    // More room than any tunnel leaves: the narrowest way down that there is.
    const std::vector<Step> narrowest = PlanWithRoom(open, 2, 0, taste, 100);
    ASSERT_FALSE(narrowest.empty());
    EXPECT_EQ(narrowest.back().y, open.bossRow);
    Taste two;
    two.widest = 2;
    EXPECT_EQ(Trace(narrowest), Trace(PlanTunnel(open, 2, 0, two)));
}

// A piece at the far wall of the first row lies three cells from where the tunnel enters it.
// Narrowed for room, or held to two cells a row by the plan's own taste, the tunnel leaves it in
// the ground, unless every piece is to stay on it.
TEST(BotPlan, KeepsEveryRelicPieceWhenAsked) {
    const Shaft shaft = Draw({"##=##", "R....", ".....", "....."});
    const auto dug = [](const std::vector<Step>& plan) {
        for (const Step& s : plan)
            if (s.x == 0 && s.y == 1) return true;
        return false;
    };
    struct Case {
        const char* what;
        int widest;
        bool everyPiece;
        bool reached;
    };
    const Case cases[] = {
        {"narrowed for room, the piece is given up", Columns, false, false},
        {"narrowed for room, the piece is kept", Columns, true, true},
        {"two cells a row, the piece is given up", 2, false, false},
        {"two cells a row but for the piece", 2, true, true},
    };
    for (const Case& c : cases) {
        Taste taste;
        taste.widest = c.widest;
        taste.everyPiece = c.everyPiece;
        const std::vector<Step> plan = PlanWithRoom(shaft, 2, 0, taste, 100);
        ASSERT_FALSE(plan.empty()) << c.what;
        EXPECT_EQ(plan.back().y, shaft.bossRow) << c.what;
        EXPECT_EQ(dug(plan), c.reached) << c.what;
    }
}

// Two pieces at the two walls of one row ask for that row dug wall to wall; the other rows are
// still narrowed for room, rather than the whole tunnel kept as wide as that one row.
TEST(BotPlan, WidensOnlyTheRowOfThePieces) {
    const Shaft shaft = Draw({"##=##", ".....", ".....", "R...R", "....."});
    Taste taste;
    taste.everyPiece = true;
    const std::vector<Step> plan = PlanWithRoom(shaft, 2, 0, taste, 100);
    ASSERT_FALSE(plan.empty());
    EXPECT_EQ(plan.back().y, shaft.bossRow);
    std::array<int, 5> cells{};
    for (const Step& s : plan)
        if (s.y < shaft.bossRow) ++cells[static_cast<std::size_t>(s.y)];
    EXPECT_EQ(cells[3], Columns);
    for (int y : {1, 2, 4})
        EXPECT_LE(cells[static_cast<std::size_t>(y)], 2) << "row " << y;
}

}  // namespace
}  // namespace playtest::bot
