#include <cmath>

#include "core/battle_actors.h"
#include "core/game_state.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/projectile_data.h"
#include "core/utils_state.h"

namespace Mox::Common {

namespace {

/// The share of a splash that reaches those around its target, and with the earth tree's first
/// special skill.
constexpr double SplashFallOff = 0.5;
constexpr double SplashFallOffEarthSpecial = 0.65;
/// One splash that kills this many earns its achievement.
constexpr int SplashKillsForAchievement = 10;
/// How long the big freeze holds every enemy on the field.
constexpr double FreezeAllSeconds = 15;

}  // namespace

void GameState::DealSplashDamage(glm::vec2 worldOrigin, float radius, ProjectileData& pd, float stunDuration,
                                 bool damageFallOff, EnemyActor* targetEnemy) {
    const double fullDamage = pd.Damage;
    pd.ExplosionForce = Common::ExplosionForce(worldOrigin, static_cast<float>(fullDamage), radius);
    const TowerUpgrades* earth = Utils::playerSave != nullptr ? Utils::playerSave->Tree(3) : nullptr;
    const double fallOff = earth != nullptr && earth->Special1 ? SplashFallOffEarthSpecial : SplashFallOff;
    int kills = 0;
    // Backwards: a kill takes the enemy off the list, and a splitter's halves join it at the end.
    for (auto i = std::ssize(ActiveEnemies) - 1; i >= 0; --i) {
        if (i >= std::ssize(ActiveEnemies)) continue;
        EnemyActor* enemy = ActiveEnemies[i];
        if (enemy == nullptr || !enemy->IsActive()) continue;
        const glm::vec2 position = enemy->Position_World2D();
        const float distance = std::hypot(position.x - worldOrigin.x, position.y - worldOrigin.y);
        if (distance > radius) continue;
        if (stunDuration > 0) enemy->Stun(stunDuration);
        if (damageFallOff && enemy != targetEnemy) pd.Damage = fullDamage * fallOff;
        if (enemy->Hit(pd)) ++kills;
        pd.Damage = fullDamage;
    }
    if (kills >= SplashKillsForAchievement && Utils::playerData != nullptr) {
        Utils::playerData->UnlockAchievement(AchievementKey::SplashDamageKills_10);
    }
}

void GameState::FreezeAllEnemies() {
    ProjectileData freeze(0);
    freeze.FreezeDuration = FreezeAllSeconds;
    freeze.ForceFreeze = true;
    for (auto i = std::ssize(ActiveEnemies) - 1; i >= 0; --i) {
        if (i >= std::ssize(ActiveEnemies)) continue;
        EnemyActor* enemy = ActiveEnemies[i];
        if (enemy != nullptr && enemy->IsActive()) enemy->Hit(freeze);
    }
}

}  // namespace Mox::Common
