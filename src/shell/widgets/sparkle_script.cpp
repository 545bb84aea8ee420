/*
 * Alternates between a rest, timed by a routine, and a twinkle, played by Update. The animate flag
 * hands control over: the routine sets it once the star is in place, and Update clears it and
 * starts the next routine when the star has faded. SetupPositions picks the spots and sizes for a
 * tile from a table.
 */
#include "shell/widgets/sparkle_script.h"

#include "core/mathfx.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "shell/widgets/widget_time.h"

namespace Mox {
namespace {

using Common::Utils::TileType;

// One row of the table: a tile type with the place and full size of the star at either spot.
struct Spots {
    TileType tile;
    glm::vec3 first;
    float firstScale;
    glm::vec3 second;
    float secondScale;
};

// clang-format off
constexpr Spots TileSpots[] = {
    // tile                   spot 1         scale  spot 2          scale
    {TileType::Gold,          {8, 12, 0},    1.0f,  {12, -25, 0},   0.8f},
    {TileType::GoldSmall,     {19, 22, 0},   0.7f,  {13, -14, 0},   0.6f},
    {TileType::Crystal,       {24, 17, 0},   0.8f,  {-9, -4, 0},    1.0f},
    {TileType::CrystalSmall,  {18, 19, 0},   0.7f,  {-13, 11, 0},   0.65f},
    {TileType::Diamond,       {2, 7, 0},     1.0f,  {-22, 24, 0},   0.7f},
    {TileType::DiamondSmall,  {-12, 22, 0},  0.7f,  {5, -9, 0},     0.75f},
};
// clang-format on

constexpr float RestSeconds = 6;
// Counter units a second, so growing takes about 0.75 s and shrinking the same.
constexpr float TwinkleSpeed = 1.33f;
constexpr float HoldSeconds = 0.33f;
constexpr float SpinSpeed = 160;

}  // namespace

void SparkleScript::SetupPositions(TileType resourceType) {
    for (const auto& spots : TileSpots) {
        if (spots.tile != resourceType) continue;
        Position1 = spots.first;
        Scale1 = spots.firstScale;
        Position2 = spots.second;
        Scale2 = spots.secondScale;
        return;
    }
    // No row matched, so the whole object goes, not just this component.
    GetWorld().Destroy(Object());
}

void SparkleScript::ApplyAlpha(float alpha) {
    if (SparkleSprite) SparkleSprite->Color = {1, 1, 1, alpha};
}

void SparkleScript::Start() {
    ApplyAlpha(0);
    StartRoutine(WaitThenTwinkle());
}

// Covers a single rest and then ends. Update starts it anew after a twinkle, so the rest is
// counted from the end of the last one.
engine::Routine SparkleScript::WaitThenTwinkle() {
    co_await engine::WaitForSeconds(RestSeconds);
    animate = true;
    directionIn = true;
    waitCounter = 0;
    ApplyAlpha(0);
    if (SparkleSprite) {
        auto& star = SparkleSprite->Object();
        // The star moves while its alpha is 0, so the change of spot is not seen.
        star.SetLocalPosition(usePosition1 ? Position1 : Position2);
        star.SetActive(true);
    }
    maxScale = usePosition1 ? Scale1 : Scale2;
    // Flipped after both the position and the scale have been read, so that the two belong to the
    // same spot.
    usePosition1 = !usePosition1;
}

void SparkleScript::Update() {
    if (!animate) return;
    const float dt = Widgets::FrameTime();
    if (waitCounter > 0) {
        waitCounter -= dt;
    } else if (directionIn) {
        counter += dt * TwinkleSpeed;
        if (counter >= 1) {
            counter = 1;
            directionIn = false;
            waitCounter = HoldSeconds;
        }
    } else {
        counter -= dt * TwinkleSpeed;
        if (counter <= 0) {
            counter = 0;
            // Stops Update from running on through the rest, which would start another routine on
            // the next frame.
            animate = false;
            if (SparkleSprite) SparkleSprite->Object().SetActive(false);
            StartRoutine(WaitThenTwinkle());
            return;
        }
    }
    // The counters above run even without a sprite, so the cycle keeps its rhythm.
    if (!SparkleSprite) return;
    auto& star = SparkleSprite->Object();
    const float s = Common::Mathfx::Sinerp(0, maxScale, counter);
    star.SetLocalScale({s, s, 1});
    star.SetLocalRotation(star.LocalRotation() + dt * SpinSpeed);
    ApplyAlpha(counter);
}

}  // namespace Mox
