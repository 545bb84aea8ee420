// The bosses: their health bars, the phases they pass through as they lose health, and their
// timed abilities (releasing enemies, hurrying the others along, shooting towers down).

#include <algorithm>
#include <string_view>

#include "battle/enemies/enemy_armour_drop_script.h"
#include "battle/enemies/enemy_audio.h"
#include "battle/enemies/enemy_grow.h"
#include "battle/enemies/enemy_script.h"
#include "core/game_state.h"
#include "core/utils_state.h"
#include "core/utils_towers.h"
#include "engine/scene_object.h"
#include "engine/sprite_animator.h"
#include "engine/sprite_renderer.h"

namespace Mox {

using Common::Utils::EnemyMoveType;
using Common::Utils::EnemyType;
using Common::Utils::gameState;

namespace {

/// The health bar's background and bar by kind and level, as the enemy comes out.
struct BarSprites {
    const char* background;
    const char* bar;
};
constexpr BarSprites PlainBar{"Effects_Enemies_Health_Empty", "Effects_Enemies_Health_Full"};
constexpr BarSprites MediumBar{"Effects_Enemies_Health_Empty_Medium", "Effects_Enemies_Health_Full_Medium"};
constexpr BarSprites ArmouredDestroyerBar{"Effects_Enemies_Health_Full_Medium",
                                          "Effects_Enemies_Health_Full_Destroyer_Medium"};
constexpr BarSprites ArmouredFinalBossBar{"Effects_Enemies_Health_Full_Armour_Large",
                                          "Effects_Enemies_Health_Full_Boss_Large"};
constexpr BarSprites HelmetedFinalBossBar{"Effects_Enemies_Health_Full_Large",
                                          "Effects_Enemies_Health_Full_Armour_Large"};
constexpr BarSprites BareFinalBossBar{"Effects_Enemies_Health_Empty_Large",
                                      "Effects_Enemies_Health_Full_Large"};

BarSprites BarOf(EnemyType type, int level) {
    switch (type) {
        case EnemyType::Destroyer:
            return level <= 2 ? ArmouredDestroyerBar : MediumBar;
        case EnemyType::FinalBoss:
            return ArmouredFinalBossBar;
        case EnemyType::Spawner:
            return level == 2 ? MediumBar : PlainBar;
        default:
            return PlainBar;
    }
}

/// The Destroyer's attack on towers once its armour is gone, by level 1 and 2.
struct TowerAttack {
    float cooldown;
    float range;
};
constexpr TowerAttack ExposedDestroyerAttack[2] = {{27, 250}, {20, 350}};
/// Its first shot comes this many seconds after the armour falls.
constexpr float FirstShotAfterArmourBreaks = 4;
/// The third Destroyer hurries the others along from the start, this often.
constexpr float StormDestroyerHurryEvery = 20;
/// How long a hurry lasts: longer from a boss that has begun shooting towers.
constexpr float HurryTime = 10;
constexpr float HurryTimeWhileShooting = 15;

/// The final boss's two changes as it loses health: its armour at two thirds, its helmet at one
/// third. Each hurries it on, restarts its releases at a slower beat and shows the next bar.
struct FinalBossPhase {
    const char* clipFrom;
    const char* clipTo;
    float speedUpCounter, speedUpCooldown;
    bool shootsTowers;
    float releaseCounter, releaseCooldown;
    BarSprites bar;
    bool dropsShield;           // its shield goes with the armour
    const char* droppedSprite;  // what falls from it beside the burst; null: nothing
};
constexpr FinalBossPhase FinalBossPhases[2] = {
    {"1A", "1B", 10, 20, false, 20, 17.5f, HelmetedFinalBossBar, true, nullptr},
    {"1B", "1C", 20, 30, true, 30, 27.5f, BareFinalBossBar, false, "Enemies_Boss-Final-Helmet"},
};
/// Bareheaded, the final boss shoots towers down.
struct FinalBossShot {
    float counter, cooldown, range;
};
constexpr FinalBossShot FinalBossTowerAttack{10, 30, 350};
/// After each change the final boss's releases within a burst come this far apart.
constexpr float FinalBossBurstBeat = 1.25f;
/// Its ice-bolt throw is shown a moment after the bolt leaves, less at the fast speed.
constexpr float FinalBossThrowDelay = 0.1f;
constexpr float FinalBossThrowDelayFast = 0.05f;

/// Seconds of game time between the freezes an enemy with that gift casts on the towers.
constexpr float TowerFreezeInterval = 5;

/// Releases come three at a time.
constexpr int BurstSize = 3;

/// The common health bar's width as a share of its picture's.
constexpr float CrowdBarWidth = 0.7f;
/// A boss's bar hangs this much lower than a common one, nearer its body.
constexpr float BossBarDrop = 5;
/// The final boss's armour is drawn this much in front of its body.
constexpr float ArmourInFront = 0.01f;
/// A boss's icons stand this much in front of its body.
constexpr float BossIconsInFront = 0.02f;

/// How far forward a boss stands of its own place in the crowd. Each enemy out of the portal is
/// drawn a little in front of the one before it, so a boss would sink under every small enemy
/// released after it (its own ice bolts, the elementals of its wave); this is the depth of four
/// hundred of them, more than the longest boss wave lets out, and still leaves the bars of the
/// enemies beside it in front of its body.
constexpr float BossStandsForward = 0.2f;

}  // namespace

void EnemyScript::SetUpBoss() {
    Common::EnemyData& ed = *Data;
    const BarSprites bars = BarOf(ed.Type, ed.Level);
    SetHealthBarSprites(bars.background, bars.bar);
    // The common bar is drawn narrower than its picture, so that in a crowd walking abreast each
    // bar keeps a gap to the next instead of all of them running together into one long line.
    // The bosses' own bars keep their full width.
    if (HealthBarBackground != nullptr) {
        const bool plain = std::string_view(bars.background) == PlainBar.background;
        HealthBarBackground->Object().SetLocalScale({plain ? CrowdBarWidth : 1.0f, 1, 1});
    }
    if (!ed.IsBoss()) return;

    if (HealthBarBackground != nullptr) {
        glm::vec3 at = HealthBarBackground->Object().LocalPosition();
        HealthBarBackground->Object().SetLocalPosition({at.x, at.y - BossBarDrop, at.z});
    }
    StandOverTheCrowd();
    if (ed.Type == EnemyType::FinalBoss && ShieldSprite != nullptr) {
        // The final boss wears its armour where others show a shield; it cannot be shielded.
        ShieldSprite->SetSprite("Enemies_Boss-Final-Shield");
        // On the body, just in front of it, wherever the row of icons stands.
        const float row = EffectScale != nullptr ? EffectScale->LocalPosition().z : 0;
        const float body = EnemySprite != nullptr ? EnemySprite->Object().LocalPosition().z : 0;
        ShieldSprite->Object().SetLocalPosition({0, 0, body - ArmourInFront - row});
        ShieldSprite->Object().SetLocalScale(1);
        ShieldSprite->Object().SetActive(true);
    }
    if (ed.Type == EnemyType::Destroyer && ed.Level == 3) {
        ed.IsSpeedUp = true;
        ed.SpeedUpCounter = StormDestroyerHurryEvery;
        ed.SpeedUpCooldown = StormDestroyerHurryEvery;
    }
    if (EnemyAnimation != nullptr && !phaseHooked) {
        EnemyAnimation->Finished.connect(sigc::mem_fun(*this, &EnemyScript::OnClipFinished));
        phaseHooked = true;
    }
}

void EnemyScript::StandOverTheCrowd() {
    // An enemy is never reused, but its template parts must not walk forward twice.
    if (standsOverCrowd) return;
    standsOverCrowd = true;
    // The shadow stays on the ground beneath; the body and its bar come forward together, so the
    // body keeps its place between its shadow and its bar.
    for (engine::SceneObject* part : {EnemySprite ? &EnemySprite->Object() : nullptr,
                                      HealthBarBackground ? &HealthBarBackground->Object() : nullptr}) {
        if (part == nullptr) continue;
        const glm::vec3 at = part->LocalPosition();
        part->SetLocalPosition({at.x, at.y, at.z - BossStandsForward});
    }
    // The icons only just in front of the body: further, and they would hide the bars of the
    // enemies around it.
    if (EffectScale != nullptr && EnemySprite != nullptr) {
        const glm::vec3 row = EffectScale->LocalPosition();
        const float body = EnemySprite->Object().LocalPosition().z;
        EffectScale->SetLocalPosition({row.x, row.y, std::min(row.z, body - BossIconsInFront)});
    }
}

void EnemyScript::OnClipFinished(engine::SpriteAnimator& /*animator*/) {
    // An attack played once; the boss walks on with its own clip.
    if (Data && Data->AnimationName) PlayAnimation(*Data->AnimationName);
}

void EnemyScript::ChangePhase(double healthBefore, double healthAfter) {
    const Common::EnemyData& ed = *Data;
    const double twoThirds = ed.MaxHealth * 2 / 3;
    const double oneThird = ed.MaxHealth / 3;
    const bool crossesTwoThirds = healthBefore > twoThirds && healthAfter <= twoThirds;
    if (ed.Type == EnemyType::Destroyer && ed.Level <= 2 && crossesTwoThirds) {
        BreakDestroyerArmour();
    } else if (ed.Type == EnemyType::FinalBoss) {
        // One hit through both thresholds still makes only the first change.
        if (crossesTwoThirds)
            FinalBossLosesArmour();
        else if (healthBefore > oneThird && healthAfter <= oneThird)
            FinalBossLosesHelmet();
    }
}

void EnemyScript::BreakDestroyerArmour() {
    Common::EnemyData& ed = *Data;
    const std::string level = std::to_string(ed.Level);
    ReplaceInAnimationName(level + "A", level + "B");
    const TowerAttack attack = ExposedDestroyerAttack[std::clamp(ed.Level, 1, 2) - 1];
    ed.IsDestroyTower = true;
    ed.DestroyTowerCounter = FirstShotAfterArmourBreaks;
    ed.DestroyTowerCooldown = attack.cooldown;
    ed.DestroyTowerRange = attack.range;
    SetHealthBarSprites(MediumBar.background, MediumBar.bar);
    if (ArmourDropTemplate && EnemySprite != nullptr) {
        engine::SceneObject& drop = ArmourDropTemplate(EnemySprite->Object());
        drop.SetLocalPosition({0, 0, -0.0001f});
        drop.SetLocalRotation(0);
        if (auto* script = drop.GetComponent<EnemyArmourDropScript>()) script->SetArmourSprites(ed.Level);
        drop.SetActive(true);
    }
    EnemyArmorDropped.emit(std::nullopt, Position_World2D(), ed.ZIndex, ed.CurrentAngle,
                           EffectType::ArmourBreak);
}

void EnemyScript::FinalBossLosesArmour() {
    EnterFinalBossPhase(0);
}

void EnemyScript::FinalBossLosesHelmet() {
    EnterFinalBossPhase(1);
}

void EnemyScript::EnterFinalBossPhase(int index) {
    const FinalBossPhase& phase = FinalBossPhases[index];
    Common::EnemyData& ed = *Data;
    ReplaceInAnimationName(phase.clipFrom, phase.clipTo);
    ed.IsSpeedUp = true;
    ed.SpeedUpCounter = phase.speedUpCounter;
    ed.SpeedUpCooldown = phase.speedUpCooldown;
    if (phase.shootsTowers) {
        ed.IsDestroyTower = true;
        ed.DestroyTowerCounter = FinalBossTowerAttack.counter;
        ed.DestroyTowerCooldown = FinalBossTowerAttack.cooldown;
        ed.DestroyTowerRange = FinalBossTowerAttack.range;
    }
    ed.SpawnCount = 0;
    ed.SpawnCounter = phase.releaseCounter;
    ed.SpawnCooldown = phase.releaseCooldown;
    ed.SpawnCooldownInterval = FinalBossBurstBeat;
    SetHealthBarSprites(phase.bar.background, phase.bar.bar);
    if (phase.dropsShield) {
        if (shieldGrowScript != nullptr)
            shieldGrowScript->ShrinkOut();
        else
            ShowIcon(ShieldSprite, false);
    }
    std::optional<std::string> dropped;
    if (phase.droppedSprite != nullptr) dropped = phase.droppedSprite;
    EnemyArmorDropped.emit(dropped, Position_World2D(), ed.ZIndex, ed.CurrentAngle, EffectType::Trap_Freeze);
}

void EnemyScript::ReplaceInAnimationName(std::string_view from, std::string_view to) {
    std::optional<std::string>& name = Data->AnimationName;
    if (!name) return;
    if (const auto at = name->find(from); at != std::string::npos) name->replace(at, from.size(), to);
    PlayAnimation(*name);
}

void EnemyScript::PlayAnimation(std::string_view name) {
    if (EnemyAnimation != nullptr) EnemyAnimation->Play(name);
}

void EnemyScript::RunAbilities() {
    const Common::EnemyData& ed = *Data;
    const bool held = ed.FreezeDuration > 0 || ed.StunDuration > 0;
    if (ed.IsSpawner && !held) RunReleases();
    if (ed.IsSpeedUp && !held) RunSpeedUp();
    if (ed.IsDestroyTower) RunTowerDestruction();
    if (ed.IsFreeze) RunTowerFreeze();
}

void EnemyScript::RunTowerFreeze() {
    // Unlike the other abilities this one keeps time while the enemy itself is held.
    Common::EnemyData& ed = *Data;
    ed.FreezeCounter -= modifiedDeltaTime;
    if (ed.FreezeCounter > 0) return;
    ed.FreezeCounter += TowerFreezeInterval;
    FreezeTower.emit(*this);
}

void EnemyScript::RunReleases() {
    Common::EnemyData& ed = *Data;
    ed.SpawnCounter -= modifiedDeltaTime;
    if (ed.Type == EnemyType::Spawner && ed.Level == 2 && EnemyAnimation != nullptr)
        EnemyAnimation->Speed = std::min(EnemyAnimation->Speed, 2.0f);
    if (ed.SpawnCounter > 0) return;
    const bool releases = ed.Type == EnemyType::FinalBoss ||
                          (ed.Type == EnemyType::Destroyer && ed.Level == 4) ||
                          (ed.Type == EnemyType::Spawner && ed.Level == 2);
    ed.SpawnCount += 1;
    // A small spawner is counted as one but has nothing to release.
    if (!releases) return;
    Release();
    if (ed.SpawnCount < BurstSize) {
        ed.SpawnCounter += ed.SpawnCooldownInterval;
    } else {
        ed.SpawnCounter += ed.SpawnCooldown;
        ed.SpawnCount = 0;
    }
}

void EnemyScript::Release() {
    const Common::EnemyData& ed = *Data;
    Common::SpawnEnemyEventArgs args;
    args.Data = Data.get();
    if (ed.Type == EnemyType::Spawner) {
        args.SpawnType = EnemyType::Spawner;
        args.SpawnLevel = 1;
        args.SpawnMoveType = Common::Utils::GetRandomMoveType();
        SpawnEnemy.emit(args);
        return;
    }
    // The bosses throw ice bolts, left and right in turn; the final boss's grow stronger once
    // it is half beaten.
    const bool finalBoss = ed.Type == EnemyType::FinalBoss;
    if (ed.AnimationName) {
        const float delay =
            finalBoss ? (gameState->speedMode ? FinalBossThrowDelayFast : FinalBossThrowDelay) : 0;
        const std::string clip = *ed.AnimationName + (finalBoss ? "_BlueAttack" : "_Attack");
        if (delay > 0)
            StartRoutine(StartDelayedAnimation(clip, delay));
        else
            PlayAnimation(clip);
    }
    args.SpawnType = EnemyType::IceBolt;
    args.SpawnLevel = finalBoss && ed.Health <= ed.MaxHealth / 2 ? 2 : 1;
    args.SpawnMoveType = ed.SpawnCount == 2 ? EnemyMoveType::Left : EnemyMoveType::Right;
    SpawnEnemy.emit(args);
    if (Audio != nullptr) Audio->PlaySpawnIceBolt();
}

void EnemyScript::RunSpeedUp() {
    Common::EnemyData& ed = *Data;
    ed.SpeedUpCounter -= modifiedDeltaTime;
    if (ed.SpeedUpCounter > 0) return;
    if (ed.AnimationName)
        PlayAnimation(*ed.AnimationName + (ed.Type == EnemyType::FinalBoss ? "_YellowAttack" : "_Attack"));
    ed.SpeedUpCounter += ed.SpeedUpCooldown;
    SpeedUpAllEnemies(ed.IsDestroyTower ? HurryTimeWhileShooting : HurryTime);
    if (gameState->ObjectPool != nullptr)
        gameState->ObjectPool->ShowEnemyDeathEffect(EnemyType::LightningElemental, 1, Position());
    if (Audio != nullptr) Audio->PlaySpeedUp();
}

void EnemyScript::RunTowerDestruction() {
    Common::EnemyData& ed = *Data;
    if (ed.FreezeDuration > 0 || ed.StunDuration > 0) {
        // Held fast, the attack still comes due, and strikes the moment the enemy is free.
        ed.DestroyTowerCounter = std::max(ed.DestroyTowerCounter - modifiedDeltaTime, 0.0001f);
        return;
    }
    ed.DestroyTowerCounter -= modifiedDeltaTime;
    if (ed.DestroyTowerCounter > 0) return;
    ed.DestroyTowerCounter += ed.DestroyTowerCooldown;
    DestroyTower.emit(*this, ed.DestroyTowerRange, ed.Type == EnemyType::FinalBoss);
}

void EnemyScript::SpeedUpAllEnemies(float duration) {
    if (!gameState) return;
    // Copied: a listener may add enemies while they hurry.
    const std::vector<Common::EnemyActor*> enemies = gameState->ActiveEnemies;
    for (Common::EnemyActor* actor : enemies) {
        auto* other = dynamic_cast<EnemyScript*>(actor);
        if (other == nullptr || !other->IsActive() || !other->Data || other->Data->IsBoss()) continue;
        other->SpeedUp(duration);
    }
}

void EnemyScript::PlayDestroyTowerAttackAnimation() {
    if (!Data || !Data->AnimationName) return;
    if (Data->Type == EnemyType::Destroyer)
        PlayAnimation(*Data->AnimationName + "_Attack");
    else if (Data->Type == EnemyType::FinalBoss)
        PlayAnimation(*Data->AnimationName + "_RedAttack");
}

engine::Routine EnemyScript::StartDelayedAnimation(std::string animationName, float delay) {
    co_await engine::WaitForSeconds{delay};
    PlayAnimation(animationName);
}

}  // namespace Mox
