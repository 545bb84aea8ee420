// Traps drawn with the built art. A trap's glow is laid over the trap itself, so the glow must
// leave the trap's middle as it is: a halo round the rim, not a veil across the face.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "battle/building/mine_script.h"
#include "core/utils_enums.h"
#include "engine/camera.h"
#include "engine/render.h"
#include "engine/sprite_renderer.h"
#include "scenes/builders.h"
#include "scenes/building_templates.h"
#include "unit/battle/picture_display.h"
#include "unit/battle/tower_fixture.h"

namespace {

using namespace tower_test;
using MineType = Mox::Common::Utils::MineType;

class TrapPicture : public battle_pictures::PictureTest<TowerTest> {
  protected:
    TrapPicture() : PictureTest("traps") {}

    engine::Image Draw() {
        engine::Image image;
        EXPECT_TRUE(Capture(image));
        return image;
    }
};

TEST_F(TrapPicture, TheGlowAtItsBrightestLeavesTheTrapsFaceClear) {
    engine::Camera& camera = scenes::MakeCamera(scene);
    engine::SceneObject& floor = scene.Create("Floor");
    floor.SetLocalPosition({0, 0, 10});
    floor.AddComponent<engine::SpriteRenderer>("Effects_Tunnel_BG_L").Size = {200, 200};
    engine::SceneObject& holder = scene.Create("Holder");
    Mox::MineScript& trap = scenes::BuildMineTemplate(holder);
    world.FlushCreated();

    const glm::ivec2 middle = camera.WorldToScreen(glm::vec2{trap.Object().Position()});
    for (MineType type : {MineType::Damage, MineType::Freeze, MineType::Acid, MineType::Sticky}) {
        SCOPED_TRACE(static_cast<int>(type));
        trap.UpdateGraphic(type);
        trap.EffectSprite->Color = {1, 1, 1, 1};  // as bright as when the trap springs
        trap.EffectSprite->Object().SetActive(false);
        const engine::Image bare = Draw();
        trap.EffectSprite->Object().SetActive(true);
        const engine::Image glowing = Draw();
        ASSERT_EQ(bare.pixels.size(), glowing.pixels.size());

        // Within ten units of the middle (most of the trap's face) no colour moves by more than
        // a few steps; just outside the rim the glow does show.
        int worst = 0;
        for (int dy = -10; dy <= 10; ++dy)
            for (int dx = -10; dx <= 10; ++dx) {
                if (dx * dx + dy * dy > 100) continue;
                const std::size_t at = 4 * ((middle.y + dy) * bare.width + middle.x + dx);
                for (int c = 0; c < 3; ++c)
                    worst = std::max(worst, std::abs(int(bare.pixels[at + c]) - int(glowing.pixels[at + c])));
            }
        EXPECT_LE(worst, 6) << "the glow veils the trap's face";
        const std::size_t rim = 4 * (middle.y * bare.width + middle.x + 24);
        int shown = 0;
        for (int c = 0; c < 3; ++c)
            shown = std::max(shown, std::abs(int(bare.pixels[rim + c]) - int(glowing.pixels[rim + c])));
        EXPECT_GT(shown, 20) << "no glow round the trap";
    }
}

}  // namespace
