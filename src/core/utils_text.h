#pragma once
/// Small text, progress and colour functions that the screens share.

#include <string>

#include <glm/vec4.hpp>

namespace Mox::Common {
struct AchievementDefinition;
}

namespace Mox::Common::Utils {

/// The decimal text with zeros in front up to the width; a longer text is returned whole.
std::string ZeroPadInt(int i, int totalCharacters);
/// Rounded to the decimals (halves to even) with at least that many digits after the point.
std::string ZeroPadNumber(double d, int decimals);
std::string ZeroPadNumber(float f, int decimals);
std::string GetTotalStarsPercentString();
std::string GetTotalRelicsPercentString();
/// The tens of a level number as two digits, to group analytics names.
std::string GetLevelNumberGroup(int levelNumber);
bool BonusChapter1Unlocked();
const AchievementDefinition* GetAchievementByKey(std::string_view key);
double GetVideoOffersWatchedPercent();
int GetVideoOffersWatchedPercentRoundedInt();

/// The tint of a chapter's look: 0 survival, 1 to 4 the campaign chapters, 5 the bonus levels.
glm::vec4 GetChapterTint(int index, bool isMenu);
glm::vec4 GetCloudTint(int index);

}  // namespace Mox::Common::Utils
