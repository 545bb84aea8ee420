// How one tile of the shaft looks: old stone tunnels by their open and dug sides, and the frost.

#include <glm/geometric.hpp>

#include "battle/enemies/enemy_ragdoll_script.h"
#include "engine/body.h"
#include "engine/scene_object.h"
#include "scenes/enemy_templates.h"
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

// How far a body of this radius at p (in the tile's frame) reaches past the tunnel as the art
// draws it on a dug tile: 70 wide, bends a quarter ring of radii 15 and 85 about the corner
// between the open sides, the end a half circle of radius 35 about the centre.
float ReachPastTunnel(const Mox::GroundTileScript& tile, glm::vec2 p, float radius) {
    const bool n = tile.DugNorth, e = tile.DugEast, s = tile.DugSouth, w = tile.DugWest;
    if (n && s) return std::abs(p.x) + radius - 35;
    if (e && w) return std::abs(p.y) + radius - 35;
    if ((n || s) && (e || w)) {
        const float d = glm::length(p - glm::vec2{e ? 50.0f : -50.0f, n ? 50.0f : -50.0f});
        return std::max(d + radius - 85, 15 + radius - d);
    }
    // The end: straight sides towards its one open side, round on the far half.
    const glm::vec2 open{e ? 1.0f : w ? -1.0f : 0.0f, n ? 1.0f : s ? -1.0f : 0.0f};
    const float along = glm::dot(p, open);
    if (along >= 0) return std::abs(glm::dot(p, glm::vec2{open.y, -open.x})) + radius - 35;
    return glm::length(p) + radius - 35;
}

struct Throw {
    int column, row;
    glm::vec2 towards;
    const char* what;
};

constexpr Throw Throws[] = {
    {2, 3, {-1, -1}, "into the outside of the first bend"},
    {2, 3, {1, 1}, "into the inside of the first bend"},
    {3, 3, {1, 1}, "into the outside of the second bend"},
    {3, 3, {-1, -1}, "into the inside of the second bend"},
    {3, 5, {-1, -1}, "into a corner of the tunnel's end"},
    {3, 5, {1, -1}, "into the other corner of the tunnel's end"},
    {2, 2, {-1, 0}, "into the side of the shaft"},
};

TEST_F(BattleTest, RemainsThrownHardIntoATunnelCornerStayInsideTheTunnelAsDrawn) {
    Open(1);
    Dig("SSESS");  // down, east round the stone, down: two bends and an end
    ASSERT_TRUE(Tile(2, 3).DugNorth && Tile(2, 3).DugEast);
    ASSERT_TRUE(Tile(3, 3).DugWest && Tile(3, 3).DugSouth);
    ASSERT_TRUE(Tile(3, 5).DugNorth && !Tile(3, 5).DugSouth);
    engine::SceneObject& ground = *Tile(2, 3).Object().Parent();
    for (const Throw& t : Throws) {
        SCOPED_TRACE(t.what);
        engine::SceneObject& object = scenes::BuildEnemyRagdoll(ground);
        object.SetLocalPosition(Tile(t.column, t.row).Position());
        world.FlushCreated();
        object.SetActive(true);
        auto& ragdoll = *object.GetComponent<Mox::EnemyRagdollScript>();
        ragdoll.PhysicsBody->SetVelocity(glm::normalize(t.towards) * 2000.0f);
        float worst = 0;
        for (int frame = 0; frame < 90; ++frame) {
            Frames(1);
            const glm::vec2 at = object.LocalPosition();
            const int column = static_cast<int>(std::lround((at.x + 200) / 100));
            const int row = static_cast<int>(std::lround((242 - at.y) / 100));
            ASSERT_TRUE(column >= 0 && column <= 4 && row >= 1) << at.x << ", " << at.y;
            const Mox::GroundTileScript& tile = Tile(column, row);
            ASSERT_TRUE(tile.Dug) << "over the earth at " << column << ", " << row;
            const glm::vec2 local = at - glm::vec2(tile.Position());
            worst = std::max(worst, ReachPastTunnel(tile, local, ragdoll.PhysicsBody->Radius));
        }
        // The walls follow the drawn curves in flat pieces, a few units off at most.
        EXPECT_LT(worst, 4);
        engine::Destroy(object);
    }
}

}  // namespace
}  // namespace battle_test
