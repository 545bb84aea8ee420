// The walk: from the portal along the dug tiles, one leg per tile edge, bending through quarter
// circles, up to the castle.

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "battle/enemies/enemy_script.h"
#include "core/game_state.h"
#include "core/utils_state.h"
#include "engine/sprite_renderer.h"

namespace Mox {

using Common::Utils::gameState;

namespace {

/// Over its last stretch into a castle without gates an enemy fades away.
constexpr float CastleFadeDistance = 20;
/// On sticky ground a slow counts this share of its strength.
constexpr double SlowShareOnSticky = 0.5;
/// How much faster a hurried enemy walks.
constexpr double SpeedUpFactor = 1.4;

float PlanarDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2{b.x - a.x, b.y - a.y});
}

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

}  // namespace

float EnemyScript::SpeedFactor() const {
    const Common::EnemyData& ed = *Data;
    if (ed.FreezeDuration > 0 || ed.StunDuration > 0) return 0;
    double f = gameState->SpeedModifier();
    // The strong slow replaces the ordinary one; on sticky ground either counts half.
    const double slow = ed.SlowDownStrong > 0 ? ed.SlowDownStrong : ed.SlowDown > 0 ? ed.SlowDown : 0;
    if (ed.StickyDuration > 0)
        f *= StickyMovementSpeed * (1 - SlowShareOnSticky * slow);
    else
        f *= 1 - slow;
    if (ed.SpeedUpDuration > 0) f *= SpeedUpFactor;
    return static_cast<float>(f);
}

void EnemyScript::Move(float distance) {
    Common::EnemyData& ed = *Data;
    const float r = PlanarDistance(ed.CurrentLocation(), ed.CurrentDestination());
    if (distance < r) {
        StepTowards(distance);
        if (ed.PathIndex == -1 && r < CastleFadeDistance && !gameState->GateActive && !gameState->Gate2Active)
            FadeIntoCastle(r);
        return;
    }
    if (ed.PathIndex < 0) {
        Escape();
        return;
    }
    ed.DecrementPathIndex();
    ed.SetCurrentLocation(ed.CurrentDestination());
    ed.SetOffsetDestination();
    distance -= r;
    // On a straight leg only one destination is passed per frame; what is left is not carried on.
    if (ed.MovingInCircle)
        MoveCircular(distance);
    else
        StepTowards(distance);
}

void EnemyScript::StepTowards(float distance) {
    Common::EnemyData& ed = *Data;
    const glm::vec3 from = ed.CurrentLocation();
    const glm::vec3 to = ed.CurrentDestination();
    const float r = PlanarDistance(from, to);
    if (r <= distance || r <= 0) {
        ed.SetCurrentLocation(to);
        return;
    }
    const float t = distance / r;
    ed.SetCurrentLocation({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0});
}

void EnemyScript::MoveCircular(float distance) {
    Common::EnemyData& ed = *Data;
    while (ed.MovingInCircle) {
        const float swept = ed.Circumference > 0 ? distance * 90 / ed.Circumference : 90;
        const float angle = ed.MovingClockwise ? ed.MovementAngle - swept : ed.MovementAngle + swept;
        const bool passed = ed.MovingClockwise ? angle <= ed.FinishAngle : angle >= ed.FinishAngle;
        if (!passed) {
            ed.MovementAngle = angle;
            distance = 0;
        } else {
            distance = ed.Circumference * std::abs(angle - ed.FinishAngle) / 90;
            ed.MovementAngle = ed.FinishAngle;
            ed.MovingInCircle = false;
        }
        const float a = Radians(ed.MovementAngle);
        ed.SetCurrentLocation(ed.PivotPoint + glm::vec3{ed.Radius * std::cos(a), ed.Radius * std::sin(a), 0});
        // The body faces along the arc: across it when turning clockwise.
        ed.CurrentAngleDestination = ed.MovementAngle;
        if (ed.MovingClockwise) ed.CurrentAngleDestination += ed.FinishAngle < 180 ? 180 : -180;

        if (distance <= 0) return;
        ed.DecrementPathIndex();
        ed.SetOffsetDestination();
    }
    Move(distance);
}

void EnemyScript::TurnTowardsDestination() {
    Common::EnemyData& ed = *Data;
    const float step = ed.RotationSpeed * modifiedDeltaTime;
    const float gap = ed.CurrentAngleDestination - ed.CurrentAngle;
    ed.CurrentAngle =
        std::abs(gap) <= step ? ed.CurrentAngleDestination : ed.CurrentAngle + std::copysign(step, gap);
}

void EnemyScript::FadeIntoCastle(float remaining) {
    const float alpha = std::min(remaining / CastleFadeDistance + 0.15f, 1.0f);
    for (engine::SpriteRenderer* sprite : FadeSpriteList)
        if (sprite != nullptr) sprite->Color.a = alpha;
    // A wounded enemy's bar goes in with it, rather than hang solid in the gateway over a body
    // that is all but gone and then vanish at once.
    for (engine::SpriteRenderer* bar : {HealthBarBackground, HealthBar})
        if (bar != nullptr) bar->Color.a = alpha;
}

void EnemyScript::Escape() {
    EnemyEscaped.emit(*this, Common::EnemyEscapedEventArgs(Data->Strength));
    Deactivate();
}

}  // namespace Mox
