/*
 * Runs a level from the scene's start until the next scene is loaded. Awake connects the signals
 * and builds the shared gameState, which Start and the frame then rely on; Start wires up the
 * scene's pieces, calls NewGame and begins the opening camera flight. The item bar and spawn point
 * stay hidden until that flight reports its end. From then on Update turns presses and releases
 * into taps and drives spawning, until LoadNextScene clears the enemies, closes the doors and
 * changes the scene behind them.
 */
#include "battle/game.h"
#include "core/utils_camera_shake.h"
#include "core/utils_persistent.h"
#include "shell/screens/loading_screen.h"
#include "shell/services/ad_manager.h"
#include "shell/services/social_utils.h"

#include "battle/backdrop/game_background_script.h"
#include "battle/building/build_menu.h"
#include "battle/camera/mouse_rts.h"
#include "battle/castle/castle_script.h"
#include "battle/ground/spawn_point_script.h"
#include "core/game_state.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_analytics.h"
#include "core/utils_castle.h"
#include "core/utils_saving.h"
#include "core/utils_scenes.h"
#include "core/utils_screen.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "core/utils_text.h"
#include "engine/app.h"
#include "engine/camera.h"
#include "engine/device.h"
#include "engine/input.h"
#include "engine/scene_object.h"
#include "engine/time.h"
#include "levels/level_definitions.h"

namespace Mox {

namespace Utils = Common::Utils;

BattleParts& Game::Rest() const {
    // One shared default stands in when no parts are set, so callers can use the result without a
    // null check.
    static BattleParts nothing;
    return Parts ? *Parts : nothing;
}

void Game::Awake() {
    Utils::InGame = true;
    engine::App::TargetFrameRate = Utils::TargetFramerate;
    shakeSubscription =
        Utils::ShakeCamera.connect([this](float multiplier) { Rest().ShakeCamera(multiplier); });
    appPauseSubscription = engine::App::Paused.connect(sigc::mem_fun(*this, &Game::HandleAppPaused));
    videoSubscription = AdManager::RewardedVideoFinished_EndOfLevel.connect(
        sigc::mem_fun(*this, &Game::HandleIncentivisedVideoFinished));
    if (cameraScrollScript)
        forcedScrollSubscription = cameraScrollScript->ForcedScrollFinished.connect(
            sigc::mem_fun(*this, &Game::HandleForcedScrollFinished));
    // The level chosen in the menu; a game started straight into a level plays the first one.
    if (Utils::ActiveLevelNumber == -1) {
        // -1 stands for survival mode, here and again in NewGame.
        Utils::gameState = Common::LevelDefinitions::GetSurvivalLevel();
    } else {
        // An unset level number becomes 1 here, which is what allows the plain dereferences that
        // follow.
        if (!Utils::ActiveLevelNumber) Utils::ActiveLevelNumber = 1;
        Utils::gameState = Common::LevelDefinitions::GetLevel(*Utils::ActiveLevelNumber);
    }
    if (Utils::playerSave) Utils::playerSave->UpdateLastLevelPlayer(*Utils::ActiveLevelNumber);
    // Has to wait until gameState has been created above.
    Utils::gameState->ObjectPool = ObjectPool;
}

void Game::Start() {
    engine::Time::SetTimeScale(1);
    if (auto* social = dynamic_cast<SocialUtils*>(Utils::socialUtils))
        loginSubscription = social->LoginComplete.connect(sigc::mem_fun(*this, &Game::HandleLoginComplete));
    if (spawnPoint) spawnPoint->Parts = Parts;
    if (cameraScrollScript) cameraScrollScript->Parts = Parts;
    // A zoom factor of zero or less leaves the camera's own zoom alone.
    if (mainCamera && Utils::ZoomFactor > 0) mainCamera->Zoom = Utils::ZoomFactor;
    if (auto* device = Utils::Device()) device->SetScreenSleep(false);
    Rest().HideItemBar();
    if (spawnPoint) spawnPoint->Object().SetActive(false);
    if (TutorialArrow) TutorialArrow->SetActive(false);
    // The castle chosen in the menu, standing with all its towers.
    if (castleScript && castleScript->backgroundScript)
        castleScript->backgroundScript->SetupCastle(Utils::gameState->GameCastle, cameraScrollScript);
    if (castleScript) castleScript->UpdateTowersRemaining(false);
    if (buildMenu) buildMenu->Parts = Parts;
    powerOrbSubscription =
        Utils::gameState->PowerOrbsUpdated.connect(sigc::mem_fun(*this, &Game::HandlePowerOrbsUpdated));
    // Called once by hand, since the connection only reports changes made after it.
    HandlePowerOrbsUpdated(0);
    NewGame(Utils::gameState->LevelDefinition.LevelNumber);
    // The view jumps to the far end first, so the delayed flight has its full distance to travel.
    if (cameraScrollScript) cameraScrollScript->MoveToPositionInstant(cameraScrollScript->MaxYPosition);
    StartRoutine(StartDelayedCameraScroll());
    Rest().OpenDoors();
    // A video for the level's end, should the player want its diamonds.
    if (Utils::adManager) Utils::adManager->RequestRewardBasedVideo();
}

void Game::NewGame(int levelNumber) {
    engine::Time::SetTimeScale(1);
    InitializeTiles();
    Rest().HandleLevelSpecifics();
    Utils::lastResult_Stars = -1;
    Utils::lastResult_GotRelic = false;

    // Every attempt counts; only the first one of a level is reported.
    auto* save = Utils::playerSave.get();
    const auto reportFirstStart = [](const std::string& which) {
        Utils::EventParameters parameters{
            {"Total Diamonds", std::to_string(Utils::playerData ? Utils::playerData->Diamonds : 0)},
            {"Spent Diamonds", std::to_string(Utils::playerData ? Utils::playerData->DiamondsSpent : 0)}};
        Utils::LogEvent("Level Started - " + which, parameters, true, false);
    };
    // Level 0 and numbers beyond the saved list are left uncounted, which keeps the index below in
    // range.
    if (save && levelNumber > 0 && levelNumber < static_cast<int>(save->LevelData.size())) {
        // The old count is compared and then raised: 0 is reported and becomes 1, while 1 becomes
        // 2 without a report.
        if (save->LevelData[levelNumber].Attempts++ == 0) reportFirstStart(Utils::ZeroPadInt(levelNumber, 3));
    } else if (save && levelNumber == -1) {
        if (save->SurvivalAttempts++ == 0) reportFirstStart("Survival");
    }

    Rest().PrepareMusic("Game");
    Rest().PlayEnvironmentSound(levelNumber);
    if (cameraScrollScript) cameraScrollScript->locked = false;
    SetupHud();
    Utils::gameState->SecondsPlayedTime = engine::Time::Now();
    // Comes last, after the attempt has been counted.
    Utils::Save();
}

engine::Routine Game::StartDelayedCameraScroll() {
    co_await engine::WaitForSeconds{0.45f};
    if (!cameraScrollScript) co_return;
    // The opening flight rises from the boss row to the castle at 500 units a second.
    const float bottom = cameraScrollScript->MaxYPosition;
    // Dividing by a negative number turns the negative bottom position into a positive time: -2000
    // gives 4 seconds.
    cameraScrollScript->ForcedAutoScroll(bottom, 0, bottom / -500);
}

void Game::HandleForcedScrollFinished() {
    Rest().ShowItemBar();
    ShowResourceBar();
    if (spawnPoint) spawnPoint->Object().SetActive(showSpawn);
    if (!startupScreen.empty()) Rest().ShowTutorialScreen(startupScreen);
    // The opening flight happens once a level.
    forcedScrollSubscription.disconnect();
}

void Game::Update() {
    // The back key takes the whole frame: neither the pointer nor the spawning is handled with it.
    if (engine::Input::BackPressed()) {
        HandleBackButton();
        return;
    }
    if (engine::Input::PointerPressed()) {
        // What lay under the pointer at the press is remembered, because a tap counts only if the
        // release finds the same object.
        if (!leftMouseDownGameObject) leftMouseDownGameObject = GetClickedGameObject();
    } else if (engine::Input::PointerReleased()) {
        const bool dragging = cameraScrollScript && cameraScrollScript->UserIsScrolling;
        // A release that ends a camera drag is no tap. At time scale 0 the scrolling flag is
        // ignored, so buttons still answer while time stands still.
        if (!dragging || engine::Time::TimeScale() == 0) {
            if (leftMouseDownGameObject) {
                if (GetClickedGameObject() == leftMouseDownGameObject) ButtonClick(*leftMouseDownGameObject);
            } else {
                // The press hit nothing, so a release outside a drag clears the selection.
                DeselectAll();
            }
        }
        // Forgotten after every release, even one that ended a drag, so the next press starts
        // afresh.
        leftMouseDownGameObject = nullptr;
    }
    if (!Utils::gameState->Paused) {
        SpawnEnemies();
        UpdateSupportBeams();
    }
}

void Game::LoadNextScene(bool loadMenu) {
    // The flag is never lowered here, so a second request is ignored once leaving has begun.
    if (loadingNextScene) return;
    loadingNextScene = true;
    ClearEnemies();
    Rest().StopEnvironmentEffects();
    loadMenuNext = loadMenu;
    auto& level = *Utils::gameState;
    // An offer still open when the level is left counts as ignored; lowering the flag first keeps
    // it from being counted twice.
    if (level.OfferingVideoAd) {
        level.OfferingVideoAd = false;
        if (Utils::playerData) ++Utils::playerData->VideoAdsIgnored;
        Utils::LogEvent("Video Ad Offered", "Watched", "No", true, true);
    }
    // The loading doors close over the level; once they are shut the scene changes. Without the
    // shared loading screen (a bare test scene) the change follows at once.
    if (Common::Utils::loadingScreen)
        Common::Utils::loadingScreen->LoadingFinishedAnimating.connect(
            sigc::mem_fun(*this, &Game::HandleLoadingFinishedAnimating));
    Rest().CloseDoors([this] { HandleLoadingFinishedAnimating(); });
}

void Game::RetryGame() {
    // Tested here as well as in LoadNextScene, because the enemies are cleared before that call.
    if (loadingNextScene) return;
    ClearEnemies();
    // Passing false leads to the PreGame scene rather than the menu.
    LoadNextScene(false);
}

void Game::HandleLoadingFinishedAnimating() {
    // The time played is brought up to date before the save, and both happen before the scene
    // goes.
    Utils::UpdateSecondsPlayed();
    Utils::Save();
    Utils::ChangeScene(loadMenuNext ? Utils::Scenes::PreMenu : Utils::Scenes::PreGame, false);
}

void Game::HandleAppPaused(bool paused) {
    // Both calls are made on pausing and on returning, with the flag telling them which it is.
    Utils::gameState->LogSecondsPlayed(paused);
    Utils::LogSecondsPlayed(paused);
    // A phone stops a game it puts away, but a minimised or hidden window runs on: the level
    // stops behind its pause screen instead, so that no castle falls while the player is away.
    if (paused && !loadingNextScene) Rest().Pause();
    // Passed on both ways as well, but only while the player has music switched on.
    if (Utils::playerData && Utils::playerData->PlayMusic) Rest().AppPaused(paused);
}

void Game::OnDestroy() {
    // The handlers are bound to this object, while signals such as ShakeCamera and App::Paused are
    // shared and outlive it. A connection left in place would call into a destroyed controller.
    // The opening flight's may already have been cut when it ended.
    forcedScrollSubscription.disconnect();
    shakeSubscription.disconnect();
    appPauseSubscription.disconnect();
    powerOrbSubscription.disconnect();
    videoSubscription.disconnect();
    loginSubscription.disconnect();
}

}  // namespace Mox
