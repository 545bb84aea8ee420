// Which enemies a tower shoots at and where its turret points: the enemies furthest along the
// path while anything is in range, otherwise a slow sweep over the nearest stretch of tunnel.

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "battle/towers/tower_script.h"
#include "core/battle_actors.h"
#include "core/enemy_data.h"
#include "core/game_state.h"
#include "core/mathfx.h"
#include "core/utils_state.h"
#include "core/utils_towers.h"
#include "engine/collider.h"
#include "engine/scene_object.h"

namespace Mox {

namespace {

using Common::Mathfx::RadiansToDegrees;

/// Degrees a turret turns a second of game time towards its target, and over to its idle
/// sweep; faster with a power orb.
constexpr float AimTurn = 120;
constexpr float AimTurnWithOrb = 180;
constexpr float SweepTurn = 30;
constexpr float SweepTurnWithOrb = 45;
/// The share of one sweep across the idle arc made a second of game time.
constexpr float SweepRate = 0.25f;
constexpr float SweepRateWithOrb = 0.55f;
/// With no wave out yet, or no tunnel in reach, a turret watches straight down the shaft.
constexpr float LookDown = 270;

bool Listed(const std::vector<EnemyRef>& list, const Common::EnemyActor* enemy) {
    return std::any_of(list.begin(), list.end(), [enemy](const EnemyRef& entry) { return entry.Is(enemy); });
}

float AngleBetween(glm::vec2 from, glm::vec2 to) {
    return TowerScript::FixAngle(std::atan2(to.y - from.y, to.x - from.x) * RadiansToDegrees);
}

/// The shorter way round from one angle to the other, in degrees.
float AngularDistance(float a, float b) {
    const float d = std::fabs(TowerScript::FixAngle(a) - TowerScript::FixAngle(b));
    return d > 180 ? 360 - d : d;
}

/// One frame's turn of at most maxStep towards the goal in the given direction; true once there.
bool TurnTowards(engine::SceneObject& turret, float current, float goal, float maxStep, bool positive) {
    if (AngularDistance(current, goal) < maxStep) {
        turret.SetLocalRotation(TowerScript::FixAngle(goal));
        return true;
    }
    turret.SetLocalRotation(TowerScript::FixAngle(current + (positive ? maxStep : -maxStep)));
    return false;
}

}  // namespace

float TowerScript::FixAngle(float angle) {
    angle = std::fmod(angle, 360.0f);
    if (angle < 0) angle += 360;
    return angle >= 360 ? 0 : angle;
}

float TowerScript::TurretAngle() const {
    return TurretTransform != nullptr ? FixAngle(TurretTransform->LocalRotation()) : 0;
}

void TowerScript::OnTriggerEnter(engine::Collider& other) {
    if (!IsActive() || other.Object().Tag() != "Enemy") return;
    auto* enemy = other.Object().GetComponent<EnemyActor>();
    if (enemy == nullptr) return;
    if (!Listed(PotentialEnemies, enemy)) PotentialEnemies.emplace_back(enemy);
}

void TowerScript::OnTriggerExit(engine::Collider& other) {
    if (!IsActive() || other.Object().Tag() != "Enemy") return;
    auto* enemy = other.Object().GetComponent<EnemyActor>();
    std::erase(TargetEnemies, EnemyRef(enemy));
    std::erase(PotentialEnemies, EnemyRef(enemy));
}

bool TowerScript::IsEligible(const EnemyActor* enemy, bool skipTargets) const {
    if (enemy == nullptr || !enemy->IsActive()) return false;
    if (skipTargets && Listed(TargetEnemies, enemy)) return false;
    if (enemy->Record().Type == ImmuneElemental) return false;
    return !enemy->IsGhosting() && !enemy->IsShielded();
}

bool TowerScript::IsFurtherAlong(const EnemyActor& candidate, const EnemyActor& best) {
    using Direction = Common::EnemyData::MovementDirection;
    const Common::EnemyData& c = candidate.Record();
    const Common::EnemyData& b = best.Record();
    // Enemies walk towards path index 0, the castle's end of the tunnel.
    if (c.PathIndex != b.PathIndex) return c.PathIndex < b.PathIndex;
    if (c.BossPathIndex < b.BossPathIndex) return true;
    const glm::vec3 cp = candidate.Position();
    const glm::vec3 bp = best.Position();
    switch (c.CurrentDirection) {
        case Direction::North:
            return cp.y > bp.y;
        case Direction::East:
            return cp.x > bp.x;
        case Direction::West:
            return cp.x < bp.x;
    }
    return false;
}

TowerScript::EnemyActor* TowerScript::BestEligible(bool skipTargets, Ranking better) {
    EnemyActor* best = nullptr;
    for (auto i = std::ssize(PotentialEnemies) - 1; i >= 0; --i) {
        EnemyActor* enemy = PotentialEnemies[i].Get();
        if (enemy == nullptr || !enemy->IsActive()) {
            PotentialEnemies.erase(PotentialEnemies.begin() + i);
            continue;
        }
        if (!IsEligible(enemy, skipTargets)) continue;
        // Strict: among equals the first met, the later entry, stays best.
        if (best == nullptr || better(*enemy, *best)) best = enemy;
    }
    return best;
}

TowerScript::EnemyActor* TowerScript::PickBestTarget() {
    return BestEligible(true, IsFurtherAlong);
}

void TowerScript::SetTargets() {
    TargetEnemies.clear();
    while (std::ssize(TargetEnemies) < std::ssize(PotentialEnemies) &&
           std::ssize(TargetEnemies) < MaxTargets) {
        EnemyActor* best = PickBestTarget();
        if (best == nullptr) break;
        TargetEnemies.emplace_back(best);
    }
}

bool TowerScript::HasTurret() const {
    return TurretTransform != nullptr && !Common::Utils::IsLightningTowerType(Type);
}

void TowerScript::UpdateTurret(float gameTime) {
    if (!HasTurret()) {
        pointingAtTarget = true;
        return;
    }
    pointingAtTarget = false;
    if (!TargetEnemies.empty() && (TargetEnemies[0].Get() == nullptr || !TargetEnemies[0]->IsActive()))
        TargetEnemies.clear();
    const float turret = TurretAngle();
    if (TargetEnemies.empty()) {
        if (idleRotationCounter <= 0) UpdateIdle(gameTime, turret);
        return;
    }
    const glm::vec3 target = TargetEnemies[0]->Position();
    const glm::vec3 self = Object().LocalPosition();
    const float a = AngleBetween({self.x, self.y}, {target.x, target.y});
    targetAngle = a;
    rotatePositive = (a < turret ? a + 360 : a) - turret <= 180;
    rotationAmount = gameTime * (hasPowerCrystal ? AimTurnWithOrb : AimTurn);
    pointingAtTarget = TurnTowards(*TurretTransform, turret, a, rotationAmount, rotatePositive);
}

void TowerScript::UpdateIdle(float gameTime, float turret) {
    const float idle = idleRotationCenterPosition;
    if (!idleActive) {
        idleScanning = false;
        idleActive = true;
        idleOffsetCounter = 0;
        targetAngle = idle < turret ? idle + 360 : idle;
        rotatePositive = targetAngle - turret <= 180;
        idleRotationCenterPositionAdjusted =
            FixAngle(idle + (rotatePositive ? idleOffsetAmount : -idleOffsetAmount));
    }
    if (!idleScanning) {
        rotationAmount = gameTime * (hasPowerCrystal ? SweepTurnWithOrb : SweepTurn);
        if (TurnTowards(*TurretTransform, turret, idleRotationCenterPositionAdjusted, rotationAmount,
                        rotatePositive)) {
            idleScanning = true;
            rotatePositive = !rotatePositive;
        }
        return;
    }
    idleOffsetCounter += gameTime * (hasPowerCrystal ? SweepRateWithOrb : SweepRate);
    if (idleOffsetCounter >= 1) {
        idleOffsetCounter = 0;
        rotatePositive = !rotatePositive;
    }
    const float from = rotatePositive ? -idleOffsetAmount : idleOffsetAmount;
    const float offset = Common::Mathfx::Hermite(from, -from, idleOffsetCounter);
    TurretTransform->SetLocalRotation(FixAngle(idle + offset));
}

void TowerScript::SetNewIdleCenterPosition(float angle) {
    angle = FixAngle(angle);
    if (angle == idleRotationCenterPosition) return;
    idleRotationCenterPosition = angle;
    // The turret moves over to the new sweep once the wait after its last volley is over.
    idleActive = false;
}

void TowerScript::SetIdlePosition() {
    const Common::GameState* state = Common::Utils::gameState.get();
    if (state == nullptr) return;
    if (state->WaveNumber == 0 || state->Path.empty()) {
        SetNewIdleCenterPosition(LookDown);
        return;
    }
    // From the tunnel's end back to the castle: the first stretch in reach is where enemies
    // will first come into range.
    for (auto i = std::ssize(state->Path) - 1; i >= 0; --i) {
        const Common::GroundTile* tile = state->Path[i];
        if (tile == nullptr || !ReachesTile(*tile)) continue;
        const glm::vec3 self = Object().LocalPosition();
        const glm::vec3 at = tile->Position();
        SetNewIdleCenterPosition(AngleBetween({self.x, self.y}, {at.x, at.y}));
        return;
    }
    SetNewIdleCenterPosition(LookDown);
}

bool TowerScript::ReachesTile(const Common::GroundTile& tile) const {
    const glm::vec3 c = tile.Position();
    const float reach = ModifiedRange();
    auto within = [&](float dx, float dy) {
        return glm::distance(position2d, {c.x + dx, c.y + dy}) <= reach;
    };
    auto pair = [&](float x1, float y1, float x2, float y2) { return within(x1, y1) || within(x2, y2); };
    // Points on the two walking lanes, 15 units either side of the tunnel's middle, at the
    // tile's centre and where it opens to its neighbours.
    if (within(0, 0)) return true;
    if (tile.DugNorth && pair(15, 50, -15, 50)) return true;
    if (tile.DugEast && pair(50, 15, 50, -15)) return true;
    if (tile.DugSouth && pair(15, -50, -15, -50)) return true;
    if (tile.DugWest && pair(-50, 15, -50, -15)) return true;
    if (tile.DugNorth && tile.DugSouth) return pair(15, 0, -15, 0);
    if (tile.DugEast && tile.DugWest) return pair(0, 15, 0, -15);
    return false;
}

}  // namespace Mox
