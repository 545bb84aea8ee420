#pragma once
/// All the numbers of one enemy on the field: kind and level, statistics, status timers and
/// immunities, sprite names, and where it is along the tunnel with the geometry of the turn it
/// is taking. Made fresh for every enemy by the enemy catalogue; the battle's actor changes it
/// every frame.

#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/projectile_data.h"
#include "core/utils_enums.h"

namespace Mox {
class TowerScript;
}

namespace Mox::Common {

class EnemyData {
  public:
    enum class MovementDirection { East, West, North };

    glm::vec3 CurrentLocation() const { return _CurrentLocation; }
    /// The enemy's own drawing layer is always the z.
    void SetCurrentLocation(glm::vec3 value) { _CurrentLocation = {value.x, value.y, ZIndex}; }
    glm::vec3 CurrentDestination() const { return _CurrentDestination; }
    void SetCurrentDestination(glm::vec3 value) { _CurrentDestination = {value.x, value.y, ZIndex}; }

    void SetOriginalLocations();
    void SetSpriteAndAnimationNames();
    /// The end of the next leg with the lane's offset, and the quarter turn where the tunnel bends.
    void SetOffsetDestination();
    void DecrementPathIndex();
    void SetDirection(MovementDirection newDirection);
    void AdjustDestinationAngle(float primaryAngle);
    void FixCurrentAngle();
    void SetupCircleMovement(float startAngle, float finishAngle, float radius, glm::vec3 pivotPoint);
    /// The Destroyer and the final boss: never healed nor hurried, with bars and shadows of
    /// their own.
    bool IsBoss() const { return Type == Utils::EnemyType::Destroyer || Type == Utils::EnemyType::FinalBoss; }

    float ZIndex = 0;
    float MovementOffset = 0;
    int PathIndex = 0;
    int BossPathIndex = -1;
    double Speed = 0;
    float RotationSpeed = 0;
    double Health = 0;
    double MaxHealth = 0;
    double GoldValue = 0;
    double Armor = 0;
    int Strength = 1;
    bool IsLightningResist = false;
    bool IsGhost = false;
    bool IsTaunt = false;
    bool IsSpawner = false;
    bool IsTurtle = false;
    bool IsFreeze = false;
    bool IsSpeedUp = false;
    bool IsDestroyTower = false;
    bool IsFlying = false;
    float GhostCounter = 0;
    float GhostCooldownCounter = 0;
    float TurtleCounter = 0;
    int SpawnCount = 0;
    float SpawnCounter = 0;
    float FreezeCounter = 0;
    float SpeedUpCounter = 0;
    float DestroyTowerCounter = 0;
    float ShieldCounter = 0;
    float HealthTickCounter = 5;
    float BurnTickCounter = 1;
    float EffectScaleOffset = 0;
    float EffectScaleX = 1;
    float EffectScaleY = 1;
    float SpawnCooldown = 15;
    float SpawnCooldownInterval = 1.5f;
    float SpeedUpCooldown = 15;
    float FireballCooldown = 15;
    float DestroyTowerCooldown = 15;
    float DestroyTowerRange = 350;
    std::string SpriteName;
    std::string RagdollName;
    std::optional<std::string> ShadowName;  // none for kinds without a shadow
    std::optional<std::string> AnimationName;
    std::string LocalisationKey;
    bool MovingInCircle = false;
    bool MovingClockwise = false;
    float StartAngle = 0;
    float FinishAngle = 0;
    float MovementAngle = 0;
    float CurrentAngle = 0;
    float CurrentAngleDestination = 0;
    float Circumference = 0;
    float Radius = 0;
    glm::vec3 PivotPoint{0, 0, 0};
    MovementDirection PreviousDirection = MovementDirection::North;
    MovementDirection CurrentDirection = MovementDirection::North;
    double SlowDown = 0;
    double SlowDownDuration = 0;
    double SlowDownStrong = 0;
    double SlowDownDurationStrong = 0;
    double FreezeDuration = 0;
    double StickyDuration = 0;
    double AcidDuration = 0;
    double IgniteDuration = 0;
    double StunDuration = 0;
    double SpeedUpDuration = 0;
    double FirebombGlowDuration = 0;
    bool SpeedUpImmune = false;
    bool FreezeImmune = false;
    bool SlowDownImmune = false;
    bool AcidImmune = false;
    bool StickyImmune = false;
    bool StunImmune = false;
    bool IgniteImmune = false;
    bool ShieldImmune = false;
    float FireballImmuneCounter = 0;
    Utils::EnemyType Type = Utils::EnemyType::None;
    int Level = 0;

  private:
    /// The two tile centres of the leg ahead, from the far one back to the near one; false
    /// when the path has no such leg.
    bool NextLeg(glm::vec3& from, glm::vec3& to);
    /// Heads along the leg, with a quarter turn first where it bends; returns the leg's end in
    /// the enemy's lane.
    glm::vec3 TurnOnto(glm::vec3 from, glm::vec3 to);

    glm::vec3 OriginalLocation{0, 0, 0};
    glm::vec3 OriginalDestination{0, 0, 0};
    glm::vec3 _CurrentLocation{0, 0, 0};
    glm::vec3 _CurrentDestination{0, 0, 0};
};

/// A kill: what it pays, who made it, and how the body flies.
struct EnemyKilledEventArgs {
    double GoldValue = 0;
    TowerScript* KillingTower = nullptr;
    Utils::ProjectileType KillingPojectileType = Utils::ProjectileType::None;
    bool ApplySupportBonus = false;
    const EnemyData* Data = nullptr;
    glm::vec2 World2DPosition{0, 0};
    float Angle = 0;
    std::optional<Common::ExplosionForce> ExplosionForce;
};

/// An enemy reaching the castle, with the castle towers it takes.
struct EnemyEscapedEventArgs {
    explicit EnemyEscapedEventArgs(int strength) : EnemyStrength(strength) {}
    int EnemyStrength = 1;
};

/// A releasing enemy asks for a new one beside it.
struct SpawnEnemyEventArgs {
    const EnemyData* Data = nullptr;
    Utils::EnemyType SpawnType = Utils::EnemyType::None;
    int SpawnLevel = 1;
    Utils::EnemyMoveType SpawnMoveType = Utils::EnemyMoveType::Center;
};

}  // namespace Mox::Common
