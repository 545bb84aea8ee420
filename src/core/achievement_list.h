#pragma once
/// The game service's achievements and leaderboards as the game lists them.

#include <map>
#include <string>
#include <vector>

#include "core/achievements.h"

namespace Mox::Common::Utils {

/// The 47 achievements, entry i for the key of value i.
const std::vector<AchievementDefinition>& AchievementList();
/// The four leaderboards by key: "SurvivalHighScore", "EnemiesKilled", "RelicsCollected", "StarsCollected".
const std::map<std::string, LeaderboardDefinition>& LeaderboardList();

}  // namespace Mox::Common::Utils
