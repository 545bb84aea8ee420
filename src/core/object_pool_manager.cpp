/*
 * Builds one pool per kind of battle object at start-up and then serves requests from them. A
 * request by effect type or by enemy type and level is first mapped to a pool, which yields an
 * object that is placed and then started. The templates and parents have to be set before Awake,
 * since the pools create their first instances there and keep their own template. Until Awake has
 * finished, requests give null or show nothing, and a pool left empty for want of a template or
 * parent does the same later.
 */
#include "core/object_pool_manager.h"

#include "core/player_save.h"
#include "core/utils_state.h"

namespace Mox::Common {

namespace {

// Takes a pointer to a member so that one helper can read whichever trap upgrade is asked for.
// Without a save it answers false, which selects the small explosion.
bool Owns(bool PlayerSave::*flag) {
    return Utils::playerSave != nullptr && (*Utils::playerSave).*flag;
}

}  // namespace

void ObjectPoolManager::Awake() {
    // Read once here: the choice of template is fixed for the life of the pools, so an upgrade
    // gained afterwards does not change the size of the explosions.
    const bool largeSplash =
        Utils::playerSave != nullptr && Utils::playerSave->HasAdvancedUpgrade(Utils::TowerType::Splash);
    const auto either = [](bool large, const TemplateBuilder& big, const TemplateBuilder& small) {
        return large ? big : small;
    };
    // In this order, with these start sizes: what a level shows often is made up front.
    Projectile = {Template_Projectile, ProjectileTransformParent, 100};
    TextEffect = {Template_TextEffect, TextEffectTransformParent, 3};
    BurnTile = {Template_BurnTile, BurnTransformParent, 10};
    DigEffect_Dirt = {Template_DigEffect_Dirt, DigEffectTransformParent, 5};
    DigEffect_Tunnel = {Template_DigEffect_Tunnel, DigEffectTransformParent, 5};
    DigEffect_Dust = {Template_DigEffect_Dust, DigEffectTransformParent, 5};
    ED_Fast1 = {Template_ED_Fast1, EnemyDeathTransformParent, 5};
    ED_Fast2 = {Template_ED_Fast2, EnemyDeathTransformParent, 5};
    ED_Fast3 = {Template_ED_Fast3, EnemyDeathTransformParent, 5};
    ED_Fast4 = {Template_ED_Fast4, EnemyDeathTransformParent, 5};
    ED_Green1 = {Template_ED_Green1, EnemyDeathTransformParent, 5};
    ED_Blue1 = {Template_ED_Blue1, EnemyDeathTransformParent, 5};
    ED_Grey1 = {Template_ED_Grey1, EnemyDeathTransformParent, 3};
    ED_Pink1 = {Template_ED_Pink1, EnemyDeathTransformParent, 3};
    ED_Pink2 = {Template_ED_Pink2, EnemyDeathTransformParent, 1};
    ED_IE = {Template_ED_IE, EnemyDeathTransformParent, 3};
    ED_FE = {Template_ED_FE, EnemyDeathTransformParent, 3};
    ED_LE = {Template_ED_LE, EnemyDeathTransformParent, 3};
    ED_EE = {Template_ED_EE, EnemyDeathTransformParent, 3};
    ED_Destroyer1 = {Template_ED_Destroyer1, EnemyDeathTransformParent, 1};
    ED_Destroyer2 = {Template_ED_Destroyer2, EnemyDeathTransformParent, 1};
    ED_FinalBoss = {Template_ED_FinalBoss, EnemyDeathTransformParent, 1};
    // Shares the parent of the death effects but is requested by effect type through PoolOf, not
    // through the enemy's death.
    ArmourBreak = {Template_ArmourBreak, EnemyDeathTransformParent, 1};
    BossWreck_Storm = {Template_BossWreck_Storm, EnemyDeathTransformParent, 1};
    BossWreck_Frost = {Template_BossWreck_Frost, EnemyDeathTransformParent, 1};
    CastleGate_Explosion = {Template_CastleGate_Explosion, DigEffectTransformParent, 2};
    CastleGate_Smoke = {Template_CastleGate_Smoke, DigEffectTransformParent, 3};
    Tower_Unfreeze = {Template_Tower_Unfreeze, DigEffectTransformParent, 5};
    Missile_FireballSpark = {Template_Missile_FireballSpark, MineParentActiveTransformParent, 4};
    Upgrade_Effect = {Template_UpgradeEffect, DigEffectTransformParent, 2};
    PowerOrb_Effect = {Template_PowerOrbEffect, DigEffectTransformParent, 1};
    Firebomb_Explosion = {Template_Firebomb_Explosion, ProjectileTransformParent, 5};
    Earth_Explosion = {Template_Earth_Explosion, ProjectileTransformParent, 5};
    Splash_Explosion = {either(largeSplash, Template_Splash_Explosion_Large, Template_Splash_Explosion_Small),
                        ProjectileTransformParent, 5};
    Concussion_Explosion = {Template_Concussion_Explosion, ProjectileTransformParent, 5};
    Trap_Damage_Explosion = {
        either(Owns(&PlayerSave::DamageTrapUpgrade), Template_Trap_Damage_Explosion_Large,
               Template_Trap_Damage_Explosion_Small),
        MineParentActiveTransformParent, 1};
    Trap_Freeze_Explosion = {
        either(Owns(&PlayerSave::FreezeTrapUpgrade), Template_Trap_Freeze_Explosion_Large,
               Template_Trap_Freeze_Explosion_Small),
        MineParentActiveTransformParent, 1};
    Trap_Acid_Explosion = {either(Owns(&PlayerSave::AcidTrapUpgrade), Template_Trap_Acid_Explosion_Large,
                                  Template_Trap_Acid_Explosion_Small),
                           MineParentActiveTransformParent, 1};
    Trap_Sticky_Explosion = {
        either(Owns(&PlayerSave::StickyTrapUpgrade), Template_Trap_Sticky_Explosion_Large,
               Template_Trap_Sticky_Explosion_Small),
        MineParentActiveTransformParent, 1};
    // Set last, because the public getters and show methods test this flag before they touch a
    // pool.
    Instantiated = true;
}

// The depth starts at -0.1 and drops by 0.00001 per tile, so the first gets -0.10001 and the
// hundredth about -0.101. It is not reset when a tile is reused, which keeps a reused tile in
// front as well. Local x and y are set to 0 too, so a position given to the object before this
// call is lost.
void ObjectPoolManager::SetZIndex(engine::SceneObject& burnTile) {
    burnZIndex -= 0.00001f;
    burnTile.SetLocalPosition({0, 0, burnZIndex});
}

// Maps an effect type to its pool, and None to null, which the caller takes as nothing to show.
// The switch has no default, so a compiler that checks enum switches can point out a newly added
// type without a case.
ManagedCollectionPool* ObjectPoolManager::PoolOf(EffectType type) {
    switch (type) {
        case EffectType::Dig_Dirt:
            return &DigEffect_Dirt;
        case EffectType::Dig_Tunnel:
            return &DigEffect_Tunnel;
        case EffectType::Dig_Dust:
            return &DigEffect_Dust;
        case EffectType::Upgrade:
            return &Upgrade_Effect;
        case EffectType::PowerCrystal:
            return &PowerOrb_Effect;
        case EffectType::CastleGate_Explosion:
            return &CastleGate_Explosion;
        case EffectType::CastleGate_Smoke:
            return &CastleGate_Smoke;
        // Both sizes draw from one pool; ShowParticleEffect tells them apart by scale.
        case EffectType::Tower_Unfreeze_Small:
        case EffectType::Tower_Unfreeze_Large:
            return &Tower_Unfreeze;
        case EffectType::Firebomb_Explosion:
            return &Firebomb_Explosion;
        case EffectType::Earth_Explosion:
            return &Earth_Explosion;
        case EffectType::Splash_Explosion:
            return &Splash_Explosion;
        case EffectType::Concussion_Explosion:
            return &Concussion_Explosion;
        case EffectType::Trap_Damage:
            return &Trap_Damage_Explosion;
        case EffectType::Trap_Freeze:
            return &Trap_Freeze_Explosion;
        case EffectType::Trap_Acid:
            return &Trap_Acid_Explosion;
        case EffectType::Trap_Sticky:
            return &Trap_Sticky_Explosion;
        case EffectType::Missile_FireballSpark:
            return &Missile_FireballSpark;
        case EffectType::ArmourBreak:
            return &ArmourBreak;
        case EffectType::None:
            break;
    }
    return nullptr;
}

// Picks the burst for a dying enemy. Level matters only for the fast, spawner and destroyer types;
// types without a case of their own get the blue burst.
ManagedCollectionPool* ObjectPoolManager::DeathPoolOf(Utils::EnemyType type, int level) {
    using E = Utils::EnemyType;
    switch (type) {
        case E::Weak:
        case E::Ogre:
        case E::Splitter:
            return &ED_Green1;
        case E::Fast: {
            ManagedCollectionPool* byLevel[] = {&ED_Fast1, &ED_Fast2, &ED_Fast3, &ED_Fast4};
            // Levels count from 1 and the array from 0, so level 3 reads entry 2. A level outside
            // 1 to 4 gives null and therefore no burst, rather than a read past the array.
            return level >= 1 && level <= 4 ? byLevel[level - 1] : nullptr;
        }
        case E::Ghost:
        case E::Taunt:
            return &ED_Grey1;
        case E::FinalBoss:
            return &ED_FinalBoss;
        case E::Spawner:
            // Every level other than 1 gets the second effect, so there is no level here without a
            // burst.
            return level == 1 ? &ED_Pink1 : &ED_Pink2;
        case E::IceElemental:
        case E::IceBolt:
            return &ED_IE;
        case E::FireElemental:
            return &ED_FE;
        case E::LightningElemental:
            return &ED_LE;
        case E::EarthElemental:
            return &ED_EE;
        case E::Destroyer: {
            // Levels 3 and 4 borrow the lightning and ice elementals' pools, so both kinds of
            // enemy take turns on the same objects. WreckPoolOf adds the matching wreck for
            // exactly these two levels, so the two methods have to change together.
            ManagedCollectionPool* byLevel[] = {&ED_Destroyer1, &ED_Destroyer2, &ED_LE, &ED_IE};
            return level >= 1 && level <= 4 ? byLevel[level - 1] : nullptr;
        }
        default:
            return &ED_Blue1;
    }
}

ManagedCollectionPool* ObjectPoolManager::WreckPoolOf(Utils::EnemyType type, int level) {
    if (type != Utils::EnemyType::Destroyer) return nullptr;
    if (level == 3) return &BossWreck_Storm;
    if (level == 4) return &BossWreck_Frost;
    return nullptr;
}

void ObjectPoolManager::Play(engine::SceneObject& effect) {
    // Being active is also what marks the object as taken: left inactive, it could be handed out
    // again while still in use.
    effect.SetActive(true);
    if (auto* particles = effect.GetComponentInChildren<PooledEffect>()) particles->Play();
}

void ObjectPoolManager::ShowParticleEffect(EffectType type, float x, float y, float z,
                                           bool useWorldPosition) {
    // The flag is tested before the lookup, so a request made too early ends quietly at the null
    // check below.
    ManagedCollectionPool* pool = Instantiated ? PoolOf(type) : nullptr;
    engine::SceneObject* effect = pool != nullptr ? pool->GetAvailable() : nullptr;
    if (effect == nullptr) return;
    // The scale is written for both sizes because a reused object keeps the one from its last
    // showing: after a large unfreeze at 1.1, a small one has to go back to 1.
    if (type == EffectType::Tower_Unfreeze_Small) effect->SetLocalScale({1, 1, 1});
    if (type == EffectType::Tower_Unfreeze_Large) effect->SetLocalScale({1.1f, 1.1f, 1});
    if (useWorldPosition) {
        // The position is set before Play, so the effect does not start at the spot where the
        // object was last used.
        effect->SetPosition({x, y, z});
    } else {
        effect->SetLocalPosition({x, y, z});
    }
    Play(*effect);
}

// The z of the position is ignored; zlocalIndex alone decides the depth under the pool's parent.
void ObjectPoolManager::ShowLocalParticleEffect(EffectType type, glm::vec3 position, float zlocalIndex) {
    ShowParticleEffect(type, position.x, position.y, zlocalIndex, false);
}

void ObjectPoolManager::ShowWorldParticleEffect(EffectType type, float x, float y, float z) {
    ShowParticleEffect(type, x, y, z, true);
}

void ObjectPoolManager::ShowEnemyDeathEffect(Utils::EnemyType type, int level, glm::vec3 localPosition) {
    if (!Instantiated) return;
    // The wreck goes first, so that the element's burst is drawn over it.
    for (ManagedCollectionPool* pool : {WreckPoolOf(type, level), DeathPoolOf(type, level)}) {
        engine::SceneObject* effect = pool != nullptr ? pool->GetAvailable() : nullptr;
        // A missing wreck must not stop the burst, hence continue and not return. A level 3
        // destroyer shows the storm wreck and then the lightning burst; a level 1 destroyer has no
        // wreck and shows only its own burst.
        if (effect == nullptr) continue;
        // Depth is fixed at 0 whatever z the enemy had, so wreck and burst share one depth and
        // rely on the order in which they are shown.
        effect->SetLocalPosition({localPosition.x, localPosition.y, 0});
        Play(*effect);
    }
}

}  // namespace Mox::Common
