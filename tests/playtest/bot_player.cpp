#include "playtest/bot_player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/building/build_menu.h"
#include "battle/building/mine_script.h"
#include "battle/building/support_script.h"
#include "battle/building/tower_button_script.h"
#include "battle/enemies/enemy_script.h"
#include "battle/game.h"
#include "battle/ground/ground_tile_script.h"
#include "battle/ground/spawn_point_script.h"
#include "battle/towers/tower_script.h"
#include "core/enemy_data.h"
#include "core/enemy_definitions.h"
#include "core/enemy_spawn_data.h"
#include "core/game_state.h"
#include "core/player_save.h"
#include "core/tower_tables.h"
#include "core/utils_state.h"
#include "core/utils_towers.h"
#include "engine/camera.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/time.h"
#include "playtest/bot_plan.h"
#include "playtest/bot_upgrades.h"
#include "playtest/bot_waves.h"
#include "playtest/harness.h"

namespace playtest::bot {

namespace {

namespace Utils = Mox::Common::Utils;
using Utils::DiggableType;
using Utils::EnemyType;
using Utils::TileType;
using Utils::TowerType;

constexpr int FramesPerSecond = 30;

// VELLMOOR_BOT_TRACE set: every look at the battle, each plan and each refused tap go to standard
// error; set to a number, only on that level. VELLMOOR_BOT_SHOTS=DIR: a picture every ten
// seconds. VELLMOOR_BOT_SLOW: normal speed.
int levelInPlay = 0;
bool Tracing() {
    static const char* const on = std::getenv("VELLMOOR_BOT_TRACE");
    return on != nullptr && (*on == '\0' || std::atoi(on) == levelInPlay);
}
constexpr int ThinkEvery = 10;              // frames between two looks at the battle
constexpr double LevelTimeLimit = 40 * 60;  // game seconds before the bot gives up waiting
// Crowd traps: how many strong enemies still to come keep one trap's crystal back (and how many
// traps at most), and what a blast must take off, in blasts' worth of health, to be laid: on a
// crowd, or on the last tiles of tunnel before the castle, where one enemy more costs a tower.
constexpr int CrowdSize = 5;
constexpr int MostTrapsKept = 6;
constexpr double BlastsInACrowd = 2.25;
constexpr double BlastsInABigCrowd = 3.5;
constexpr int KillsInACrowd = 6;  // or a blast that fells this many weaklings
constexpr int NearTheGates = 3;
constexpr double BlastsNearTheGates = 0.5;
// Heavy walkers: what one costs the castle, and how many sticky traps' crystal is kept for them.
constexpr int HeavyStrength = 4;
constexpr int HeavyTrapsKept = 6;
// The tries that build fire first keep only two patches' crystal: with six kept back, the first
// bonus level's fire tries ran short of gold in the last wave with upgrades waiting, and with two
// the rest of the crystal goes into the experience support and the other traps as it comes (there
// they won about twice as often, over fresh dice).
constexpr int HeavyTrapsKeptByFire = 2;

// What a dug cell is worth to the tunnel, besides its length: treasure pays for towers.
double Worth(TileType type, bool relics, bool map) {
    switch (type) {
        case TileType::Gold:
            return 3.0;
        case TileType::GoldSmall:
            return 1.5;
        case TileType::Crystal:
            return 2.0;
        case TileType::CrystalSmall:
            return 1.0;
        case TileType::Power:
            return 2.0;
        case TileType::Diamond:
        case TileType::DiamondSmall:
            return 0.5;
        case TileType::Map:
            // Once found, the map shows the level's tunnels and relic pieces in the plays to come.
            return map ? 60.0 : 2.0;
        case TileType::Relic:
            // A relic piece makes the level's enemies stronger: dug only when the relic is sought.
            return relics ? 60.0 : -40.0;
        default:
            return 0.0;
    }
}

// A plan that must have every piece it seeks (the relic run, a hunt for a relic) holds one worth
// more than all the other treasure and length a tunnel could bring together. (Otherwise a piece is
// only weighed against the rest.)
constexpr double PieceFirst = 10000.0;

// An orb's worth to a tunnel that digs orbs for the towers' experience: more than any other
// treasure of its size, so that of two ways alike the tunnel takes the one with the orb.
constexpr double OrbForExperience = 6.0;

struct Element {
    TowerType type;
    const char* button;
    EnemyType immune;  // the elemental that shrugs this element off
};

constexpr std::array<Element, 4> Elements{{
    {TowerType::IceBolt, "IceButton", EnemyType::IceElemental},
    {TowerType::Fire, "FireButton", EnemyType::FireElemental},
    {TowerType::Lightning, "LightningButton", EnemyType::LightningElemental},
    {TowerType::Earth, "EarthButton", EnemyType::EarthElemental},
}};

// The places of fire, lightning and earth among the elements.
constexpr int Fire = 1;
constexpr int Lightning = 2;
constexpr int Earth = 3;

// The order in which each try cycles through the elements.
constexpr std::array<std::array<int, 4>, 3> ElementOrders{{{0, 1, 2, 3}, {1, 0, 3, 2}, {2, 3, 0, 1}}};

class Player {
  public:
    Player(Harness& harness, const Approach& approach) : game(harness), approach(approach) {}
    ~Player() {
        for (auto& [enemy, tag] : tags) {
            tag.killed.disconnect();
            tag.escaped.disconnect();
        }
    }

    Outcome Play(int level);

  private:
    Harness& game;
    Approach approach;
    Outcome outcome;
    int startFrame = 0;
    double startGold = 0;
    double spentFromStart = 0;
    int nextElement = 0;
    std::array<bool, 4> elementRefused{};
    std::array<bool, 3> supportRefused{};
    bool trapsRefused = false;
    std::vector<Step> plan;
    // By the tower's serial: a tower built where a sold one lay in memory has its own price.
    std::map<std::uint64_t, int> upgradePrice;
    // The enemies the bot listens to, each with the wave it came out in. A new enemy may take a
    // fallen one's place in memory, record and all.
    struct Tag {
        const Mox::Common::EnemyData* record = nullptr;
        int wave = 0;
        std::string kind;
        sigc::connection killed, escaped;
    };
    std::map<const Mox::EnemyScript*, Tag> tags;
    WaveLog waves;
    int towersSeen = 0;
    int towersMax = 0;       // the castle's towers when the level began
    bool splitters = false;  // three quarters of the level's health come in splitters, halves and all
    // Traced only: for each tower (by its tile), the looks with enemies on the field and, of
    // those, the looks it had a target: how much of the fighting it takes part in.
    std::map<std::pair<int, int>, std::array<int, 2>> busy;
    void CountBusy(Mox::Game& battle);

    Mox::Game* Battle() {
        engine::SceneObject* object = game.World().Find("Game");
        return object ? object->GetComponent<Mox::Game>() : nullptr;
    }
    Mox::BuildMenu* Menu() {
        Mox::Game* battle = Battle();
        return battle ? battle->buildMenu : nullptr;
    }

    Shaft ReadShaft(Mox::Game& battle) const;
    std::vector<std::array<int, 2>> Tunnel(Mox::Game& battle) const;
    bool TapInView(const std::string& name);
    bool TapTile(int x, int y);
    bool TapTwice(const std::string& name);
    void CloseRing(int x, int y);
    void Replan(Mox::Game& battle);

    bool Tutorial(Mox::Game& battle);
    void CloseLessons();
    bool TutorialPending() const;
    bool Dig(Mox::Game& battle);
    bool HoldingTheDig(Mox::Game& battle, const Step& next) const;
    bool actedThisLook = false;  // something was bought in the look the dig comes in
    bool experienceBuilt = false;
    bool SellTheWayOpen(Mox::Game& battle);
    std::array<bool, 4> ShruggedOffAhead(double share, bool armour = false, bool lastOut = false) const;
    bool SellForTheWaveAhead(Mox::Game& battle);
    bool LeavesAWayDown(Mox::Game& battle, const Shaft& shaft, int x, int y) const;
    bool Build(Mox::Game& battle);
    bool Upgrade(Mox::Game& battle);
    bool SavingToAdvance(Mox::Game& battle) const;
    bool Support(Mox::Game& battle);
    bool Trap(Mox::Game& battle);
    bool TrapTheTaunt(Mox::Game& battle);
    bool TrapTheGhost(Mox::Game& battle);
    bool TrapTheBoss(Mox::Game& battle);
    const Mox::EnemyScript* BossToHold() const;
    int BossReserve();
    int KeptTrapPrice(const Mox::BuildMenu& menu, Utils::MineType kind) const;
    bool TrapAhead(Mox::Game& battle, int at);
    bool TrapTheCrowd(Mox::Game& battle);
    int CrowdTrapsAhead() const;
    int CrowdReserve(int trapPrice) const;
    bool TauntsAhead() const;
    bool TauntOnTheField() const;
    bool HeavyAhead() const;
    bool Orb(Mox::Game& battle);
    void Watch(Mox::Game& battle);
    void TraceTowers(Mox::Game& battle) const;
    void TraceRelease(Mox::Game& battle) const;
    int wavesTraced = 0;
    Tag& TagOf(Mox::EnemyScript& enemy);
    bool WaveAhead() const;
    bool Quiet() const;
    std::vector<int> Candidates(const Mox::Common::GameState& level) const;
};

Shaft Player::ReadShaft(Mox::Game& battle) const {
    const auto& level = *Utils::gameState;
    Shaft shaft;
    shaft.bossRow = level.BossY;
    shaft.rows.resize(static_cast<std::size_t>(std::max(level.BossY, 0)));
    for (int y = 0; y < level.BossY; ++y) {
        for (int x = 0; x < Columns; ++x) {
            const Mox::GroundTileScript* tile = battle.GetTile(x, y);
            Cell& cell = shaft.At(x, y);
            if (!tile || !tile->IsActive() || tile->TileType == TileType::None) continue;
            cell.exists = true;
            cell.relic = tile->TileType == TileType::Relic;
            cell.dug = tile->Dug;
            cell.diggable = !tile->Dug && !tile->IsStoneOrLava() && !tile->HasBuilding();
            cell.buildable = !tile->Dug && !tile->HasBuilding() && tile->IsSelectable();
            cell.closedNorth = tile->BlockedNorth;
            cell.closedEast = tile->BlockedEast;
            cell.closedSouth = tile->BlockedSouth;
            cell.closedWest = tile->BlockedWest;
            cell.worth = Worth(tile->TileType, approach.relics && !approach.leaveRelics, approach.map);
        }
    }
    // The pieces that count are those the plan seeks, which are worth digging.
    for (auto& row : shaft.rows)
        for (Cell& cell : row) {
            cell.relic = cell.relic && cell.worth > 0;
            if (cell.relic && (approach.everyUpgrade || approach.everyPiece)) cell.worth = PieceFirst;
        }
    if (approach.orbsForExperience && Utils::playerSave->PowerOrbXPBonus)
        for (int y = 0; y < level.BossY; ++y)
            for (int x = 0; x < Columns; ++x)
                if (const Mox::GroundTileScript* tile = battle.GetTile(x, y);
                    tile && !tile->Dug && tile->TileType == TileType::Power)
                    shaft.At(x, y).worth = OrbForExperience;

    return shaft;
}

std::vector<std::array<int, 2>> Player::Tunnel(Mox::Game& battle) const {
    std::vector<std::array<int, 2>> cells;
    for (const auto* tile : Utils::gameState->Path)
        if (tile) cells.push_back({tile->X, tile->Y});
    // Every enemy walks the whole tunnel, so the part still to be dug counts as much as the rest.
    (void)battle;
    for (const Step& step : plan)
        if (step.y < Utils::gameState->BossY) cells.push_back({step.x, step.y});
    return cells;
}

// The building sites a tunnel should leave beside it; about what a shaft with stone in it leaves
// along its tunnel. The tries after the first twelve play as those did but ask for room for a
// tower on each of some twenty-four sites, where a late wave needs more towers than tunnel.
constexpr int MinimumSites = 10;
constexpr int RoomySites = 24;
constexpr int PlainTries = 12;
constexpr int FoldedTries = 144;

void Player::Replan(Mox::Game& battle) {
    plan.clear();
    if (!battle.ActiveEndTile) return;
    Taste taste;
    taste.careless = approach.careless;
    taste.perCell = approach.variant % 3 == 2 ? 0.4 : 1.0;
    // The second three tries leave a cell of every row for towers.
    if (!approach.careless && approach.variant % 6 >= 3) taste.widest = Columns - 1;
    taste.everyPiece = approach.everyUpgrade || approach.everyPiece;
    const Shaft shaft = ReadShaft(battle);
    const int sites = approach.careless ? 0 : approach.variant >= PlainTries ? RoomySites : MinimumSites;
    // The folded tries run their legs wall to wall on every other row and cross the rows between
    // in one cell: a tower there reaches the leg above and the one below, and is busy while the
    // enemies walk either. Of the two ways to fold, the longer tunnel; where the ground lets
    // neither fold, the tunnel is planned as the others are.
    if (!approach.careless && approach.variant >= FoldedTries) {
        for (int straight : {0, 1}) {
            Taste folded = taste;
            folded.widest = Columns;
            folded.straightRows = straight;
            std::vector<Step> steps =
                PlanTunnel(shaft, battle.ActiveEndTile->X, battle.ActiveEndTile->Y, folded);
            if (steps.size() > plan.size()) plan = std::move(steps);
        }
    }
    if (plan.empty())
        plan = PlanWithRoom(shaft, battle.ActiveEndTile->X, battle.ActiveEndTile->Y, taste, sites);
    if (Tracing()) {
        for (int y = 0; y < static_cast<int>(shaft.rows.size()); ++y) {
            std::string line;
            for (int x = 0; x < Columns; ++x) {
                const Cell& c = shaft.At(x, y);
                const bool planned = std::any_of(plan.begin(), plan.end(),
                                                 [&](const Step& s) { return s.x == x && s.y == y; });
                line += !c.exists     ? " ."
                        : c.dug       ? " ="
                        : planned     ? " *"
                        : !c.diggable ? " X"
                        : c.worth > 0 ? " $"
                                      : " d";
                line += std::to_string(static_cast<int>(
                    battle.GetTile(x, y) ? static_cast<int>(battle.GetTile(x, y)->TileType) : -1));
            }
            std::fprintf(stderr, "shaft %2d%s\n", y, line.c_str());
        }
    }
}

// The bot looks at the shaft through the view every screen shows, 600 by 960 design units
// about the camera, and drags by design units, not pixels: on a bigger screen it drags and taps
// as on the smallest, and its levels take the same frames. (A screen of another shape still sees
// more, and the camera follows the fighting less far.) Places are rounded to a hundredth of a
// unit, so that a tile whose centre lies on the view's edge is in it at any size.
constexpr float ViewHalfWidth = 300;
constexpr float ViewHalfHeight = 480;
constexpr float LongestDrag = 300;

// Where a screen point stands in that view, in design units from its centre (downwards positive,
// as the screen's rows go).
glm::vec2 InView(glm::vec2 pixel, glm::vec2 screen, float zoom) {
    const glm::vec2 units = (pixel - screen / 2.0f) / zoom;
    return {std::round(units.x * 100) / 100, std::round(units.y * 100) / 100};
}

// What the bot sees of a thing on the ground: whether it can be tapped in the view, and if not,
// whether a drag would bring it there.
struct Sight {
    bool tappable = false;
    bool dragTowards = false;
    glm::vec2 at{0, 0};  // the screen point to tap
    glm::vec2 place{0, 0};
    float zoom = 1;
    std::string why;
};

Sight Look(Harness& game, const std::string& name) {
    Sight sight;
    const glm::vec2 screen{static_cast<float>(game.GetOptions().width),
                           static_cast<float>(game.GetOptions().height)};
    const bool seen = game.Locate(name, sight.at, sight.why);
    const bool offScreen = sight.why.find("off the screen") != std::string::npos;
    const bool covered = sight.why.find("covered by") != std::string::npos;
    if (!seen && !offScreen && !covered) return sight;
    const engine::SceneObject* object = game.World().Find(name);
    const engine::Camera* camera = engine::Camera::ForLayer(object->Layer());
    sight.zoom = camera->PixelsPerUnit();
    sight.place = InView(sight.at, screen, sight.zoom);
    const bool inView = std::abs(sight.place.x) <= ViewHalfWidth && sight.place.y >= -ViewHalfHeight &&
                        sight.place.y < ViewHalfHeight;
    if (inView && !covered) {
        // On the view's edge the point may round a hair off the screen.
        sight.at = {std::clamp(sight.at.x, 0.0f, screen.x - 1), std::clamp(sight.at.y, 0.0f, screen.y - 1)};
        sight.tappable = true;
        return sight;
    }
    // Out of the view, or under a bar along an edge (the item bar, the resources).
    sight.dragTowards = !inView || std::abs(sight.place.y) > ViewHalfHeight * 0.6f;
    return sight;
}

// Brings the object into view by dragging the ground, then taps it.
bool Player::TapInView(const std::string& name) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        const Sight sight = Look(game, name);
        if (sight.tappable) {
            game.TapAt(sight.at);
            game.Step(6);
            return true;
        }
        if (!sight.dragTowards) {
            if (Tracing()) std::fprintf(stderr, "tap: %s\n", sight.why.c_str());
            return false;
        }
        const float shift = std::clamp(-sight.place.y, -LongestDrag, LongestDrag) * sight.zoom;
        const glm::vec2 middle{static_cast<float>(game.GetOptions().width) / 2,
                               static_cast<float>(game.GetOptions().height) / 2};
        game.Drag(middle, middle + glm::vec2{0, shift});
        game.Step(20);
    }
    return false;
}

bool Player::TapTile(int x, int y) {
    // The tiles are named by row first.
    return TapInView("GroundTile_" + std::to_string(y) + "_" + std::to_string(x));
}

// The ring builds on the second tap; the first shows what the button would build.
bool Player::TapTwice(const std::string& name) {
    std::string why;
    if (!game.Tap(name, why)) {
        if (Tracing()) std::fprintf(stderr, "ring: %s\n", why.c_str());
        return false;
    }
    game.Step(3);
    game.Tap(name, why);
    game.Step(3);
    return true;
}

void Player::CloseRing(int x, int y) {
    Mox::BuildMenu* menu = Menu();
    if (menu && menu->SelectedTile) TapTile(x, y);
}

bool Player::WaveAhead() const {
    const auto& level = *Utils::gameState;
    for (const auto& group : level.LevelDefinition.EnemySpawns)
        if (group.GroundLevel == level.EnemySpawnGroundLevel + 1 && group.EnemyCount > 0) return true;
    return false;
}

// No enemy on the field and none still to come out of the portal.
bool Player::Quiet() const {
    const auto& level = *Utils::gameState;
    if (!level.ActiveEnemies.empty()) return false;
    for (const auto* group : level.CurrentEnemySpawnData)
        if (group && group->EnemyCount > 0) return false;
    return true;
}

// A building blocks its tile for digging: it may go only where the tunnel can still reach the
// cavern around it.
bool Player::LeavesAWayDown(Mox::Game& battle, const Shaft& shaft, int x, int y) const {
    if (!battle.ActiveEndTile) return true;
    Shaft without = shaft;
    without.At(x, y).diggable = false;
    Taste straight;
    straight.careless = true;
    return !PlanTunnel(without, battle.ActiveEndTile->X, battle.ActiveEndTile->Y, straight).empty();
}

// The guided first levels ask for one building on one tile before anything else may be built.
bool Player::Tutorial(Mox::Game& battle) {
    auto& level = *Utils::gameState;
    struct Asked {
        bool pending;
        int x, y;
        const char* button;
    };
    const Asked steps[] = {{level.tutorial01_BuildIceTower, 2, 2, "IceButton"},
                           {level.tutorial01_BuildFireTower, 2, 4, "FireButton"},
                           {level.tutorial03_BuildIce, 3, 2, "IceButton"},
                           {level.tutorial03_BuildLightning, 2, 3, "LightningButton"},
                           {level.tutorial03_BuildRange, 3, 3, "RangeButton"},
                           {level.tutorial05_BuildTrap, 2, 1, "LandMineButton"}};
    for (const Asked& step : steps) {
        if (!step.pending) continue;
        if (!TapTile(step.x, step.y)) return false;
        TapTwice(step.button);
        const Mox::GroundTileScript* tile = battle.GetTile(step.x, step.y);
        if (tile && (tile->CurrentTower || tile->CurrentSupport || tile->CurrentMine)) {
            if (tile->CurrentTower) ++outcome.built;
            return true;
        }
        CloseRing(step.x, step.y);
        return false;
    }
    return false;
}

// Buildings can wall the tunnel's end in (the third level's lesson asks for three right below
// it): sell the one whose tile opens a way down again.
bool Player::SellTheWayOpen(Mox::Game& battle) {
    if (!battle.ActiveEndTile || TutorialPending()) return false;
    const int x = battle.ActiveEndTile->X, y = battle.ActiveEndTile->Y;
    for (auto [dx, dy] : {std::pair{0, 1}, {1, 0}, {-1, 0}}) {
        Mox::GroundTileScript* tile = battle.GetTile(x + dx, y + dy);
        if (!tile || !tile->HasBuilding() || tile->IsStoneOrLava()) continue;
        Shaft shaft = ReadShaft(battle);
        shaft.At(tile->X, tile->Y).diggable = true;
        Taste straight;
        straight.careless = true;
        if (PlanTunnel(shaft, x, y, straight).empty()) continue;
        if (!TapTile(tile->X, tile->Y)) continue;
        TapTwice("BuildMenuSellButton");
        if (!tile->HasBuilding()) {
            Replan(battle);
            return true;
        }
        CloseRing(tile->X, tile->Y);
    }
    return false;
}

// A lesson's window waits for its button before the battle may be touched again.
void Player::CloseLessons() {
    std::string why;
    for (int i = 0; i < 5 && game.Tap("TutorialCloseButton", why); ++i)
        game.Step(12);
}

bool Player::TutorialPending() const {
    const auto& level = *Utils::gameState;
    return level.tutorial01_BuildIceTower || level.tutorial01_BuildFireTower || level.tutorial03_BuildIce ||
           level.tutorial03_BuildLightning || level.tutorial03_BuildRange || level.tutorial05_BuildTrap;
}

// Armour takes its worth off every hit but lightning's: a basic tower whose best hit it stops
// does little more than scratch.
bool ShrugsOffHits(TowerType type, double armour) {
    if (armour <= 0 || Utils::IsLightningTowerType(type)) return false;
    const auto& table = Utils::Towers[static_cast<std::size_t>(static_cast<int>(type) - 1)];
    return armour >= table.highDamage[1];
}

bool OfElement(TowerType type, std::size_t element) {
    switch (element) {
        case 0:
            return Utils::IsIceTowerType(type);
        case 1:
            return Utils::IsFireTowerType(type);
        case 2:
            return Utils::IsLightningTowerType(type);
        default:
            return Utils::IsEarthTowerType(type);
    }
}

// The elements that at least the given share of the next wave's enemies shrugs off (or, with
// `lastOut`, the wave let out last).
std::array<bool, 4> Player::ShruggedOffAhead(double share, bool armour, bool lastOut) const {
    const auto& level = *Utils::gameState;
    const int wave = level.EnemySpawnGroundLevel + (lastOut ? 0 : 1);
    std::array<int, 4> immune{};
    int total = 0;
    for (const auto& group : level.LevelDefinition.EnemySpawns) {
        if (group.GroundLevel != wave || group.EnemyCount <= 0) continue;
        total += group.EnemyCount;
        const double plates = armour ? Mox::Common::EnemyDefinitions::GetEnemyData(
                                           group.EnemyType, group.EnemyLevel, false, true)
                                           .Armor
                                     : 0;
        for (std::size_t e = 0; e < Elements.size(); ++e)
            if (group.EnemyType == Elements[e].immune || ShrugsOffHits(Elements[e].type, plates))
                immune[e] += group.EnemyCount;
    }
    std::array<bool, 4> shrugged{};
    for (std::size_t e = 0; e < Elements.size(); ++e)
        shrugged[e] = total > 0 && immune[e] >= total * share;
    return shrugged;
}

// When the wave about to be let out shrugs off an element, its towers are sold, one a look, and
// the gold goes into towers that the wave must answer to.
bool Player::SellForTheWaveAhead(Mox::Game& battle) {
    if (approach.careless || TutorialPending()) return false;
    // Towers standing are sold only when most of the wave (three in five) shrugs them off.
    const std::array<bool, 4> shrugged = ShruggedOffAhead(0.6);
    for (std::size_t e = 0; e < Elements.size(); ++e) {
        if (!shrugged[e]) continue;
        for (std::size_t i = 0; i < battle.allTowers.size(); ++i) {
            Mox::TowerScript* tower = battle.allTowers[i];
            if (!tower || !tower->IsActive() || !tower->GroundTile || !OfElement(tower->Type, e)) continue;
            const int x = tower->GroundTile->X, y = tower->GroundTile->Y;
            if (!TapTile(x, y)) continue;
            TapTwice("BuildMenuSellButton");
            if (!battle.CheckTileHasTower(x, y)) return true;
            CloseRing(x, y);
        }
    }
    return false;
}

bool Player::Dig(Mox::Game& battle) {
    if (!battle.ActiveEndTile || !battle.spawnPoint) return false;
    if (plan.empty() || plan.front().x < 0) Replan(battle);
    if (plan.empty()) return SellTheWayOpen(battle);
    const Step next = plan.front();
    const bool intoNewRow = next.move == Move::South;
    if (intoNewRow && (WaveAhead() || next.y == Utils::gameState->BossY) && !Quiet()) return false;
    if (intoNewRow && WaveAhead() && SellForTheWaveAhead(battle)) return true;
    if (HoldingTheDig(battle, next)) return false;
    const Mox::SpawnPointScript& portal = *battle.spawnPoint;
    const DiggableType offered = next.move == Move::East   ? portal.eastDiggable
                                 : next.move == Move::West ? portal.westDiggable
                                                           : portal.southDiggable;
    if (Utils::gameState->tutorial01_ShowDigHelp && offered != DiggableType::Diggable) {
        // The first lesson leads the tunnel along its own way: follow the one arrow it offers.
        const Step lesson = portal.eastDiggable == DiggableType::Diggable   ? Step{Move::East, 0, 0}
                            : portal.westDiggable == DiggableType::Diggable ? Step{Move::West, 0, 0}
                                                                            : Step{Move::South, 0, 0};
        plan.insert(plan.begin(), lesson);
        const bool dug = Dig(battle);
        Replan(battle);
        return dug;
    }
    if (offered != DiggableType::Diggable) {
        // The ground says otherwise (a building in the way, or the plan was stale): think again.
        Replan(battle);
        return false;
    }
    const char* button = next.move == Move::East   ? "DigEastButton"
                         : next.move == Move::West ? "DigWestButton"
                                                   : "DigSouthButton";
    if (Mox::BuildMenu* menu = Menu(); menu && menu->SelectedTile)
        CloseRing(menu->SelectedTile->X, menu->SelectedTile->Y);
    // The arrows come out of the dig-mode button; either may have slid out of view.
    if (!TapInView(button)) {
        if (!TapInView("DigModeButton")) return false;
        game.Step(8);
        if (!TapInView(button)) return false;
    }
    game.Step(8);
    // What the cell held (the tile keeps its kind once dug): where the gold, crystal and orbs came from.
    if (Tracing())
        if (const Mox::GroundTileScript* tile = battle.GetTile(next.x, next.y))
            std::fprintf(stderr, "dug %d,%d holding %d\n", next.x, next.y, static_cast<int>(tile->TileType));
    plan.erase(plan.begin());
    return true;
}

// In the tries that dig orbs for experience: an orb's cell waits for a quiet field and a look in
// which nothing was bought, and so does a dig that lets a wave out.
bool Player::HoldingTheDig(Mox::Game& battle, const Step& next) const {
    if (!approach.orbsForExperience || !Utils::playerSave->PowerOrbXPBonus) return false;
    const Mox::GroundTileScript* tile = battle.GetTile(next.x, next.y);
    const bool orb = tile && !tile->Dug && tile->TileType == TileType::Power;
    const bool release = next.move == Move::South && (WaveAhead() || next.y == Utils::gameState->BossY);
    if (!orb && !release) return false;
    return actedThisLook || (orb && !Quiet());
}

// All the health an enemy brings onto the field: a splitter's halves come out whole when it
// falls, and split again down to the smallest.
double HealthWithHalves(const Mox::Common::EnemySpawnData& group) {
    double health = 0;
    for (int level = group.EnemyLevel, count = 1; level >= 1; --level, count *= 2) {
        health += count *
                  Mox::Common::EnemyDefinitions::GetEnemyData(group.EnemyType, level, false, true).MaxHealth;
        if (group.EnemyType != EnemyType::Splitter) break;
    }
    return health;
}

// From an empty save, when three quarters of the health still to come belongs to enemies that
// take half of every lightning hit, a lightning tower does half its work for its price.
bool LightningHalvedAhead(const Mox::Common::GameState& level) {
    double resistant = 0, total = 0;
    for (const auto& group : level.LevelDefinition.EnemySpawns) {
        if (group.EnemyCount <= 0) continue;
        const double health = group.EnemyCount * HealthWithHalves(group);
        total += health;
        if (Mox::Common::EnemyDefinitions::GetEnemyData(group.EnemyType, group.EnemyLevel, false, true)
                .IsLightningResist)
            resistant += health;
    }
    return total > 0 && resistant * 4 > total * 3;
}

// The elements in the order this try prefers them, starting after the last one built; elementals
// still to come rule out the element they shrug off.
std::vector<int> Player::Candidates(const Mox::Common::GameState& level) const {
    std::array<int, 4> resisted{};
    int upcoming = 0;
    for (const auto& group : level.LevelDefinition.EnemySpawns) {
        if (group.EnemyCount <= 0) continue;
        upcoming += group.EnemyCount;
        for (std::size_t e = 0; e < Elements.size(); ++e)
            if (group.EnemyType == Elements[e].immune) resisted[e] += group.EnemyCount;
    }
    const bool lightningHalved = !approach.everyUpgrade && !approach.careless && LightningHalvedAhead(level);
    const bool lastWaveOut = !approach.everyUpgrade && !approach.careless && !WaveAhead();
    const auto& order = ElementOrders[static_cast<std::size_t>(approach.variant % 3)];
    std::vector<int> chosen;
    for (int i = 0; i < 4; ++i) {
        const int e = order[static_cast<std::size_t>((nextElement + i) % 4)];
        const auto at = static_cast<std::size_t>(e);
        if (elementRefused[at] || level.LevelDefinition.IsTowerLocked(Elements[at].type)) continue;
        if (upcoming > 0 && resisted[at] * 3 > upcoming) continue;
        if (e == Lightning && lightningHalved) continue;
        // A new tower must answer to the wave at hand: none that a quarter of it shrugs off.
        // Without every upgrade armour in the wave counts as well: it stops most of a basic hit.
        const bool armour = (!approach.everyUpgrade && !approach.careless) || approach.answerArmour;
        if (ShruggedOffAhead(0.25, armour)[at]) continue;
        // From an empty save, with no wave waiting to be let out, a tower bought in the midst of the
        // one on the field must answer to it: gold is short then, and a tower it shrugs off is lost.
        if ((lastWaveOut || (approach.answerArmour && !WaveAhead())) &&
            ShruggedOffAhead(0.25, true, true)[at])
            continue;
        chosen.push_back(e);
    }
    return chosen;
}

// A splitter felled near the gates drops its halves there, with no tunnel left for the towers to
// take them on, and the pair walks in. On a level of splitters a tower's worth is the tunnel it
// reaches weighed by how far each tile lies from the gates (nothing at the gates, one at the
// tunnel's planned end), so the towers gather towards the portal, where a split comes early.
double CoverageTowardsThePortal(const std::vector<std::array<int, 2>>& tunnel, int x, int y, double reach) {
    double covered = 0;
    const double length = static_cast<double>(std::max<std::size_t>(tunnel.size(), 1));
    for (std::size_t along = 0; along < tunnel.size(); ++along) {
        const double dx = tunnel[along][0] - x, dy = tunnel[along][1] - y;
        if (std::sqrt(dx * dx + dy * dy) <= reach) covered += static_cast<double>(along) / length;
    }
    return covered;
}

bool Player::Build(Mox::Game& battle) {
    Mox::BuildMenu* menu = Menu();
    auto& level = *Utils::gameState;
    if (!menu) return false;
    const Shaft shaft = ReadShaft(battle);
    const auto tunnel = Tunnel(battle);
    const int deepest = std::min(level.NextEnemySpawnGroundLevel, level.BossY - 1);
    const bool splitting = splitters && !approach.everyUpgrade && !approach.careless;
    std::vector<int> candidates = Candidates(level);
    if (approach.fireFirst) {
        std::stable_partition(candidates.begin(), candidates.end(), [](int e) { return e == Fire; });
        if (candidates.size() > 1 && candidates.front() == Fire) candidates.resize(1);
    }
    if (approach.leanOnCharging) {
        std::stable_partition(candidates.begin(), candidates.end(), [](int e) { return e == Lightning; });
        if (candidates.size() > 1)
            candidates.erase(std::remove(candidates.begin(), candidates.end(), Earth), candidates.end());
    }
    for (int element : candidates) {
        const Element& kind = Elements[static_cast<std::size_t>(element)];
        const int price = menu->GetBuyPrice(kind.type);
        if (level.Gold() < price) continue;
        if (approach.careless && spentFromStart + price > startGold) continue;
        // The site whose reach takes in the most tunnel, for this element's reach.
        const double reach = Utils::GetTowerRange(kind.type, 1) / 100.0;
        int bestX = -1, bestY = -1;
        double bestCover = 1.5;
        for (int y = 0; y <= deepest && y < static_cast<int>(shaft.rows.size()); ++y) {
            for (int x = 0; x < Columns; ++x) {
                if (!shaft.At(x, y).buildable) continue;
                if (std::any_of(plan.begin(), plan.end(),
                                [&](const Step& s) { return s.x == x && s.y == y; }))
                    continue;
                const double cover =
                    splitting ? CoverageTowardsThePortal(tunnel, x, y, reach) : Coverage(tunnel, x, y, reach);
                if (cover > bestCover && LeavesAWayDown(battle, shaft, x, y)) {
                    bestCover = cover;
                    bestX = x;
                    bestY = y;
                }
            }
        }
        if (bestX < 0 || !TapTile(bestX, bestY)) continue;
        if (const auto* button = menu->Button(kind.button); !button || button->Locked) {
            // Not earned yet: the ring shows the element closed.
            elementRefused[static_cast<std::size_t>(element)] = true;
            CloseRing(bestX, bestY);
            continue;
        }
        TapTwice(kind.button);
        const Mox::GroundTileScript* tile = battle.GetTile(bestX, bestY);
        if (tile && tile->CurrentTower) {
            ++outcome.built;
            if (approach.careless) spentFromStart += price;
            const auto& order = ElementOrders[static_cast<std::size_t>(approach.variant % 3)];
            nextElement =
                static_cast<int>(std::find(order.begin(), order.end(), element) - order.begin()) + 1;
            return true;
        }
        CloseRing(bestX, bestY);
        return false;
    }
    return false;
}

// Whether the tower still stands: a tower shot down is gone from the battle's list, and its
// object with it.
bool Standing(Mox::Game& battle, const Mox::TowerScript* tower) {
    return std::find(battle.allTowers.begin(), battle.allTowers.end(), tower) != battle.allTowers.end();
}

// A basic tower at its best that has earned its advanced form.
bool ReadyToAdvance(const Mox::TowerScript& tower) {
    return Utils::IsBasicTowerType(tower.Type) && tower.Level >= 3 && tower.XPRequirement_NextLevel > 0 &&
           tower.XP >= tower.XPRequirement_NextLevel;
}

// Gold is kept together while a tower waits for its advanced form at a price the bot knows: the
// small upgrades and new basic towers would eat it a coin at a time. With every upgrade owned
// the towers earn their forms so fast that waiting only leaves ground unbuilt, unless the try
// leans on charging towers, which do their work only in that form.
bool Player::SavingToAdvance(Mox::Game& battle) const {
    if (approach.careless || (approach.everyUpgrade && !approach.leanOnCharging)) return false;
    const double gold = Utils::gameState->Gold();
    for (const Mox::TowerScript* tower : battle.allTowers) {
        if (!tower || !tower->IsActive() || !tower->GroundTile || !ReadyToAdvance(*tower)) continue;
        if (auto known = upgradePrice.find(tower->Serial());
            known != upgradePrice.end() && gold < known->second)
            return true;
    }
    return false;
}

bool Player::Upgrade(Mox::Game& battle) {
    auto& level = *Utils::gameState;
    const bool saving = SavingToAdvance(battle);
    // The battle goes on while the bot taps: a destroyer may shoot a tower down meanwhile, which
    // takes it out of the list, so the list is walked by place and each tower looked for again.
    for (std::size_t i = 0; i < battle.allTowers.size(); ++i) {
        Mox::TowerScript* tower = battle.allTowers[i];
        if (!tower || !tower->IsActive() || !tower->GroundTile) continue;
        if (tower->XPRequirement_NextLevel <= 0 || tower->XP < tower->XPRequirement_NextLevel) continue;
        if (saving && !ReadyToAdvance(*tower)) continue;
        const int x = tower->GroundTile->X, y = tower->GroundTile->Y;
        const int before = tower->Level;
        // The price is known once the ring has shown it; no need to ask again before it is affordable.
        if (auto known = upgradePrice.find(tower->Serial());
            known != upgradePrice.end() && level.Gold() < known->second)
            continue;
        if (!TapTile(x, y)) continue;
        if (!Standing(battle, tower)) {
            CloseRing(x, y);
            continue;
        }
        Mox::BuildMenu* menu = Menu();
        // Of an element's two advanced forms a try takes the first or the second by its number; a
        // heavy-hitting one takes the second (long bolt, charging, concussion) but fire's first.
        // Where splitters bring most of the health, the forms that hit a crowd at once (fire
        // bombs, earth's splash) take the halves as they come out.
        const bool crowdForms = splitters && !approach.everyUpgrade;
        const bool second = approach.heavyHitters || approach.fireFirst ||
                                    (approach.leanOnCharging && Utils::IsLightningTowerType(tower->Type))
                                ? !Utils::IsFireTowerType(tower->Type)
                            : approach.firstForms ? false
                            : crowdForms          ? Utils::IsFireTowerType(tower->Type)
                                                  : approach.variant % 2 != 0;
        const char* choices[] = {"BasicUpgradeButton", second ? "UpgradeTowerButton2" : "UpgradeTowerButton1",
                                 second ? "UpgradeTowerButton1" : "UpgradeTowerButton2"};
        for (const char* name : choices) {
            glm::vec2 at;
            std::string why;
            // An advanced form not earned yet shows closed: the other one is taken instead.
            if (const auto* shown = menu ? menu->Button(name) : nullptr; shown && shown->Locked) continue;
            if (!game.Locate(name, at, why)) {
                if (Tracing()) std::fprintf(stderr, "upgrade button: %s\n", why.c_str());
                continue;
            }
            game.TapAt(at);
            game.Step(3);
            if (!Standing(battle, tower)) break;
            if (menu) upgradePrice[tower->Serial()] = menu->Cost;
            if (Tracing() && menu) std::fprintf(stderr, "upgrade %s costs %d\n", name, menu->Cost);
            if (menu && level.Gold() < menu->Cost) break;
            game.TapAt(at);
            game.Step(3);
            break;
        }
        const bool standing = Standing(battle, tower);
        const bool upgraded = standing && tower->Level != before;
        if (Tracing())
            std::fprintf(stderr, "upgrade at %d,%d level %d -> %d gold %.0f\n", x, y, before,
                         standing ? tower->Level : -1, level.Gold());
        CloseRing(x, y);
        if (upgraded) return true;
    }
    return false;
}

// Supports are paid for in crystal, as traps are: one goes wherever it touches the
// most towers. Each try starts from another kind (damage, gold from kills, range) and takes the
// next one open. Experience is not bought: a level is over before the towers it feeds have earned
// much more than their neighbours, and its crystal is better spent on damage.
bool Player::Support(Mox::Game& battle) {
    Mox::BuildMenu* menu = Menu();
    auto& level = *Utils::gameState;
    if (!menu || approach.careless) return false;
    // While taunts are to come, three traps' worth of crystal stays for them; crystal for the
    // crowds still to come is kept as well.
    const int trap = KeptTrapPrice(*menu, Utils::MineType::Damage);
    const int reserve = std::max(TauntsAhead() ? 3 * trap : 0, CrowdReserve(trap)) + BossReserve();
    struct Kind {
        Utils::SupportType type;
        const char* button;
    };
    static constexpr Kind Kinds[] = {{Utils::SupportType::Damage, "DamageButton"},
                                     {Utils::SupportType::Gold, "GoldButton"},
                                     {Utils::SupportType::Range, "RangeButton"}};
    int chosen = -1;
    for (int k = 0; k < 3; ++k) {
        const int pick = (k + approach.variant) % 3;
        if (supportRefused[static_cast<std::size_t>(pick)]) continue;
        if (level.LevelDefinition.IsSupportLocked(Kinds[pick].type)) {
            supportRefused[static_cast<std::size_t>(pick)] = true;
            continue;
        }
        chosen = pick;
        break;
    }
    if (chosen < 0) return false;
    Kind kind = Kinds[chosen];
    // Digging orbs for experience, the first support feeds experience: the towers beside it reach
    // their advanced forms first.
    static constexpr Kind Experience{Utils::SupportType::XP, "XPButton"};
    const bool experienceFirst = approach.orbsForExperience && !experienceBuilt &&
                                 !level.LevelDefinition.IsSupportLocked(Utils::SupportType::XP);
    if (experienceFirst) kind = Experience;
    if (level.Crystal() < menu->GetBuyPrice(kind.type) + reserve) return false;
    const Shaft shaft = ReadShaft(battle);
    int bestX = -1, bestY = -1, bestTouch = 0;
    for (int y = 0; y < static_cast<int>(shaft.rows.size()); ++y) {
        for (int x = 0; x < Columns; ++x) {
            if (!shaft.At(x, y).buildable || y > level.NextEnemySpawnGroundLevel) continue;
            if (std::any_of(plan.begin(), plan.end(), [&](const Step& s) { return s.x == x && s.y == y; }))
                continue;
            int touch = 0;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                if (battle.CheckTileHasTower(x + dx, y + dy)) ++touch;
            if (touch > bestTouch && LeavesAWayDown(battle, shaft, x, y)) {
                bestTouch = touch;
                bestX = x;
                bestY = y;
            }
        }
    }
    if (bestX < 0 || !TapTile(bestX, bestY)) return false;
    if (const auto* shown = menu->Button(kind.button); !shown || shown->Locked) {
        supportRefused[static_cast<std::size_t>(chosen)] = true;
        CloseRing(bestX, bestY);
        return false;
    }
    TapTwice(kind.button);
    const Mox::GroundTileScript* tile = battle.GetTile(bestX, bestY);
    if (tile && tile->CurrentSupport) {
        experienceBuilt = experienceBuilt || experienceFirst;
        return true;
    }
    CloseRing(bestX, bestY);
    return false;
}

// Where a trap catches most: in the reach of many towers, above all the slowing ones, where the
// enemies crowd up behind the first of them; and in a bend, where the tunnel packs them closer.
double TrapSpot(Mox::Game& battle, const Mox::GroundTileScript& tile) {
    double score = 0;
    for (const Mox::TowerScript* tower : battle.allTowers) {
        if (!tower || !tower->IsActive() || !tower->GroundTile) continue;
        const glm::vec3 from = tower->GroundTile->Position(), to = tile.Position();
        if (std::hypot(from.x - to.x, from.y - to.y) > tower->ModifiedRange()) continue;
        const bool slows = Utils::IsIceTowerType(tower->Type);
        score += slows ? 2.0 : 1.0;
    }
    const bool straight = (tile.DugNorth && tile.DugSouth) || (tile.DugEast && tile.DugWest);
    if (!straight) score += 1.0;
    return score;
}

// Crystal that neither the crowds still to come nor a support took goes into traps along the
// tunnel, where they catch most, once a wave is out or about to be let out. (Keeping crystal back
// for supports lost more levels.)
bool Player::Trap(Mox::Game& battle) {
    Mox::BuildMenu* menu = Menu();
    auto& level = *Utils::gameState;
    if (!menu || trapsRefused || approach.careless || TauntsAhead()) return false;
    const bool freeze = approach.variant % 3 == 1;
    if (level.LevelDefinition.IsMineLocked(freeze ? Utils::MineType::Freeze : Utils::MineType::Damage))
        return false;
    const int price = menu->GetBuyPrice(freeze ? Utils::MineType::Freeze : Utils::MineType::Damage);
    if (level.Crystal() < price + CrowdReserve(KeptTrapPrice(*menu, Utils::MineType::Damage)) + BossReserve())
        return false;
    if (Quiet() && !WaveAhead()) return false;
    Mox::GroundTileScript* best = nullptr;
    double bestScore = 0;
    for (auto* cell : level.Path) {
        Mox::GroundTileScript* tile = cell ? battle.GetTile(cell->X, cell->Y) : nullptr;
        if (!tile || tile->CurrentMine || tile->IsLava() || tile == battle.ActiveEndTile) continue;
        const double score = TrapSpot(battle, *tile);
        if (score > bestScore) {
            bestScore = score;
            best = tile;
        }
    }
    if (!best || !TapTile(best->X, best->Y)) return false;
    const char* name = freeze ? "FreezeMineButton" : "LandMineButton";
    if (const auto* shown = menu->Button(name); !shown || shown->Locked)
        trapsRefused = true;
    else
        TapTwice(name);
    if (best->CurrentMine) return true;
    CloseRing(best->X, best->Y);
    return false;
}

// A damage trap takes the same blast off everything within its reach, so its crystal goes
// furthest on a crowd: laid just before the enemies bunched on the tunnel, and not on the first
// weakling that walks by. A trap laid ahead of time goes off under whoever comes first.
double BlastDamage() {
    return Utils::playerSave->GetDamageMineDamage();
}
float BlastReach() {
    return Utils::playerSave->DamageTrapUpgrade ? 133.0f : 100.0f;
}

// What a blast on the tunnel's tile at the given place in the path would take off the enemies on
// it or walking into it; those already past it are left out.
double CrowdAt(Mox::Game& battle, int index, int& kills) {
    const auto& level = *Utils::gameState;
    const auto* cell = level.Path[static_cast<std::size_t>(index)];
    const Mox::GroundTileScript* tile = cell ? battle.GetTile(cell->X, cell->Y) : nullptr;
    if (!tile) return 0;
    const glm::vec3 centre = tile->Position();
    const double damage = BlastDamage();
    const float reach = BlastReach();
    double worth = 0;
    for (const auto* actor : level.ActiveEnemies) {
        const auto* enemy = dynamic_cast<const Mox::EnemyScript*>(actor);
        if (!enemy || !enemy->IsActive() || !enemy->Data || enemy->Data->PathIndex < index) continue;
        const glm::vec2 at = enemy->Position_World2D();
        if (std::hypot(at.x - centre.x, at.y - centre.y) > reach) continue;
        worth += std::min(damage, enemy->Data->Health);
        if (enemy->Data->Health <= damage) ++kills;
    }
    return worth;
}

// Traps worth keeping crystal for: one for every few enemies still to come that a blast does real
// work on. A wave of weaklings asks for none, a file of heavy walkers for several.
int Player::CrowdTrapsAhead() const {
    const auto& level = *Utils::gameState;
    const double worthy = BlastDamage() / 3;
    int strong = 0;
    auto count = [&](const Mox::Common::EnemySpawnData& group) {
        if (group.EnemyCount <= 0 || group.EnemyType == EnemyType::Taunt) return;
        const auto record =
            Mox::Common::EnemyDefinitions::GetEnemyData(group.EnemyType, group.EnemyLevel, false, true);
        if (record.MaxHealth >= worthy) strong += group.EnemyCount;
    };
    for (const auto& group : level.LevelDefinition.EnemySpawns)
        if (group.GroundLevel > level.EnemySpawnGroundLevel) count(group);
    for (const auto* group : level.CurrentEnemySpawnData)
        if (group) count(*group);
    return approach.trapsForTheStrong ? strong / CrowdSize : std::min(strong / CrowdSize, MostTrapsKept);
}

// The crystal kept back for the crowds still to come (with every upgrade, only in the tries that
// keep it for them). Splitters count as strong enemies one by one, so a level made mostly of them
// would keep every trap's crystal to the end while its first waves already take towers: there none
// is kept, and the crystal goes into supports and traps as it comes.
int Player::CrowdReserve(int trapPrice) const {
    if (approach.careless || (approach.everyUpgrade && !approach.trapsForTheStrong) || TauntsAhead() ||
        splitters)
        return 0;
    return trapPrice * CrowdTrapsAhead();
}

// A damage trap where the crowd on the tunnel is thickest, once a blast there pays (see
// BlastsInACrowd): a crowd worth more than two blasts or a pack of weaklings it fells, or a few
// enemies right before the gates.
bool Player::TrapTheCrowd(Mox::Game& battle) {
    Mox::BuildMenu* menu = Menu();
    auto& level = *Utils::gameState;
    if (!menu || trapsRefused || approach.careless || (approach.everyUpgrade && !approach.crowdTraps) ||
        TauntOnTheField())
        return false;
    const auto kind = Utils::MineType::Damage;
    // While taunts are to come, the crystal of their traps stays.
    const int price = menu->GetBuyPrice(kind);
    const int keep = (TauntsAhead() ? 3 * price : 0) + BossReserve();
    if (level.LevelDefinition.IsMineLocked(kind) || level.Crystal() < price + keep) return false;
    const int tiles = static_cast<int>(level.Path.size());
    int best = -1;
    double bestMargin = 0;
    for (int index = 0; index < tiles; ++index) {
        const auto* cell = level.Path[static_cast<std::size_t>(index)];
        const Mox::GroundTileScript* tile = cell ? battle.GetTile(cell->X, cell->Y) : nullptr;
        if (!tile || tile->CurrentMine || tile->IsLava() || tile == battle.ActiveEndTile) continue;
        const double need = BlastDamage() * (index < NearTheGates    ? BlastsNearTheGates
                                             : approach.biggerCrowds ? BlastsInABigCrowd
                                                                     : BlastsInACrowd);
        int kills = 0;
        const double worth = CrowdAt(battle, index, kills);
        const double margin = std::max(worth / need, static_cast<double>(kills) / KillsInACrowd);
        if (margin >= 1 && margin > bestMargin) {
            bestMargin = margin;
            best = index;
        }
    }
    if (best < 0) return false;
    const auto* cell = level.Path[static_cast<std::size_t>(best)];
    Mox::GroundTileScript* tile = battle.GetTile(cell->X, cell->Y);
    if (!TapTile(tile->X, tile->Y)) return false;
    if (const auto* shown = menu->Button("LandMineButton"); !shown || shown->Locked)
        trapsRefused = true;
    else
        TapTwice("LandMineButton");
    if (Tracing()) std::fprintf(stderr, "crowd trap at %d,%d worth %.2f\n", tile->X, tile->Y, bestMargin);
    if (tile->CurrentMine) return true;
    CloseRing(tile->X, tile->Y);
    return false;
}

// A taunt shields whatever walks within a tile of it, so the towers can only shoot the taunt
// itself while the enemies behind it pile up; once it falls near the castle the whole crowd runs
// in at once. Some crystal is kept for traps laid right in the taunt's way, so that it falls
// early; the rest still buys supports, which the crowd at the end needs.
// With every upgrade owned the towers burn a taunt down by themselves, and the crystal does more
// in supports.
bool Player::TauntsAhead() const {
    if (approach.everyUpgrade) return false;
    const auto& level = *Utils::gameState;
    for (const auto& group : level.LevelDefinition.EnemySpawns)
        if (group.EnemyType == EnemyType::Taunt && group.GroundLevel > level.EnemySpawnGroundLevel &&
            group.EnemyCount > 0)
            return true;
    for (const auto* group : level.CurrentEnemySpawnData)
        if (group && group->EnemyType == EnemyType::Taunt && group->EnemyCount > 0) return true;
    return TauntOnTheField();
}

bool Player::TauntOnTheField() const {
    for (const auto* actor : Utils::gameState->ActiveEnemies)
        if (const auto* enemy = dynamic_cast<const Mox::EnemyScript*>(actor);
            enemy && enemy->Data && enemy->Data->Type == EnemyType::Taunt)
            return true;
    return false;
}

// A damage trap on the tile of the path at the given place, unless one already waits there or on
// the two tiles after it, towards the castle: laid further on, whoever walks in front sets it off
// out of reach of the enemy it is meant for.
bool Player::TrapAhead(Mox::Game& battle, int at) {
    Mox::BuildMenu* menu = Menu();
    auto& level = *Utils::gameState;
    const int tiles = static_cast<int>(level.Path.size());
    if (!menu || at <= 0 || at >= tiles) return false;
    for (int ahead = at; ahead >= std::max(at - 2, 0); --ahead) {
        const auto* cell = level.Path[static_cast<std::size_t>(ahead)];
        const Mox::GroundTileScript* tile = cell ? battle.GetTile(cell->X, cell->Y) : nullptr;
        if (tile && tile->CurrentMine && tile->CurrentMine->IsActive() &&
            Utils::IsActiveMineType(tile->CurrentMine->CurrentType))
            return false;
    }
    const auto* cell = level.Path[static_cast<std::size_t>(at)];
    Mox::GroundTileScript* tile = cell ? battle.GetTile(cell->X, cell->Y) : nullptr;
    if (!tile || tile->CurrentMine || tile->IsLava() || !TapTile(tile->X, tile->Y)) return false;
    if (const auto* shown = menu->Button("LandMineButton"); shown && !shown->Locked)
        TapTwice("LandMineButton");
    if (tile->CurrentMine) return true;
    CloseRing(tile->X, tile->Y);
    return false;
}

// A ghost that a hit has turned translucent walks on out of every tower's sight, and turns so
// again after each hit it lives through: basic towers barely scratch it and it costs a tower at
// the gates. A blast hurts it all the same, so a damage trap goes down in the way of the ghost
// furthest along while it is hidden, as long as the blast takes off at least half its health.
// Crystal for one taunt's trap stays while taunts are to come. With every upgrade owned the
// towers hit hard enough on their own.
bool Player::TrapTheGhost(Mox::Game& battle) {
    Mox::BuildMenu* menu = Menu();
    auto& level = *Utils::gameState;
    if (!menu || trapsRefused || approach.careless || approach.everyUpgrade) return false;
    const auto kind = Utils::MineType::Damage;
    const int price = menu->GetBuyPrice(kind);
    if (level.LevelDefinition.IsMineLocked(kind) || level.Crystal() < price + (TauntsAhead() ? price : 0))
        return false;
    const Mox::EnemyScript* ghost = nullptr;
    for (auto* actor : level.ActiveEnemies) {
        const auto* enemy = dynamic_cast<const Mox::EnemyScript*>(actor);
        if (!enemy || !enemy->IsActive() || !enemy->Data || !enemy->Data->IsGhost || !enemy->IsGhosting() ||
            enemy->Data->BossPathIndex >= 0 || enemy->Data->Health > 2 * BlastDamage())
            continue;
        if (!ghost || enemy->Data->PathIndex < ghost->Data->PathIndex) ghost = enemy;
    }
    return ghost && TrapAhead(battle, ghost->Data->PathIndex);
}

// The final boss shrugs off freezing, slowing and acid, but not sticky ground, where it crawls at
// a third of its pace. From an empty save the towers cannot take its health in one pass, so every
// crystal goes into sticky traps laid on the tile it walks into next, one patch at a time: a new
// one only once it has left the last. While it is out, the crystal of the next patch is kept from
// supports and the other traps.
// In the tries that hold the heavy walkers, the first of them on the tunnel that is not yet stuck
// is held in its turn.
const Mox::EnemyScript* Player::BossToHold() const {
    if (approach.holdTheHeavy) {
        const Mox::EnemyScript* first = nullptr;
        for (auto* actor : Utils::gameState->ActiveEnemies)
            if (const auto* enemy = dynamic_cast<const Mox::EnemyScript*>(actor);
                enemy && enemy->IsActive() && enemy->Data && enemy->Data->Strength >= HeavyStrength &&
                !enemy->Data->StickyImmune && enemy->Data->BossPathIndex < 0 &&
                enemy->Data->StickyDuration <= 0 &&
                (!first || enemy->Data->PathIndex < first->Data->PathIndex))
                first = enemy;
        return first;
    }
    if (approach.careless || approach.everyUpgrade) return nullptr;
    for (auto* actor : Utils::gameState->ActiveEnemies)
        if (const auto* enemy = dynamic_cast<const Mox::EnemyScript*>(actor);
            enemy && enemy->IsActive() && enemy->Data && enemy->Data->Type == EnemyType::FinalBoss)
            return enemy;
    return nullptr;
}

// A heavy walker still to come out of the portal, or already out.
bool Player::HeavyAhead() const {
    const auto& level = *Utils::gameState;
    auto heavy = [](const Mox::Common::EnemySpawnData& group) {
        if (group.EnemyCount <= 0) return false;
        const auto record =
            Mox::Common::EnemyDefinitions::GetEnemyData(group.EnemyType, group.EnemyLevel, false, true);
        return record.Strength >= HeavyStrength && !record.StickyImmune;
    };
    for (const auto& group : level.LevelDefinition.EnemySpawns)
        if (group.GroundLevel > level.EnemySpawnGroundLevel && heavy(group)) return true;
    for (const auto* group : level.CurrentEnemySpawnData)
        if (group && heavy(*group)) return true;
    return BossToHold() != nullptr;
}

// What the crystal kept for a trap still to come is counted at. Where the first trap of a level
// is free (a relic upgrade), the ring prices every trap at nothing until one stands, and a reserve
// counted at that price keeps nothing back: all the crystal goes into supports before the first
// crowd comes. The tries that mind it count each trap kept for at its full price.
int Player::KeptTrapPrice(const Mox::BuildMenu& menu, Utils::MineType kind) const {
    return approach.regularTrapPrice ? Mox::BuildMenu::FullPrice(kind) : menu.GetBuyPrice(kind);
}

int Player::BossReserve() {
    Mox::BuildMenu* menu = Menu();
    const auto kind = Utils::MineType::Sticky;
    if (!menu || trapsRefused || Utils::gameState->LevelDefinition.IsMineLocked(kind)) return 0;
    if (approach.holdTheHeavy) {
        const int kept = approach.fireFirst ? HeavyTrapsKeptByFire : HeavyTrapsKept;
        return HeavyAhead() ? kept * KeptTrapPrice(*menu, kind) : 0;
    }
    return BossToHold() ? KeptTrapPrice(*menu, kind) : 0;
}

bool Player::TrapTheBoss(Mox::Game& battle) {
    Mox::BuildMenu* menu = Menu();
    auto& level = *Utils::gameState;
    if (!menu || trapsRefused) return false;
    const auto kind = Utils::MineType::Sticky;
    if (level.LevelDefinition.IsMineLocked(kind) || level.Crystal() < menu->GetBuyPrice(kind)) return false;
    const Mox::EnemyScript* boss = BossToHold();
    if (!boss || boss->Data->BossPathIndex >= 0 || boss->Data->StickyDuration > 0) return false;
    const int at = boss->Data->PathIndex;
    const int tiles = static_cast<int>(level.Path.size());
    if (at <= 0 || at >= tiles) return false;
    for (int ahead = std::min(at + 1, tiles - 1); ahead >= at - 1; --ahead) {
        const auto* cell = level.Path[static_cast<std::size_t>(ahead)];
        const Mox::GroundTileScript* tile = cell ? battle.GetTile(cell->X, cell->Y) : nullptr;
        if (tile && tile->CurrentMine && tile->CurrentMine->IsActive() &&
            Utils::IsActiveMineType(tile->CurrentMine->CurrentType))
            return false;
    }
    // A tile keeps its spent trap, so the patch goes on the first free one in the boss's way.
    Mox::GroundTileScript* tile = nullptr;
    for (int ahead = at; ahead >= std::max(at - 1, 0) && !tile; --ahead) {
        const auto* cell = level.Path[static_cast<std::size_t>(ahead)];
        Mox::GroundTileScript* free = cell ? battle.GetTile(cell->X, cell->Y) : nullptr;
        if (free && !free->CurrentMine && !free->IsLava() && free != battle.ActiveEndTile) tile = free;
    }
    if (!tile || !TapTile(tile->X, tile->Y)) return false;
    if (const auto* shown = menu->Button("StickyMineButton"); shown && !shown->Locked)
        TapTwice("StickyMineButton");
    if (Tracing()) std::fprintf(stderr, "boss trap at %d,%d\n", tile->X, tile->Y);
    if (tile->CurrentMine) return true;
    CloseRing(tile->X, tile->Y);
    return false;
}

// A trap on the tile the taunt walks into (see TrapAhead).
bool Player::TrapTheTaunt(Mox::Game& battle) {
    Mox::BuildMenu* menu = Menu();
    auto& level = *Utils::gameState;
    if (!menu || trapsRefused || approach.careless || !TauntsAhead()) return false;
    const Mox::EnemyScript* taunt = nullptr;
    for (auto* actor : level.ActiveEnemies) {
        const auto* enemy = dynamic_cast<const Mox::EnemyScript*>(actor);
        if (enemy && enemy->Data && enemy->Data->Type == EnemyType::Taunt && enemy->Data->BossPathIndex < 0 &&
            (!taunt || enemy->Data->PathIndex < taunt->Data->PathIndex))
            taunt = enemy;
    }
    // Damage: a freeze holds the crowd as well, but the taunt lives on for longer.
    const auto kind = Utils::MineType::Damage;
    if (!taunt || level.LevelDefinition.IsMineLocked(kind) || level.Crystal() < menu->GetBuyPrice(kind))
        return false;
    return TrapAhead(battle, taunt->Data->PathIndex);
}

// Power orbs go to the tower that has climbed highest.
bool Player::Orb(Mox::Game& battle) {
    auto& level = *Utils::gameState;
    if (level.PowerCrystals() <= 0 || approach.careless) return false;
    Mox::TowerScript* best = nullptr;
    for (Mox::TowerScript* tower : battle.allTowers)
        if (tower && tower->IsActive() && !tower->HasPowerCrystal() && tower->GroundTile &&
            (!best || tower->Level > best->Level))
            best = tower;
    if (!best) return false;
    std::string why;
    if (!game.Tap("PowerOrbButton", why)) return false;
    game.Step(3);
    TapTile(best->GroundTile->X, best->GroundTile->Y);
    game.Step(3);
    if (level.PowerOrbMode) game.Tap("PowerOrbButton", why);
    return best->HasPowerCrystal();
}

const char* KindName(EnemyType type) {
    static constexpr std::array<const char*, 18> Names{
        "None",           "Weak",     "Fast",         "Normal",        "Tough",
        "Ogre",           "Splitter", "Armored",      "Ghost",         "Taunt",
        "FinalBoss",      "Spawner",  "IceElemental", "FireElemental", "LightningElemental",
        "EarthElemental", "IceBolt",  "Destroyer"};
    const auto index = static_cast<std::size_t>(type);
    return index < Names.size() ? Names[index] : "Unknown";
}

// Along the tunnel towards the castle, 0 at the portal and 1 at the gates.
double Along(const Mox::Common::EnemyData& record) {
    const auto& level = *Utils::gameState;
    if (record.BossPathIndex >= 0 && record.PathIndex >= static_cast<int>(level.Path.size())) return 0;
    const double length = static_cast<double>(std::max<std::size_t>(level.Path.size(), 1));
    return std::clamp(1.0 - record.PathIndex / length, 0.0, 1.0);
}

// An enemy met for the first time belongs to the wave open at that moment: the bot opens a wave
// only once the field is clear, so the waves do not mix.
Player::Tag& Player::TagOf(Mox::EnemyScript& enemy) {
    Tag& tag = tags[&enemy];
    // The listeners go with a fallen enemy, so a place whose listener is gone holds a new one.
    if (tag.record == enemy.Data.get() && tag.killed.connected()) return tag;
    tag.record = enemy.Data.get();
    tag.wave = std::max(Utils::gameState->WaveNumber, 1);
    tag.kind = enemy.Data ? KindName(enemy.Data->Type) : "Unknown";
    waves.Seen(tag.wave, tag.kind);
    if (Tracing() && enemy.Data)
        std::fprintf(stderr, "seen %s %d in wave %d: health %.0f of %.0f, speed %.1f, armour %.0f\n",
                     tag.kind.c_str(), enemy.Data->Level, tag.wave, enemy.Data->Health, enemy.Data->MaxHealth,
                     enemy.Data->Speed, enemy.Data->Armor);
    tag.killed.disconnect();
    tag.escaped.disconnect();
    tag.killed = enemy.EnemyKilled.connect([this](Mox::EnemyScript& fallen,
                                                  const Mox::Common::EnemyKilledEventArgs&) {
        if (!fallen.Data) return;
        ++outcome.killed;
        if (Tracing()) {
            std::fprintf(stderr, "killed %s at frame %llu\n", KindName(fallen.Data->Type),
                         static_cast<unsigned long long>(engine::Time::FrameCount()));
            // An earth elemental's fall heals whoever walks beside it.
            if (fallen.Data->Type == EnemyType::EarthElemental)
                for (const auto* actor : Utils::gameState->ActiveEnemies)
                    if (const auto* near = dynamic_cast<const Mox::EnemyScript*>(actor);
                        near && near != &fallen && near->Data &&
                        std::hypot(near->Position_World2D().x - fallen.Position_World2D().x,
                                   near->Position_World2D().y - fallen.Position_World2D().y) <= 100)
                        std::fprintf(stderr, "  beside it %s with %.0f of %.0f\n", KindName(near->Data->Type),
                                     near->Data->Health, near->Data->MaxHealth);
        }
        const double along = Along(*fallen.Data);
        outcome.furthest = std::max(outcome.furthest, along);
        waves.Reached(TagOf(fallen).wave, along);
    });
    // The battle hears an escape first, so the castle has already paid for it here.
    tag.escaped = enemy.EnemyEscaped.connect(
        [this](Mox::EnemyScript& through, const Mox::Common::EnemyEscapedEventArgs&) {
            const auto& now = *Utils::gameState;
            const Tag& known = TagOf(through);
            const int lost = towersSeen - now.TowersRemaining;
            if (Tracing())
                std::fprintf(stderr, "escaped %s at frame %llu with %.0f%% health, towers %d\n",
                             known.kind.c_str(), static_cast<unsigned long long>(engine::Time::FrameCount()),
                             through.Data && through.Data->MaxHealth > 0
                                 ? 100 * through.Data->Health / through.Data->MaxHealth
                                 : 0.0,
                             now.TowersRemaining);
            waves.Escaped(known.wave, known.kind, lost, lost > 0 && now.TowersRemaining <= 0);
            towersSeen = now.TowersRemaining;
            if (through.Data && through.Data->MaxHealth > 0) {
                char entry[64];
                std::snprintf(entry, sizeof entry, "%s%d:%s:%.0f%%", outcome.through.empty() ? "" : " ",
                              known.wave, known.kind.c_str(),
                              100 * through.Data->Health / through.Data->MaxHealth);
                outcome.through += entry;
            }
        });
    return tag;
}

// How close the level came to being lost: how far along the tunnel the enemies the towers
// stopped had come when they fell, and for each wave how far its enemies got and what those
// that got through cost the castle.
void Player::Watch(Mox::Game&) {
    const auto& level = *Utils::gameState;
    // Towers lost to an enemy that came and went between two looks (a splitter's young at the
    // gates) count for the wave open now.
    if (level.TowersRemaining < towersSeen) {
        const int lost = towersSeen - level.TowersRemaining;
        waves.Escaped(std::max(level.WaveNumber, 1), "unseen", lost, level.TowersRemaining <= 0);
        towersSeen = level.TowersRemaining;
    }
    for (auto* actor : level.ActiveEnemies) {
        auto* enemy = dynamic_cast<Mox::EnemyScript*>(actor);
        if (!enemy || !enemy->Data) continue;
        if (enemy->Data->Type == EnemyType::FinalBoss && enemy->Data->MaxHealth > 0)
            outcome.bossLeft = enemy->Data->Health / enemy->Data->MaxHealth;
        waves.Reached(TagOf(*enemy).wave, Along(*enemy->Data));
    }
}

// One line of the towers standing (kind, level, tile, experience, F while frozen, then the damage
// of a shot before bonuses, its support and stacking bonus, the seconds between shots, the reach
// and the orb) and of the final boss's health and place on the tunnel.
std::string Numbers(const Mox::TowerScript& tower) {
    char text[96];
    std::snprintf(text, sizeof text, "[%.1f-%.1f+%.2f/%.3fs r%.0f%s]", tower.DamageLow(), tower.DamageHigh(),
                  tower.CurrentDamageBonus() + tower.StackingBonusPercentage, tower.CoolDownTime,
                  tower.ModifiedRange(), tower.HasPowerCrystal() ? " orb" : "");
    return text;
}

void Player::CountBusy(Mox::Game& battle) {
    if (Utils::gameState->ActiveEnemies.empty()) return;
    for (const Mox::TowerScript* tower : battle.allTowers) {
        if (!tower || !tower->IsActive() || !tower->GroundTile) continue;
        auto& looks = busy[{tower->GroundTile->X, tower->GroundTile->Y}];
        ++looks[0];
        if (std::any_of(tower->TargetEnemies.begin(), tower->TargetEnemies.end(),
                        [](const Mox::EnemyRef& enemy) { return enemy.Get() != nullptr; }))
            ++looks[1];
    }
}

void Player::TraceTowers(Mox::Game& battle) const {
    const auto& level = *Utils::gameState;
    std::string line;
    for (const Mox::TowerScript* tower : battle.allTowers)
        if (tower && tower->IsActive() && tower->GroundTile)
            line += " " + std::to_string(static_cast<int>(tower->Type)) + "L" + std::to_string(tower->Level) +
                    "@" + std::to_string(tower->GroundTile->X) + "," + std::to_string(tower->GroundTile->Y) +
                    "x" + std::to_string(static_cast<int>(tower->XP)) + (tower->IsFrozen() ? "F" : "") +
                    Numbers(*tower);
    for (const auto* actor : level.ActiveEnemies)
        if (const auto* enemy = dynamic_cast<const Mox::EnemyScript*>(actor);
            enemy && enemy->Data && enemy->Data->Type == EnemyType::FinalBoss)
            line += " boss " + std::to_string(static_cast<int>(enemy->Data->Health)) + " at " +
                    std::to_string(enemy->Data->PathIndex) + "/" + std::to_string(level.Path.size());
    std::fprintf(stderr, "towers t=%.0f:%s\n",
                 (static_cast<double>(engine::Time::FrameCount()) - startFrame) / FramesPerSecond,
                 line.c_str());
}

// Traced only, as each wave comes out: the gold in hand and why it is there: the sites still
// free for a tower that would reach tunnel, the towers standing and their experience, and those
// whose upgrade waits for gold.
void Player::TraceRelease(Mox::Game& battle) const {
    const auto& level = *Utils::gameState;
    const Shaft shaft = ReadShaft(battle);
    const auto tunnel = Tunnel(battle);
    const double reach = Utils::GetTowerRange(TowerType::IceBolt, 1) / 100.0;
    int sites = 0;
    for (int y = 0; y <= std::min(level.NextEnemySpawnGroundLevel, level.BossY - 1); ++y)
        for (int x = 0; x < Columns; ++x)
            if (y < static_cast<int>(shaft.rows.size()) && shaft.At(x, y).buildable &&
                std::none_of(plan.begin(), plan.end(), [&](const Step& s) { return s.x == x && s.y == y; }) &&
                Coverage(tunnel, x, y, reach) > 1.5)
                ++sites;
    int towers = 0, ready = 0;
    double least = 1e9, most = 0;
    for (const Mox::TowerScript* tower : battle.allTowers) {
        if (!tower || !tower->IsActive()) continue;
        ++towers;
        least = std::min(least, tower->XP);
        most = std::max(most, tower->XP);
        if (tower->XPRequirement_NextLevel > 0 && tower->XP >= tower->XPRequirement_NextLevel) ++ready;
    }
    std::fprintf(
        stderr,
        "release wave %d: gold %.0f crystal %d, free sites %d, towers %d (experience %.0f-%.0f), ready "
        "to upgrade %d\n",
        level.WaveNumber, level.Gold(), level.Crystal(), sites, towers, towers ? least : 0.0, most, ready);
}

Outcome Player::Play(int number) {
    levelInPlay = number;
    // A campaign level is opened from its button in the menu, so only a level the player has
    // opened can be played; survival has its own way in.
    if (number > 0) {
        if (!ReturnToMenu(game) || (approach.castle >= 0 && !PickCastle(game, approach.castle)) ||
            !OpenLevel(game, number, approach.seed)) {
            outcome.closed = true;
            return outcome;
        }
    } else {
        engine::Random::SeedAll(approach.seed);
        game.StartLevel(number);
    }
    std::string why;
    for (int frame = 0; frame < 60 * FramesPerSecond && !Look(game, "DigModeButton").tappable; ++frame)
        game.Step(1);
    Mox::Game* battle = Battle();
    if (!battle || !Utils::gameState) {
        outcome.stuck = true;
        return outcome;
    }
    const bool fast = std::getenv("VELLMOOR_BOT_SLOW") == nullptr;
    // The level's chances follow from the try's seed alone, whatever the menu went through before
    // (as the dice fall for a player who starts the level again).
    Utils::gameState->random = engine::Random(approach.seed);
    startGold = Utils::gameState->Gold();
    towersSeen = towersMax = Utils::gameState->TowersRemaining;
    splitters = LightningHalvedAhead(*Utils::gameState);
    Replan(*battle);
    startFrame = static_cast<int>(engine::Time::FrameCount());
    const int limit = static_cast<int>(LevelTimeLimit * FramesPerSecond / 1.5);
    int idle = 0;
    const bool trace = Tracing();
    for (int frame = 0; frame < limit; frame += ThinkEvery) {
        auto& level = *Utils::gameState;
        if (level.EndState != Mox::Common::GameState::EndGameState::None) break;
        Watch(*battle);
        CloseLessons();
        // The bot plays fast; a lesson's window over the button puts the tap off to the next look.
        if (fast && !level.speedMode && game.Tap("GameMenu_SpeedButton", why)) game.Step(2);
        bool acted = TutorialPending()
                         ? Tutorial(*battle)
                         : TrapTheBoss(*battle) || TrapTheTaunt(*battle) || TrapTheGhost(*battle) ||
                               TrapTheCrowd(*battle) || Upgrade(*battle) ||
                               (!SavingToAdvance(*battle) && Build(*battle)) || Support(*battle) ||
                               Orb(*battle);
        // Crystal left over once nothing else could be done goes into traps at once.
        if (!acted) acted = Trap(*battle);
        actedThisLook = acted;
        const bool dug = Dig(*battle);
        if (trace)
            std::fprintf(stderr,
                         "t=%.0f gold=%.0f crystal=%d orbs=%d wave=%d enemies=%zu end=%d,%d plan=%zu "
                         "acted=%d dug=%d %s\n",
                         frame / 30.0, level.Gold(), level.Crystal(), level.PowerCrystals(), level.WaveNumber,
                         level.ActiveEnemies.size(), battle->ActiveEndTile ? battle->ActiveEndTile->X : -1,
                         battle->ActiveEndTile ? battle->ActiveEndTile->Y : -1, plan.size(), acted, dug,
                         game.State().c_str());
        if (trace) TraceTowers(*battle);
        if (trace && level.WaveNumber > wavesTraced) {
            wavesTraced = level.WaveNumber;
            TraceRelease(*battle);
        }
        if (trace) CountBusy(*battle);
        acted = dug || acted;
        if (const char* shots = std::getenv("VELLMOOR_BOT_SHOTS");
            shots && frame % (ThinkEvery * 30) == 0 && (!std::getenv("VELLMOOR_BOT_TRACE") || trace)) {
            std::string error;
            game.Shot(std::string(shots) + "/bot_" + std::to_string(frame / 30) + ".png", error);
        }
        idle = acted ? 0 : idle + 1;
        game.Step(ThinkEvery);
    }
    Watch(*battle);
    auto& level = *Utils::gameState;
    // The health each enemy still on the field had when the level ended.
    if (trace)
        for (const auto* actor : level.ActiveEnemies)
            if (const auto* enemy = dynamic_cast<const Mox::EnemyScript*>(actor); enemy && enemy->Data)
                std::fprintf(
                    stderr, "left %s with %.0f%% health\n", KindName(enemy->Data->Type),
                    enemy->Data->MaxHealth > 0 ? 100 * enemy->Data->Health / enemy->Data->MaxHealth : 0.0);
    if (trace)
        for (const auto& [at, looks] : busy)
            std::fprintf(stderr, "busy %d,%d: %d of %d looks (%.0f%%)\n", at.first, at.second, looks[1],
                         looks[0], looks[0] > 0 ? 100.0 * looks[1] / looks[0] : 0.0);
    outcome.won = level.EndState == Mox::Common::GameState::EndGameState::BossKilled;
    outcome.stuck = level.EndState == Mox::Common::GameState::EndGameState::None;
    outcome.towersLeft = level.TowersRemaining;
    outcome.wave = level.WaveNumber;
    outcome.waveCount = level.WaveCount;
    outcome.towersMax = level.TowersRemainingMax;
    outcome.relicsDug = level.RelicsCollected();
    outcome.relicCount = level.RelicCount;
    outcome.waves = waves.Report(level.WaveCount);
    outcome.gameSeconds = (static_cast<double>(engine::Time::FrameCount()) - startFrame) / FramesPerSecond;
    if (outcome.won) {
        const auto& save = *Utils::playerSave;
        if (number > 0 && number < static_cast<int>(save.LevelData.size()))
            outcome.stars = save.LevelData[number].Stars;
    }
    // Let the result be saved and the end window come up before the next level.
    game.Step(3 * FramesPerSecond);
    return outcome;
}

}  // namespace

Outcome PlayLevel(Harness& game, int level, const Approach& approach) {
    Player player(game, approach);
    return player.Play(level);
}

}  // namespace playtest::bot
