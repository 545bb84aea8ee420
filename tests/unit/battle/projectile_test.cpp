/*
 * Fires single shots at fake enemies and checks where, when and how hard each kind lands. A shot
 * is taken from the pool, filled in and activated, then the world is advanced frame by frame while
 * the fake enemies record the hits they receive. Flight and fading are checked over the fixture's
 * ordinary frames, while the flashes of the lightning kinds are counted in finer steps of their
 * own. Enemies are switched off, moved or destroyed in mid-flight to show what a shot still does
 * once its target has changed.
 */
#include "battle/towers/ground_tile_effect_script.h"
#include "battle/towers/projectile_script.h"
#include "unit/battle/tower_fixture.h"

namespace {

using namespace tower_test;
using Mox::ProjectileScript;
using Utils::ProjectileType;

class Projectiles : public TowerTest {
  protected:
    /// A frame of 0.04 game seconds, which divides the bolts' flash phases without rounding.
    void Step(int frames = 1) {
        // The normal game speed is 1.5, so 0.04 / 1.5 real seconds make 0.04 game seconds. A frame
        // of Run is 0.05, and a flash of 0.12 would end between two of those.
        for (int i = 0; i < frames; ++i)
            world.Frame(0.04 / 1.5);
    }
    ProjectileScript& Launch(ProjectileType type, FakeEnemy& target, double damage, float speed = 300,
                             glm::vec3 from = {0, 0, 0}, bool critical = false) {
        ProjectileScript& shot = *pool->GetAvailableProjectile<ProjectileScript>();
        shot.Data.Setup(damage, speed, &target, from, type, nullptr, false);
        // The critical flag has to be set before Activate, since the shot already shows its first
        // picture when Launch returns, and that picture differs for a critical bolt.
        shot.Data.Critical = critical;
        shot.Activate(from);
        return shot;
    }
};

TEST_F(Projectiles, HomingBoltHitsItsTargetOnceAndPassesOthers) {
    // Stands on the straight line to the target, so the bolt has to pass through it.
    FakeEnemy& bystander = Enemy(0, -50);
    FakeEnemy& target = Enemy(0, -120);
    ProjectileScript& shot = Launch(ProjectileType::IceBolt, target, 12);
    EXPECT_EQ(shot.ProjectileSprite->SpriteName(), "Effects_Ice_Icebolt_Projectile");
    Run(20);
    EXPECT_FALSE(shot.IsActive());
    ASSERT_EQ(target.hits.size(), 1u);
    EXPECT_EQ(target.hits[0].Damage, 12);
    EXPECT_TRUE(bystander.hits.empty());
}

TEST_F(Projectiles, BoltWhoseTargetDiesFadesAndHitsNothing) {
    FakeEnemy& target = Enemy(0, -150);
    ProjectileScript& shot = Launch(ProjectileType::Fire, target, 30, 100);
    Run(1);
    target.active = false;              // killed by another tower
    // Shares the dead target's exact position, so a bolt that struck by place instead of by target
    // would show up in its hits.
    FakeEnemy& other = Enemy(0, -150);  // and another walks into its place
    Run(1);
    EXPECT_TRUE(shot.IsActive());
    EXPECT_LT(shot.ProjectileSprite->Color.a, 1);
    Run(5);  // a quarter of a game second
    EXPECT_FALSE(shot.IsActive());
    EXPECT_TRUE(target.hits.empty());
    EXPECT_TRUE(other.hits.empty());

    // A bolt whose target dies during its flash strikes nothing.
    FakeEnemy& struck = Enemy(0, 80);
    ProjectileScript& bolt = Launch(ProjectileType::Lightning, struck, 30, 0);
    Step();
    struck.active = false;
    // Seven steps in all, one past the sixth on which a lightning bolt is gone. The strike would
    // have come on the third, after the target's death on the first.
    Step(6);
    EXPECT_FALSE(bolt.IsActive());
    EXPECT_TRUE(struck.hits.empty());

    // An enemy whose object is destroyed outright leaves the shot as harmless.
    FakeEnemy& removed = Enemy(100, 0);
    ProjectileScript& lost = Launch(ProjectileType::Rapid, removed, 30, 100);
    // The list holds plain pointers, so the enemy must leave it before its object is destroyed;
    // otherwise the next frame would follow a dangling one.
    std::erase(State().ActiveEnemies, &removed);
    world.Destroy(removed.Object());
    Run(8);
    EXPECT_FALSE(lost.IsActive());
    EXPECT_EQ(lost.Data.TargetEnemy, nullptr);
}

TEST_F(Projectiles, GroundShotBurstsWhereItsTargetStoodWhenFired) {
    FakeEnemy& target = Enemy(0, -100);
    FakeEnemy& near = Enemy(25, -100);
    FakeEnemy& far = Enemy(70, -100);
    ProjectileScript& shot = Launch(ProjectileType::Earth, target, 40, 400);
    Run(1);
    // Now 150 units from the burst at (0, -100), farther than the enemy at 70 that also goes
    // unhurt. The one at 25 takes half of 40.
    target.Object().SetLocalPosition({0, -250, 0});  // a fast enemy runs on
    Run(10);
    EXPECT_FALSE(shot.IsActive());
    EXPECT_TRUE(target.hits.empty());
    ASSERT_EQ(near.hits.size(), 1u);
    EXPECT_DOUBLE_EQ(near.hits[0].Damage, 20);  // others take the fall-off share
    EXPECT_TRUE(far.hits.empty());

    FakeEnemy& stays = Enemy(0, 100);
    Launch(ProjectileType::Concussion, stays, 40, 400);
    Run(10);
    ASSERT_EQ(stays.hits.size(), 1u);
    EXPECT_DOUBLE_EQ(stays.hits[0].Damage, 40);
    EXPECT_EQ(stays.hits[0].Type, ProjectileType::Concussion);
}

TEST_F(Projectiles, BoltsStrikeAfterOneFlashAndVanishAfterTheNext) {
    struct Case {
        ProjectileType type;
        bool critical;
        int strikeFrame, goneFrame;
        const char *first, *second;
    };
    // Three steps are 0.12 game seconds and four are 0.16. Each kind vanishes after twice its
    // strike time, and the critical row expects the C pictures.
    const Case cases[] = {
        {ProjectileType::Lightning, false, 3, 6, "Effects_Lightning_Lightning_Projectile-1",
         "Effects_Lightning_Lightning_Projectile-2"},
        {ProjectileType::Branching, true, 3, 6, "Effects_Lightning_Lightning_Projectile-C1",
         "Effects_Lightning_Lightning_Projectile-C2"},
        {ProjectileType::Charging, false, 4, 8, "Effects_Lightning_Charging_Projectile-1",
         "Effects_Lightning_Charging_Projectile-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        FakeEnemy& target = Enemy(0, -90);
        ProjectileScript& bolt = Launch(c.type, target, 9, 0, {0, 0, 0}, c.critical);
        EXPECT_EQ(bolt.ProjectileSprite->SpriteName(), c.first);
        // The bolt is stretched to reach its target: 90 units away against a picture length of 150
        // gives a scale of 0.6.
        EXPECT_NEAR(bolt.ProjectileSprite->Object().LocalScale().x, 90.0f / 150, 1e-4);
        int struck = -1, gone = -1;
        // Twelve steps leave room beyond the latest expected end at eight. A bolt that never
        // strikes or never goes keeps its -1 and fails the comparisons below.
        for (int frame = 1; frame <= 12 && gone < 0; ++frame) {
            Step();
            if (struck < 0 && !target.hits.empty()) {
                struck = frame;
                EXPECT_EQ(bolt.ProjectileSprite->SpriteName(), c.second);
            }
            if (!bolt.IsActive()) gone = frame;
        }
        EXPECT_EQ(struck, c.strikeFrame);
        EXPECT_EQ(gone, c.goneFrame);
        EXPECT_EQ(target.hits.size(), 1u);
        // Retires this target, because the next case puts its own on the same spot.
        target.active = false;
    }
}

TEST_F(Projectiles, FireBombSpinsAndLeavesABurnWhereItLands) {
    FakeEnemy& target = Enemy(0, -120);
    ProjectileScript& bomb = Launch(ProjectileType::FireBomb, target, 80, 330);
    Run(1);
    const float turned = bomb.Object().LocalRotation();
    // One frame is 0.05 game seconds, so 500 x 0.05 = 25 degrees.
    EXPECT_NEAR(turned, 25, 0.01);  // 500 degrees a game second
    Run(10);
    EXPECT_FALSE(bomb.IsActive());
    // The burn is a separate object under the battle, found by name. Inactive areas are passed
    // over, as they are not the one just laid.
    Mox::GroundTileEffectScript* burn = nullptr;
    for (engine::SceneObject* child : battle.Children()) {
        if (child->Name() == "GroundArea" && child->ActiveSelf())
            burn = child->GetComponent<Mox::GroundTileEffectScript>();
    }
    ASSERT_NE(burn, nullptr);
    EXPECT_EQ(burn->Radius(), 50);
    EXPECT_EQ(burn->Object().LocalPosition().y, -120);
    EXPECT_EQ(burn->Record().Type, ProjectileType::FireBomb);
    // The bomb's own splash carries no damage: the burn deals it, an eighth at a time.
    ASSERT_FALSE(target.hits.empty());
    // Only the first hit is looked at, since the burn may already have added its own during the
    // remaining frames.
    EXPECT_EQ(target.hits[0].Damage, 0);
}

}  // namespace
