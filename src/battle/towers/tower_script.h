#pragma once
/// A tower the player has built on undug ground. It knows its kind and level, the numbers that
/// follow from them, the bonuses of connected supports, stacking and a power orb, and the
/// experience it gathers by firing. Every frame it keeps the enemies inside its range circle,
/// picks those furthest along the path, turns its turret and fires pooled shots at them; while
/// nothing is in range its turret sweeps slowly over the tunnel it guards.
///
/// The numbers and levels live in tower_stats.cpp, the looks in tower_sprites.cpp, the choice
/// of targets and the turret in tower_targeting.cpp, and the frame with its volleys in
/// tower_firing.cpp.

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "battle/towers/enemy_ref.h"
#include "core/managed_collection_pool.h"
#include "core/utils_enums.h"
#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class CircleCollider;
class Collider;
class Random;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Mox::Common {
class EnemyActor;
class GroundTile;
struct ProjectileData;
}  // namespace Mox::Common

namespace Mox {

class TowerPowerOrbScript;

class TowerScript : public engine::Component {
  public:
    using TowerType = Common::Utils::TowerType;
    using SupportType = Common::Utils::SupportType;
    using EnemyActor = Common::EnemyActor;

    // Set by the tower's builder.
    engine::SpriteRenderer* BaseSprite = nullptr;
    engine::SpriteRenderer* ColorBaseSprite = nullptr;
    engine::SpriteRenderer* FlashSprite = nullptr;
    engine::SpriteRenderer* ChargeSprite = nullptr;
    engine::SpriteRenderer* BottomSprite = nullptr;
    engine::SpriteRenderer* TopSprite = nullptr;
    engine::SpriteRenderer* TopCapSprite = nullptr;
    engine::SpriteRenderer* FreezeSprite = nullptr;
    /// The bouncing arrow over a tower that may be upgraded.
    engine::SceneObject* UpgradeArrow = nullptr;
    engine::SpriteRenderer* MeterSprite = nullptr;
    engine::SpriteRenderer* LightningSprite1 = nullptr;
    engine::SpriteRenderer* LightningSprite2 = nullptr;
    engine::SceneObject* TurretTransform = nullptr;
    engine::SpriteRenderer* TurretSprite = nullptr;
    engine::SpriteRenderer* TurretSpriteEffect1 = nullptr;
    engine::SpriteRenderer* TurretSpriteEffect2 = nullptr;
    Common::TemplateBuilder AttachedPowerOrbTemplate;
    engine::SceneObject* ProjectileSpawnPoint = nullptr;
    engine::CircleCollider* RangeCollider = nullptr;
    engine::SceneObject* PowerOrbSelection = nullptr;

    TowerType Type = TowerType::None;
    int Level = 1;
    /// Gathered since the tower was built; an upgrade keeps it.
    double XP = 0;
    double XPRequirement_PreviousLevel = -1;
    double XPRequirement_NextLevel = -1;
    Common::GroundTile* GroundTile = nullptr;
    double XPPerSecond = 4.8;
    double XPSkillBonus = 0;
    std::vector<EnemyRef> PotentialEnemies;
    std::vector<EnemyRef> TargetEnemies;
    int MaxTargets = 1;
    float CoolDownTime = 0;
    float CoolDownCounter = 0;
    float ChargeCooldown = 10;
    float ChargeCooldownCounter = 0;
    double ChargeDamageMultiplier = 1;
    Common::Utils::EnemyType ImmuneElemental = Common::Utils::EnemyType::None;
    double BaseDamageSupportBonus = 0;
    double BaseXPSupportBonus = 0;
    double BaseRangeSupportBonus = 0;
    /// Written by the battle whenever the number of towers of this element changes.
    double StackingBonusPercentage = 0;
    int DamageSupportBonusCount = 0;
    int XPSupportBonusCount = 0;
    int RangeSupportBonusCount = 0;
    int GoldSupportBonusCount = 0;
    engine::Event<TowerScript*> TowerCanUpgrade;

    // Placing, levels and bonuses.
    void Activate(TowerType type, Common::GroundTile* gts, engine::SceneObject* parent);
    void Upgrade(TowerType newType, int newLevel);
    void SetSupportBonus(SupportType type);
    void RemoveSupportBonus(SupportType type);
    void GiveBonusXP(double xp);
    /// False when an orb is already attached: a tower carries one at most.
    bool AddPowerCrystal();
    void ShowPowerOrbSelection(bool show);
    double CurrentDamageBonus() const { return DamageSupportBonusCount > 0 ? BaseDamageSupportBonus : 0; }
    double CurrentXPBonus() const { return XPSupportBonusCount > 0 ? BaseXPSupportBonus : 0; }
    double CurrentRangeBonus() const { return RangeSupportBonusCount > 0 ? BaseRangeSupportBonus : 0; }
    float ModifiedRange() const { return baseRange * static_cast<float>(1 + CurrentRangeBonus()); }
    bool HasAllSupportTypesConnected() const;
    bool IsActive() const;
    void Deactivate();
    bool HasPowerCrystal() const { return hasPowerCrystal; }
    TowerPowerOrbScript* PowerOrb() const { return powerOrbScript; }

    // Aiming and firing.
    void Freeze(float freezeTime);
    bool IsFrozen() const { return freezeCounter > 0; }
    void SetIdlePosition();
    void SetNewIdleCenterPosition(float angle);
    static float FixAngle(float angle);
    /// The aim the turret sweeps about while nothing is in range.
    float IdleAngle() const { return idleRotationCenterPosition; }
    float TurretAngle() const;
    bool DidFire() const { return didFire; }
    double DamageLow() const { return damageLow; }
    double DamageHigh() const { return damageHigh; }
    float Speed() const { return speed; }
    float SlowDownAmount() const { return slowDownAmount; }
    Common::Utils::ProjectileType GetProjectileType() const { return projectileType; }
    /// The damage a shot of rolled damage d deals with this tower's orb and bonuses.
    double ShotDamage(double d) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    // tower_stats.cpp
    void SetLevelRequirements();
    void SetBasicStats();
    void AddXP(double gain);
    double XPGain(double base) const;
    void GainVolleyXP();
    void GainChargeXP();
    void CheckForUpgrade();
    float OrbSpeed() const;
    // tower_sprites.cpp
    void UpdateSprites(bool resetTurretPosition);
    // tower_targeting.cpp
    bool IsEligible(const EnemyActor* enemy, bool skipTargets) const;
    static bool IsFurtherAlong(const EnemyActor& candidate, const EnemyActor& best);
    /// The eligible enemy in reach that ranks first, dropping the gone from the list on the way.
    using Ranking = bool (*)(const EnemyActor& candidate, const EnemyActor& best);
    EnemyActor* BestEligible(bool skipTargets, Ranking better);
    EnemyActor* PickBestTarget();
    void SetTargets();
    bool HasTurret() const;
    void UpdateTurret(float gameTime);
    void UpdateIdle(float gameTime, float turret);
    bool ReachesTile(const Common::GroundTile& tile) const;
    // tower_firing.cpp
    void Thaw();
    void FireVolley();
    double RollDamage();
    void LaunchShot(EnemyActor* target, double damage, Common::Utils::ProjectileType type, bool volley);
    void AddElementExtras(Common::ProjectileData& pd);
    void AddKindExtras(Common::ProjectileData& pd);
    void UpdateCharging(float gameTime);
    EnemyActor* HealthiestEligible();
    void UpdateEffects(float gameTime, float realTime);
    void UpdateLightningEffects(float gameTime, float realTime);

    glm::vec4 flashColorLightning{1, 1, 1, 0};
    glm::vec4 flashColorTurret1{1, 1, 1, 0};
    glm::vec4 flashColorTurret2{1, 1, 1, 0};
    glm::vec4 pulseColor{1, 1, 1, 0};
    engine::Random* random = nullptr;
    float retargetCounter = 0;
    float freezeCounter = 0;
    float idleRotationCenterPosition = 180;
    float idleRotationCenterPositionAdjusted = 180;
    bool rotatePositive = true;
    float idleRotationCounter = 5;
    float idleOffsetAmount = 12;
    float idleOffsetCounter = 0;
    bool idleScanning = false;
    bool idleActive = false;
    float targetAngle = 0;
    float rotationAmount = 0;
    bool pointingAtTarget = false;
    bool didFire = false;
    double damageLow = 0;
    double damageHigh = 0;
    float speed = 0;
    float baseRange = 0;
    float slowDownAmount = 0;
    float slowDownDuration = 0;
    bool allowDoubleFire = true;
    bool hasPowerCrystal = false;
    Common::Utils::ProjectileType projectileType = Common::Utils::ProjectileType::None;
    glm::vec2 position2d{0, 0};
    TowerPowerOrbScript* powerOrbScript = nullptr;
    bool upgradeArrowShown = false;
};

}  // namespace Mox
