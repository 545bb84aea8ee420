#pragma once
// The builders of what ends a level: the level's pool of bursts and labels, the three end
// windows and the campaign's closing sequence.

namespace engine {
class Camera;
class Scene;
class SceneObject;
}  // namespace engine

namespace Mox {
class Game;
class GameCompleteScript;
class GameParts;
namespace Common {
class ObjectPoolManager;
}
}  // namespace Mox

namespace scenes {

/// The pool on "GameObjectPool", with its layers over the ground; handed to the controller.
Mox::Common::ObjectPoolManager& BuildObjectPool(engine::Scene& scene, engine::SceneObject& ground,
                                                Mox::Game& game);
/// One floating label of that pool (an amount with its icon, a piece of a relic, a line of
/// text), hidden until it is shown.
engine::SceneObject& BuildTextEffect(engine::SceneObject& parent);
/// The victory, defeat and survival windows over the battle, hidden, and the campaign's close as a
/// template, all wired to the battle's parts.
void BuildEndScreens(engine::Camera& camera, Mox::Game& game, Mox::GameParts& parts);
/// The campaign's closing sequence: the black cover, the two lines, the credits and the button.
Mox::GameCompleteScript& BuildGameComplete(engine::SceneObject& parent);

}  // namespace scenes
