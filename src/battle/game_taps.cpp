#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "battle/camera/mouse_rts.h"
#include "battle/game.h"
#include "battle/ground/fow_script.h"
#include "battle/ground/ground_tile_script.h"
#include "battle/ground/spawn_point_script.h"
#include "core/game_state.h"
#include "core/player_save.h"
#include "core/utils_analytics.h"
#include "core/utils_state.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/input.h"
#include "engine/scene_object.h"

namespace Mox {

namespace Utils = Common::Utils;
using Utils::DiggableType;

namespace {

/// The pause screen's and the end windows' ways out of the level: to the menu, again, or on to
/// survival.
bool LeavesTheLevel(std::string_view name) {
    constexpr std::string_view Ways[] = {"PS_MainMenu", "PS_Restart",  "VS_MainMenu",
                                         "DS_MainMenu", "SS_MainMenu", "VS_Restart",
                                         "DS_Restart",  "SS_Restart",  "Tip_Survival"};
    return std::find(std::begin(Ways), std::end(Ways), name) != std::end(Ways);
}

}  // namespace

engine::SceneObject* Game::GetClickedGameObject() const {
    if (!mainCamera) return nullptr;
    static const unsigned mask = engine::Layers::Mask(engine::Layers::Get("GUIButton")) |
                                 engine::Layers::Mask(engine::Layers::Get("GameButton")) |
                                 engine::Layers::Mask(engine::Layers::Get("GroundTiles"));
    engine::Collider* hit = engine::Physics::Pick(*mainCamera, engine::Input::PointerPosition(), mask);
    return hit ? &hit->Object() : nullptr;
}

void Game::HandleBackButton() {
    // Once the doors are closing the level is already left behind.
    if (loadingNextScene) return;
    // The player's pause takes the key before anything beneath its window, a tutorial hint
    // among them, so that nothing sets the battle running under the open pause screen.
    if (Rest().HandleBackButtonWhilePaused()) return;
    // The screens over the level (tutorial, encyclopedia, end screens) close first.
    if (Rest().HandleBackButton()) return;
    if (Utils::gameState->Paused)
        Rest().Unpause();
    else
        Rest().Pause();
}

void Game::DeselectAll() {
    HidePowerOrbSelectionMode();
    DeselectTiles();
    Rest().DeselectItems();
}

void Game::ButtonClick(engine::SceneObject& go) {
    const std::string& name = go.Name();
    // The opening flight lets through only the pause and its screen's buttons, and the button of
    // a tutorial dialog, which stops the flight with the battle until it is closed.
    if (cameraScrollScript && cameraScrollScript->autoScrollLocked &&
        name.find("GameMenu_") == std::string::npos && name.find("PS_") == std::string::npos &&
        name != "TutorialCloseButton")
        return;
    const std::string& layer = engine::Layers::Name(go.Layer());
    if (layer == "GroundTiles") {
        auto* tile = go.GetComponent<GroundTileScript>();
        const auto& path = Utils::gameState->Path;
        const bool selectable = tile && tile->IsSelectable() && !path.empty() && path.front() != tile &&
                                (!spawnPoint || spawnPoint->CurrentGroundTile != tile) &&
                                (!FOW || tile->Y <= FOW->Y);
        if (selectable) {
            SelectTile(*tile);
        } else {
            DeselectAll();
        }
    } else if (layer == "GameButton") {
        HandleGameButton(name);
    } else if (layer == "GUIButton") {
        HandleGuiButton(name);
    } else {
        DeselectAll();
    }
}

namespace {

bool BuildRingButton(const std::string& name) {
    static constexpr const char* Names[] = {
        "IceButton",           "FireButton",          "LightningButton",
        "EarthButton",         "DamageButton",        "XPButton",
        "RangeButton",         "GoldButton",          "LandMineButton",
        "FreezeMineButton",    "AcidMineButton",      "StickyMineButton",
        "BasicUpgradeButton",  "UpgradeTowerButton1", "UpgradeTowerButton2",
        "BuildMenuSellButton", "BuildMenuInfoButton"};
    for (const char* n : Names)
        if (name == n) return true;
    return false;
}

bool ScreenButtonName(const std::string& name) {
    static constexpr const char* Names[] = {
        "PS_Music", "PS_Sound",        "PS_Vibrate",           "PS_NextTip", "PS_PreviousTip",
        "PS_Help",  "PS_Achievements", "SS_LeaderboardButton", "Tip_VideoAd"};
    for (const char* n : Names)
        if (name == n) return true;
    return false;
}

}  // namespace

void Game::HandleGameButton(const std::string& name) {
    if (!spawnPoint) return;
    // A grey arrow does nothing at all, not even deselect.
    if (name == "DigEastButton") {
        if (spawnPoint->eastDiggable == DiggableType::Diggable) DigTile(+1, 0);
    } else if (name == "DigWestButton") {
        if (spawnPoint->westDiggable == DiggableType::Diggable) DigTile(-1, 0);
    } else if (name == "DigSouthButton") {
        if (spawnPoint->southDiggable == DiggableType::Diggable) DigTile(0, +1);
    } else if (name == "DigModeButton") {
        DeselectAll();
        spawnPoint->ShowDiggableIcons();
        if (ActiveEndTile && cameraScrollScript)
            cameraScrollScript->AutoScroll(ActiveEndTile->Object().Position().y, 0.5f);
    } else if (BuildRingButton(name)) {
        BuildMenuButton(name);
    } else {
        DeselectAll();
    }
}

void Game::RecordQuit(bool restarted) {
    auto& level = *Utils::gameState;
    if (!Utils::playerSave) return;
    // A level already won or lost has its result saved: leaving it is no quit.
    if (level.EndState != Common::GameState::EndGameState::None) return;
    if (level.SurvivalMode)
        Utils::playerSave->SaveSurvivalScore(static_cast<int>(level.SurvivalScore), false, true, nullptr);
    else
        Utils::playerSave->SaveNormalModeQuit(level.LevelDefinition.LevelNumber, level.RelicsCollected(),
                                              level.RelicCount, restarted);
}

void Game::HandleGuiButton(const std::string& name) {
    // A second tap while the doors close would record the quit twice or change where we go.
    if (loadingNextScene && LeavesTheLevel(name)) return;
    auto& level = *Utils::gameState;
    if (name == "GameMenu_PauseButton") {
        Rest().Pause();
    } else if (name == "GameMenu_SpeedButton") {
        Rest().PlayGameSound("ButtonSmall");
        level.speedMode = !level.speedMode;
        Utils::LogEvent("Settings", "Speed Mode", level.speedMode ? "On" : "Off", false, true);
        UpdateSpeedButtonSprite();
        // The note that points at this button has done its work once the battle runs fast.
        if (level.speedMode && Rest().TutorialScreenShowing("Level_02_GameSpeed"))
            Rest().CloseTutorialScreen();
    } else if (name == "PowerOrbButton") {
        PowerOrbButtonTapped();
    } else if (name.rfind("Item_", 0) == 0) {
        DeselectTiles();
        HidePowerOrbSelectionMode();
        Rest().UseItem(name);
    } else if (ScreenButtonName(name)) {
        Rest().ScreenButton(name);
    } else if (name == "PS_Resume") {
        Rest().Unpause();
    } else if (name == "PS_MainMenu") {
        Rest().PlayGameSound("Button");
        RecordQuit(false);
        LoadNextScene(true);
    } else if (name == "PS_Restart") {
        Rest().PlayGameSound("Button");
        RecordQuit(true);
        RetryGame();
    } else if (name == "VS_MainMenu" || name == "DS_MainMenu" || name == "SS_MainMenu") {
        Rest().PlayGameSound("Button");
        LoadNextScene(true);
    } else if (name == "VS_Restart" || name == "DS_Restart" || name == "SS_Restart") {
        Rest().PlayGameSound("Button");
        RetryGame();
    } else if (name == "Tip_Survival") {
        Rest().PlayGameSound("Button");
        Utils::LogEvent("Game Over Tip - Survival Clicked", true, true);
        Utils::ActiveLevelNumber = -1;
        LoadNextScene(true);
    } else if (name == "TutorialCloseButton") {
        Rest().CloseTutorialScreen();
    }
}

}  // namespace Mox
