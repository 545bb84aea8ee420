#include <algorithm>

#include "battle/game.h"
#include "battle/ground/fow_script.h"
#include "battle/ground/ground_tile_script.h"
#include "core/game_state.h"
#include "core/utils_state.h"

namespace Mox {

namespace Utils = Common::Utils;

void Game::MoveFOW(bool boss, bool animateFOW, bool updateAllTiles) {
    auto& level = *Utils::gameState;
    const int startY = level.NextEnemySpawnGroundLevel;
    const int column = ActiveEndTile ? ActiveEndTile->X : 0;
    if (boss) {
        level.NextEnemySpawnGroundLevel = 100;
        if (FOW) FOW->MoveDownBoss(column);
    } else {
        // The ice stands on the next row below the tunnel's end that releases a wave. The boss
        // row always ends the search, even in a level with no waves left above it.
        const int bossRow = level.BossY - 1;
        int row = level.EnemySpawnGroundLevel + 1;
        while (!EnemiesExistAtThisLevel(row) && row < bossRow)
            ++row;
        level.NextEnemySpawnGroundLevel = row;
        if (FOW) FOW->MoveDown(row, column, animateFOW);
    }
    // Every row whose frost changed is redrawn: from the old fog row down to the row under the
    // new one, however far the ice dropped.
    if (updateAllTiles)
        UpdateAllGroundTiles();
    else
        UpdateAllGroundTilesWithinRange(startY, std::max(startY, level.NextEnemySpawnGroundLevel) + 2);
}

bool Game::EnemiesExistAtThisLevel(int groundLevel) const {
    for (const auto& group : Utils::gameState->LevelDefinition.EnemySpawns)
        if (group.GroundLevel == groundLevel) return true;
    return false;
}

void Game::UpdateAllGroundTiles() {
    UpdateAllGroundTilesWithinRange(0, groundTilesY - 1);
}

void Game::UpdateAllGroundTilesWithinRange(int startY, int endY) {
    for (int y = std::max(startY, 0); y <= endY && y < groundTilesY; ++y)
        for (int x = 0; x < groundTilesX; ++x)
            if (GroundTiles[x][y]) GroundTiles[x][y]->DisplayTileType();
}

}  // namespace Mox
