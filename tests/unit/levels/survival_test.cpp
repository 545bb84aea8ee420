/*
 * Checks the survival level builder in two ways: the layers it can stack are walked by SurveyShaft
 * under the digging rules, and the levels it assembles are inspected for rows, waves and spawns.
 * The builder keeps the indexes it drew in the global PlayerSave and reads them back on the next
 * build, so the tests compare that record before and after a run. The fixture replaces the record
 * for each test, and the random tests use fixed seeds, which makes a failure repeatable.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/dig_rules.h"
#include "core/player_save.h"
#include "core/utils_state.h"
#include "levels/level_definitions.h"
#include "unit/levels/shaft_survey.h"

namespace {

using namespace Mox::Common;
namespace LD = LevelDefinitions;

class Survival : public ::testing::Test {
  protected:
    void SetUp() override { Utils::playerSave = std::make_unique<PlayerSave>(); }
    void TearDown() override { Utils::playerSave.reset(); }

    // The order matters: positions 0 to 3 are the layers and 4 to 11 the enemy blocks, so
    // LastSurvivalEnemyIndex4 to 8 sit at 7 to 11, the range NoLayerOrBlockRepeatsTheRunBefore
    // expects to alternate.
    static std::array<int, 12> Draws() {
        const PlayerSave& s = *Utils::playerSave;
        return {s.LastSurvivalIndex1,      s.LastSurvivalIndex2,      s.LastSurvivalIndex3,
                s.LastSurvivalIndex4,      s.LastSurvivalEnemyIndex1, s.LastSurvivalEnemyIndex2,
                s.LastSurvivalEnemyIndex3, s.LastSurvivalEnemyIndex4, s.LastSurvivalEnemyIndex5,
                s.LastSurvivalEnemyIndex6, s.LastSurvivalEnemyIndex7, s.LastSurvivalEnemyIndex8};
    }
};

// Every stack of the four layers, ten thousand shafts, digs through without a dead end.
TEST_F(Survival, EveryStackOfLayersCanBeDugThrough) {
    int faults = 0;
    for (int a = 0; a < 10; ++a)
        for (int b = 0; b < 10; ++b)
            for (int c = 0; c < 10; ++c)
                for (int d = 0; d < 10; ++d) {
                    // A fresh level for each stack, so no row of the previous one can hide a gap.
                    LevelDefinition level(-1);
                    LD::AddSurvivalLayer1(level, a);
                    LD::AddSurvivalLayer2(level, b);
                    LD::AddSurvivalLayer3(level, c);
                    LD::AddSurvivalLayer4(level, d);
                    level.Rows[22] = {"B", "B", "B", "B", "B"};
                    const auto survey = levels_test::SurveyShaft(DigRules::DigGrid(level, false));
                    // Both conditions count: a shaft with one good route and one that gets stuck
                    // reaches the boss row and still fails.
                    if (!survey.deadEnds.empty() || !survey.bossReached) {
                        ADD_FAILURE_AT(__FILE__, __LINE__) << "layers " << a << b << c << d;
                        // Gives up at the sixth bad stack, so one broken layer doesn't print a
                        // thousand failures.
                        if (++faults > 5) return;
                    }
                }
}

TEST_F(Survival, LayerWritersTouchOnlyTheirRows) {
    LevelDefinition level(-1);
    // Just below the range 0 to 9, just above it and far outside: such an index must write
    // nothing.
    for (int index : {-1, 10, 1 << 30})
        LD::AddSurvivalLayer2(level, index);
    for (const auto& row : level.Rows)
        EXPECT_EQ(row[0], "");
    LD::AddSurvivalLayer1(level, 3);
    EXPECT_EQ(level.Rows[0], (std::array<std::string, 5>{"D", "D", "D", "D", "X"}));
    // The rows next to a layer must stay empty: row 6 after layer 1, rows 17 and 22 around layer
    // 4.
    EXPECT_EQ(level.Rows[6][0], "");
    LD::AddSurvivalLayer4(level, 2);
    EXPECT_EQ(level.Rows[21], (std::array<std::string, 5>{"L", "J", "GS", "L", "J"}));
    EXPECT_EQ(level.Rows[17][0], "");
    EXPECT_EQ(level.Rows[22][0], "");
}

TEST_F(Survival, AssembledLevelHasTwentyWavesAndTheFinalBlockLast) {
    engine::Random random(7);
    const LevelDefinition level = LD::BuildSurvivalDefinition(random);
    EXPECT_EQ(level.LevelNumber, -1);
    EXPECT_EQ(level.LevelLength(), 23);
    EXPECT_EQ(level.GetWaveCount(), 20);
    EXPECT_EQ(level.EnemySpawns.front().GroundLevel, 3);
    EXPECT_EQ(level.Rows[23][0], "");
    // An ASSERT, because stepping back 26 entries from the end below needs a list at least that
    // long.
    ASSERT_GE(level.EnemySpawns.size(), 81u);
    EXPECT_LE(level.EnemySpawns.size(), 102u);
    const auto last26 = level.EnemySpawns.end() - 26;
    EXPECT_EQ(last26->GroundLevel, 22);
    EXPECT_EQ(last26->EnemyType, Utils::EnemyType::Destroyer);
    EXPECT_EQ(level.EnemySpawns.back().EnemyCount, 40);
    EXPECT_EQ(level.EnemySpawns.back().EnemySpawnWaitTime, 600.0f);
    EXPECT_EQ(LD::GetSurvivalLevel()->LevelDefinition.LevelNumber, -1);
}

// A new record has every saved index at 0, so the first run takes no variant 0; from then on no
// layer or block repeats itself, and the two-variant blocks alternate together.
TEST_F(Survival, NoLayerOrBlockRepeatsTheRunBefore) {
    engine::Random random(11);
    std::array<int, 12> before = Draws();
    for (int run = 0; run < 200; ++run) {
        LD::BuildSurvivalDefinition(random);
        const std::array<int, 12> now = Draws();
        for (int i = 0; i < 12; ++i)
            EXPECT_NE(now[i], before[i]) << "run " << run << ", draw " << i;
        // With two variants, not repeating means swapping: from the saved 0, run 0 must take 1,
        // run 1 takes 0, and so on.
        for (int i = 7; i < 12; ++i)
            EXPECT_EQ(now[i], run % 2 == 0 ? 1 : 0);
        before = now;
    }
}

TEST_F(Survival, AnIndexOutOfRangeTakesTheFirstDraw) {
    engine::Random random(3);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(LD::GetNewRandomIndex(0, 3, 7, random));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(LD::GetNewRandomIndex(4, 5, 4, random), 4) << "a single choice is taken, not drawn for ever";
    Utils::playerSave->LastSurvivalEnemyIndex4 = -1;
    LevelDefinition level(-1);
    LD::AddSurvivalEnemies4(level, random);
    EXPECT_TRUE(Utils::playerSave->LastSurvivalEnemyIndex4 == 0 ||
                Utils::playerSave->LastSurvivalEnemyIndex4 == 1);
    EXPECT_EQ(level.EnemySpawns.size(), 2u);
}

}  // namespace
