#pragma once
// The builders of the item bar, the pause screen and the battle's full-screen veils.

namespace engine {
class Camera;
class Scene;
class SceneObject;
}  // namespace engine

namespace Mox {
class BattlePause;
class Game;
class GameParts;
class ItemBarScript;
}  // namespace Mox

namespace scenes {

Mox::ItemBarScript& BuildItemBar(engine::Scene& scene, engine::Camera& camera);
/// Puts a button of the battle's (the power orbs') just above the bar's left end.
void PlaceOverItemBar(engine::SceneObject& button, Mox::ItemBarScript& items);
Mox::BattlePause& BuildPauseScreen(engine::Camera& camera);
void BuildBattleOverlays(engine::Camera& camera, Mox::GameParts& parts);

/// All three, handed to the battle through its parts.
void BuildItemsAndPause(engine::Scene& scene, engine::Camera& camera, Mox::Game& game, Mox::GameParts& parts);

}  // namespace scenes
