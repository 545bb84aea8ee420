/*
 * Turns the end of a level or survival run into saved progress, analytics events, achievements and
 * leaderboard scores. A victory is handled in a fixed order: count the success, report the result,
 * copy the old record, then raise stars, unlocks and relic and compare the two records. The star
 * and relic achievements are judged by the totals from before the gain, so they have to be checked
 * before the totals are raised. Player data and game state are shared globals that may be null;
 * the helpers then report zeros or do nothing.
 */
#include "core/counting.h"
#include "core/game_state.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_analytics.h"
#include "core/utils_persistent.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "core/utils_text.h"
#include "engine/numbers.h"

namespace Mox::Common {

namespace {

using Utils::EventParameters;

std::string Text(int value) {
    return engine::FormatInt(value);
}

/// How the level ended as the results' rank: its stars, with the relic pieces dug where any were.
void AddRank(EventParameters& results, int stars, int relicsCollected, int relicCount) {
    // With 2 stars and 3 of 5 pieces the value is "2: 3/5"; with no piece found it is just "2",
    // under the other name.
    if (relicsCollected != 0)
        results.emplace_back("Star and Relic Rank",
                             Text(stars) + ": " + Text(relicsCollected) + "/" + Text(relicCount));
    else
        results.emplace_back("Star Rank", Text(stars));
}

int KillCount() {
    return Utils::playerData != nullptr ? Utils::playerData->_totalEnemiesKilled : 0;
}

// Without player data the achievement is dropped, not kept for later.
void UnlockAchievement(AchievementKey key) {
    if (Utils::playerData != nullptr) Utils::playerData->UnlockAchievement(key);
}

EventParameters DiamondTotals() {
    const PlayerData* data = Utils::playerData.get();
    return {{"Total Diamonds", Text(data != nullptr ? data->Diamonds : 0)},
            {"Spent Diamonds", Text(data != nullptr ? data->DiamondsSpent : 0)}};
}

// What a first win of a level opens: chapters, survival and their achievements.
void FirstWin(PlayerSave& save, int levelNumber) {
    // Ties the level that ends a chapter to the global notice flag, the achievement and the number
    // used in the play time event.
    struct Chapter {
        int level;
        bool* notice;
        AchievementKey achievement;
        int chapter;
    };
    // The notices are pointers to globals, so one loop can raise whichever belongs to the level.
    // The row for level 72 raises the survival reminder instead of a chapter notice.
    const Chapter chapters[] = {
        {15, &Utils::UnlockChapter2, AchievementKey::CompleteChapter_1, 1},
        {30, &Utils::UnlockChapter3, AchievementKey::CompleteChapter_2, 2},
        {45, &Utils::UnlockChapter4, AchievementKey::CompleteChapter_3, 3},
        {60, &Utils::UnlockChapter5, AchievementKey::CompleteChapter_4, 4},
        {72, &Utils::UnlockSurvivalReminder, AchievementKey::CompleteChapter_5, 5},
    };
    if (levelNumber == 1) UnlockAchievement(AchievementKey::CompleteLevel_1);
    // Level 10 ends no chapter, so survival is opened apart from the table.
    if (levelNumber == 10) {
        Utils::UnlockSurvival = true;
        save.Unlocked_Survival = true;
    }
    for (const Chapter& chapter : chapters) {
        if (chapter.level != levelNumber) continue;
        *chapter.notice = true;
        UnlockAchievement(chapter.achievement);
        Utils::LogEvent("Campaign Play Time", "Total Play Time Chapter " + Text(chapter.chapter),
                        Utils::GetTotalMinutesPlayed(true), false, true);
    }
}

// Finds the threshold that this gain crosses, with total being the sum before it: 88 plus 3 gives
// 91 and unlocks Stars_90, while a later call with 91 does not do so again. At most one
// achievement is unlocked per call.
void UnlockStarAchievement(int total, int gained) {
    if (total < 90 && total + gained >= 90) {
        UnlockAchievement(AchievementKey::Stars_90);
    } else if (total >= 90 && total < 180 && total + gained >= 180) {
        UnlockAchievement(AchievementKey::Stars_180);
    } else if (total >= 180 && total < Utils::TotalNumberOfStarsInGame &&
               total + gained >= Utils::TotalNumberOfStarsInGame) {
        UnlockAchievement(AchievementKey::Stars_216);
    }
}

// An exact match is enough because relics come in one at a time: an old total of 29 means that
// this one is the 30th.
void UnlockRelicAchievement(int oldTotal) {
    switch (oldTotal) {
        case 0:
            UnlockAchievement(AchievementKey::Relic_1);
            break;
        case 29:
            UnlockAchievement(AchievementKey::Relic_30);
            break;
        case 59:
            UnlockAchievement(AchievementKey::Relic_60);
            break;
        case Utils::TotalNumberOfRelicsInGame - 1:
            UnlockAchievement(AchievementKey::Relic_72);
            break;
        default:
            break;
    }
}

/// What a victory added to the level's collection, for the analytics: the run's own three stars
/// and relic, then the level's first win, its completion and its perfection.
EventParameters CollectionChanges(const LevelData& before, const LevelData& after, int levelNumber, int stars,
                                  bool allPieces) {
    EventParameters changes;
    const std::string level = Text(levelNumber);
    // This tests the run's own stars, so a replay of a level that already holds three reports
    // nothing here.
    if (stars == 3 && before.Stars != 3) changes.emplace_back("Finished - 3 Stars", level);
    if (allPieces && !before.Relic) changes.emplace_back("Finished - Relic", level);
    if (before.Stars <= 0 && after.Stars > 0) changes.emplace_back("Finished", level);
    // Completed can be reached over two wins, say three stars first and the relic later, while
    // Perfected needs both in the same win.
    const bool wasComplete = before.Stars == 3 && before.Relic;
    if (!wasComplete && after.Stars == 3 && after.Relic) changes.emplace_back("Completed", level);
    if (!before.Perfected && after.Perfected) changes.emplace_back("Perfected", level);
    return changes;
}

void LogVictoryResults(const LevelData& level, const std::string& padded, int stars, int relicsCollected,
                       int relicCount) {
    int secondsPlayed = 0;
    if (Utils::gameState != nullptr) {
        // Brings SecondsPlayed up to date before it is read; without a game state the time is
        // reported from 0 seconds.
        Utils::gameState->UpdateSecondsPlayed();
        secondsPlayed = Utils::gameState->SecondsPlayed;
    }
    EventParameters results{{"End State", "Won"},
                            {"Attempts", Text(level.Attempts)},
                            {"Attempts Successful", Text(level.Attempts_Success)},
                            {"Level Play Time", Text(Utils::GetGroupedIntGameTime(secondsPlayed))}};
    AddRank(results, stars, relicsCollected, relicCount);
    Utils::LogEvent("Level Results " + padded, results, false, true);
}

int WaveNumber() {
    return Utils::gameState != nullptr ? Utils::gameState->WaveNumber : 0;
}

}  // namespace

// Level 0 and the last index pass; negative numbers and those past the end are refused, and the
// callers then return without counting or logging.
bool PlayerSave::HasLevel(int levelNumber) const {
    return levelNumber >= 0 && levelNumber < static_cast<int>(LevelData.size());
}

void PlayerSave::SaveNormalModeVictory(int levelNumber, int stars, bool mapCollected, int relicsCollected,
                                       int relicCount) {
    if (!HasLevel(levelNumber)) return;
    // A reference into the vector, which stays valid because nothing below resizes LevelData.
    Common::LevelData& level = LevelData[levelNumber];
    const std::string padded = Utils::ZeroPadInt(levelNumber, 3);
    // A level with no pieces gives 0 == 0 and so counts as fully dug.
    const bool allPieces = relicsCollected == relicCount;

    // Read before CountUp changes the counter; afterwards a first win could not be told from a
    // later one.
    const bool firstSuccess = level.Attempts_Success == 0;
    CountUp(level.Attempts_Success);
    if (firstSuccess) Utils::LogEvent("Level Finished - " + padded, DiamondTotals(), true, false);

    LogVictoryResults(level, padded, stars, relicsCollected, relicCount);

    // A copy, not a reference: the record changes below and CollectionChanges needs both states.
    const Common::LevelData before = level;

    // A win with 0 stars does not count as the first, so the chapter notice waits for the first
    // starred win.
    if (before.Stars == 0 && stars >= 1) FirstWin(*this, levelNumber);
    // Just the improvement is paid out: going from 1 star to 3 adds 2 to both balances, and a
    // worse replay changes neither.
    if (stars > level.Stars) {
        const int gained = stars - level.Stars;
        level.Stars = stars;
        UnlockStarAchievement(TotalStars, gained);
        AvailableStars += gained;
        TotalStars += gained;
    }
    // The last record has no successor, hence the check.
    if (HasLevel(levelNumber + 1)) LevelData[levelNumber + 1].Unlocked = true;
    if (mapCollected) level.MapFound = true;
    // The relic is granted once per level; later full digs leave both relic balances alone.
    if (!level.Relic && allPieces) {
        level.Relic = true;
        UnlockRelicAchievement(TotalRelics);
        AvailableRelics += 1;
        TotalRelics += 1;
    }
    if (stars == 3 && allPieces) level.Perfected = true;
    Utils::LogEvent("Level Progress - Collection",
                    CollectionChanges(before, level, levelNumber, stars, allPieces), false, true);

    Utils::lastResult_Stars = stars;
    Utils::lastResult_GotRelic = allPieces;
    Utils::SubmitLeaderboardScore("EnemiesKilled", KillCount());
    // Sent after the balances were raised, so the leaderboards include this victory.
    Utils::SubmitLeaderboardScore("StarsCollected", TotalStars);
    Utils::SubmitLeaderboardScore("RelicsCollected", TotalRelics);
}

void PlayerSave::SaveNormalModeDefeat(int levelNumber, int relicsCollected, int relicCount) {
    if (!HasLevel(levelNumber)) return;
    Common::LevelData& level = LevelData[levelNumber];
    CountUp(level.Attempts_Fail);
    EventParameters results{{"End State", "Lost"}};
    AddRank(results, 0, relicsCollected, relicCount);
    results.emplace_back("Attempts", Text(level.Attempts));
    results.emplace_back("Attempts Failed", Text(level.Attempts_Fail));
    results.emplace_back("Wave Lost", Text(WaveNumber()));
    Utils::LogEvent("Level Results " + Utils::ZeroPadInt(levelNumber, 3), results, false, true);
    Utils::SubmitLeaderboardScore("EnemiesKilled", KillCount());
}

void PlayerSave::SaveNormalModeQuit(int levelNumber, int /*relicsCollected*/, int /*relicCount*/,
                                    bool restarted) {
    if (!HasLevel(levelNumber)) return;
    Common::LevelData& level = LevelData[levelNumber];
    CountUp(level.Attempts_Quit);
    Utils::LogEvent("Level Results " + Utils::ZeroPadInt(levelNumber, 3),
                    EventParameters{{"End State", restarted ? "Restart" : "Quit"},
                                    {"Attempts", Text(level.Attempts)},
                                    {"Attempts Quit", Text(level.Attempts_Quit)},
                                    {"Wave Quit", Text(WaveNumber())}},
                    false, true);
    Utils::SubmitLeaderboardScore("EnemiesKilled", KillCount());
}

// The stored scores need both the state and the player data, but the analytics event at the end is
// sent in any case.
void PlayerSave::SaveSurvivalScore(int score, bool finished, bool playerQuit, GameState* currentState) {
    PlayerData* data = Utils::playerData.get();
    if (currentState != nullptr && data != nullptr) {
        // The last score is set first because the highest is then compared with it.
        data->SurvivalLastScore = engine::RoundToInt(currentState->SurvivalScore);
        data->SurvivalHighestScore = std::max(data->SurvivalHighestScore, data->SurvivalLastScore);
        data->SurvivalHighestWave = std::max(data->SurvivalHighestWave, currentState->WaveNumber);
        // The leaderboard receives this run's score, not the highest one.
        Utils::SubmitLeaderboardScore("SurvivalHighScore", data->SurvivalLastScore);
        Utils::SubmitLeaderboardScore("EnemiesKilled", data->_totalEnemiesKilled);
        if (finished) {
            const bool firstSuccess = SurvivalSuccess == 0;
            CountUp(SurvivalSuccess);
            if (firstSuccess) Utils::LogEvent("Level Finished - Survival", DiamondTotals(), true, false);
        }
    }
    EventParameters results{{playerQuit ? "Score Quit" : "Score", Text(Utils::GetGroupedIntScore(score))},
                            {"Finished", finished ? "True" : "False"},
                            {"Attempts", Text(SurvivalAttempts)},
                            {"Progress - Stars", Text(TotalStars)},
                            {"Progress - Relics", Text(TotalRelics)},
                            {"Progress - Level", Text(GetHighestLevelCompleted())}};
    Utils::UpdateSecondsPlayed();
    results.emplace_back("Progress - Minutes", Utils::GetTotalMinutesPlayed(true));
    // A run that the player quit is reported without its level play time.
    if (!playerQuit && Utils::gameState != nullptr) {
        Utils::gameState->UpdateSecondsPlayed();
        results.emplace_back("Level Play Time",
                             Text(Utils::GetGroupedIntGameTime(Utils::gameState->SecondsPlayed)));
    }
    // A finished run has no wave at which it ended early, so the entry is left out for it.
    if (!finished) results.emplace_back(playerQuit ? "Wave Quit" : "Wave Lost", Text(WaveNumber()));
    Utils::LogEvent("Survival Results 01", results, false, true);
}

int PlayerSave::GetHighestLevelCompleted() const {
    const int count = static_cast<int>(LevelData.size());
    // Record 0 is skipped, and if level 1 has no star the result is 0.
    for (int n = 1; n < count; ++n) {
        if (LevelData[n].Stars < 1) return n - 1;
    }
    // No gap was found, so the last index is the answer; an empty array gives -1.
    return count - 1;
}

void PlayerSave::UpdateLastLevelPlayer(int levelNumber) {
    // The old value must be moved on before it is overwritten: after level 4 and then level 7, the
    // last is 7 and the second last 4.
    SecondLastLevelPlayed = LastLevelPlayed;
    LastLevelPlayed = levelNumber;
}

}  // namespace Mox::Common
