// Which way the tunnel's end may be dug, on the game's own levels.

#include "unit/battle/battle_fixture.h"

namespace battle_test {
namespace {

using Mox::Common::Utils::DiggableType;
constexpr auto D = DiggableType::Diggable;
constexpr auto B = DiggableType::Blocked;
constexpr auto T = DiggableType::TemporarilyBlocked;
constexpr auto F = DiggableType::FutureBlocked;

struct Case {
    const char* what;
    int level;
    bool mapFound;
    const char* path;
    int builtX, builtY;  // a building stands there; -1 for none
    int endX, endY;
    DiggableType east, west, south;
};

constexpr Case Cases[] = {
    {"level 1 at its start", 1, false, "", -1, -1, 2, 1, D, D, D},
    {"stone below the tunnel's end", 1, false, "SS", -1, -1, 2, 3, D, D, B},
    {"stone on both sides, the way back dug", 1, false, "SSES", -1, -1, 3, 4, B, B, D},
    {"a tower east of the end", 1, false, "", 3, 1, 2, 1, T, D, D},
    {"a support below the end", 1, false, "", 2, 2, 2, 1, D, D, T},
    // East of level 2's start only stone lies below, up to the shaft's stone edge: a pocket.
    {"east leads into a pocket", 2, false, "", -1, -1, 2, 1, F, D, D},
    // With the map known the old tunnel appears; its west side is a closed wall.
    {"an old tunnel's closed side", 1, true, "SSES", -1, -1, 3, 4, B, B, D},
    // The last ground row always opens south into the boss cavern, whatever is east or west.
    {"the last ground row", 1, false, "SSESSWWWSSS", -1, -1, 0, 8, D, B, D},
};

TEST_F(BattleTest, DigArrowsFollowTheGroundAroundTheTunnelEnd) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        Mox::Common::Utils::playerSave->LevelData[c.level].MapFound = c.mapFound;
        Open(c.level);
        Dig(c.path);
        if (c.builtX >= 0) {
            // Only whether something stands there counts.
            static int building;
            Tile(c.builtX, c.builtY).CurrentSupport = reinterpret_cast<Mox::SupportScript*>(&building);
            game->SetDigableTiles();
        }
        ASSERT_NE(game->ActiveEndTile, nullptr);
        EXPECT_EQ(game->ActiveEndTile->X, c.endX);
        EXPECT_EQ(game->ActiveEndTile->Y, c.endY);
        EXPECT_EQ(game->spawnPoint->eastDiggable, c.east);
        EXPECT_EQ(game->spawnPoint->westDiggable, c.west);
        EXPECT_EQ(game->spawnPoint->southDiggable, c.south);
        Mox::Common::Utils::playerSave->LevelData[c.level].MapFound = false;
    }
}

TEST_F(BattleTest, TheFirstLessonLeadsTheDiggingOneWayThenHandsOver) {
    Open(1, [](Mox::Common::GameState& level) { level.tutorial01_ShowDigHelp = true; });
    struct Step {
        const char* dig;
        DiggableType east, west, south;
    };
    // Along the lesson's way exactly one arrow is red, whatever else the ground would allow.
    constexpr Step Lesson[] = {{"", D, B, B},  {"E", B, B, D}, {"S", B, B, D},
                               {"S", B, D, B}, {"W", B, D, B}, {"W", B, B, D}};
    for (const Step& step : Lesson) {
        SCOPED_TRACE(step.dig);
        Dig(step.dig);
        EXPECT_EQ(game->spawnPoint->eastDiggable, step.east);
        EXPECT_EQ(game->spawnPoint->westDiggable, step.west);
        EXPECT_EQ(game->spawnPoint->southDiggable, step.south);
    }
    // One step past its end the lesson stops; the towers' lesson follows half a second later, and
    // once it is read the ground decides again.
    Dig("S");
    EXPECT_FALSE(Level().tutorial01_ShowDigHelp);
    EXPECT_EQ(game->spawnPoint->southDiggable, B);
    EXPECT_TRUE(parts.screens.empty());
    Frames(16);
    EXPECT_EQ(parts.screens, std::vector<std::string>{"Level_01_Towers"});
    game->SetDigableTiles();
    EXPECT_EQ(game->spawnPoint->southDiggable, D);
}

TEST_F(BattleTest, ABossRowDigEndsTheDiggingAndOpensTheFinalWave) {
    Open(1);
    Dig("SSESSWWWSSS");
    game->DigTile(0, 1);
    EXPECT_EQ(game->ActiveEndTile, nullptr);
    EXPECT_TRUE(Level().BossTileDug);
    EXPECT_TRUE(Level().SpawnOppositeSide);  // broke through from column 0
    EXPECT_EQ(Level().EnemySpawnGroundLevel, 8);
    EXPECT_EQ(game->spawnPoint->southDiggable, B);
    EXPECT_EQ(game->spawnPoint->eastDiggable, B);
    // The path runs from the entry under the castle to the last ground tile.
    EXPECT_EQ(Level().Path.size(), 13u);
    EXPECT_EQ(Level().Path.front(), &Tile(2, 0));
}

TEST_F(BattleTest, DiggingLinksTheTilesSidesAndRedrawsTheTunnel) {
    Open(1);
    Dig("SE");
    const auto& bend = Tile(2, 2);
    EXPECT_TRUE(bend.Dug && bend.DugNorth && bend.DugEast && !bend.DugSouth && !bend.DugWest);
    EXPECT_EQ(bend.GroundSpriteName(), "Dirt_Tunnel-NE-L");
    EXPECT_EQ(Tile(3, 2).GroundSpriteName(), "Dirt_Tunnel-W-L");
    EXPECT_EQ(Tile(2, 1).GroundSpriteName(), "Dirt_Tunnel-NS-D");
    EXPECT_EQ(Level().EnemySpawnGroundLevel, 1);  // only the dig south went deeper
}

}  // namespace
}  // namespace battle_test
