/*
 * Puts ragdolls, falling armour and boss shots on a dug ground and checks how they move, settle
 * and vanish. Gravity goes off after the base set-up, so a ragdoll moves only when a test or the
 * scene pushes it. Each object is built under the ground node, flushed into the world and only
 * then started; after that the test steps time and reads components or handles. Run takes real
 * seconds, while the armour and the shot count game time, 1.5 times as fast, hence the divisions
 * by 1.5.
 */
#include "battle/enemies/boss_projectile.h"
#include "battle/enemies/enemy_armour_drop_script.h"
#include "battle/enemies/enemy_ragdoll_script.h"
#include "engine/body.h"
#include "engine/collider.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "unit/battle/enemy_fixture.h"

namespace battle_test {
namespace {

using Mox::BossProjectile;
using Mox::EnemyRagdollScript;

class EnemyRemains : public EnemyFixture {
  protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        DigStraight(3);
        // Weightless, so that a body lies where it is put unless something pushes it.
        engine::RigidBody::SetGravity({0, 0});
    }
    // Gravity is static and outlives the test, so it is set back here; otherwise later tests in
    // the same process would run weightless.
    void TearDown() override {
        engine::RigidBody::SetGravity({0, -981});
        EnemyFixture::TearDown();
    }
    EnemyRagdollScript& Ragdoll(glm::vec2 at) {
        engine::SceneObject& object = scenes::BuildEnemyRagdoll(ground);
        object.SetLocalPosition({at.x, at.y, 0});
        world.FlushCreated();
        object.SetActive(true);
        auto& ragdoll = *object.GetComponent<EnemyRagdollScript>();
        ragdoll.SetSpriteName("Enemies_Weak-1");
        return ragdoll;
    }
};

TEST_F(EnemyRemains, ABlastPushesOnlyTheBodiesWithinItsReach) {
    EnemyRagdollScript& near = Ragdoll({30, 0});
    EnemyRagdollScript& far = Ragdoll({200, 0});
    // The third argument is the reach: the body at 30 lies within 100, the one at 200 does not.
    const Mox::Common::ExplosionForce blast({0, 0}, 60, 100);
    near.ApplyExplosiveForce(blast);
    far.ApplyExplosiveForce(blast);
    world.Frame(Frame30);
    EXPECT_GT(near.PhysicsBody->Velocity().x, 0);
    EXPECT_NEAR(near.PhysicsBody->Velocity().y / near.PhysicsBody->Velocity().x, 0, 0.2);
    EXPECT_EQ(far.PhysicsBody->Velocity(), glm::vec2(0, 0));

    // A blast of no size on the body's own spot still throws it, by the base push alone.
    EnemyRagdollScript& under = Ragdoll({-100, 0});
    under.ApplyExplosiveForce(Mox::Common::ExplosionForce({-100, 0}, 60, 0));
    world.Frame(Frame30);
    const glm::vec2 thrown = under.PhysicsBody->Velocity();
    // The body lies exactly on the blast's centre, so the direction away from it has no length;
    // dividing by that length would give NaN, which this check catches.
    EXPECT_TRUE(std::isfinite(thrown.x) && std::isfinite(thrown.y));
    EXPECT_GT(glm::length(thrown), 0);
}

TEST_F(EnemyRemains, ABodyAtTheTunnelEndWaitsForDeeperDiggingBeforeItSettles) {
    const glm::vec3 end = State().Path.back()->Position();
    EnemyRagdollScript& low = Ragdoll({end.x, end.y});
    // Being 120 units above the tunnel's end, this body may settle during the first run, while the
    // low one has to wait.
    EnemyRagdollScript& high = Ragdoll({end.x, end.y + 120});
    Run(6);
    EXPECT_TRUE(high.Settled());
    EXPECT_FALSE(high.PhysicsBody->Enabled());
    // Colliders list every enabled one under the same name, so ask the component itself.
    EXPECT_NE(high.Collider1->engine::Component::Enabled(), high.Collider2->engine::Component::Enabled());
    EXPECT_FALSE(low.Settled());
    EXPECT_TRUE(low.PhysicsBody->Enabled());

    State().BossTileDug = true;
    Run(2.1);
    EXPECT_TRUE(low.Settled());
}

TEST_F(EnemyRemains, ABodyThatLeavesTheFieldIsRemoved) {
    EnemyRagdollScript& ragdoll = Ragdoll({0, 0});
    // The handle turns false once the object is destroyed; the ragdoll reference cannot tell and
    // must not be used after the run.
    engine::Handle<engine::SceneObject> object(ragdoll.Object());
    ragdoll.PhysicsBody->SetVelocity({400, 0});
    Run(4);
    EXPECT_FALSE(object);
}

TEST_F(EnemyRemains, TheDestroyersArmourFallsAwayInTwoSecondsOfGameTime) {
    engine::SceneObject& object = scenes::BuildEnemyArmourDrop(ground);
    world.FlushCreated();
    auto& drop = *object.GetComponent<Mox::EnemyArmourDropScript>();
    drop.SetArmourSprites(2);
    EXPECT_EQ(drop.LeftArmour->SpriteName(), "Enemies_Boss-Destroyer-2-Armour_A");
    EXPECT_EQ(drop.RightArmour->SpriteName(), "Enemies_Boss-Destroyer-2-Armour_B");
    object.SetActive(true);
    engine::Handle<engine::SceneObject> handle(object);
    Run(1 / 1.5);
    EXPECT_GT(drop.RightArmour->Object().LocalPosition().x, 6);
    EXPECT_LT(drop.LeftArmour->Object().LocalPosition().x, -6);
    EXPECT_LT(drop.RightArmour->Color.a, 1);
    // With the first game second this makes 2.1, just past the two seconds the armour lasts.
    Run(1.1 / 1.5);
    EXPECT_FALSE(handle);
}

TEST_F(EnemyRemains, ABossShotComesInFromTheFarSideAndStrikesOnce) {
    for (int column : {1, 3}) {
        Tile target(column, 5);
        engine::SceneObject& object = scenes::BuildBossProjectile(ground);
        world.FlushCreated();
        auto& shot = *object.GetComponent<BossProjectile>();
        int strikes = 0;
        bool orb = false;
        shot.Arrived.connect([&](Mox::Common::GroundTile& tile, bool leaveOrb) {
            EXPECT_EQ(&tile, &target);
            orb = leaveOrb;
            ++strikes;
        });
        shot.Activate(target, ground, true);
        const glm::vec3 start = object.LocalPosition();
        // Column 1 gets its shot from 650 to the right and column 3 from 650 to the left, so the
        // loop covers both sides.
        EXPECT_EQ(start.x - target.Position().x, column <= 2 ? 650 : -650);
        EXPECT_EQ(start.y - target.Position().y, 650);
        EXPECT_EQ(shot.ProjectileSprite->SpriteName(), "Effects_Boss_Destroyer_Powerorb");
        Run(0.9 / 1.5);
        EXPECT_EQ(strikes, 0);
        // The two runs bracket the arrival: no strike by 0.9 game seconds, one by 1.1.
        Run(0.2 / 1.5);
        EXPECT_EQ(strikes, 1);
        EXPECT_TRUE(orb);
        EXPECT_EQ(glm::vec2(object.LocalPosition()), glm::vec2(target.Position()));
        Run(1);
        EXPECT_EQ(strikes, 1);
    }
}

}  // namespace
}  // namespace battle_test
