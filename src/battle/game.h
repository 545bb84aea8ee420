#pragma once
/// The controller of a level in play, one per battle scene. It builds the level's state from the
/// level chosen, owns the grid of ground tiles and the tunnel's end, runs the level from the scene's
/// start to leaving it, reads the back key and the pointer every frame and turns a released tap
/// into an action by the tapped object's layer and name. Its operations lie in several files by
/// subject: the life of the level and the frame here, taps, digging, the fog and the resources
/// in files of their own.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/battle_parts.h"
#include "core/dig_rules.h"
#include "core/utils_enums.h"
#include "engine/component.h"
#include "engine/routine.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace Mox {

class BossTileScript;
class ActionShield;
class FOWScript;
class GameUIScript;
class GroundTileScript;
class GroundTileSideScript;
class MouseRts;
class SpawnPointScript;
class SupportScript;
class TowerScript;

class Game : public engine::Component {
  public:
    static constexpr int groundTilesX = 5;
    static constexpr int groundTilesY = 27;

    // The scene's pieces, set by the scene's builder.
    engine::Camera* mainCamera = nullptr;
    MouseRts* cameraScrollScript = nullptr;
    SpawnPointScript* spawnPoint = nullptr;
    BossTileScript* bossTile = nullptr;
    FOWScript* FOW = nullptr;
    engine::SceneObject* GroundParentTransform = nullptr;
    engine::SceneObject* TutorialArrow = nullptr;
    GameUIScript* GameUI = nullptr;
    ActionShield* ActionShield_Wave = nullptr;
    ActionShield* ActionShield_Relic = nullptr;
    /// The rest of the level; without one, nothing of it answers.
    BattleParts* Parts = nullptr;

    // Templates: each makes one piece under the given parent.
    std::function<GroundTileScript&(engine::SceneObject& parent)> groundTileTemplate;
    std::function<GroundTileSideScript&(engine::SceneObject& parent)> groundTileSideTemplate;
    std::function<engine::SceneObject&(engine::SceneObject& parent)> fourStoneMaskTemplate;

    bool showSpawn = true;
    bool loadMenuNext = true;
    std::vector<TowerScript*> allTowers;
    std::vector<SupportScript*> allSupport;

    std::array<std::array<GroundTileScript*, groundTilesY>, groundTilesX> GroundTiles{};
    GroundTileScript* ActiveEndTile = nullptr;
    GroundTileScript* selectedTile = nullptr;
    engine::SceneObject* leftMouseDownGameObject = nullptr;
    bool loadingNextScene = false;
    /// The tutorial screen to open when the opening flight ends; empty for none.
    std::string startupScreen;

    // Life of the level and the frame (game.cpp).
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void NewGame(int levelNumber);
    void HandleForcedScrollFinished();
    void LoadNextScene(bool loadMenu);
    void RetryGame();
    void HandleLoadingFinishedAnimating();

    // Taps (game_taps.cpp).
    engine::SceneObject* GetClickedGameObject() const;
    void HandleBackButton();
    void ButtonClick(engine::SceneObject& go);
    void DeselectAll();

    // The grid and digging (game_digging.cpp).
    void InitializeTiles();
    GroundTileScript* GetTile(int x, int y) const;
    bool SetActiveEndTile(GroundTileScript* tile, bool animateFOW);
    void SetDigableTiles();
    Common::Utils::DiggableType CheckTileIsDiggable(int x, int y,
                                                    Common::DigRules::Direction direction) const;
    void DigTile(int xAdjustment, int yAdjustment);
    bool RowContainsRelic(int row) const;

    // The fog (game_fog.cpp).
    void MoveFOW(bool boss, bool animateFOW, bool updateAllTiles);
    bool EnemiesExistAtThisLevel(int groundLevel) const;
    void UpdateAllGroundTiles();
    void UpdateAllGroundTilesWithinRange(int startY, int endY);

    // Resources (game_resources.cpp).
    void CollectResources(GroundTileScript& gts);
    void UpdateGold(double amount, bool wasMined);
    void UpdateCrystal(int amount, bool wasMined);
    void UpdateDiamonds(int amount, bool wasMined);
    void UpdatePowerCrystals(int amount, bool wasMined);
    std::string UpdateRelics(Common::Utils::TileType type, Common::Utils::RelicType relicType,
                             int relicNumber);
    void UpdateResourceUIElements();

    // The heads-up display and its banners (game_hud.cpp).
    void SetupHud();
    void UpdateLabels();
    void ShowResourceBar();
    void UpdatePauseButtonSprite();
    void UpdateSpeedButtonSprite();
    void QueueWaveBanner(int wave, int waveCount, bool finalWave);
    void QueueRelicBanner(std::string_view term);
    /// Plays what the digging queued: the wave first, unless a relic message still shows.
    void PlayBanners();

  private:
    BattleParts& Rest() const;
    engine::Routine StartDelayedCameraScroll();
    void RecordQuit(bool restarted);
    void HandleGameButton(const std::string& name);
    void HandleGuiButton(const std::string& name);
    void BuildSidePieces();
    void BuildFourStoneMasks();
    void AddTunnelBlends();
    void RefreshDigGrid();
    void FirstFind(bool& seen, std::string_view screen);
    void CollectDiamonds(bool small, glm::vec3 at);
    void ReleaseWave(GroundTileScript* tile);
    void HandleAppPaused(bool paused);
    engine::Routine ShowTutorialScreenLater(std::string screen, float seconds);

    /// The ground as the digging rules see it, refreshed from the tiles before each look.
    std::optional<Common::DigRules::DigGrid> digGrid;
    engine::Subscription forcedScrollSubscription;
    engine::Subscription shakeSubscription;
    engine::Subscription appPauseSubscription;
};

}  // namespace Mox
