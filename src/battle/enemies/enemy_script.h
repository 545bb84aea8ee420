#pragma once
/// One enemy on the battlefield. It walks the dug tunnel from the portal up to the castle, lane
/// by lane and through quarter-circle bends, carries the status effects that towers, traps and
/// items put on it, takes damage through one rule for every source of harm, and, for the boss
/// kinds, releases other enemies, speeds its fellows up or shoots towers down. All its numbers
/// live in its EnemyData; this component holds the looks and raises what the level has to
/// answer: kills, escapes, releases, armour drops and tower attacks.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/battle_actors.h"
#include "core/enemy_data.h"
#include "core/managed_collection_pool.h"
#include "core/object_pool_manager.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"

namespace engine {
class SceneObject;
class SpriteAnimator;
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

namespace Mox {

class EnemyGrow;
class EnemyAudio;

class EnemyScript : public engine::Component, public Common::EnemyActor {
  public:
    using EffectType = Common::ObjectPoolManager::EffectType;

    // The template's parts, set by its builder.
    engine::SpriteAnimator* EnemyAnimation = nullptr;
    engine::SpriteRenderer* EnemySprite = nullptr;
    engine::SpriteRenderer* ShadowSprite = nullptr;
    engine::SpriteRenderer* HealthBarBackground = nullptr;
    engine::SpriteRenderer* HealthBar = nullptr;
    engine::SceneObject* EffectScale = nullptr;
    engine::SpriteRenderer* FreezeSprite = nullptr;
    engine::SpriteRenderer* ShieldSprite = nullptr;
    engine::SpriteRenderer* IgniteSprite = nullptr;
    engine::SpriteRenderer* SlowSprite = nullptr;
    engine::SpriteRenderer* AcidSprite = nullptr;
    engine::SpriteRenderer* StunSprite = nullptr;
    engine::TrailRenderer* EnemySpeedTrail = nullptr;
    Common::TemplateBuilder IceBoltTrailLevel1;
    Common::TemplateBuilder IceBoltTrailLevel2;
    Common::TemplateBuilder ArmourDropTemplate;

    /// Where the enemy's sounds go; none keeps the battle silent (the level wires its audio in).
    static EnemyAudio* Audio;

    /// The enemy's numbers; none until it is activated, and nothing moves while there are none.
    std::unique_ptr<Common::EnemyData> Data;
    engine::TrailRenderer* EnemyTrail = nullptr;

    // What the level answers. Subscribed by whoever creates the enemy.
    engine::Event<EnemyScript&, const Common::EnemyKilledEventArgs&> EnemyKilled;
    engine::Event<EnemyScript&, const Common::EnemyEscapedEventArgs&> EnemyEscaped;
    /// Ragdoll sprite (or none), world position, z, angle, and the burst to show there.
    engine::Event<std::optional<std::string>, glm::vec2, float, float, EffectType> EnemyArmorDropped;
    engine::Event<const Common::SpawnEnemyEventArgs&> SpawnEnemy;
    /// The attacker, the reach of its attack, and whether the struck tower leaves a power orb.
    engine::Event<EnemyScript&, float, bool> DestroyTower;
    engine::Event<EnemyScript&> FreezeTower;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Life.
    void Activate(std::unique_ptr<Common::EnemyData> data);
    void Deactivate();
    /// A child born of this record goes on with its parent's turn and facing.
    void CopyEnemyMovementData(const Common::EnemyData& ed);
    bool IsActive() const override;
    glm::vec3 Position() const override;
    glm::vec2 Position_World2D() const override;

    // Status effects.
    void Stun(float duration) override;
    void SpeedUp(float duration);
    void ActivateShield(float shieldTime);
    void SetEffects(const Common::ProjectileData& pd);
    void SetEffectColor();
    bool IsGhosting() const override { return Data && Data->GhostCounter > 0; }
    bool IsShielded() const override { return Data && Data->ShieldCounter > 0; }
    /// The enemy's record; only asked of an enemy on the field, which always has one.
    const Common::EnemyData& Record() const override { return *Data; }

    // Health.
    bool Hit(const Common::ProjectileData& pd) override;
    /// Gives back this share of full health (0.05 is a twentieth), never past full; the final
    /// boss and the destroyers are never healed.
    void Heal(double share);
    void ShowDeathEffect();
    void UpdateHealthBar();
    void SpeedUpAllEnemies(float duration);
    void PlayDestroyTowerAttackAnimation();
    engine::Routine StartDelayedAnimation(std::string animationName, float delay);

  private:
    // Walking (enemy_movement.cpp).
    float SpeedFactor() const;
    float Rage() const;
    void Animate(float speedFactor);
    void Move(float distance);
    void MoveCircular(float distance);
    void StepTowards(float distance);
    void FadeIntoCastle(float remaining);
    void TurnTowardsDestination();
    void Escape();

    // Status effects (enemy_status.cpp).
    void RunStatusTimers();
    /// One burn tick a second of game time for as long as the fire lasts; true when a tick killed.
    bool RunBurn(float dt);
    /// Counts the shield down and takes it away once it has run out.
    void RunShield(float dt);
    void RunGhostCounters();
    void ShieldNeighbours();
    void FadeTint();
    void ShowIcon(engine::SpriteRenderer* icon, bool shown);
    void PauseAnimationFor(bool frozenOrStunned);

    // Damage (enemy_damage.cpp).
    double DamageOf(const Common::ProjectileData& pd) const;
    bool IsImmuneTo(const Common::ProjectileData& pd) const;
    void Die(const Common::ProjectileData& pd);
    void SetHealthBarSprites(std::string_view background, std::string_view bar);

    // Bosses (enemy_bosses.cpp).
    void SetUpBoss();
    /// Brings a boss's body, armour and bar forward of the enemies that come out after it.
    void StandOverTheCrowd();
    void ChangePhase(double healthBefore, double healthAfter);
    void BreakDestroyerArmour();
    void FinalBossLosesArmour();
    void FinalBossLosesHelmet();
    void EnterFinalBossPhase(int index);
    void RunAbilities();
    void RunReleases();
    void Release();
    void RunSpeedUp();
    void RunTowerDestruction();
    void RunTowerFreeze();
    void ReplaceInAnimationName(std::string_view from, std::string_view to);
    void PlayAnimation(std::string_view name);
    void OnClipFinished(engine::SpriteAnimator& animator);

    void BindParts();
    void ShowBody();
    void ShowShadow();
    void PlaceOnPath();
    void AttachIceBoltTrail();
    void ScaleEffectIcons();
    void PlaceHealthBar();
    /// In a crowd walking up the tunnel abreast, the middle lane's bars stand higher than the
    /// outer lanes', so that neighbours' bars do not run together; on a level leg the lanes lie
    /// one above the other already, and the bar eases back round a turn.
    void StaggerHealthBar(float angle);
    /// How far the stagger lifts this enemy's bar at most.
    float HealthBarStaggerReach() const;
    void KeepIconsOverHealthBar();
    void SetAlphaOfBody(float alpha);
    void TurnBodyTo(float angle);

    EnemyGrow* enemyGrowScript = nullptr;
    EnemyGrow* shieldGrowScript = nullptr;
    double StickyMovementSpeed = 0.35;
    float modifiedDeltaTime = 0;
    bool fadeColor = false;
    engine::SpriteRenderer* FadeSpriteList[8] = {};
    bool phaseHooked = false;
    bool standsOverCrowd = false;
    /// Where the bar stands with no stagger; none until the bar has been placed.
    std::optional<float> healthBarRestY;
};

}  // namespace Mox
