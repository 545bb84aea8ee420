#pragma once
// The builder functions of the scenes, and the small pieces they share.

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace scenes {

/// The scene's main camera: shows 600 x 960 design units at least, centred on the origin.
engine::Camera& MakeCamera(engine::Scene& scene);

void BuildBootScene(engine::Scene& scene);
void BuildSplashScene(engine::Scene& scene);
void BuildMenuPreScene(engine::Scene& scene);
void BuildMenuScene(engine::Scene& scene);
void BuildGamePreScene(engine::Scene& scene);
void BuildGameScene(engine::Scene& scene);

}  // namespace scenes
