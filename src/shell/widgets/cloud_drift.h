#pragma once
/// The clouds over the castle, in the menu and in the battle alike: two groups side by side that
/// drift to the right, the one that passes the far edge coming back in behind the other.

#include <glm/vec3.hpp>

namespace engine {
class SceneObject;
}

namespace Mox {

/// Moves both groups by step; a group whose x reaches wrapX or more goes back by twice that.
/// A missing group is passed over.
void DriftClouds(engine::SceneObject* first, engine::SceneObject* second, glm::vec3 step, float wrapX);

}  // namespace Mox
