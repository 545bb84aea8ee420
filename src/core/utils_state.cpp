/*
 * Defines the globals that the rest of the game shares, with their values before set-up.
 * ClearRunState resets them, so a changed starting value usually has to be changed there too.
 */
#include "core/utils_state.h"

#include "core/game_state.h"
#include "core/level_data.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "engine/time.h"

namespace Mox::Common::Utils {

// Destroying a unique_ptr needs the complete type, which is why the record headers are included
// here.
std::unique_ptr<PlayerSave> playerSave;
std::unique_ptr<PlayerData> playerData;
std::unique_ptr<GameState> gameState;
std::optional<int> ActiveLevelNumber;
std::unique_ptr<LevelData> currentLevelOriginalData;

float LevelFrameTime() {
    // At a modifier of 2, a frame of 0.03 seconds counts as 0.06.
    return engine::Time::DeltaTime() * (gameState != nullptr ? gameState->SpeedModifier() : 1.0f);
}

int lastResult_Stars = 0;
bool lastResult_GotRelic = false;
bool UnlockChapter2 = false;
bool UnlockChapter3 = false;
bool UnlockChapter4 = false;
bool UnlockChapter5 = false;
bool UnlockSurvival = false;
bool UnlockSurvivalReminder = false;

bool WatchedLastVideoAd = false;
float TimeLastVideoAdFinished = 0;
std::vector<GameOverTipType> LastGameOverTipsShown;
int VideoOffer_AllowedConsectutiveWatches = 1;
double VideoOffer_WaitTime = 15;
int VideoOffer_ConsectutiveWatches = 0;
std::chrono::system_clock::time_point VideoOffer_EndCooldownTime =
    std::chrono::system_clock::time_point::min();

std::string newsItems;
std::string newsOrder;

std::chrono::system_clock::time_point applicationPausedTime = std::chrono::system_clock::time_point::min();
// Stands at the clock's epoch until set-up stores the present time.
std::chrono::system_clock::time_point applicationLogTime;

}  // namespace Mox::Common::Utils
