/*
 * Read-only lookups in the loaded records and the achievement list. With no record loaded they
 * answer locked or 0, so they can be asked before loading.
 */
#include "core/utils_progress.h"

#include "core/achievement_list.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_state.h"

namespace Mox::Common::Utils {

bool BonusChapter1Unlocked() {
    // The size is tested before entry 61 is read, so a shorter list counts as locked.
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
    // Widened before multiplying so large counts cannot overflow; 2 of 3 gives 200 / 3 = 66.
    return static_cast<int>(static_cast<long long>(playerData->VideoAdOffersWatched) * 100 /
                            playerData->VideoAdOffersCount);
}

}  // namespace Mox::Common::Utils
