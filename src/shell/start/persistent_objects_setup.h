#pragma once
/// Hangs the objects that live across scenes (audio, game service, advertising, the loading
/// doors, the encyclopedia, the achievements list, the leaderboards) under this scene's camera,
/// creating them the first time. The menu and the battle each hold one, with the places where
/// the shared screens stand in that scene.

#include <functional>

#include "engine/component.h"

namespace engine {
class Camera;
class SceneObject;
class Scene;
}  // namespace engine

namespace Mox {

class PersistentObjectsSetup : public engine::Component {
  public:
    engine::Camera* MainCamera = nullptr;
    /// Builds the persistent set under the given parent and returns its root.
    std::function<engine::SceneObject&(engine::Scene&)> Template_PersistentObjects;
    engine::SceneObject* Placeholder_LoadingScreen = nullptr;
    engine::SceneObject* Placeholder_AchievementsScreen = nullptr;
    engine::SceneObject* Placeholder_HelpScreen = nullptr;
    engine::SceneObject* Placeholder_LeaderboardsWindow = nullptr;

    void Awake() override;
    void Start() override;
};

/// Sits on the root of the persistent set. When the set is destroyed with a scene (after a reset
/// of progress) it clears the shared references, so that the next menu builds a fresh set.
class PersistentSetRoot : public engine::Component {
  public:
    void OnDestroy() override;
};

}  // namespace Mox
