#include "battle/enemies/enemy_script.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/enemies/enemy_audio.h"
#include "battle/enemies/enemy_grow.h"
#include "core/game_state.h"
#include "core/player_save.h"
#include "core/utils_persistent.h"
#include "core/utils_state.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite_animator.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/trail.h"
#include "shell/services/game_audio_manager.h"

namespace Mox {

using Common::Utils::EnemyType;
using Common::Utils::gameState;

namespace {

/// The game's own sounds for enemies: through the audio manager of the shell, when there is one.
class GameEnemyAudio final : public EnemyAudio {
  public:
    void PlayEnemyKilledSound(EnemyType type, int level) override {
        if (auto* audio = Common::Utils::gameAudioManager) audio->PlayEnemyKilledSound(type, level);
    }
    void PlaySpeedUp() override { Play(GameAudioManager::GameSoundEffect::Enemy_SpeedUp); }
    void PlaySpawnIceBolt() override { Play(GameAudioManager::GameSoundEffect::Enemy_SpawnIceBolt); }

  private:
    static void Play(GameAudioManager::GameSoundEffect effect) {
        if (auto* audio = Common::Utils::gameAudioManager) audio->PlayGameSound(effect);
    }
};

GameEnemyAudio gameEnemyAudio;

/// The outer lanes lie 12 to 15 units either side of the middle one, give or take a few units of
/// jitter, and the middle lane up to 4 either side of the centre line.
constexpr float OuterLaneFrom = 6;
/// How much higher the middle lane's health bars stand than the outer lanes': a bar's height with
/// its dark rim and a unit to spare (their pale edges may meet). The two outer lanes are too far
/// apart for their bars to meet.
constexpr float MiddleLaneBarLift = 10;

}  // namespace

EnemyAudio* EnemyScript::Audio = &gameEnemyAudio;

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
    Data->SetSpriteAndAnimationNames();
    if (gameState) Data->ZIndex = gameState->GetEnemyZIndex(Data->IsFlying, false);
    ShowBody();
    ShowShadow();
    PlaceOnPath();

    SetShown(HealthBarBackground, false);
    healthBarRestY.reset();
    PlaceHealthBar();
    Object().SetActive(true);
    UpdateHealthBar();
    for (engine::SpriteRenderer* icon :
         {FreezeSprite, ShieldSprite, IgniteSprite, SlowSprite, AcidSprite, StunSprite})
        SetShown(icon, false);

    if (Data->Type == EnemyType::IceBolt) AttachIceBoltTrail();
    if (EnemySpeedTrail != nullptr) EnemySpeedTrail->Object().SetActive(false);
    if (enemyGrowScript != nullptr) enemyGrowScript->GrowIn();
    // The row of icons takes its place before a boss hangs its armour on it.
    ScaleEffectIcons();
    SetUpBoss();
    if (HealthBarBackground != nullptr) healthBarRestY = HealthBarBackground->Object().LocalPosition().y;
    StaggerHealthBar(Data->CurrentAngle);
    KeepIconsOverHealthBar();
}

void EnemyScript::ShowBody() {
    if (EnemySprite == nullptr) return;
    // Black adds nothing to the artwork: no effect shows yet.
    EnemySprite->Tint = {0, 0, 0};
    if (Data->AnimationName && EnemyAnimation != nullptr) {
        EnemyAnimation->Stop();
        EnemyAnimation->Play(*Data->AnimationName);
    } else if (!Data->SpriteName.empty()) {
        EnemySprite->SetSprite(Data->SpriteName);
    }
}

void EnemyScript::ShowShadow() {
    if (ShadowSprite == nullptr) return;
    const Common::EnemyData& ed = *Data;
    if (!ed.ShadowName) {
        SetShown(ShadowSprite, false);
        return;
    }
    ShadowSprite->SetSprite(*ed.ShadowName);
    // Flyers cast their shadow down and to the left; the big bosses stand on theirs.
    const bool offset = ed.IsFlying && !ed.IsBoss();
    const float z = ShadowSprite->Object().LocalPosition().z;
    ShadowSprite->Object().SetLocalPosition(offset ? glm::vec3{-6, -8, z} : glm::vec3{0, 0, z});
    SetShown(ShadowSprite, true);
}

void EnemyScript::PlaceOnPath() {
    Common::EnemyData& ed = *Data;
    ed.SetCurrentLocation(ed.CurrentLocation());  // into its own drawing layer
    Object().SetLocalPosition(ed.CurrentLocation());
    ed.SetOffsetDestination();
    // It comes out of the portal already facing its first leg.
    ed.CurrentAngle = ed.CurrentAngleDestination;
    TurnBodyTo(ed.CurrentAngle);
}

void EnemyScript::AttachIceBoltTrail() {
    const Common::TemplateBuilder& trail = Data->Level == 1 ? IceBoltTrailLevel1 : IceBoltTrailLevel2;
    if (!trail || EnemySprite == nullptr) return;
    engine::SceneObject& made = trail(EnemySprite->Object());
    made.SetLocalPosition({0, 5, 0.0001f});
    made.SetLocalScale(1);
    made.SetLocalRotation(0);
    EnemyTrail = made.GetComponent<engine::TrailRenderer>();
    if (EnemyTrail != nullptr) EnemyTrail->Lifetime = 0.45f;
}

void EnemyScript::ScaleEffectIcons() {
    if (EffectScale == nullptr) return;
    const glm::vec3 at = EffectScale->LocalPosition();
    // A flyer is drawn a good way nearer than the walkers; its icons give that lead back, so that
    // they too stay behind the bars of the walkers around it.
    const float lead = Data->IsFlying ? Common::GameState::FlyerDepthLead : 0;
    EffectScale->SetLocalPosition({at.x, at.y + Data->EffectScaleOffset, at.z + lead});
    EffectScale->SetLocalScale({Data->EffectScaleX, Data->EffectScaleY, 1});
}

void EnemyScript::Deactivate() {
    Object().SetActive(false);
    engine::Destroy(Object(), RemovalDelay);
}

void EnemyScript::CopyEnemyMovementData(const Common::EnemyData& ed) {
    // Its own radius, offset and destination stay: its activation worked them out for its lane.
    Common::EnemyData& own = *Data;
    own.MovingInCircle = ed.MovingInCircle;
    own.MovingClockwise = ed.MovingClockwise;
    own.StartAngle = ed.StartAngle;
    own.FinishAngle = ed.FinishAngle;
    own.MovementAngle = ed.MovementAngle;
    own.CurrentAngle = ed.CurrentAngle;
    own.CurrentAngleDestination = ed.CurrentAngleDestination;
    own.PivotPoint = ed.PivotPoint;
    own.CurrentDirection = ed.CurrentDirection;
    TurnBodyTo(own.CurrentAngle);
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
    modifiedDeltaTime = engine::Time::DeltaTime() * gameState->SpeedModifier();

    RunStatusTimers();
    // A burn tick may have killed the enemy: a dead enemy walks no further.
    if (!IsActive()) return;
    if (Data->Type == EnemyType::Taunt) ShieldNeighbours();

    const float f = SpeedFactor();
    RunGhostCounters();
    const float distance = f * engine::Time::DeltaTime() * static_cast<float>(Data->Speed) * Rage();
    Animate(f);
    if (Data->MovingInCircle)
        MoveCircular(distance);
    else
        Move(distance);
    // One that reached the castle is gone.
    if (!IsActive()) return;
    Object().SetLocalPosition(Data->CurrentLocation());
    if (distance > 0 && Data->CurrentAngle != Data->CurrentAngleDestination) TurnTowardsDestination();
    TurnBodyTo(Data->CurrentAngle);

    RunAbilities();
}

float EnemyScript::Rage() const {
    // An ogre runs faster the more it is hurt, up to twice its pace near death.
    if (Data->Type != EnemyType::Ogre || Data->MaxHealth <= 0) return 1;
    return 1 + static_cast<float>((Data->MaxHealth - Data->Health) / Data->MaxHealth);
}

void EnemyScript::Animate(float speedFactor) {
    if (EnemyAnimation == nullptr) return;
    // The clips play at their own rate at speed factor 1; the Destroyer never slows its stride.
    float speed = speedFactor * Rage();
    if (Data->Type == EnemyType::Destroyer) speed = std::max(speed, 1.0f);
    EnemyAnimation->Speed = speed;
}

void EnemyScript::PlaceHealthBar() {
    if (HealthBarBackground == nullptr || EnemySprite == nullptr) return;
    // Just above the body, whatever its size.
    const float top = std::max(EnemySprite->NaturalSize().y / 2, 16.0f);
    const glm::vec3 at = HealthBarBackground->Object().LocalPosition();
    HealthBarBackground->Object().SetLocalPosition({at.x, top + 4, at.z});
}

float EnemyScript::HealthBarStaggerReach() const {
    // The bosses' bars stay where they were put; they are wide and seldom walk abreast.
    if (!Data || Data->IsBoss()) return 0;
    return std::fabs(Data->MovementOffset) < OuterLaneFrom ? MiddleLaneBarLift : 0.0f;
}

void EnemyScript::StaggerHealthBar(float angle) {
    if (!healthBarRestY || HealthBarBackground == nullptr) return;
    // Facing up the shaft (0) the lanes stand side by side; facing along a row (90, 270) they
    // are apart in height already.
    const float lift = HealthBarStaggerReach() * std::fabs(std::cos(angle * std::numbers::pi_v<float> / 180));
    const glm::vec3 at = HealthBarBackground->Object().LocalPosition();
    // On a straight leg it stays put: the bar is left alone rather than moved to where it is.
    if (at.y != *healthBarRestY + lift)
        HealthBarBackground->Object().SetLocalPosition({at.x, *healthBarRestY + lift, at.z});
}

void EnemyScript::KeepIconsOverHealthBar() {
    if (HealthBarBackground == nullptr || EffectScale == nullptr) return;
    // A big body puts its bar as high as the row of status icons: the icons climb over the bar
    // instead of hiding it. The final boss's armour sits on the body, not in the row.
    constexpr float Gap = 2;
    const glm::vec3 bar = HealthBarBackground->Object().LocalPosition();
    const float barTop =
        healthBarRestY.value_or(bar.y) + HealthBarStaggerReach() + HealthBarBackground->NaturalSize().y / 2;
    const glm::vec3 row = EffectScale->LocalPosition();
    const float rowScale = EffectScale->LocalScale().y;
    if (rowScale <= 0) return;
    const bool armour = Data->Type == EnemyType::FinalBoss;
    for (engine::SpriteRenderer* icon :
         {FreezeSprite, ShieldSprite, IgniteSprite, SlowSprite, AcidSprite, StunSprite}) {
        if (icon == nullptr || (armour && icon == ShieldSprite)) continue;
        const glm::vec3 at = icon->Object().LocalPosition();
        const float half = icon->NaturalSize().y * icon->Object().LocalScale().y / 2;
        const float lowest = (barTop + Gap - row.y) / rowScale + half;
        if (at.y < lowest) icon->Object().SetLocalPosition({at.x, lowest, at.z});
    }
}

void EnemyScript::TurnBodyTo(float angle) {
    if (EnemySprite != nullptr) EnemySprite->Object().SetLocalRotation(angle);
    if (ShadowSprite != nullptr) ShadowSprite->Object().SetLocalRotation(angle);
    StaggerHealthBar(angle);
}

void EnemyScript::SetAlphaOfBody(float alpha) {
    if (EnemySprite != nullptr) EnemySprite->Color.a = alpha;
}

}  // namespace Mox
