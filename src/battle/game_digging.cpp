/*
 * Builds the level's grid of ground tiles and then moves the tunnel's end through it, one dug tile
 * at a time. InitializeTiles lays the rows and opens the first tile; from then on DigTile handles
 * a dig and hands the new tile to SetActiveEndTile, which joins it to the tunnel, works out the
 * next legal digs and releases a wave if one waits there. Two row counts run side by side: grid
 * rows start at the surface row 0, while the level definition and the dig rules start one row
 * lower, so grid row 1 is their row 0. A null end tile stands for the boss cavern, which has no
 * ground tile of its own.
 */
#include <string>

#include "battle/camera/mouse_rts.h"
#include "battle/game.h"
#include "battle/ground/boss_tile_script.h"
#include "battle/ground/ground_tile_script.h"
#include "battle/ground/ground_tile_side_script.h"
#include "battle/ground/spawn_point_script.h"
#include "core/game_state.h"
#include "core/object_pool_manager.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "core/utils_text.h"
#include "engine/scene_object.h"

namespace Mox {

namespace Utils = Common::Utils;
using Common::DigRules::Direction;
using Utils::DiggableType;
using Effect = Common::ObjectPoolManager::EffectType;

namespace {

constexpr float TileSize = Utils::GroundTileSize;
// Height of grid row 0; y falls by one TileSize for each row further down.
constexpr float TopRowY = 242;
constexpr float LeftColumnX = -200;
/// Each row's stone lies this much behind the row above, so that stone overhangs downwards.
constexpr float StoneStepPerRow = 0.0001f;
/// The entry under the gate stands this much above the top row's place.
constexpr float EntryRaised = 25;
// The boss's cavern hangs this far below its row's place, and the view may follow it down to
// this far below it.
constexpr float BossCavernDrop = 150;
constexpr float ViewBelowCavern = 200;
/// A wave lets its first enemy out this long after its row is dug, longer in speed mode, where
/// everything after it runs faster.
constexpr float WaveStartDelay = 3.5f;
constexpr float WaveStartDelaySpeedMode = 8.5f;

// Column 0 of row 0 lands at (-200, 242), and row 3 lies three tile sizes lower. The z is left at
// 0 because a tile's stone depth is handed to Setup separately.
glm::vec3 TileAt(int column, int row) {
    return {TileSize * column + LeftColumnX, TopRowY - TileSize * row, 0};
}

// Without a pool the dig goes on with no effects. Only x and y of the given point are used; the
// dust gets its own z of -0.1.
void ShowDigEffects(glm::vec3 at, bool tunnel) {
    auto* pool = Utils::gameState->ObjectPool;
    if (!pool) return;
    pool->ShowLocalParticleEffect(tunnel ? Effect::Dig_Tunnel : Effect::Dig_Dirt, {at.x, at.y, 0}, 0);
    pool->ShowLocalParticleEffect(Effect::Dig_Dust, {at.x, at.y, -0.1f}, -0.1f);
}

}  // namespace

// A null result means either a place outside the grid or a row that holds no ground, so callers
// may ask for neighbours past the edges but must test the answer.
GroundTileScript* Game::GetTile(int x, int y) const {
    if (x < 0 || x >= groundTilesX || y < 0 || y >= groundTilesY) return nullptr;
    return GroundTiles[x][y];
}

// The order matters: tiles must exist before they get their types, the types must be set before
// blends and side pieces read them, and digGrid must exist before SetActiveEndTile, which may
// refresh it through SetDigableTiles.
void Game::InitializeTiles() {
    auto& level = *Utils::gameState;
    const auto& definition = level.LevelDefinition;
    const int length = definition.LevelLength();
    const int rows = static_cast<int>(definition.Rows.size());
    float stoneZ = 0;
    // The depth grows on every pass, even for a row without ground, so it depends on the row
    // number alone: row 0 gets 0.0001 and row 4 gets 0.0005.
    for (int b = 0; b < length + 6 && b < groundTilesY; ++b) {
        stoneZ += StoneStepPerRow;
        // Grid row b shows level row b - 1, while row 0 is the surface and is built for every
        // level. Rows are built whole or not at all, which later code relies on when it tests a
        // single column to see whether a row exists.
        const bool groundRow = b == 0 || (b - 1 < rows && definition.IsGroundRow(b - 1));
        for (int c = 0; groundRow && c < groundTilesX; ++c) {
            GroundTileScript& tile = groundTileTemplate(*GroundParentTransform);
            tile.Object().SetName("GroundTile_" + std::to_string(b) + "_" + std::to_string(c));
            tile.Setup(*GroundParentTransform, TileAt(c, b), c, b, stoneZ);
            GroundTiles[c][b] = &tile;
        }
        if (b >= 1 && b - 1 < rows && definition.IsBossRow(b - 1)) PlaceBossCavern(b);
    }

    // The entry under the castle gate: invisible, never built on, the path's first step.
    GroundTileScript& entry = *GroundTiles[2][0];
    const glm::vec3 entryAt = entry.Position();
    entry.SetPosition({entryAt.x, entryAt.y + EntryRaised, entryAt.z});
    entry.SetActive("", true, true, false, true, false);
    // The entry goes to the front, and SetActiveEndTile below appends tile (2, 1) behind it, so
    // enemies' path begins entry, then first tunnel tile.
    level.Path.insert(level.Path.begin(), &entry);

    // Level row r fills grid row r + 1; the second bound keeps that shifted index inside the
    // array.
    for (int r = 0; r < rows && r + 1 < groundTilesY; ++r) {
        if (!definition.IsGroundRow(r)) continue;
        for (int x = 0; x < groundTilesX; ++x)
            GroundTiles[x][r + 1]->SetActive(definition.Rows[r][x], false);
    }
    level.RelicCount = definition.GetRelicCount();
    level.WaveCount = definition.GetWaveCount();
    // Made here from the definition and what was collected before; RefreshDigGrid later copies the
    // live tiles over its cells.
    digGrid.emplace(definition, level.MapAlreadyCollected, level.RelicAlreadyCollected);

    AddTunnelBlends();
    BuildSidePieces();
    // The tunnel starts in the middle column right below the entry. With no earlier end tile,
    // JoinToTunnel opens only this tile's north side and has all tiles redrawn.
    SetActiveEndTile(GroundTiles[2][1], false);
    BuildFourStoneMasks();
}

// BossY is stored even when there is no boss tile, because DigTile and MoveFOW both compare rows
// with it.
void Game::PlaceBossCavern(int row) {
    Utils::gameState->BossY = row;
    if (!bossTile) return;
    bossTile->SetY(row);
    const glm::vec3 at = bossTile->Position();
    bossTile->SetPosition({at.x, TopRowY - TileSize * row - BossCavernDrop, at.z});
    // This limit is the lowest point of the view, not the highest, since y falls with depth.
    if (cameraScrollScript)
        cameraScrollScript->MaxYPosition = bossTile->Object().Position().y - ViewBelowCavern;
}

// A side gets a blend when it is unblocked and its neighbour is ordinary ground. North, east and
// west also need a neighbour to exist; the south side takes one with no tile below it too, as in
// the row above the cavern.
void Game::AddTunnelBlends() {
    auto tunnel = [](const GroundTileScript* tile) { return tile && tile->IsRelicOrTunnelTileType(); };
    for (int x = 0; x < groundTilesX; ++x)
        for (int y = 0; y < groundTilesY; ++y) {
            GroundTileScript* tile = GroundTiles[x][y];
            if (!tunnel(tile)) continue;
            // Only where the old passage opens onto ground that is not passage itself.
            if (!tile->BlockedNorth && GetTile(x, y - 1) && !tunnel(GetTile(x, y - 1)))
                tile->SetTunnelBlendNorth();
            if (!tile->BlockedEast && GetTile(x + 1, y) && !tunnel(GetTile(x + 1, y)))
                tile->SetTunnelBlendEast();
            if (!tile->BlockedWest && GetTile(x - 1, y) && !tunnel(GetTile(x - 1, y)))
                tile->SetTunnelBlendWest();
            if (!tile->BlockedSouth && !tunnel(GetTile(x, y + 1))) tile->SetTunnelBlendSouth();
        }
}

// Each ground row gets a wall piece on either side, shaped by the stone or lava of its outermost
// tile and of the tile beneath that. This must run after the tiles have their types.
void Game::BuildSidePieces() {
    if (!groundTileSideTemplate) return;
    auto side = [&](const std::string& name, glm::vec3 at) -> GroundTileSideScript& {
        GroundTileSideScript& piece = groundTileSideTemplate(*GroundParentTransform);
        piece.Object().SetName(name);
        piece.Object().SetLocalPosition(at);
        return piece;
    };
    // Remembers the deepest row with ground, from which the plain walls below continue.
    int lastRow = 0;
    for (int i = 1; i < groundTilesY; ++i) {
        const GroundTileScript* west = GroundTiles[0][i];
        const GroundTileScript* east = GroundTiles[4][i];
        if (!west) continue;
        lastRow = i;
        const std::string row = Utils::ZeroPadInt(i, 2);
        const GroundTileScript* westBelow = GetTile(0, i + 1);
        const GroundTileScript* eastBelow = GetTile(4, i + 1);
        const glm::vec3 w = west->Position(), e = east->Position();
        side("GroundTile_LeftSide_" + row, {w.x - TileSize, w.y, 0})
            .Setup(true, true, i % 2 == 0, west->IsStoneOrTunnel(), west->IsLava(),
                   westBelow && westBelow->IsStoneOrTunnelOrLava(), i);
        side("GroundTile_RightSide_" + row, {e.x + TileSize, e.y, 0})
            .Setup(false, true, i % 2 == 0, east->IsStoneOrTunnel(), east->IsLava(),
                   eastBelow && eastBelow->IsStoneOrTunnelOrLava(), i);
    }
    // The walls go on down past the boss cavern.
    const float lastY = TopRowY - TileSize * lastRow;
    // Four more pairs carry on the numbering: with lastRow at 12 they are named 13 to 16. Their x
    // is fixed because there is no ground tile here to measure from, and the last argument
    // restarts at 0.
    for (int k = 1; k <= 4; ++k) {
        const std::string row = Utils::ZeroPadInt(lastRow + k, 2);
        side("GroundTile_LeftSide_" + row, {-300, lastY - TileSize * k, 0})
            .Setup(true, false, k % 2 == 0, false, false, false, k - 1);
        side("GroundTile_RightSide_" + row, {300, lastY - TileSize * k, 0})
            .Setup(false, false, k % 2 == 0, false, false, false, k - 1);
    }
}

// Looks at the corner above and to the left of each tile, so a corner shared by four tiles is
// visited once.
void Game::BuildFourStoneMasks() {
    if (!fourStoneMaskTemplate) return;
    auto stoneLike = [&](int x, int y) {
        const GroundTileScript* tile = GetTile(x, y);
        return tile && tile->IsStoneOrTunnelOrLava();
    };
    // A mask covers the corner where four stone tiles meet, half a tile from a tile's centre.
    constexpr float half = TileSize / 2;
    // Stone depth grows towards the back, so a slightly negative z keeps the mask in front of the
    // stone it covers.
    auto mask = [&](glm::vec3 corner) {
        engine::SceneObject& piece = fourStoneMaskTemplate(*GroundParentTransform);
        piece.SetLocalPosition({corner.x, corner.y, -0.005f});
    };
    // Starts at 1 since each corner needs the row above.
    for (int i = 1; i < groundTilesY; ++i) {
        if (!GetTile(0, i)) continue;
        const glm::vec3 west = GetTile(0, i)->Position();
        const glm::vec3 east = GetTile(4, i)->Position();
        // At the outer edges two stacked tiles are enough, because the corner's other half belongs
        // to the side wall.
        if (stoneLike(0, i - 1) && stoneLike(0, i)) mask({west.x - half, west.y + half, 0});
        if (stoneLike(4, i - 1) && stoneLike(4, i)) mask({east.x + half, east.y + half, 0});
        for (int j = 1; j < groundTilesX; ++j)
            if (stoneLike(j - 1, i - 1) && stoneLike(j - 1, i) && stoneLike(j, i - 1) && stoneLike(j, i)) {
                const glm::vec3 at = GetTile(j, i)->Position();
                mask({at.x - half, at.y + half, 0});
            }
    }
}

// Returns whether this dig released a wave, which DigTile uses to choose its sound. A null tile
// means the tunnel has broken into the boss cavern.
bool Game::SetActiveEndTile(GroundTileScript* tile, bool animateFOW) {
    auto& level = *Utils::gameState;
    if (tile && tile == selectedTile) DeselectAll();
    if (level.tutorial01_DigEnemies) {
        level.tutorial01_DigEnemies = false;
        if (TutorialArrow) TutorialArrow->SetActive(false);
        Rest().CloseTutorialScreen();
    }

    // Must come before ActiveEndTile changes: it compares the old end with the new one, and
    // MoveFOW takes its column from the old one. SetDigableTiles needs the opposite and reads the
    // new end.
    JoinToTunnel(ActiveEndTile, tile, animateFOW);
    ActiveEndTile = tile;
    SetDigableTiles();

    if (tile) {
        level.Path.push_back(tile);
        tile->SetDug(true);
        if (spawnPoint) spawnPoint->SetPosition(tile->Position());
    } else if (spawnPoint && bossTile) {
        // The final wave starts 10 units below the boss tile's position.
        spawnPoint->SetPosition(bossTile->Position() + glm::vec3{0, -10, 0});
    }
    const bool wave = level.SetNextEnemyData(level.speedMode ? WaveStartDelaySpeedMode : WaveStartDelay);
    if (wave)
        ReleaseWave(tile);
    else if (tile && spawnPoint)
        spawnPoint->ShowDiggableIcons();
    // Played only now, so that a wave banner queued by ReleaseWave and any waiting relic banner
    // are weighed against each other.
    PlayBanners();
    StartRoutine(UpdateTowerIdlePositions());
    return wave;
}

// Marks the shared side on both tiles. Only a step downwards raises EnemySpawnGroundLevel and
// moves the fog; a sideways step stays on the same level and leaves both alone.
void Game::JoinToTunnel(GroundTileScript* old, GroundTileScript* tile, bool animateFOW) {
    auto& level = *Utils::gameState;
    if (old && tile) {
        // Row numbers grow downwards: going from (2, 1) to (2, 2) opens the new tile's north side
        // and the old tile's south side.
        if (old->X == tile->X && old->Y == tile->Y - 1) {
            ++level.EnemySpawnGroundLevel;
            MoveFOW(false, animateFOW, false);
            tile->SetDugNorth(true);
            old->SetDugSouth(true);
            if (cameraScrollScript) cameraScrollScript->AutoScroll(tile->Object().Position().y, 0.5f);
        } else if (old->Y == tile->Y && old->X == tile->X + 1) {
            // The old tile lies to the east, so this was a dig westwards, as from (3, 3) to (2,
            // 3).
            tile->SetDugEast(true);
            old->SetDugWest(true);
        } else if (old->Y == tile->Y && old->X == tile->X - 1) {
            tile->SetDugWest(true);
            old->SetDugEast(true);
        }
    } else if (old) {
        // Into the cavern there is no new tile to mark, so only the old end's south side opens.
        ++level.EnemySpawnGroundLevel;
        MoveFOW(true, animateFOW, false);
        old->SetDugSouth(true);
        if (cameraScrollScript && bossTile)
            cameraScrollScript->AutoScroll(bossTile->Object().Position().y - 50, 0.5f);
    } else {
        MoveFOW(false, animateFOW, true);
        if (tile) tile->SetDugNorth(true);
    }
}

// The number is raised before the banner and the checks below, so the first wave counts as 1. A
// null tile marks the final wave.
void Game::ReleaseWave(GroundTileScript* tile) {
    auto& level = *Utils::gameState;
    const bool survival = level.LevelDefinition.LevelNumber == -1;
    if (spawnPoint) spawnPoint->ShowPortal(tile);
    ++level.WaveNumber;
    QueueWaveBanner(level.WaveNumber, level.WaveCount, tile == nullptr);
    if (tile && level.WaveNumber == 1) Rest().UnpauseMusic();
    if (!tile) LogFinalWaveStartFrameRate();
    Rest().UpdateAllowMissiles();
    if (!survival) return;
    // Survival hardens as it goes, as if relics were dug: tougher enemies at waves 5 and 15,
    // faster at 10 and at the boss.
    auto& achievements = *Utils::playerData;
    if (tile && (level.WaveNumber == 5 || level.WaveNumber == 15)) {
        StrengthenEnemies(Utils::RelicType::Health);
    } else if (tile && level.WaveNumber == 10) {
        StrengthenEnemies(Utils::RelicType::Speed);
        achievements.UnlockAchievement(Common::AchievementKey::Survival_10);
    } else if (!tile) {
        StrengthenEnemies(Utils::RelicType::Speed);
        // Reached only when the boss wave is itself number 20; a boss wave with another number
        // just adds speed.
        if (level.WaveNumber == 20) achievements.UnlockAchievement(Common::AchievementKey::Survival_20);
    }
}

// Copies the tiles' present state into the grid the dig rules read, stopping above the boss row. A
// place without a tile keeps what its cell already held. Needs digGrid to have been created.
void Game::RefreshDigGrid() {
    for (int y = 0; y < digGrid->BossRow(); ++y)
        for (int x = 0; x < groundTilesX; ++x) {
            const GroundTileScript* tile = GetTile(x, y + 1);
            Common::DigRules::DigCell& cell = digGrid->At(x, y);
            if (!tile) continue;
            cell.Solid = tile->IsStoneOrLava();
            cell.OpenNorth = !tile->BlockedNorth;
            cell.OpenEast = !tile->BlockedEast;
            cell.OpenSouth = !tile->BlockedSouth;
            cell.OpenWest = !tile->BlockedWest;
            cell.Dug = tile->Dug;
            cell.Building = tile->HasBuilding();
        }
}

// Answers from digGrid as RefreshDigGrid last left it; nothing is refreshed here.
DiggableType Game::CheckTileIsDiggable(int x, int y, Direction direction) const {
    // The rules count level rows, which start one below the surface row.
    return Common::DigRules::CheckTileIsDiggable(*digGrid, x, y - 1, direction);
}

// During the first lesson one direction is opened by the table, without asking the rules.
// Otherwise the rules decide from freshly copied tiles. With no end tile the spawn point receives
// the default states.
void Game::SetDigableTiles() {
    auto& level = *Utils::gameState;
    Common::DigRules::DigStates states;
    if (level.tutorial01_ShowDigHelp) {
        // The first level's lesson leads the player along one way.
        struct Step {
            int x, y;
            Direction direction;
        };
        // Followed from the start, the steps run (2, 1), (3, 1), (3, 2), (3, 3), (2, 3), (1, 3)
        // and then down to (1, 4). That tile is not listed, so reaching it ends the lesson and
        // brings up the tower screen half a second later.
        static constexpr Step Lesson[] = {{2, 1, Direction::East},  {3, 1, Direction::South},
                                          {3, 2, Direction::South}, {3, 3, Direction::West},
                                          {2, 3, Direction::West},  {1, 3, Direction::South}};
        const Step* step = nullptr;
        for (const Step& s : Lesson)
            if (ActiveEndTile && ActiveEndTile->X == s.x && ActiveEndTile->Y == s.y) step = &s;
        if (step) {
            DiggableType& open = step->direction == Direction::East   ? states.East
                                 : step->direction == Direction::West ? states.West
                                                                      : states.South;
            open = DiggableType::Diggable;
        } else {
            level.tutorial01_ShowDigHelp = false;
            if (TutorialArrow) TutorialArrow->SetActive(false);
            StartRoutine(ShowTutorialScreenLater("Level_01_Towers", 0.5f));
        }
    } else if (ActiveEndTile) {
        RefreshDigGrid();
        states = Common::DigRules::GetDigStates(*digGrid, ActiveEndTile->X, ActiveEndTile->Y - 1);
        // With east, west and south all shut the tunnel cannot go on. The hint opens once and
        // closes again as soon as a way is free.
        const bool stuck = !states.Any();
        const bool deadEndShown = Rest().TutorialScreenShowing("Level_00_DeadEnd");
        if (!stuck && deadEndShown) Rest().CloseTutorialScreen();
        if (stuck && !deadEndShown) Rest().ShowTutorialScreen("Level_00_DeadEnd");
    }
    if (!spawnPoint) return;
    spawnPoint->SetEastDiggable(states.East);
    spawnPoint->SetWestDiggable(states.West);
    spawnPoint->SetSouthDiggable(states.South);
}

// The adjustments are steps in the grid from the tunnel's end: (1, 0) is east and (0, 1) is down.
// Legality is not tested here.
void Game::DigTile(int xAdjustment, int yAdjustment) {
    if (!ActiveEndTile) return;
    auto& level = *Utils::gameState;
    const int column = ActiveEndTile->X + xAdjustment;
    const int row = ActiveEndTile->Y + yAdjustment;
    Rest().HandleDigTutorial(column, row, yAdjustment > 0);
    // Tested before GetTile, because the boss row has no ground tile and would otherwise end the
    // dig with nothing done.
    if (row == level.BossY) {
        // Through the cavern's roof: the final wave comes in from below.
        const glm::vec3 end = ActiveEndTile->Position();
        if (bossTile) bossTile->SetDug(true, ActiveEndTile->X, end.x);
        level.BossTileDug = true;
        level.SpawnOppositeSide = end.x < 2;
        Rest().PlayGameSound("Dig_Ice");
        ShowDigEffects(end + glm::vec3{0, -50, 0}, false);
        SetActiveEndTile(nullptr, true);
        // Has to follow SetActiveEndTile, which has just moved the spawn point into the cavern;
        // the path is made from that new place.
        if (spawnPoint) level.CreateBossPath(spawnPoint->Object().LocalPosition());
        Rest().PlayMusic("FinalWave");
        Rest().HandleBossDigTutorial();
        return;
    }
    GroundTileScript* tile = GetTile(column, row);
    if (!tile) return;
    CollectResources(*tile);
    const bool tunnel = tile->IsRelicOrTunnelTileType();
    ShowDigEffects(tile->Position(), tunnel);
    const bool wave = SetActiveEndTile(tile, true);
    Rest().PlayGameSound(wave ? "Dig_Ice" : tunnel ? "Dig_Tunnel" : "Dig");
}

// The screen's name is taken by value so that it outlives the caller's string during the wait.
engine::Routine Game::ShowTutorialScreenLater(std::string screen, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    Rest().ShowTutorialScreen(screen);
}

// Takes a grid row, not a level row. A row without ground simply has no relic.
bool Game::RowContainsRelic(int row) const {
    for (int x = 0; x < groundTilesX; ++x)
        if (const auto* tile = GetTile(x, row); tile && tile->IsRelicTileType()) return true;
    return false;
}

}  // namespace Mox
