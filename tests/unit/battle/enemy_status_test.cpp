/*
 * Applies status effects to spawned enemies, through shots that carry durations or through direct
 * stuns, and reads the enemy's data, sprites and animation to see which effect holds, which one
 * wins and when it ends. Effects stay on the enemy from one hit to the next, so the order of hits
 * within a test matters. Durations are in game seconds while Run takes real ones, each worth 1.5
 * game seconds, so waits are often divided by 1.5 with a small margin added.
 */
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "unit/battle/enemy_fixture.h"

namespace battle_test {
namespace {

class EnemyStatus : public EnemyFixture {
  protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        DigStraight(12);
    }
    // The shot does no damage, so only the freeze shows; the flag decides whether it may replace a
    // freeze that is already running.
    static ProjectileData Freezing(double seconds, bool forced) {
        ProjectileData pd = Shot(0, P::IceBolt);
        pd.FreezeDuration = seconds;
        pd.ForceFreeze = forced;
        return pd;
    }
};

TEST_F(EnemyStatus, OnlyAForcedFreezeRenewsARunningOne) {
    EnemyScript& enemy = Spawn(E::Normal, 2);
    enemy.Hit(Freezing(2, false));
    enemy.Hit(Freezing(6, false));
    EXPECT_EQ(enemy.Data->FreezeDuration, 2);
    // The unforced 6 was ignored although it is longer than the running 2. The forced 15
    // overwrites instead of adding, so the result is 15 and not 17.
    enemy.Hit(Freezing(15, true));
    EXPECT_EQ(enemy.Data->FreezeDuration, 15);
    EXPECT_TRUE(enemy.EnemyAnimation->IsPaused());
    Run(15 / 1.5 + 0.1);
    EXPECT_EQ(enemy.Data->FreezeDuration, 0);
    EXPECT_FALSE(enemy.FreezeSprite->Object().ActiveSelf());
    EXPECT_FALSE(enemy.EnemyAnimation->IsPaused());
}

TEST_F(EnemyStatus, ANewStunReplacesEvenALongerOne) {
    EnemyScript& enemy = Spawn(E::Normal, 2);
    enemy.Stun(5);
    enemy.Stun(1);
    EXPECT_EQ(enemy.Data->StunDuration, 1);
    // Frozen and stunned, the animation only resumes once both are over.
    enemy.Hit(Freezing(3, false));
    // About 0.77 real seconds are 1.15 game seconds: the stun of 1 is over, while some 1.85 of the
    // freeze remain.
    Run(1 / 1.5 + 0.1);
    EXPECT_FALSE(enemy.StunSprite->Object().ActiveSelf());
    EXPECT_TRUE(enemy.EnemyAnimation->IsPaused());

    EnemyScript& immune = Spawn(E::Ghost, 1);
    immune.Stun(3);
    EXPECT_EQ(immune.Data->StunDuration, 0);
}

TEST_F(EnemyStatus, FireBurnsOnceASecondOfGameTime) {
    EnemyScript& enemy = Spawn(E::Normal, 2);
    ProjectileData pd = Shot(0, P::Fire);
    pd.IgniteDuration = 3.5;
    enemy.Hit(pd);
    EXPECT_EQ(enemy.EnemySprite->Tint, glm::vec3(0.25f, 0, 0));
    Run(3.5 / 1.5 + 0.2);
    // The shot itself does no damage, so all 15 points lost come from the burning.
    EXPECT_EQ(enemy.Data->MaxHealth - enemy.Data->Health, 15);
    EXPECT_FALSE(enemy.IgniteSprite->Object().ActiveSelf());
    // The tint then fades back to none.
    Run(1);
    EXPECT_EQ(enemy.EnemySprite->Tint, glm::vec3(0));
}

TEST_F(EnemyStatus, TheStrongestRunningEffectTintsTheBody) {
    EnemyScript& enemy = Spawn(E::Normal, 2);
    ProjectileData pd = Shot(0);
    pd.SetSlowDown(0.2, 10);
    enemy.Hit(pd);
    EXPECT_EQ(enemy.EnemySprite->Tint, glm::vec3(0.18f, 0.18f, 0.28f));
    // The shot is rebuilt so that it carries only acid; the slow-down of 10 seconds still runs on
    // the enemy, and the acid tint has to win over it.
    pd = Shot(0);
    pd.AcidDuration = 10;
    enemy.Hit(pd);
    EXPECT_EQ(enemy.EnemySprite->Tint, glm::vec3(0.1f, 0.1f, 0));
    pd = Shot(0);
    pd.StickyDuration = 1;
    enemy.Hit(pd);
    EXPECT_EQ(enemy.EnemySprite->Tint, glm::vec3(0, 0.15f, 0));
    Run(1);  // stickiness over: acid shows again
    EXPECT_EQ(enemy.EnemySprite->Tint, glm::vec3(0.1f, 0.1f, 0));
}

TEST_F(EnemyStatus, ImmunitiesHoldAgainstEveryEffect) {
    EnemyScript& bolt = Spawn(E::IceBolt, 1);
    ProjectileData pd = Shot(0, P::Fire);
    pd.SetSlowDown(0.5, 5);
    pd.FreezeDuration = 5;
    pd.AcidDuration = 5;
    pd.StickyDuration = 5;
    pd.IgniteDuration = 5;
    pd.SpeedUpDuration = 5;
    bolt.Hit(pd);
    const EnemyData& d = *bolt.Data;
    // As long as none of the six is negative, a sum of zero proves that each of them is zero.
    EXPECT_EQ(d.SlowDown + d.FreezeDuration + d.AcidDuration + d.StickyDuration + d.IgniteDuration +
                  d.SpeedUpDuration,
              0);
}

TEST_F(EnemyStatus, ATauntShieldsItsNeighboursWhileNear) {
    EnemyScript& taunt = Spawn(E::Taunt, 1);
    EnemyScript& near = Spawn(E::Normal, 1);
    world.Frame(Frame30);
    EXPECT_TRUE(near.IsShielded());
    EXPECT_FALSE(taunt.IsShielded());
    EXPECT_TRUE(near.ShieldSprite->Object().ActiveSelf());
    EXPECT_FALSE(near.Hit(Shot(1000, P::Fire)));
    EXPECT_EQ(near.Data->Health, near.Data->MaxHealth);
    // Gone from the field, the taunt's shield lasts a quarter second of game time.
    taunt.Deactivate();
    Run(0.25 / 1.5 + 0.1);
    EXPECT_FALSE(near.IsShielded());
    // The sprite may outlast the shield itself, so it gets another half second before it must be
    // gone.
    Run(0.5);
    EXPECT_FALSE(near.ShieldSprite->Object().ActiveSelf());
}

TEST_F(EnemyStatus, FrozenStickyAndStunnedTogetherEarnTheAchievement) {
    EnemyScript& enemy = Spawn(E::Tough, 1);
    enemy.Stun(5);
    ProjectileData pd = Freezing(5, false);
    pd.StickyDuration = 5;
    enemy.Hit(pd);
    EXPECT_TRUE(
        Mox::Common::Utils::playerData->HasAchievement(Mox::Common::AchievementKey::FrozenStickyStun));
}

}  // namespace
}  // namespace battle_test
