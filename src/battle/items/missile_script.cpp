/*
 * Drives one launched item from start to last blast. Activate fills the shot record, starts the
 * travel loop, builds the look and sets the MovementScript going. After that, control comes back
 * two ways: enemy contacts through MissileTriggerScript into OnContact, and the mover's Explode
 * event into HandleExplode. HandleExplode deals the blast, then either hands the mover the
 * distance to the next one or calls Finish. The flags finished, hasTriggered and
 * playingTravelSound keep these two sources from setting off a stage, or giving back the sound,
 * twice.
 */
#include "battle/items/missile_script.h"

#include <algorithm>

#include "battle/items/item_sounds.h"
#include "battle/items/movement_script.h"
#include "core/achievements.h"
#include "core/battle_actors.h"
#include "core/enemy_data.h"
#include "core/game_state.h"
#include "core/object_pool_manager.h"
#include "core/player_data.h"
#include "core/utils_camera_shake.h"
#include "core/utils_state.h"
#include "engine/collider.h"
#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/time.h"

namespace Mox {

namespace {

using Common::Utils::MissileType;
using Common::Utils::ProjectileType;

/// What sets the two kinds apart in flight.
struct Kind {
    MissileType type;
    double damage;  // of a touch; the missile's touch only sets off its blast
    ProjectileType projectile;
    float speed;
    float depth;
};
constexpr Kind Kinds[] = {
    // kind, damage of a touch, shot record, speed, depth
    {MissileType::Fireball, 1000, ProjectileType::ItemFireBall, 250, 0},
    {MissileType::Damage, 0, ProjectileType::None, 150, 0.01f},
};

// The search result is used unchecked, so a type needs a row in Kinds before it can be launched.
const Kind& KindOf(MissileType type) {
    return *std::ranges::find_if(Kinds, [type](const Kind& kind) { return kind.type == type; });
}

/// The missile's three blasts, each smaller than the last, and the fireball's one.
struct Blast {
    double damage;
    float radius;
    float stun;
    float nextAfter;  // distance to the next blast; 0 for the last
};
constexpr Blast MissileBlasts[] = {
    // damage, radius, stun, distance to the next
    {500, 80, 5, 70},
    {500, 70, 4, 70},
    {500, 60, 3, 0},
};
constexpr Blast FireballBlast = {500, 80, 3, 0};

// Stun from the fireball's touch in flight; its final blast stuns for 3 instead.
constexpr float FireballStun = 7.5f;
constexpr float SparkCooldown = 0.3f;
constexpr int FireballKillsForAchievement = 30;
/// Long enough for the longest blast effect to play out.
constexpr float BlastLifetime = 2.5f;

}  // namespace

void MissileScript::Awake() {
    if (movementScript == nullptr) movementScript = Object().GetComponent<MovementScript>();
}

void MissileScript::OnDestroy() {
    // An item cleared away in flight (the level ending) still gives back its share of the loop.
    StopTravelSound();
}

// An object serves one flight: Finish destroys it, and finished, hasTriggered and hitEnemies are
// not reset here.
void MissileScript::Activate(MissileType type, engine::SceneObject& parent, glm::vec3 startPosition,
                             engine::SceneObject* effectsParent) {
    EffectsParentTransform = effectsParent;
    Type = type;
    killCount = 0;
    const Kind& kind = KindOf(type);
    projectileData.Setup(kind.damage, kind.projectile);
    item_sounds::StartTravelling(type);
    // Records that a stop is owed, so that StopTravelSound gives back exactly this one start.
    playingTravelSound = true;

    CurrentPosition = {startPosition.x, startPosition.y, kind.depth};
    Object().SetParent(&parent);
    Object().SetLocalPosition(CurrentPosition);
    const VisualTemplate& look =
        type == MissileType::Fireball ? FireballVisualTemplate : MissileVisualTemplate;
    engine::SceneObject* visual = nullptr;
    if (look) {
        visual = &look(Object());
        visual->SetPosition(Object().Position());
    }
    if (type == MissileType::Damage && visual != nullptr) sprite = visual->FindDeep("RocketTop");
    // Awake may have found no mover, or may not have run yet, so look once more.
    if (movementScript == nullptr) movementScript = Object().GetComponent<MovementScript>();
    if (movementScript == nullptr) return;
    // Connect before activating. The mover takes its first step inside its Activate, and with no
    // tunnel dug it raises Explode right there, so everything a blast reads must be set by now.
    movementScript->Explode.connect(sigc::mem_fun(*this, &MissileScript::HandleExplode));
    movementScript->Activate(CurrentPosition, kind.speed, MissileTrigger, visual);
}

void MissileScript::Update() {
    const Common::GameState* state = Common::Utils::gameState.get();
    if (state == nullptr || state->Paused) return;
    // Scaled like the flight itself, so the gap between sparks shrinks in step when the battle
    // runs faster, and holds still during a pause.
    if (fireballSparkCooldown > 0)
        fireballSparkCooldown -= engine::Time::DeltaTime() * state->SpeedModifier();
}

void MissileScript::OnContact(engine::Collider& other) {
    if (finished || other.Object().Tag() != "Enemy") return;
    auto* enemy = other.Object().GetComponent<Common::EnemyActor>();
    if (enemy == nullptr || !enemy->IsActive()) return;
    if (Type == MissileType::Fireball) {
        BurnEnemy(*enemy);
        return;
    }
    // Only the first touch counts. A later one would replay blast 1 and set the mover's countdown
    // back to 70.
    if (hasTriggered) return;
    hasTriggered = true;
    HandleExplode(1);
}

// Kills raise killCount, while survivors go into hitEnemies and are skipped at the next contact.
// An immune enemy goes into neither, so a later contact can still burn it once its counter has run
// down. The spark is asked for in every case, even when no damage was done.
void MissileScript::BurnEnemy(Common::EnemyActor& enemy) {
    const bool burnt = std::ranges::any_of(hitEnemies, [&](const EnemyRef& e) { return e.Is(&enemy); });
    if (!burnt && enemy.Record().FireballImmuneCounter <= 0) {
        enemy.Stun(FireballStun);
        if (enemy.Hit(projectileData)) {
            ++killCount;
            // Tested for equality, so one flight asks for the unlock once, at its 30th kill. Only
            // kills by touch are counted here, not those of the final blast.
            if (killCount == FireballKillsForAchievement && Common::Utils::playerData != nullptr)
                Common::Utils::playerData->UnlockAchievement(Common::AchievementKey::FireballKills_30);
        } else {
            hitEnemies.emplace_back(&enemy);
        }
    }
    ShowFireballSpark();
}

// Spark and sound share one cooldown, so a dense crowd does not set them off at every contact. At
// normal speed, contacts at 0, 0.2 and 0.35 seconds give sparks at 0 and 0.35.
void MissileScript::ShowFireballSpark() {
    if (fireballSparkCooldown > 0) return;
    Common::GameState* state = Common::Utils::gameState.get();
    if (state != nullptr && state->ObjectPool != nullptr)
        state->ObjectPool->ShowLocalParticleEffect(
            Common::ObjectPoolManager::EffectType::Missile_FireballSpark, Object().LocalPosition(), 0);
    item_sounds::Play(item_sounds::Effect::Splash);
    fireballSparkCooldown = SparkCooldown;
}

void MissileScript::HandleExplode(int explosionNumber) {
    if (finished) return;
    // The loop ends with the first blast, so a missile flies on to its second and third without
    // it.
    StopTravelSound();
    if (Type == MissileType::Fireball) {
        ShowMissileExplosion(FireballBlast.damage, FireballBlast.radius, FireballBlast.stun);
        Finish();
        return;
    }
    // The mover's number starts at 1, so a missile that reaches the end untouched still begins
    // with the first blast. Stage 1 has radius 80 and asks for stage 2 after 70 units, about 0.47
    // seconds at speed 150. Stage 3 has radius 60 and a nextAfter of 0, which ends the flight.
    const int stage = std::clamp(explosionNumber, 1, static_cast<int>(std::size(MissileBlasts)));
    const Blast& blast = MissileBlasts[stage - 1];
    ShowMissileExplosion(blast.damage, blast.radius, blast.stun);
    if (stage == 1 && sprite != nullptr) sprite->SetActive(false);
    if (blast.nextAfter <= 0) {
        Finish();
        return;
    }
    // A first blast at the tunnel's end also counts as the touch that sets the missile off.
    hasTriggered = true;
    if (movementScript != nullptr) movementScript->SetNextExplosion(stage + 1, blast.nextAfter);
}

void MissileScript::ShowMissileExplosion(double damage, float radius, float stunDuration) {
    // Replaces the touch damage in the shared record: a missile goes from 0 to 500. The fireball's
    // 1000 needs no restoring, since Finish follows its only blast.
    projectileData.Damage = damage;
    item_sounds::Play(item_sounds::Effect::Trap_Damage);
    const glm::vec3 at = Object().Position();
    const VisualTemplate& blastTemplate =
        Type == MissileType::Fireball ? FireballBlastTemplate : MissileBlastTemplate;
    if (blastTemplate) {
        // Made under the item, then handed to the effects so it outlives the item's last blast.
        engine::SceneObject& blast = blastTemplate(Object());
        blast.SetParent(EffectsParentTransform);
        // Placed after the change of parent, so that the effect ends up at the blast point.
        blast.SetPosition(at);
        if (auto* particles = blast.GetComponent<engine::ParticleSystem>()) particles->Play();
        blast.GetWorld().Destroy(blast, BlastLifetime);
    }
    if (Common::Utils::gameState != nullptr)
        Common::Utils::gameState->DealSplashDamage({at.x, at.y}, radius, projectileData, stunDuration, false,
                                                   nullptr);
    Common::Utils::RaiseCameraShakeEvent(2);
}

// Runs at each blast and again on destruction, but only the first call after a start reaches the
// audio manager. Type picks the loop to stop, so it must not change in flight.
void MissileScript::StopTravelSound() {
    if (!playingTravelSound) return;
    item_sounds::StopTravelling(Type);
    playingTravelSound = false;
}

void MissileScript::Finish() {
    // Set first, so that later contacts and explosions are ignored. Stopping the mover also
    // silences a second Explode it might raise in the same step.
    finished = true;
    if (movementScript != nullptr) movementScript->Stop();
    Object().GetWorld().Destroy(Object());
}

void MissileTriggerScript::OnTriggerEnter(engine::Collider& other) {
    if (Missile != nullptr) Missile->OnContact(other);
}

}  // namespace Mox
