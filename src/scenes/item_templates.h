#pragma once
// The template objects of the items that fly down the tunnel: each builds one under the parent.

namespace engine {
class SceneObject;
}

namespace Mox {
class MissileScript;
}

namespace scenes {

/// A missile or fireball waiting to be activated: its movement, its trigger and its looks.
Mox::MissileScript& BuildMissileTemplate(engine::SceneObject& parent);
engine::SceneObject& BuildMissileVisual(engine::SceneObject& parent);
engine::SceneObject& BuildFireballVisual(engine::SceneObject& parent);
engine::SceneObject& BuildMissileBlast(engine::SceneObject& parent);
engine::SceneObject& BuildFireballBlast(engine::SceneObject& parent);

}  // namespace scenes
