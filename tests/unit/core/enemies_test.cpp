/*
 * Checks the enemy records that the definitions hand out, the resource names a record derives from
 * its type and level, and the geometry of its walk along a path. GetEnemyData returns a record by
 * value, and its figures can depend on bonuses held in the global game state, so a test that wants
 * bonuses installs a level there first. The walking test builds a record by hand and leads it over
 * stub tiles, from the highest path index down to the entry tile.
 */
#include "core/battle_actors.h"
#include "core/enemy_definitions.h"
#include "unit/core/core_fixture.h"

namespace {

using namespace Mox::Common;
using E = Utils::EnemyType;
using core_test::CoreTest;

class Enemies : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        Start();
    }
};

TEST_F(Enemies, CatalogueEntriesWithAndWithoutRelicBonuses) {
    const EnemyData weak = EnemyDefinitions::GetEnemyData(E::Weak, 1, false, false);
    EXPECT_EQ(weak.Health, 25);
    EXPECT_EQ(weak.Speed, 30);
    EXPECT_EQ(weak.RotationSpeed, 75);
    EXPECT_EQ(weak.GoldValue, 5);
    EXPECT_EQ(weak.MovementOffset, 0);
    EXPECT_EQ(weak.LocalisationKey, "Enemy/Weak1");
    EXPECT_EQ(EnemyDefinitions::GetEnemyData(E::Ogre, 1, false, false).RotationSpeed, 108);

    // Outside a level a gold adjustment has nothing to take off.
    EXPECT_EQ(EnemyDefinitions::GetEnemyData(E::Tough, 2, true, false).GoldValue, 75);

    Utils::gameState = std::make_unique<GameState>(LevelDefinition(5));
    Utils::gameState->skullEnemyHPBonus = 2;
    Utils::gameState->skullEnemySpeedBonus = 1;
    Utils::gameState->skullEnemyGoldBonus = 1;
    // The bonuses set above lift Health from 2400 to 3600 and Speed from 20 to 25, and take a
    // quarter off the gold: 75 * 0.75 = 56.25. Gold is not rounded to a whole number.
    const EnemyData tough = EnemyDefinitions::GetEnemyData(E::Tough, 2, true, false);
    EXPECT_EQ(tough.Health, 3600);
    EXPECT_EQ(tough.MaxHealth, 3600);
    EXPECT_EQ(tough.Speed, 25);
    EXPECT_EQ(tough.GoldValue, 56.25);
    // The bonuses are still set in the game state, but with the two flags turned round the record
    // carries the plain catalogue figures.
    const EnemyData base = EnemyDefinitions::GetEnemyData(E::Tough, 2, false, true);
    EXPECT_EQ(base.Health, 2400);
    EXPECT_EQ(base.Speed, 20);
    EXPECT_EQ(base.GoldValue, 75);
}

TEST_F(Enemies, KindsLevelsAndImmunities) {
    const EnemyData ice = EnemyDefinitions::GetEnemyData(E::IceElemental, 7, false, true);
    EXPECT_EQ(ice.Health, 750);
    EXPECT_TRUE(ice.FreezeImmune && ice.SlowDownImmune);
    // A type and level without health figures yields a record with Health 0 instead of an error.
    // The ghost below shows that immunities are filled in even then.
    EXPECT_EQ(EnemyDefinitions::GetEnemyData(E::Weak, 3, false, true).Health, 0);
    const EnemyData ghost = EnemyDefinitions::GetEnemyData(E::Ghost, 3, false, true);
    EXPECT_EQ(ghost.Health, 0);
    EXPECT_TRUE(ghost.StunImmune && ghost.IgniteImmune && ghost.FreezeImmune && ghost.StickyImmune);
    EXPECT_TRUE(EnemyDefinitions::GetEnemyData(E::Spawner, 2, false, true).SlowDownImmune);
    EXPECT_FALSE(EnemyDefinitions::GetEnemyData(E::Spawner, 1, false, true).SlowDownImmune);
    const EnemyData spawner = EnemyDefinitions::GetEnemyData(E::Spawner, 1, false, true);
    EXPECT_TRUE(spawner.IsSpawner);
    EXPECT_EQ(spawner.SpawnCounter, 10);
    const EnemyData destroyer = EnemyDefinitions::GetEnemyData(E::Destroyer, 4, false, true);
    EXPECT_TRUE(destroyer.IsSpawner);
    EXPECT_EQ(destroyer.SpawnCooldown, 20);
    EXPECT_FALSE(destroyer.StunImmune);
    EXPECT_TRUE(EnemyDefinitions::GetEnemyData(E::Splitter, 2, false, true).IsLightningResist);

    // The values sit on both sides of a step: 17 still reads as Speed1 while 17.5 is already
    // Speed2, and 45 is still Speed4 while 50 is Speed5.
    for (auto [speed, key] : {std::pair{17.0, "Tower/FireRate_Speed1"},
                              {17.5, "Tower/FireRate_Speed2"},
                              {45.0, "Tower/FireRate_Speed4"},
                              {50.0, "Tower/FireRate_Speed5"}}) {
        EXPECT_EQ(EnemyDefinitions::GetSpeedLocalizeKey(speed), key);
    }
}

TEST_F(Enemies, SpriteNames) {
    struct Case {
        E type;
        int level;
        const char *sprite, *ragdoll, *shadow, *animation;
        bool flying;
    };
    // The names follow no single pattern, which is why they are spelled out: the ogre uses the
    // shadow of Tough, Armored is written "Armoured" in sprites but "Armour" in the animation, and
    // the final boss pairs sprite 1A with animation 1B. The flying types here have an empty
    // ragdoll name.
    for (const Case& c : {
             Case{E::Ogre, 1, "Enemies_Ogre-1", "Enemies_Ogre-1", "Enemies_Tough-1-Shadow", "Ogre1", false},
             Case{E::Armored, 2, "Enemies_Armoured-2", "Enemies_Armoured-2", "Enemies_Armoured-2-Shadow",
                  "Armour2", false},
             Case{E::FinalBoss, 1, "Enemies_Boss-Final-1A", "", "Enemies_Boss-Final-1A-Shadow", "FinalBoss1B",
                  true},
             Case{E::Destroyer, 3, "Enemies_Boss-Destroyer-3B", "", "Enemies_Boss-Destroyer-3B-Shadow",
                  "Destroyer3B", true},
             Case{E::Spawner, 1, "Enemies_Boss-Spawner-Child", "", "Enemies_Boss-Spawner-Child-Shadow",
                  "Spawner1", true},
         }) {
        EnemyData ed = EnemyDefinitions::GetEnemyData(c.type, c.level, false, true);
        ed.SetSpriteAndAnimationNames();
        EXPECT_EQ(ed.SpriteName, c.sprite);
        EXPECT_EQ(ed.RagdollName, c.ragdoll);
        EXPECT_EQ(ed.ShadowName, c.shadow);
        EXPECT_EQ(ed.AnimationName, c.animation);
        EXPECT_EQ(ed.IsFlying, c.flying);
    }
    EnemyData bolt = EnemyDefinitions::GetEnemyData(E::IceBolt, 1, false, true);
    bolt.SetSpriteAndAnimationNames();
    // Having no shadow is expressed by an empty optional, not by an empty string.
    EXPECT_FALSE(bolt.ShadowName.has_value());
}

struct Tile : GroundTile {
    void SetCurrentTower(Mox::TowerScript*) override {}
    Tile(float x, float y) : at(x, y, 0) {}
    glm::vec3 Position() const override { return at; }
    glm::vec3 at;
};

TEST_F(Enemies, LanesStayParallelThroughTheBends) {
    Utils::gameState = std::make_unique<GameState>(LevelDefinition(5));
    // Entry tile, one tile down, then one tile to the east: walking back, the enemy heads west
    // and then bends north.
    Tile entry(0, 0), below(0, -100), east(100, -100);
    Utils::gameState->Path = {&entry, &below, &east};

    EnemyData ed;
    ed.MovementOffset = 14;
    ed.PathIndex = 1;
    ed.CurrentDirection = EnemyData::MovementDirection::North;
    // The lane runs 14 to the right of the walking direction. Turning left from north to west puts
    // it on the outside of the bend, so the radius is half the tile spacing plus the offset, 50 +
    // 14 = 64. The destination is the midpoint between the two tiles, (50, -100), moved 14 north
    // to y = -86.
    ed.SetOffsetDestination();  // from east to below: a leg to the west
    EXPECT_TRUE(ed.MovingInCircle);
    EXPECT_EQ(ed.Radius, 64);
    EXPECT_EQ(ed.CurrentDirection, EnemyData::MovementDirection::West);
    EXPECT_EQ(ed.CurrentDestination(), glm::vec3(50, -86, 0));

    // Nothing in this test walks the arc, so the bend is ended by hand before the next leg is set
    // up.
    ed.MovingInCircle = false;
    ed.DecrementPathIndex();
    // Now the lane is on the inside of the bend: 50 - 14 = 36. The midpoint (0, -50) moves 14
    // east, the right-hand side when heading north.
    ed.SetOffsetDestination();  // from below to entry: north, a right turn
    EXPECT_EQ(ed.Radius, 36);
    EXPECT_TRUE(ed.MovingClockwise);
    EXPECT_EQ(ed.CurrentDestination(), glm::vec3(14, -50, 0));

    ed.ZIndex = -0.5f;
    // The z passed in, 9, is dropped; the record's own ZIndex decides the depth.
    ed.SetCurrentLocation({1, 2, 9});
    EXPECT_EQ(ed.CurrentLocation(), glm::vec3(1, 2, -0.5f));
}

}  // namespace
