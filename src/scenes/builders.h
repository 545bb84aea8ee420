#pragma once
// The builder functions of the scenes, and the small pieces they share.

namespace engine {
class Camera;
class Scene;
class SceneObject;
}  // namespace engine

namespace Mox {
class BossTileScript;
class FOWScript;
class Game;
class GameParts;
class GroundTileScript;
class GroundTileSideScript;
class SpawnPointScript;
}  // namespace Mox

namespace scenes {

/// The scene's main camera: shows 600 x 960 design units at least, centred on the origin.
engine::Camera& MakeCamera(engine::Scene& scene);

void BuildBootScene(engine::Scene& scene);
void BuildSplashScene(engine::Scene& scene);
void BuildMenuPreScene(engine::Scene& scene);
void BuildMenuScene(engine::Scene& scene);
void BuildGamePreScene(engine::Scene& scene);
void BuildGameScene(engine::Scene& scene);

// The battle ground's pieces, each made under the given parent.
Mox::GroundTileScript& BuildGroundTile(engine::SceneObject& parent);
Mox::GroundTileSideScript& BuildGroundTileSide(engine::SceneObject& parent);
engine::SceneObject& BuildFourStoneMask(engine::SceneObject& parent);
Mox::BossTileScript& BuildBossCavern(engine::SceneObject& parent);
Mox::FOWScript& BuildFog(engine::SceneObject& parent);
Mox::SpawnPointScript& BuildSpawnPoint(engine::SceneObject& parent);

/// The shared screens' places under the scene's camera and the set-up that hangs the objects
/// kept across scenes there.
void SetUpPersistentObjects(engine::Scene& scene, engine::Camera& camera);
/// The heads-up display over the battle, pinned to the edges of what the camera shows, and wired
/// to the controller.
void BuildHud(engine::Scene& scene, engine::Camera& camera, Mox::Game& game);
/// The in-level tutorial: its arrow, its screens over the battle and the lessons' script, which
/// answers the controller through the parts.
void BuildTutorial(engine::Scene& scene, engine::Camera& camera, Mox::Game& game, Mox::GameParts& parts);

}  // namespace scenes
