/*
 * Steps two objects alike and wraps each on its own.
 */
#include "shell/widgets/cloud_drift.h"

#include "engine/scene_object.h"

namespace Mox {

void DriftClouds(engine::SceneObject* first, engine::SceneObject* second, glm::vec3 step, float wrapX) {
    for (engine::SceneObject* group : {first, second}) {
        if (group == nullptr) continue;
        glm::vec3 at = group->LocalPosition() + step;
        // Subtracting keeps the overshoot, and so the groups' spacing: with wrapX 600, 603 becomes
        // -597.
        if (at.x >= wrapX) at.x -= 2 * wrapX;
        group->SetLocalPosition(at);
    }
}

}  // namespace Mox
