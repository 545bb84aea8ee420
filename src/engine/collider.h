#pragma once
/// Colliders give an object a shape for picking and for triggers. Picking finds the nearest
/// (smallest world z) collider under a point on the asked layers. Triggers report to the
/// components of both objects when two colliders, at least one of them a trigger, start or stop
/// overlapping; this is checked after every fixed step, so creation, reactivation, movement and
/// a changed radius all count.

#include <glm/vec2.hpp>
#include <vector>

#include "engine/component.h"

namespace engine {

class Camera;
class CircleCollider;

class Collider : public Component {
  public:
    bool IsTrigger = false;
    glm::vec2 Offset{0, 0};

    /// True when the world point lies inside.
    virtual bool Contains(glm::vec2 world) const = 0;
    /// The world-space bounding box.
    virtual void Bounds(glm::vec2& min, glm::vec2& max) const = 0;
    glm::vec2 WorldCentre() const;
    /// This collider as a circle, or null; the trigger check asks it of every collider each step.
    virtual const CircleCollider* AsCircle() const { return nullptr; }

    void OnEnable() override;
    void OnDisable() override;

    /// Every enabled collider, in no order.
    static const std::vector<Collider*>& AllEnabled();

  private:
    friend class Physics;
    int registryIndex = -1;
};

class CircleCollider : public Collider {
  public:
    explicit CircleCollider(float radius = 50) : Radius(radius) {}
    float Radius;
    /// The radius in world units (scaled with the object).
    float WorldRadius() const;
    bool Contains(glm::vec2 world) const override;
    void Bounds(glm::vec2& min, glm::vec2& max) const override;
    const CircleCollider* AsCircle() const override { return this; }
};

class BoxCollider : public Collider {
  public:
    explicit BoxCollider(glm::vec2 size = {100, 100}) : Size(size) {}
    glm::vec2 Size;
    bool Contains(glm::vec2 world) const override;
    void Bounds(glm::vec2& min, glm::vec2& max) const override;
};

class Physics {
  public:
    /// The collider under a screen point as the camera sees it, on the layers of the mask; the
    /// one nearest the viewer wins; triggers are passed over. Null when nothing is there.
    static Collider* Pick(const Camera& camera, glm::vec2 screenPixel, unsigned layerMask);
    /// Compares the overlaps of trigger colliders with the last check and reports the changes.
    static void UpdateTriggers();
    static void Reset();
};

}  // namespace engine
