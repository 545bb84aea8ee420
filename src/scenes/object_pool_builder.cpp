// The level's pool of short-lived things: every particle burst the battle plays, the shots and
// burning ground of the towers, and the floating labels of what was dug up or earned.

#include <string>

#include "battle/effects/pooled_particle_effect.h"
#include "battle/game.h"
#include "core/object_pool_manager.h"
#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "scenes/battle_end_builders.h"
#include "scenes/building_templates.h"
#include "scenes/kit.h"
#include "scenes/tower_templates.h"
#include "shell/widgets/text_effect_script.h"

namespace scenes {

namespace {

using Pool = Mox::Common::ObjectPoolManager;
using Mox::Common::TemplateBuilder;

/// How far the soft shadow of a floating amount falls below and to the right of it.
constexpr float AmountShadow = 3;

/// A template of one pooled burst of the named effect table, asleep until the pool plays it.
TemplateBuilder Burst(std::string effect) {
    return [effect](engine::SceneObject& parent) -> engine::SceneObject& {
        auto& object = parent.GetScene().Create(effect, &parent);
        auto& particles = object.AddComponent<engine::ParticleSystem>();
        particles.UseEffect(effect);
        particles.PlayOnEnable = false;
        object.AddComponent<Mox::PooledParticleEffect>().Particles = &particles;
        object.SetActive(false);
        return object;
    };
}

void SetTemplates(Pool& pool) {
    pool.Template_Projectile = BuildProjectileTemplate;
    pool.Template_BurnTile = BuildGroundAreaTemplate;
    pool.Template_TextEffect = BuildTextEffect;
    pool.Template_DigEffect_Dirt = Burst("Dig_Dirt");
    pool.Template_DigEffect_Tunnel = Burst("Dig_Tunnel");
    pool.Template_DigEffect_Dust = Burst("Dig_Dust");
    pool.Template_UpgradeEffect = Burst("Upgrade");
    pool.Template_PowerOrbEffect = Burst("PowerCrystal");
    pool.Template_ED_Fast1 = Burst("ED_Fast1");
    pool.Template_ED_Fast2 = Burst("ED_Fast2");
    pool.Template_ED_Fast3 = Burst("ED_Fast3");
    pool.Template_ED_Fast4 = Burst("ED_Fast4");
    pool.Template_ED_Green1 = Burst("ED_Green1");
    pool.Template_ED_Blue1 = Burst("ED_Blue1");
    pool.Template_ED_Grey1 = Burst("ED_Grey1");
    pool.Template_ED_Pink1 = Burst("ED_Pink1");
    pool.Template_ED_Pink2 = Burst("ED_Pink2");
    pool.Template_ED_IE = Burst("ED_IE");
    pool.Template_ED_FE = Burst("ED_FE");
    pool.Template_ED_LE = Burst("ED_LE");
    pool.Template_ED_EE = Burst("ED_EE");
    pool.Template_ED_Destroyer1 = Burst("ED_Destroyer1");
    pool.Template_ED_Destroyer2 = Burst("ED_Destroyer2");
    pool.Template_ED_FinalBoss = Burst("ED_FinalBoss");
    pool.Template_ArmourBreak = Burst("ArmourBreak");
    pool.Template_BossWreck_Storm = Burst("BossWreck_Storm");
    pool.Template_BossWreck_Frost = Burst("BossWreck_Frost");
    pool.Template_CastleGate_Explosion = Burst("CastleGate_Explosion");
    pool.Template_CastleGate_Smoke = Burst("CastleGate_Smoke");
    pool.Template_Tower_Unfreeze = Burst("Tower_Unfreeze");
    pool.Template_Firebomb_Explosion = Burst("Firebomb_Explosion");
    pool.Template_Earth_Explosion = Burst("Earth_Explosion");
    pool.Template_Splash_Explosion_Small = Burst("Splash_Explosion_Small");
    pool.Template_Splash_Explosion_Large = Burst("Splash_Explosion_Large");
    pool.Template_Concussion_Explosion = Burst("Concussion_Explosion");
    pool.Template_Missile_FireballSpark = Burst("Missile_FireballSpark");
    pool.Template_Trap_Damage_Explosion_Small = Burst("Trap_Damage_Small");
    pool.Template_Trap_Damage_Explosion_Large = Burst("Trap_Damage_Large");
    pool.Template_Trap_Freeze_Explosion_Small = Burst("Trap_Freeze_Small");
    pool.Template_Trap_Freeze_Explosion_Large = Burst("Trap_Freeze_Large");
    pool.Template_Trap_Acid_Explosion_Small = Burst("Trap_Acid_Small");
    pool.Template_Trap_Acid_Explosion_Large = Burst("Trap_Acid_Large");
    pool.Template_Trap_Sticky_Explosion_Small = Burst("Trap_Sticky_Small");
    pool.Template_Trap_Sticky_Explosion_Large = Burst("Trap_Sticky_Large");
}

}  // namespace

namespace {

/// A dark copy of an icon just behind it and a little larger, its rim over a busy picture.
engine::SpriteRenderer& IconRim(engine::SpriteRenderer& icon, const char* sprite) {
    auto& rim = kit::Picture(icon.Object(), "Rim", sprite, {0, 0}, 0.0005f);
    rim.Object().SetLocalScale(1.15f);
    rim.Color = {0.169f, 0.102f, 0.122f, 1};
    return rim;
}

}  // namespace

engine::SceneObject& BuildTextEffect(engine::SceneObject& parent) {
    auto& object = parent.GetScene().Create("TextEffect", &parent);
    auto& label = object.AddComponent<Mox::TextEffectScript>();
    // The icon stands left of the amount; a second amount (crystal beside gold) hangs below.
    label.EffectSprite = &kit::Picture(object, "EffectSprite", "Interface_Resources_Gold", {-24, 0}, -0.001f);
    label.EffectSprite->Object().SetLocalScale(0.75f);
    label.EffectSpriteRim = &IconRim(*label.EffectSprite, "Interface_Resources_Gold");
    auto& amount = kit::Label(object, "EffectText", "", 300, {110, 40}, true);
    amount.Horizontal = engine::HAlign::Left;
    // A heavier rim than the kit's and a soft shadow under it, so that an amount still reads when
    // it rises over a boss, a lightning bolt or a crowd.
    amount.Outline = 4.5f;
    amount.Shadow = AmountShadow;
    amount.Object().SetLocalPosition({62, 0, -0.002f});
    label.EffectText = &amount;
    label.CrystalSprite =
        &kit::Picture(object, "CrystalSprite", "Interface_Resources_Crystal", {-24, -34}, -0.001f);
    label.CrystalSprite->Object().SetLocalScale(0.6f);
    label.CrystalSpriteRim = &IconRim(*label.CrystalSprite, "Interface_Resources_Crystal");
    auto& crystal = kit::Label(object, "SubText", "", 240, {100, 32}, true);
    crystal.Horizontal = engine::HAlign::Left;
    crystal.Object().SetLocalPosition({56, -34, -0.002f});
    crystal.Shadow = AmountShadow;
    label.SubText = &crystal;
    label.LargeSprite = &kit::Picture(object, "LargeSprite", "Interface_Resources_Map", {0, 0}, -0.001f);
    auto& general = kit::Label(object, "GeneralText", "", 280, {220, 40}, true);
    general.Object().SetLocalPosition({0, 0, -0.002f});
    general.Shadow = AmountShadow;
    label.GeneralText = &general;
    object.SetActive(false);
    return object;
}

Pool& BuildObjectPool(engine::Scene& scene, engine::SceneObject& ground, Mox::Game& game) {
    constexpr float LabelDepth = BuildRingDepth - 1;
    // Layers over the ground, in its frame: burning ground on the tunnel floor, deaths over the
    // enemies, shots over them all, and the labels in front of everything in the shaft, the build
    // ring too: a tower's starting experience or a sale's pay floats up while the ring is still
    // open or opens again over it, and must not be dimmed by the ring's disc. Each
    // enemy out of the portal stands a little in front of the one before it, so late in a long
    // level the crowd, bars and all, reaches far forward of where the first enemies walked: the
    // shots keep a good way ahead of it, or they would fly under the last waves' flyers.
    auto layer = [&](const char* name, float z) {
        auto& object = scene.Create(name, &ground);
        object.SetLocalPosition({0, 0, z});
        return &object;
    };
    auto& pool = scene.Create("GameObjectPool").AddComponent<Pool>();
    SetTemplates(pool);
    pool.BurnTransformParent = layer("BurningGround", -0.25f);
    pool.EnemyDeathTransformParent = layer("EnemyDeaths", -3.2f);
    pool.ProjectileTransformParent = layer("Projectiles", -4.5f);
    pool.ElementalExplosionsTransformParent = pool.ProjectileTransformParent;
    pool.TextEffectTransformParent = layer("TextEffectParent", LabelDepth);
    pool.DigEffectTransformParent = game.DigEffectParentTransform;
    pool.MineParentActiveTransformParent = game.MineParentActiveTransform;
    game.ObjectPool = &pool;
    return pool;
}

}  // namespace scenes
