/*
 * Runs one pooled shot from launch to impact: a homing shot, a bomb or boulder that bursts, or a
 * lightning bolt, as the type in Data decides. Activate places and dresses the shot from Data, so
 * the record must be filled before that call. Each frame Update drops a destroyed target,
 * refreshes the destination and either flies the shot or steps the bolt's flashes, after which
 * UpdateLocation moves the scene object to match. The endings go through Deactivate, which hides
 * the object and resets Data, so whatever an impact needs must be read first.
 */
#include "battle/towers/projectile_script.h"

#include <array>
#include <cmath>
#include <string_view>

#include <glm/geometric.hpp>

#include "battle/towers/battle_sounds.h"
#include "battle/towers/ground_tile_effect_script.h"
#include "core/battle_actors.h"
#include "core/game_state.h"
#include "core/mathfx.h"
#include "core/object_pool_manager.h"
#include "core/player_save.h"
#include "core/utils_state.h"
#include "engine/collider.h"
#include "engine/scene_object.h"

namespace Mox {

namespace {

using Common::Utils::ProjectileType;

struct ShotLook {
    ProjectileType type;
    std::string_view sprite;
};
// Lightning types are handled before this table is searched. A type with no row keeps whatever
// sprite the pooled object showed last.
constexpr std::array<ShotLook, 9> ShotLooks{{
    {ProjectileType::IceBolt, "Effects_Ice_Icebolt_Projectile"},
    {ProjectileType::FrostBolt, "Effects_Ice_Frostbolt_Projectile"},
    {ProjectileType::LongBolt, "Effects_Ice_Longbolt_Projectile"},
    {ProjectileType::Fire, "Effects_Fire_Fire_Projectile"},
    {ProjectileType::Rapid, "Effects_Fire_Fire_Projectile"},
    {ProjectileType::FireBomb, "Effects_Fire_Firebomb_Projectile"},
    {ProjectileType::Earth, "Effects_Earth_Earth_Projectile"},
    {ProjectileType::Spread, "Effects_Earth_Splash_Projectile"},
    {ProjectileType::Concussion, "Effects_Earth_Concussion_Projectile"},
}};

using Common::Mathfx::RadiansToDegrees;

/// How far the blast of each shot that bursts on the ground reaches.
constexpr float FireBombBlast = 38;
constexpr float EarthBlast = 40;
constexpr float SplashBlast = 45;
/// The splash tower's advanced upgrade widens its blast by 30%.
constexpr float WideSplashBlast = 58.5f;
constexpr float ConcussionBlast = 30;
/// A shot whose target is gone fades out over a quarter of a second of game time.
constexpr float FadeOutRate = 4;
/// How long each of a bolt's two flashes shows; the charged shock lingers.
constexpr float LightningFlashTime = 0.1f;
constexpr float ChargingFlashTime = 0.15f;
/// A bolt is drawn well behind the enemies it strikes.
constexpr float LightningDepth = 0.695f;
/// Degrees a fire bomb spins a second of game time.
constexpr float FireBombSpin = 500;

// Null when there is no game state; Arrive then skips the particles and the burn, but still ends
// the shot.
Common::ObjectPoolManager* Pool() {
    Common::GameState* state = Common::Utils::gameState.get();
    return state != nullptr ? state->ObjectPool : nullptr;
}

}  // namespace

void ProjectileScript::Awake() {
    Object().SetActive(false);
}

bool ProjectileScript::IsActive() const {
    return Object().ActiveSelf();
}

void ProjectileScript::Deactivate() {
    Object().SetActive(false);
    Data.Reset();
}

// These types ignore contact in OnTriggerEnter and burst in Arrive instead, so a new ground shot
// needs both an entry here and a case there.
bool ProjectileScript::IsGroundType() const {
    return Data.Type == ProjectileType::FireBomb || Data.Type == ProjectileType::Earth ||
           Data.Type == ProjectileType::Spread || Data.Type == ProjectileType::Concussion;
}

bool ProjectileScript::IsLightningType() const {
    return Data.IsLightningType();
}

void ProjectileScript::Activate(glm::vec3 startWorldPosition) {
    spriteZindex = IsLightningType() ? LightningDepth : 0;
    Object().SetPosition(startWorldPosition);
    const glm::vec3 local = Object().LocalPosition();
    // The start is given in world space, but flight is reckoned in the parent's space at depth 0,
    // so the converted position is flattened before it is copied into the record.
    Object().SetLocalPosition({local.x, local.y, 0});
    Data.CurrentPosition = Object().LocalPosition();
    lightningCooldown = 0;
    target = EnemyRef(Data.TargetEnemy);
    ChooseSprite();
    if (ProjectileSprite != nullptr) ProjectileSprite->Color = {1, 1, 1, 1};
    // Must come before the two calls below, which take the shot's angle and a bolt's length from
    // the destination.
    Data.UpdateDestination();
    UpdateLocation(0);
    UpdateTransform();
    Object().SetActive(true);
}

void ProjectileScript::ChooseSprite() {
    if (ProjectileSprite == nullptr) return;
    const bool charging = Data.Type == ProjectileType::Charging;
    if (IsLightningType()) {
        const std::string base =
            charging ? "Effects_Lightning_Charging_Projectile-" : "Effects_Lightning_Lightning_Projectile-";
        // A critical charged bolt, for example, flashes "Effects_Lightning_Charging_Projectile-C1"
        // and then "-C2".
        const std::string critical = Data.Critical ? "C" : "";
        lightningSpriteName1 = base + critical + "1";
        lightningSpriteName2 = base + critical + "2";
        lightningFlashTime = lightningCooldown = charging ? ChargingFlashTime : LightningFlashTime;
        ProjectileSprite->SetSprite(lightningSpriteName1);
        return;
    }
    for (const ShotLook& look : ShotLooks) {
        if (look.type == Data.Type) ProjectileSprite->SetSprite(look.sprite);
    }
}

void ProjectileScript::Update() {
    const Common::GameState* state = Common::Utils::gameState.get();
    if (state == nullptr || state->Paused) return;
    const float gameTime = Common::Utils::LevelFrameTime();
    // The record holds a plain pointer that cannot tell when its enemy is destroyed; the checked
    // reference can, so the pointer is cleared here before anything below follows it.
    if (Data.TargetEnemy != nullptr && target.Get() == nullptr) Data.TargetEnemy = nullptr;
    if (!Data.UpdateDestination()) {
        // The target is gone: fly on to where it was, fading, and hit nothing.
        Data.fadeOutCounter -= FadeOutRate * gameTime;
        if (Data.fadeOutCounter <= 0) {
            Deactivate();
            return;
        }
    }
    if (IsLightningType())
        UpdateLightning(gameTime);
    else
        FlyTowardsDestination(gameTime);
    // It may have struck, burst or faded out on the way.
    if (!IsActive()) return;
    UpdateLocation(gameTime);
}

void ProjectileScript::FlyTowardsDestination(float gameTime) {
    const glm::vec3 to = Data.DestinationPosition - Data.CurrentPosition;
    const float distance = glm::length(to);
    const float step = Data.Speed * gameTime;
    // The last step is cut short: with 4 units left and a step of 10 the shot lands exactly on the
    // destination. The same test catches a distance of zero before it can be divided by.
    Data.CurrentPosition =
        distance <= step ? Data.DestinationPosition : Data.CurrentPosition + to * (step / distance);
    const glm::vec3 left = Data.DestinationPosition - Data.CurrentPosition;
    if (glm::dot(left, left) < 1e-10f) Arrive();
}

void ProjectileScript::Arrive() {
    using Effect = Common::ObjectPoolManager::EffectType;
    Common::ObjectPoolManager* pool = Pool();
    const glm::vec3 at = Data.DestinationPosition;
    auto show = [&](Effect effect) {
        if (pool != nullptr) pool->ShowLocalParticleEffect(effect, at, 0);
    };
    switch (Data.Type) {
        case ProjectileType::FireBomb: {
            show(Effect::Firebomb_Explosion);
            auto* burn = pool != nullptr ? pool->GetAvailableBurnTile<GroundTileEffectScript>() : nullptr;
            // The patch takes the bomb's full damage and shares it among its ticks. It has to be
            // laid before Burst, which resets the record. If the pool has no patch to give, the
            // burst still follows.
            if (burn != nullptr)
                burn->ActivateAsSplashTowerBurn(Data.Damage, at, Data.SourceTower, Data.GoldSupport);
            battle_sounds::Play(battle_sounds::Effect::Burn);
            Burst(FireBombBlast);
            return;
        }
        case ProjectileType::Earth:
            show(Effect::Earth_Explosion);
            battle_sounds::Play(battle_sounds::Effect::Splash);
            Burst(EarthBlast);
            return;
        case ProjectileType::Spread: {
            show(Effect::Splash_Explosion);
            const bool wide = Common::Utils::playerSave->HasAdvancedUpgrade(Common::Utils::TowerType::Splash);
            battle_sounds::Play(battle_sounds::Effect::Splash);
            Burst(wide ? WideSplashBlast : SplashBlast);
            return;
        }
        case ProjectileType::Concussion:
            show(Effect::Concussion_Explosion);
            battle_sounds::Play(battle_sounds::Effect::Splash);
            Burst(ConcussionBlast);
            return;
        default:
            // A homing shot hits by contact; one whose target is gone ends here.
            if (Data.TargetEnemy == nullptr || !Data.TargetEnemy->IsActive()) Deactivate();
            return;
    }
}

void ProjectileScript::Burst(float radius) {
    // The bomb's own splash only carries its type and any ignite; its burn does the damage.
    Common::ProjectileData splash;
    splash.Setup(Data.Type == ProjectileType::FireBomb ? 0 : Data.Damage, Data.Type, Data.SourceTower,
                 Data.GoldSupport);
    splash.IgniteDuration = Data.IgniteDuration;
    Common::EnemyActor* target = Data.TargetEnemy;
    // The scene object still stands where the last frame left it, since UpdateLocation runs after
    // the flight; without this move the blast would be centred short of the impact.
    Object().SetLocalPosition({Data.CurrentPosition.x, Data.CurrentPosition.y, 0});
    const glm::vec3 world = Object().Position();
    // The splash record, target and position were copied above because this resets Data.
    Deactivate();
    if (Common::Utils::gameState != nullptr)
        Common::Utils::gameState->DealSplashDamage({world.x, world.y}, radius, splash, 0, true, target);
}

void ProjectileScript::UpdateLightning(float gameTime) {
    if (lightningCooldown > 0) lightningCooldown -= gameTime;
    if (lightningCooldown > 0 || ProjectileSprite == nullptr) return;
    // The sprite's name serves as the bolt's state, so the two names must differ. An ordinary bolt
    // shows the first for 0.1 seconds, then strikes once as it changes to the second, and goes 0.1
    // seconds later.
    if (ProjectileSprite->SpriteName() == lightningSpriteName1) {
        UpdateTransform();
        ProjectileSprite->SetSprite(lightningSpriteName2);
        lightningCooldown = lightningFlashTime;
        // A target that died during the flash is not struck again: its kill has been paid.
        if (Data.TargetEnemy != nullptr && Data.TargetEnemy->IsActive()) Data.TargetEnemy->Hit(Data);
    } else {
        Deactivate();
    }
}

void ProjectileScript::UpdateLocation(float gameTime) {
    Object().SetLocalPosition({Data.CurrentPosition.x, Data.CurrentPosition.y, Object().LocalPosition().z});
    if (Data.Type == ProjectileType::FireBomb) {
        // Holds this frame's turn, not a rate: a frame of 0.02 seconds turns the bomb by 10
        // degrees.
        Data.RotationSpeed.z = gameTime * FireBombSpin;
        Object().SetLocalRotation(Object().LocalRotation() + Data.RotationSpeed.z);
    } else {
        const glm::vec3 heading = Data.DestinationPosition - Data.CurrentPosition;
        Data.CurrentRotation.x = heading.x;
        Data.CurrentRotation.y = heading.y;
        // On the destination itself there is no heading, so the last angle is kept; atan2 of two
        // zeros would swing the shot round to 0 degrees.
        if (heading.x != 0 || heading.y != 0) {
            Data.CurrentRotation.z = std::atan2(heading.y, heading.x) * RadiansToDegrees;
            Object().SetLocalRotation(Data.CurrentRotation.z);
        }
    }
    if (Data.fadeOutCounter < 1 && ProjectileSprite != nullptr)
        ProjectileSprite->Color = {1, 1, 1, Data.fadeOutCounter};
    // The destination may have moved since the last frame, so the bolt is stretched afresh to
    // reach it.
    if (IsLightningType()) UpdateTransform();
}

void ProjectileScript::UpdateTransform() {
    if (ProjectileSprite == nullptr) return;
    engine::SceneObject& sprite = ProjectileSprite->Object();
    if (IsLightningType()) {
        const float length = glm::distance(Data.CurrentPosition, Data.DestinationPosition);
        // The bolt's picture is stretched along the object's own x axis, which UpdateLocation
        // turns towards the target. Over a distance of 300 it is scaled by 300 / 150 = 2 and
        // centred at 150, so that it spans from the shot's position to the target.
        sprite.SetLocalScale({length / lightningWidth, 1, 1});
        sprite.SetLocalPosition({length / 2, 0, spriteZindex});
    } else {
        // The pooled object may have been a bolt before, so its stretch and offset are undone.
        sprite.SetLocalScale({1, 1, 1});
        sprite.SetLocalPosition({0, 0, spriteZindex});
    }
}

void ProjectileScript::OnTriggerEnter(engine::Collider& other) {
    if (!IsActive() || IsGroundType() || other.Object().Tag() != "Enemy") return;
    auto* enemy = other.Object().GetComponent<Common::EnemyActor>();
    // A homing shot passes through other enemies on its way; contact counts only with its own
    // target.
    if (enemy == nullptr || enemy != Data.TargetEnemy || !enemy->IsActive()) return;
    // The hit comes first because Deactivate resets the record it passes on.
    enemy->Hit(Data);
    Deactivate();
}

}  // namespace Mox
