#pragma once
/// The controller of a level in play, one per battle scene. It builds the level's state from the
/// level chosen, owns the grid of ground tiles and the tunnel's end, runs the level from the scene's
/// start to leaving it, reads the back key and the pointer every frame and turns a released tap
/// into an action by the tapped object's layer and name. Its operations lie in several files by
/// subject: the life of the level and the frame here; taps, building, supports, power orbs,
/// digging, the fog, the resources, items, the heads-up display, the castle, the release of
/// enemies, their kills and escapes, and the end of the level in files of their own.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "battle/battle_parts.h"
#include "battle/castle/castle_hooks.h"
#include "core/dig_rules.h"
#include "core/enemy_data.h"
#include "core/object_pool_manager.h"
#include "core/utils_enums.h"
#include "engine/component.h"
#include "engine/routine.h"

namespace engine {
class Camera;
class SceneObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

class CastleScript;

namespace Mox {

class BossTileScript;
class EnemyScript;
class FPS;
class BuildMenu;
class FOWScript;
class MineScript;
class ActionShield;
class GameUIScript;
class GroundTileScript;
class GroundTileSideScript;
class MissileScript;
class MouseRts;
class SpawnPointScript;
class SupportScript;
class TowerScript;

/// Where the tutorial arrow points at one of the open ring's buttons, and whether it comes to
/// the button from the upper left rather than the upper right.
struct RingButtonSpot {
    glm::vec3 offset;
    bool fromLeft = false;
};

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
    /// The level's pool of bursts, shots and floating labels; handed to the level's state.
    Common::ObjectPoolManager* ObjectPool = nullptr;
    /// The rest of the level; without one, nothing of it answers.
    BattleParts* Parts = nullptr;

    // Templates: each makes one piece under the given parent.
    std::function<GroundTileScript&(engine::SceneObject& parent)> groundTileTemplate;
    std::function<GroundTileSideScript&(engine::SceneObject& parent)> groundTileSideTemplate;
    std::function<engine::SceneObject&(engine::SceneObject& parent)> fourStoneMaskTemplate;
    Common::TemplateBuilder enemyTemplate;
    Common::TemplateBuilder ragdollTemplate;
    Common::TemplateBuilder bossProjectileTemplate;
    /// Parent of every enemy and every body they leave; shares the ground's origin.
    engine::SceneObject* EnemyParentTransform = nullptr;
    /// Parent of the boss shots and the castle's bursts at the tunnel's mouth.
    engine::SceneObject* DigEffectParentTransform = nullptr;
    CastleScript* castleScript = nullptr;
    FPS* FPSCounter = nullptr;
    /// A missile or fireball, not yet launched.
    std::function<MissileScript&(engine::SceneObject& parent)> missileTemplate;
    std::function<engine::SceneObject&(engine::SceneObject& parent)> towerTemplate;
    std::function<SupportScript&(engine::SceneObject& parent)> supportTemplate;
    std::function<MineScript&(engine::SceneObject& parent)> mineTemplate;

    // Where the buildings go, and the ring that builds them.
    BuildMenu* buildMenu = nullptr;
    engine::SceneObject* TowerParentTransform = nullptr;
    engine::SceneObject* SupportParentTransform = nullptr;
    engine::SceneObject* MineParentActiveTransform = nullptr;
    engine::SceneObject* MineParentInactiveTransform = nullptr;
    engine::SceneObject* EffectsParentTransform = nullptr;
    /// The heads-up display's orb button with its count.
    engine::SpriteRenderer* PowerOrbButton = nullptr;
    engine::TextLabel* PowerOrbLabel = nullptr;

    // The pulses that run along every support's bridges.
    float supportBeamStartY = -10;
    float supportBeamEndY = 60;
    float supportBeamCounter1 = 0;
    float supportBeamCounter2 = 0.5f;
    glm::vec3 supportBeamPosition1{0, -5, 0.01f};
    glm::vec3 supportBeamPosition2{0, -5, 0.01f};

    bool showSpawn = true;
    bool loadMenuNext = true;
    /// The towers and supports standing, in the order they were built. The scene owns them; each
    /// leaves its list when it is sold or shot down, before its object goes.
    std::vector<TowerScript*> allTowers;
    std::vector<SupportScript*> allSupport;

    std::array<std::array<GroundTileScript*, groundTilesY>, groundTilesX> GroundTiles{};
    GroundTileScript* ActiveEndTile = nullptr;
    GroundTileScript* selectedTile = nullptr;
    engine::SceneObject* leftMouseDownGameObject = nullptr;
    bool loadingNextScene = false;
    /// What the saved progress held for this level before its result went in: the end screens
    /// measure the result against it.
    int starsBeforeResult = 0;
    int survivalBestBeforeResult = 0;
    /// The tutorial screen to open when the opening flight ends; empty for none.
    std::string startupScreen;

    /// What the castle asks of the battle; the scene hands it to the castle it builds.
    CastleHooks& CastleLink();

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

    // Selecting tiles, building, selling and upgrading (game_building.cpp).
    void SelectTile(GroundTileScript& tile);
    void BuildMenuButton(const std::string& name);
    void BuyTower(Common::Utils::TowerType type);
    void BuySupport(Common::Utils::SupportType type);
    void BuyMine(Common::Utils::MineType type);
    void SellTower();
    void UpgradeTower(int upgradeNumber);
    void ShowUpgradeHelp();
    void DeselectTiles();
    void ShowTowerBuildMenu();
    void ShowTowerUpgradeMenu();
    void ShowTrapBuildMenu();
    void ShowTrapUpgradeMenu();
    void CheckBuildAchievements(bool towerBuilt, bool towerUpgraded, bool supportBuilt, bool powerAdded);
    void HandleMineDetonated(MineScript* mine);

    // Supports and their neighbours (game_supports.cpp).
    TowerScript* CheckTileHasTower(int x, int y) const;
    SupportScript* CheckTileHasSupport(int x, int y) const;
    Common::Utils::SupportType GetTileSupportType(int x, int y) const;
    /// The ground tile the support stands on, or null.
    const GroundTileScript* TileOf(const SupportScript& support) const;
    bool CheckTileHasSupportType(Common::Utils::SupportType checkType, int x, int y) const;
    void UpdateBridges(GroundTileScript& gts, bool towerActivating);
    void UpdateBridgesAfterUpgrade(GroundTileScript& gts);
    void UpdateStackingBonuses();
    void UpdateSupportBeams();
    engine::Routine UpdateTowerIdlePositions();

    // Power orbs on towers (game_power_orbs.cpp).
    void HandlePowerOrbsUpdated(int stock);
    void ShowPowerOrbSelectionMode();
    void HidePowerOrbSelectionMode();
    void AddPowerOrb(TowerScript& tower, bool consumePowerOrb, bool playSoundEffect);
    void PowerOrbButtonTapped();

    /// Shows the tutorial's arrow beside a point, with a word beside it when given one; its
    /// bounce starts over so it does not arrive mid-swing (game_building.cpp).
    void MoveTutorialArrow(glm::vec3 newPosition, float xOffset, float yOffset, bool keepZ,
                           std::string_view textLocalizeKey = {});

    // The grid and digging (game_digging.cpp).
    void InitializeTiles();
    GroundTileScript* GetTile(int x, int y) const;
    bool SetActiveEndTile(GroundTileScript* tile, bool animateFOW);
    /// Opens the walls between the old tunnel end and the new one, and moves the ice (and with a
    /// dig south the camera) on. A null tile is the boss's cavern under the old end; no old end
    /// means the first tile under the castle.
    void JoinToTunnel(GroundTileScript* old, GroundTileScript* tile, bool animateFOW);
    void SetDigableTiles();
    Common::Utils::DiggableType CheckTileIsDiggable(int x, int y,
                                                    Common::DigRules::Direction direction) const;
    void DigTile(int xAdjustment, int yAdjustment);
    bool RowContainsRelic(int row) const;

    // Items that fly down the tunnel (game_items.cpp).
    /// Sends a missile or fireball from the entry tile under the castle down the tunnel. It flies
    /// under the parent, which shares the grid's frame; its blasts are put under effectsParent.
    MissileScript* LaunchMissile(Common::Utils::MissileType type, engine::SceneObject& parent,
                                 engine::SceneObject* effectsParent);
    /// The same from the level's own place for flying items, its blasts among the effects.
    MissileScript* LaunchMissile(Common::Utils::MissileType type);
    // The items, applied once the item bar has sold them.
    void UseItem_Missile();
    void UseItem_Freeze();
    void UseItem_Fireball();
    void UseItem_Repair();
    void UseItem_Treasure();
    /// Where the items fly: the ground's own frame, in front of the buildings.
    engine::SceneObject* MissileParentTransform = nullptr;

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
    void GiveTowersPowerOrbXP();
    std::string UpdateRelics(Common::Utils::TileType type, Common::Utils::RelicType relicType,
                             int relicNumber);
    /// Makes this play's enemies one step stronger in the relic's way and queues its banner; the
    /// banner's text key, empty for no relic.
    std::string StrengthenEnemies(Common::Utils::RelicType relicType);
    void UpdateResourceUIElements();

    // Releasing enemies (game_spawning.cpp).
    void SpawnEnemies();
    void HandleSpawnEnemy(const Common::SpawnEnemyEventArgs& se);
    void SpawnSplitterEnemy(const Common::EnemyData& ed, Common::Utils::EnemyMoveType moveType,
                            bool makeFireBallImmune);

    // Kills, escapes and the bosses' tower attacks (game_kills.cpp).
    void HandleEnemyKilled(EnemyScript& sender, const Common::EnemyKilledEventArgs& e);
    void HandleEnemyEscaped(EnemyScript& sender, const Common::EnemyEscapedEventArgs& e);
    /// The tiles of the standing towers whose world position lies nearer than range to the point.
    std::vector<GroundTileScript*> TowerTilesWithin(glm::vec2 world, float range) const;
    void HandleDestroyTower(EnemyScript& sender, float range, bool leavePowerOrb);
    void FreezeTowersByRadius(glm::vec2 worldOrigin, float radius, float freezeDuration);
    void DestoryTower(GroundTileScript& gts, bool leavePowerOrb);
    void HandleEnemyArmorDropped(const std::optional<std::string>& ragdollName, glm::vec2 world2DPosition,
                                 float zIndex, float angle, Common::ObjectPoolManager::EffectType effect);
    void VibrateDevice();

    // The end of the level (game_end.cpp).
    void SetEndGame();
    bool CheckIfLastEnemy();
    engine::Routine ShowVictoryScreen();
    engine::Routine ShowDefeatScreen();
    engine::Routine ShowSurvivalScreen(bool finished);
    void ClearEnemies();
    void gameCompleteScreen_StartingScroll(bool skipped);
    void gameCompleteScreen_Finished();
    void HandleLoginComplete(bool loginSuccessful, bool showAchievementsUI, bool showLeaderboardUI);
    void HandleIncentivisedVideoFinished();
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
    /// The rest of the level, the parts beyond the controller (sound, items, lessons, pause and
    /// end screens); parts that do nothing until the scene's builder has set them.
    BattleParts& Rest() const;
    EnemyScript* MakeEnemy();
    void ReleaseOne(Common::EnemySpawnData& entry);
    void MakeChild(const Common::EnemyData& parent, Common::Utils::EnemyType type, int level,
                   Common::Utils::EnemyMoveType moveType, float fireballImmunity);
    void ThrowRemains(std::string_view sprite, glm::vec2 at, float z, float angle, glm::vec2 force,
                      float torque, const std::optional<Common::ExplosionForce>& blast);
    void DeathBlast(const Common::EnemyData& ed, glm::vec2 at);
    void EscapeOfFinalBoss();
    void CastleLost();
    void PlayEffect(Common::ObjectPoolManager::EffectType effect, glm::vec3 world);
    void RecordResult(bool won, bool survivalFinished);
    void LogFinalWaveFrameRate();
    void LogFinalWaveStartFrameRate();
    engine::Routine StartDelayedCameraScroll();
    void RecordQuit(bool restarted);
    void HandleGameButton(const std::string& name);
    void HandleGuiButton(const std::string& name);
    void BuildSidePieces();
    void BuildFourStoneMasks();
    /// The boss row is grid row `row`: the cavern stands there, and the view scrolls down to it.
    void PlaceBossCavern(int row);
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
    bool resultRecorded = false;
    std::unique_ptr<CastleHooks> castleLink;
    engine::Subscription powerOrbSubscription;
    engine::Subscription videoSubscription;
    engine::Subscription loginSubscription;

    // game_building.cpp
    void PointTutorialArrow(const GroundTileScript* tile, glm::vec3 offset, std::string_view term = {});
    void PointTutorialArrowAt(int x, int y, glm::vec3 offset, std::string_view term = {});
    /// As PointTutorialArrow, at one of the open ring's buttons.
    void PointTutorialArrowAtButton(const GroundTileScript* tile, RingButtonSpot spot,
                                    std::string_view term = {});
    void ShowBuildDust(const GroundTileScript& tile);
    void AfterTowerBuilt(TowerScript& tower, GroundTileScript& tile);
    /// The first levels' lessons that wait for a tower to be built go on to their next step.
    void MoveLessonOnAfterBuilding(TowerScript& tower);
    /// What every sale shows on its tile: the dust, the price paid back, and the sound.
    void ShowSale(const GroundTileScript& tile, ResourceLabel paid, int price);
    void SellBuilding(GroundTileScript& tile);
    void ReturnTutorialArrow();
    void CheckMaxUpgradeAchievements();
    bool TwoTap() const;
};

}  // namespace Mox
