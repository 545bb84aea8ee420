// The bursts that towers set off on enemies, drawn with the built art: a splash or boulder lands on
// an enemy in the tunnel, and for the whole burst the enemy must still stand out from the tunnel
// behind it. A spread tower fires into a crowd several times a second, so dust that hides its
// target hides the fight.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/particles.h"
#include "engine/render.h"
#include "engine/sprite_renderer.h"
#include "scenes/builders.h"
#include "unit/battle/picture_display.h"
#include "unit/battle/tower_fixture.h"
#include "unit/sprite_cover.h"

namespace {

using namespace tower_test;

class HitDustPicture : public TowerTest {};

/// How far the pictures with and without the enemy differ inside its box: the mean of the
/// colour channels' differences, 0 to 255.
double Contrast(const engine::Image& with, const engine::Image& without, const test::Box& box,
                float unitsToPixels) {
    const int x0 = std::max(0, static_cast<int>((box.low.x + 300) * unitsToPixels));
    const int x1 = std::min(with.width, static_cast<int>((box.high.x + 300) * unitsToPixels));
    const int y0 = std::max(0, static_cast<int>((480 - box.high.y) * unitsToPixels));
    const int y1 = std::min(with.height, static_cast<int>((480 - box.low.y) * unitsToPixels));
    double sum = 0;
    long count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * with.width + x) * 4;
            for (int c = 0; c < 3; ++c)
                sum += std::abs(static_cast<int>(with.pixels[at + c]) -
                                static_cast<int>(without.pixels[at + c]));
            ++count;
        }
    }
    return count ? sum / (3.0 * count) : 0;
}

TEST_F(HitDustPicture, AnEnemyStaysInSightThroughTheBurstsThatHitIt) {
    battle_pictures::PictureDisplay picture;
    const std::string why = picture.Open("hit dust");
    ASSERT_FALSE(picture.ContentFailed()) << why;
    if (!why.empty()) GTEST_SKIP() << why;
    scenes::MakeCamera(scene);

    // A straight stretch of tunnel with a plain enemy in the middle of it, as the towers see it.
    for (int y = -1; y <= 1; ++y) {
        engine::SceneObject& tile = scene.Create("Tile", &battle);
        tile.SetLocalPosition({0, y * 100.0f, 5});
        tile.AddComponent<engine::SpriteRenderer>("Dirt_Tunnel-NS-L");
    }
    engine::SceneObject& enemy = scene.Create("Enemy", &battle);
    enemy.SetLocalPosition({0, 0, -0.1f});
    auto& body = enemy.AddComponent<engine::SpriteRenderer>("Enemies_Normal-1");
    engine::SceneObject& burst = scene.Create("Burst", &battle);
    burst.SetLocalPosition({0, 0, -0.2f});
    auto& effect = burst.AddComponent<engine::ParticleSystem>();
    effect.PlayOnEnable = false;
    world.FlushCreated();
    const test::Box box = test::Covered(body);
    const float scale = static_cast<float>(engine::Screen::Width()) / 600.0f;

    engine::Image with, without;
    auto contrast = [&] {
        body.SetEnabled(true);
        EXPECT_TRUE(picture.Capture(with));
        body.SetEnabled(false);
        EXPECT_TRUE(picture.Capture(without));
        body.SetEnabled(true);
        return Contrast(with, without, box, scale);
    };
    const double clear = contrast();
    ASSERT_GT(clear, 20) << "the enemy should stand out from the bare tunnel";

    for (const char* name : {"Splash_Explosion_Small", "Splash_Explosion_Large", "Earth_Explosion"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(effect.UseEffect(name));
        effect.Play();
        // The first fifth of a second is the blow itself, stones and all; from then on, frame by
        // frame until the burst is over, the enemy keeps at least half its contrast.
        Run(6);
        double worst = clear;
        for (int frame = 6; frame < 45 && effect.IsAlive(); ++frame) {
            worst = std::min(worst, contrast());
            Run(1);
        }
        EXPECT_GE(worst / clear, 0.5) << "the dust hides the enemy it landed on";
        effect.Clear();
    }
}

}  // namespace
