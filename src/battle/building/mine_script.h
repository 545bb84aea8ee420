#pragma once
/// A trap in the dug tunnel. It pulses while armed, clicks when the first enemy steps into its
/// trigger, and half a second of game time later goes off: a blast, a freeze, acid or a patch of
/// goo. Then it is a hole that stays on its tile for the rest of the level and keeps the tile
/// from taking another trap.

#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/utils_enums.h"
#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class BoxCollider;
class Collider;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Mox {

class BattleParts;
class GroundTileScript;
class MineScript;

/// The trap's trigger area, on a child so that it can lie along the tunnel.
class MineCollisionScript : public engine::Component {
  public:
    engine::BoxCollider* TriggerCollider = nullptr;
    Mox::MineScript* MineScript = nullptr;

    void SetColliderAngle(float angle);
    void OnTriggerEnter(engine::Collider& other) override;
};

class MineScript : public engine::Component {
  public:
    Common::Utils::MineType CurrentType = Common::Utils::MineType::Damage;

    // Set by the trap's builder.
    MineCollisionScript* CollisionScript = nullptr;
    engine::SpriteRenderer* MineSprite = nullptr;
    engine::SpriteRenderer* EffectSprite = nullptr;
    engine::SpriteRenderer* Mask = nullptr;
    /// Sounds go through the rest of the level; none without it.
    BattleParts* Parts = nullptr;

    glm::vec4 transparencyColor{1, 1, 1, 1};
    bool detonating = false;
    float detonatingCountDown = 0;
    bool Active = false;
    bool StoneBackground = false;
    std::string LorD = "L";

    /// Raised once, when the trap goes off.
    engine::Event<MineScript*> MineDetonated;

    void Activate(Common::Utils::MineType type, engine::SceneObject* mineParent,
                  engine::SceneObject* effectsParent, glm::vec3 position, GroundTileScript* ground);
    bool IsActive() const;
    void TriggerTrap();
    void Detonate();
    void UpdateGraphic(Common::Utils::MineType type);
    void Deactivate();
    /// The angle the trigger lies at for a tile's dug sides, or none to leave it as it is.
    static bool TriggerAngle(const GroundTileScript& ground, float& angle);

    void Update() override;

  private:
    float DetonationRadius() const;
    void PlaySound(const char* sound);
    engine::SceneObject* effectsParent = nullptr;
};

}  // namespace Mox
