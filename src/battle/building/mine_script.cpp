/*
 * Places a trap on a tile and carries it from armed to hole. Activate sets the type, place,
 * graphics and trigger angle; an enemy entering the trigger reaches TriggerTrap, which lights a
 * fuse that Update counts down until Detonate applies the effect. CurrentType is the shared state
 * behind it: it picks the table row, the radius and the graphics, and Detonate ends the trap by
 * turning it to Exploded. The separate Active flag just says whether Update runs.
 */
#include "battle/building/mine_script.h"

#include <cmath>

#include "battle/battle_parts.h"
#include "battle/ground/ground_tile_script.h"
#include "battle/towers/ground_tile_effect_script.h"
#include "core/game_state.h"
#include "core/object_pool_manager.h"
#include "core/player_save.h"
#include "core/projectile_data.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "core/utils_towers.h"
#include "engine/collider.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"

namespace Mox {

namespace Utils = Common::Utils;
using Effect = Common::ObjectPoolManager::EffectType;
using Utils::MineType;

namespace {

struct Kind {
    const char* sound;
    Effect effect;
    const char* sprite;
    const char* glow;
};

// Indexed by the numeric value of MineType, so the rows must keep the enum's order. Detonate and
// UpdateGraphic both check IsActiveMineType before they index, because Exploded has no row here.
constexpr Kind Kinds[] = {
    {"Trap_Damage", Effect::Trap_Damage, "Effects_Trap_Explosive", "Effects_Trap_Explosive_Pulse"},
    {"Trap_Freeze", Effect::Trap_Freeze, "Effects_Trap_Freeze", "Effects_Trap_Freeze_Pulse"},
    {"Trap_Acid", Effect::Trap_Acid, "Effects_Trap_Acid", "Effects_Trap_Acid_Pulse"},
    {"Trap_Sticky", Effect::Trap_Sticky, "Effects_Trap_Sticky", "Effects_Trap_Sticky_Pulse"},
};

constexpr float CountDown = 0.5f;
constexpr float BlastRadius = 100;
constexpr float UpgradedBlastRadius = 133;
constexpr double AcidSeconds = 20;
constexpr double UpgradedAcidSeconds = 25;
/// A stepped-on trap's glow grows by this much in scale while its fuse burns.
constexpr float TriggeredSwell = 0.15f;
/// A laid trap's glow breathes between clear and full, this many radians a second.
constexpr float GlowPulseRate = 2;

}  // namespace

void MineCollisionScript::SetColliderAngle(float angle) {
    Object().SetLocalRotation(angle);
}

void MineCollisionScript::SetColliderCenterPoint(float x, float y) {
    const glm::vec3 at = Object().LocalPosition();
    Object().SetLocalPosition({x, y, at.z});
}

// Later enemies may still enter while the fuse burns; TriggerTrap ignores them. Once the type is
// Exploded, IsActive stops the call here.
void MineCollisionScript::OnTriggerEnter(engine::Collider& other) {
    if (MineScript && MineScript->IsActive() && other.Object().Tag() == "Enemy") MineScript->TriggerTrap();
}

// The parent is set before the position, which is local to it. Without a ground tile the trap gets
// no offset, keeps its LorD and StoneBackground, and leaves the trigger's angle alone.
void MineScript::Activate(MineType type, engine::SceneObject* mineParent, engine::SceneObject* effects,
                          glm::vec3 position, GroundTileScript* ground) {
    CurrentType = type;
    effectsParent = effects;
    Object().SetParent(mineParent);
    // Where two tunnel sides meet the trap sits into the bend; the mask stays square on the tile.
    const glm::vec3 offset = ground ? Utils::GetMineOffset(*ground) : glm::vec3(0);
    Object().SetLocalPosition({position.x + offset.x, position.y + offset.y, 0});
    if (Mask) {
        const glm::vec3 at = Mask->Object().LocalPosition();
        // Undoes the trap's own shift: with an offset of (5, -3) the trap moves by that much and
        // the mask sits at (-5, 3) within it, back on the tile's centre.
        Mask->Object().SetLocalPosition({-offset.x, -offset.y, at.z});
    }
    if (ground) {
        LorD = ground->LorD();
        StoneBackground = ground->IsStoneOrTunnel();
    }
    // Needs LorD from the tile, so it comes after the ground has been read.
    if (Mask) Mask->SetSprite("Effects_Tunnel_BG_" + LorD);
    UpdateGraphic(type);
    Active = true;
    Object().SetActive(true);
    float angle = 0;
    if (ground && CollisionScript && TriggerAngle(*ground, angle)) CollisionScript->SetColliderAngle(angle);
}

// The first matching pair wins, so a tile dug to the south, north and east counts as a straight
// shaft and gets 0. The branches cover all six pairs of sides; false therefore means fewer than
// two are dug, and the angle is then left untouched.
bool MineScript::TriggerAngle(const GroundTileScript& g, float& angle) {
    if (g.DugSouth && g.DugNorth)
        angle = 0;
    else if (g.DugSouth && g.DugWest)
        angle = 45;
    else if (g.DugSouth && g.DugEast)
        angle = 315;
    else if (g.DugNorth && g.DugEast)
        angle = 45;
    else if (g.DugEast && g.DugWest) {
        // Lying across the tunnel either way; which way depends on where the path comes from.
        const Common::GroundTile* previous = Utils::gameState->GetPreviousTileInPath(&g);
        // Coming from X 3 to a tile at X 4 gives 90. A path from the other side, or no previous
        // tile at all, gives 270.
        angle = previous && previous->X < g.X ? 90 : 270;
    } else if (g.DugNorth && g.DugWest)
        angle = 315;
    else
        return false;
    return true;
}

// Asks the type, not the Active flag: a hole is still Active but no longer armed.
bool MineScript::IsActive() const {
    return Utils::IsActiveMineType(CurrentType);
}

void MineScript::PlaySound(const char* sound) {
    if (Parts) Parts->PlayGameSound(sound);
}

void MineScript::TriggerTrap() {
    // A second enemy must not restart the fuse or swell the glow again.
    if (detonating) return;
    detonating = true;
    PlaySound("Trap_Click");
    detonatingCountDown = CountDown;
    // Stays at full strength for the whole fuse, since Update returns before the breathing while
    // detonating is set.
    transparencyColor.a = 1;
    if (EffectSprite) {
        EffectSprite->Color = transparencyColor;
        const glm::vec3 scale = EffectSprite->Object().LocalScale();
        EffectSprite->Object().SetLocalScale({scale.x + TriggeredSwell, scale.y + TriggeredSwell, scale.z});
    }
}

void MineScript::Update() {
    const Common::GameState& level = *Utils::gameState;
    if (level.Paused || !Active) return;
    if (detonating) {
        // The fuse follows the game's speed and stands still while paused. At 60 frames a second
        // and a speed modifier of 2, each frame takes off 1/30 s, so 0.5 s lasts about 15 frames.
        detonatingCountDown -= engine::Time::DeltaTime() * level.SpeedModifier();
        if (detonatingCountDown <= 0) {
            detonating = false;
            Detonate();
        }
        return;
    }
    if (!IsActive()) return;
    // Maps the sine's -1 to 1 onto an alpha of 0 to 1; at 2 radians a second one breath takes
    // about 3.1 s. The phase comes from the shared clock, so armed traps breathe in step.
    transparencyColor.a =
        0.5f + 0.5f * std::sin(GlowPulseRate * static_cast<float>(engine::Time::ScaledTime()));
    if (EffectSprite) EffectSprite->Color = transparencyColor;
}

float MineScript::DetonationRadius() const {
    const Common::PlayerSave& save = *Utils::playerSave;
    const bool upgraded = (CurrentType == MineType::Damage && save.DamageTrapUpgrade) ||
                          (CurrentType == MineType::Freeze && save.FreezeTrapUpgrade) ||
                          (CurrentType == MineType::Acid && save.AcidTrapUpgrade);
    return upgraded ? UpgradedBlastRadius : BlastRadius;
}

void MineScript::Detonate() {
    // Also guards the table lookup below, which has no row for a type that is not armed.
    if (!IsActive()) return;
    Common::GameState& level = *Utils::gameState;
    const Common::PlayerSave& save = *Utils::playerSave;
    const Kind& kind = Kinds[static_cast<int>(CurrentType)];
    PlaySound(kind.sound);
    const glm::vec3 world = Object().Position();
    // Each blast kind fills in its own part; the rest keeps the defaults of ProjectileData.
    Common::ProjectileData pd;
    bool shot = true;
    switch (CurrentType) {
        case MineType::Damage:
            pd = Common::ProjectileData(save.GetDamageMineDamage());
            break;
        case MineType::Freeze:
            pd.FreezeDuration = save.GetFreezeMineDuration();
            break;
        case MineType::Acid:
            pd.AcidDuration = save.AcidTrapUpgrade ? UpgradedAcidSeconds : AcidSeconds;
            break;
        default:
            // Goo instead of a blast: it slows whatever walks through it for a while.
            shot = false;
            if (level.ObjectPool)
                if (GroundTileEffectScript* goo =
                        level.ObjectPool->GetAvailableBurnTile<GroundTileEffectScript>())
                    goo->ActivateAsSticky(world);
            break;
    }
    const glm::vec3 at = Object().LocalPosition();
    if (level.ObjectPool) level.ObjectPool->ShowLocalParticleEffect(kind.effect, {at.x, at.y, 0}, 0);
    if (shot) level.DealSplashDamage({world.x, world.y}, DetonationRadius(), pd, 0, false, nullptr);
    // Changed only after the splash, because DetonationRadius reads CurrentType: set earlier, an
    // upgraded trap would get 100 instead of 133.
    CurrentType = MineType::Exploded;
    UpdateGraphic(MineType::Exploded);
    if (CollisionScript) {
        engine::Destroy(CollisionScript->Object());
        // Activate and Detonate test this pointer before use, so it must not go on pointing at the
        // destroyed object.
        CollisionScript = nullptr;
    }
    // Raised last, so that listeners find the trap already Exploded and drawn as a hole.
    MineDetonated(this);
}

// The mask is hidden first and comes back just for a hole outside stone and tunnel. A type that is
// neither armed nor Exploded leaves the other sprites as they are.
void MineScript::UpdateGraphic(MineType type) {
    if (Mask) Mask->Object().SetActive(false);
    if (Utils::IsActiveMineType(type)) {
        const Kind& kind = Kinds[static_cast<int>(type)];
        if (MineSprite) MineSprite->SetSprite(kind.sprite);
        if (EffectSprite) {
            EffectSprite->SetSprite(kind.glow);
            EffectSprite->Object().SetActive(true);
        }
    } else if (type == MineType::Exploded) {
        if (MineSprite)
            MineSprite->SetSprite(StoneBackground ? "Effects_Trap_Hole_Stone" : "Effects_Trap_Hole_" + LorD);
        if (EffectSprite) EffectSprite->Object().SetActive(false);
        if (Mask) Mask->Object().SetActive(!StoneBackground);
    }
}

void MineScript::Deactivate() {
    Object().SetActive(false);
    Active = false;
}

float MineScript::GetCircularOffsetDistance(float normalOffset) {
    const float h = Utils::GroundTileSize / 2.0f;
    // Takes the length h + normalOffset along a diagonal and finds its share on one axis; the
    // result is how far that lies from h. With a tile size of 100 and no offset, v is about 35.4
    // and the result about 14.6.
    const float v = (h + normalOffset) / 1.4142135f;
    return v > h ? v - h : h - v;
}

}  // namespace Mox
