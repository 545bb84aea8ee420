/*
 * Carries the object from the local origin through three offsets and back, easing along each of
 * the four legs. Shake picks the offsets and speed; Update advances one leg at a time and clears
 * the flag at the end.
 */
#include "shell/widgets/camera_shake.h"

#include "core/mathfx.h"
#include "engine/scene_object.h"
#include "shell/widgets/widget_time.h"

namespace Mox {

void CameraShake::Shake(float m) {
    if (shake) return;
    auto& state = Common::Utils::gameState;
    // Without a game state there is no random source, so the first path is taken.
    const bool first = !state || state->random.Range(3, 5) == 3;
    if (first) {
        position1 = glm::vec3{3, -4, 0} * m;
        position2 = glm::vec3{-3, 2, 0} * m;
        position3 = glm::vec3{2, -1, 0} * m;
    } else {
        position1 = glm::vec3{4, 2, 0} * m;
        position2 = glm::vec3{-3, -2, 0} * m;
        position3 = glm::vec3{1, 2, 0} * m;
    }
    // Legs per second: an m of 2 gives 18, so four legs take about 0.22 seconds.
    shakeSpeed = 20 - m;
    positionIndex = 0;
    counter = 0;
    shake = true;
}

void CameraShake::Update() {
    if (!shake || Widgets::LevelPaused()) return;
    counter += Widgets::FrameTime() * shakeSpeed;
    if (counter >= 1) {
        ++positionIndex;
        counter = 0;
    }
    const glm::vec3 path[] = {position0, position1, position2, position3, position0};
    // Checked before the path is read, since leg 4 would need a sixth point.
    if (positionIndex >= 4) {
        Object().SetLocalPosition(position0);
        shake = false;
        return;
    }
    Object().SetLocalPosition(
        Common::Mathfx::Vector3Hermite(path[positionIndex], path[positionIndex + 1], counter));
}

}  // namespace Mox
