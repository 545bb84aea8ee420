#pragma once
/// Questions the screens ask of the saved progress and profile.

#include <string_view>

namespace Mox::Common {
struct AchievementDefinition;
}

namespace Mox::Common::Utils {

bool BonusChapter1Unlocked();
/// Null for a key that is not in the list.
const AchievementDefinition* GetAchievementByKey(std::string_view key);
/// Of the video offers made, the share watched: a fraction, and a whole percent cut down.
double GetVideoOffersWatchedPercent();
int GetVideoOffersWatchedPercentRoundedInt();

}  // namespace Mox::Common::Utils
