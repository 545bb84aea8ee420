// A tower's frame: thawing, the cooldown, volleys of pooled shots, the charging tower's shock,
// and the muzzle flashes and lightning columns that show it firing.

#include <algorithm>
#include <array>

#include "battle/towers/battle_sounds.h"
#include "battle/towers/projectile_script.h"
#include "battle/towers/tower_script.h"
#include "core/battle_actors.h"
#include "core/enemy_data.h"
#include "core/game_state.h"
#include "core/object_pool_manager.h"
#include "core/player_save.h"
#include "core/projectile_data.h"
#include "core/utils_state.h"
#include "core/utils_towers.h"
#include "engine/scene_object.h"
#include "engine/time.h"

namespace Mox {

namespace {

using Common::Utils::TowerType;

struct BottomTurn {
    TowerType type;
    float degreesPerSecond, withOrb;
};
// The lightning towers' bottoms turn clockwise, faster with an orb.
constexpr std::array<BottomTurn, 3> BottomTurns{{
    {TowerType::Lightning, -40, -60},
    {TowerType::Branching, -30, -45},
    {TowerType::Charging, -60, -90},
}};

// The element trees' last skills: how often each comes into a shot, and what it does then.
constexpr float EarthFollowUpChance = 0.15f;
/// The volley that follows comes this soon.
constexpr float EarthFollowUpDelay = 0.2f;
constexpr float IceFreezeChance = 0.1f;
constexpr double IceFreezeSeconds = 2.5;
constexpr float LightningCriticalChance = 0.2f;
constexpr float FireIgniteChance = 0.1f;

/// While its cooldown runs, a tower with a turret looks for its targets again this often.
constexpr float RetargetSeconds = 0.1f;
/// A tower that has fired waits this long before its idle turning starts.
constexpr float IdleAfterFiring = 5;

// Stops at 0: a negative alpha would draw as a dark smudge.
void Fade(glm::vec4& colour, float amount, engine::SpriteRenderer* sprite) {
    if (colour.a > 0) colour.a = std::max(0.0f, colour.a - amount);
    if (sprite != nullptr) sprite->Color = colour;
}

}  // namespace

// The freeze is counted down first, and while it lasts the return also holds back the cooldown,
// the charge and the fading flashes. Game time is scaled by the level's speed and drives the
// fight; real time drives the retarget interval and some of the flashes.
void TowerScript::Update() {
    Common::GameState* state = Common::Utils::gameState.get();
    if (state == nullptr || state->Paused) return;
    const float realTime = engine::Time::DeltaTime();
    const float gameTime = realTime * state->SpeedModifier();
    didFire = false;

    if (freezeCounter > 0) {
        freezeCounter -= gameTime;
        if (freezeCounter <= 0) Thaw();
    }
    if (IsFrozen()) return;
    if (!idleActive) idleRotationCounter -= gameTime;
    // This may end below 0, and FireVolley keeps the remainder: with 0.01 left, a step of 0.03
    // leaves -0.02, and adding a cooldown of 1 then gives 0.98.
    if (CoolDownCounter > 0) CoolDownCounter -= gameTime * OrbSpeed();

    if (CoolDownCounter <= 0) {
        SetTargets();
        UpdateTurret(gameTime);
        if (pointingAtTarget && !TargetEnemies.empty())
            FireVolley();
        else
            CoolDownCounter = 0;  // stays ready and fires the moment it points
    } else if (TurretSprite != nullptr && TurretSprite->Object().ActiveSelf()) {
        // Between two looks the turret keeps turning with the targets it has. A tower with no
        // active turret skips this branch and looks for targets only once it is ready to fire.
        retargetCounter -= realTime;
        if (retargetCounter <= 0) {
            SetTargets();
            retargetCounter = RetargetSeconds;
        }
        UpdateTurret(gameTime);
    }
    if (Type == TowerType::Charging) UpdateCharging(gameTime);
    UpdateEffects(gameTime, realTime);
}

// Freezes don't add up; the longer one wins. With 2 seconds left, a freeze of 1 is ignored and one
// of 3 makes it 3.
void TowerScript::Freeze(float freezeTime) {
    if (freezeTime <= freezeCounter) return;
    freezeCounter = freezeTime;
    if (FreezeSprite != nullptr) FreezeSprite->Object().SetActive(true);
}

void TowerScript::Thaw() {
    if (FreezeSprite != nullptr) FreezeSprite->Object().SetActive(false);
    freezeCounter = 0;
    Common::GameState* state = Common::Utils::gameState.get();
    if (state != nullptr && state->ObjectPool != nullptr) {
        using Effect = Common::ObjectPoolManager::EffectType;
        const bool large = Common::Utils::IsAdvancedTowerType(Type);
        state->ObjectPool->ShowLocalParticleEffect(
            large ? Effect::Tower_Unfreeze_Large : Effect::Tower_Unfreeze_Small, Object().LocalPosition(), 0);
    }
    battle_sounds::Play(battle_sounds::Effect::IceShatter);
}

// Update calls this once the cooldown has run out, the tower points at its target and the target
// list is not empty. Experience and sound come once per volley, while each target gets a shot with
// its own damage roll.
void TowerScript::FireVolley() {
    idleRotationCounter = IdleAfterFiring;
    idleActive = false;
    didFire = true;
    // The earth tree's last skill sometimes lets a volley follow at once; never twice running.
    if (allowDoubleFire && Common::Utils::IsEarthTowerType(Type) &&
        Common::Utils::playerSave->HasUltimateEarthUpgrade() && random != nullptr &&
        random->Value() < EarthFollowUpChance) {
        // With the flag off, the next volley must take the other branch, which sets a full
        // cooldown and turns the flag on again; the volley after that may draw anew.
        CoolDownCounter += EarthFollowUpDelay;
        allowDoubleFire = false;
    } else {
        // Adding keeps this frame's overshoot, so the average rate is exact.
        CoolDownCounter += CoolDownTime;
        allowDoubleFire = true;
    }
    GainVolleyXP();
    battle_sounds::PlayTowerAttack(Type);
    for (const EnemyRef& target : TargetEnemies)
        LaunchShot(target.Get(), ShotDamage(RollDamage()), projectileType, true);
}

// The draw is mapped linearly onto the range: with 8 to 12, a draw of 0.25 gives 9. Without a
// random source the result is the low end. Callers add the bonuses through ShotDamage.
double TowerScript::RollDamage() {
    const double r = random != nullptr ? random->Value() : 0.0;
    return damageLow + r * (damageHigh - damageLow);
}

// Setup has to come before the extras, because they change the data it fills, such as the type,
// and Activate comes last. When the pool has no shot to give, nothing is launched, and the
// cooldown or charge the caller has spent is not given back.
void TowerScript::LaunchShot(EnemyActor* target, double damage, Common::Utils::ProjectileType type,
                             bool volley) {
    Common::GameState* state = Common::Utils::gameState.get();
    if (state == nullptr || state->ObjectPool == nullptr) return;
    ProjectileScript* shot = state->ObjectPool->GetAvailableProjectile<ProjectileScript>();
    if (shot == nullptr) return;
    const glm::vec3 start =
        ProjectileSpawnPoint != nullptr ? ProjectileSpawnPoint->Position() : Object().Position();
    shot->Data.Setup(damage, speed, target, start, type, this, GoldSupportBonusCount > 0);
    if (volley) {
        AddElementExtras(shot->Data);
        AddKindExtras(shot->Data);
    } else if (Common::Utils::playerSave->HasUltimateLightningUpgrade() && random != nullptr &&
               random->Value() < LightningCriticalChance) {
        // A charged shock skips the volley extras, so this is the one skill it draws for.
        shot->Data.Critical = true;
    }
    // Read after the extras: a Rapid shot leaves from the barrel the spawn point has moved to.
    shot->Activate(ProjectileSpawnPoint != nullptr ? ProjectileSpawnPoint->Position() : Object().Position());
}

// Lights the muzzle flash by setting its alpha to 1, which UpdateEffects then fades, and draws for
// the element's last skill. The skill is checked before the draw, so a player without it uses up
// no random number.
void TowerScript::AddElementExtras(Common::ProjectileData& pd) {
    namespace U = Common::Utils;
    const Common::PlayerSave& save = *U::playerSave;
    auto draw = [this](float below) { return random != nullptr && random->Value() < below; };
    if (U::IsIceTowerType(Type)) {
        flashColorTurret1.a = 1;
        if (save.HasUltimateIceUpgrade() && draw(IceFreezeChance)) pd.FreezeDuration = IceFreezeSeconds;
    } else if (U::IsLightningTowerType(Type)) {
        flashColorLightning.a = 1;
        if (save.HasUltimateLightningUpgrade() && draw(LightningCriticalChance)) pd.Critical = true;
    } else if (U::IsFireTowerType(Type)) {
        const bool lowerBarrel =
            ProjectileSpawnPoint == nullptr || ProjectileSpawnPoint->LocalPosition().y <= 0;
        (lowerBarrel ? flashColorTurret1 : flashColorTurret2).a = 1;
        // The duration grows by 2 per level from a base set by the kind: a basic tower of level 3
        // gets 1 + 6 = 7, an advanced one of level 1 gets 7 + 2 = 9.
        if (save.HasUltimateFireUpgrade() && draw(FireIgniteChance))
            pd.IgniteDuration = (U::IsAdvancedTowerType(Type) ? 7 : 1) + 2 * Level;
    } else if (U::IsEarthTowerType(Type)) {
        flashColorTurret1.a = 1;
    }
}

void TowerScript::AddKindExtras(Common::ProjectileData& pd) {
    switch (Type) {
        case TowerType::IceBolt:
        case TowerType::LongBolt:
            pd.SetSlowDown(slowDownAmount, slowDownDuration);
            break;
        case TowerType::FrostBolt:
            pd.SetSlowDownStrong(slowDownAmount, slowDownDuration);
            break;
        case TowerType::Rapid:
            // The barrel changes with each shot, not each volley, so two targets in one volley are
            // served from different barrels. A spawn point at 0 goes to -10 first.
            if (ProjectileSpawnPoint != nullptr) {
                const bool wasBelow = ProjectileSpawnPoint->LocalPosition().y < 0;
                ProjectileSpawnPoint->SetLocalPosition({50, wasBelow ? 10.0f : -10.0f, 0});
            }
            break;
        // Its ordinary shots look like the basic tower's; only the shock has its own bolt.
        case TowerType::Charging:
            // This replaces the type given to Setup. The shock is launched with volley false, so
            // it never comes here and keeps projectileType.
            pd.Type = Common::Utils::ProjectileType::Lightning;
            break;
        default:
            break;
    }
}

void TowerScript::UpdateCharging(float gameTime) {
    if (ChargeCooldownCounter < ChargeCooldown) ChargeCooldownCounter += gameTime * OrbSpeed();
    if (ChargeCooldownCounter < ChargeCooldown) return;
    EnemyActor* target = HealthiestEligible();
    if (target == nullptr) {
        ChargeCooldownCounter = ChargeCooldown;  // the shock leaves as soon as someone is there
        return;
    }
    ChargeCooldownCounter -= ChargeCooldown;
    GainChargeXP();
    battle_sounds::PlayTowerShockAttack();
    flashColorLightning.a = 1;
    const double d = RollDamage();
    // The multiplier works on the bare roll, so the bonuses count once: with a roll of 10, a
    // multiplier of 3 and a ShotDamage of 12, the shock carries 12 + 20 = 32, not 36.
    LaunchShot(target, ShotDamage(d) + d * (ChargeDamageMultiplier - 1), projectileType, false);
}

// The lambda must capture nothing, since Ranking is a plain function pointer. A candidate with
// equal health does not rank above the best.
TowerScript::EnemyActor* TowerScript::HealthiestEligible() {
    return BestEligible(false, [](const EnemyActor& candidate, const EnemyActor& best) {
        return candidate.Record().Health > best.Record().Health;
    });
}

// The flashes fade on different clocks. The ice flash goes from 1 to 0 in half a real second, or a
// quarter in speed mode, while the FireBomb flash takes 1 / 0.4 = 2.5 game seconds.
void TowerScript::UpdateEffects(float gameTime, float realTime) {
    namespace U = Common::Utils;
    const bool speedMode = U::gameState != nullptr && U::gameState->speedMode;
    if (U::IsLightningTowerType(Type)) {
        UpdateLightningEffects(gameTime, realTime);
    } else if (U::IsIceTowerType(Type)) {
        Fade(flashColorTurret1, realTime * (speedMode ? 4.0f : 2.0f), TurretSpriteEffect1);
    } else if (Type == TowerType::Fire) {
        Fade(flashColorTurret1, gameTime, TurretSpriteEffect1);
    } else if (Type == TowerType::Rapid) {
        Fade(flashColorTurret1, gameTime, TurretSpriteEffect1);
        Fade(flashColorTurret2, gameTime, TurretSpriteEffect2);
    } else if (Type == TowerType::FireBomb) {
        Fade(flashColorTurret1, gameTime * 0.4f, TurretSpriteEffect1);
    } else if (U::IsEarthTowerType(Type)) {
        Fade(flashColorTurret1, realTime * (speedMode ? 2.0f : 1.0f), TurretSpriteEffect1);
    }
}

void TowerScript::UpdateLightningEffects(float gameTime, float realTime) {
    Fade(flashColorLightning, realTime * 3, FlashSprite);
    if (LightningSprite1 != nullptr && LightningSprite2 != nullptr) {
        pulseColor.a -= realTime;
        // No field records which flash is lit; it is read from the sprite's own alpha. The pulse
        // falls from 1 to 0.2 at 1 per real second, so the spark jumps about every 0.8 seconds. It
        // starts at 0, so the first frame goes straight to a jump.
        const bool firstShown = LightningSprite1->Color.a > 0.2f;
        engine::SpriteRenderer* shown = firstShown ? LightningSprite1 : LightningSprite2;
        engine::SpriteRenderer* other = firstShown ? LightningSprite2 : LightningSprite1;
        if (pulseColor.a > 0.2f) {
            shown->Color.a = pulseColor.a;
        } else {
            // The spark jumps: the other flash lights up, turned anywhere.
            pulseColor.a = 1;
            shown->Color.a = 0;
            other->Color.a = 1;
            const float angle = random != nullptr ? static_cast<float>(random->Range(1, 359)) : 1.0f;
            other->Object().SetLocalRotation(angle);
        }
    }
    for (const BottomTurn& turn : BottomTurns) {
        if (turn.type != Type || BottomSprite == nullptr) continue;
        engine::SceneObject& bottom = BottomSprite->Object();
        bottom.SetLocalRotation(bottom.LocalRotation() +
                                gameTime * (hasPowerCrystal ? turn.withOrb : turn.degreesPerSecond));
    }
    if (Type == TowerType::Charging && ChargeSprite != nullptr) {
        // The scale grows from about 0.3 after a shock to 1 at full charge; 5 of 10 gives 0.3 +
        // 0.35 = 0.65. ChargeCooldown must not be 0, as it divides here.
        const float s = 0.3f + 0.7f * ChargeCooldownCounter / ChargeCooldown;
        ChargeSprite->Object().SetLocalScale({s, s, 1});
    }
}

}  // namespace Mox
