// Every kind of tower at every level, firing at an enemy below it, drawn with the built art to
// /tmp/vellmoor_towers.png. It also proves that every sprite the towers and their shots name
// is in the atlas.

#include "engine/render.h"
#include "engine/sprite_renderer.h"
#include "scenes/builders.h"
#include "unit/battle/picture_display.h"
#include "unit/battle/tower_fixture.h"

namespace {

using namespace tower_test;

class TowerPicture : public battle_pictures::PictureTest<TowerTest> {
  protected:
    TowerPicture() : PictureTest("towers") {}
};

TEST_F(TowerPicture, AllTwelveKindsAtEveryLevelFiring) {
    scenes::MakeCamera(scene);
    engine::SceneObject& ground = scene.Create("Ground");
    ground.SetLocalPosition({0, 0, 10});
    auto& dirt = ground.AddComponent<engine::SpriteRenderer>("Dirt_Cavern-Back-L");
    dirt.Mode = engine::SpriteMode::Tiled;
    dirt.Size = {600, 960};
    Utils::playerSave->Unlocked_TowerUpgrades = true;
    // Six columns: each kind at levels 1 to 3 in a row pair, an enemy below every tower.
    for (int kind = 1; kind <= 12; ++kind) {
        for (int level = 1; level <= 3; ++level) {
            const int slot = (kind - 1) * 3 + (level - 1);
            const float x = -250 + 100.0f * (slot % 6);
            const float y = 390 - 150.0f * (slot / 6);
            TowerScript& tower = Tower(static_cast<TowerType>(kind), x, y);
            if (level > 1) tower.Upgrade(tower.Type, level);
            if (kind % 3 == 0 && level == 3) tower.AddPowerCrystal();
            FakeEnemy& enemy = Enemy(x, y - 75);
            enemy.Object().AddComponent<engine::SpriteRenderer>("Enemies_Normal-1");
            enemy.Object().SetLocalPosition({x, y - 75, -0.1f});
        }
    }
    world.FlushCreated();
    Run(40);  // long enough for every turret to swing onto its target

    engine::Image image;
    ASSERT_TRUE(Capture(image));
    EXPECT_TRUE(engine::WritePng(image, "/tmp/vellmoor_towers.png"));
    EXPECT_EQ(NewlyMissing(), 0) << "a tower or shot names a sprite the atlas lacks";
}

}  // namespace
