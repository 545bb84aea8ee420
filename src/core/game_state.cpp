/*
 * Sets up the state of one level and changes it under a few shared rules. The constructor derives
 * starting resources, mode flags and castle layout from the save and the level. A purchase first
 * tests the purse, then pays through the capped setters, and only then raises a building counter;
 * a sale does the reverse. The remaining methods open spawn groups by depth, hand out drawing
 * depths, lay the boss's route and keep the play clock.
 */
#include "core/game_state.h"

#include <algorithm>

#include "core/battle_actors.h"
#include "core/player_save.h"
#include "core/utils_castle.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "core/utils_towers.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/time.h"

namespace Mox::Common {

namespace {

/// How much nearer each enemy out of the portal is drawn than the one before it.
constexpr float EnemyDepthStep = 0.0005f;

/// A level starts with this much gold and no crystal; the relic nodes add to it.
constexpr double StartingGold = 200;
constexpr double FirstGoldNode = 50;
constexpr double SecondGoldNode = 100;
/// Gold for replaying a level whose map has been found, with its node.
constexpr double MapReplayGold = 100;
constexpr int CrystalUnlockNode = 100;
constexpr int CrystalNode = 100;

struct CastleLayout {
    int towers;
    bool secondGate;
};

// Castle 0 is the default; the other three trade castle towers for gates and defences.
constexpr CastleLayout CastleLayouts[] = {
    //  towers  second gate
    {10, false},
    {8, false},
    {7, true},
    {7, true},
};

}  // namespace

// The parameter is moved from in the initialiser list, so the body reads the member
// LevelDefinition. The play clock starts here too.
GameState::GameState(Common::LevelDefinition definition)
    : SecondsPlayedTime(engine::Time::Now()), LevelDefinition(std::move(definition)) {
    const PlayerSave* save = Utils::playerSave.get();
    const int number = LevelDefinition.LevelNumber;
    // Level -1 is survival and has no saved record. For a number outside the saved list the map
    // and relic flags also stay false.
    if (number == -1) {
        SurvivalMode = true;
    } else if (save != nullptr && number >= 0 && number < static_cast<int>(save->LevelData.size())) {
        const Common::LevelData& record = save->LevelData[number];
        MapAlreadyCollected = record.MapFound;
        RelicAlreadyCollected = record.Relic;
        // Relic mode needs the map found and the relic still missing.
        RelicMode = record.MapFound && !record.Relic;
    }

    // With both gold nodes, the map found and its node, a level opens with 200 + 50 + 100 + 100 =
    // 450 gold.
    double gold = StartingGold;
    int crystal = 0;
    if (save != nullptr) {
        if (save->GoldBonus1) gold += FirstGoldNode;
        if (save->GoldBonus2) gold += SecondGoldNode;
        if (MapAlreadyCollected && save->TreasureMapGold) gold += MapReplayGold;
        if (save->Unlocked_Crystal) crystal += CrystalUnlockNode;
        if (save->CrystalBonus1) crystal += CrystalNode;
    }
    _gold = std::min(gold, MaximumGold);
    _crystal = crystal;

    GameCastle = Utils::GetSelectedCastle();
    // An unknown castle number gets the default layout, while GameCastle keeps the number as
    // selected.
    const CastleLayout& castle = CastleLayouts[GameCastle >= 0 && GameCastle <= 3 ? GameCastle : 0];
    TowersRemaining = TowersRemainingMax = castle.towers;
    Gate2Active = castle.secondGate;
    GateActive = true;

    for (const EnemySpawnData& group : LevelDefinition.EnemySpawns) {
        switch (group.EnemyType) {
            case Utils::EnemyType::IceElemental:
                levelHasIceElementals = true;
                break;
            case Utils::EnemyType::FireElemental:
                levelHasFireElementals = true;
                break;
            case Utils::EnemyType::LightningElemental:
                levelHasLightningElementals = true;
                break;
            case Utils::EnemyType::EarthElemental:
                levelHasEarthElementals = true;
                break;
            default:
                break;
        }
    }
}

// Caps from above only; it is the spending methods that refuse to go below zero.
void GameState::SetGold(double value) {
    _gold = std::min(value, MaximumGold);
}

void GameState::SetCrystal(int value) {
    _crystal = std::min(value, MaximumCrystal);
}

void GameState::SetPowerCrystals(int value) {
    _powerCrystals = std::min(value, MaximumPowerCrystals);
    PowerOrbsUpdated.emit(value);
}

int GameState::RelicsCollected() const {
    return int{Relic1} + int{Relic2} + int{Relic3} + int{Relic4};
}

// The result also counts groups still listed from earlier depths. Groups already listed are not
// looked for, so a second call at the same depth would list and delay those with enemies left
// again.
bool GameState::SetNextEnemyData(float startDelay) {
    // From the last group to the first: the groups of one depth enter the running list in the
    // reverse of the order the level lists them in, which the battle's spawning relies on.
    for (auto i = std::ssize(LevelDefinition.EnemySpawns) - 1; i >= 0; --i) {
        EnemySpawnData& group = LevelDefinition.EnemySpawns[i];
        if (group.GroundLevel != EnemySpawnGroundLevel || group.EnemyCount <= 0) continue;
        group.SetRelicEnemyBonuses();
        group.AddStartDelay(startDelay);
        CurrentEnemySpawnData.push_back(&group);
    }
    return !CurrentEnemySpawnData.empty();
}

// The array order must match the element numbers: 0 ice, 1 fire, 2 lightning, 3 earth. The pointer
// leads into this state, so callers change the counter itself.
int* GameState::BuiltCounter(Utils::TowerType type) {
    int* counters[] = {&iceBuilt, &fireBuilt, &lightningBuilt, &earthBuilt};
    const int element = Utils::TowerElement(type);
    return element >= 0 ? counters[element] : nullptr;
}

int* GameState::BuiltCounter(Utils::SupportType type) {
    switch (type) {
        case Utils::SupportType::Damage:
            return &damageBuilt;
        case Utils::SupportType::XP:
            return &XPBuilt;
        case Utils::SupportType::Range:
            return &rangeBuilt;
        case Utils::SupportType::Gold:
            return &goldBuilt;
        case Utils::SupportType::None:
            break;
    }
    return nullptr;
}

// Spending the last crystal is allowed: a cost of 100 with 100 in hand leaves 0. A refusal changes
// nothing.
bool GameState::SpendCrystal(int cost) {
    if (_crystal - cost < 0) return false;
    SetCrystal(_crystal - cost);
    return true;
}

bool GameState::BuyTower(Utils::TowerType type, int cost) {
    if (!SpendGold(cost)) return false;
    // Only the basic kinds are built; an upgrade keeps the count of its element.
    if (Utils::IsBasicTowerType(type)) ++*BuiltCounter(type);
    return true;
}

bool GameState::BuySupport(Utils::SupportType type, int cost) {
    if (!SpendCrystal(cost)) return false;
    if (int* built = BuiltCounter(type)) ++*built;
    return true;
}

bool GameState::BuyTrap(int cost) {
    if (!SpendCrystal(cost)) return false;
    ++trapsBuilt;
    return true;
}

bool GameState::SpendGold(int cost) {
    if (_gold - cost < 0) return false;
    SetGold(_gold - cost);
    return true;
}

// The refund goes through the cap: 9900 gold plus 200 gives 9999. The count falls for the tower's
// element, whichever kind of that element is sold.
void GameState::SellTower(Utils::TowerType type, int sellPrice) {
    SetGold(_gold + sellPrice);
    if (int* built = BuiltCounter(type)) --*built;
}

void GameState::SellSupportTower(Utils::SupportType type, int sellPrice) {
    SetCrystal(_crystal + sellPrice);
    if (int* built = BuiltCounter(type)) --*built;
}

int GameState::GeTowerCount() const {
    return iceBuilt + fireBuilt + lightningBuilt + earthBuilt;
}

int GameState::GetSupportCount() const {
    return damageBuilt + XPBuilt + rangeBuilt + goldBuilt;
}

// A fraction of one, not a number out of a hundred: five standing towers of the element give 5 /
// 50 = 0.1. Dividing by 50.0 keeps the fraction that integer division would lose.
double GameState::GetStackingBonusPercentage(Utils::TowerType type) const {
    const int element = Utils::TowerElement(type);
    if (element < 0 || Utils::playerSave == nullptr || !Utils::playerSave->HasStackingUpgrade(element))
        return 0;
    return TowersStanding(element) / 50.0;
}

int GameState::TowersStanding(int element) const {
    const int counters[] = {iceBuilt, fireBuilt, lightningBuilt, earthBuilt};
    return element >= 0 && element < 4 ? counters[element] : 0;
}

float GameState::GetEnemyZIndex(bool isFlying, bool /*isOnTop*/) {
    _enemyZIndex -= EnemyDepthStep;
    return isFlying ? _enemyZIndex - FlyerDepthLead : _enemyZIndex;
}

void GameState::CreateBossPath(glm::vec3 origin) {
    constexpr float T = Utils::GroundTileSize;
    struct Step {
        float dx, dy;
    };
    // From the tunnel's end above the boss chamber down to the chamber itself, by column.
    static const std::vector<Step> Paths[] = {
        {{-2 * T, 2 * T + 60}, {-2 * T, 2 * T}, {-2 * T, T + 20}, {-T, T + 20}, {0, T + 20}, {0, T}, {0, 0}},
        {{-T, 2 * T + 60}, {-T, 2 * T}, {-T, T + 20}, {0, T + 20}, {0, T}, {0, 0}},
        {{0, 2 * T + 60}, {0, 2 * T}, {0, T}, {0, 0}},
        {{T, 2 * T + 60}, {T, 2 * T}, {T, T + 20}, {0, T + 20}, {0, T}, {0, 0}},
        {{2 * T, 2 * T + 60}, {2 * T, 2 * T}, {2 * T, T + 20}, {T, T + 20}, {0, T + 20}, {0, T}, {0, 0}},
    };
    // Cleared before the checks, so a missing path or a column outside 0 to 4 leaves no route
    // instead of an old one.
    BossPath.clear();
    if (Path.empty() || Path.back() == nullptr) return;
    // The last tile's column picks the route. Column 1 starts one tile left of the origin, comes
    // down to T + 20, crosses to the middle and drops to the origin.
    const int column = Path.back()->X;
    if (column < 0 || column > 4) return;
    for (const Step& step : Paths[column])
        BossPath.emplace_back(origin.x + step.dx, origin.y + step.dy, origin.z);
}

// Pausing books the time since the last mark; resuming only moves the mark, which keeps the pause
// out of the total.
void GameState::LogSecondsPlayed(bool isPausing) {
    if (isPausing) {
        UpdateSecondsPlayed();
    } else {
        SecondsPlayedTime = engine::Time::Now();
    }
}

void GameState::UpdateSecondsPlayed() {
    const auto now = engine::Time::Now();
    const double span = std::chrono::duration<double>(now - SecondsPlayedTime).count();
    // Each span is rounded by itself, so 2.6 seconds adds 3. The system clock can be set back, and
    // a negative span then adds nothing, though the mark still moves.
    if (span > 0) SecondsPlayed += engine::RoundToInt(span);
    SecondsPlayedTime = now;
    engine::Log("Game Seconds Played: " + engine::FormatInt(SecondsPlayed));
}

// Books the running span first, so asking for the total also moves the mark.
int GameState::GetTotalGameTime() {
    UpdateSecondsPlayed();
    return SecondsPlayed;
}

// Null for the first tile, which has none before it, and for a tile that is not on the path.
GroundTile* GameState::GetPreviousTileInPath(const GroundTile* gts) const {
    const auto found = std::find(Path.begin(), Path.end(), gts);
    if (found == Path.end() || found == Path.begin()) return nullptr;
    return *(found - 1);
}

}  // namespace Mox::Common
