#pragma once
/// A tower's shot, handed out by the level's pool and hidden again after use. Ice and fire shots
/// home on their target and hit it on contact; bombs and boulders fly to where the target stood
/// when fired and burst there; lightning is a bolt from the tower to the target that strikes
/// after one short flash and vanishes after the next.

#include <string>

#include "battle/towers/enemy_ref.h"
#include "core/projectile_data.h"
#include "engine/component.h"
#include "engine/sprite_renderer.h"

namespace Mox {

class ProjectileScript : public engine::Component {
  public:
    /// Reused for every shot; the tower fills it before the launch.
    Common::ProjectileData Data;
    // Set by the projectile's builder.
    engine::SpriteRenderer* ProjectileSprite = nullptr;

    void Activate(glm::vec3 startWorldPosition);
    void Deactivate();
    bool IsActive() const;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    bool IsGroundType() const;
    bool IsLightningType() const;
    void ChooseSprite();
    void FlyTowardsDestination(float gameTime);
    void Arrive();
    void Burst(float radius);
    void UpdateLightning(float gameTime);
    void UpdateLocation(float gameTime);
    void UpdateTransform();

    float lightningCooldown = 0;
    float lightningFlashTime = 0.1f;
    std::string lightningSpriteName1;
    std::string lightningSpriteName2;
    float lightningWidth = 150;
    float spriteZindex = 0;
    /// The record's target, checked: a destroyed enemy leaves the shot without one.
    EnemyRef target;
};

}  // namespace Mox
