// How one tile of the shaft looks: old stone tunnels by their open and dug sides, and the frost.

#include "unit/battle/battle_fixture.h"

namespace battle_test {
namespace {

struct Passage {
    const char* code;  // read with the map found, so the old tunnel shows
    bool dugNorth, dugEast, dugSouth, dugWest;
    const char* piece;
};

constexpr Passage Passages[] = {
    {"T^_", false, false, false, false, "Dirt_Stone-Tunnel-NS-Full"},
    {"T^_", true, false, false, false, "Dirt_Stone-Tunnel-NS-N"},
    {"T^_", true, false, true, false, "Dirt_Stone-Tunnel-NS"},
    {"T(_", false, false, false, true, "Dirt_Stone-Tunnel-SW-W"},
    {"T)_", false, true, true, false, "Dirt_Stone-Tunnel-SE"},
    {"T^)", true, false, false, false, "Dirt_Stone-Tunnel-NE-N"},
    {"T^(", false, false, false, true, "Dirt_Stone-Tunnel-NW-Full"},
    {"(T)", false, true, false, false, "Dirt_Stone-Tunnel-EW-E"},
    {"(T)", false, false, false, true, "Dirt_Stone-Tunnel-EW-W"},
    {"(T)", false, true, false, true, "Dirt_Stone-Tunnel-EW"},
};

TEST_F(BattleTest, AnOldTunnelShowsThePieceOfItsOpenAndDugSides) {
    Open(1, [](Mox::Common::GameState& level) { level.MapAlreadyCollected = true; });
    auto& tile = Tile(1, 2);  // an even row, above the ice
    for (const Passage& p : Passages) {
        SCOPED_TRACE(std::string(p.code) + " -> " + p.piece);
        tile.BlockedNorth = tile.BlockedEast = tile.BlockedSouth = tile.BlockedWest = false;
        tile.SetActive(p.code, false, p.dugNorth, p.dugEast, p.dugSouth, p.dugWest);
        tile.DisplayTileType();
        EXPECT_EQ(tile.StoneOverlayName(), p.piece);
    }
}

TEST_F(BattleTest, ARelicWonBeforeLeavesItsTunnelAndAnUnknownMapHidesIt) {
    Open(1, [](Mox::Common::GameState& level) {
        level.MapAlreadyCollected = true;
        level.RelicAlreadyCollected = true;
    });
    auto& tile = Tile(1, 2);
    tile.SetActive("(R2G)", false);
    EXPECT_EQ(tile.TileType, Mox::Common::Utils::TileType::Tunnel);
    EXPECT_TRUE(!tile.BlockedEast && !tile.BlockedWest && tile.BlockedNorth && tile.BlockedSouth);
    Level().MapAlreadyCollected = false;
    auto& other = Tile(3, 2);
    other.SetActive("(R2G)", false);
    EXPECT_EQ(other.TileType, Mox::Common::Utils::TileType::Stone);
    EXPECT_FALSE(other.BlockedEast || other.BlockedWest || other.BlockedNorth || other.BlockedSouth);
}

TEST_F(BattleTest, AnUndugRelicPieceLiesInItsStoneWhereItsCountPlacesIt) {
    Open(1, [](Mox::Common::GameState& level) { level.MapAlreadyCollected = true; });
    // Level 1's old tunnel holds two pieces; the first lies in the east wall's cell of level row 2.
    auto& relic = Tile(4, 3);
    ASSERT_EQ(relic.TileType, Mox::Common::Utils::TileType::Relic);
    auto* texture = relic.Object().Find("RelicTest");
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->ActiveSelf());
    EXPECT_EQ(texture->LocalPosition().x, 7);
    EXPECT_EQ(relic.ResourceEffectName(), "Tile_Relic");
    // Dug, the piece is gone from sight, and its glint with it.
    relic.SetDugWest(true);
    relic.SetDug(true);
    EXPECT_FALSE(texture->ActiveSelf());
    EXPECT_EQ(relic.ResourceEffectName(), "");
}

TEST_F(BattleTest, DepositsTwinkleAndOrbsGlowOnlyWhileTheyLieInTheGround) {
    Open(1);
    auto& gold = Tile(1, 2);
    gold.SetActive("G", false);
    gold.DisplayTileType();
    EXPECT_TRUE(gold.SparkleShown());
    EXPECT_EQ(gold.ResourceEffectName(), "");
    gold.ClearResourcesFromTile();  // built on: the gold is gone
    EXPECT_FALSE(gold.SparkleShown());

    auto& orb = Tile(3, 2);
    orb.SetActive("P", false);
    orb.DisplayTileType();
    EXPECT_FALSE(orb.SparkleShown());
    EXPECT_EQ(orb.ResourceEffectName(), "Tile_PowerOrb");
    orb.UsePowerOrb();
    EXPECT_EQ(orb.ResourceEffectName(), "");
    // A fallen tower's orb glows the same on plain dirt.
    orb.AddSpecialPowerOrb();
    EXPECT_EQ(orb.ResourceEffectName(), "Tile_PowerOrb");
}

}  // namespace
}  // namespace battle_test
