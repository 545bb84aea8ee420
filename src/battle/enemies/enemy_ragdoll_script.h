#pragma once
/// The body a killed ground enemy leaves (or the final boss's helmet): it tumbles under physics,
/// and once it has come to rest where no further digging can open the ground beneath it, it
/// stays in the tunnel as scenery for the rest of the level. One that falls off the field is
/// removed.

#include <glm/vec3.hpp>
#include <string_view>

#include "core/projectile_data.h"
#include "engine/component.h"

namespace engine {
class RigidBody;
class SpriteRenderer;
class BoxCollider;
}  // namespace engine

namespace Mox {

class EnemyRagdollScript : public engine::Component {
  public:
    engine::RigidBody* PhysicsBody = nullptr;
    engine::SpriteRenderer* RagdollSprite = nullptr;
    engine::BoxCollider* Collider1 = nullptr;
    engine::BoxCollider* Collider2 = nullptr;

    void SetSpriteName(std::string_view spriteName);
    /// Pushes the body away from the blast that killed it, harder the nearer it was.
    void ApplyExplosiveForce(const Common::ExplosionForce& explosionFoce);

    void Start() override;
    void FixedUpdate() override;

    /// True once the body lies still for good.
    bool Settled() const { return settled; }

  private:
    void Check();
    bool RestsOutOfReach() const;
    void Settle();

    float activeCheckCounter = 3;
    glm::vec3 lastPosition{0, 0, 0};
    bool destroyNextCheck = false;
    bool settled = false;
};

}  // namespace Mox
