#include <cmath>

#include "core/battle_actors.h"
#include "core/game_state.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/projectile_data.h"
#include "core/utils_state.h"

namespace Mox::Common {

void GameState::DealSplashDamage(glm::vec2 worldOrigin, float radius, ProjectileData& pd, float stunDuration,
                                 bool damageFallOff, EnemyActor* targetEnemy) {
    const double fullDamage = pd.Damage;
    pd.ExplosionForce = Common::ExplosionForce(worldOrigin, static_cast<float>(fullDamage), radius);
    const bool earthSpecial = Utils::playerSave != nullptr && Utils::playerSave->TowerUpgrades.size() > 3 &&
                              Utils::playerSave->TowerUpgrades[3].Special1;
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
        if (damageFallOff && enemy != targetEnemy) pd.Damage = fullDamage * (earthSpecial ? 0.65 : 0.5);
        if (enemy->Hit(pd)) ++kills;
        pd.Damage = fullDamage;
    }
    if (kills >= 10 && Utils::playerData != nullptr) {
        Utils::playerData->UnlockAchievement(AchievementKey::SplashDamageKills_10);
    }
}

void GameState::FreezeAllEnemies() {
    ProjectileData freeze(0);
    freeze.FreezeDuration = 15;
    freeze.ForceFreeze = true;
    for (auto i = std::ssize(ActiveEnemies) - 1; i >= 0; --i) {
        if (i >= std::ssize(ActiveEnemies)) continue;
        EnemyActor* enemy = ActiveEnemies[i];
        if (enemy != nullptr && enemy->IsActive()) enemy->Hit(freeze);
    }
}

}  // namespace Mox::Common
