#include "battle/enemies/enemy_script.h"

#include <algorithm>

#include "battle/enemies/enemy_grow.h"
#include "core/game_state.h"
#include "core/player_save.h"
#include "core/utils_state.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite_animator.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/trail.h"

namespace Mox {

using Common::Utils::EnemyType;
using Common::Utils::gameState;

EnemyAudio* EnemyScript::Audio = nullptr;

namespace {

/// Seconds between a death or escape and the object's removal, so that the last frame's
/// listeners can still read it.
constexpr float RemovalDelay = 1.5f;

void SetShown(engine::SpriteRenderer* sprite, bool shown) {
    if (sprite != nullptr) sprite->Object().SetActive(shown);
}

}  // namespace

void EnemyScript::Awake() {
    BindParts();
}

void EnemyScript::BindParts() {
    enemyGrowScript = Object().GetComponent<EnemyGrow>();
    if (ShieldSprite != nullptr) shieldGrowScript = ShieldSprite->Object().GetComponent<EnemyGrow>();
    engine::SpriteRenderer* fading[8] = {FreezeSprite, ShieldSprite, IgniteSprite, SlowSprite,
                                         AcidSprite,   StunSprite,   EnemySprite,  ShadowSprite};
    std::copy(std::begin(fading), std::end(fading), std::begin(FadeSpriteList));
}

void EnemyScript::Start() {
    if (Common::Utils::playerSave) StickyMovementSpeed = Common::Utils::playerSave->GetStickySlowdownAmount();
}

void EnemyScript::Activate(std::unique_ptr<Common::EnemyData> data) {
    // The level may activate an enemy in the frame it was made, before its creation step.
    BindParts();
    Data = std::move(data);
    Common::EnemyData& ed = *Data;
    ed.SetSpriteAndAnimationNames();
    if (gameState) ed.ZIndex = gameState->GetEnemyZIndex(ed.IsFlying, false);

    if (EnemySprite != nullptr) {
        EnemySprite->Tint = {0, 0, 0};
        if (ed.AnimationName && EnemyAnimation != nullptr) {
            EnemyAnimation->Stop();
            EnemyAnimation->Play(*ed.AnimationName);
        } else if (!ed.SpriteName.empty()) {
            EnemySprite->SetSprite(ed.SpriteName);
        }
    }
    if (ShadowSprite != nullptr) {
        if (ed.ShadowName) {
            ShadowSprite->SetSprite(*ed.ShadowName);
            // Flyers cast their shadow down and to the left; the big bosses stand on theirs.
            const bool offset =
                ed.IsFlying && ed.Type != EnemyType::Destroyer && ed.Type != EnemyType::FinalBoss;
            const float z = ShadowSprite->Object().LocalPosition().z;
            ShadowSprite->Object().SetLocalPosition(offset ? glm::vec3{-6, -8, z} : glm::vec3{0, 0, z});
            SetShown(ShadowSprite, true);
        } else {
            SetShown(ShadowSprite, false);
        }
    }

    ed.SetCurrentLocation(ed.CurrentLocation());
    Object().SetLocalPosition(ed.CurrentLocation());
    ed.SetOffsetDestination();
    TurnBodyTo(ed.CurrentAngleDestination);
    ed.CurrentAngle = ed.CurrentAngleDestination;

    SetShown(HealthBarBackground, false);
    PlaceHealthBar();
    Object().SetActive(true);
    UpdateHealthBar();
    for (engine::SpriteRenderer* icon :
         {FreezeSprite, ShieldSprite, IgniteSprite, SlowSprite, AcidSprite, StunSprite})
        SetShown(icon, false);

    if (ed.Type == EnemyType::IceBolt && EnemySprite != nullptr) {
        const Common::TemplateBuilder& trail = ed.Level == 1 ? IceBoltTrailLevel1 : IceBoltTrailLevel2;
        if (trail) {
            engine::SceneObject& made = trail(EnemySprite->Object());
            made.SetLocalPosition({0, 5, 0.0001f});
            made.SetLocalScale(1);
            made.SetLocalRotation(0);
            EnemyTrail = made.GetComponent<engine::TrailRenderer>();
        }
    }

    if (EnemySpeedTrail != nullptr) EnemySpeedTrail->Object().SetActive(false);
    if (enemyGrowScript != nullptr) enemyGrowScript->GrowIn();

    SetUpBoss();

    if (EffectScale != nullptr) {
        glm::vec3 at = EffectScale->LocalPosition();
        EffectScale->SetLocalPosition({at.x, at.y + ed.EffectScaleOffset, at.z});
        EffectScale->SetLocalScale({ed.EffectScaleX, ed.EffectScaleY, 1});
    }
}

void EnemyScript::Deactivate() {
    Object().SetActive(false);
    engine::Destroy(Object(), RemovalDelay);
}

bool EnemyScript::IsActive() const {
    return Object().ActiveInHierarchy() && !Object().IsDestroyed();
}

glm::vec3 EnemyScript::Position() const {
    return Object().LocalPosition();
}

glm::vec2 EnemyScript::Position_World2D() const {
    const glm::vec3 world = Object().Position();
    return {world.x, world.y};
}

void EnemyScript::Update() {
    if (!Data || !gameState || gameState->Paused) return;
    Common::EnemyData& ed = *Data;
    modifiedDeltaTime = engine::Time::DeltaTime() * gameState->SpeedModifier();

    RunStatusTimers();
    // A burn tick may have killed the enemy: a dead enemy walks no further.
    if (!IsActive()) return;
    if (ed.Type == EnemyType::Taunt) ShieldNeighbours();

    const float f = SpeedFactor();
    RunGhostCounters();

    // The clips play at their own rate at speed factor 1.
    float animationSpeed = f;
    float distance = f * engine::Time::DeltaTime() * static_cast<float>(ed.Speed);
    if (ed.Type == EnemyType::Ogre && ed.MaxHealth > 0) {
        // An ogre runs faster the more it is hurt, up to twice its speed near death.
        const float rage = 1 + static_cast<float>((ed.MaxHealth - ed.Health) / ed.MaxHealth);
        distance *= rage;
        animationSpeed *= rage;
    }
    if (ed.Type == EnemyType::Destroyer) animationSpeed = std::max(animationSpeed, 1.0f);
    if (EnemyAnimation != nullptr) EnemyAnimation->Speed = animationSpeed;

    if (ed.MovingInCircle)
        MoveCircular(distance);
    else
        Move(distance);
    // An enemy that reached the castle is gone.
    if (!IsActive()) return;
    Object().SetLocalPosition(ed.CurrentLocation());

    if (distance > 0 && ed.CurrentAngle != ed.CurrentAngleDestination) TurnTowardsDestination();
    TurnBodyTo(ed.CurrentAngle);

    if (EnemyTrail != nullptr) EnemyTrail->Lifetime = 0.45f;
    if (EnemySpeedTrail != nullptr) EnemySpeedTrail->Lifetime = 0.8f;

    RunAbilities();
}

void EnemyScript::PlaceHealthBar() {
    if (HealthBarBackground == nullptr || EnemySprite == nullptr) return;
    // Just above the body, whatever its size.
    const float top = std::max(EnemySprite->NaturalSize().y / 2, 16.0f);
    const glm::vec3 at = HealthBarBackground->Object().LocalPosition();
    HealthBarBackground->Object().SetLocalPosition({at.x, top + 4, at.z});
}

void EnemyScript::TurnBodyTo(float angle) {
    if (EnemySprite != nullptr) EnemySprite->Object().SetLocalRotation(angle);
    if (ShadowSprite != nullptr) ShadowSprite->Object().SetLocalRotation(angle);
}

void EnemyScript::SetAlphaOfBody(float alpha) {
    if (EnemySprite != nullptr) EnemySprite->Color.a = alpha;
}

}  // namespace Mox
