#include "battle/towers/ground_tile_effect_script.h"

#include <algorithm>

#include "core/battle_actors.h"
#include "core/game_state.h"
#include "core/mathfx.h"
#include "core/player_save.h"
#include "core/utils_state.h"
#include "engine/scene_object.h"
#include "engine/time.h"

namespace Mox {

/// One use of the patch: how many ticks it deals and how many seconds apart, how far it reaches,
/// the scale of its picture, and how long it lies at full strength before its fade of fadeTime.
struct FloorPatch {
    int ticks;
    float tickEvery;
    float radius;
    float scale;
    float fadeWait;
    float fadeTime;
};

namespace {

constexpr FloorPatch Burn{8, 0.4f, 50, 1, 2.2f, 1};
/// The fire tree's bomb skill stretches the same damage over one more tick.
constexpr FloorPatch LongBurn{9, 0.4f, 50, 1, 2.6f, 1};
constexpr FloorPatch Goo{68, 0.5f, 58, 0.77f, 32, 3};
/// With the sticky trap's relic upgrade.
constexpr FloorPatch WideGoo{88, 0.5f, 75, 1, 42, 3};
/// Once faded, a patch lingers unseen this long before it goes back to the pool.
constexpr float UnseenLinger = 3;
/// How long the goo holds an enemy after its last tick on it.
constexpr double GooHold = 0.55;

bool Paused() {
    const Common::GameState* state = Common::Utils::gameState.get();
    return state == nullptr || state->Paused;
}

Common::EnemyActor* EnemyOf(engine::Collider& other) {
    if (other.Object().Tag() != "Enemy") return nullptr;
    return other.Object().GetComponent<Common::EnemyActor>();
}

void AddUnlisted(std::vector<EnemyRef>& enemies, Common::EnemyActor* enemy) {
    if (std::none_of(enemies.begin(), enemies.end(), [enemy](const EnemyRef& e) { return e.Is(enemy); }))
        enemies.emplace_back(enemy);
}

}  // namespace

void HitEnemiesInRange(std::vector<EnemyRef>& enemies, const Common::ProjectileData& record) {
    // Backwards: entries of enemies that died or left another way are dropped on the way.
    for (auto i = std::ssize(enemies) - 1; i >= 0; --i) {
        Common::EnemyActor* enemy = enemies[i].Get();
        if (enemy != nullptr && enemy->IsActive())
            enemy->Hit(record);
        else
            enemies.erase(enemies.begin() + i);
    }
}

void GroundTileEffectScript::Awake() {
    Deactivate();
}

bool GroundTileEffectScript::IsActive() const {
    return Object().ActiveSelf();
}

void GroundTileEffectScript::Deactivate() {
    EnemiesInRange.clear();
    Object().SetActive(false);
}

void GroundTileEffectScript::Lay(const FloorPatch& patch) {
    effectTickCounter = patch.ticks;
    // The counter starts full, so the first tick comes on the first frame.
    effectTime = effectCounter = patch.tickEvery;
    radius = patch.radius;
    scale = patch.scale;
    fadeWaitCounter = patch.fadeWait;
    fadeTime = patch.fadeTime;
    fadeCounter = 0;
    fadeAwayCounter = UnseenLinger;
    fadeColour = {1, 1, 1, 1};
    projectileData = Common::ProjectileData();
    hasRecord = true;
}

void GroundTileEffectScript::ActivateAsSplashTowerBurn(double damage, glm::vec3 position,
                                                       TowerScript* sourceTower, bool goldSupport) {
    const bool skill = Common::Utils::playerSave->HasAdvancedUpgrade(Common::Utils::TowerType::FireBomb);
    const FloorPatch& patch = skill ? LongBurn : Burn;
    Lay(patch);
    projectileData.Setup(damage / patch.ticks, Common::Utils::ProjectileType::FireBomb, sourceTower,
                         goldSupport);

    Object().SetLocalPosition({position.x, position.y, Object().LocalPosition().z});
    Show("Effects_Fire_Firebomb_AOE", true);
}

void GroundTileEffectScript::ActivateAsSticky(glm::vec3 position) {
    Lay(Common::Utils::playerSave->StickyTrapUpgrade ? WideGoo : Goo);
    projectileData.Setup(0, Common::Utils::ProjectileType::None);
    projectileData.StickyDuration = GooHold;

    Object().SetPosition({position.x, position.y, Object().Position().z});
    Show("Effects_Trap_Sticky_AOE", false);
}

void GroundTileEffectScript::Show(const char* sprite, bool burning) {
    if (triggerCollider != nullptr) triggerCollider->Radius = radius;
    if (EffectSprite != nullptr) {
        EffectSprite->Object().SetLocalScale({scale, scale, 1});
        EffectSprite->SetSprite(sprite);
        EffectSprite->Color = fadeColour;
    }
    Object().SetActive(true);
    engine::ParticleSystem* on = burning ? BurnEffect : StickyEffect;
    engine::ParticleSystem* off = burning ? StickyEffect : BurnEffect;
    if (on != nullptr) {
        on->Object().SetActive(true);
        on->Play();
    }
    if (off != nullptr) {
        off->Stop();
        off->Object().SetActive(false);
    }
}

void GroundTileEffectScript::Update() {
    if (Paused()) return;
    const float gameTime = Common::Utils::LevelFrameTime();
    if (fadeWaitCounter > 0) {
        fadeWaitCounter -= gameTime;
        Tick(gameTime);
        if (fadeWaitCounter <= 0) {
            if (BurnEffect != nullptr) BurnEffect->Stop();
            if (StickyEffect != nullptr) StickyEffect->Stop();
        }
    } else if (fadeCounter < fadeTime) {
        Tick(gameTime);
        fadeCounter += gameTime;
        fadeColour.a = fadeCounter < fadeTime ? Common::Mathfx::Coserp(1, 0, fadeCounter / fadeTime) : 0;
        if (EffectSprite != nullptr) EffectSprite->Color = fadeColour;
    } else if (fadeAwayCounter > 0) {
        // Real seconds: the invisible area lingers the same time at any game speed.
        fadeAwayCounter -= engine::Time::DeltaTime();
        if (fadeAwayCounter <= 0) Deactivate();
    }
}

void GroundTileEffectScript::Tick(float gameTime) {
    effectCounter += gameTime;
    if (effectCounter < effectTime || effectTickCounter <= 0) return;
    HitEnemiesInRange(EnemiesInRange, projectileData);
    effectCounter -= effectTime;
    --effectTickCounter;
}

void GroundTileEffectScript::OnTriggerEnter(engine::Collider& other) {
    Common::EnemyActor* enemy = EnemyOf(other);
    if (!hasRecord || enemy == nullptr || !enemy->IsActive()) return;
    AddUnlisted(EnemiesInRange, enemy);
    // Goo grips the moment an enemy steps in, not only at the next tick.
    if (projectileData.StickyDuration > 0) enemy->Hit(projectileData);
}

void GroundTileEffectScript::OnTriggerExit(engine::Collider& other) {
    if (!IsActive()) return;
    std::erase(EnemiesInRange, EnemyRef(EnemyOf(other)));
}

void GroundTileEffectScript_IceFog::Start() {
    effectCounter = effectTime;
    projectileData.Setup(0, Common::Utils::ProjectileType::None);
    projectileData.SetSlowDownStrong(0.65, 0.55);
}

bool GroundTileEffectScript_IceFog::IsActive() const {
    return Object().ActiveSelf();
}

void GroundTileEffectScript_IceFog::Deactivate() {
    EnemiesInRange.clear();
    Object().SetActive(false);
}

void GroundTileEffectScript_IceFog::Update() {
    if (Paused()) return;
    effectCounter += Common::Utils::LevelFrameTime();
    if (effectCounter < effectTime) return;
    HitEnemiesInRange(EnemiesInRange, projectileData);
    effectCounter -= effectTime;
}

void GroundTileEffectScript_IceFog::OnTriggerEnter(engine::Collider& other) {
    Common::EnemyActor* enemy = EnemyOf(other);
    if (enemy != nullptr && enemy->IsActive()) AddUnlisted(EnemiesInRange, enemy);
}

void GroundTileEffectScript_IceFog::OnTriggerExit(engine::Collider& other) {
    if (IsActive()) std::erase(EnemiesInRange, EnemyRef(EnemyOf(other)));
}

}  // namespace Mox
