#include "scenes/enemy_templates.h"

#include <array>

#include "battle/enemies/boss_projectile.h"
#include "battle/enemies/enemy_armour_drop_script.h"
#include "battle/enemies/enemy_grow.h"
#include "battle/enemies/enemy_ragdoll_script.h"
#include "battle/enemies/enemy_script.h"
#include "engine/body.h"
#include "engine/collider.h"
#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite_animator.h"
#include "engine/sprite_renderer.h"
#include "engine/trail.h"

namespace scenes {

namespace {

/// Depths inside an enemy, front to back: health bar, icons, body, speed trail, shadow. Each enemy
/// comes out a little in front of the one before it (half a thousandth), and the flyers a quarter
/// unit in front of the walkers. The bar and the icons stand further forward than that whole
/// spread, so that in a crowd no body, walking or flying, covers another's bar. The icons keep
/// well behind the bars: a pack held on a trap wears a shield, a snowflake and a drop each, and
/// those would otherwise bury every bar in the pack.
constexpr float IconsDepth = -0.4f;
constexpr float BarDepth = -0.6f;
/// The fill lies on its own frame, closer than the next enemy's bar: each bar is drawn whole, the
/// later one over the earlier, instead of one bar's green running over its neighbour's frame.
constexpr float BarFillDepth = -0.0001f;
constexpr float TrailDepth = 0.005f;
constexpr float ShadowDepth = 0.01f;

/// How the remains of a killed enemy are drawn: its own picture sunk towards the tunnel's brown and
/// half seen through, so that the floor shows through a heap of them and the armour's blues and
/// greys go to earth; shrunk a little as a body lies crumpled.
constexpr glm::vec4 RemainsColour{0.42f, 0.3f, 0.25f, 0.6f};
constexpr float RemainsScale = 0.9f;

/// Towers see an enemy by this small circle; every unit here adds to every tower's reach.
constexpr float EnemyColliderRadius = 10;

/// Where the status icons sit above a boss-sized body; smaller kinds scale the whole row down.
struct IconSlot {
    const char* name;
    const char* sprite;
    float x;
};
constexpr std::array<IconSlot, 6> IconSlots{{
    {"Freeze", "Effects_Status_Freeze", -50},
    {"Shield", "Effects_Status_Shield", -30},
    {"Ignite", "Effects_Status_Burn", -10},
    {"Slow", "Effects_Status_Slow", 10},
    {"Acid", "Effects_Status_Acid", 30},
    {"Stun", "Effects_Status_Stun", 50},
}};
constexpr float IconRowHeight = 64;
constexpr float IconScale = 1.6f;
constexpr float HealthBarHeight = 34;

engine::SpriteRenderer& Sprite(engine::SceneObject& parent, const char* name, const char* sprite,
                               glm::vec3 at) {
    engine::SceneObject& object = parent.GetScene().Create(name, &parent);
    object.SetLocalPosition(at);
    return sprite != nullptr ? object.AddComponent<engine::SpriteRenderer>(sprite)
                             : object.AddComponent<engine::SpriteRenderer>();
}

engine::SceneObject& IceBoltTrail(engine::SceneObject& parent, float width) {
    engine::SceneObject& object = parent.GetScene().Create("IceBoltTrail", &parent);
    auto& trail = object.AddComponent<engine::TrailRenderer>();
    trail.SpriteName = "Effects_Trail_Icebolt";
    trail.Lifetime = 0.45f;
    trail.WidthStart = width;
    trail.ColorStart = {0.75f, 0.92f, 1, 0.85f};
    trail.ColorEnd = {0.4f, 0.7f, 1, 0};
    return object;
}

void AddIcons(engine::SceneObject& enemy, Mox::EnemyScript& script) {
    engine::SceneObject& row = enemy.GetScene().Create("EffectScale", &enemy);
    row.SetLocalPosition({0, 0, IconsDepth});
    script.EffectScale = &row;
    engine::SpriteRenderer* icons[IconSlots.size()];
    for (std::size_t i = 0; i < IconSlots.size(); ++i) {
        const IconSlot& slot = IconSlots[i];
        icons[i] = &Sprite(row, slot.name, slot.sprite, {slot.x, IconRowHeight, 0});
        icons[i]->Object().SetLocalScale(IconScale);
        icons[i]->Object().SetActive(false);
    }
    script.FreezeSprite = icons[0];
    script.ShieldSprite = icons[1];
    script.IgniteSprite = icons[2];
    script.SlowSprite = icons[3];
    script.AcidSprite = icons[4];
    script.StunSprite = icons[5];
    script.ShieldSprite->Object().AddComponent<Mox::EnemyGrow>();
}

void AddHealthBar(engine::SceneObject& enemy, Mox::EnemyScript& script) {
    script.HealthBarBackground =
        &Sprite(enemy, "HealthBarBackground", "Effects_Enemies_Health_Empty", {0, HealthBarHeight, BarDepth});
    script.HealthBar = &Sprite(script.HealthBarBackground->Object(), "HealthBar",
                               "Effects_Enemies_Health_Full", {0, 0, BarFillDepth});
    script.HealthBar->Mode = engine::SpriteMode::Filled;
    script.HealthBar->Origin = engine::FillOrigin::Left;
    script.HealthBarBackground->Object().SetActive(false);
}

}  // namespace

engine::SceneObject& BuildEnemy(engine::SceneObject& parent) {
    engine::SceneObject& enemy = parent.GetScene().Create("Enemy", &parent);
    enemy.SetLayer(engine::Layers::Get("Enemy"));
    // Towers, shots, traps and missiles know an enemy by this tag.
    enemy.SetTag("Enemy");
    auto& script = enemy.AddComponent<Mox::EnemyScript>();
    enemy.AddComponent<Mox::EnemyGrow>();
    auto& collider = enemy.AddComponent<engine::CircleCollider>(EnemyColliderRadius);
    collider.IsTrigger = true;

    script.ShadowSprite = &Sprite(enemy, "Shadow", nullptr, {0, 0, ShadowDepth});
    script.ShadowSprite->Color = {1, 1, 1, 0.5f};
    script.EnemySprite = &Sprite(enemy, "Body", nullptr, {0, 0, 0});
    script.EnemyAnimation = &script.EnemySprite->Object().AddComponent<engine::SpriteAnimator>();

    engine::SceneObject& speedTrail = enemy.GetScene().Create("SpeedTrail", &enemy);
    speedTrail.SetLocalPosition({0, 0, TrailDepth});
    script.EnemySpeedTrail = &speedTrail.AddComponent<engine::TrailRenderer>();
    script.EnemySpeedTrail->SpriteName = "Effects_Trail_SpeedUp";
    script.EnemySpeedTrail->Lifetime = 0.8f;
    script.EnemySpeedTrail->WidthStart = 22;
    script.EnemySpeedTrail->ColorStart = {1, 0.85f, 0.35f, 0.7f};
    script.EnemySpeedTrail->ColorEnd = {1, 0.6f, 0.2f, 0};
    speedTrail.SetActive(false);

    AddHealthBar(enemy, script);
    AddIcons(enemy, script);

    script.IceBoltTrailLevel1 = [](engine::SceneObject& body) -> engine::SceneObject& {
        return IceBoltTrail(body, 10);
    };
    script.IceBoltTrailLevel2 = [](engine::SceneObject& body) -> engine::SceneObject& {
        return IceBoltTrail(body, 16);
    };
    script.ArmourDropTemplate = BuildEnemyArmourDrop;
    enemy.SetActive(false);
    return enemy;
}

engine::SceneObject& BuildEnemyRagdoll(engine::SceneObject& parent) {
    engine::SceneObject& ragdoll = parent.GetScene().Create("EnemyRagdoll", &parent);
    ragdoll.SetLayer(engine::Layers::Get("Remains"));
    auto& script = ragdoll.AddComponent<Mox::EnemyRagdollScript>();
    script.PhysicsBody = &ragdoll.AddComponent<engine::RigidBody>();
    script.PhysicsBody->Radius = 18;
    script.PhysicsBody->AngularDamping = 1.5f;
    script.PhysicsBody->LinearDamping = 0.4f;
    // The dead are drawn dim and earthy and a little shrunk, with no shadow and no bar, so that a
    // heap of them in the tunnel never reads as enemies still walking. The picture sits on a child
    // so that shrinking it leaves the body's colliders their size.
    engine::SceneObject& body = ragdoll.GetScene().Create("Body", &ragdoll);
    body.SetLayer(ragdoll.Layer());
    body.SetLocalScale(RemainsScale);
    script.RagdollSprite = &body.AddComponent<engine::SpriteRenderer>();
    script.RagdollSprite->Color = RemainsColour;
    // A wide and a tall box; once the body settles only one of them stays.
    script.Collider1 = &ragdoll.AddComponent<engine::BoxCollider>(glm::vec2{36, 20});
    script.Collider2 = &ragdoll.AddComponent<engine::BoxCollider>(glm::vec2{20, 36});
    ragdoll.SetActive(false);
    return ragdoll;
}

engine::SceneObject& BuildEnemyArmourDrop(engine::SceneObject& parent) {
    engine::SceneObject& drop = parent.GetScene().Create("ArmourDrop", &parent);
    auto& script = drop.AddComponent<Mox::EnemyArmourDropScript>();
    script.LeftArmour = &Sprite(drop, "LeftArmour", nullptr, {-6, 0, 0});
    script.RightArmour = &Sprite(drop, "RightArmour", nullptr, {6, 0, 0});
    drop.SetActive(false);
    return drop;
}

engine::SceneObject& BuildBossProjectile(engine::SceneObject& parent) {
    engine::SceneObject& shot = parent.GetScene().Create("BossProjectile", &parent);
    auto& script = shot.AddComponent<Mox::BossProjectile>();
    script.ProjectileSprite = &Sprite(shot, "Sprite", nullptr, {0, 0, 0});
    engine::SceneObject& tail = shot.GetScene().Create("Tail", &shot);
    tail.SetLocalPosition({0, 0, 0.001f});
    script.Effect1 = &tail.AddComponent<engine::ParticleSystem>();
    script.Effect1->UseEffect("BossShot_Tail");
    engine::SceneObject& glow = shot.GetScene().Create("Glow", &shot);
    glow.SetLocalPosition({0, 0, -0.001f});
    script.Effect2 = &glow.AddComponent<engine::ParticleSystem>();
    script.Effect2->UseEffect("BossShot_Glow");
    shot.SetActive(false);
    return shot;
}

}  // namespace scenes
