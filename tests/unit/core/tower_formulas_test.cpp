/*
 * Checks the tower, experience, trap and enemy lane formulas in Utils against fixed numbers. The
 * fixture starts the core and hands out the upgrade trees of the live save by reference, so a flag
 * set in a test changes what the next formula call returns. Flags stay set until the test ends, so
 * later expectations build on the lines above them. Most comparisons are exact, which makes
 * rounding and the order of float operations part of what is checked.
 */
#include "core/battle_actors.h"
#include "core/utils_towers.h"
#include "unit/core/core_fixture.h"

namespace {

using namespace Mox::Common;
using core_test::CoreTest;
using Utils::TowerType;

class TowerFormulas : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        Start();
    }
    // Has to be a reference into the save the formulas read; flags set on a copy would change
    // nothing.
    TowerUpgrades& Tree(int index) { return Utils::playerSave->TowerUpgrades[index]; }
};

TEST_F(TowerFormulas, BaseValuesWithoutUpgrades) {
    EXPECT_EQ(Utils::GetTowerLowDamage(TowerType::IceBolt, 1), 7);
    EXPECT_EQ(Utils::GetTowerHighDamage(TowerType::IceBolt, 1), 9);
    EXPECT_EQ(Utils::GetTowerRange(TowerType::IceBolt, 1), 185);
    EXPECT_EQ(Utils::GetTowerCooldown(TowerType::IceBolt, 1), 1.5f);
    EXPECT_EQ(Utils::GetTowerSpeed(TowerType::IceBolt, 1), 380);
    EXPECT_EQ(Utils::GetTowerLowDamage(TowerType::FireBomb, 2), 58);
    EXPECT_EQ(Utils::GetTowerHighDamage(TowerType::FireBomb, 2), 72);
    EXPECT_EQ(Utils::GetTowerCooldown(TowerType::FireBomb, 2), 3.75f);
    EXPECT_EQ(Utils::GetTowerRange(TowerType::Splash, 3), 215);
    EXPECT_EQ(Utils::GetTowerSpeed(TowerType::Lightning, 2), 0);
    // None is accepted as an argument: it gives 0 damage here and the Fire projectile type below.
    EXPECT_EQ(Utils::GetTowerLowDamage(TowerType::None, 1), 0);
    EXPECT_EQ(Utils::GetProjectileType(TowerType::None), Utils::ProjectileType::Fire);
    EXPECT_EQ(Utils::GetProjectileType(TowerType::Splash), Utils::ProjectileType::Spread);
    EXPECT_EQ(Utils::GetTowerLocaliseKey(TowerType::IceBolt), "Tower/IceBolt");
}

TEST_F(TowerFormulas, UpgradesScaleInTheirOwnPrecision) {
    Tree(1).DamageBonus1 = Tree(1).DamageBonus2 = Tree(1).DamageBonus3 = true;
    Tree(1).AdvancedTower2 = true;
    // The three damage bonuses are summed first and the advanced tower then multiplies: 85 * 1.3 *
    // 1.125 = 124.3125. The sum is spelled out in double because 0.1 + 0.1 + 0.1 is not exactly
    // 0.3.
    EXPECT_EQ(Utils::GetTowerLowDamage(TowerType::FireBomb, 3), 85 * (1 + (0.1 + 0.1 + 0.1)) * 1.125);

    Tree(0).AdvancedTower2 = true;
    EXPECT_EQ(Utils::GetTowerRange(TowerType::LongBolt, 3), 255 * 1.2f);
    Tree(0).RangeBonus1 = Tree(0).RangeBonus2 = Tree(0).RangeBonus3 = true;
    const float modifier = 0.10f + 0.15f + 0.10f;
    // For range the advanced tower's 0.2 is added to the bonuses: 1.35 + 0.2 = 1.55, so about
    // 395.25, where multiplying by 1.2 would give 413.1. AdvancedTower2 is still set from above.
    EXPECT_EQ(Utils::GetTowerRange(TowerType::LongBolt, 3), 255 * ((modifier + 1) + 0.2f));

    Tree(1).AdvancedTower1 = true;
    Tree(2).AdvancedTower1 = true;
    EXPECT_EQ(Utils::GetTowerCooldown(TowerType::Rapid, 3), 0.3f * 0.88f);
    EXPECT_EQ(Utils::GetTowerCooldown(TowerType::Branching, 1), 2.25f * 0.85f);
}

TEST_F(TowerFormulas, UpgradePricesRoundHalvesToEven) {
    EXPECT_EQ(Utils::GetTowerUpgradeCost(TowerType::IceBolt, 1), 100);
    Tree(0).CostBonus1 = Tree(0).CostBonus2 = true;  // 0.25
    // Still 100 with both bonuses set: the discount does not reach this price.
    EXPECT_EQ(Utils::GetTowerUpgradeCost(TowerType::IceBolt, 1), 100);
    EXPECT_EQ(Utils::GetTowerUpgradeCost(TowerType::FrostBolt, 1), 150);
    EXPECT_EQ(Utils::GetTowerUpgradeCost(TowerType::LongBolt, 2), 188);
    Tree(1).CostBonus3 = true;  // node 14 of the Fire tree: 0.05
    EXPECT_EQ(Utils::GetTowerUpgradeCost(TowerType::Fire, 2), 48);
    EXPECT_EQ(Utils::GetTowerUpgradeCost(TowerType::None, 2), 0);
    // A level without a price costs 0, the same answer as for None.
    EXPECT_EQ(Utils::GetTowerUpgradeCost(TowerType::FrostBolt, 4), 0);
    EXPECT_EQ(Utils::GetTowerSaleValue(TowerType::Earth, 3), 125);
    EXPECT_EQ(Utils::GetTowerSaleValue(TowerType::Splash, 1), 200);
    EXPECT_EQ(Utils::GetTowerSaleValue(TowerType::None, 1), 200);
}

TEST_F(TowerFormulas, ExperienceSpansAndUpgrades) {
    double previous = 0, next = 0;
    Utils::GetXPLevelRequirement(TowerType::IceBolt, 3, previous, next);
    // While LongBolt is locked this level has no span and previous comes back as -1; after the
    // unlock the same call gives 500 to 900.
    EXPECT_EQ(previous, -1);
    Utils::playerSave->Unlocked_LongBolt = true;
    Utils::GetXPLevelRequirement(TowerType::IceBolt, 3, previous, next);
    EXPECT_EQ(previous, 500);
    EXPECT_EQ(next, 900);
    Utils::GetXPLevelRequirement(TowerType::Rapid, 2, previous, next);
    EXPECT_EQ(previous, 1450);
    EXPECT_EQ(next, 2100);

    double adjusted = 0, required = 0;
    Utils::GetXPValues(TowerType::IceBolt, 2, 150, adjusted, required);
    EXPECT_EQ(adjusted, 0);
    EXPECT_EQ(required, 300);
    // Progress is held between 0 and the required amount: going from 150 to 600 experience adds
    // 450, yet the adjusted value moves only from 0 to 300.
    Utils::GetXPValues(TowerType::IceBolt, 2, 600, adjusted, required);
    EXPECT_EQ(adjusted, 300);

    EXPECT_FALSE(Utils::CanUpgrade(TowerType::IceBolt, 1, 5000));
    Utils::playerSave->Unlocked_TowerUpgrades = true;
    EXPECT_TRUE(Utils::CanUpgrade(TowerType::Fire, 3, 900));  // judged by 900 even with nothing unlocked
    EXPECT_FALSE(Utils::CanUpgrade(TowerType::Fire, 3, 899));
    // Not a matter of experience: even 1e9 does not open this upgrade, while Fire at the same
    // level needs just 900.
    EXPECT_FALSE(Utils::CanUpgrade(TowerType::Rapid, 3, 1e9));
}

// The smallest tile that can be created, fixed at the origin, so the Dug flags are what the test
// varies.
struct Tile : GroundTile {
    void SetCurrentTower(Mox::TowerScript*) override {}
    glm::vec3 Position() const override { return {0, 0, 0}; }
};

TEST_F(TowerFormulas, TrapOffsetsAndEnemyLanes) {
    Tile tile;
    tile.DugNorth = tile.DugEast = tile.DugSouth = true;
    EXPECT_EQ(Utils::GetMineOffset(tile), glm::vec3(7, 7, 0));
    // Leaves north and south, a straight line, which needs no offset; with east dug as well the
    // mine moved by 7 in x and y.
    tile.DugEast = false;
    EXPECT_EQ(Utils::GetMineOffset(tile), glm::vec3(0, 0, 0));

    Utils::gameState = std::make_unique<GameState>(LevelDefinition(1));
    using M = Utils::EnemyMoveType;
    using E = Utils::EnemyType;
    EXPECT_EQ(Utils::GetEnemyPathOffset(M::Left, E::Armored, 1), -15);
    EXPECT_EQ(Utils::GetEnemyPathOffset(M::Right, E::Spawner, 2), 7);
    // These lanes are checked as ranges, 0 ± 4, 12 ± 3 and -15 ± 3, and many times over, since a
    // single value inside a range would prove little.
    for (int i = 0; i < 200; ++i) {
        const float center = Utils::GetEnemyPathOffset(M::Center, E::Weak, 1);
        EXPECT_TRUE(center >= -4 && center <= 4) << center;
        const float right = Utils::GetEnemyPathOffset(M::Right, E::Splitter, 4);
        EXPECT_TRUE(right >= 9 && right <= 15) << right;
        const float ghost = Utils::GetEnemyPathOffset(M::Left, E::Ghost, 1);
        EXPECT_TRUE(ghost >= -18 && ghost <= -12) << ghost;
    }
}

}  // namespace
