// Selecting ground tiles and the build ring's buttons: building towers, supports and traps,
// selling them, upgrading towers and the card that tells about what stands on a tile.

#include <algorithm>
#include <string>

#include "battle/building/build_menu.h"
#include "battle/building/mine_script.h"
#include "battle/building/support_script.h"
#include "battle/building/tower_button_script.h"
#include "battle/camera/mouse_rts.h"
#include "battle/game.h"
#include "battle/ground/ground_tile_script.h"
#include "battle/ground/spawn_point_script.h"
#include "battle/towers/tower_script.h"
#include "battle/tutorial/level_tutorial.h"
#include "core/game_state.h"
#include "core/object_pool_manager.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_analytics.h"
#include "core/utils_state.h"
#include "core/utils_towers.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/text_label.h"

namespace Mox {

namespace Utils = Common::Utils;
using Utils::MineType;
using Utils::SupportType;
using Utils::TowerType;
using Effect = Common::ObjectPoolManager::EffectType;
using Menu = BuildMenu::MenuType;
using Common::AchievementKey;

namespace {

// Passed to the new tower as XP, and cast to int for the label that floats over its tile.
constexpr double StartingXP = 200;
/// This many traps going off in one level earn an achievement.
constexpr int TrapsForAchievement = 12;
constexpr float TrapShake = 3;

// Where the tutorial arrow points inside the ring (the ring's builder lays the buttons out so
// that these land on them).
constexpr RingButtonSpot ArrowIceButton{{-139, 108, 0}, true};
// Each x and y is added to the tile's position, so for a tile at (100, 200) the fire spot is (75,
// 343). The z goes unused, because PointTutorialArrow keeps the arrow's own depth.
constexpr RingButtonSpot ArrowFireButton{{-25, 143, 0}};
constexpr RingButtonSpot ArrowRangeButton{{45, -117, 0}};
constexpr RingButtonSpot ArrowLightningButton{{45, 143, 0}};
constexpr RingButtonSpot ArrowUpgradeButton{{15, 98, 0}};
constexpr RingButtonSpot ArrowTrapButton{{-50, 75, 0}};
// Those places lie a little up and to the right of the buttons' middles; drawn this much further
// out, the arrow's tip rests on a button's rim and its head leaves the picture in sight. The ice
// button's upper right neighbour is the fire button, which the head would cover, so the arrow
// comes to it from the upper left, where the ring leaves open ground (its place mirrored to
// match).
constexpr float ArrowReachOnButton = 28;

const char* MineName(MineType type) {
    // Indexed by the enum's numeric value, so the order must match MineType, and a new mine type
    // needs its name at the same place.
    constexpr const char* Names[] = {"Damage", "Freeze", "Acid", "Sticky", "Exploded", "None"};
    return Names[static_cast<int>(type)];
}

// Joins the mode and the kind of log into one event name: a survival level with buildOrder set
// gives "Game - Survival Build Order". It reads gameState unchecked, so a level has to be running.
std::string ActionsEvent(bool buildOrder) {
    const bool survival = Utils::gameState->SurvivalMode;
    return std::string("Game - ") + (survival ? "Survival" : "Campaign") +
           (buildOrder ? " Build Order" : " Actions");
}

void LogAction(std::string_view parameter, std::string_view value) {
    Utils::LogEvent(ActionsEvent(false), parameter, value, false, true);
}

/// The first four buildings of each sort also go into the level's build order.
void LogBuildOrder(std::string_view built, int count, std::string_view name) {
    // The count becomes part of the parameter, such as "Tower Built 4" for the fourth; a fifth
    // building logs nothing here.
    if (count <= 4)
        Utils::LogEvent(ActionsEvent(true), std::string(built) + " " + std::to_string(count), name, false,
                        true);
}

// At level 3 the result is the type's name followed by ": L3". Building, selling and upgrading
// share this form, so their log values can be compared.
std::string TowerAtLevel(TowerType type, int level) {
    return std::string(Utils::TowerTypeName(type)) + ": L" + std::to_string(level);
}

}  // namespace

// Without player data the answer is yes, so a first tap then shows information and spends nothing.
bool Game::TwoTap() const {
    return !Utils::playerData || Utils::playerData->TwoTapBuildMenu;
}

// Shows the arrow at the given place plus the offsets. An empty text key hides its labels, so a
// text left from an earlier step does not stay on.
void Game::MoveTutorialArrow(glm::vec3 newPosition, float xOffset, float yOffset, bool keepZ,
                             std::string_view textLocalizeKey) {
    if (!TutorialArrow) return;
    const float z = keepZ ? TutorialArrow->Position().z : newPosition.z;
    TutorialArrow->SetPosition({newPosition.x + xOffset, newPosition.y + yOffset, z});
    TutorialArrow->SetActive(true);
    // Each move starts from no extra reach; a caller that wants the arrow further out has to set
    // the reach after this call.
    SetTutorialArrowReach(*TutorialArrow, 0);
    std::vector<engine::TextLabel*> labels;
    TutorialArrow->GetComponentsInChildren(labels, true);
    for (engine::TextLabel* label : labels) {
        label->Object().SetActive(!textLocalizeKey.empty());
        if (!textLocalizeKey.empty()) label->SetTerm(textLocalizeKey);
    }
}

// With no tile the arrow stays as it was, neither moved nor hidden.
void Game::PointTutorialArrow(const GroundTileScript* tile, glm::vec3 offset, std::string_view term) {
    if (tile) MoveTutorialArrow(tile->Object().Position(), offset.x, offset.y, true, term);
}

void Game::PointTutorialArrowAt(int x, int y, glm::vec3 offset, std::string_view term) {
    PointTutorialArrow(GetTile(x, y), offset, term);
}

// The order matters: pointing sets the reach back to 0, so the button's reach can only be set
// afterwards. It is set just when both arrow and tile exist, that is, when the arrow has really
// moved.
void Game::PointTutorialArrowAtButton(const GroundTileScript* tile, RingButtonSpot spot,
                                      std::string_view term) {
    PointTutorialArrow(tile, spot.offset, term);
    if (TutorialArrow && tile) SetTutorialArrowReach(*TutorialArrow, ArrowReachOnButton, spot.fromLeft);
}

void Game::ShowBuildDust(const GroundTileScript& tile) {
    if (auto* pool = Utils::gameState->ObjectPool) {
        // Takes the tile's local position to suit the local effect call, and flattens its depth to
        // 0.
        const glm::vec3 at = tile.Object().LocalPosition();
        pool->ShowLocalParticleEffect(Effect::Dig_Dust, {at.x, at.y, 0}, 0);
    }
}

// ---- Selecting ----

void Game::SelectTile(GroundTileScript& tile) {
    // Opens the ring that suits what stands on the tile. The guards come first and end in
    // DeselectAll, so a refused tap also drops an earlier selection.
    Common::GameState& level = *Utils::gameState;
    if (level.tutorial01_ShowDigHelp) return DeselectAll();
    // While a lesson waits for a certain tile, a tap elsewhere selects nothing. With a lesson on
    // (4, 2), a tap on (4, 3) is turned away because one differing coordinate is enough.
    if (const auto lesson = WaitingLessonTile(level); lesson && (tile.X != lesson->x || tile.Y != lesson->y))
        return DeselectAll();
    // A second tap on the selected tile closes its ring again.
    if (&tile == selectedTile || &tile == ActiveEndTile) return DeselectAll();

    // Set before any menu is shown, since the Show...Menu methods below read selectedTile and do
    // nothing while it is null.
    selectedTile = &tile;
    if (spawnPoint) spawnPoint->CancelDigMode();
    // Hidden for now; ShowTowerUpgradeMenu brings it back on the upgrade button if that button can
    // be used.
    if (level.tutorial02_UpgradeATower && TutorialArrow) TutorialArrow->SetActive(false);
    if (cameraScrollScript) cameraScrollScript->AutoScroll(tile.Object().Position().y, 0.5f);

    // Dug ground takes traps. Dug stone is left out and goes on to the tower branches below, like
    // ground that is not dug.
    if (tile.Dug && tile.TileType != Utils::TileType::Stone) {
        if (tile.IsLava()) {
            DeselectAll();
        } else if (!tile.CurrentMine) {
            ShowTrapBuildMenu();
        } else if (tile.CurrentMine->CurrentType == MineType::Exploded) {
            // A trap that has gone off still fills CurrentMine, so the tile offers neither a new
            // trap nor an upgrade.
            DeselectAll();
        } else {
            ShowTrapUpgradeMenu();
        }
    } else if (!tile.CurrentTower && !tile.CurrentSupport) {
        ShowTowerBuildMenu();
    } else if (tile.CurrentSupport || tile.CurrentTower->HasPowerCrystal() || !level.PowerOrbMode) {
        // The support is tested first: without one, the branch above guarantees a tower, so
        // CurrentTower can be read here.
        ShowTowerUpgradeMenu();
    } else {
        // Only a tower without a crystal gets here, and only in PowerOrbMode: the tap places the
        // orb and opens no ring.
        AddPowerOrb(*tile.CurrentTower, true, true);
    }
    // The ring's lower buttons reach further down than the tile: once the view has brought the
    // tile in, it goes on until they stand clear of the item bar too, so that none is hidden
    // under it or has its taps taken by it.
    if (cameraScrollScript && buildMenu && buildMenu->IsActive() && buildMenu->SelectedTile == &tile)
        cameraScrollScript->ThenScrollAboveBars(tile.Object().Position().y - buildMenu->ReachBelow());
    // Kept until after the branches, which have to see PowerOrbMode as it was when the tile was
    // tapped.
    HidePowerOrbSelectionMode();
    Rest().DeselectItems();
}

void Game::ShowTowerBuildMenu() {
    if (!buildMenu || !selectedTile) return;
    buildMenu->Show(selectedTile, Menu::DefenceTowers);
    buildMenu->HideRangeCircle();
    const Common::GameState& level = *Utils::gameState;
    // At most one lesson is pointed at, the first whose flag is set. The first level's lessons
    // bring a text for the arrow, the third level's pass none.
    if (level.tutorial01_BuildIceTower)
        PointTutorialArrowAtButton(selectedTile, ArrowIceButton, "Tutorial/Arrow_TapToSelectTower");
    else if (level.tutorial01_BuildFireTower)
        PointTutorialArrowAtButton(selectedTile, ArrowFireButton, "Tutorial/Arrow_TapToSelectTower");
    else if (level.tutorial03_BuildIce)
        PointTutorialArrowAtButton(selectedTile, ArrowIceButton);
    else if (level.tutorial03_BuildRange)
        PointTutorialArrowAtButton(selectedTile, ArrowRangeButton);
    else if (level.tutorial03_BuildLightning)
        PointTutorialArrowAtButton(selectedTile, ArrowLightningButton);
}

void Game::ShowTowerUpgradeMenu() {
    if (!buildMenu || !selectedTile) return;
    buildMenu->Show(selectedTile, Menu::Upgrades);
    // SelectTile has already hidden the arrow, so while the basic upgrade is missing or disabled
    // nothing points at it.
    if (Utils::gameState->tutorial02_UpgradeATower && buildMenu->BasicUpgradeButton->IsActive() &&
        buildMenu->BasicUpgradeButton->Enabled())
        PointTutorialArrowAtButton(selectedTile, ArrowUpgradeButton);
}

void Game::ShowTrapBuildMenu() {
    if (!buildMenu || !selectedTile) return;
    buildMenu->Show(selectedTile, Menu::Mines);
    buildMenu->HideRangeCircle();
    if (Utils::gameState->tutorial05_BuildTrap) PointTutorialArrowAtButton(selectedTile, ArrowTrapButton);
}

// Uses the same Upgrades page as towers and supports. SelectTile calls it just for a trap that has
// not gone off.
void Game::ShowTrapUpgradeMenu() {
    if (!buildMenu || !selectedTile) return;
    buildMenu->Show(selectedTile, Menu::Upgrades);
    buildMenu->HideRangeCircle();
}

void Game::DeselectTiles() {
    if (selectedTile) {
        // Cleared before the ring is hidden, so that a tap on a button of the closing ring is
        // refused by BuildMenuButton.
        selectedTile = nullptr;
        if (buildMenu) buildMenu->Hide(false);
        // A closed ring needs no room.
        if (cameraScrollScript) cameraScrollScript->ForgetScrollAboveBars();
    }
    // Done even when no tile was selected, so the arrow finds its way back to the current lesson
    // in each case.
    ReturnTutorialArrow();
}

// Brings the arrow from a ring button back to the tile or tower the lesson is about. It goes by
// the lesson flags, so they must be changed before the call. With neither lesson active only the
// reach is reset and the arrow stays where it is.
void Game::ReturnTutorialArrow() {
    const Common::GameState& level = *Utils::gameState;
    if (TutorialArrow) SetTutorialArrowReach(*TutorialArrow, 0);
    if (const auto lesson = WaitingLessonTile(level))
        PointTutorialArrowAt(lesson->x, lesson->y, ArrowOnTile);
    else if (level.tutorial02_UpgradeATower)
        MoveTutorialArrow(level.tutorial02_UpgradeATowerPosition, ArrowOnTower.x, ArrowOnTower.y, true);
}

// ---- The ring's buttons ----

void Game::BuildMenuButton(const std::string& name) {
    // With no tile selected the ring is closing: what is left of it answers nothing.
    if (!buildMenu || !buildMenu->SelectedTile || !selectedTile) return;
    // Each row of the table sets exactly one of the three types and leaves the others at None; the
    // loop tests tower, then support, and takes what is left as a trap.
    struct Entry {
        const char* name;
        TowerType tower;
        SupportType support;
        MineType mine;
    };
    // The names must equal the ring's button names to the letter, as they are compared as text. A
    // new building button needs its row here to be answered.
    static constexpr Entry Builds[] = {
        {"IceButton", TowerType::IceBolt, SupportType::None, MineType::None},
        {"FireButton", TowerType::Fire, SupportType::None, MineType::None},
        {"LightningButton", TowerType::Lightning, SupportType::None, MineType::None},
        {"EarthButton", TowerType::Earth, SupportType::None, MineType::None},
        {"DamageButton", TowerType::None, SupportType::Damage, MineType::None},
        {"XPButton", TowerType::None, SupportType::XP, MineType::None},
        {"RangeButton", TowerType::None, SupportType::Range, MineType::None},
        {"GoldButton", TowerType::None, SupportType::Gold, MineType::None},
        {"LandMineButton", TowerType::None, SupportType::None, MineType::Damage},
        {"FreezeMineButton", TowerType::None, SupportType::None, MineType::Freeze},
        {"AcidMineButton", TowerType::None, SupportType::None, MineType::Acid},
        {"StickyMineButton", TowerType::None, SupportType::None, MineType::Sticky},
    };
    for (const Entry& entry : Builds) {
        if (name != entry.name) continue;
        if (entry.tower != TowerType::None) {
            // A tower locked in this level is passed over in silence, and the return below still
            // ends the search.
            if (!Utils::gameState->LevelDefinition.IsTowerLocked(entry.tower)) BuyTower(entry.tower);
        } else if (entry.support != SupportType::None) {
            BuySupport(entry.support);
        } else {
            BuyMine(entry.mine);
            // BuyMine does not refresh the labels itself, while the tower and support paths do so
            // on their own.
            UpdateLabels();
        }
        return;
    }
    // Both names stand for the first upgrade: one is the basic button, the other the first of a
    // pair whose second asks for upgrade 2.
    if (name == "BasicUpgradeButton" || name == "UpgradeTowerButton1")
        UpgradeTower(1);
    else if (name == "UpgradeTowerButton2")
        UpgradeTower(2);
    else if (name == "BuildMenuSellButton")
        SellTower();
    else if (name == "BuildMenuInfoButton")
        ShowUpgradeHelp();
}

// ---- Building ----

void Game::BuyTower(TowerType type) {
    // Runs once per tap. With two taps switched on, the first tap shows the tower's card and
    // returns; the second finds that card showing and goes on to pay and build. Tapping another
    // tower in between shows that one's card instead.
    if (!buildMenu || !buildMenu->SelectedTile) return;
    GroundTileScript& tile = *buildMenu->SelectedTile;
    if (tile.HasBuilding()) return;
    Common::GameState& level = *Utils::gameState;
    if (TwoTap() && !buildMenu->ShowingTower(type, 1)) {
        // The neighbours' support types go in a fixed order. For tile (3, 5) they are read from
        // (3, 4), (4, 5), (3, 6) and (2, 5).
        buildMenu->ShowTowerInfoForNew(
            type, 1, false, GetTileSupportType(tile.X, tile.Y - 1), GetTileSupportType(tile.X + 1, tile.Y),
            GetTileSupportType(tile.X, tile.Y + 1), GetTileSupportType(tile.X - 1, tile.Y));
        if (level.tutorial01_BuildIceTower)
            PointTutorialArrowAtButton(&tile, ArrowIceButton, "Tutorial/Arrow_TapAgainToBuild");
        else if (level.tutorial01_BuildFireTower)
            PointTutorialArrowAtButton(&tile, ArrowFireButton, "Tutorial/Arrow_TapAgainToBuild");
        return;
    }
    // CanBuild has to agree before level.BuyTower is reached, as that call makes the purchase. If
    // either refuses, the ring stays open.
    if (!buildMenu->CanBuild(type) || !level.BuyTower(type, buildMenu->GetBuyPrice(type))) return;

    Rest().PlayGameSound("PlaceTower");
    ShowBuildDust(tile);
    // With the relic upgrade, an orb lying in the ground goes into the tower built over it.
    const bool takesTileOrb = Utils::playerSave->PowerOrbPickupBonus && tile.HasPowerOrb();
    // The orb leaves the ground before the tower exists, so takesTileOrb remembers it until
    // AddPowerOrb can hand it over.
    if (takesTileOrb) tile.UsePowerOrb();
    if (!towerTemplate || !TowerParentTransform) return;
    engine::SceneObject& object = towerTemplate(*TowerParentTransform);
    auto* tower = object.GetComponent<TowerScript>();
    tower->Activate(type, &tile, TowerParentTransform);
    // Listed before AfterTowerBuilt, whose achievement check walks allTowers and would otherwise
    // miss the new tower.
    allTowers.push_back(tower);
    if (takesTileOrb) AddPowerOrb(*tower, false, false);
    AfterTowerBuilt(*tower, tile);
}

// Does the bookkeeping for a tower that is already active and in allTowers: logs, statistics,
// bridges, diggable tiles, bonuses and achievements. The selection is dropped near the end, and
// only then does the lesson move on.
void Game::AfterTowerBuilt(TowerScript& tower, GroundTileScript& tile) {
    Common::GameState& level = *Utils::gameState;
    const TowerType type = tower.Type;
    LogAction("Tower Built", TowerAtLevel(type, 1));
    LogBuildOrder("Tower Built", level.GeTowerCount(), Utils::TowerTypeName(type));
    if (Utils::playerData) Utils::playerData->IncrementTowersBuilt(type);
    UpdateLabels();
    UpdateBridges(tile, true);
    SetDigableTiles();
    // The save decides by tower type whether the bonus is due; the label shows the same 200 the
    // tower receives.
    if (Utils::playerSave->GiveStartingXP(type)) {
        tower.GiveBonusXP(StartingXP);
        Rest().ShowResourceLabel(ResourceLabel::XP, static_cast<int>(StartingXP), 0,
                                 tile.Object().LocalPosition());
    }
    UpdateStackingBonuses();
    CheckBuildAchievements(true, false, false, false);
    DeselectAll();
    MoveLessonOnAfterBuilding(tower);
}

// Moves at most one step for each tower. In the third level the ice tower switches on the range
// step, BuySupport ends that one and switches on lightning, and a tower ends it here.
void Game::MoveLessonOnAfterBuilding(TowerScript& tower) {
    Common::GameState& level = *Utils::gameState;
    if (level.tutorial01_BuildIceTower) {
        level.tutorial01_BuildIceTower = false;
        level.tutorial01_BuildFireTower = true;
        // The flags have been swapped by now, so the arrow goes to the fire tower's tile and not
        // back to the ice tower's.
        ReturnTutorialArrow();
        Rest().ShowTutorialScreen("Level_01_FireTower");
        // Asked again after the swap to get the new lesson's tile; if there is none, or it is off
        // the map, the camera stays put.
        const auto next = WaitingLessonTile(level);
        if (GroundTileScript* tile = next ? GetTile(next->x, next->y) : nullptr; tile && cameraScrollScript)
            cameraScrollScript->AutoScroll(tile->Object().Position().y, 0.5f);
    } else if (level.tutorial01_BuildFireTower) {
        level.tutorial01_BuildFireTower = false;
        level.tutorial01_DigEnemies = true;
        if (spawnPoint) spawnPoint->ShowDigMode();
        Rest().ShowTutorialScreen("Level_01_Enemies");
    } else if (level.tutorial01_AffordTower) {
        level.tutorial01_AffordTower = false;
        Rest().CloseTutorialScreen();
    } else if (level.tutorial02_CanUpgradeTower) {
        // The tutorial part listens for the first tower that may be upgraded.
        Rest().WatchTowerUpgrade(tower);
    } else if (level.tutorial03_BuildIce) {
        level.tutorial03_BuildIce = false;
        level.tutorial03_BuildRange = true;
        ReturnTutorialArrow();
        Rest().ShowTutorialScreen("Level_03_BuildRange");
    } else if (level.tutorial03_BuildLightning) {
        level.tutorial03_BuildLightning = false;
        Rest().ShowTutorialScreen("Level_03_SupportSummary");
        if (TutorialArrow) TutorialArrow->SetActive(false);
        if (spawnPoint) spawnPoint->ShowDigMode();
    }
}

// Follows BuyTower's pattern of card first, then purchase, but also asks the menu whether the type
// is locked.
void Game::BuySupport(SupportType type) {
    if (!buildMenu || buildMenu->IsLocked(type) || !buildMenu->SelectedTile) return;
    GroundTileScript& tile = *buildMenu->SelectedTile;
    if (tile.HasBuilding()) return;
    if (TwoTap() && !buildMenu->ShowingSupport(type)) return buildMenu->ShowSupportInfoForNew(type);
    Common::GameState& level = *Utils::gameState;
    if (!buildMenu->CanBuild(type) || !level.BuySupport(type, buildMenu->GetBuyPrice(type))) return;

    Rest().PlayGameSound("PlaceTower");
    ShowBuildDust(tile);
    if (!supportTemplate || !SupportParentTransform) return;
    SupportScript& support = supportTemplate(*SupportParentTransform);
    support.Activate(type, &tile, SupportParentTransform);
    UpdateLabels();
    UpdateBridges(tile, true);
    LogAction("Support Built", Utils::GetTowerSupportName(type));
    LogBuildOrder("Support Built", level.GetSupportCount(), Utils::GetTowerSupportName(type));
    if (Utils::playerData) Utils::playerData->IncrementSupportBuilt();
    // Must come before the achievement check below, which looks for a surrounded support in
    // allSupport.
    allSupport.push_back(&support);
    CheckBuildAchievements(false, false, true, false);
    SetDigableTiles();
    DeselectAll();

    // The range step of the third level ends here, as it asks for a support, and hands on to the
    // lightning tower.
    if (level.tutorial03_BuildRange) {
        level.tutorial03_BuildRange = false;
        level.tutorial03_BuildLightning = true;
        ReturnTutorialArrow();
        Rest().ShowTutorialScreen("Level_03_BuildEarth");
    }
}

void Game::BuyMine(MineType type) {
    if (!buildMenu || buildMenu->IsLocked(type) || !buildMenu->SelectedTile) return;
    GroundTileScript& tile = *buildMenu->SelectedTile;
    // A trap that has gone off counts too, so its tile takes no second one.
    if (tile.CurrentMine) return;
    if (TwoTap() && !buildMenu->ShowingMine(type)) return buildMenu->ShowMineInfoForNew(type);
    Common::GameState& level = *Utils::gameState;
    if (!buildMenu->CanBuild(type) || !level.BuyTrap(buildMenu->GetBuyPrice(type))) return;

    Rest().PlayGameSound("PlaceTower");
    ShowBuildDust(tile);
    if (!mineTemplate || !MineParentActiveTransform) return;
    MineScript& mine = mineTemplate(*MineParentActiveTransform);
    mine.Parts = Parts;
    // The trap joins no list here; this pointer is how SellBuilding and the ring find it later.
    tile.CurrentMine = &mine;
    mine.Activate(type, MineParentActiveTransform, EffectsParentTransform, tile.Object().LocalPosition(),
                  &tile);
    // Ties the trap to HandleMineDetonated, which counts it and closes a ring still open on it.
    mine.MineDetonated.connect(sigc::mem_fun(*this, &Game::HandleMineDetonated));
    LogAction("Mine Built", MineName(type));
    if (Utils::playerData) Utils::playerData->IncrementTrapsBuilt();
    DeselectAll();

    // Building the trap is half the lesson: tutorial05_TrapSummary then waits until a trap goes
    // off.
    if (level.tutorial05_BuildTrap) {
        level.tutorial05_BuildTrap = false;
        level.tutorial05_TrapSummary = true;
        if (TutorialArrow) TutorialArrow->SetActive(false);
        Rest().CloseTutorialScreen();
        if (spawnPoint) spawnPoint->ShowDigMode();
    }
}

// ---- Selling ----

void Game::SellTower() {
    if (!buildMenu || !buildMenu->IsActive() || !buildMenu->SelectedTile) return;
    // Asks for confirmation in two-tap mode: the first tap shows the sell card, the second sells.
    // The sale covers supports and traps as well as towers.
    if (TwoTap() && !buildMenu->ShowingSellInfo()) return buildMenu->ShowSellInfo();
    SellBuilding(*buildMenu->SelectedTile);
}

void Game::ShowSale(const GroundTileScript& tile, ResourceLabel paid, int price) {
    ShowBuildDust(tile);
    Rest().ShowResourceLabel(paid, price, 0, tile.Object().LocalPosition());
    Rest().PlayGameSound("Sell");
}

// Needs an open ring on this very tile, because the price comes from the menu; SellTower makes
// sure of that.
void Game::SellBuilding(GroundTileScript& tile) {
    Common::GameState& level = *Utils::gameState;
    const int sell = buildMenu->Sell;
    if (TowerScript* tower = tile.CurrentTower) {
        LogAction("Tower Sold", TowerAtLevel(tower->Type, tower->Level));
        ShowSale(tile, ResourceLabel::Gold, sell);
        // Comes before ClearCurrentBuilding, while the tile still knows what stands on it.
        UpdateBridges(tile, false);
        level.SellTower(tower->Type, sell);
        // Out of the list before it is deactivated, so UpdateStackingBonuses below no longer finds
        // the sold tower there.
        std::erase(allTowers, tower);
        tile.ClearCurrentBuilding();
        DeselectAll();
        // The tile has already let go of the tower, so only the local pointer still leads to it.
        tower->Deactivate();
        SetDigableTiles();
        UpdateLabels();
        UpdateStackingBonuses();
    } else if (SupportScript* support = tile.CurrentSupport) {
        LogAction("Support Sold", Utils::GetTowerSupportName(support->Type));
        ShowSale(tile, ResourceLabel::Crystal, sell);
        UpdateBridges(tile, false);
        level.SellSupportTower(support->Type, sell);
        std::erase(allSupport, support);
        tile.ClearCurrentBuilding();
        DeselectAll();
        // Last use of the support: the list, the tile and the selection have let go of it by now.
        engine::Destroy(support->Object());
        SetDigableTiles();
        UpdateLabels();
    } else if (MineScript* mine = tile.CurrentMine) {
        LogAction("Mine Sold", MineName(mine->CurrentType));
        ShowSale(tile, ResourceLabel::Crystal, sell);
        // Towers and supports hand their refund to the level's sell calls; a trap has no such call
        // here, so its crystals are paid in directly.
        UpdateCrystal(sell, false);
        tile.CurrentMine = nullptr;
        DeselectAll();
        mine->Deactivate();
        engine::Destroy(mine->Object());
        UpdateLabels();
    }
}

// ---- Upgrading ----

void Game::UpgradeTower(int upgradeNumber) {
    // Works out the target from the button's number, then shows its card or buys it. A missing
    // target, a locked one or a tile without a tower ends it early.
    if (!buildMenu || !buildMenu->SelectedTile) return;
    GroundTileScript& tile = *buildMenu->SelectedTile;
    const TowerType target = buildMenu->GetUpgradeType(upgradeNumber);
    TowerScript* tower = tile.CurrentTower;
    Common::GameState& level = *Utils::gameState;
    if (target == TowerType::None || buildMenu->IsLocked(upgradeNumber) || !tower ||
        level.LevelDefinition.IsTowerLocked(target))
        return;
    const int newLevel = buildMenu->UpgradeLevel;
    // In two-tap mode the card must already show this same type and level, so a tap on the other
    // upgrade starts over with its own card.
    const bool confirmed = !TwoTap() || buildMenu->ShowingTower(target, newLevel);
    // With upgrades disabled the card is shown even in one-tap mode, and no gold is spent.
    if (!buildMenu->UpgradesEnabled || !confirmed) {
        buildMenu->ShowTowerInfoForUpgrade(target, newLevel, tower->CurrentDamageBonus() > 0,
                                           tower->CurrentRangeBonus() > 0, tower->HasPowerCrystal());
        return;
    }
    // Too little gold leaves the tower as it is and the ring open.
    if (!level.SpendGold(buildMenu->Cost)) return;
    Rest().PlayGameSound("Upgrade");
    if (auto* pool = level.ObjectPool) {
        const glm::vec3 at = tile.Object().LocalPosition();
        pool->ShowLocalParticleEffect(Effect::Upgrade, {at.x, at.y, -1}, -1);
    }
    // Has to come before the achievement checks, which read the tower's new type and level.
    tower->Upgrade(target, newLevel);
    UpdateBridgesAfterUpgrade(tile);
    if (level.tutorial02_UpgradeATower) {
        level.tutorial02_UpgradeATower = false;
        if (TutorialArrow) TutorialArrow->SetActive(false);
        Rest().CloseTutorialScreen();
    }
    LogAction("Tower Built", TowerAtLevel(target, newLevel));
    if (newLevel == 3 && Utils::IsAdvancedTowerType(target)) {
        CheckBuildAchievements(false, true, false, false);
        CheckMaxUpgradeAchievements();
    }
    UpdateLabels();
    DeselectAll();
}

// Called after an advanced tower reaches level 3, which alone earns the first achievement. The
// second needs all eight advanced types standing at level 3 at the same time.
void Game::CheckMaxUpgradeAchievements() {
    if (!Utils::playerData) return;
    Common::PlayerData& data = *Utils::playerData;
    data.UnlockAchievement(AchievementKey::MaxTowerUpgrade_1);
    if (data.HasAchievement(AchievementKey::MaxTowerUpgrade_8)) return;
    constexpr TowerType Advanced[] = {TowerType::FrostBolt, TowerType::LongBolt,  TowerType::Rapid,
                                      TowerType::FireBomb,  TowerType::Branching, TowerType::Charging,
                                      TowerType::Splash,    TowerType::Concussion};
    for (TowerType kind : Advanced) {
        const bool standing = std::any_of(allTowers.begin(), allTowers.end(), [&](const TowerScript* t) {
            return t->IsActive() && t->Type == kind && t->Level == 3;
        });
        // One missing type is enough to stop: with seven of the eight finished, nothing more is
        // unlocked.
        if (!standing) return;
    }
    data.UnlockAchievement(AchievementKey::MaxTowerUpgrade_8);
}

// The info button works as a switch: it opens the card, or closes it if it is already open. For a
// tower the open card is known by type and level, for supports and traps by the button being
// selected.
void Game::ShowUpgradeHelp() {
    if (!buildMenu || !buildMenu->SelectedTile) return;
    const GroundTileScript& tile = *buildMenu->SelectedTile;
    if (const TowerScript* tower = tile.CurrentTower) {
        if (!buildMenu->ShowingTower(tower->Type, tower->Level))
            return buildMenu->ShowActiveTowerInfo(*tower);
    } else if (const SupportScript* support = tile.CurrentSupport) {
        if (!buildMenu->BuildMenuInfoButton->Selected())
            return buildMenu->ShowActiveSupportInfo(support->Type);
    } else if (const MineScript* mine = tile.CurrentMine) {
        if (!buildMenu->BuildMenuInfoButton->Selected())
            return buildMenu->ShowActiveMineInfo(mine->CurrentType);
    } else {
        return;
    }
    buildMenu->DeselectAllButtons();
    Rest().PlayGameSound("ButtonSmall");
}

// ---- Achievements and traps going off ----

void Game::CheckBuildAchievements(bool towerBuilt, bool towerUpgraded, bool supportBuilt, bool powerAdded) {
    // Each achievement is tested only after an event that can complete it and while it is not yet
    // held, which spares needless walks through the lists.
    if (!Utils::playerData) return;
    Common::PlayerData& data = *Utils::playerData;
    // Accepts null, so the answer for a neighbouring tile without a tower can be passed straight
    // in.
    auto finished = [](const TowerScript* t) {
        return t && t->IsActive() && Utils::IsAdvancedTowerType(t->Type) && t->Level == 3;
    };
    // A support with a finished advanced tower on each of its four sides.
    auto fullyUtilised = [&](const SupportScript* support) {
        const GroundTileScript* tile = TileOf(*support);
        // For a support on (3, 3) the towers must stand on (3, 4), (4, 3), (3, 2) and (2, 3).
        return tile && finished(CheckTileHasTower(tile->X, tile->Y + 1)) &&
               finished(CheckTileHasTower(tile->X + 1, tile->Y)) &&
               finished(CheckTileHasTower(tile->X, tile->Y - 1)) &&
               finished(CheckTileHasTower(tile->X - 1, tile->Y));
    };
    if ((towerUpgraded || supportBuilt) && !data.HasAchievement(AchievementKey::SupportFullyUtilised) &&
        std::any_of(allSupport.begin(), allSupport.end(), fullyUtilised))
        data.UnlockAchievement(AchievementKey::SupportFullyUtilised);
    // An upgrade is no reason to look here, since neither the tower's type nor its level counts.
    if ((towerBuilt || supportBuilt) && !data.HasAchievement(AchievementKey::TowerFullySupported) &&
        std::any_of(allTowers.begin(), allTowers.end(),
                    [](const TowerScript* t) { return t->IsActive() && t->HasAllSupportTypesConnected(); }))
        data.UnlockAchievement(AchievementKey::TowerFullySupported);
    // A newly built tower is left out of the reasons, as it starts at level 1 and this asks for an
    // advanced one at level 3.
    if ((towerUpgraded || powerAdded || supportBuilt) &&
        !data.HasAchievement(AchievementKey::FullPotential) &&
        std::any_of(allTowers.begin(), allTowers.end(), [&](const TowerScript* t) {
            return finished(t) && t->HasPowerCrystal() && t->HasAllSupportTypesConnected();
        }))
        data.UnlockAchievement(AchievementKey::FullPotential);
}

void Game::HandleMineDetonated(MineScript* mine) {
    Rest().ShakeCamera(TrapShake);
    Common::GameState& level = *Utils::gameState;
    // The count goes up even without player data, because the increment is evaluated first. The
    // twelfth trap is the first to pass the test.
    if (++level.MineDetonationCount >= TrapsForAchievement && Utils::playerData)
        Utils::playerData->UnlockAchievement(AchievementKey::TrapExplosion_12);
    // The ring would otherwise go on offering to sell or explain a trap that is gone.
    if (buildMenu && buildMenu->IsActive() && buildMenu->SelectedTile &&
        buildMenu->SelectedTile->CurrentMine == mine)
        DeselectAll();
    if (level.tutorial05_TrapSummary) {
        level.tutorial05_TrapSummary = false;
        StartRoutine(ShowTutorialScreenLater("Level_05_TrapSummary", 1));
    }
    if (MineParentInactiveTransform) {
        mine->Object().SetParent(MineParentInactiveTransform, true);
        const glm::vec3 at = mine->Object().LocalPosition();
        // Under its new parent the trap keeps its x and y, while its depth is set to 0.
        mine->Object().SetLocalPosition({at.x, at.y, 0});
    }
}

}  // namespace Mox
