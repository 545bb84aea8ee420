#pragma once
// The builders of the item bar, the pause screen and the battle's full-screen veils.

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace Mox {
class BattlePause;
class Game;
class GameParts;
class ItemBarScript;
}  // namespace Mox

namespace scenes {

Mox::ItemBarScript& BuildItemBar(engine::Scene& scene, engine::Camera& camera);
Mox::BattlePause& BuildPauseScreen(engine::Camera& camera);
void BuildBattleOverlays(engine::Camera& camera, Mox::GameParts& parts);

/// All three, handed to the battle through its parts.
void BuildItemsAndPause(engine::Scene& scene, engine::Camera& camera, Mox::Game& game, Mox::GameParts& parts);

}  // namespace scenes
