#include "scenes/item_templates.h"

#include "battle/items/missile_script.h"
#include "battle/items/movement_script.h"
#include "engine/collider.h"
#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"

namespace scenes {

namespace {

// The flight turns the item to 180 degrees heading south; the art faces east, so the looks are
// turned a quarter back to match.
constexpr float ArtFacing = 90;
/// Reaches a little ahead of the nose, so a missile goes off on an enemy rather than inside it.
constexpr float TriggerRadius = 16;

engine::SceneObject& Child(engine::SceneObject& parent, const char* name, float z = 0) {
    engine::SceneObject& object = parent.GetScene().Create(name, &parent);
    object.SetLocalPosition({0, 0, z});
    return object;
}

/// A looping wake that stays where it was shed, drawn behind the item.
void Trail(engine::SceneObject& parent, const char* effect, float behind) {
    engine::SceneObject& trail = Child(parent, "Trail", 0.001f);
    trail.SetLocalPosition({-behind, 0, 0.001f});
    auto& particles = trail.AddComponent<engine::ParticleSystem>();
    particles.UseEffect(effect);
}

engine::SceneObject& Blast(engine::SceneObject& parent, const char* name, const char* effect) {
    engine::SceneObject& blast = Child(parent, name, -0.05f);
    auto& particles = blast.AddComponent<engine::ParticleSystem>();
    particles.PlayOnEnable = false;
    particles.UseEffect(effect);
    return blast;
}

}  // namespace

engine::SceneObject& BuildMissileVisual(engine::SceneObject& parent) {
    engine::SceneObject& visual = Child(parent, "MissileVisual");
    visual.SetLocalRotation(ArtFacing);
    // The warhead is the whole rocket: once it has gone off, only the exhaust of the staged
    // charges is left travelling on.
    engine::SceneObject& top = Child(visual, "RocketTop");
    top.AddComponent<engine::SpriteRenderer>().SetSprite("Effects_Item_Missile");
    Trail(top, "Missile_Trail", 26);
    return visual;
}

engine::SceneObject& BuildFireballVisual(engine::SceneObject& parent) {
    engine::SceneObject& visual = Child(parent, "FireballVisual");
    visual.SetLocalRotation(ArtFacing);
    Child(visual, "Ball").AddComponent<engine::SpriteRenderer>().SetSprite("Effects_Item_Fireball");
    Trail(visual, "Fireball_Trail", 10);
    return visual;
}

engine::SceneObject& BuildMissileBlast(engine::SceneObject& parent) {
    return Blast(parent, "MissileBlast", "Missile_Explosion");
}

engine::SceneObject& BuildFireballBlast(engine::SceneObject& parent) {
    return Blast(parent, "FireballBlast", "Fireball_Explosion");
}

Mox::MissileScript& BuildMissileTemplate(engine::SceneObject& parent) {
    engine::SceneObject& root = Child(parent, "Missile");
    auto& movement = root.AddComponent<Mox::MovementScript>();
    auto& missile = root.AddComponent<Mox::MissileScript>();
    missile.movementScript = &movement;
    missile.FireballVisualTemplate = BuildFireballVisual;
    missile.MissileVisualTemplate = BuildMissileVisual;
    missile.FireballBlastTemplate = BuildFireballBlast;
    missile.MissileBlastTemplate = BuildMissileBlast;

    engine::SceneObject& trigger = Child(root, "Trigger");
    auto& collider = trigger.AddComponent<engine::CircleCollider>(TriggerRadius);
    collider.IsTrigger = true;
    auto& forward = trigger.AddComponent<Mox::MissileTriggerScript>();
    forward.Missile = &missile;
    missile.MissileTrigger = &forward;
    return missile;
}

}  // namespace scenes
