#pragma once
/// Everything that hurts, heals or hinders an enemy reaches it as one of these: a tower's shot, a
/// trap or missile blast, a burn tick, an item. It carries the damage, the status effects, who
/// fired it, where it flies, and the push a splash gives to the bodies of the enemies it kills.

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/utils_enums.h"

namespace Mox {
class TowerScript;
}

namespace Mox::Common {

class EnemyActor;

struct ExplosionForce {
    ExplosionForce() = default;
    ExplosionForce(glm::vec2 origin, float force, float radius)
        : Origin(origin), Force(force), Radius(radius) {}

    glm::vec2 Origin{0, 0};
    float Force = 0;
    float Radius = 0;
};

struct ProjectileData {
    ProjectileData() = default;
    explicit ProjectileData(double damage);

    void Reset();
    void Setup(double damage, float speed, EnemyActor* targetEnemy, glm::vec3 currentPosition,
               Utils::ProjectileType type, TowerScript* sourceTower, bool goldSupport);
    void Setup(double damage, Utils::ProjectileType type, TowerScript* sourceTower, bool goldSupport);
    void Setup(double damage, Utils::ProjectileType type);
    void SetSlowDown(double slowDown, double slowDownDuration);
    void SetSlowDownStrong(double slowDown, double slowDownDuration);
    /// Keeps a homing shot on its target; false when the target is gone and the flight ends.
    bool UpdateDestination();

    bool IsIceType() const;
    bool IsFireType() const;
    bool IsLightningType() const;
    bool IsEarthType() const;

    double Damage = 0;
    float Speed = 0;
    double SlowDown = 0;
    double SlowDownDuration = 0;
    double SlowDownStrong = 0;  // wins over SlowDown while it lasts
    double SlowDownDurationStrong = 0;
    double FreezeDuration = 0;
    double AcidDuration = 0;
    double StickyDuration = 0;
    double IgniteDuration = 0;
    double SpeedUpDuration = 0;
    TowerScript* SourceTower = nullptr;
    bool GoldSupport = false;
    bool Critical = false;
    bool ForceFreeze = false;
    EnemyActor* TargetEnemy = nullptr;
    glm::vec3 CurrentPosition{0, 0, 0};
    glm::vec3 DestinationPosition{0, 0, 0};
    glm::vec3 CurrentRotation{0, 0, 0};
    Utils::ProjectileType Type = Utils::ProjectileType::None;
    double HealPercentage = 0;
    glm::vec3 RotationSpeed{0, 0, 0.03f};
    float fadeOutCounter = 1;
    std::optional<Common::ExplosionForce> ExplosionForce;
};

}  // namespace Mox::Common
