/*
 * Holds the shared pointers, all null at the start, and forwards scores to the game service. These
 * are plain pointers: nothing here creates or deletes the objects.
 */
#include "core/utils_persistent.h"

#include "core/achievement_list.h"

namespace Mox::Common::Utils {

engine::SceneObject* persistentObjectsParent = nullptr;
GameAudioManager* gameAudioManager = nullptr;
GameServiceAccess* socialUtils = nullptr;
AdManager* adManager = nullptr;
AdDefault* adDefault = nullptr;
LoadingScreen* loadingScreen = nullptr;
HelpMenu* helpScreen = nullptr;
AchievementsScreen* achievementsScreen = nullptr;
LeaderboardsWindow* leaderboardsWindow = nullptr;
engine::Camera* mainCamera = nullptr;

void SubmitLeaderboardScore(std::string_view key, int score) {
    if (socialUtils == nullptr) return;
    const auto& boards = LeaderboardList();
    // A key with no leaderboard is ignored without a report, as is any score before socialUtils is
    // bound.
    if (auto found = boards.find(std::string(key)); found != boards.end()) {
        socialUtils->SumbitLeaderboardScore(found->second, score);
    }
}

}  // namespace Mox::Common::Utils
