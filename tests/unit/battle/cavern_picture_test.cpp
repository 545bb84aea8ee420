// The boss cavern broken into from above, drawn with the built art: the tunnel's floor must run
// on through the hole in the cavern's roof, so that no gap in the art shows the empty screen
// behind the shaft. The picture goes to /tmp/vellmoor_cavern.png.

#include <glm/common.hpp>

#include "battle/ground/boss_tile_script.h"
#include "engine/camera.h"
#include "engine/render.h"
#include "scenes/builders.h"
#include "unit/battle/picture_display.h"
#include "unit/battle/tower_fixture.h"

namespace {

using namespace tower_test;

class CavernPicture : public battle_pictures::PictureTest<TowerTest> {
  protected:
    CavernPicture() : PictureTest("cavern") {}
};

TEST_F(CavernPicture, TheDugOpeningShowsTunnelFloorThroughTheRoofUnderDarkAndLightRows) {
    engine::Camera& camera = scenes::MakeCamera(scene);
    engine::SceneObject& holder = scene.Create("Holder");
    holder.SetLocalPosition({0, -100, 5});
    Mox::BossTileScript& cavern = scenes::BuildBossCavern(holder);
    world.FlushCreated();
    Run(1);
    cavern.SetDug(true, 2, 0);
    // Under a dark row, then under a light one.
    for (int row : {12, 11}) {
        cavern.SetY(row);
        Run(1);
        engine::Image image;
        ASSERT_TRUE(Capture(image));
        EXPECT_TRUE(engine::WritePng(image, "/tmp/vellmoor_cavern.png"));

        // The roof stands 150 above the cavern's point: look into the hole from the row's top
        // edge down to just above the roof's ragged lower edge, inside the tunnel's walls.
        const glm::vec3 roof = cavern.Object().Position() + glm::vec3{0, 150, 0};
        const glm::vec2 a = camera.WorldToScreen(roof + glm::vec3{-24, 46, 0});
        const glm::vec2 b = camera.WorldToScreen(roof + glm::vec3{24, -4, 0});
        const glm::ivec2 lo = glm::min(a, b), hi = glm::max(a, b);
        int empty = 0;
        for (int y = lo.y; y <= hi.y; ++y)
            for (int x = lo.x; x <= hi.x; ++x) {
                const std::uint8_t* p = &image.pixels[4 * (y * image.width + x)];
                if (p[0] < 8 && p[1] < 8 && p[2] < 8) ++empty;
            }
        EXPECT_EQ(empty, 0) << "row " << row << ": the opening shows the empty screen behind the shaft";
    }
}

}  // namespace
