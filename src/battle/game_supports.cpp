// The supports' side of the grid: which building stands next to which, the bridges between
// them, the element stacking bonus, the pulses along the bridges and the towers' fresh look at
// the tunnel after each dig.

#include "battle/building/support_script.h"
#include "battle/game.h"
#include "battle/ground/ground_tile_script.h"
#include "battle/towers/tower_script.h"
#include "core/game_state.h"
#include "core/mathfx.h"
#include "core/utils_state.h"
#include "core/utils_towers.h"
#include "engine/routine.h"
#include "engine/time.h"

namespace Mox {

namespace Utils = Common::Utils;
using Utils::SupportType;
using Side = SupportScript::Side;

namespace {

/// The four neighbours in the order the bridges are looked at, with the side of the tile that
/// faces each and the side of the neighbour that faces back.
struct Neighbour {
    int dx, dy;
    Side toward;  // the side of the building in the middle that faces the neighbour
    Side back;    // the neighbour's side that faces the middle
};
constexpr Neighbour Neighbours[] = {
    {0, -1, SupportScript::North, SupportScript::South},
    {+1, 0, SupportScript::East, SupportScript::West},
    {0, +1, SupportScript::South, SupportScript::North},
    {-1, 0, SupportScript::West, SupportScript::East},
};

constexpr float IdleReaimDelay = 0.5f;

}  // namespace

TowerScript* Game::CheckTileHasTower(int x, int y) const {
    const GroundTileScript* tile = GetTile(x, y);
    return tile && tile->CurrentTower && tile->CurrentTower->IsActive() ? tile->CurrentTower : nullptr;
}

SupportScript* Game::CheckTileHasSupport(int x, int y) const {
    const GroundTileScript* tile = GetTile(x, y);
    return tile && tile->CurrentSupport && tile->CurrentSupport->IsActive() ? tile->CurrentSupport : nullptr;
}

SupportType Game::GetTileSupportType(int x, int y) const {
    const SupportScript* support = CheckTileHasSupport(x, y);
    return support ? support->Type : SupportType::None;
}

const GroundTileScript* Game::TileOf(const SupportScript& support) const {
    for (int x = 0; x < groundTilesX; ++x)
        for (int y = 0; y < groundTilesY; ++y)
            if (GroundTiles[x][y] && GroundTiles[x][y]->CurrentSupport == &support) return GroundTiles[x][y];
    return nullptr;
}

bool Game::CheckTileHasSupportType(SupportType checkType, int x, int y) const {
    return GetTileSupportType(x, y + 1) == checkType || GetTileSupportType(x, y - 1) == checkType ||
           GetTileSupportType(x + 1, y) == checkType || GetTileSupportType(x - 1, y) == checkType;
}

void Game::UpdateBridges(GroundTileScript& gts, bool towerActivating) {
    if (TowerScript* tower = CheckTileHasTower(gts.X, gts.Y)) {
        const bool advanced = Utils::IsAdvancedTowerType(tower->Type);
        for (const Neighbour& n : Neighbours) {
            SupportScript* support = CheckTileHasSupport(gts.X + n.dx, gts.Y + n.dy);
            if (!support) continue;
            if (towerActivating) {
                tower->SetSupportBonus(support->Type);
                support->SetAttached(n.back, true, advanced);
            } else {
                // The tower is leaving; its own counters go with it.
                support->SetAttached(n.back, false, false);
            }
        }
    } else if (SupportScript* support = CheckTileHasSupport(gts.X, gts.Y)) {
        for (const Neighbour& n : Neighbours) {
            TowerScript* neighbour = CheckTileHasTower(gts.X + n.dx, gts.Y + n.dy);
            if (!neighbour) continue;
            if (towerActivating) {
                neighbour->SetSupportBonus(support->Type);
                support->SetAttached(n.toward, true, Utils::IsAdvancedTowerType(neighbour->Type));
            } else {
                neighbour->RemoveSupportBonus(support->Type);
            }
        }
    }
}

void Game::UpdateBridgesAfterUpgrade(GroundTileScript& gts) {
    const TowerScript* tower = CheckTileHasTower(gts.X, gts.Y);
    if (!tower) return;
    const bool advanced = Utils::IsAdvancedTowerType(tower->Type);
    for (const Neighbour& n : Neighbours)
        if (SupportScript* support = CheckTileHasSupport(gts.X + n.dx, gts.Y + n.dy))
            support->UpdateBridgeSize(n.back, advanced);
}

void Game::UpdateStackingBonuses() {
    const Common::GameState& level = *Utils::gameState;
    for (TowerScript* tower : allTowers)
        if (tower->IsActive()) tower->StackingBonusPercentage = level.GetStackingBonusPercentage(tower->Type);
}

void Game::UpdateSupportBeams() {
    const Common::GameState& level = *Utils::gameState;
    if (level.Paused) return;
    // One trip along a bridge takes four units of game time; the second pulse runs half a trip
    // behind the first.
    const float step = engine::Time::DeltaTime() * 0.25f * level.SpeedModifier();
    for (float* counter : {&supportBeamCounter1, &supportBeamCounter2}) {
        *counter -= step;
        if (*counter <= 0) *counter = 1;
    }
    supportBeamPosition1.y = Common::Mathfx::Lerp(supportBeamEndY, supportBeamStartY, supportBeamCounter1);
    supportBeamPosition2.y = Common::Mathfx::Lerp(supportBeamEndY, supportBeamStartY, supportBeamCounter2);
    supportBeamPosition1.x = supportBeamPosition2.x = 0;
    supportBeamPosition1.z = supportBeamPosition2.z = 0.01f;
    for (auto it = allSupport.rbegin(); it != allSupport.rend(); ++it)
        (*it)->UpdateBeamPulse(supportBeamPosition1, supportBeamPosition2);
}

engine::Routine Game::UpdateTowerIdlePositions() {
    co_await engine::WaitForSeconds{IdleReaimDelay};
    for (TowerScript* tower : allTowers)
        if (tower->IsActive()) tower->SetIdlePosition();
}

}  // namespace Mox
