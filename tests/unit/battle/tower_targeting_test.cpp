#include <algorithm>

#include "battle/towers/projectile_script.h"
#include "core/player_save.h"
#include "unit/battle/tower_fixture.h"

namespace {

using namespace tower_test;

class TowerTargeting : public TowerTest {};

TEST_F(TowerTargeting, RangeReachesEveryEnemyWhoseColliderOverlapsIt) {
    // An IceBolt reaches 185 units; an enemy's own circle of 10 adds to that.
    TowerScript& tower = Tower(TowerType::IceBolt);
    FakeEnemy& touching = Enemy(0, -194);
    FakeEnemy& beyond = Enemy(0, -196);
    Run(1);
    EXPECT_EQ(Actors(tower.PotentialEnemies), std::vector<Mox::Common::EnemyActor*>{&touching});
    beyond.Object().SetLocalPosition({0, -150, 0});
    touching.Object().SetLocalPosition({0, -300, 0});
    Run(1);
    EXPECT_EQ(Actors(tower.PotentialEnemies), std::vector<Mox::Common::EnemyActor*>{&beyond});
}

TEST_F(TowerTargeting, DestroyedEnemyIsDroppedWithoutATriggerExit) {
    TowerScript& tower = Tower(TowerType::Lightning);
    FakeEnemy& doomed = Enemy(0, -60);
    FakeEnemy& other = Enemy(0, -80);
    Run(1);
    ASSERT_EQ(tower.PotentialEnemies.size(), 2u);
    std::erase(State().ActiveEnemies, &doomed);
    world.Destroy(doomed.Object());
    Run(1);  // gone at the end of this frame
    tower.CoolDownCounter = 0;
    Run(1);
    EXPECT_EQ(Actors(tower.PotentialEnemies), std::vector<Mox::Common::EnemyActor*>{&other});
    EXPECT_EQ(Actors(tower.TargetEnemies), std::vector<Mox::Common::EnemyActor*>{&other});
}

TEST_F(TowerTargeting, FurthestAlongThePathComesFirst) {
    TowerScript& tower = Tower(TowerType::Branching);  // four targets, no turret to wait for
    FakeEnemy& behind = Enemy(0, 60, 4);
    FakeEnemy& ahead = Enemy(0, 20, 3);
    FakeEnemy& level = Enemy(0, 0, 3);   // same tile, further south while walking north
    FakeEnemy& twinA = Enemy(30, 0, 6);  // exact ties: the later to enter stays first
    FakeEnemy& twinB = Enemy(30, 0, 6);
    Run(1);
    ASSERT_TRUE(tower.DidFire());
    const auto entered = Actors(tower.PotentialEnemies);
    const bool bLater =
        std::find(entered.begin(), entered.end(), &twinB) > std::find(entered.begin(), entered.end(), &twinA);
    Mox::Common::EnemyActor* laterTwin = bLater ? &twinB : &twinA;
    EXPECT_EQ(Actors(tower.TargetEnemies),
              (std::vector<Mox::Common::EnemyActor*>{&ahead, &level, &behind, laterTwin}));

    // Walking east the greater x leads; walking west the smaller.
    ahead.data.CurrentDirection = level.data.CurrentDirection = EnemyData::MovementDirection::West;
    ahead.Object().SetLocalPosition({-10, 20, 0});
    level.Object().SetLocalPosition({-40, 0, 0});
    tower.CoolDownCounter = 0;
    Run(1);
    EXPECT_EQ(tower.TargetEnemies[0].Get(), &level);
    // Side by side on the same path tile, a lower boss index wins.
    behind.data.BossPathIndex = 0;
    level.data.BossPathIndex = 2;
    ahead.data.BossPathIndex = 1;
    ahead.Object().SetLocalPosition({-40, 0, 0});
    tower.CoolDownCounter = 0;
    Run(1);
    EXPECT_EQ(tower.TargetEnemies[0].Get(), &ahead);
}

TEST_F(TowerTargeting, NoTowerShootsItsOwnElementalOrWhatCannotBeHit) {
    Utils::playerSave->TowerUpgrades[2].AdvancedTower2 = false;
    TowerScript& ice = Tower(TowerType::IceBolt);
    TowerScript& charging = Tower(TowerType::Charging, 0, 0);
    FakeEnemy& elemental = Enemy(0, -100, 1, 5000);
    elemental.data.Type = Utils::EnemyType::IceElemental;
    FakeEnemy& ghost = Enemy(0, -110, 1, 5000);
    ghost.ghosting = true;
    FakeEnemy& shielded = Enemy(0, -120, 1, 5000);
    shielded.shielded = true;
    Run(1);
    EXPECT_TRUE(ice.TargetEnemies.empty());
    EXPECT_FALSE(ice.DidFire());
    EXPECT_EQ(Actors(charging.TargetEnemies), std::vector<Mox::Common::EnemyActor*>{&elemental});

    // The charged shock goes to the healthiest enemy it may hit, skipping the same ones.
    FakeEnemy& plain = Enemy(0, -130, 2, 300);
    elemental.data.Type = Utils::EnemyType::LightningElemental;
    charging.ChargeCooldownCounter = 10;
    Run(1);
    const auto shots = ShotsInFlight();
    const bool shockAtPlain = std::any_of(shots.begin(), shots.end(), [&](engine::SceneObject* s) {
        const auto& d = s->GetComponent<Mox::ProjectileScript>()->Data;
        return d.Type == Utils::ProjectileType::Charging && d.TargetEnemy == &plain;
    });
    EXPECT_TRUE(shockAtPlain);
    EXPECT_LT(charging.ChargeCooldownCounter, 1);
}

TEST_F(TowerTargeting, VolleyRollsEachShotAndEarnsExperienceOnce) {
    Utils::playerSave->Unlocked_TowerUpgrades = true;
    TowerScript& tower = Tower(TowerType::Branching);
    for (int i = 0; i < 3; ++i)
        Enemy(10.0f * i, -50);
    Run(1);
    const auto shots = ShotsInFlight();
    ASSERT_EQ(shots.size(), 3u);
    std::vector<double> damage;
    for (engine::SceneObject* shot : shots) {
        const auto& d = shot->GetComponent<Mox::ProjectileScript>()->Data;
        EXPECT_GE(d.Damage, 18);
        EXPECT_LT(d.Damage, 24);
        damage.push_back(d.Damage);
    }
    std::sort(damage.begin(), damage.end());
    EXPECT_TRUE(std::adjacent_find(damage.begin(), damage.end()) == damage.end());
    EXPECT_NEAR(tower.XP, 4.8 * 2.25 * 1.02, 1e-6);

    // With an orb the tower fires faster, so each volley earns less.
    TowerScript& ice = Tower(TowerType::IceBolt, 300, 0);
    ice.AddPowerCrystal();
    Enemy(300, -60);
    Run(1);
    EXPECT_NEAR(ice.XP, 4.8 * 1.5 / 1.3, 1e-5);
}

TEST_F(TowerTargeting, TurretFiresOnlyOnceItPointsAtItsTarget) {
    TowerScript& tower = Tower(TowerType::IceBolt);
    Enemy(0, 100);  // due north; the new turret points south
    int firedAt = -1;
    for (int frame = 1; frame <= 60 && firedAt < 0; ++frame) {
        Run(1);
        if (tower.DidFire()) {
            firedAt = frame;
            EXPECT_FLOAT_EQ(tower.TurretAngle(), 90);
        } else {
            EXPECT_EQ(tower.CoolDownCounter, 0);
            EXPECT_TRUE(ShotsInFlight().empty());
        }
    }
    // Half a turn at 120 degrees per game second, 0.05 game seconds a frame.
    EXPECT_EQ(firedAt, 30);
}

TEST_F(TowerTargeting, FrozenTowerWaitsOutTheIceThenItsCooldown) {
    TowerScript& tower = Tower(TowerType::Lightning);
    Enemy(0, -60);
    tower.CoolDownCounter = 0.3f;
    tower.Freeze(5);
    tower.Freeze(2);  // a shorter freeze changes nothing
    EXPECT_TRUE(tower.FreezeSprite->Object().ActiveSelf());
    int firedAt = -1;
    for (int frame = 1; frame <= 200 && firedAt < 0; ++frame) {
        Run(1);
        if (tower.DidFire()) firedAt = frame;
    }
    EXPECT_FALSE(tower.IsFrozen());
    EXPECT_FALSE(tower.FreezeSprite->Object().ActiveSelf());
    // The thawing frame already counts towards the cooldown: 5 + 0.3 game seconds, give or
    // take the frame the ice melts in.
    EXPECT_GE(firedAt, 105);
    EXPECT_LE(firedAt, 107);
}

TEST_F(TowerTargeting, IdleAimFacesTheFirstStretchOfTunnelInReach) {
    FakeTile castleEnd({0, 300, 0}), middle({0, 100, 0}), tunnelEnd({0, -300, 0});
    middle.DugNorth = middle.DugSouth = true;
    State().Path = {&castleEnd, &middle, &tunnelEnd};
    TowerScript& tower = Tower(TowerType::IceBolt);
    EXPECT_EQ(tower.IdleAngle(), 270);  // no wave yet
    State().WaveNumber = 1;
    tower.SetIdlePosition();
    EXPECT_EQ(tower.IdleAngle(), 90);

    // A lane point at the tile's open edge is enough: 15 units off the middle, 50 out.
    FakeTile edge({200, -40, 0});
    edge.DugWest = true;
    State().Path = {&castleEnd, &edge};
    tower.SetIdlePosition();
    EXPECT_NEAR(tower.IdleAngle(), 360 - 11.31f, 0.01f);
    edge.DugWest = false;
    tower.SetIdlePosition();
    EXPECT_EQ(tower.IdleAngle(), 270);  // nothing in reach
}

}  // namespace
