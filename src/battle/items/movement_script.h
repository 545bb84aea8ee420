#pragma once
/// Carries a missile or fireball down the dug tunnel. Each tile is crossed from the edge the item
/// came in by to the edge towards the next tile: straight when the heading stays, along a quarter
/// circle round the tile's corner when it turns. At the tunnel's end the item stops at the centre
/// of the last tile (or, with the boss cavern open, drops 335 units below it) and asks to explode.
/// A missile that has gone off once also counts down the distance to its next blast here, so its
/// staged blasts are spaced along the tunnel, corners included.

#include <numbers>

#include <glm/vec3.hpp>

#include "core/utils_setup.h"
#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class SceneObject;
}

namespace Mox {

class MissileTriggerScript;

class MovementScript : public engine::Component {
  public:
    enum class MovementDirection { East, West, South };

    /// How far below the last tile the item runs into the boss cavern.
    static constexpr float BossDrop = 335;

    float Speed = 50;  // units a second of game time
    bool Activated = false;
    int PathIndex = 0;  // the tile of the path being crossed
    glm::vec3 CurrentLocation{0, 0, 0};
    glm::vec3 CurrentDestination{0, 0, 0};
    float Radius = Common::Utils::GroundTileSize * 0.5f;                   // of the corners
    float Circumference = Radius * 2 * std::numbers::pi_v<float> * 0.25f;  // of one corner
    bool MovingInCircle = false;
    bool MovingClockwise = true;
    glm::vec3 PivotPoint{0, 0, 0};
    float MovementAngle = 0;  // degrees round the pivot
    float StartAngle = 0;
    float FinishAngle = 0;
    MovementDirection CurrentDirection = MovementDirection::South;
    MissileTriggerScript* missileTrigger = nullptr;
    bool MoveSetDistance = false;
    float FinalDistanceCounter = 0;
    int ExplosionNumber = 1;
    engine::SceneObject* visual = nullptr;

    /// Raised with the blast's number at a staged distance and at the end of the path.
    engine::Event<int> Explode;

    void Update() override;

    /// Sets off from the start point towards the top edge of the first dug tile.
    void Activate(glm::vec3 startLocation, float speed, MissileTriggerScript* trigger,
                  engine::SceneObject* visualTransform);
    /// The next blast comes after this much more of the tunnel.
    void SetNextExplosion(int explosionNumber, float distance);
    /// Grounds the item: it moves no more and raises nothing.
    void Stop() { Activated = false; }
    void Move();

  private:
    void MoveStraight(float distance);
    void MoveCircular(float distance);
    void StepTowardsDestination(float distance);
    void SetDestination();
    /// Where the item heads from the tunnel's last tile, centred on `c`.
    glm::vec3 PastTheEnd(glm::vec3 c, bool cavernOpen) const;
    /// Sets off from the centre `c` towards the next centre, rounding a corner first where the
    /// heading turns.
    void HeadFor(glm::vec3 c, glm::vec3 next);
    void StartCorner(glm::vec3 pivot, float from, float to, bool clockwise);
    void PlaceOnCorner();
    void ApplyTransform();
    void RaiseExplode();
};

}  // namespace Mox
