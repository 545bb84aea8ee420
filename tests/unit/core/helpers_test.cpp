/*
 * Exercises small stand-alone helpers: easing formulas, the item lookup, the frame counter and the
 * shot record. Each test builds its own values on the stack, so nothing carries over from one test
 * to the next. The shot test aims at a stub enemy whose position is fixed and whose active flag
 * can be switched off, then reuses one record for several shots to show what a new setup has to
 * clear.
 */
#include <gtest/gtest.h>

#include "core/battle_actors.h"
#include "core/enemy_data.h"
#include "core/frame_rate.h"
#include "core/item_definitions.h"
#include "core/mathfx.h"
#include "core/projectile_data.h"

namespace {

using namespace Mox::Common;

TEST(Helpers, EasingCurves) {
    // Lerp runs past its end point, 0 + 10 * 1.5 = 15, while Hermite holds at 10 because the usual
    // curve 3t² - 2t³ would fall back to 0 at 1.5.
    EXPECT_EQ(Mathfx::Lerp(0, 10, 1.5f), 15);
    EXPECT_EQ(Mathfx::Hermite(0, 10, 1.5f), 10);
    EXPECT_EQ(Mathfx::Hermite(0, 10, 0.5f), 5);
    EXPECT_EQ(Mathfx::Sinerp(0, 1, 1), 1);
    EXPECT_EQ(Mathfx::Coserp(0, 1, 0), 0);
    EXPECT_EQ(Mathfx::Vector3Hermite({0, 0, 0}, {10, 20, 30}, 0.5f), glm::vec3(5, 10, 15));
}

TEST(Helpers, ItemCatalogue) {
    EXPECT_FALSE(ItemDefinitions::GetItemDefinition(5).has_value());
    EXPECT_FALSE(ItemDefinitions::GetItemDefinition(-1).has_value());
    const auto fireball = ItemDefinitions::GetItemDefinition(2);
    ASSERT_TRUE(fireball.has_value());
    EXPECT_EQ(fireball->ShortName, "Fireball");
    EXPECT_EQ(fireball->DiamondCost, 750);
    EXPECT_EQ(fireball->HelpIconName, "Menu_Tutorial_Item_Fireball");
    EXPECT_FALSE(fireball->Description.has_value());
}

TEST(Helpers, FrameRateSamplesFourTimesASecond) {
    FrameRate rate;
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(rate.Update(1.0f / 30));
    // Seven frames add up to 0.233 s and the eighth to 0.267 s, the first sum past a quarter
    // second.
    EXPECT_TRUE(rate.Update(1.0f / 30));
    EXPECT_EQ(rate.GetFPS(), "30");
    EXPECT_FALSE(rate.Update(0));  // a paused frame counts, and lands in the next sample
    // Both rates lie halfway between steps: 22.5 / 15 = 1.5 goes up to 2 steps, 52.5 / 15 = 3.5 up
    // to 4.
    rate.fps = 22.5f;
    EXPECT_EQ(rate.GetFPSToNearest15(), "30");
    rate.fps = 52.5f;
    EXPECT_EQ(rate.GetFPSToNearest15(), "60");
}

struct Target : EnemyActor {
    bool IsActive() const override { return active; }
    glm::vec3 Position() const override { return {4, 5, 6}; }
    glm::vec2 Position_World2D() const override { return {4, 5}; }
    void Stun(float) override {}
    bool Hit(const ProjectileData&) override { return false; }
    const EnemyData& Record() const override { return record; }
    bool IsGhosting() const override { return false; }
    bool IsShielded() const override { return false; }
    EnemyData record;
    bool active = true;
};

TEST(Helpers, ShotRecordsStartClean) {
    Target target;
    ProjectileData pd;
    pd.Setup(20, 300, &target, {1, 2, 3}, Utils::ProjectileType::IceBolt, nullptr, true);
    // Setup flattens both points to z = 0, dropping the target's 6 and the start's 3.
    EXPECT_EQ(pd.DestinationPosition, glm::vec3(4, 5, 0));
    EXPECT_EQ(pd.CurrentPosition, glm::vec3(1, 2, 0));
    pd.Critical = true;
    pd.ExplosionForce = ExplosionForce({0, 0}, 300, 150);
    // The record is reused, so this setup must wipe the target, critical flag, explosion and gold
    // support left by the last shot.
    pd.Setup(12, Utils::ProjectileType::Fire);
    EXPECT_EQ(pd.TargetEnemy, nullptr);
    EXPECT_FALSE(pd.Critical || pd.ExplosionForce.has_value() || pd.GoldSupport);
    EXPECT_EQ(pd.RotationSpeed, glm::vec3(0, 0, 0.03f));

    pd.Setup(20, 300, &target, {0, 0, 0}, Utils::ProjectileType::IceBolt, nullptr, false);
    target.active = false;
    EXPECT_FALSE(pd.UpdateDestination());
    // A shot without a target has nothing to lose, so its update still succeeds.
    pd.Setup(20, Utils::ProjectileType::FireBomb);
    EXPECT_TRUE(pd.UpdateDestination());
    pd.Type = Utils::ProjectileType::Charging;
    EXPECT_TRUE(pd.IsLightningType());
    pd.Type = Utils::ProjectileType::Spread;
    EXPECT_TRUE(pd.IsEarthType() && !pd.IsLightningType());
    pd.Type = Utils::ProjectileType::ItemFireBall;
    EXPECT_FALSE(pd.IsIceType() || pd.IsFireType() || pd.IsLightningType() || pd.IsEarthType());
}

}  // namespace
