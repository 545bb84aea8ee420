#include "battle/items/movement_script.h"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "core/battle_actors.h"
#include "core/game_state.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "engine/scene_object.h"
#include "engine/time.h"

namespace Mox {

namespace {

constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180;

Common::GameState* State() {
    return Common::Utils::gameState.get();
}

}  // namespace

void MovementScript::Activate(glm::vec3 startLocation, float speed, MissileTriggerScript* trigger,
                              engine::SceneObject* visualTransform) {
    missileTrigger = trigger;
    Speed = speed;
    visual = visualTransform;
    PathIndex = 0;
    CurrentLocation = startLocation;
    Activated = true;
    // The first leg runs from the entry tile to the top edge of the first dug tile. With nothing
    // dug yet the item has nowhere to go and goes off where it stands.
    const Common::GameState* state = State();
    if (state != nullptr && state->Path.size() >= 2)
        CurrentDestination = state->Path[1]->Position() + glm::vec3(0, Radius, 0);
    else
        CurrentDestination = startLocation;
    Move();
}

void MovementScript::SetNextExplosion(int explosionNumber, float distance) {
    FinalDistanceCounter = distance;
    MoveSetDistance = true;
    ExplosionNumber = explosionNumber;
}

void MovementScript::Update() {
    const Common::GameState* state = State();
    if (state == nullptr || state->Paused || !Activated) return;
    Move();
}

void MovementScript::Move() {
    const Common::GameState* state = State();
    const float modifier = state != nullptr ? state->SpeedModifier() : 1.0f;
    float distance = Speed * engine::Time::DeltaTime() * modifier;
    bool staged = false;
    if (MoveSetDistance) {
        // A staged blast goes off exactly at its distance; the rest of the frame's travel is lost.
        if (distance >= FinalDistanceCounter) {
            distance = FinalDistanceCounter;
            FinalDistanceCounter = 0;
            staged = true;
        } else {
            FinalDistanceCounter -= distance;
        }
    }
    if (MovingInCircle)
        MoveCircular(distance);
    else
        MoveStraight(distance);
    ApplyTransform();
    if (staged) RaiseExplode();
}

void MovementScript::RaiseExplode() {
    if (!Activated) return;
    // The blast goes off where the item is now, not where it was last drawn.
    ApplyTransform();
    Explode.emit(ExplosionNumber);
}

void MovementScript::ApplyTransform() {
    Object().SetLocalPosition(CurrentLocation);
    // The flight faces along its heading: 180 south, 270 east, 90 west.
    Object().SetLocalRotation(MovementAngle + (MovingClockwise ? 180.0f : 0.0f));
}

void MovementScript::MoveStraight(float distance) {
    const float left = glm::distance(CurrentLocation, CurrentDestination);
    if (distance < left) {
        CurrentLocation += (CurrentDestination - CurrentLocation) * (distance / left);
        return;
    }
    CurrentLocation = CurrentDestination;
    ++PathIndex;
    SetDestination();
    const float rest = distance - left;
    if (MovingInCircle)
        MoveCircular(rest);
    else
        StepTowardsDestination(rest);
}

void MovementScript::StepTowardsDestination(float distance) {
    const float left = glm::distance(CurrentLocation, CurrentDestination);
    if (left <= distance) {
        CurrentLocation = CurrentDestination;
        return;
    }
    CurrentLocation += (CurrentDestination - CurrentLocation) * (distance / left);
}

void MovementScript::MoveCircular(float distance) {
    while (MovingInCircle) {
        const float degrees = distance * 90 / Circumference;
        MovementAngle += MovingClockwise ? -degrees : degrees;
        const bool finished = MovingClockwise ? MovementAngle <= FinishAngle : MovementAngle >= FinishAngle;
        if (!finished) {
            PlaceOnCorner();
            return;
        }
        const float overshoot = std::abs(MovementAngle - FinishAngle);
        MovementAngle = FinishAngle;
        MovingInCircle = false;
        PlaceOnCorner();
        distance = overshoot / 90 * Circumference;
        if (distance <= 0) return;
        ++PathIndex;
        SetDestination();
        if (!MovingInCircle) {
            MoveStraight(distance);
            return;
        }
    }
}

void MovementScript::PlaceOnCorner() {
    const float a = MovementAngle * DegreesToRadians;
    CurrentLocation = {PivotPoint.x + Radius * std::cos(a), PivotPoint.y + Radius * std::sin(a),
                       PivotPoint.z};
}

void MovementScript::StartCorner(glm::vec3 pivot, float from, float to, bool clockwise) {
    MovingInCircle = true;
    PivotPoint = pivot;
    StartAngle = from;
    FinishAngle = to;
    MovingClockwise = clockwise;
    MovementAngle = StartAngle;
}

void MovementScript::SetDestination() {
    const Common::GameState* state = State();
    if (state == nullptr) {
        RaiseExplode();
        return;
    }
    const auto& path = state->Path;
    const int last = static_cast<int>(path.size()) - 1;
    if (PathIndex > last + 1 || path.empty()) {
        RaiseExplode();
        return;
    }
    if (PathIndex == last + 1) {
        if (!state->BossTileDug) {
            RaiseExplode();
            return;
        }
        // Straight down out of the last tile into the boss cavern.
        CurrentDirection = MovementDirection::South;
        CurrentDestination = path[last]->Position() + glm::vec3(0, -BossDrop, 0);
        return;
    }

    const glm::vec3 c = path[PathIndex]->Position();
    glm::vec3 next = PathIndex < last ? path[PathIndex + 1]->Position() : PastTheEnd(c, state->BossTileDug);
    next.z = c.z;
    HeadFor(c, next);
}

glm::vec3 MovementScript::PastTheEnd(glm::vec3 c, bool cavernOpen) const {
    // Aim half a tile on in the heading, so the item stops at the centre. With the cavern open
    // below, the cavern takes the place of a next tile, so the item turns down through the floor
    // of the last tile instead of doubling back to its centre.
    glm::vec3 next = c;
    if (cavernOpen)
        next.y -= Common::Utils::GroundTileSize;
    else if (CurrentDirection == MovementDirection::South)
        next.y -= Radius;
    else
        next.x += CurrentDirection == MovementDirection::East ? Radius : -Radius;
    return next;
}

void MovementScript::HeadFor(glm::vec3 c, glm::vec3 next) {
    const float r = Radius;
    if (next.x > c.x) {
        if (CurrentDirection == MovementDirection::South)
            StartCorner({c.x + r, c.y + r, c.z}, 180, 270, false);
        CurrentDestination = {next.x - r, next.y, next.z};
        CurrentDirection = MovementDirection::East;
    } else if (next.x < c.x) {
        if (CurrentDirection == MovementDirection::South)
            StartCorner({c.x - r, c.y + r, c.z}, 360, 270, true);
        CurrentDestination = {next.x + r, next.y, next.z};
        CurrentDirection = MovementDirection::West;
    } else {
        if (CurrentDirection == MovementDirection::East)
            StartCorner({c.x - r, c.y - r, c.z}, 90, 0, true);
        else if (CurrentDirection == MovementDirection::West)
            StartCorner({c.x + r, c.y - r, c.z}, 90, 180, false);
        CurrentDestination = {next.x, next.y + r, next.z};
        CurrentDirection = MovementDirection::South;
    }
}

}  // namespace Mox
