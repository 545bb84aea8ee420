// The release of the waves digging has opened: each group counts down on game time and lets one
// enemy out of the portal when it is due, and enemies on the field bring forth their children.

#include <memory>

#include "battle/enemies/enemy_script.h"
#include "battle/game.h"
#include "battle/ground/ground_tile_script.h"
#include "battle/ground/spawn_point_script.h"
#include "core/enemy_definitions.h"
#include "core/enemy_spawn_data.h"
#include "core/game_state.h"
#include "core/player_save.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "engine/scene_object.h"
#include "engine/time.h"

namespace Mox {

namespace Utils = Common::Utils;
using Common::EnemyData;
using Utils::EnemyType;

namespace {

/// The halves of a splitter step aside from the fireball that split it for this long.
constexpr float SplitterFireballImmunity = 1;

}  // namespace

void Game::SpawnEnemies() {
    auto& level = *Utils::gameState;
    auto& entries = level.CurrentEnemySpawnData;
    if (entries.empty()) return;
    const float elapsed = engine::Time::DeltaTime() * level.SpeedModifier();
    // From the last group to the first: a wave's deeper groups were opened last and go first.
    for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(entries.size())) continue;  // the end of the level emptied it
        Common::EnemySpawnData& entry = *entries[i];
        if (entry.CountDown(elapsed)) ReleaseOne(entry);
        if (entry.EnemyCount <= 0) {
            entries.erase(entries.begin() + i);
            Rest().UpdateAllowMissiles();
        }
        if (entries.empty()) {
            // The wave out of the boss cavern was the last: nothing more will come.
            if (ActiveEndTile == nullptr) SetEndGame();
            if (spawnPoint) spawnPoint->ClosePortal();
            return;
        }
    }
}

EnemyScript* Game::MakeEnemy() {
    if (!enemyTemplate || EnemyParentTransform == nullptr) return nullptr;
    engine::SceneObject& made = enemyTemplate(*EnemyParentTransform);
    auto* enemy = made.GetComponent<EnemyScript>();
    if (enemy == nullptr) return nullptr;
    enemy->EnemyEscaped.connect(sigc::mem_fun(*this, &Game::HandleEnemyEscaped));
    enemy->EnemyKilled.connect(sigc::mem_fun(*this, &Game::HandleEnemyKilled));
    return enemy;
}

void Game::ReleaseOne(Common::EnemySpawnData& entry) {
    auto& level = *Utils::gameState;
    const auto& path = level.Path;
    if (path.size() < 2) return;
    EnemyScript* enemy = MakeEnemy();
    if (enemy == nullptr) return;
    enemy->SpawnEnemy.connect(sigc::mem_fun(*this, &Game::HandleSpawnEnemy));

    // The first sight of a kind and level opens its page, but not for the weakest of all.
    auto* save = Utils::playerSave.get();
    const bool newlySeen = save && save->UpdateSeenEnemies(entry.EnemyType, entry.EnemyLevel);
    if (newlySeen && !(entry.EnemyType == EnemyType::Weak && entry.EnemyLevel == 1)) {
        level.NewlySeenEnemy = entry.EnemyType;
        level.NewlySeenEnemyLevel = entry.EnemyLevel;
        Rest().ShowTutorialScreen("NewEnemy");
    }

    const int pathIndex = static_cast<int>(path.size()) - 2;
    const glm::vec3 last = path.back()->Position();
    const bool fromCavern = ActiveEndTile == nullptr && spawnPoint != nullptr;
    // Out of the boss cavern the enemies first climb its own way up to the tunnel.
    const glm::vec3 from = fromCavern ? spawnPoint->Object().LocalPosition() : last;
    const glm::vec3 towards = fromCavern ? last : path[pathIndex]->Position();
    const int bossPathIndex = fromCavern ? static_cast<int>(level.BossPath.size()) - 2 : -1;
    auto data = std::make_unique<EnemyData>(Common::EnemyDefinitions::GetEnemyData(
        entry.EnemyType, entry.EnemyLevel, from, towards, pathIndex, bossPathIndex,
        entry.GetNextEnemyMoveType(), EnemyData::MovementDirection::North, true, false));
    enemy->Activate(std::move(data));
    level.ActiveEnemies.push_back(enemy);

    const EnemyType type = entry.EnemyType;
    if (type == EnemyType::FinalBoss || (type == EnemyType::Destroyer && entry.EnemyLevel <= 2)) {
        enemy->DestroyTower.connect(sigc::mem_fun(*this, &Game::HandleDestroyTower));
        enemy->EnemyArmorDropped.connect(sigc::mem_fun(*this, &Game::HandleEnemyArmorDropped));
    }
    if (type == EnemyType::FinalBoss && level.LevelDefinition.LevelNumber == Utils::LastCampaignLevel) {
        // Only there does the final boss end the level by its death or its escape.
        level.FinalBoss = enemy;
        level.FinalBossMode = true;
    }
    --entry.EnemyCount;
}

void Game::MakeChild(const EnemyData& parent, EnemyType type, int level, Utils::EnemyMoveType moveType,
                     float fireballImmunity) {
    EnemyScript* child = MakeEnemy();
    if (child == nullptr) return;
    auto data = std::make_unique<EnemyData>(Common::EnemyDefinitions::GetEnemyData(
        type, level, parent.CurrentLocation(), parent.CurrentDestination(), parent.PathIndex,
        parent.BossPathIndex, moveType, parent.PreviousDirection, true, false));
    child->Activate(std::move(data));
    child->CopyEnemyMovementData(parent);
    if (fireballImmunity > 0) child->Data->FireballImmuneCounter = fireballImmunity;
    Utils::gameState->ActiveEnemies.push_back(child);
}

void Game::HandleSpawnEnemy(const Common::SpawnEnemyEventArgs& se) {
    if (se.Data == nullptr) return;
    MakeChild(*se.Data, se.SpawnType, se.SpawnLevel, se.SpawnMoveType, 0);
}

void Game::SpawnSplitterEnemy(const EnemyData& ed, Utils::EnemyMoveType moveType, bool makeFireBallImmune) {
    if (ed.Level < 2) return;
    MakeChild(ed, ed.Type, ed.Level - 1, moveType, makeFireBallImmune ? SplitterFireballImmunity : 0);
}

}  // namespace Mox
