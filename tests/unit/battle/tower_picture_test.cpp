// Every kind of tower at every level, firing at an enemy below it, drawn with the built art to
// /tmp/vellmoor_towers.png. It also proves that every sprite the towers and their shots name
// is in the atlas.

#include <cstdlib>
#include <string>

#include "engine/drawable.h"
#include "engine/log.h"
#include "engine/screen.h"
#include "engine/sprite_renderer.h"
#include "engine/sprites.h"
#include "platform/content_setup.h"
#include "platform/sdl_display.h"
#include "scenes/builders.h"
#include "unit/battle/picture_display.h"
#include "unit/battle/tower_fixture.h"

namespace {

using namespace tower_test;

class TowerPicture : public TowerTest {};

TEST_F(TowerPicture, AllTwelveKindsAtEveryLevelFiring) {
    battle_pictures::PictureDisplay picture;
    const std::string why = picture.Open("towers");
    ASSERT_FALSE(picture.ContentFailed()) << why;
    if (!why.empty()) GTEST_SKIP() << why;
    platform::SdlDisplay* display = &picture.Display();
    engine::ResetLogOnce();
    const int missingBefore = engine::MissingContentCount();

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

    engine::DrawList list;
    engine::BuildDrawList(list);
    display->Present(list);
    engine::Image image;
    ASSERT_TRUE(display->Capture(image));
    EXPECT_TRUE(engine::WritePng(image, "/tmp/vellmoor_towers.png"));
    EXPECT_EQ(engine::MissingContentCount(), missingBefore)
        << "a tower or shot names a sprite the atlas lacks";
}

}  // namespace
