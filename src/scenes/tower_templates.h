#pragma once
// The template objects of towers and what they fire: each builds one object under the parent
// and returns it, ready to be handed to a pool or placed by the building code.

namespace engine {
class SceneObject;
}

namespace scenes {

engine::SceneObject& BuildTowerTemplate(engine::SceneObject& parent);
engine::SceneObject& BuildAttachedPowerOrbTemplate(engine::SceneObject& parent);
engine::SceneObject& BuildProjectileTemplate(engine::SceneObject& parent);
/// The burn of a fire bomb and the goo of a sticky trap share this one.
engine::SceneObject& BuildGroundAreaTemplate(engine::SceneObject& parent);
engine::SceneObject& BuildIceFogTemplate(engine::SceneObject& parent);
engine::SceneObject& BuildTowerCard(engine::SceneObject& parent);

}  // namespace scenes
