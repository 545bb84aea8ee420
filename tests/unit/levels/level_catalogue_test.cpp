/*
 * Holds the level definitions to the rules a run through them depends on. For each of levels 1 to
 * 72, EveryLevel surveys the dig grid before and after the map is found and then walks the spawn
 * groups down to the boss row; CellsWith supplies the target cells for the surveys. The other
 * tests look at single points: which chapter function answers which number, whether two fetched
 * copies share data, where early levels put their tutorial tiles and resources, and how Describe
 * prints a level.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/dig_rules.h"
#include "core/player_save.h"
#include "core/utils_state.h"
#include "levels/level_definitions.h"
#include "unit/levels/shaft_survey.h"

namespace {

using namespace Mox::Common;
using levels_test::Cell;
using levels_test::SurveyShaft;
using Utils::EnemyType;

// Every kind and level the enemy catalogue defines.
const std::map<EnemyType, std::set<int>> kCatalogue = {
    {EnemyType::Weak, {1, 2}},        {EnemyType::Fast, {1, 2, 3, 4}},
    {EnemyType::Normal, {1, 2, 3}},   {EnemyType::Tough, {1, 2, 3}},
    {EnemyType::Ogre, {1}},           {EnemyType::Splitter, {1, 2, 3, 4}},
    {EnemyType::Armored, {1, 2, 3}},  {EnemyType::Ghost, {1, 2}},
    {EnemyType::Taunt, {1, 2}},       {EnemyType::Spawner, {1, 2}},
    {EnemyType::FinalBoss, {1}},      {EnemyType::IceElemental, {1}},
    {EnemyType::FireElemental, {1}},  {EnemyType::LightningElemental, {1}},
    {EnemyType::EarthElemental, {1}}, {EnemyType::Destroyer, {1, 2, 3, 4}}};

// Matches the letter anywhere in a cell's code, so 'R' finds "(R1N)" and 'J' finds both "J" and
// "JS". The boss row is left out: a level of 9 rows is searched in rows 0 to 7.
std::vector<Cell> CellsWith(const LevelDefinition& level, char letter) {
    std::vector<Cell> cells;
    for (int y = 0; y + 1 < level.LevelLength(); ++y)
        for (int x = 0; x < LevelDefinition::Columns; ++x)
            if (level.Rows[y][x].find(letter) != std::string::npos) cells.push_back({x, y});
    return cells;
}

class EveryLevel : public ::testing::TestWithParam<int> {};

// The map must be reachable before it is found, the relic pieces afterwards, and neither way of
// seeing the shaft may let the player dig into a tunnel end with nothing left to dig.
TEST_P(EveryLevel, CanBeDugThroughWithAndWithoutTheMap) {
    const LevelDefinition level = LevelDefinitions::GetDefinition(GetParam());
    // Fatal, because the survey below expects a target count of 1, which rests on there being
    // exactly one map cell.
    ASSERT_EQ(CellsWith(level, 'M').size(), 1u);
    ASSERT_GE(CellsWith(level, 'R').size(), 2u);

    const auto hidden = SurveyShaft(DigRules::DigGrid(level, false), CellsWith(level, 'M'));
    // The message reads deadEnds[0], which is evaluated only when the expectation fails, that is,
    // when the list has an entry.
    EXPECT_TRUE(hidden.deadEnds.empty())
        << "dead end at " << hidden.deadEnds[0].x << "," << hidden.deadEnds[0].y;
    EXPECT_TRUE(hidden.bossReached);
    EXPECT_EQ(hidden.mostTargets, 1) << "the map cannot be reached";

    const auto relics = CellsWith(level, 'R');
    const auto open = SurveyShaft(DigRules::DigGrid(level, true), relics);
    EXPECT_TRUE(open.deadEnds.empty()) << "dead end at " << open.deadEnds[0].x << "," << open.deadEnds[0].y;
    EXPECT_TRUE(open.bossReached);
    // Compared with all pieces at once, so pieces that can each be reached, but only by different
    // routes, still fail.
    EXPECT_EQ(open.mostTargets, static_cast<int>(relics.size()))
        << "one tunnel cannot take every relic piece";
}

TEST_P(EveryLevel, WavesRunDownToTheBossRowWithKnownEnemies) {
    const LevelDefinition level = LevelDefinitions::GetDefinition(GetParam());
    const int boss = level.LevelLength() - 1;
    ASSERT_TRUE(level.IsBossRow(boss));
    EXPECT_EQ(level.Rows[0][2], "D");

    std::set<int> rows;
    // Starting at 0 also rejects a negative row in the first group. Equal rows pass, since several
    // groups may share one.
    int previous = 0;
    for (const EnemySpawnData& group : level.EnemySpawns) {
        EXPECT_GE(group.GroundLevel, previous) << "groups follow their rows";
        previous = group.GroundLevel;
        rows.insert(group.GroundLevel);
        // Fatal, since at() on the next line would throw for a kind the table lacks.
        ASSERT_TRUE(kCatalogue.contains(group.EnemyType)) << "unknown enemy in row " << group.GroundLevel;
        EXPECT_TRUE(kCatalogue.at(group.EnemyType).contains(group.EnemyLevel));
        EXPECT_GT(group.EnemyCount, 0);
    }
    // Fatal, because the lines below dereference rbegin() and begin(), which an empty set does not
    // allow.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(*rows.rbegin(), boss) << "the boss row opens the final wave";
    // The set holds distinct rows, so its size matches the span only when no row is skipped. Level
    // 1 spawns from row 4 to boss row 8 and so needs 8 - 4 + 1 = 5 rows.
    EXPECT_EQ(static_cast<int>(rows.size()), boss - *rows.begin() + 1) << "a wave on every row of the band";
}

// Range leaves out its end value, so this runs levels 1 to 72.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryLevel, ::testing::Range(1, 73));

TEST(Catalogue, EachFunctionAnswersOnlyItsOwnLevels) {
    struct Chapter {
        LevelDefinition (*function)(int);
        int first, last;
    };
    const Chapter chapters[] = {
        {LevelDefinitions::GetLevel_00, 1, 10},      {LevelDefinitions::GetLevel_01, 11, 20},
        {LevelDefinitions::GetLevel_02, 21, 30},     {LevelDefinitions::GetLevel_03, 31, 40},
        {LevelDefinitions::GetLevel_04, 41, 50},     {LevelDefinitions::GetLevel_05, 51, 60},
        {LevelDefinitions::GetBonusLevel_01, 61, 72}};
    for (const Chapter& chapter : chapters) {
        // The two neighbours of the range catch an off-by-one at either end; 0 and -1 belong to no
        // chapter.
        for (int outside : {chapter.first - 1, chapter.last + 1, 0, -1}) {
            const LevelDefinition empty = chapter.function(outside);
            EXPECT_EQ(empty.LevelNumber, outside);
            EXPECT_EQ(empty.LevelLength(), 30);
            EXPECT_TRUE(empty.EnemySpawns.empty());
        }
        // An unanswered number comes back with 30 rows, so fewer than 30 shows that the chapter
        // really filled in this level.
        EXPECT_LT(chapter.function(chapter.first).LevelLength(), 30);
        EXPECT_LT(chapter.function(chapter.last).LevelLength(), 30);
    }
}

TEST(Catalogue, EveryPlayGetsGroupsOfItsOwn) {
    LevelDefinition first = LevelDefinitions::GetDefinition(45);
    const LevelDefinition second = LevelDefinitions::GetDefinition(45);
    // Changed only after both copies exist: if they shared their groups, the second would now read
    // 0 instead of 15.
    first.EnemySpawns[0].EnemyCount = 0;
    EXPECT_EQ(second.EnemySpawns[0].EnemyCount, 15);
    EXPECT_EQ(second.GetWaveCount(), 1);
    EXPECT_EQ(second.EnemySpawns.back().EnemySpawnWaitTime, 280.0f);
}

// The first levels are also the tutorial, which points at fixed tiles and forces a route.
TEST(Tutorial, FixedTilesAreWhereTheLessonsPointAt) {
    const LevelDefinition one = LevelDefinitions::GetDefinition(1);
    // The dig help leads east, south twice, west twice and south again.
    for (Cell c : {Cell{3, 0}, Cell{3, 1}, Cell{3, 2}, Cell{2, 2}, Cell{1, 2}, Cell{1, 3}, Cell{2, 1}})
        EXPECT_EQ(one.Rows[c.y][c.x], "D") << c.x << "," << c.y;

    const LevelDefinition three = LevelDefinitions::GetDefinition(3);
    // Groups follow their rows, so the first one gives the topmost spawn row. The tiles below
    // reach down to row 2, so it must be 3 or deeper.
    const int fog = three.EnemySpawns.front().GroundLevel;
    for (Cell c : {Cell{3, 1}, Cell{3, 2}, Cell{2, 2}}) {
        EXPECT_EQ(three.Rows[c.y][c.x], "D");
        EXPECT_LT(c.y, fog) << "the tile must lie above the fog";
    }
}

// On the first play of level 5 the tunnel starts one row down, and the free items of rows 9 to
// 11 need diamonds, so every way down must pass a diamond before row 9.
TEST(Tutorial, LevelFiveHandsOutDiamondsBeforeItsFreeItems) {
    const LevelDefinition five = LevelDefinitions::GetDefinition(5);
    ASSERT_EQ(five.Rows[1][2], "D");
    const auto fromTutorialStart = SurveyShaft(DigRules::DigGrid(five, false), {}, {2, 1});
    EXPECT_TRUE(fromTutorialStart.deadEnds.empty());
    EXPECT_TRUE(fromTutorialStart.bossReached);

    std::vector<Cell> diamonds;
    for (char letter : {'J'})
        for (Cell c : CellsWith(five, letter))
            if (c.y < 9) diamonds.push_back(c);
    // Watches row 9 and takes the route with the fewest diamonds, so a single route without one is
    // enough to fail.
    const auto routes = SurveyShaft(DigRules::DigGrid(five, false), diamonds, {2, 1}, 9);
    EXPECT_GE(routes.leastTargetsOnWatchRow, 1) << "a route reaches row 9 without a diamond";
}

TEST(Tutorial, ResourcesArriveOneLevelAtATime) {
    // Compares whole codes, unlike CellsWith: "C" does not match "CS", which is why both sizes are
    // listed.
    auto holds = [](int levelNumber, std::initializer_list<const char*> codes) {
        const LevelDefinition level = LevelDefinitions::GetDefinition(levelNumber);
        for (const auto& row : level.Rows)
            for (const std::string& cell : row)
                for (const char* code : codes)
                    if (cell == code) return true;
        return false;
    };
    for (int n : {1, 2})
        EXPECT_FALSE(holds(n, {"C", "CS"})) << n;
    for (int n : {1, 2, 3})
        EXPECT_FALSE(holds(n, {"P"})) << n;
    for (int n : {1, 2, 3, 4})
        EXPECT_FALSE(holds(n, {"J", "JS"})) << n;
    // The counterpart of the checks above: each resource must also be present at the level that
    // introduces it.
    EXPECT_TRUE(holds(3, {"C", "CS"}));
    EXPECT_TRUE(holds(4, {"P"}));
    EXPECT_TRUE(holds(5, {"J", "JS"}));
}

TEST(Describe, PrintsRowsThenGroupsInCatalogueOrder) {
    const std::string text = LevelDefinitions::Describe(1);
    // Cuts the text at the end of the "row 1" line, so the heading and the first two rows are
    // compared exactly.
    EXPECT_EQ(text.substr(0, text.find('\n', text.find("row 1"))),
              "level 1\nrow 0 X D D D X\nrow 1 X D D D X");
    EXPECT_NE(text.find("row 8 B B B B B\nspawn 4 Weak 1 10 0 1.7 LeftRightCenter\n"), std::string::npos);
    EXPECT_NE(text.find("spawn 8 Weak 2 5 45 3 Right\n"), std::string::npos);
    EXPECT_EQ(text.find("row 9"), std::string::npos);

    const std::string survival = LevelDefinitions::Describe(-1);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(survival.rfind("level -1\n", 0), 0u);
    EXPECT_NE(survival.find("row 22 B B B B B\n"), std::string::npos);
    EXPECT_NE(survival.find("spawn 22 Destroyer 2 40 600 30 Center\n"), std::string::npos);
}

}  // namespace
