#pragma once
/// The battle's pools of short-lived objects: projectiles, floating texts, burning ground and the
/// particle effects of digging, deaths, explosions, gates, upgrades and traps. One lives on the
/// scene object "GameObjectPool" for one play of a level; the large or small explosions are
/// chosen by the upgrades owned when it is made.

#include "core/managed_collection_pool.h"
#include "core/utils_enums.h"
#include "engine/component.h"

namespace Mox::Common {

/// A pooled particle effect starts playing when the pool shows it. The battle's effect
/// components implement this.
class PooledEffect {
  public:
    virtual ~PooledEffect() = default;
    virtual void Play() = 0;
};

class ObjectPoolManager : public engine::Component {
  public:
    enum class EffectType {
        None,
        Dig_Dirt,
        Dig_Tunnel,
        Dig_Dust,
        Upgrade,
        PowerCrystal,
        CastleGate_Explosion,
        CastleGate_Smoke,
        Tower_Unfreeze_Small,
        Tower_Unfreeze_Large,
        Firebomb_Explosion,
        Earth_Explosion,
        Splash_Explosion,
        Concussion_Explosion,
        Trap_Damage,
        Trap_Freeze,
        Trap_Acid,
        Trap_Sticky,
        Missile_FireballSpark,
        ArmourBreak
    };

    void Awake() override;

    /// The battle's component on the next projectile; null before the pools exist.
    template <typename ProjectileScript>
    ProjectileScript* GetAvailableProjectile() {
        return ComponentOf<ProjectileScript>(Projectile);
    }
    template <typename TextEffectScript>
    TextEffectScript* GetAvailableTextEffect() {
        return ComponentOf<TextEffectScript>(TextEffect);
    }
    /// Each burn area handed out lies in front of the ones before it.
    template <typename GroundTileEffectScript>
    GroundTileEffectScript* GetAvailableBurnTile() {
        engine::SceneObject* object = Instantiated ? BurnTile.GetAvailable() : nullptr;
        if (object == nullptr) return nullptr;
        SetZIndex(*object);
        return object->GetComponent<GroundTileEffectScript>();
    }

    void ShowParticleEffect(EffectType type, float x, float y, float z, bool useWorldPosition);
    void ShowLocalParticleEffect(EffectType type, glm::vec3 position, float zlocalIndex);
    void ShowWorldParticleEffect(EffectType type, float x, float y, float z);
    void ShowEnemyDeathEffect(Utils::EnemyType type, int level, glm::vec3 localPosition);

    // Templates, set by the scene's builder.
    TemplateBuilder Template_Projectile, Template_BurnTile, Template_TextEffect;
    TemplateBuilder Template_DigEffect_Dirt, Template_DigEffect_Tunnel, Template_DigEffect_Dust;
    TemplateBuilder Template_UpgradeEffect, Template_PowerOrbEffect;
    TemplateBuilder Template_ED_Fast1, Template_ED_Fast2, Template_ED_Fast3, Template_ED_Fast4;
    TemplateBuilder Template_ED_Green1, Template_ED_Blue1, Template_ED_Grey1, Template_ED_Pink1,
        Template_ED_Pink2;
    TemplateBuilder Template_ED_IE, Template_ED_FE, Template_ED_LE, Template_ED_EE;
    TemplateBuilder Template_ED_Destroyer1, Template_ED_Destroyer2, Template_ED_FinalBoss,
        Template_ArmourBreak;
    /// The storm and frost destroyers die in the burst of their element, as the elementals do;
    /// these are the beasts themselves breaking up, at a boss's size, under that burst.
    TemplateBuilder Template_BossWreck_Storm, Template_BossWreck_Frost;
    TemplateBuilder Template_CastleGate_Explosion, Template_CastleGate_Smoke, Template_Tower_Unfreeze;
    TemplateBuilder Template_Firebomb_Explosion, Template_Earth_Explosion;
    TemplateBuilder Template_Splash_Explosion_Small, Template_Splash_Explosion_Large,
        Template_Concussion_Explosion;
    TemplateBuilder Template_Missile_FireballSpark;
    TemplateBuilder Template_Trap_Damage_Explosion_Small, Template_Trap_Damage_Explosion_Large;
    TemplateBuilder Template_Trap_Freeze_Explosion_Small, Template_Trap_Freeze_Explosion_Large;
    TemplateBuilder Template_Trap_Acid_Explosion_Small, Template_Trap_Acid_Explosion_Large;
    TemplateBuilder Template_Trap_Sticky_Explosion_Small, Template_Trap_Sticky_Explosion_Large;

    // Parents, set by the scene's builder.
    engine::SceneObject* ProjectileTransformParent = nullptr;
    engine::SceneObject* BurnTransformParent = nullptr;
    engine::SceneObject* ElementalExplosionsTransformParent = nullptr;
    engine::SceneObject* EnemyDeathTransformParent = nullptr;
    engine::SceneObject* DigEffectTransformParent = nullptr;
    engine::SceneObject* MineParentActiveTransformParent = nullptr;
    engine::SceneObject* TextEffectTransformParent = nullptr;

    bool Instantiated = false;

  private:
    template <typename T>
    T* ComponentOf(ManagedCollectionPool& pool) {
        engine::SceneObject* object = Instantiated ? pool.GetAvailable() : nullptr;
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    void SetZIndex(engine::SceneObject& burnTile);
    ManagedCollectionPool* PoolOf(EffectType type);
    ManagedCollectionPool* DeathPoolOf(Utils::EnemyType type, int level);
    ManagedCollectionPool* WreckPoolOf(Utils::EnemyType type, int level);
    static void Play(engine::SceneObject& effect);

    ManagedCollectionPool Projectile, TextEffect, BurnTile;
    ManagedCollectionPool DigEffect_Dirt, DigEffect_Tunnel, DigEffect_Dust;
    ManagedCollectionPool ED_Fast1, ED_Fast2, ED_Fast3, ED_Fast4, ED_Green1, ED_Blue1, ED_Grey1, ED_Pink1,
        ED_Pink2;
    ManagedCollectionPool ED_IE, ED_FE, ED_LE, ED_EE, ED_Destroyer1, ED_Destroyer2, ED_FinalBoss, ArmourBreak;
    ManagedCollectionPool BossWreck_Storm, BossWreck_Frost;
    ManagedCollectionPool CastleGate_Explosion, CastleGate_Smoke, Tower_Unfreeze, Upgrade_Effect,
        PowerOrb_Effect;
    ManagedCollectionPool Firebomb_Explosion, Earth_Explosion, Splash_Explosion, Concussion_Explosion;
    ManagedCollectionPool Missile_FireballSpark;
    ManagedCollectionPool Trap_Damage_Explosion, Trap_Freeze_Explosion, Trap_Acid_Explosion,
        Trap_Sticky_Explosion;
    float burnZIndex = -0.1f;
};

}  // namespace Mox::Common
