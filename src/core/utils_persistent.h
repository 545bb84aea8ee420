#pragma once
/// The managers and shared screens that live across scenes. The first scene that needs them
/// creates them once and binds them here; they are null until then.

#include <string_view>

#include "core/achievements.h"
#include "engine/event.h"

namespace engine {
class SceneObject;
class Camera;
}  // namespace engine

namespace Mox {
class GameAudioManager;
class AdManager;
class AdDefault;
class LoadingScreen;
class HelpMenu;
class AchievementsScreen;
class LeaderboardsWindow;
}  // namespace Mox

namespace Mox::Common {

/// What the progress records ask of the game service; its sign-in lives with the shell.
class GameServiceAccess {
  public:
    virtual ~GameServiceAccess() = default;
    virtual bool IsLoggedIntoGameHub() const = 0;
    virtual void UnlockAchievement(const AchievementDefinition& definition) = 0;
    /// Reports only while signed in.
    virtual void SumbitLeaderboardScore(const LeaderboardDefinition& leaderboard, int score) = 0;
};

}  // namespace Mox::Common

namespace Mox::Common::Utils {

extern engine::SceneObject* persistentObjectsParent;
extern GameAudioManager* gameAudioManager;
extern GameServiceAccess* socialUtils;
extern AdManager* adManager;
extern AdDefault* adDefault;
extern LoadingScreen* loadingScreen;
extern HelpMenu* helpScreen;
extern AchievementsScreen* achievementsScreen;
extern LeaderboardsWindow* leaderboardsWindow;
extern engine::Camera* mainCamera;

// Defined with the shell, which owns these objects.
void ResetPersisentObjects();
void SetPersistentObjectsButtonCamera(engine::Camera* camera);

/// Reports a score to the named leaderboard when the game service is there.
void SubmitLeaderboardScore(std::string_view key, int score);

}  // namespace Mox::Common::Utils
