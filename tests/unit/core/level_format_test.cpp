/*
 * Pins down how level data written as short text codes is read: cells, enemy groups, lanes and
 * lock lists. Rows and codes go in as strings, and the tests compare the parsed types, counts and
 * timings. Spawn groups and locks also depend on the global game state and player save, which the
 * fixture creates anew for each of its tests. The last test loads a real level from the catalogue
 * and checks its totals.
 */
#include <gtest/gtest.h>

#include "core/cell_code.h"
#include "core/game_state.h"
#include "core/level_definition.h"
#include "core/player_save.h"
#include "core/utils_state.h"
#include "levels/level_definitions.h"

namespace {

using namespace Mox::Common;
using Utils::EnemyMoveType;
using Utils::EnemyType;
using Utils::RelicType;
using Utils::TileType;

// Several tests write to these globals, for example the skull bonuses and the unlock flags, so
// both are rebuilt before a test and released in reverse order after it.
class LevelFormat : public ::testing::Test {
  protected:
    void SetUp() override {
        Utils::playerSave = std::make_unique<PlayerSave>();
        Utils::gameState = std::make_unique<GameState>(LevelDefinition(1));
    }
    void TearDown() override {
        Utils::gameState.reset();
        Utils::playerSave.reset();
    }
};

TEST_F(LevelFormat, RowKindsFollowTheFirstCellOnly) {
    LevelDefinition level(3);
    // An unfilled level reports 30 rows. Once rows 0 to 8 are filled, with the boss row last, it
    // reports 9.
    EXPECT_EQ(level.LevelLength(), 30);
    EXPECT_FALSE(level.IsGroundRow(0));
    EXPECT_EQ(level.GetRelicCount(), 0);
    EXPECT_EQ(level.GetWaveCount(), 0);

    for (int r = 0; r < 8; ++r)
        level.Rows[r] = {"D", "D", "D", "D", "D"};
    level.Rows[8] = {"B", "D", "D", "D", "D"};
    // A blank first cell makes the row neither ground nor boss, though its other four cells hold
    // D. It does not shorten the level either.
    level.Rows[3] = {"", "D", "D", "D", "D"};
    EXPECT_EQ(level.LevelLength(), 9);
    EXPECT_TRUE(level.IsBossRow(8));
    EXPECT_FALSE(level.IsGroundRow(8));
    EXPECT_FALSE(level.IsGroundRow(3));
    EXPECT_FALSE(level.IsBossRow(3));
    // Row 9 is inside the grid but unfilled, while -1 and 30 lie outside it. The queries must
    // answer false there rather than index the rows.
    EXPECT_FALSE(level.IsGroundRow(9));
    EXPECT_FALSE(level.IsBossRow(-1));
    EXPECT_FALSE(level.IsBossRow(30));
    EXPECT_FALSE(level.IsStoneOrLavaTile(0, 30));
}

TEST(CellCode, HiddenCellsFollowTheSavedMapAndRelic) {
    struct Case {
        const char* code;
        bool mapFound, relicWon;
        TileType type;
        bool north, east, south, west;  // blocked sides
        int number;
        RelicType relic;
    };
    // The first three cases follow one cell through a game: stone until the map is found, then a
    // relic, then a tunnel with the same open sides once the relic is won. A plain T is blocked
    // all round, while the marks in "^_T" open north and south. Letter case does not matter, and a
    // relic's digit may come before or after its kind, as in rh1 and R2HS. An unknown second
    // letter, as in GG or DX, gives None rather than falling back to the first letter.
    const Case cases[] = {
        {"(R1N_", false, false, TileType::Stone, false, false, false, false, 0, RelicType::None},
        {"(R1N_", true, false, TileType::Relic, true, true, false, false, 1, RelicType::Number},
        {"(R1N_", true, true, TileType::Tunnel, true, true, false, false, 0, RelicType::None},
        {"M", false, false, TileType::Map, false, false, false, false, 0, RelicType::None},
        {"M", true, false, TileType::Dirt, false, false, false, false, 0, RelicType::None},
        {"rh1", true, false, TileType::Relic, true, true, true, true, 1, RelicType::Health},
        {"R2HS", true, false, TileType::Relic, true, true, true, true, 2, RelicType::Health},
        {"T", true, false, TileType::Tunnel, true, true, true, true, 0, RelicType::None},
        {"^_T", true, false, TileType::Tunnel, false, true, false, true, 0, RelicType::None},
        {"gs", false, false, TileType::GoldSmall, false, false, false, false, 0, RelicType::None},
        {"GG", false, false, TileType::None, false, false, false, false, 0, RelicType::None},
        {"DX", false, false, TileType::None, false, false, false, false, 0, RelicType::None},
        {"JS", false, false, TileType::DiamondSmall, false, false, false, false, 0, RelicType::None},
    };
    for (const Case& c : cases) {
        // A fresh reading per case keeps blocked sides or a relic from the previous code out of
        // the comparison.
        CellReading tile;
        ReadCellCode(c.code, c.mapFound, c.relicWon, tile);
        SCOPED_TRACE(std::string(c.code) + (c.mapFound ? " map" : "") + (c.relicWon ? " relic" : ""));
        EXPECT_EQ(tile.Type, c.type);
        EXPECT_EQ(tile.BlockedNorth, c.north);
        EXPECT_EQ(tile.BlockedEast, c.east);
        EXPECT_EQ(tile.BlockedSouth, c.south);
        EXPECT_EQ(tile.BlockedWest, c.west);
        EXPECT_EQ(tile.RelicNumber, c.number);
        EXPECT_EQ(tile.Relic, c.relic);
    }
}

TEST_F(LevelFormat, EnemyAndMoveCodes) {
    struct Case {
        const char* enemy;
        EnemyType type;
        int level;
    };
    // The enemy name is case-sensitive, yet norm3 still yields its level 3. A level is a single
    // digit, so Weak10 gives neither a type nor a level.
    for (auto [code, type, level] :
         {Case{"Norm3", EnemyType::Normal, 3}, Case{"norm3", EnemyType::None, 3},
          Case{"Weak10", EnemyType::None, 0}, Case{"Destroy4", EnemyType::Destroyer, 4},
          Case{"IE1", EnemyType::IceElemental, 1}, Case{"", EnemyType::None, 0}}) {
        EnemySpawnData group(1, code, 1, 0, 1, "-C-");
        EXPECT_EQ(group.EnemyType, type) << code;
        EXPECT_EQ(group.EnemyLevel, level) << code;
    }
    struct Move {
        const char* code;
        EnemyMoveType type;
    };
    // Dashes and letter case are ignored, but the order of the letters counts: R-L is not a known
    // pattern and falls back to Center, as does an empty code.
    for (auto [code, type] :
         {Move{"L-R", EnemyMoveType::LeftRight}, Move{"LR", EnemyMoveType::LeftRight},
          Move{"l-r", EnemyMoveType::LeftRight}, Move{"R-L", EnemyMoveType::Center},
          Move{"", EnemyMoveType::Center}, Move{"-", EnemyMoveType::Center},
          Move{"LCR", EnemyMoveType::LeftRightCenter}, Move{"--R", EnemyMoveType::Right}}) {
        EXPECT_EQ(EnemySpawnData(1, "Weak1", 1, 0, 1, code).EnemyMoveType, type) << code;
    }
}

TEST_F(LevelFormat, LanesCycleAndSwapForTheEyeOnly) {
    using M = EnemyMoveType;
    // Every call builds a new group, because the position in the lane cycle is kept in the group
    // and would otherwise continue from the previous check.
    const auto lanes = [](const char* move, int n) {
        EnemySpawnData group(1, "Weak1", 1, 0, 1, move);
        std::vector<M> out;
        for (int i = 0; i < n; ++i)
            out.push_back(group.GetNextEnemyMoveType());
        return out;
    };
    EXPECT_EQ(lanes("L-R", 3), (std::vector{M::Right, M::Left, M::Right}));
    EXPECT_EQ(lanes("LCR", 4), (std::vector{M::Center, M::Right, M::Left, M::Center}));
    // The flag exchanges left and right as they are handed out and leaves the centre alone:
    // Center, Right, Left becomes Center, Left, Right.
    Utils::gameState->SpawnOppositeSide = true;
    EXPECT_EQ(lanes("L-R", 3), (std::vector{M::Left, M::Right, M::Left}));
    EXPECT_EQ(lanes("LCR", 4), (std::vector{M::Center, M::Left, M::Right, M::Center}));
}

TEST_F(LevelFormat, CountDownCarriesTheOvershoot) {
    EnemySpawnData group(1, "Weak1", 10, 0, 1.5f, "-C-");
    std::vector<int> due;
    for (int call = 1; call <= 9; ++call) {
        if (group.CountDown(0.5f)) due.push_back(call);
    }
    // The group has no initial wait and a 1.5 s interval. Call 1 takes the timer to -0.5 and is
    // due, and adding 1.5 leaves 1.0, which runs out on call 3. From there the timer hits zero
    // exactly, so the gap is three calls. Restarting at a full 1.5 would move the second spawn to
    // call 4.
    EXPECT_EQ(due, (std::vector{1, 3, 6, 9}));

    // After its 1 s wait this group has a zero interval, so even a 0.01 s step is due at once.
    EnemySpawnData rapid(1, "Weak1", 10, 1, 0, "-C-");
    EXPECT_FALSE(rapid.CountDown(0.5f));
    EXPECT_TRUE(rapid.CountDown(0.5f));
    EXPECT_TRUE(rapid.CountDown(0.01f));
}

TEST_F(LevelFormat, RelicBonusesRoundHalvesToEvenAndApplyOnce) {
    struct Case {
        int numberPieces, count, expected;
    };
    // One piece adds a quarter: 10 becomes 12.5 and then 12, 6 becomes 7.5 and then 8, 2 becomes
    // 2.5 and then 2. Two pieces add half, so 10 gives 15. The original count must stay as
    // written.
    for (auto [pieces, count, expected] : {Case{1, 10, 12}, Case{1, 6, 8}, Case{1, 2, 2}, Case{2, 10, 15}}) {
        Utils::gameState->skullEnemyCountBonus = pieces;
        EnemySpawnData group(1, "Weak1", count, 0, 1, "-C-");
        group.SetRelicEnemyBonuses();
        EXPECT_EQ(group.EnemyCount, expected) << pieces << " pieces, " << count;
        EXPECT_EQ(group.OriginalEnemyCount, count);
    }
    Utils::gameState->skullEnemyCountBonus = 0;
    Utils::gameState->skullEnemySpeedBonus = 1;
    EnemySpawnData group(1, "Weak1", 4, 8, 2, "-C-");
    group.SetRelicEnemyBonuses();
    // The repeated call must change nothing: one piece takes a quarter off, so 8 becomes 6 and 2
    // becomes 1.5, and a second pass would reach 4.5 and 1.125.
    group.SetRelicEnemyBonuses();
    EXPECT_FLOAT_EQ(group.EnemySpawnWaitTime, 6);
    EXPECT_FLOAT_EQ(group.EnemySpawnSpeed, 1.5f);

    // Four pieces take off the whole of both times, so the wait is exactly zero and the group is
    // due on every step.
    Utils::gameState->skullEnemySpeedBonus = 4;
    EnemySpawnData fastest(1, "Weak1", 4, 8, 2, "-C-");
    fastest.SetRelicEnemyBonuses();
    EXPECT_EQ(fastest.EnemySpawnWaitTime, 0);
    EXPECT_TRUE(fastest.CountDown(0.01f));
    EXPECT_TRUE(fastest.CountDown(0.01f));
}

TEST_F(LevelFormat, LocksComeFromTheLevelAndTheSavedUnlocks) {
    using T = Utils::TowerType;
    LevelDefinition level(2);
    EXPECT_FALSE(level.IsTowerLocked(T::Lightning));  // never set: nothing to decide by
    // A tower needs both the level's Y and the saved unlock. Lightning's mark is the n, so it
    // stays locked although the save has it unlocked. Rapid has no objection from the level and
    // opens as soon as its saved flag is set.
    level.SetLocks("Y,Y,n,Y", "Y,Y,Y,Y", "Y,Y");
    Utils::playerSave->Unlocked_Lightning = true;
    EXPECT_TRUE(level.IsTowerLocked(T::Lightning));
    EXPECT_FALSE(level.IsTowerLocked(T::IceBolt));
    EXPECT_TRUE(level.IsTowerLocked(T::Earth));  // the flag alone locks it
    EXPECT_TRUE(level.IsTowerLocked(T::Rapid));
    Utils::playerSave->Unlocked_Rapid = true;
    EXPECT_FALSE(level.IsTowerLocked(T::Rapid));
    EXPECT_TRUE(level.IsSupportLocked(Utils::SupportType::Range));
    // A lock string too short for the position decides nothing, even against the flag.
    EXPECT_FALSE(level.IsMineLocked(Utils::MineType::Acid));
    EXPECT_TRUE(level.IsMineLocked(Utils::MineType::Freeze));
    EXPECT_FALSE(level.IsMineLocked(Utils::MineType::Exploded));
}

TEST_F(LevelFormat, LevelOneFromTheCatalogue) {
    auto first = LevelDefinitions::GetLevel(1);
    auto second = LevelDefinitions::GetLevel(1);
    // Two requests for the same level give separate objects, so a caller can change its copy
    // during play without altering the next one.
    ASSERT_NE(first, second);
    const LevelDefinition& level = first->LevelDefinition;
    EXPECT_EQ(level.LevelNumber, 1);
    EXPECT_EQ(level.LevelLength(), 9);
    EXPECT_EQ(level.GetRelicCount(), 2);
    EXPECT_EQ(level.GetWaveCount(), 5);
    ASSERT_EQ(level.EnemySpawns.size(), 12u);
    // The totals act as a checksum over the level's spawn table: changing, adding or dropping a
    // group shows up here as a count other than 12 or a sum other than 96.
    int enemies = 0;
    for (const auto& group : level.EnemySpawns)
        enemies += group.EnemyCount;
    EXPECT_EQ(enemies, 96);
    EXPECT_EQ(level.Rows[0][2], "D");
    EXPECT_FALSE(level.IsTowerLocked(Utils::TowerType::Fire));

    // A number that this lookup does not fill yields an empty level, with the default 30 rows and
    // no spawns, instead of failing.
    EXPECT_EQ(LevelDefinitions::GetLevel_00(11).LevelLength(), 30);
    EXPECT_TRUE(LevelDefinitions::GetLevel_00(11).EnemySpawns.empty());
}

}  // namespace
