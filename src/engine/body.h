#pragma once
/// Thrown bodies: an object moved by 2D rigid-body physics (gravity, pushes, spin) for tumbling
/// remains and the like, and the still shapes they land on. The simulation runs in metres, one
/// metre being 100 design units, in the world's fixed steps, so it stops while the time scale is 0.

#include <glm/vec2.hpp>

#include "engine/component.h"

class b2Body;

namespace engine {

class RigidBody : public Component {
  public:
    /// The shape: a box when Size is set, else a circle of Radius (design units).
    float Radius = 20;
    glm::vec2 Size{0, 0};
    float Density = 1;
    float GravityScale = 1;
    float LinearDamping = 0;
    float AngularDamping = 0.5f;

    /// Force in design units (the scale of the explosion pushes), applied at the centre.
    void AddForce(glm::vec2 force);
    /// Torque in degrees, as the spin pushes give it.
    void AddTorque(float torque);
    void SetVelocity(glm::vec2 unitsPerSecond);
    glm::vec2 Velocity() const;
    float AngularVelocity() const;  // degrees a second
    /// Stops being moved by the simulation: the object stays where it lies.
    void Freeze();
    bool Frozen() const { return frozen; }

    /// Gravity of every body, design units a second squared.
    static void SetGravity(glm::vec2 gravity);
    static int BodyCount();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend struct BodyWorld;
    void Sync();
    b2Body* body = nullptr;
    bool frozen = false;
    // Pushes given before the body joins the simulation, applied as it joins.
    glm::vec2 pendingForce{0, 0};
    float pendingTorque = 0;
};

/// A still box that thrown bodies land on and bounce off, such as the undug ground.
class StaticBody : public Component {
  public:
    explicit StaticBody(glm::vec2 size = {100, 100}) : Size(size) {}
    glm::vec2 Size;
    glm::vec2 Offset{0, 0};

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    b2Body* body = nullptr;
};

}  // namespace engine
