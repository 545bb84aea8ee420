#pragma once
/// The shared state every part of the game reads: the saved progress, the level in play and the
/// level chosen, the results the menu shows after a level, and the memory-only state of the
/// advertising pace, the news and the play-time clock.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Mox {
/// The kinds of tip the end of a level can show.
enum class GameOverTipType {
    None = 0,
    Star1 = 1,
    Star2 = 2,
    Star3 = 3,
    Survival = 5,
    VideoAd = 6,
    Diamonds = 7
};
}  // namespace Mox

namespace Mox::Common {
class PlayerSave;
class PlayerData;
class GameState;
struct LevelData;
}  // namespace Mox::Common

namespace Mox::Common::Utils {

/// Saved campaign progress; replaced by a new record when progress is reset.
extern std::unique_ptr<PlayerSave> playerSave;
/// Saved profile, settings and diamonds; lives for the whole run.
extern std::unique_ptr<PlayerData> playerData;
/// The level in play; null outside a level.
extern std::unique_ptr<GameState> gameState;
/// This frame's seconds as the level in play runs them, at the battle's speed; outside a level
/// the frame's own.
float LevelFrameTime();
/// The level chosen in the menu: 1 to 72, -1 for survival, empty for none.
extern std::optional<int> ActiveLevelNumber;
/// The chosen level's record as it was when the menu started it, to animate what the run changed.
extern std::unique_ptr<LevelData> currentLevelOriginalData;

// What the last level left for the menu to show, and the one-shot notices of newly opened parts.
extern int lastResult_Stars;
extern bool lastResult_GotRelic;
extern bool UnlockChapter2;
extern bool UnlockChapter3;
extern bool UnlockChapter4;
extern bool UnlockChapter5;
extern bool UnlockSurvival;
extern bool UnlockSurvivalReminder;

// The pace of video offers and end-of-level tips; memory only.
extern bool WatchedLastVideoAd;
extern float TimeLastVideoAdFinished;
extern std::vector<GameOverTipType> LastGameOverTipsShown;
extern int VideoOffer_AllowedConsectutiveWatches;
extern double VideoOffer_WaitTime;  // minutes
extern int VideoOffer_ConsectutiveWatches;
extern std::chrono::system_clock::time_point VideoOffer_EndCooldownTime;

// Downloaded news, memory only.
extern std::string newsItems;
extern std::string newsOrder;

extern std::chrono::system_clock::time_point applicationPausedTime;
/// Start of the play time not yet added to the profile.
extern std::chrono::system_clock::time_point applicationLogTime;

}  // namespace Mox::Common::Utils
