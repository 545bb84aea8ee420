#pragma once
/// The shot a boss sends at a tower: it streaks in from off the field above and to one side,
/// takes one second of game time to arrive, and on impact asks the level to destroy the tower
/// there, leaving a power orb (the final boss's shots) or a crater.

#include <glm/vec3.hpp>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Mox::Common {
class GroundTile;
}

namespace Mox {

class BossProjectile : public engine::Component {
  public:
    engine::SpriteRenderer* ProjectileSprite = nullptr;
    engine::ParticleSystem* Effect1 = nullptr;
    engine::ParticleSystem* Effect2 = nullptr;

    /// Raised on impact with the tile struck and whether it leaves a power orb; the level
    /// destroys the tower there if one still stands.
    engine::Event<Common::GroundTile&, bool> Arrived;

    void Activate(Common::GroundTile& target, engine::SceneObject& parent, bool leavePowerOrb);
    void Update() override;

  private:
    void Strike();

    Common::GroundTile* Target = nullptr;
    glm::vec3 StartLocation{0, 0, 0};
    glm::vec3 EndLocation{0, 0, 0};
    bool LeavePowerOrb = false;
    float counter = 0;
    bool arrived = false;
};

}  // namespace Mox
