// Status effects: what a hit puts on an enemy, how long each lasts, and the tint that shows it.

#include <algorithm>

#include <glm/geometric.hpp>

#include "battle/enemies/enemy_grow.h"
#include "battle/enemies/enemy_script.h"
#include "core/game_state.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "engine/scene_object.h"
#include "engine/sprite_animator.h"
#include "engine/sprite_renderer.h"
#include "engine/trail.h"

namespace Mox {

using Common::ProjectileData;
using Common::Utils::EnemyType;
using Common::Utils::gameState;
using Common::Utils::ProjectileType;

namespace {

/// Seconds a ghost rests after hiding before it can hide again.
constexpr float GhostCooldown = 0.5f;
// Reach in the flat x and y distance that ShieldNeighbours measures; an enemy at exactly 100 still
// counts.
constexpr float TauntReach = 100;
// Short on purpose of the countdown: the shield drops a quarter of a second after the last call,
// while a repeat within that time only tops it up.
constexpr float TauntShieldTime = 0.25f;
/// An earth elemental heals this share of its full health every this many seconds.
constexpr double EarthHealShare = 0.05;
constexpr float EarthHealEvery = 10;

/// The tint that each effect adds to the body, the first running one winning.
constexpr glm::vec3 BurnTint{0.25f, 0, 0};
constexpr glm::vec3 StickyTint{0, 0.15f, 0};
constexpr glm::vec3 AcidTint{0.1f, 0.1f, 0};
constexpr glm::vec3 SlowTint{0.18f, 0.18f, 0.28f};

/// The chance that a concussion shot stuns, and for how long, with and without its upgrade.
struct ConcussionStun {
    float chance;
    float seconds;
};
constexpr ConcussionStun PlainConcussion{0.05f, 2.95f};
constexpr ConcussionStun UpgradedConcussion{0.08f, 5.9f};

/// Counts a timer down; true on the frame it runs out.
bool RunsOut(double& timer, float elapsed) {
    // A timer already at zero answers false, so the clean-up behind a true answer runs once per
    // effect. With 0.02 left and 0.05 elapsed, the timer falls to -0.03, is set to 0 and the
    // answer is true; on the next frame it is false.
    if (timer <= 0) return false;
    timer -= elapsed;
    if (timer > 0) return false;
    timer = 0;
    return true;
}

}  // namespace

void EnemyScript::ShowIcon(engine::SpriteRenderer* icon, bool shown) {
    if (icon != nullptr) icon->Object().SetActive(shown);
}

// Freeze and stun share this one pause, so whoever ends one of them must pass whether the other
// still runs.
void EnemyScript::PauseAnimationFor(bool frozenOrStunned) {
    if (EnemyAnimation == nullptr) return;
    if (frozenOrStunned)
        EnemyAnimation->Pause();
    else
        EnemyAnimation->Resume();
}

void EnemyScript::Stun(float duration) {
    if (!Data || Data->StunImmune) return;
    ShowIcon(StunSprite, true);
    // A new stun always replaces the running one, even when that one had longer to go.
    Data->StunDuration = duration;
    PauseAnimationFor(true);
}

void EnemyScript::SpeedUp(float duration) {
    // A longer speed-up that is still running is kept: with 5 seconds left, a call for 3 changes
    // nothing.
    if (!Data || Data->SpeedUpImmune || Data->SpeedUpDuration > duration) return;
    Data->SpeedUpDuration = duration;
    if (EnemySpeedTrail != nullptr) EnemySpeedTrail->Object().SetActive(true);
}

void EnemyScript::ActivateShield(float shieldTime) {
    if (!Data) return;
    // The grow-in plays only when the shield was down. While it is up, a call can lengthen the
    // time but never shorten it: 0.1 left becomes 0.25 when 0.25 is asked for, and 3 left stays 3.
    if (Data->ShieldCounter <= 0) {
        if (shieldGrowScript != nullptr)
            shieldGrowScript->GrowIn();
        else
            ShowIcon(ShieldSprite, true);
        Data->ShieldCounter = shieldTime;
    } else if (Data->ShieldCounter < shieldTime) {
        Data->ShieldCounter = shieldTime;
    }
}

void EnemyScript::SetEffects(const ProjectileData& pd) {
    // Data is used without a check here, so the caller must make sure that the enemy has its data.
    Common::EnemyData& ed = *Data;
    if (!ed.SpeedUpImmune && pd.SpeedUpDuration > 0) {
        ed.SpeedUpDuration = pd.SpeedUpDuration;
        if (EnemySpeedTrail != nullptr) EnemySpeedTrail->Object().SetActive(true);
    }
    // A slow always takes the hit's strength, and its time only when that is longer.
    auto slow = [&](double& strength, double& duration, double hitStrength, double hitDuration) {
        if (ed.SlowDownImmune || hitStrength <= 0) return;
        strength = hitStrength;
        // The strength has already been replaced at this point. If a slow of 0.5 has 3 seconds
        // left and a hit brings 0.3 for 2 seconds, the enemy is slowed by 0.3 for the remaining 3.
        if (duration >= hitDuration) return;
        duration = hitDuration;
        ShowIcon(SlowSprite, true);
        SetEffectColor();
    };
    // Weak and strong slows keep separate strengths and times, so a hit of one kind leaves the
    // other as it was.
    slow(ed.SlowDown, ed.SlowDownDuration, pd.SlowDown, pd.SlowDownDuration);
    slow(ed.SlowDownStrong, ed.SlowDownDurationStrong, pd.SlowDownStrong, pd.SlowDownDurationStrong);
    // Only a forced freeze (the castle's, the item's) renews a running one.
    if (!ed.FreezeImmune && (pd.ForceFreeze || (ed.FreezeDuration <= 0 && pd.FreezeDuration > 0))) {
        // A forced freeze overwrites the time left, even with a shorter one.
        ed.FreezeDuration = pd.FreezeDuration;
        ShowIcon(FreezeSprite, true);
        PauseAnimationFor(true);
    }
    if (!ed.AcidImmune && pd.AcidDuration > 0) {
        ed.AcidDuration = pd.AcidDuration;
        ShowIcon(AcidSprite, true);
        // SetEffectColor chooses by the durations, so the new one has to be stored before this
        // call.
        SetEffectColor();
    }
    if (!ed.StickyImmune && pd.StickyDuration > 0) {
        ed.StickyDuration = pd.StickyDuration;
        SetEffectColor();
    }
    // The roll is made only while no stun runs, so quick concussion shots cannot keep renewing
    // one. The random source belongs to gameState, hence the check for it.
    if (!ed.StunImmune && pd.Type == ProjectileType::Concussion && ed.StunDuration <= 0 && gameState) {
        const bool upgraded = Common::Utils::playerSave && Common::Utils::playerSave->HasAdvancedUpgrade(
                                                               Common::Utils::TowerType::Concussion);
        const ConcussionStun stun = upgraded ? UpgradedConcussion : PlainConcussion;
        if (gameState->random.Value() < stun.chance) Stun(stun.seconds);
    }
    if (!ed.IgniteImmune && pd.IgniteDuration > 0) {
        ShowIcon(IgniteSprite, true);
        // Only a longer burn replaces the time left: a 3 second burn on an enemy with 4 seconds to
        // go leaves it at 4.
        if (pd.IgniteDuration > ed.IgniteDuration) {
            ed.IgniteDuration = pd.IgniteDuration;
            SetEffectColor();
        }
    }
    // Checked last, when this hit's own effects are already stored, so the hit that completes the
    // trio counts at once.
    if (ed.StickyDuration > 0 && ed.StunDuration > 0 && ed.FreezeDuration > 0 && Common::Utils::playerData)
        Common::Utils::playerData->UnlockAchievement(Common::AchievementKey::FrozenStickyStun);
}

void EnemyScript::SetEffectColor() {
    if (!Data || EnemySprite == nullptr) return;
    const Common::EnemyData& ed = *Data;
    // Any fade under way is stopped first, or FadeTint would eat into the tint chosen below. When
    // no effect is left, the tint keeps its value and the flag lets it fade from there instead of
    // snapping off.
    fadeColor = false;
    if (ed.IgniteDuration > 0 || ed.FirebombGlowDuration > 0)
        EnemySprite->Tint = BurnTint;
    else if (ed.StickyDuration > 0)
        EnemySprite->Tint = StickyTint;
    else if (ed.AcidDuration > 0)
        EnemySprite->Tint = AcidTint;
    else if (ed.SlowDownDuration > 0 || ed.SlowDownDurationStrong > 0)
        EnemySprite->Tint = SlowTint;
    else
        fadeColor = true;
}

void EnemyScript::RunStatusTimers() {
    Common::EnemyData& ed = *Data;
    const float dt = modifiedDeltaTime;
    // A weak and a strong slow may run at once; their icon and tint go with the last of them.
    auto endSlow = [&](double& duration, double& slow, double otherDuration) {
        if (!RunsOut(duration, dt)) return;
        slow = 0;
        // If both slows end on the same frame, the first call still sees time on the strong one
        // and leaves the icon; the second then sees the weak one at 0 and clears it.
        if (otherDuration > 0) return;
        ShowIcon(SlowSprite, false);
        SetEffectColor();
    };
    endSlow(ed.SlowDownDuration, ed.SlowDown, ed.SlowDownDurationStrong);
    endSlow(ed.SlowDownDurationStrong, ed.SlowDownStrong, ed.SlowDownDuration);
    if (RunsOut(ed.FreezeDuration, dt)) {
        ShowIcon(FreezeSprite, false);
        // The animation stays paused while a stun holds the enemy; the stun's end below makes the
        // same test on the freeze, so the later of the two resumes it.
        PauseAnimationFor(ed.StunDuration > 0);
    }
    if (RunsOut(ed.StunDuration, dt)) {
        ShowIcon(StunSprite, false);
        PauseAnimationFor(ed.FreezeDuration > 0);
    }
    if (RunsOut(ed.AcidDuration, dt)) {
        ShowIcon(AcidSprite, false);
        SetEffectColor();
    }
    // When the burn's Hit returns true the rest of the frame is skipped, so no healing, shield or
    // tint work follows it.
    if (ed.IgniteDuration > 0 && RunBurn(dt)) return;
    if (RunsOut(ed.FirebombGlowDuration, dt)) SetEffectColor();
    if (ed.Type == EnemyType::EarthElemental) {
        ed.HealthTickCounter -= dt;
        if (ed.HealthTickCounter <= 0) {
            // Adding the interval rather than setting it keeps the overshoot: a counter at -0.03
            // becomes 9.97, so the heals do not drift later.
            ed.HealthTickCounter += EarthHealEvery;
            Heal(EarthHealShare);
        }
    }
    if (RunsOut(ed.StickyDuration, dt)) SetEffectColor();
    if (RunsOut(ed.SpeedUpDuration, dt) && EnemySpeedTrail != nullptr)
        EnemySpeedTrail->Object().SetActive(false);
    if (ed.ShieldCounter > 0) RunShield(dt);
    if (ed.FireballImmuneCounter > 0)
        ed.FireballImmuneCounter = std::max(0.0f, ed.FireballImmuneCounter - dt);
    // Runs after the timers, so a tint released on this frame starts to fade on the same frame.
    if (fadeColor) FadeTint();
}

bool EnemyScript::RunBurn(float dt) {
    Common::EnemyData& ed = *Data;
    // Burning hurts in ticks one second apart. The tick comes before the burn's own countdown, so
    // one that falls due on the last frame still lands.
    ed.BurnTickCounter -= dt;
    if (ed.BurnTickCounter <= 0) {
        ed.BurnTickCounter += 1;
        if (Hit(Common::Utils::BurnProjectileData)) return true;
    }
    if (RunsOut(ed.IgniteDuration, dt)) {
        // Back to a full second, so the next burn does not inherit a partly used tick.
        ed.BurnTickCounter = 1;
        ShowIcon(IgniteSprite, false);
        SetEffectColor();
    }
    return false;
}

void EnemyScript::RunShield(float dt) {
    Common::EnemyData& ed = *Data;
    ed.ShieldCounter -= dt;
    if (ed.ShieldCounter <= 0) {
        ed.ShieldCounter = 0;
        if (shieldGrowScript != nullptr)
            shieldGrowScript->ShrinkOut();
        else
            ShowIcon(ShieldSprite, false);
    }
}

void EnemyScript::FadeTint() {
    if (EnemySprite == nullptr) return;
    glm::vec3& tint = EnemySprite->Tint;
    // Each channel loses 1 per second, so the 0.25 red of a burn is gone after a quarter of a
    // second. Clamping lands on exactly zero, which the comparison below relies on to end the
    // fade.
    tint = glm::max(tint - glm::vec3(modifiedDeltaTime), glm::vec3(0));
    if (tint == glm::vec3(0)) fadeColor = false;
}

void EnemyScript::RunGhostCounters() {
    Common::EnemyData& ed = *Data;
    // A ghost is either hidden or resting, never counting both: the rest starts when the hiding
    // time ends and first counts down on the following call.
    if (ed.GhostCounter > 0) {
        ed.GhostCounter -= modifiedDeltaTime;
        if (ed.GhostCounter <= 0) {
            ed.GhostCounter = 0;
            ed.GhostCooldownCounter = GhostCooldown;
            SetAlphaOfBody(1);
        }
    } else if (ed.GhostCooldownCounter > 0) {
        ed.GhostCooldownCounter = std::max(0.0f, ed.GhostCooldownCounter - modifiedDeltaTime);
    }
}

void EnemyScript::ShieldNeighbours() {
    const glm::vec3 here = Position();
    for (Common::EnemyActor* actor : gameState->ActiveEnemies) {
        auto* other = dynamic_cast<EnemyScript*>(actor);
        // The list holds actors of the base type, so those that are not an EnemyScript are passed
        // over, as are inactive, dataless and shield-immune ones.
        if (other == nullptr || !other->IsActive() || !other->Data || other->Data->ShieldImmune) continue;
        const glm::vec3 there = other->Position();
        if (glm::length(glm::vec2{there.x - here.x, there.y - here.y}) <= TauntReach)
            other->ActivateShield(TauntShieldTime);
    }
}

}  // namespace Mox
