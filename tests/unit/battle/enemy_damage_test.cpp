/*
 * Fires hand-made shots at enemies and checks what EnemyScript::Hit does to health, status effects
 * and sprites, and what a kill reports. A tunnel has to be dug before an enemy is spawned, since
 * Spawn reads the last two tiles of the path. Instant results are read straight after the hit,
 * while the tests on crowding, escaping, burning and hiding also step frames. Tower upgrades live
 * in the global playerSave, so the damage table sets them afresh for each row.
 */
#include <cmath>

#include "core/player_save.h"
#include "core/utils_setup.h"
#include "engine/scene_object.h"
#include "unit/battle/enemy_fixture.h"

namespace battle_test {
namespace {

using Mox::Common::EnemyKilledEventArgs;
using Mox::Common::Utils::playerSave;

class EnemyDamage : public EnemyFixture {
  protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        // Comes after the base set-up, which creates the game state whose path this fills. A test
        // may dig again to replace it.
        DigStraight(6);
    }
};

TEST_F(EnemyDamage, OneRuleForEveryShot) {
    // The values index playerSave->TowerUpgrades, so their order matters. None must be caught
    // before the cast to std::size_t, where -1 would become a huge index.
    enum Tree { None = -1, Ice, Fire, Lightning };
    struct Case {
        const char* name;
        E type;
        int level;
        ProjectileData pd;
        std::function<void(EnemyData&)> setUp;
        Tree special;
        double damage;
    };
    const auto critical = [](ProjectileData pd) {
        pd.Critical = true;
        return pd;
    };
    const auto nothing = [](EnemyData&) {};
    // The same 30 points do 1 as fire but 30 as lightning on level 3 armour, so armour can swallow
    // nearly a whole shot, and lightning passes it by. With the lightning special 100 becomes 115,
    // again with nothing taken off for armour.
    const Case cases[] = {
        {"armour takes its worth", E::Armored, 3, Shot(30, P::Fire), nothing, None, 1},
        {"lightning ignores armour", E::Armored, 3, Shot(30, P::Lightning), nothing, None, 30},
        {"and is halved on the resistant", E::Splitter, 1, Shot(30, P::Branching), nothing, None, 15},
        {"armour after the multiplier", E::Armored, 1, critical(Shot(30, P::Earth)), nothing, None, 35},
        {"burn tick on armour", E::Armored, 2, Mox::Common::Utils::BurnProjectileData, nothing, None, 1},
        {"critical fire on acid at a fifth, fire special", E::Tough, 1, critical(Shot(100, P::Rapid)),
         [](EnemyData& d) { d.Health = d.MaxHealth / 5, d.AcidDuration = 3; }, Fire, 195},
        {"fire special not above a quarter", E::Tough, 1, Shot(100, P::Fire), nothing, Fire, 100},
        {"ice special on the slowed, any shot", E::Tough, 1, Shot(100, P::Earth),
         [](EnemyData& d) { d.SlowDownDurationStrong = 2; }, Ice, 105},
        {"lightning special on the armoured", E::Armored, 1, Shot(100, P::Lightning), nothing, Lightning,
         115},
        {"ice elemental ignores ice", E::IceElemental, 1, Shot(100, P::FrostBolt), nothing, None, 0},
        {"but not fire", E::IceElemental, 1, Shot(100, P::Fire), nothing, None, 100},
        {"fire elemental ignores fire", E::FireElemental, 1, Shot(100, P::FireBomb), nothing, None, 0},
        {"lightning elemental ignores lightning", E::LightningElemental, 1, Shot(100, P::Charging), nothing,
         None, 0},
        {"earth elemental ignores earth", E::EarthElemental, 1, Shot(100, P::Concussion), nothing, None, 0},
        {"shielded", E::Normal, 3, Shot(100, P::Fire), [](EnemyData& d) { d.ShieldCounter = 1; }, None, 0},
        {"fireball while immune", E::Normal, 3, Shot(100, P::ItemFireBall),
         [](EnemyData& d) { d.FireballImmuneCounter = 1; }, None, 0},
    };
    for (const Case& c : cases) {
        // The save outlives a row, so a special switched on for one row could still raise the
        // damage of the next.
        for (auto& tree : playerSave->TowerUpgrades)
            tree.Special1 = false;
        if (c.special != None) playerSave->TowerUpgrades[static_cast<std::size_t>(c.special)].Special1 = true;
        EnemyScript& enemy = Spawn(c.type, c.level);
        c.setUp(*enemy.Data);
        // Read after setUp, which may lower the health itself: the drop to MaxHealth / 5 in the
        // acid row must not count as damage.
        const double before = enemy.Data->Health;
        EXPECT_FALSE(enemy.Hit(c.pd)) << c.name;
        EXPECT_NEAR(before - enemy.Data->Health, c.damage, 1e-9) << c.name;
    }
}

TEST_F(EnemyDamage, AShieldedEnemyStillFreezes) {
    EnemyScript& enemy = Spawn(E::Normal, 1);
    enemy.ActivateShield(2);
    ProjectileData pd = Shot(50, P::IceBolt);
    pd.FreezeDuration = 3;
    enemy.Hit(pd);
    // The shield stops the 50 damage but not the freeze in the same shot. No frame has run, so the
    // full 3 is still there.
    EXPECT_EQ(enemy.Data->Health, enemy.Data->MaxHealth);
    EXPECT_EQ(enemy.Data->FreezeDuration, 3);
    EXPECT_TRUE(enemy.FreezeSprite->Object().ActiveSelf());
}

TEST_F(EnemyDamage, ACrowdsHealthBarsAreEachDrawnWholeInFrontOfEveryBodyAndIconAndApart) {
    // Walkers three abreast up the tunnel, twice, with a flyer (drawn over the walkers) among
    // them, and a few dozen enemies out before them so that the crowd's depths spread.
    for (int i = 0; i < 60; ++i)
        Spawn(E::Weak, 1).Object().SetActive(false);
    std::vector<EnemyScript*> crowd;
    for (float lane : {-14.0f, 0.0f, 14.0f, -10.0f, 4.0f, 18.0f})
        crowd.push_back(&Spawn(E::Normal, 1, lane));
    crowd.push_back(&Spawn(E::Fast, 1, 0));
    for (EnemyScript* enemy : crowd)
        enemy->Data->Speed = 30;
    Run(3);  // out of the portal and onto their lanes

    // A smaller z is nearer the viewer, so less-than below means that one part covers another.
    const auto z = [](const engine::Component* part) { return part->Object().Position().z; };
    for (EnemyScript* enemy : crowd) {
        const float frame = z(enemy->HealthBarBackground), fill = z(enemy->HealthBar);
        // Fatal, because the last check looks for other bars strictly between fill and frame. With
        // the two the wrong way round nothing could lie there, and that check would pass for
        // nothing.
        ASSERT_LT(fill, frame) << "the fill on its frame";
        for (EnemyScript* other : crowd) {
            EXPECT_LT(frame, z(other->EnemySprite)) << "a bar in front of every body";
            for (const engine::Component* icon :
                 {other->FreezeSprite, other->ShieldSprite, other->AcidSprite})
                EXPECT_LT(frame, z(icon)) << "and of every status icon";
            if (other == enemy) continue;
            for (const engine::Component* part : {other->HealthBarBackground, other->HealthBar})
                EXPECT_FALSE(z(part) > fill && z(part) < frame)
                    << "nothing of another bar between a bar's frame and fill";
        }
    }
    // Side by side (the first three, and the next three) neighbours' bars stand clear of each
    // other: a bar and its rim are 25 units wide (at the crowd's width) and 9 high.
    for (std::size_t a = 0; a < 6; ++a)
        for (std::size_t b = a + 1; b < 6; ++b) {
            // Integer division gives the group, so 0 and 2 are compared but 2 and 3 are not. The
            // flyer, at index 6, is outside both loops.
            if (a / 3 != b / 3) continue;
            const glm::vec3 p = crowd[a]->HealthBarBackground->Object().Position();
            const glm::vec3 q = crowd[b]->HealthBarBackground->Object().Position();
            EXPECT_TRUE(std::fabs(p.x - q.x) >= 25 || std::fabs(p.y - q.y) >= 9)
                << "lanes " << crowd[a]->Data->MovementOffset << " and " << crowd[b]->Data->MovementOffset;
        }
}

TEST_F(EnemyDamage, HealsUpToFullAndNeverTheBosses) {
    EnemyScript& hurt = Spawn(E::Normal, 2);
    hurt.Hit(Shot(100));
    EXPECT_TRUE(hurt.HealthBarBackground->Object().ActiveSelf());
    ProjectileData heal;
    // Heals a share of the maximum, not of what is left. With a maximum of 250 the hit leaves 150,
    // the first heal adds 50 for 200 and a fill of 0.8, and the second reaches 250, where the bar
    // hides.
    heal.HealPercentage = 0.2;
    EXPECT_FALSE(hurt.Hit(heal));
    EXPECT_EQ(hurt.Data->Health, 200);
    EXPECT_NEAR(hurt.HealthBar->Fill, 0.8f, 1e-6f);
    hurt.Hit(heal);
    EXPECT_EQ(hurt.Data->Health, 250);
    EXPECT_FALSE(hurt.HealthBarBackground->Object().ActiveSelf());

    for (E boss : {E::FinalBoss, E::Destroyer}) {
        EnemyScript& enemy = Spawn(boss, 1);
        // Wounded first, since at full health a heal would change nothing in any case.
        enemy.Hit(Shot(1000));
        const double health = enemy.Data->Health;
        enemy.Hit(heal);
        EXPECT_EQ(enemy.Data->Health, health);
    }
}

TEST_F(EnemyDamage, AKillIsReportedOnceWithWhatThePayoutNeeds) {
    EnemyScript& enemy = Spawn(E::Weak, 2);
    std::vector<EnemyKilledEventArgs> kills;
    enemy.EnemyKilled.connect([&](EnemyScript& sender, const EnemyKilledEventArgs& e) {
        EXPECT_EQ(&sender, &enemy);
        // A blast from the kill handler reaches the dying enemy again: it is already dead.
        EXPECT_FALSE(sender.Hit(Shot(10)));
        kills.push_back(e);
    });
    ProjectileData pd = Shot(60, P::Spread);
    pd.GoldSupport = true;
    pd.ExplosionForce = Mox::Common::ExplosionForce({1, 2}, 60, 80);
    EXPECT_TRUE(enemy.Hit(pd));
    EXPECT_FALSE(enemy.Hit(pd));
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(kills[0].GoldValue, 8);
    EXPECT_EQ(kills[0].KillingPojectileType, P::Spread);
    EXPECT_TRUE(kills[0].ApplySupportBonus);
    EXPECT_EQ(kills[0].Data, enemy.Data.get());
    // Column 2, row 6 lies at x = 100 * 2 - 200 = 0 and y = 242 - 100 * 6 = -358; no frame has
    // run, so the enemy dies where it was spawned.
    EXPECT_EQ(kills[0].World2DPosition, glm::vec2(0, -358));
    ASSERT_TRUE(kills[0].ExplosionForce.has_value());
    EXPECT_EQ(kills[0].ExplosionForce->Radius, 80);
    EXPECT_FALSE(enemy.IsActive());
    ASSERT_EQ(audio.kills.size(), 1u);
    EXPECT_EQ(audio.kills[0], std::pair(E::Weak, 2));
}

TEST_F(EnemyDamage, AnEscapedEnemyCannotBeKilled) {
    // Two tiles are the shortest path Spawn can use. They lie 100 units apart, which at 30 units a
    // second and 1.5 times game time takes about 2.2 seconds, well inside the 10 allowed.
    DigStraight(1);
    EnemyScript& enemy = Spawn(E::Weak, 1);
    int kills = 0;
    enemy.EnemyKilled.connect([&](EnemyScript&, const EnemyKilledEventArgs&) { ++kills; });
    ASSERT_TRUE(RunUntil([&] { return !enemy.IsActive(); }, 10));
    // Its record still shows health, yet a bolt that arrives late pays nothing.
    EXPECT_GT(enemy.Data->Health, 0);
    EXPECT_FALSE(enemy.Hit(Shot(1000, P::Lightning)));
    EXPECT_EQ(kills, 0);
}

TEST_F(EnemyDamage, ABurnTickThatKillsEndsTheStepBeforeTheCastle) {
    DigStraight(1);
    EnemyScript& enemy = Spawn(E::Weak, 1);
    int kills = 0, escapes = 0;
    enemy.EnemyKilled.connect([&](EnemyScript&, const EnemyKilledEventArgs&) { ++kills; });
    enemy.EnemyEscaped.connect([&](EnemyScript&, const Mox::Common::EnemyEscapedEventArgs&) { ++escapes; });
    // One frame short of the castle, burning, with one tick of health left.
    RunUntil([&] { return enemy.Data->PathIndex == -1; }, 10);
    RunUntil(
        [&] {
            const glm::vec3 to = enemy.Data->CurrentDestination();
            // A weak enemy covers 30 * 1.5 / 30 = 1.5 units a frame, so from here the next frame
            // would carry it in. Depth is left out of the distance.
            return glm::length(glm::vec2(to.x, to.y) - glm::vec2(enemy.Position())) < 1.5f;
        },
        10);
    enemy.Data->Health = 5;
    enemy.Data->IgniteDuration = 3;
    // Runs out within the next frame, so the burn tick and the last step fall together, and the 5
    // health left makes that tick deadly.
    enemy.Data->BurnTickCounter = 0.01f;
    world.Frame(Frame30);
    EXPECT_EQ(kills, 1);
    Run(1);
    EXPECT_EQ(escapes, 0);
}

TEST_F(EnemyDamage, AGhostHidesAfterAHitAndRests) {
    EnemyScript& ghost = Spawn(E::Ghost, 1);
    ghost.Hit(Shot(10));
    EXPECT_TRUE(ghost.IsGhosting());
    EXPECT_FLOAT_EQ(ghost.EnemySprite->Color.a, 0.4f);
    // These 103 frames make 5.15 seconds of game time, by which the hiding is over. The next hit
    // finds the ghost resting, while one 15 frames later, at 5.9, hides it again.
    Run(5.0 / 1.5 + 0.1);
    EXPECT_FALSE(ghost.IsGhosting());
    EXPECT_FLOAT_EQ(ghost.EnemySprite->Color.a, 1);
    // Resting: a hit now does not hide it.
    ghost.Hit(Shot(10));
    EXPECT_FALSE(ghost.IsGhosting());
    Run(0.5);
    ghost.Hit(Shot(10));
    EXPECT_TRUE(ghost.IsGhosting());
}

}  // namespace
}  // namespace battle_test
