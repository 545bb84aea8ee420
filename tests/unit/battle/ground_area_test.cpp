/*
 * Activates pooled ground areas, burning or sticky, and an ice fog built from its template, then
 * checks the hits that fake enemies have recorded. Save upgrades are set before an area is
 * activated, since they change its ticks or its radius. Run counts frames here, each 0.05 game
 * seconds long, so 20 frames make one game second.
 */
#include "battle/towers/ground_tile_effect_script.h"
#include "core/player_save.h"
#include "unit/battle/tower_fixture.h"

namespace {

using namespace tower_test;
using Mox::GroundTileEffectScript;

class GroundAreas : public TowerTest {
  protected:
    GroundTileEffectScript& Area() { return *pool->GetAvailableBurnTile<GroundTileEffectScript>(); }
    /// Frames until the area returns to the pool, at most the limit.
    int RunUntilHidden(GroundTileEffectScript& area, int limit) {
        // Counting starts at 1, so the result is the number of frames run; -1 means the area
        // outlived the limit, and the callers' checks then fail.
        for (int frame = 1; frame <= limit; ++frame) {
            Run(1);
            if (!area.IsActive()) return frame;
        }
        return -1;
    }
};

TEST_F(GroundAreas, BurnSpreadsTheBombsDamageOverItsTicks) {
    struct Case {
        bool skill;
        double damage;
        std::size_t ticks;
    };
    // 80 over 8 ticks and 90 over 9 both come to 10 a tick, so one expected damage fits both
    // cases.
    for (auto [skill, damage, ticks] : {Case{false, 80, 8}, Case{true, 90, 9}}) {
        Utils::playerSave->TowerUpgrades[1].AdvancedTower2 = skill;
        FakeEnemy& inside = Enemy(300, 0);
        FakeEnemy& outside = Enemy(370, 0);
        GroundTileEffectScript& burn = Area();
        burn.ActivateAsSplashTowerBurn(damage, {300, 0, 0}, nullptr, true);
        EXPECT_GT(RunUntilHidden(burn, 200), 0);
        ASSERT_EQ(inside.hits.size(), ticks);
        for (const ProjectileData& tick : inside.hits) {
            EXPECT_DOUBLE_EQ(tick.Damage, 10);
            EXPECT_TRUE(tick.GoldSupport);
        }
        EXPECT_TRUE(outside.hits.empty());
        inside.active = outside.active = false;
    }
}

TEST_F(GroundAreas, EnemyPassingThroughABurnTakesTheTicksItStoodIn) {
    FakeEnemy& enemy = Enemy(0, 0);
    Area().ActivateAsSplashTowerBurn(80, {0, 0, 0}, nullptr, false);
    Run(20);  // one game second: ticks at 0, 0.4 and 0.8
    // The enemy is now far outside the burn. The next 60 frames, three game seconds, cover the
    // rest of the eight ticks, and none of them may reach it.
    enemy.Object().SetLocalPosition({0, 400, 0});
    Run(60);
    EXPECT_EQ(enemy.hits.size(), 3u);
}

TEST_F(GroundAreas, StickyGooGripsAtOnceAndLastsItsTime) {
    GroundTileEffectScript& goo = Area();
    goo.ActivateAsSticky({0, 0, 0});
    EXPECT_EQ(goo.Radius(), 58);
    Run(3);
    FakeEnemy& enemy = Enemy(40, 0);
    Run(1);  // between two ticks
    ASSERT_EQ(enemy.hits.size(), 1u);
    EXPECT_DOUBLE_EQ(enemy.hits[0].StickyDuration, 0.55);
    EXPECT_EQ(enemy.hits[0].Damage, 0);
    enemy.active = false;

    // 32 game seconds at full strength, 3 fading, then 3 real seconds unseen.
    const int frames = 3 + 1 + RunUntilHidden(goo, 2000);
    // 35 game seconds at 0.05 a frame are 700 frames, and 3 real seconds at 30 frames each are 90,
    // so 790 in all.
    EXPECT_NEAR(frames, 35 / 0.05 + 3 * 30, 4);
}

TEST_F(GroundAreas, UpgradedGooIsWiderAndAReusedAreaStartsEmpty) {
    Utils::playerSave->StickyTrapUpgrade = true;
    GroundTileEffectScript& goo = Area();
    goo.ActivateAsSticky({0, 0, 0});
    EXPECT_EQ(goo.Radius(), 75);
    EXPECT_EQ(goo.TicksLeft(), 88);
    // 60 lies outside the plain radius of 58 but inside the upgraded 75, so only the wider goo
    // catches this enemy.
    Enemy(60, 0);
    Run(1);
    EXPECT_EQ(goo.EnemiesInRange.size(), 1u);
    goo.Deactivate();
    goo.ActivateAsSplashTowerBurn(40, {500, 500, 0}, nullptr, false);
    EXPECT_TRUE(goo.EnemiesInRange.empty());
}

TEST_F(GroundAreas, IceFogSlowsForeverAndNeverHurts) {
    engine::SceneObject& fog = scenes::BuildIceFogTemplate(battle);
    world.FlushCreated();
    EXPECT_FALSE(fog.ActiveSelf());  // hidden until its gate falls
    fog.SetActive(true);
    FakeEnemy& enemy = Enemy(10, 0);
    // 2000 frames are 100 game seconds, far beyond the 35 after which goo has faded.
    Run(2000);
    EXPECT_GT(enemy.hits.size(), 100u);
    EXPECT_EQ(enemy.Damage(), 0);
    EXPECT_DOUBLE_EQ(enemy.hits.back().SlowDownStrong, 0.65);
    EXPECT_DOUBLE_EQ(enemy.hits.back().SlowDownDurationStrong, 0.55);
}

}  // namespace
