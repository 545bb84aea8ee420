#pragma once
/// The battle's own answer to everything the controller asks of the rest of the level: sounds
/// and music through the shell's audio manager, the camera's shake, the loading doors, and the
/// screens laid over the battle. The scene's builder makes one, fills in the pieces it built and
/// puts it beside the controller; a piece left empty simply does not answer.

#include "battle/battle_parts.h"
#include "engine/component.h"

class FadeAllChildrenScript;

namespace Mox {

class BattlePause;
class CameraShake;
class FlashScript;
class Game;
class ItemBarScript;
class LevelTutorial;

class GameParts final : public engine::Component, public BattleParts {
  public:
    // Pieces set by the scene's builder.
    CameraShake* cameraShake = nullptr;

    // Camera.
    void ShakeCamera(float multiplier) override;

    // Sound and music.
    void PlayGameSound(std::string_view sound) override;
    void PrepareMusic(std::string_view tune) override;
    void PlayMusic(std::string_view tune) override;
    void UnpauseMusic() override;
    void PlayEnvironmentSound(int levelNumber) override;
    void AdjustEnvironmentEffect(float viewY) override;
    void AppPaused(bool paused) override;
    void StopEnvironmentEffects() override;
    void ForceStopLoopingSounds() override;
    void FadeEnvironmentSound() override;

    // The item bar: the bar sells, the controller applies.
    ItemBarScript* itemBar = nullptr;
    Game* game = nullptr;
    void ShowItemBar() override;
    void HideItemBar() override;
    void DeselectItems() override;
    void UpdateItemAffordability() override;
    void UpdateAllowMissiles() override;
    void UpdateAllowRepair() override;
    void UnlockItems() override;
    void UseItem(std::string_view name) override;
    void MakeNothingFree() override;
    void MakeItemFree(Common::Utils::ItemType item) override;
    void LogItemUsageAndSpend() override;
    void LaunchCastleMissile() override;

    // The player's pause and its screen.
    BattlePause* pause = nullptr;
    void Pause() override;
    void Unpause() override;
    bool PauseScreenOpen() const override;
    bool HandleBackButtonWhilePaused() override;
    void ScreenButton(std::string_view name) override;

    // The full-screen flashes: white for a blow to the castle, frost for a freeze.
    FlashScript* flash = nullptr;
    FadeAllChildrenScript* frost = nullptr;
    void FlashScreen() override;
    void ShowFrost() override;
    // The in-level tutorial: its lessons and its screens.
    LevelTutorial* tutorial = nullptr;
    void HandleLevelSpecifics() override;
    void ShowTutorialScreen(std::string_view screen) override;
    bool TutorialScreenShowing(std::string_view screen) const override;
    void CloseTutorialScreen() override;
    void HandleDigTutorial(int column, int row, bool south) override;
    void HandleBossDigTutorial() override;
    void WatchTowerUpgrade(TowerScript& tower) override;
    bool HandleBackButton() override;
};

}  // namespace Mox
