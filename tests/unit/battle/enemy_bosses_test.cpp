#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene_object.h"
#include "engine/sprite_animator.h"
#include "engine/sprite_renderer.h"
#include "engine/sprites.h"
#include "unit/battle/enemy_fixture.h"

namespace battle_test {
namespace {

using Mox::Common::SpawnEnemyEventArgs;
using Mox::Common::Utils::EnemyMoveType;
using EffectType = Mox::EnemyScript::EffectType;

struct ArmourDrop {
    std::optional<std::string> ragdoll;
    EffectType effect;
};

class EnemyBosses : public EnemyFixture {
  protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        // A long tunnel, so that slow bosses never reach the castle here.
        DigStraight(20);
    }
    EnemyScript& Boss(E type, int level) {
        EnemyScript& boss = Spawn(type, level);
        boss.EnemyArmorDropped.connect(
            [this](std::optional<std::string> ragdoll, glm::vec2, float, float, EffectType effect) {
                drops.push_back({std::move(ragdoll), effect});
            });
        boss.SpawnEnemy.connect([this](const SpawnEnemyEventArgs& e) { releases.push_back(e); });
        return boss;
    }
    void HitTo(EnemyScript& boss, double fraction) {
        boss.Hit(Shot(boss.Data->Health - boss.Data->MaxHealth * fraction, P::Fire));
    }

    std::vector<ArmourDrop> drops;
    std::vector<SpawnEnemyEventArgs> releases;
};

TEST_F(EnemyBosses, TheFinalBossLosesArmourThenHelmetOneChangePerHit) {
    EnemyScript& boss = Boss(E::FinalBoss, 1);
    EXPECT_TRUE(boss.ShieldSprite->Object().ActiveSelf());
    EXPECT_EQ(boss.ShieldSprite->SpriteName(), "Enemies_Boss-Final-Shield");
    EXPECT_FALSE(boss.Data->IsSpeedUp);

    // One hit from full health to a quarter crosses both thresholds: only the first change.
    HitTo(boss, 0.25);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_FALSE(drops[0].ragdoll.has_value());
    EXPECT_EQ(drops[0].effect, EffectType::Trap_Freeze);
    EXPECT_TRUE(boss.Data->IsSpeedUp);
    EXPECT_FALSE(boss.Data->IsDestroyTower);
    EXPECT_EQ(boss.Data->SpawnCounter, 20);
    EXPECT_EQ(boss.HealthBar->SpriteName(), "Effects_Enemies_Health_Full_Armour_Large");

    // Already below a third: the helmet waits for a hit that crosses a third from above.
    HitTo(boss, 0.2);
    EXPECT_EQ(drops.size(), 1u);
    boss.Data->Health = boss.Data->MaxHealth / 2;
    HitTo(boss, 0.3);
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(drops[1].ragdoll, "Enemies_Boss-Final-Helmet");
    EXPECT_EQ(*boss.Data->AnimationName, "FinalBoss1C");
    EXPECT_TRUE(boss.Data->IsDestroyTower);
    EXPECT_EQ(boss.Data->DestroyTowerCounter, 10);
    EXPECT_EQ(boss.Data->DestroyTowerRange, 350);
    EXPECT_EQ(boss.HealthBar->SpriteName(), "Effects_Enemies_Health_Full_Large");
}

TEST_F(EnemyBosses, TheFinalBossThrowsIceBoltsInBurstsOfThree) {
    EnemyScript& boss = Boss(E::FinalBoss, 1);
    // First release after 10 s of game time, then 1.25 s apart, then 15 s of rest.
    Run(10 / 1.5 - 0.1);
    EXPECT_TRUE(releases.empty());
    Run(0.2 + 2 * 1.25 / 1.5);
    ASSERT_EQ(releases.size(), 3u);
    EXPECT_EQ(releases[0].SpawnType, E::IceBolt);
    EXPECT_EQ(releases[0].SpawnLevel, 1);
    EXPECT_EQ(releases[0].Data, boss.Data.get());
    EXPECT_EQ(releases[0].SpawnMoveType, EnemyMoveType::Right);
    EXPECT_EQ(releases[1].SpawnMoveType, EnemyMoveType::Left);
    EXPECT_EQ(releases[2].SpawnMoveType, EnemyMoveType::Right);
    EXPECT_EQ(audio.iceBolts, 3);
    Run(14 / 1.5);
    EXPECT_EQ(releases.size(), 3u);

    // From half health on, the bolts are stronger; frozen, the boss throws nothing.
    boss.Data->Health = boss.Data->MaxHealth * 0.4;
    boss.Data->IsSpeedUp = false;
    Run(1.5 / 1.5);
    ASSERT_EQ(releases.size(), 4u);
    EXPECT_EQ(releases[3].SpawnLevel, 2);
    boss.Data->FreezeDuration = 100;
    Run(10);
    EXPECT_EQ(releases.size(), 4u);
}

TEST_F(EnemyBosses, TheBigSpawnerReleasesSmallOnesOnRandomLanes) {
    EnemyScript& spawner = Boss(E::Spawner, 2);
    Run(10 / 1.5 + 2 * 1.5 / 1.5 + 0.1);
    ASSERT_EQ(releases.size(), 3u);
    for (const SpawnEnemyEventArgs& e : releases) {
        EXPECT_EQ(e.SpawnType, E::Spawner);
        EXPECT_EQ(e.SpawnLevel, 1);
    }
    EXPECT_EQ(audio.iceBolts, 0);
    EXPECT_EQ(spawner.HealthBar->SpriteName(), "Effects_Enemies_Health_Full_Medium");

    // A small spawner counts as a releaser but never releases.
    releases.clear();
    Boss(E::Spawner, 1);
    Run(20);
    EXPECT_EQ(releases.size(), 3u);  // only the big one's next burst
}

TEST_F(EnemyBosses, TheDestroyerLosesItsArmourAndTurnsOnTheTowers) {
    EnemyScript& destroyer = Boss(E::Destroyer, 1);
    EXPECT_EQ(destroyer.HealthBar->SpriteName(), "Effects_Enemies_Health_Full_Destroyer_Medium");
    HitTo(destroyer, 0.9);
    EXPECT_NEAR(destroyer.HealthBar->Fill, 0.7f, 1e-5f);  // the armour is the top third
    EXPECT_TRUE(drops.empty());
    HitTo(destroyer, 0.6);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].effect, EffectType::ArmourBreak);
    EXPECT_EQ(*destroyer.Data->AnimationName, "Destroyer1B");
    EXPECT_NEAR(destroyer.HealthBar->Fill, 0.9f, 1e-5f);
    EXPECT_NE(destroyer.EnemySprite->Object().Find("ArmourDrop"), nullptr);

    int attacks = 0;
    float range = 0;
    destroyer.DestroyTower.connect([&](EnemyScript&, float reach, bool leaveOrb) {
        ++attacks;
        range = reach;
        EXPECT_FALSE(leaveOrb);
    });
    // Frozen for 6 s of game time just as its attack is due: it strikes as soon as it thaws.
    Run(3.9 / 1.5);
    EXPECT_EQ(attacks, 0);
    ProjectileData freeze = Shot(0, P::IceBolt);
    freeze.FreezeDuration = 6;
    destroyer.Hit(freeze);
    Run(5.9 / 1.5);
    EXPECT_EQ(attacks, 0);
    Run(0.2 / 1.5);
    EXPECT_EQ(attacks, 1);
    EXPECT_EQ(range, 250);
    Run(26 / 1.5);
    EXPECT_EQ(attacks, 1);
    Run(1.1 / 1.5);
    EXPECT_EQ(attacks, 2);
}

TEST_F(EnemyBosses, TheLightningDestroyerHurriesEveryoneButTheBosses) {
    EnemyScript& destroyer = Boss(E::Destroyer, 3);
    EnemyScript& weak = Spawn(E::Weak, 1);
    EnemyScript& other = Boss(E::Destroyer, 4);
    Run(20 / 1.5 + 0.1);
    EXPECT_GT(weak.Data->SpeedUpDuration, 9);
    EXPECT_TRUE(weak.EnemySpeedTrail->Object().ActiveSelf());
    EXPECT_EQ(other.Data->SpeedUpDuration, 0);
    EXPECT_EQ(destroyer.Data->SpeedUpDuration, 0);
    EXPECT_EQ(audio.speedUps, 1);
}

// A boss's bar stands as high as the status icons of a small enemy; the icons that light up over
// a burning or frozen boss must stand clear above its bar, never on it.
TEST_F(EnemyBosses, StatusIconsStandClearOfTheHealthBar) {
    const char* content = std::getenv("VELLMOOR_CONTENT");
    if (content == nullptr) GTEST_SKIP() << "VELLMOOR_CONTENT is not set";
    ASSERT_TRUE(engine::SpriteLibrary::Instance().Load(std::string(content) + "/atlas", "1x"));
    for (auto [kind, level] : {std::pair{E::Normal, 1},
                               {E::Ogre, 3},
                               {E::Destroyer, 1},
                               {E::Destroyer, 2},
                               {E::Destroyer, 3},
                               {E::Destroyer, 4},
                               {E::FinalBoss, 1},
                               {E::Spawner, 2}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " level " << level);
        EnemyScript& enemy = Spawn(kind, level);
        const engine::SpriteRenderer& bar = *enemy.HealthBarBackground;
        ASSERT_GT(bar.NaturalSize().y, 0);
        const float barTop = bar.Object().LocalPosition().y + bar.NaturalSize().y / 2;
        const engine::SceneObject& row = *enemy.EffectScale;
        for (const engine::SpriteRenderer* icon : {enemy.FreezeSprite, enemy.ShieldSprite, enemy.IgniteSprite,
                                                   enemy.SlowSprite, enemy.AcidSprite, enemy.StunSprite}) {
            if (kind == E::FinalBoss && icon == enemy.ShieldSprite) continue;  // its armour, on the body
            const float half = icon->NaturalSize().y * icon->Object().LocalScale().y / 2;
            const float bottom =
                row.LocalPosition().y + (icon->Object().LocalPosition().y - half) * row.LocalScale().y;
            EXPECT_GE(bottom, barTop) << icon->Object().Name();
        }
    }
}

TEST_F(EnemyBosses, ABossStandsOverTheSmallEnemiesReleasedAfterIt) {
    // Each enemy out of the portal is drawn in front of the one before it: the boss comes first,
    // then a pack of walkers, flyers and its own ice bolts, as a boss wave fills the tunnel.
    for (E kind : {E::FinalBoss, E::Destroyer}) {
        SCOPED_TRACE(static_cast<int>(kind));
        EnemyScript& boss = Boss(kind, 1);
        std::vector<EnemyScript*> after;
        for (int i = 0; i < 40; ++i)
            after.push_back(&Spawn(i % 3 == 0 ? E::IceBolt : i % 3 == 1 ? E::EarthElemental : E::Normal, 1));
        const auto z = [](const engine::SceneObject& part) { return part.Position().z; };
        const float body = z(boss.EnemySprite->Object()), bar = z(boss.HealthBar->Object());
        EXPECT_GT(z(boss.ShadowSprite->Object()), body) << "the body over its own shadow";
        EXPECT_LT(bar, body) << "its bar over its body";
        EXPECT_LT(z(boss.FreezeSprite->Object()), body) << "its icons over its body";
        if (kind == E::FinalBoss) {
            const float armour = z(boss.ShieldSprite->Object());
            EXPECT_LT(armour, body) << "the armour on the body";
            EXPECT_GT(armour, bar) << "the bar over the armour";
        }
        for (EnemyScript* small : after) {
            EXPECT_LT(body, z(small->EnemySprite->Object())) << "over every body";
            EXPECT_LT(bar, z(small->HealthBarBackground->Object())) << "its bar over every bar";
            EXPECT_LT(z(small->HealthBar->Object()), body) << "their bars still over the boss's body";
        }
        for (EnemyScript* small : after)
            small->Object().SetActive(false);
    }
}

}  // namespace
}  // namespace battle_test
