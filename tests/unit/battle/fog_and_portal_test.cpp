// Where the ice stands as the digging goes down, and the portal a wave comes through.

#include <vector>

#include "battle/ground/fow_script.h"
#include "engine/particles.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "unit/battle/battle_fixture.h"

namespace battle_test {
namespace {

/// Moves every spawn group of the level onto the given rows, in turn.
auto WavesOnRows(std::vector<int> rows) {
    return [rows](Mox::Common::GameState& level) {
        auto& groups = level.LevelDefinition.EnemySpawns;
        for (size_t i = 0; i < groups.size(); ++i)
            groups[i].GroundLevel = rows[std::min(i, rows.size() - 1)];
    };
}

TEST_F(BattleTest, TheIceStandsOnTheNextWaveRowAndDropsAsTheDiggingReachesIt) {
    Open(1);  // waves on level rows 4 to 8
    EXPECT_EQ(Level().NextEnemySpawnGroundLevel, 4);
    EXPECT_EQ(game->FOW->Y, 4);
    const float startY = game->FOW->Object().LocalPosition().y;
    EXPECT_EQ(startY, 262 - 5 * 100);
    // Frozen from the wave's row down: the first frozen row wears the icy top.
    EXPECT_EQ(Tile(2, 4).IceTopSuffix(), "");
    EXPECT_EQ(Tile(2, 5).IceTopSuffix(), "-Ice-Top");
    EXPECT_EQ(Tile(1, 6).StoneOverlayName(), "Dirt_Stone-01-Ice");

    Dig("SS");  // rows without waves: the ice stays
    EXPECT_EQ(game->FOW->Y, 4);
    Dig("ESS");  // onto the wave's row
    EXPECT_EQ(game->FOW->Y, 5);
    EXPECT_EQ(game->FOW->Object().LocalPosition().y, startY - 100);
    EXPECT_EQ(Level().WaveNumber, 1);
}

TEST_F(BattleTest, TheIceCanDropSeveralRowsAndEveryRowItLeavesThaws) {
    Open(1, WavesOnRows({1, 6}));
    EXPECT_EQ(game->FOW->Y, 1);
    EXPECT_EQ(Tile(2, 4).StoneOverlayName(), "Dirt_Stone-01-Ice");
    Dig("S");
    EXPECT_EQ(game->FOW->Y, 6);
    EXPECT_EQ(Tile(2, 4).StoneOverlayName(), "Dirt_Stone-01");
    EXPECT_EQ(Tile(3, 7).StoneOverlayName(), "Dirt_Stone-01-Ice-Top");
}

TEST_F(BattleTest, WithoutWavesBelowTheIceRestsOnTheBossRow) {
    Open(1, WavesOnRows({0}));
    EXPECT_EQ(Level().NextEnemySpawnGroundLevel, 8);
    Dig("SSESSWWWSSS");
    const float restY = game->FOW->Object().LocalPosition().y;
    game->DigTile(0, 1);
    // Through the roof: nothing is frozen any more and the ice falls out of the shaft.
    EXPECT_EQ(Level().NextEnemySpawnGroundLevel, 100);
    EXPECT_EQ(Tile(1, 8).IceSuffix(), "");
    EXPECT_EQ(game->FOW->Object().LocalPosition().y, restY - 300);
    // There it would lie across the cavern under the portal: its crust and veil fade away.
    Frames(20);
    EXPECT_FALSE(game->FOW->Overlay_Ice->Object().ActiveInHierarchy());
    EXPECT_FALSE(game->FOW->Overlay_Mid->Object().ActiveInHierarchy());
}

// Under the ice the portal's mist is a white bank melting into the frost; in the dug cavern,
// where there is no ice about it, it must not lie on the dark floor as a bright smudge.
TEST_F(BattleTest, ThePortalsMistIsWhiteOnlyUnderTheIce) {
    Open(1);
    Mox::FOWScript& fog = *game->FOW;
    auto& bank = *fog.IceFogPortal->FindDeep("Bank");
    auto& mist = *fog.IceFogPortal->GetComponent<engine::ParticleSystem>();
    const glm::vec4 white = mist.Settings.colorStart;
    fog.ShowPortalFog(0, false);
    EXPECT_TRUE(bank.ActiveSelf());
    EXPECT_EQ(mist.Settings.colorStart, white);

    fog.ShowPortalFog(0, true);
    EXPECT_FALSE(bank.ActiveSelf());
    std::vector<const engine::ParticleSettings*> emitters{&mist.Settings};
    for (const engine::ParticleSettings& layer : mist.Layers)
        emitters.push_back(&layer);
    for (const engine::ParticleSettings* emitter : emitters) {
        const glm::vec4 c = emitter->colorStart;
        EXPECT_LT((c.r + c.g + c.b) / 3 * c.a, 0.2f);
        EXPECT_EQ(emitter->colorEnd.a, 0);
    }
    // A later portal under the ice has its white mist again.
    fog.ShowPortalFog(0, false);
    EXPECT_TRUE(bank.ActiveSelf());
    EXPECT_EQ(mist.Settings.colorStart, white);
}

TEST_F(BattleTest, APortalOpensAfterASecondAndGoesAwayForGoodWhenClosed) {
    Open(1);
    auto& spawn = *game->spawnPoint;
    spawn.Object().SetActive(true);
    Dig("SSESS");  // opens the first wave
    auto& disc = spawn.PortalBlackHole->Object();
    EXPECT_FALSE(disc.ActiveSelf());
    EXPECT_EQ(spawn.CurrentGroundTile, game->ActiveEndTile);
    Frames(31);
    EXPECT_TRUE(disc.ActiveSelf());
    Frames(30);  // 0.8 s at the normal speed to full size
    EXPECT_FLOAT_EQ(spawn.PortalScale(), 1.2f);
    EXPECT_EQ(spawn.currentPortalState, Mox::SpawnPointScript::PortalState::None);

    int closed = 0;
    spawn.PortalClosed.connect([&] { ++closed; });
    spawn.ClosePortal();
    Frames(60);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(disc.ActiveSelf());
    EXPECT_EQ(spawn.PortalScale(), 0);
    // The dig-mode button is back at the tunnel's end.
    EXPECT_TRUE(spawn.Object().FindDeep("DigModeButton")->ActiveSelf());
}

TEST_F(BattleTest, AGreyArrowShowsButTheBlockedSideHasNone) {
    Open(2);  // east of the start is a pocket
    auto& spawn = *game->spawnPoint;
    spawn.Object().SetActive(true);
    spawn.ShowDiggableIcons();
    auto* east = spawn.Object().FindDeep("DigEastButton");
    EXPECT_TRUE(east->ActiveSelf());
    EXPECT_EQ(east->GetComponent<engine::SpriteRenderer>()->SpriteName(), "Game_HUD_Shovel_Grey");
    Dig("W");
    spawn.ShowDiggableIcons();
    EXPECT_FALSE(east->ActiveSelf());  // back east is the tunnel itself
}

}  // namespace
}  // namespace battle_test
