#pragma once
// The template objects of the battle's enemies and what they leave behind. Each builds one
// inactive object under the parent, ready to be activated by its script.

namespace engine {
class SceneObject;
}

namespace scenes {

/// An enemy: body and shadow, health bar, status icons, speed trail and a small collider that
/// the towers' ranges see.
engine::SceneObject& BuildEnemy(engine::SceneObject& parent);
/// The body of a killed ground enemy, thrown by physics.
engine::SceneObject& BuildEnemyRagdoll(engine::SceneObject& parent);
/// The Destroyer's armour falling away in two halves.
engine::SceneObject& BuildEnemyArmourDrop(engine::SceneObject& parent);
/// A boss's shot at a tower.
engine::SceneObject& BuildBossProjectile(engine::SceneObject& parent);

}  // namespace scenes
