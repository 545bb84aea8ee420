#pragma once
/// The battle's own answer to everything the controller asks of the rest of the level: sounds
/// and music through the shell's audio manager, the camera's shake, the loading doors, and the
/// screens laid over the battle. The scene's builder makes one, fills in the pieces it built and
/// puts it beside the controller; a piece left empty simply does not answer.

#include <functional>

#include "battle/battle_parts.h"
#include "engine/component.h"

class FadeAllChildrenScript;

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace Mox {

class BattlePause;
class CameraShake;
class DefeatScreen;
class FlashScript;
class Game;
class GameCompleteScript;
class ItemBarScript;
class LevelTutorial;
class SurvivalScreen;
class VictoryScreen;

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

    // The item bar: the bar sells, the controller (`game`, below) applies.
    ItemBarScript* itemBar = nullptr;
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

    // The loading doors: they open on the level once it is laid out.
    void OpenDoors() override;

    // The floating labels of what is dug up, earned and sold, from the level's pool.
    engine::SceneObject* TextEffectParent = nullptr;
    void ShowResourceLabel(ResourceLabel kind, int value1, int value2, glm::vec3 localPosition) override;

    // The end screens and the campaign's close, set by the scene's builder.
    Game* game = nullptr;
    VictoryScreen* victoryScreen = nullptr;
    DefeatScreen* defeatScreen = nullptr;
    SurvivalScreen* survivalScreen = nullptr;
    std::function<GameCompleteScript&(engine::SceneObject& parent)> gameCompleteTemplate;
    engine::SceneObject* OverlayScreens = nullptr;
    engine::Camera* screenCamera = nullptr;
    /// Made from its template once the last level is won.
    GameCompleteScript* gameCompleteScreen = nullptr;
    void ShowVictoryScreen() override;
    void ShowDefeatScreen() override;
    void ShowSurvivalScreen(bool finished) override;
    void ShowCampaignComplete() override;
    void ShowDiamondBonus(int amount) override;
    /// The back key for the screens over the level, in turn: the campaign's close, the tutorial,
    /// the end screens.
    bool HandleBackButton() override;
    /// The buttons of the pause screen, then those of the end screens.
    void ScreenButton(std::string_view name) override;

  private:
    /// An end screen opens over the level: a lesson's note and its arrow go, as the lesson has.
    void PutAwayLessonForEnd();
    bool CampaignCompleteTakesBack();
    bool TutorialTakesBack();
    bool EndScreenTakesBack();
    bool EndScreenButton(std::string_view name);
};

}  // namespace Mox
