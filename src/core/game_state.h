#pragma once
/// The one level being played: resources in hand, the castle's towers and gates, the counters
/// that price new buildings, the dig depth and the waves it has opened, the enemies on the field
/// and their path, the end state, pause and speed, and the relic bonuses that make this play's
/// enemies stronger. Built afresh for every start of a level; the battle reads and writes its
/// fields directly.
///
/// The state owns none of the things its pointers name: the enemies, the tunnel's tiles and the
/// pools are objects of the battle scene, and the spawn groups belong to `LevelDefinition`. An
/// enemy leaves `ActiveEnemies` (and `FinalBoss`) as it dies or escapes. The state itself lasts
/// until the short scene between the battle and the next one drops it, so once the battle's
/// scene has gone its pointers are not to be followed.

#include <chrono>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/level_definition.h"
#include "core/utils_enums.h"
#include "engine/event.h"
#include "engine/random.h"

namespace Mox::Common {

class EnemyActor;
class GroundTile;
class ObjectPoolManager;
struct ProjectileData;

class GameState {
  public:
    enum class EndGameState { None, BossKilled, StonesZero, DeadEnd, Surrendered };

    static constexpr double MaximumGold = 9999;
    static constexpr int MaximumCrystal = 9999;
    static constexpr int MaximumPowerCrystals = 99;

    explicit GameState(Common::LevelDefinition definition);
    // The running groups point into the level's own list, so a state stays where it was made.
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    /// Every timer of the level runs at the frame time times this.
    float SpeedModifier() const { return speedMode ? 3.5f : 1.5f; }
    double Gold() const { return _gold; }
    void SetGold(double value);
    int Crystal() const { return _crystal; }
    void SetCrystal(int value);
    int PowerCrystals() const { return _powerCrystals; }
    /// Raises PowerOrbsUpdated with the value as given, before the cap, on every assignment.
    void SetPowerCrystals(int value);
    int RelicsCollected() const;

    /// Opens the spawn groups of the current dig depth; true while any group is still releasing.
    bool SetNextEnemyData(float startDelay);
    void IncrementEnemyKillCount() { ++EnemiesKilled; }
    bool BuyTower(Utils::TowerType type, int cost);
    bool BuySupport(Utils::SupportType type, int cost);
    bool BuyTrap(int cost);
    bool SpendGold(int cost);
    void SellTower(Utils::TowerType type, int sellPrice);
    void SellSupportTower(Utils::SupportType type, int sellPrice);
    int GeTowerCount() const;
    /// The towers of an element now standing: 0 ice, 1 fire, 2 lightning, 3 earth.
    int TowersStanding(int element) const;
    int GetSupportCount() const;
    double GetStackingBonusPercentage(Utils::TowerType type) const;
    /// Each enemy activated later is drawn in front of all before it.
    float GetEnemyZIndex(bool isFlying, bool isOnTop);
    /// How much nearer than a walker each flyer is drawn.
    static constexpr float FlyerDepthLead = 0.25f;
    void DealSplashDamage(glm::vec2 worldOrigin, float radius, ProjectileData& pd, float stunDuration,
                          bool damageFallOff, EnemyActor* targetEnemy);
    void FreezeAllEnemies();
    void CreateBossPath(glm::vec3 origin);
    void LogSecondsPlayed(bool isPausing);
    void UpdateSecondsPlayed();
    int GetTotalGameTime();
    GroundTile* GetPreviousTileInPath(const GroundTile* gts) const;

    double SurvivalScore = 0;
    bool Relic1 = false;
    bool Relic2 = false;
    bool Relic3 = false;
    bool Relic4 = false;
    int Relics = 0;
    int RelicCount = 0;
    int DiamondsMined = 0;
    int DiamondsSpent = 0;
    int TowersRemaining = 10;
    int TowersRemainingMax = 10;
    int WaveNumber = 0;
    int WaveCount = 0;
    bool GateActive = true;
    bool Gate2Active = false;
    int SecondsPlayed = 0;
    std::chrono::system_clock::time_point SecondsPlayedTime;
    int GameCastle = 0;
    Common::LevelDefinition LevelDefinition;
    int iceBuilt = 0;
    int fireBuilt = 0;
    int lightningBuilt = 0;
    int earthBuilt = 0;
    int damageBuilt = 0;
    int XPBuilt = 0;
    int rangeBuilt = 0;
    int goldBuilt = 0;
    int trapsBuilt = 0;
    int EnemiesKilled = 0;
    int MineDetonationCount = 0;
    int EnemySpawnGroundLevel = 0;
    int NextEnemySpawnGroundLevel = 0;
    /// The very groups of LevelDefinition.EnemySpawns, so counting down here counts down there.
    std::vector<EnemySpawnData*> CurrentEnemySpawnData;
    std::vector<EnemyActor*> ActiveEnemies;
    bool EndGame = false;
    bool MuteGameAudio = false;
    int BossY = -1;
    bool BossTileDug = false;
    bool Paused = false;
    bool SelectionLocked = true;
    EndGameState EndState = EndGameState::None;
    bool RelicMode = false;
    bool SurvivalMode = false;
    bool MapCollected = false;
    bool MapAlreadyCollected = false;
    bool RelicAlreadyCollected = false;
    bool SpawnOppositeSide = false;
    EnemyActor* FinalBoss = nullptr;
    bool FinalBossMode = false;
    bool OfferingVideoAd = false;
    bool PowerOrbMode = false;
    /// Each relic piece dug in this play makes the enemies of its kind this much more: more of
    /// them, sooner and faster, tougher, or paying this much less gold.
    static constexpr double RelicBonusStep = 0.25;
    int skullEnemyCountBonus = 0;
    int skullEnemySpeedBonus = 0;
    int skullEnemyHPBonus = 0;
    int skullEnemyGoldBonus = 0;
    bool tutorial01_ShowDigHelp = false;
    bool tutorial01_BuildIceTower = false;
    bool tutorial01_BuildFireTower = false;
    bool tutorial01_DigEnemies = false;
    bool tutorial01_AffordTower = false;
    bool tutorial02_ShowGameSpeed = false;
    bool tutorial02_CanUpgradeTower = false;
    bool tutorial02_UpgradeATower = false;
    glm::vec3 tutorial02_UpgradeATowerPosition{0, 0, 0};
    bool tutorial03_BuildIce = false;
    bool tutorial03_BuildLightning = false;
    bool tutorial03_BuildRange = false;
    bool tutorial05_BuildTrap = false;
    bool tutorial05_TrapSummary = false;
    bool levelHasIceElementals = false;
    bool levelHasFireElementals = false;
    bool levelHasLightningElementals = false;
    bool levelHasEarthElementals = false;
    Utils::EnemyType NewlySeenEnemy = Utils::EnemyType::None;
    int NewlySeenEnemyLevel = 0;
    std::vector<GroundTile*> Path;
    std::vector<glm::vec3> BossPath;
    engine::Random random;
    ObjectPoolManager* ObjectPool = nullptr;
    bool speedMode = false;
    /// Sender: the number of power orbs as assigned, before the cap.
    engine::Event<int> PowerOrbsUpdated;

  private:
    /// The count of built towers of the kind's element, or of supports of the kind, that prices
    /// the next one; null for a kind that is not counted.
    int* BuiltCounter(Utils::TowerType type);
    int* BuiltCounter(Utils::SupportType type);
    bool SpendCrystal(int cost);

    double _gold = 200;
    int _crystal = 0;
    int _powerCrystals = 0;
    float _enemyZIndex = 0;
};

}  // namespace Mox::Common
