#pragma once
/// A missile or fireball bought from the item bar (or fired by the dark fortress), flying down
/// the tunnel on its MovementScript. The fireball burns once through every enemy it touches,
/// shedding sparks, and blows up at the tunnel's end. The missile goes off at the first enemy it
/// touches (or at the end) and twice more, 70 units further on each time. Every blast stuns and
/// hits every enemy within its radius with the full damage and shakes the camera.

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/towers/enemy_ref.h"
#include "core/projectile_data.h"
#include "core/utils_enums.h"
#include "engine/component.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace Mox {

class MovementScript;
class MissileTriggerScript;

class MissileScript : public engine::Component {
  public:
    using VisualTemplate = std::function<engine::SceneObject&(engine::SceneObject& parent)>;

    // Set by the scene's builder: the two looks in flight and the blast of each kind.
    VisualTemplate FireballVisualTemplate;
    VisualTemplate MissileVisualTemplate;
    VisualTemplate FireballBlastTemplate;
    VisualTemplate MissileBlastTemplate;
    MissileTriggerScript* MissileTrigger = nullptr;

    Common::Utils::MissileType Type = Common::Utils::MissileType::Damage;
    glm::vec3 CurrentPosition{0, 0, 0};  // the start point
    Common::ProjectileData projectileData;
    engine::SceneObject* EffectsParentTransform = nullptr;
    int killCount = 0;
    MovementScript* movementScript = nullptr;
    bool hasTriggered = false;
    engine::SceneObject* sprite = nullptr;  // the missile's warhead, gone after its first blast
    float fireballSparkCooldown = 0;        // seconds of game time
    bool playingTravelSound = false;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// Puts the item under the parent at the start point (the entry tile, in the grid's frame)
    /// and sends it down the tunnel.
    void Activate(Common::Utils::MissileType type, engine::SceneObject& parent, glm::vec3 startPosition,
                  engine::SceneObject* effectsParent);
    /// An enemy's collider came into the trigger.
    void OnContact(engine::Collider& other);
    void HandleExplode(int explosionNumber);
    void ShowFireballSpark();
    void ShowMissileExplosion(double damage, float radius, float stunDuration);

    /// The enemies this fireball has hit without killing; it never hits them again.
    const std::vector<EnemyRef>& HitEnemies() const { return hitEnemies; }

  private:
    void BurnEnemy(Common::EnemyActor& enemy);
    void StopTravelSound();
    void Finish();

    std::vector<EnemyRef> hitEnemies;
    bool finished = false;
};

/// Sits on the item's trigger child and hands its contacts to the item.
class MissileTriggerScript : public engine::Component {
  public:
    MissileScript* Missile = nullptr;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Mox
