// Health: the one damage rule that every source of harm goes through, healing, the health bar,
// and death.

#include <algorithm>
#include <cmath>

#include "battle/enemies/enemy_audio.h"
#include "battle/enemies/enemy_script.h"
#include "core/game_state.h"
#include "core/object_pool_manager.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/tower_upgrades.h"
#include "core/utils_state.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"

namespace Mox {

using Common::ProjectileData;
using Common::Utils::EnemyType;
using Common::Utils::gameState;
using Common::Utils::ProjectileType;

namespace {

constexpr float GhostTime = 5;
constexpr float GhostAlpha = 0.4f;
constexpr double FirebombGlowTime = 0.5;
/// A single hit this hard earns the heavy-hitter achievement.
constexpr double MaxHitDamage = 600;

// What a hit's damage is multiplied by: a critical hit starts from more, and each of these adds
// to it.
constexpr double CriticalMultiplier = 1.5;
constexpr double AcidBonus = 0.25;
/// The ice tree's special: more from everything on a slowed enemy.
constexpr double IceSpecialOnSlowedBonus = 0.05;
/// The fire tree's special: more fire on an enemy below this share of its health.
constexpr double FireSpecialBonus = 0.2;
constexpr double FireSpecialBelowHealth = 0.25;
/// The lightning tree's special: more lightning on an armoured enemy.
constexpr double LightningSpecialOnArmourBonus = 0.15;
/// Each point of an element's incremental damage skill adds a hundredth to its own shots.
constexpr double DamagePerSkillPoint = 0.01;
/// Lightning-resistant enemies take this share of lightning.
constexpr double LightningResistShare = 0.5;

/// The element tree of the player's upgrades, or none when there is no saved progress.
const Common::TowerUpgrades* Tree(int index) {
    const auto& save = Common::Utils::playerSave;
    return save ? save->Tree(index) : nullptr;
}

/// The tree of the shot's element: 0 ice, 1 fire, 2 lightning, 3 earth; -1 for the rest.
int ElementOf(const ProjectileData& pd) {
    if (pd.IsIceType()) return 0;
    if (pd.IsFireType()) return 1;
    if (pd.IsLightningType()) return 2;
    if (pd.IsEarthType()) return 3;
    return -1;
}

}  // namespace

bool EnemyScript::Hit(const ProjectileData& pd) {
    // Re-entry is safe: a death raises its event before deactivating, and the health test below
    // turns away any hit that a listener's blast sends back at this enemy.
    if (!Data || !IsActive() || Data->Health <= 0) return false;
    Common::EnemyData& ed = *Data;
    if (pd.HealPercentage > 0) {
        Heal(pd.HealPercentage);
        return false;
    }

    const double damage = ed.ShieldCounter > 0 || IsImmuneTo(pd) ? 0 : DamageOf(pd);
    if (damage > 0) {
        if (damage >= MaxHitDamage && pd.Type != ProjectileType::None &&
            pd.Type != ProjectileType::ItemFireBall && Common::Utils::playerData)
            Common::Utils::playerData->UnlockAchievement(Common::AchievementKey::MaxHitDamage);
        const double before = ed.Health;
        ChangePhase(before, before - damage);
        if (pd.Type == ProjectileType::FireBomb) {
            ed.FirebombGlowDuration = FirebombGlowTime;
            SetEffectColor();
        }
        ed.Health -= damage;
        UpdateHealthBar();
        if (HealthBarBackground != nullptr) HealthBarBackground->Object().SetActive(true);
    }

    if (ed.Health <= 0) {
        Die(pd);
        return true;
    }
    SetEffects(pd);
    if (ed.IsGhost && ed.GhostCounter <= 0 && ed.GhostCooldownCounter <= 0) {
        ed.GhostCounter = GhostTime;
        SetAlphaOfBody(GhostAlpha);
    }
    return false;
}

bool EnemyScript::IsImmuneTo(const ProjectileData& pd) const {
    const Common::EnemyData& ed = *Data;
    switch (ed.Type) {
        case EnemyType::IceElemental:
            return pd.IsIceType();
        case EnemyType::FireElemental:
            return pd.IsFireType();
        case EnemyType::LightningElemental:
            return pd.IsLightningType();
        case EnemyType::EarthElemental:
            return pd.IsEarthType();
        default:
            break;
    }
    return pd.Type == ProjectileType::ItemFireBall && ed.FireballImmuneCounter > 0;
}

double EnemyScript::DamageOf(const ProjectileData& pd) const {
    const Common::EnemyData& ed = *Data;
    double multiplier = pd.Critical ? CriticalMultiplier : 1;
    if (ed.AcidDuration > 0) multiplier += AcidBonus;

    const int element = ElementOf(pd);
    const Common::TowerUpgrades* ice = Tree(0);
    if (ice != nullptr && ice->Special1 && (ed.SlowDownDuration > 0 || ed.SlowDownDurationStrong > 0))
        multiplier += IceSpecialOnSlowedBonus;
    const Common::TowerUpgrades* fire = Tree(1);
    if (fire != nullptr && fire->Special1 && element == 1 && ed.MaxHealth > 0 &&
        ed.Health / ed.MaxHealth < FireSpecialBelowHealth)
        multiplier += FireSpecialBonus;
    const Common::TowerUpgrades* lightning = Tree(2);
    if (lightning != nullptr && lightning->Special1 && element == 2 && ed.Armor > 0)
        multiplier += LightningSpecialOnArmourBonus;
    if (const Common::TowerUpgrades* own = Tree(element))
        multiplier += own->UnlockDamageBonus1 * DamagePerSkillPoint;

    double damage = pd.Damage * multiplier;
    if (pd.IsLightningType() && ed.IsLightningResist) damage *= LightningResistShare;
    // Lightning passes through armour; everything else loses the armour's worth, but always
    // leaves a scratch.
    if (damage > 0 && ed.Armor > 0 && !pd.IsLightningType()) damage = std::max(damage - ed.Armor, 1.0);
    return damage;
}

void EnemyScript::Die(const ProjectileData& pd) {
    const Common::EnemyData& ed = *Data;
    Common::EnemyKilledEventArgs args;
    args.GoldValue = ed.GoldValue;
    args.KillingTower = pd.SourceTower;
    args.KillingPojectileType = pd.Type;
    args.ApplySupportBonus = pd.GoldSupport;
    args.Data = Data.get();
    args.World2DPosition = Position_World2D();
    args.Angle = ed.CurrentAngle;
    args.ExplosionForce = pd.ExplosionForce;
    EnemyKilled.emit(*this, args);
    ShowDeathEffect();
    Deactivate();
}

void EnemyScript::Heal(double share) {
    if (!Data) return;
    Common::EnemyData& ed = *Data;
    if (ed.Health <= 0 || ed.IsBoss()) return;
    ed.Health += ed.MaxHealth * share;
    if (ed.Health >= ed.MaxHealth) {
        ed.Health = ed.MaxHealth;
        if (HealthBarBackground != nullptr) HealthBarBackground->Object().SetActive(false);
    }
    UpdateHealthBar();
}

void EnemyScript::ShowDeathEffect() {
    const Common::EnemyData& ed = *Data;
    if (Audio != nullptr) Audio->PlayEnemyKilledSound(ed.Type, ed.Level);
    if (gameState && gameState->ObjectPool != nullptr)
        gameState->ObjectPool->ShowEnemyDeathEffect(ed.Type, ed.Level, Position());
}

void EnemyScript::UpdateHealthBar() {
    if (!Data || HealthBar == nullptr || Data->MaxHealth <= 0) return;
    const Common::EnemyData& ed = *Data;
    const double max = ed.MaxHealth;
    const double health = std::max(ed.Health, 0.0);
    double fraction = health / max;
    if (ed.Type == EnemyType::Destroyer && ed.Level <= 2) {
        // The armour is the top third of the bar's worth; below it the bar shows what is left.
        fraction = health > max * 2 / 3 ? (health - max * 2 / 3) / (max / 3) : health / (max * 2 / 3);
    } else if (ed.Type == EnemyType::FinalBoss) {
        // Each third of the final boss's health fills the bar anew.
        const double third = max / 3;
        const double inThird = health - third * std::clamp(std::ceil(health / third) - 1, 0.0, 2.0);
        fraction = inThird / third;
    }
    HealthBar->Fill = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
}

void EnemyScript::SetHealthBarSprites(std::string_view background, std::string_view bar) {
    if (HealthBarBackground != nullptr) HealthBarBackground->SetSprite(background);
    if (HealthBar != nullptr) HealthBar->SetSprite(bar);
}

}  // namespace Mox
