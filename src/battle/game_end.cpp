// The end of a level: armed once the last wave is out, won when the field is clear, lost when the
// castle has fallen. The result goes into the saved progress the moment it is known; the end
// screens then open after a short pause for the music.

#include <cmath>

#include "battle/backdrop/game_background_script.h"
#include "battle/camera/mouse_rts.h"
#include "battle/castle/castle_script.h"
#include "battle/end/star_rating.h"
#include "battle/enemies/enemy_script.h"
#include "battle/game.h"
#include "battle/hud/game_ui_script.h"
#include "core/fps.h"
#include "core/game_state.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_analytics.h"
#include "core/utils_diamonds.h"
#include "core/utils_persistent.h"
#include "core/utils_saving.h"
#include "core/utils_screen.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "engine/device.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "shell/services/social_utils.h"

namespace Mox {

namespace Utils = Common::Utils;
using EndGameState = Common::GameState::EndGameState;

namespace {

/// The view rises to here as the castle falls, and the credits end with it here.
constexpr float DefeatViewY = 130;
constexpr float CreditsViewY = 75;
constexpr float CreditsScrollSpeed = 45;

/// The levels whose first attempt reports the frame rate at the final wave.
bool ReportsFrameRate(int level) {
    // Level -1 is survival.
    return level == -1 || level == 1 || level == 8 || level == 15 || level == 60;
}
bool ReportsDevice(int level) {
    return level == 1 || level == 8;
}

// Called once an end screen is up, so the device may dim again when nobody is playing.
void RestoreScreenSleep() {
    if (auto* device = Utils::Device()) device->SetScreenSleep(true);
}

// True while the attempt count stands at exactly 1, so the current attempt must already be
// counted. Level -1 reads the survival counter; a number outside the saved levels gives false.
bool FirstAttempt(int n) {
    const auto* save = Utils::playerSave.get();
    if (!save) return false;
    return n == -1
               ? save->SurvivalAttempts == 1
               : (n >= 0 && n < static_cast<int>(save->LevelData.size()) && save->LevelData[n].Attempts == 1);
}

}  // namespace

// Arms the end: from now on an empty field means victory. The waiting spawn data is cleared on
// each call, but the flag and the frame rate report happen only the first time.
void Game::SetEndGame() {
    auto& level = *Utils::gameState;
    level.CurrentEnemySpawnData.clear();
    if (level.EndGame) return;
    level.EndGame = true;
    LogFinalWaveFrameRate();
}

void Game::LogFinalWaveStartFrameRate() {
    const int n = Utils::gameState->LevelDefinition.LevelNumber;
    if (!ReportsFrameRate(n) || !FirstAttempt(n)) return;
    const std::string fps = FPSCounter ? FPSCounter->GetFPS() : std::string("0");
    Utils::LogEvent("FPS", "Start Final Wave (" + std::to_string(n) + ")", fps, true, true);
}

// Sends nothing unless this is a first attempt. Levels 1 and 8 are in both lists and so send the
// device report as well as the frame rate.
void Game::LogFinalWaveFrameRate() {
    if (!Utils::ActiveLevelNumber) return;
    const int n = *Utils::ActiveLevelNumber;
    if (!FirstAttempt(n)) return;
    const std::string number = std::to_string(n);
    const std::string fps = FPSCounter ? FPSCounter->GetFPS() : std::string("0");
    if (ReportsFrameRate(n)) Utils::LogEvent("FPS", "End Final Wave (" + number + ")", fps, true, true);
    if (ReportsDevice(n)) {
        // The rate is tacked onto each value, so with no counter and a zoom above 1 the resolution
        // is sent as "2x: 15".
        const std::string rate = ": " + (FPSCounter ? FPSCounter->GetFPSToNearest15() : std::string("15"));
        auto* device = Utils::Device();
        const int memory = device ? device->SystemMemoryMegabytes() : 0;
        const std::string resolution = Utils::ZoomFactor > 1 ? "2x" : "1x";
        Utils::EventParameters parameters{{"Platform", Utils::GetPlatform() + rate},
                                          {"System Memory Size", Utils::GetSystemRAMString(memory) + rate},
                                          {"Sprite Resolution", resolution + rate}};
        Utils::LogEvent("Device FPS (" + number + ")", parameters, true, true);
    }
}

// An empty field alone proves nothing, since it also occurs between waves; SetEndGame must have
// armed the end first. An end state already set, such as a defeat, blocks the win.
bool Game::CheckIfLastEnemy() {
    auto& level = *Utils::gameState;
    if (!level.EndGame || !level.ActiveEnemies.empty() || level.EndState != EndGameState::None) return false;
    // Set before the screen routine starts, so a second call returns false and cannot open a
    // second ending.
    level.EndState = EndGameState::BossKilled;
    if (level.SurvivalMode)
        StartRoutine(ShowSurvivalScreen(true));
    else
        StartRoutine(ShowVictoryScreen());
    return true;
}

// Each end routine calls this before its first wait, so the result is stored even if the player
// leaves during the pause. In survival the won flag is not looked at; survivalFinished is passed
// on instead.
void Game::RecordResult(bool won, bool survivalFinished) {
    // Once a level: the first ending wins, and leaving afterwards does not count it again.
    if (resultRecorded) return;
    resultRecorded = true;
    auto& level = *Utils::gameState;
    auto* save = Utils::playerSave.get();
    if (save) {
        const int number = level.LevelDefinition.LevelNumber;
        // The old stars and the old survival best are kept before saving can replace them, so that
        // old and new can still be told apart afterwards.
        if (number >= 0 && number < static_cast<int>(save->LevelData.size()))
            starsBeforeResult = save->LevelData[number].Stars;
        if (Utils::playerData) survivalBestBeforeResult = Utils::playerData->SurvivalHighestScore;
        if (level.SurvivalMode) {
            // In the default rounding mode a score halfway between two numbers goes to the even
            // one: 1200.5 is saved as 1200.
            save->SaveSurvivalScore(static_cast<int>(std::nearbyint(level.SurvivalScore)), survivalFinished,
                                    false, &level);
        } else if (won) {
            save->SaveNormalModeVictory(number, StarRating(level.TowersRemaining, level.TowersRemainingMax),
                                        level.MapCollected, level.RelicsCollected(), level.RelicCount);
        } else {
            save->SaveNormalModeDefeat(number, level.RelicsCollected(), level.RelicCount);
        }
    }
    Utils::Save();
}

// The last campaign level takes another way: it waits 2.5 seconds instead of 1, starts no victory
// music and opens the campaign's closing screen. Its victory screen and music follow from
// gameCompleteScreen_Finished.
engine::Routine Game::ShowVictoryScreen() {
    auto& level = *Utils::gameState;
    const bool lastLevel = level.LevelDefinition.LevelNumber == Utils::LastCampaignLevel;
    RecordResult(true, false);
    Rest().LogItemUsageAndSpend();
    if (!lastLevel) Rest().PlayMusic("Victory");
    co_await engine::WaitForSeconds{lastLevel ? 2.5f : 1.0f};

    // Sound is cut only after the wait, so the battle stays audible through the pause.
    level.MuteGameAudio = true;
    Rest().ForceStopLoopingSounds();
    DeselectAll();
    if (cameraScrollScript) {
        cameraScrollScript->locked = true;
        cameraScrollScript->UserIsScrolling = false;
    }
    Rest().FadeEnvironmentSound();
    if (lastLevel) {
        Rest().ShowCampaignComplete();
        co_return;
    }
    Rest().ShowVictoryScreen();
    RestoreScreenSleep();
}

// Records the loss at once, then starts the view moving from its present height. The music starts
// after one second and the screen opens after two.
engine::Routine Game::ShowDefeatScreen() {
    RecordResult(false, false);
    Rest().LogItemUsageAndSpend();
    if (cameraScrollScript) {
        cameraScrollScript->UserIsScrolling = false;
        const float y = cameraScrollScript->Object().LocalPosition().y;
        cameraScrollScript->ForcedAutoScroll(y, DefeatViewY, 1);
    }
    co_await engine::WaitForSeconds{1};
    Rest().PlayMusic("Defeat");
    co_await engine::WaitForSeconds{1};
    Utils::gameState->MuteGameAudio = true;
    Rest().ForceStopLoopingSounds();
    Rest().ShowDefeatScreen();
    RestoreScreenSleep();
}

// The flag tells whether the run was played to its end; CheckIfLastEnemy passes true.
engine::Routine Game::ShowSurvivalScreen(bool finished) {
    RecordResult(finished, finished);
    Rest().LogItemUsageAndSpend();
    // A survival run ends in celebration of its score, won or lost.
    Rest().PlayMusic("Victory");
    co_await engine::WaitForSeconds{1};
    Utils::gameState->MuteGameAudio = true;
    Rest().ForceStopLoopingSounds();
    if (cameraScrollScript) {
        cameraScrollScript->locked = true;
        cameraScrollScript->UserIsScrolling = false;
    }
    Rest().ShowSurvivalScreen(finished);
    Rest().FadeEnvironmentSound();
    RestoreScreenSleep();
}

// Actors that are not EnemyScript, or are no longer active, are dropped from the list without
// being deactivated. Once the end is armed, CheckIfLastEnemy reads the emptied list as a cleared
// field unless an end state is already set.
void Game::ClearEnemies() {
    auto& enemies = Utils::gameState->ActiveEnemies;
    for (Common::EnemyActor* actor : enemies) {
        auto* enemy = dynamic_cast<EnemyScript*>(actor);
        if (enemy != nullptr && enemy->IsActive()) enemy->Deactivate();
    }
    enemies.clear();
}

// The view was locked by ShowVictoryScreen and has to be released before it can scroll. The
// interface, the sky and the sound change even when there is no camera script.
void Game::gameCompleteScreen_StartingScroll(bool skipped) {
    if (cameraScrollScript) cameraScrollScript->locked = false;
    Rest().HideItemBar();
    if (GameUI) GameUI->HideAllUI();
    if (PowerOrbButton) PowerOrbButton->Object().SetActive(false);
    // The credits climb back to the first level's sky.
    if (castleScript && castleScript->backgroundScript) castleScript->backgroundScript->UpdateSprites(1);
    Rest().PlayEnvironmentSound(1);
    if (!cameraScrollScript) return;
    // Skipping jumps straight to the height where the scroll would have ended, so both ways finish
    // at the same view.
    if (skipped)
        cameraScrollScript->MoveToPositionInstant(CreditsViewY);
    else
        cameraScrollScript->ForcedAutoScroll(cameraScrollScript->MaxYPosition, CreditsViewY,
                                             CreditsScrollSpeed);
}

// Locks the view again and then opens the victory screen that ShowVictoryScreen passed over for
// the last level.
void Game::gameCompleteScreen_Finished() {
    if (cameraScrollScript) {
        cameraScrollScript->locked = true;
        cameraScrollScript->autoScrollLocked = false;
    }
    Rest().ShowVictoryScreen();
    Rest().PlayMusic("Victory");
    Rest().FadeEnvironmentSound();
}

// Acts only on a successful sign-in that asked for the leaderboard during survival. The score is
// rounded as in RecordResult, so the board and the save get the same number.
void Game::HandleLoginComplete(bool loginSuccessful, bool /*showAchievementsUI*/, bool showLeaderboardUI) {
    if (!loginSuccessful || !showLeaderboardUI || !Utils::gameState->SurvivalMode) return;
    Utils::SubmitLeaderboardScore("SurvivalHighScore",
                                  static_cast<int>(std::nearbyint(Utils::gameState->SurvivalScore)));
    // Signed in already: no second sign-in on the way to the board.
    if (auto* social = dynamic_cast<SocialUtils*>(Utils::socialUtils)) social->ShowLeaderboardUI(false);
}

// Without player data there is no reward and the offer stays as it was.
void Game::HandleIncentivisedVideoFinished() {
    auto* data = Utils::playerData.get();
    if (!data) return;
    data->VideoAdsWatched += 1;
    Utils::gameState->OfferingVideoAd = false;
    Utils::LogEvent("Video Ad Offered", "Watched", "Yes", true, true);
    const int watched = data->VideoAdsWatched;
    // Reports the running total only at these four counts: the tenth video sends it, the eleventh
    // does not.
    if (watched == 1 || watched == 10 || watched == 100 || watched == 1000)
        Utils::LogEvent("Video Ad Watched Count", "Count", "Watched " + std::to_string(watched), true, true);
    Rest().PlayGameSound("GetDiamonds");
    // The same amount is added and shown: 100 if the player data has the flag set, otherwise 50.
    const int amount = data->VideoAdWatchedFor100 ? 100 : 50;
    Utils::AddDiamonds(amount, true);
    Rest().ShowDiamondBonus(amount);
}

}  // namespace Mox
