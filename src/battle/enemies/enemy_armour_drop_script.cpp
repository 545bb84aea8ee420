#include "battle/enemies/enemy_armour_drop_script.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/game_state.h"
#include "core/utils_state.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"

namespace Mox {

namespace {

/// How far each half slides out, how far it tilts (degrees), and how opaque it is, from the
/// break to the end of the fall.
constexpr float SpreadFrom = 6, SpreadTo = 15;
constexpr float TiltFrom = 0, TiltTo = -30;
constexpr float AlphaFrom = 1, AlphaTo = 0;
/// The fall lasts 1 / this seconds of game time.
constexpr float Pace = 0.5f;

}  // namespace

void EnemyArmourDropScript::SetArmourSprites(int destoryerLevel) {
    const std::string prefix = "Enemies_Boss-Destroyer-" + std::to_string(destoryerLevel) + "-Armour_";
    if (LeftArmour != nullptr) LeftArmour->SetSprite(prefix + "A");
    if (RightArmour != nullptr) RightArmour->SetSprite(prefix + "B");
}

void EnemyArmourDropScript::Start() {
    if (LeftArmour != nullptr) LeftArmour->Object().SetLocalPosition(-armourPosition);
    if (RightArmour != nullptr) RightArmour->Object().SetLocalPosition(armourPosition);
}

void EnemyArmourDropScript::Update() {
    const auto& state = Common::Utils::gameState;
    if (state && state->Paused) return;
    animationCounter += Common::Utils::LevelFrameTime() * Pace;
    if (animationCounter > 1) {
        engine::Destroy(Object());
        return;
    }
    // Fast at first, easing out as the halves come to rest.
    const float ease = std::sin(animationCounter * std::numbers::pi_v<float> / 2);
    const auto towards = [ease](float from, float to) { return from + (to - from) * ease; };
    Place(towards(SpreadFrom, SpreadTo), towards(TiltFrom, TiltTo), towards(AlphaFrom, AlphaTo));
}

void EnemyArmourDropScript::Place(float spread, float tilt, float alpha) {
    armourPosition.x = spread;
    armourRotation.z = tilt;
    armourColor.a = alpha;
    if (LeftArmour != nullptr) {
        LeftArmour->Object().SetLocalPosition({-spread, 0, 0});
        LeftArmour->Object().SetLocalRotation(-tilt);
        LeftArmour->Color.a = alpha;
    }
    if (RightArmour != nullptr) {
        RightArmour->Object().SetLocalPosition({spread, 0, 0});
        RightArmour->Object().SetLocalRotation(tilt);
        RightArmour->Color.a = alpha;
    }
}

}  // namespace Mox
