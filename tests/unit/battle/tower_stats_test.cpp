/*
 * These tests build towers through the shared fixture and compare their public numbers, sprites
 * and child objects with literal expected values. Upgrades, supports, power orbs and experience
 * are applied by direct calls on the tower; frames are run only where motion or time matters, for
 * the bobbing arrow and the orb's pulse. Skills and unlocks are read from the shared player save,
 * so a test sets those flags before the tower call that depends on them. One test measures real
 * artwork and is skipped unless the content directory is given in the environment.
 */
#include <cstdlib>
#include <glm/common.hpp>
#include <string>

#include "battle/towers/tower_power_orb_script.h"
#include "core/player_save.h"
#include "engine/sprite_renderer.h"
#include "engine/sprites.h"
#include "unit/battle/tower_fixture.h"
#include "unit/sprite_cover.h"

namespace {

using namespace tower_test;
using Utils::SupportType;

class TowerStats : public TowerTest {};

// Each row is checked on a fresh tower with no supports or orb, so the bare level values must come
// through unmodified.
TEST_F(TowerStats, EveryKindTakesItsNumbersFromItsLevel) {
    struct Case {
        TowerType type;
        int level;
        double low, high;
        float cooldown, range;
        int targets;
        float slow;
    };
    // clang-format off
    const Case cases[] = {
        {TowerType::IceBolt,    1,   7,   9, 1.5f,    185, 1, 0.4f},
        {TowerType::IceBolt,    3,  18,  20, 1.5f,    205, 1, 0.4f},
        {TowerType::FrostBolt,  2,  40,  46, 1.11f,   215, 1, 0.5f},
        {TowerType::LongBolt,   3, 150, 165, 3.0f,    255, 1, 0.4f},
        {TowerType::Fire,       2,   5,   7, 0.54f,   140, 1, 0},
        {TowerType::Rapid,      1,  12,  14, 0.375f,  155, 1, 0},
        {TowerType::FireBomb,   3,  85, 100, 3.75f,   185, 1, 0},
        {TowerType::Lightning,  1,   4,   7, 1.5f,    150, 2, 0},
        {TowerType::Branching,  2,  30,  38, 2.25f,   185, 4, 0},
        {TowerType::Charging,   3,  70,  80, 2.25f,   200, 2, 0},
        {TowerType::Earth,      1,  10,  18, 3.0f,    165, 1, 0},
        {TowerType::Splash,     2,  60,  80, 3.0f,    205, 1, 0},
        {TowerType::Concussion, 3, 145, 160, 3.75f,   215, 1, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Packs kind and level into one number for the failure message: kind 7 at level 3 prints
        // 73. Levels stay below 10, so the digits never mix.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.level);
        TowerScript& tower = Tower(c.type);
        // A new tower starts at level 1, and Upgrade may jump straight to level 3 without passing
        // through level 2.
        if (c.level != 1) tower.Upgrade(c.type, c.level);
        EXPECT_DOUBLE_EQ(tower.DamageLow(), c.low);
        EXPECT_DOUBLE_EQ(tower.DamageHigh(), c.high);
        EXPECT_FLOAT_EQ(tower.CoolDownTime, c.cooldown);
        EXPECT_FLOAT_EQ(tower.ModifiedRange(), c.range);
        // The collider is what finds enemies, so its radius has to agree with the range the tower
        // reports.
        EXPECT_FLOAT_EQ(tower.RangeCollider->Radius, c.range);
        EXPECT_EQ(tower.MaxTargets, c.targets);
        EXPECT_FLOAT_EQ(tower.SlowDownAmount(), c.slow);
    }
}

// The flags are set before any tower is built, so these figures show level 1 towers that start
// with the skill already applied.
TEST_F(TowerStats, AdvancedSkillsChangeTheirKinds) {
    PlayerSave& save = *Utils::playerSave;
    save.TowerUpgrades[0].AdvancedTower1 = true;  // FrostBolt
    save.TowerUpgrades[1].AdvancedTower1 = true;  // Rapid
    save.TowerUpgrades[1].AdvancedTower2 = true;  // FireBomb
    save.TowerUpgrades[2].AdvancedTower2 = true;  // Charging
    EXPECT_FLOAT_EQ(Tower(TowerType::FrostBolt).SlowDownAmount(), 0.65f);
    // The 0.375 second cooldown from the table above, cut by 12 percent, gives 0.33.
    EXPECT_FLOAT_EQ(Tower(TowerType::Rapid).CoolDownTime, 0.375f * 0.88f);
    // A level 1 high roll of 48 raised by an eighth gives 54.
    EXPECT_DOUBLE_EQ(Tower(TowerType::FireBomb).DamageHigh(), 48 * 1.125);
    EXPECT_DOUBLE_EQ(Tower(TowerType::Charging).ChargeDamageMultiplier, 4.0);
    EXPECT_DOUBLE_EQ(Tower(TowerType::LongBolt).SlowDownAmount(), 0.4f);  // the other ice kind keeps its own
}

// Supports of one type are counted but do not stack: two damage supports still give 0.3, removing
// one leaves 0.3, and removing the second brings it to 0.
TEST_F(TowerStats, SupportsCountOnlyWhileAtLeastOneIsConnected) {
    TowerScript& tower = Tower(TowerType::IceBolt);
    EXPECT_DOUBLE_EQ(tower.BaseDamageSupportBonus, 0.3);
    EXPECT_DOUBLE_EQ(tower.CurrentDamageBonus(), 0);
    tower.SetSupportBonus(SupportType::Damage);
    tower.SetSupportBonus(SupportType::Damage);
    EXPECT_DOUBLE_EQ(tower.CurrentDamageBonus(), 0.3);
    tower.RemoveSupportBonus(SupportType::Damage);
    EXPECT_DOUBLE_EQ(tower.CurrentDamageBonus(), 0.3);
    tower.RemoveSupportBonus(SupportType::Damage);
    EXPECT_DOUBLE_EQ(tower.CurrentDamageBonus(), 0);

    tower.SetSupportBonus(SupportType::Range);
    // A range support must resize the collider at once, with no frame run: 185 * 1.3 = 240.5, and
    // back to 185 on removal.
    EXPECT_FLOAT_EQ(tower.RangeCollider->Radius, 185 * 1.3f);
    tower.RemoveSupportBonus(SupportType::Range);
    EXPECT_FLOAT_EQ(tower.RangeCollider->Radius, 185);
    EXPECT_FALSE(tower.HasAllSupportTypesConnected());
    // Damage and Range were both taken back to zero above, so this loop connects one support of
    // each of the four types.
    for (SupportType type : {SupportType::Damage, SupportType::XP, SupportType::Range, SupportType::Gold})
        tower.SetSupportBonus(type);
    EXPECT_TRUE(tower.HasAllSupportTypesConnected());
}

TEST_F(TowerStats, OrbMultipliesTheRollAndBonusesAddFractionsOfIt) {
    TowerScript& tower = Tower(TowerType::Fire);
    EXPECT_DOUBLE_EQ(tower.ShotDamage(10), 10);
    tower.SetSupportBonus(SupportType::Damage);
    ASSERT_TRUE(tower.AddPowerCrystal());
    // The orb scales the roll and the support adds 0.3 of the unscaled roll: 10 * 1.15 + 10 * 0.3
    // = 14.5. Compounding the two would give 14.95 instead.
    EXPECT_NEAR(tower.ShotDamage(10), 14.5, 1e-6);
    tower.StackingBonusPercentage = 0.1;
    // The stacking bonus is likewise a fraction of the plain roll, so 0.1 adds exactly 1 to the
    // 14.5.
    EXPECT_NEAR(tower.ShotDamage(10), 15.5, 1e-6);
}

// Experience is a running total that upgrades do not reset: 150, 250, 260, 660 and finally 5660.
// The thresholds are totals too, not amounts to earn per level.
TEST_F(TowerStats, ExperienceShowsTheArrowOnceAndUpgradesKeepIt) {
    PlayerSave& save = *Utils::playerSave;
    save.Unlocked_TowerUpgrades = true;
    TowerScript& tower = Tower(TowerType::IceBolt);
    int raised = 0;
    tower.TowerCanUpgrade.connect([&](TowerScript*) { ++raised; });
    EXPECT_EQ(tower.XPRequirement_PreviousLevel, 0);
    EXPECT_EQ(tower.XPRequirement_NextLevel, 200);
    tower.GiveBonusXP(150);
    EXPECT_FALSE(tower.UpgradeArrow->ActiveSelf());
    tower.GiveBonusXP(100);
    // The total passed 200 on the call before; gaining more while the arrow is already up must not
    // raise the event again.
    tower.GiveBonusXP(10);
    EXPECT_TRUE(tower.UpgradeArrow->ActiveSelf());
    EXPECT_EQ(raised, 1);

    // Already past the next threshold: the arrow comes back at once, with one more event.
    tower.GiveBonusXP(400);
    tower.Upgrade(TowerType::IceBolt, 2);
    EXPECT_EQ(tower.XPRequirement_NextLevel, 500);
    EXPECT_TRUE(tower.UpgradeArrow->ActiveSelf());
    EXPECT_EQ(raised, 2);

    // The top of a basic kind leads on only once one of the element's advanced kinds is open.
    tower.Upgrade(TowerType::IceBolt, 3);
    // -1 means there is no next threshold. It must not be compared as a number, or the 5660
    // experience below would put the arrow up.
    EXPECT_EQ(tower.XPRequirement_NextLevel, -1);
    tower.GiveBonusXP(5000);
    EXPECT_FALSE(tower.UpgradeArrow->ActiveSelf());
    save.Unlocked_Frostbolt = true;
    // Upgrading to the same kind and level again works the threshold out afresh, now that an
    // advanced kind is unlocked.
    tower.Upgrade(TowerType::IceBolt, 3);
    EXPECT_EQ(tower.XPRequirement_NextLevel, 900);

    tower.Upgrade(TowerType::FrostBolt, 1);
    EXPECT_EQ(tower.XP, 5660);
    // The advanced kind carries on from the 900 that led to it, so its first level spans 900 to
    // 1450.
    EXPECT_EQ(tower.XPRequirement_PreviousLevel, 900);
    EXPECT_EQ(tower.XPRequirement_NextLevel, 1450);
    tower.Upgrade(TowerType::FrostBolt, 3);
    EXPECT_EQ(tower.XPRequirement_NextLevel, -1);
}

using test::Box;
using test::Covered;

// The upgrade arrow bobs over a tower that can be upgraded. Wherever it is in its bob it leaves
// the power orb on the base in sight, on the small bases and the large ones, and it keeps to the
// tower's own tile, clear of a large tower's base on the tile above.
TEST_F(TowerStats, UpgradeArrowLeavesTheOrbInSightAndKeepsToItsTile) {
    const char* content = std::getenv("VELLMOOR_CONTENT");
    if (content == nullptr) GTEST_SKIP() << "VELLMOOR_CONTENT is not set";
    ASSERT_TRUE(engine::SpriteLibrary::Instance().Load(std::string(content) + "/atlas", "1x"));
    constexpr float Tile = 100;
    const float largeBaseHalf = engine::SpriteLibrary::Instance().Find("Towers_Base-Large")->size.y / 2;
    Utils::playerSave->Unlocked_TowerUpgrades = true;
    for (TowerType kind : {TowerType::Earth, TowerType::Splash, TowerType::IceBolt, TowerType::FrostBolt}) {
        SCOPED_TRACE(static_cast<int>(kind));
        TowerScript& tower = Tower(kind);
        ASSERT_TRUE(tower.AddPowerCrystal());
        // Far beyond any threshold used here, so the arrow is up for basic and advanced kinds
        // alike.
        tower.GiveBonusXP(100000);
        ASSERT_TRUE(tower.UpgradeArrow->ActiveSelf());
        world.FlushCreated();
        const Box orb = Covered(*tower.PowerOrb()->PowerOrb->GetComponent<engine::SpriteRenderer>());
        const auto& arrow = *tower.UpgradeArrow->GetComponent<engine::SpriteRenderer>();
        // Grows into the union of the boxes the arrow covers in all 60 frames, so the limits below
        // hold for the whole bob, not just its last position.
        Box reach = Covered(arrow);
        int framesOverOrb = 0;
        for (int frame = 0; frame < 60; ++frame) {
            world.Frame(Frame);
            const Box now = Covered(arrow);
            if (now.Overlaps(orb)) ++framesOverOrb;
            reach = {glm::min(reach.low, now.low), glm::max(reach.high, now.high)};
        }
        EXPECT_EQ(framesOverOrb, 0);
        // The union is taller than a single arrow box only if the arrow moved vertically.
        EXPECT_GT(reach.high.y - reach.low.y, Covered(arrow).high.y - Covered(arrow).low.y)
            << "it does not bob";
        EXPECT_GE(reach.low.x, -Tile / 2);
        EXPECT_LE(reach.high.x, Tile / 2);
        // The tower stands at the origin, so the tile above is centred at y = 100 and a large base
        // there begins half its height below that.
        EXPECT_LT(reach.high.y, Tile - largeBaseHalf);
        // The next kind is built on the same spot, so this tower is retired first.
        tower.Deactivate();
        world.FlushCreated();
    }
}

TEST_F(TowerStats, SecondOrbIsRefusedAndTheOrbFollowsTheBaseSize) {
    TowerScript& tower = Tower(TowerType::Earth);
    ASSERT_TRUE(tower.AddPowerCrystal());
    EXPECT_FALSE(tower.AddPowerCrystal());
    // The same orb object is kept across the upgrade below; it is moved and given new sprites
    // rather than replaced.
    Mox::TowerPowerOrbScript* orb = tower.PowerOrb();
    ASSERT_NE(orb, nullptr);
    EXPECT_EQ(orb->PowerOrb->LocalPosition().x, 19);
    EXPECT_EQ(orb->BaseCover->SpriteName(), "Towers_Base-PowerOrb-Small-Top");
    // Earth has a small base and Splash a large one, so this upgrade has to shift the orb from x
    // 19 to 23 and swap its base sprites.
    tower.Upgrade(TowerType::Splash, 1);
    EXPECT_EQ(orb->PowerOrb->LocalPosition().x, 23);
    EXPECT_EQ(orb->PowerOrb->LocalPosition().y, 24);
    EXPECT_EQ(orb->BaseExtension->SpriteName(), "Towers_Base-PowerOrb-Large-Bottom");
    EXPECT_EQ(orb->BasePowerOrbPulse->SpriteName(), "Towers_Base-Large-PowerOrb");
    EXPECT_EQ(tower.BaseSprite->SpriteName(), "Towers_Base-Large");
}

TEST_F(TowerStats, OrbGlowPulsesWithGameTimeAndStopsWhilePaused) {
    TowerScript& tower = Tower(TowerType::Fire);
    tower.AddPowerCrystal();
    world.FlushCreated();
    Mox::TowerPowerOrbScript& orb = *tower.PowerOrb();
    Run(1);
    const float first = orb.PulseAlpha();
    State().Paused = true;
    Run(5);
    // Exact equality is intended: paused frames must add no time at all to the pulse.
    EXPECT_EQ(orb.PulseAlpha(), first);
    State().Paused = false;
    // 2 game seconds a leg: at normal speed 1.5, 2/1.5 real seconds brighten it fully.
    Run(39);
    // With the frame run before the pause, 40 frames of 0.05 game seconds make the full 2 second
    // leg.
    EXPECT_GT(orb.PulseAlpha(), 0.99f);
    State().speedMode = true;
    Run(18);  // 0.6 real s = 2.1 game s: a whole leg of dimming
    EXPECT_LT(orb.PulseAlpha(), 0.05f);
}

TEST_F(TowerStats, SpritesShowTheKindAndLevel) {
    TowerScript& lightning = Tower(TowerType::Lightning);
    // A Lightning tower does not turn to aim, so its turret object is switched off and a fixed top
    // sprite is shown.
    EXPECT_FALSE(lightning.TurretSprite->Object().ActiveSelf());
    EXPECT_EQ(lightning.TopSprite->SpriteName(), "Towers_Lightning-Top");
    EXPECT_EQ(lightning.MeterSprite->SpriteName(), "Towers_Lightning-Meter-1");
    EXPECT_EQ(lightning.MeterSprite->Object().Parent(), &lightning.ColorBaseSprite->Object());
    TowerScript& rapid = Tower(TowerType::Rapid);
    rapid.Upgrade(TowerType::Rapid, 3);
    EXPECT_EQ(rapid.MeterSprite->SpriteName(), "Towers_Rapid-Meter-3");
    EXPECT_TRUE(rapid.TurretSpriteEffect2->Object().ActiveSelf());
    // The spawn point is relative to its parent, so shots leave from the muzzle offset whichever
    // way the parent is turned.
    EXPECT_EQ(rapid.ProjectileSpawnPoint->LocalPosition(), glm::vec3(50, -10, 0));
    EXPECT_EQ(rapid.ColorBaseSprite->SpriteName(), "Towers_Base-Fire-Large");
    // The second turret effect is shared by the tower objects but must stay hidden on a kind that
    // does not use it.
    EXPECT_FALSE(Tower(TowerType::Fire).TurretSpriteEffect2->Object().ActiveSelf());
}

}  // namespace
