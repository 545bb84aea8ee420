#include "core/utils_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/achievement_list.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "engine/numbers.h"

namespace Mox::Common::Utils {

namespace {

// Percent of a whole, never shown as 0 or 100 before its time.
std::string PercentString(int owned, int total) {
    const int percent = engine::RoundToInt(static_cast<double>(owned) / total * 100);
    constexpr std::string_view Sign = "<size=-70>%</size>";
    if (percent == 0 && owned > 0) return "1" + std::string(Sign);
    if (percent == 100 && owned < total) return "99" + std::string(Sign);
    return engine::FormatInt(percent) + std::string(Sign);
}

// Red, green, blue, alpha.
constexpr glm::vec4 ChapterTints[] = {
    {1.0f, 0.91f, 0.87f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f},  {1.0f, 0.93f, 0.87f, 1.0f},
    {0.89f, 0.93f, 1.0f, 1.0f}, {0.85f, 0.9f, 1.0f, 1.0f}, {0.7f, 0.6f, 0.7f, 1.0f},
};
constexpr glm::vec4 ChapterTint_05_Menu{0.471f, 0.392f, 0.471f, 1.0f};
constexpr glm::vec4 CloudTints[] = {
    {0.922f, 0.765f, 0.78f, 0.882f}, {0.969f, 0.969f, 0.969f, 0.882f}, {0.945f, 0.859f, 0.8f, 0.882f},
    {0.859f, 0.91f, 0.941f, 0.882f}, {0.537f, 0.702f, 0.835f, 0.882f}, {0.31f, 0.251f, 0.302f, 0.882f},
};
constexpr glm::vec4 White{1, 1, 1, 1};

}  // namespace

std::string ZeroPadInt(int i, int totalCharacters) {
    std::string text = engine::FormatInt(i);
    if (static_cast<int>(text.size()) < totalCharacters) text.insert(0, totalCharacters - text.size(), '0');
    return text;
}

std::string ZeroPadNumber(double d, int decimals) {
    // The fixed form has exactly the digits the padding below would give a shortest text.
    const int places = std::min(std::max(decimals, 0), 15);
    const double scale = std::pow(10.0, places);
    const double rounded = engine::RoundHalfEven(d * scale) / scale;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", places, rounded);
    std::string text = buffer;
    if (decimals <= 0) return text;
    if (text.find('.') == std::string::npos) text += ".0";
    while (static_cast<int>(text.size() - text.find('.') - 1) < decimals)
        text += '0';
    return text;
}

std::string ZeroPadNumber(float f, int decimals) {
    return ZeroPadNumber(static_cast<double>(f), decimals);
}

std::string GetTotalStarsPercentString() {
    return PercentString(playerSave != nullptr ? playerSave->TotalStars : 0, TotalNumberOfStarsInGame);
}

std::string GetTotalRelicsPercentString() {
    return PercentString(playerSave != nullptr ? playerSave->TotalRelics : 0, TotalNumberOfRelicsInGame);
}

std::string GetLevelNumberGroup(int levelNumber) {
    if (levelNumber < 10) return "00";
    const int tens = levelNumber / 10;
    return tens > 100 ? "99" : ZeroPadInt(tens, 2);
}

bool BonusChapter1Unlocked() {
    return playerSave != nullptr && playerSave->LevelData.size() > 61 && playerSave->LevelData[61].Unlocked;
}

const AchievementDefinition* GetAchievementByKey(std::string_view key) {
    for (const AchievementDefinition& definition : AchievementList()) {
        if (definition.Key == key) return &definition;
    }
    return nullptr;
}

double GetVideoOffersWatchedPercent() {
    if (playerData == nullptr || playerData->VideoAdOffersCount <= 0) return 0;
    return static_cast<double>(playerData->VideoAdOffersWatched) / playerData->VideoAdOffersCount;
}

int GetVideoOffersWatchedPercentRoundedInt() {
    if (playerData == nullptr || playerData->VideoAdOffersCount <= 0) return 0;
    return static_cast<int>(static_cast<long long>(playerData->VideoAdOffersWatched) * 100 /
                            playerData->VideoAdOffersCount);
}

glm::vec4 GetChapterTint(int index, bool isMenu) {
    if (index == 5 && isMenu) return ChapterTint_05_Menu;
    return index >= 0 && index <= 5 ? ChapterTints[index] : White;
}

glm::vec4 GetCloudTint(int index) {
    return index >= 0 && index <= 5 ? CloudTints[index] : White;
}

}  // namespace Mox::Common::Utils
