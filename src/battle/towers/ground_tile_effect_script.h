#pragma once
/// A circle on the ground that applies one record to every enemy inside it at a steady tick.
/// One pool serves two uses: the burn a fire bomb leaves where it lands, which spreads the
/// bomb's damage over a few seconds, and the goo of a sticky trap, which keeps enemies stuck.
/// Each burns or sticks at full strength for a while, fades, lingers unseen for a moment and
/// returns to the pool.

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "battle/towers/enemy_ref.h"
#include "core/projectile_data.h"
#include "engine/collider.h"
#include "engine/component.h"
#include "engine/particles.h"
#include "engine/sprite_renderer.h"

namespace Mox {

class TowerScript;
struct FloorPatch;

/// Hits every present, active enemy of the list, last to first, dropping the others.
void HitEnemiesInRange(std::vector<EnemyRef>& enemies, const Common::ProjectileData& record);

class GroundTileEffectScript : public engine::Component {
  public:
    // Set by the area's builder.
    engine::CircleCollider* triggerCollider = nullptr;
    engine::ParticleSystem* BurnEffect = nullptr;
    engine::ParticleSystem* StickyEffect = nullptr;
    engine::SpriteRenderer* EffectSprite = nullptr;

    std::vector<EnemyRef> EnemiesInRange;

    /// At a local position (the pool has set the depth).
    void ActivateAsSplashTowerBurn(double damage, glm::vec3 position, TowerScript* sourceTower,
                                   bool goldSupport);
    /// At a world position, keeping the object's depth.
    void ActivateAsSticky(glm::vec3 position);
    void Deactivate();
    bool IsActive() const;
    float Radius() const { return radius; }
    int TicksLeft() const { return effectTickCounter; }
    const Common::ProjectileData& Record() const { return projectileData; }

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    /// Starts the patch's ticks and its fade afresh, with an empty record for the caller to fill.
    void Lay(const FloorPatch& patch);
    void Show(const char* sprite, bool burning);
    void Tick(float gameTime);

    float radius = 50;
    float scale = 0.5f;
    float fadeCounter = 0;
    float fadeTime = 1;
    float fadeWaitCounter = 0;
    glm::vec4 fadeColour{1, 1, 1, 1};
    float fadeAwayCounter = 1;
    float effectCounter = 0;
    float effectTime = 0.4f;
    int effectTickCounter = 0;
    Common::ProjectileData projectileData;
    bool hasRecord = false;
};

/// The cold mist that the ice castle leaves at its fallen gate: it slows every enemy inside it
/// for the rest of the level and never hurts them.
class GroundTileEffectScript_IceFog : public engine::Component {
  public:
    engine::CircleCollider* triggerCollider = nullptr;
    std::vector<EnemyRef> EnemiesInRange;

    void Deactivate();
    bool IsActive() const;
    const Common::ProjectileData& Record() const { return projectileData; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    float effectCounter = 0;
    float effectTime = 0.5f;
    Common::ProjectileData projectileData;
};

}  // namespace Mox
