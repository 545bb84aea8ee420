/*
 * Turns what the player digs up into stock, lasting totals and feedback on the screen. A dug tile
 * enters through CollectResources, which works out the yield and hands it to the updater for that
 * resource; the updater changes the level state first and then refreshes whatever shows it. The
 * wasMined flag separates finds from other changes, and only finds count toward the player's mined
 * totals. Level state, save and player data are reached through shared globals that must be set
 * before a call, since most uses go unchecked.
 */
#include "battle/building/build_menu.h"
#include "battle/game.h"
#include "battle/ground/ground_tile_script.h"
#include "battle/hud/game_ui_script.h"
#include "battle/towers/tower_script.h"
#include "core/game_state.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_castle.h"
#include "core/utils_diamonds.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"

namespace Mox {

namespace Utils = Common::Utils;
using Utils::RelicType;
using Utils::TileType;

namespace {

// What a deposit of gold or crystal pays before the upgrades' extra.
constexpr int LargeDeposit = 100;
constexpr int SmallDeposit = 50;
/// With the scavenger's upgrade a gold deposit also pays a tenth of its worth in crystal.
constexpr int ScavengedCrystalPart = 10;

}  // namespace

// The flag is taken by reference, so the caller's own field in the save is changed. It is set
// before the screen opens, and every later call with that flag returns at once.
void Game::FirstFind(bool& seen, std::string_view screen) {
    if (seen) return;
    seen = true;
    Rest().ShowTutorialScreen(screen);
}

// Tile types without a case yield nothing. The tile is only read here, so a second call for the
// same tile would pay again.
void Game::CollectResources(GroundTileScript& gts) {
    auto& level = *Utils::gameState;
    auto& save = *Utils::playerSave;
    const glm::vec3 at = gts.Position();
    switch (gts.TileType) {
        case TileType::Gold:
        case TileType::GoldSmall: {
            const int base = gts.TileType == TileType::Gold ? LargeDeposit : SmallDeposit;
            // The upgrade's extra is reckoned from the base and added to it: with an extra of 15,
            // a large deposit pays 115.
            const int gold = base + save.GetExtraGoldMined(base);
            UpdateGold(gold, true);
            if (save.CrystalScavenger) {
                // Taken from the base, not from the raised gold amount: 10 crystal for a large
                // deposit, 5 for a small one.
                const int crystal = base / ScavengedCrystalPart;
                UpdateCrystal(crystal, true);
                Rest().ShowResourceLabel(ResourceLabel::GoldAndCrystal, gold, crystal, at);
            } else {
                Rest().ShowResourceLabel(ResourceLabel::Gold, gold, 0, at);
            }
            FirstFind(save.SeenGold, "Level_01_Gold");
            break;
        }
        case TileType::Crystal:
        case TileType::CrystalSmall: {
            const int base = gts.TileType == TileType::Crystal ? LargeDeposit : SmallDeposit;
            const int crystal = base + save.GetExtraCrystalMined(base);
            UpdateCrystal(crystal, true);
            Rest().ShowResourceLabel(ResourceLabel::Crystal, crystal, 0, at);
            FirstFind(save.SeenCrystal, "Level_03_Crystal");
            break;
        }
        case TileType::Relic:
            UpdateRelics(gts.TileType, gts.RelicType, gts.RelicNumber);
            Rest().ShowResourceLabel(ResourceLabel::Relic, gts.RelicNumber, level.RelicCount, at);
            if (GameUI) GameUI->ShowRelicEffect();
            break;
        case TileType::Diamond:
        case TileType::DiamondSmall:
            CollectDiamonds(gts.TileType == TileType::DiamondSmall, at);
            break;
        case TileType::Power:
            UpdatePowerCrystals(1, true);
            Rest().ShowResourceLabel(ResourceLabel::PowerCrystal, 1, 0, at);
            FirstFind(save.SeenPower, "Level_04_Power");
            break;
        case TileType::Map:
            // Set before UpdateLabels below, so that the labels are refreshed with the map already
            // counted as found.
            level.MapCollected = true;
            Rest().ShowResourceLabel(ResourceLabel::Map, 0, 0, at);
            if (GameUI) GameUI->ShowMapEffect();
            UpdateLabels();
            FirstFind(save.SeenMap, "Level_01_Map");
            break;
        default:
            break;
    }
}

void Game::CollectDiamonds(bool small, glm::vec3 at) {
    auto& level = *Utils::gameState;
    // Deeper levels pay more; survival pays as the campaign's last level does.
    int number = level.LevelDefinition.LevelNumber;
    if (number <= 0) number = Utils::LastCampaignLevel;
    // The divisions drop fractions: level 10 gives Range(52, 61) and level 3 gives Range(50, 57).
    int found = level.random.Range(number / 4 + 50, number / 2 + 56);
    // Halved after the roll, again dropping the fraction, so 57 becomes 28.
    if (small) found /= 2;
    int credited = found;
    if (Utils::HasJeweller) {
        // The label gets the amount before doubling, with its own x2 kind, while the credit below
        // is twice that: 28 found is shown as 28 and credited as 56.
        Rest().ShowResourceLabel(ResourceLabel::Diamondsx2, found, 0, at);
        credited = found * 2;
    } else {
        Rest().ShowResourceLabel(ResourceLabel::Diamonds, found, 0, at);
    }
    UpdateDiamonds(credited, true);
    // Tested here as well as inside FirstFind, because FirstFind sets the flag and UnlockItems
    // must run only on the first find.
    if (!Utils::playerSave->SeenDiamond) {
        FirstFind(Utils::playerSave->SeenDiamond, "Level_05_Diamond");
        Rest().UnlockItems();
    }
}

void Game::UpdateGold(double amount, bool wasMined) {
    auto& level = *Utils::gameState;
    level.SetGold(level.Gold() + amount);
    // Comes after the new amount is stored, because an open build menu judges again what can be
    // afforded.
    UpdateResourceUIElements();
    if (wasMined) Utils::playerData->AddTotalGoldMined(amount);
}

void Game::UpdateCrystal(int amount, bool wasMined) {
    auto& level = *Utils::gameState;
    level.SetCrystal(level.Crystal() + amount);
    UpdateResourceUIElements();
    if (wasMined) Utils::playerData->AddTotalCrystalMined(amount);
}

void Game::UpdateDiamonds(int amount, bool wasMined) {
    // Grows by every amount passed in, whatever wasMined says; only the player's total below
    // depends on the flag.
    Utils::gameState->DiamondsMined += amount;
    Utils::AddDiamonds(amount, false);
    Rest().UpdateItemAffordability();
    if (wasMined) Utils::playerData->AddTotalDiamondsMined(amount);
}

void Game::UpdatePowerCrystals(int amount, bool wasMined) {
    auto& level = *Utils::gameState;
    level.SetPowerCrystals(level.PowerCrystals() + amount);
    // Orbs that were not dug up stop here: they join the stock but give no experience and no
    // total.
    if (!wasMined) return;
    Utils::playerData->AddTotalPowerCrystalMined(amount);
    if (Utils::playerSave->PowerOrbXPBonus) GiveTowersPowerOrbXP();
}

// With the relic upgrade every orb dug up teaches each standing tower something.
void Game::GiveTowersPowerOrbXP() {
    constexpr double OrbXP = 200;
    for (TowerScript* tower : allTowers) {
        if (!tower || !tower->IsActive()) continue;
        tower->GiveBonusXP(OrbXP);
        // Only the floating label needs a tile to stand on; a tower without one has already
        // received its experience.
        if (tower->GroundTile)
            Rest().ShowResourceLabel(ResourceLabel::XP, static_cast<int>(OrbXP), 0,
                                     tower->GroundTile->Position());
    }
    // An open upgrade menu shows the upgrades the new experience allows.
    if (buildMenu && buildMenu->IsActive() && selectedTile && selectedTile->CurrentTower)
        buildMenu->Show(selectedTile, BuildMenu::MenuType::Upgrades);
}

// Marks the numbered piece, counts the relic and applies its price, a lasting boost to the
// enemies. The returned key is the banner text's, which CollectResources ignores.
std::string Game::UpdateRelics(TileType /*type*/, RelicType relicType, int relicNumber) {
    auto& level = *Utils::gameState;
    bool* pieces[] = {&level.Relic1, &level.Relic2, &level.Relic3, &level.Relic4};
    // Numbers run from 1 to 4, so piece 3 sets pieces[2], which is Relic3. The check keeps the
    // index inside the array; a number outside it marks no piece but still counts and still
    // strengthens the enemies.
    if (relicNumber >= 1 && relicNumber <= 4) *pieces[relicNumber - 1] = true;
    ++level.Relics;
    std::string key = StrengthenEnemies(relicType);
    UpdateResourceUIElements();
    FirstFind(Utils::playerSave->SeenRelic, "Level_01A_Relic");
    return key;
}

// Each known kind raises its own counter by one, so relics of the same kind add up: two Health
// relics leave skullEnemyHPBonus two higher.
std::string Game::StrengthenEnemies(RelicType relicType) {
    auto& level = *Utils::gameState;
    std::string key;
    switch (relicType) {
        case RelicType::Health:
            ++level.skullEnemyHPBonus;
            key = "Label/Relic_Health";
            break;
        case RelicType::Speed:
            ++level.skullEnemySpeedBonus;
            key = "Label/Relic_Speed";
            break;
        case RelicType::Number:
            ++level.skullEnemyCountBonus;
            key = "Label/Relic_Enemies";
            break;
        case RelicType::Gold:
            ++level.skullEnemyGoldBonus;
            key = "Label/Relic_Gold";
            break;
        default:
            break;
    }
    QueueRelicBanner(key);
    return key;
}

void Game::UpdateResourceUIElements() {
    UpdateLabels();
    // A closed menu is left alone, so its prices are not judged again from here until it is
    // active.
    if (buildMenu && buildMenu->IsActive()) buildMenu->UpdateAffordability();
}

}  // namespace Mox
