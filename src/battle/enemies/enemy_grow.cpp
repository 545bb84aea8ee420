/*
 * Eases an object's scale between nothing and full: GrowIn and ShrinkOut set the direction, and
 * Update moves the size until it reaches an end.
 */
#include "battle/enemies/enemy_grow.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/utils_state.h"
#include "engine/scene_object.h"
#include "engine/time.h"

namespace Mox {

void EnemyGrow::GrowIn() {
    // A shrink under way turns round where it stands; otherwise growth starts from nothing.
    if (direction >= 0) size = 0;
    direction = 1;
    Object().SetActive(true);
    // Applied at once, so the object does not keep its old scale until the next Update.
    Apply();
}

void EnemyGrow::ShrinkOut() {
    if (!Object().ActiveSelf()) return;
    if (direction <= 0) size = 1;
    direction = -1;
    Apply();
}

void EnemyGrow::Update() {
    if (direction == 0) return;
    const auto& state = Common::Utils::gameState;
    if (state && state->Paused) return;
    const float speed = state ? state->SpeedModifier() : 1.0f;
    // With Duration 0.25 and speed 1, a 0.05 s frame adds 0.2; the clamp stops overshoot at either
    // end.
    size = std::clamp(size + direction * engine::Time::DeltaTime() * speed / Duration, 0.0f, 1.0f);
    Apply();
    if (size >= 1 && direction > 0) direction = 0;
    if (size <= 0 && direction < 0) {
        direction = 0;
        Object().SetActive(false);
    }
}

void EnemyGrow::Apply() {
    Object().SetLocalScale({size, size, 1});
}

}  // namespace Mox
