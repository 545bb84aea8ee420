/*
 * Fills, re-aims and classifies projectile records. The constructor and the shorter Setup
 * overloads funnel into the longest Setup, which wipes the record before filling it. Status
 * effects such as SetSlowDown therefore have to be applied after Setup, or they are lost. During
 * flight, UpdateDestination copies the target's latest position into DestinationPosition and
 * reports whether the flight goes on.
 */
#include "core/projectile_data.h"

#include "core/battle_actors.h"

namespace Mox::Common {

namespace {

bool TypeBetween(Utils::ProjectileType type, int first, int last) {
    const int value = static_cast<int>(type);
    return value >= first && value <= last;
}

}  // namespace

ProjectileData::ProjectileData(double damage) {
    Setup(damage, Utils::ProjectileType::None);
}

// Returns each field to its initializer in the header. The default constructor does not call
// Setup, so Setup can call this without recursing.
void ProjectileData::Reset() {
    *this = ProjectileData();
}

void ProjectileData::Setup(double damage, float speed, EnemyActor* targetEnemy, glm::vec3 currentPosition,
                           Utils::ProjectileType type, TowerScript* sourceTower, bool goldSupport) {
    Reset();
    Type = type;
    Damage = damage;
    Speed = speed;
    TargetEnemy = targetEnemy;
    SourceTower = sourceTower;
    GoldSupport = goldSupport;
    CurrentPosition = {currentPosition.x, currentPosition.y, 0};
    if (targetEnemy != nullptr) {
        const glm::vec3 target = targetEnemy->Position();
        DestinationPosition = {target.x, target.y, 0};
    }
}

void ProjectileData::Setup(double damage, Utils::ProjectileType type, TowerScript* sourceTower,
                           bool goldSupport) {
    Setup(damage, 0, nullptr, {0, 0, 0}, type, sourceTower, goldSupport);
}

void ProjectileData::Setup(double damage, Utils::ProjectileType type) {
    Setup(damage, type, nullptr, false);
}

void ProjectileData::SetSlowDown(double slowDown, double slowDownDuration) {
    SlowDown = slowDown;
    SlowDownDuration = slowDownDuration;
}

void ProjectileData::SetSlowDownStrong(double slowDown, double slowDownDuration) {
    SlowDownStrong = slowDown;
    SlowDownDurationStrong = slowDownDuration;
}

bool ProjectileData::UpdateDestination() {
    using P = Utils::ProjectileType;
    // Bombs and boulders land where they were aimed; everything else follows its target.
    if (Type == P::FireBomb || Type == P::Earth || Type == P::Spread || Type == P::Concussion) return true;
    // On false, DestinationPosition keeps the last position copied from the target.
    if (TargetEnemy == nullptr || !TargetEnemy->IsActive()) return false;
    const glm::vec3 target = TargetEnemy->Position();
    DestinationPosition = {target.x, target.y, 0};
    return true;
}

bool ProjectileData::IsIceType() const {
    // The range includes both ends and rests on the enumerators' numeric values, so renumbering
    // ProjectileType changes what the family tests answer.
    return TypeBetween(Type, 1, 3);
}
bool ProjectileData::IsFireType() const {
    return TypeBetween(Type, 4, 6);
}
bool ProjectileData::IsLightningType() const {
    return TypeBetween(Type, 7, 9);
}
bool ProjectileData::IsEarthType() const {
    return TypeBetween(Type, 10, 12);
}

}  // namespace Mox::Common
