/*
 * Works out what the bought upgrades are worth. Relic upgrades are flags of the save reached
 * through a table of nodes, element upgrades are flags in the tree that Tree finds, and the
 * getters turn both into shares, multipliers or amounts for the battle. A bad index or an absent
 * tree leads to false, zero or an empty result, so callers see a player without that upgrade.
 * Nothing here charges stars or relics.
 */
#include <array>

#include "core/game_state.h"
#include "core/player_save.h"
#include "core/utils_state.h"
#include "core/utils_towers.h"

namespace Mox::Common {

namespace {

// A node's index is its position in the table, and prerequisites are such indices, with -1 for an
// unused slot: GoldBonus2 names 2 and 4, the FreezeTrapUpgrade and SupportXPBonus1 rows. Inserting
// or moving a row therefore means renumbering the prerequisites that point past it.
struct RelicNode {
    std::string_view key;
    int cost;
    int prerequisite1;
    int prerequisite2;
    bool PlayerSave::*owned;
};

using P = PlayerSave;

// The relic tree; its prices add up to the 72 relics of the game. Every node owns the flag its
// text names, so what the screen offers is what the player gets.
// clang-format off
constexpr std::array<RelicNode, 25> RelicNodes{{
    // text key, cost in relics, the two nodes that open it, the flag it owns
    {"Upgrade/Relic_GoldBonus1",              1, -1, -1, &P::GoldBonus1},
    {"Upgrade/Relic_DamageTrapUpgrade",       2, 0,  -1, &P::DamageTrapUpgrade},
    {"Upgrade/Relic_FreezeTrapUpgrade",       2, 1,  -1, &P::FreezeTrapUpgrade},
    {"Upgrade/Relic_SupportRangeBonus1",      3, 0,  -1, &P::SupportRangeBonus1},
    {"Upgrade/Relic_SupportXPBonus1",         3, 3,  -1, &P::SupportXPBonus1},
    {"Upgrade/Relic_GoldBonus2",              2, 2,  4,  &P::GoldBonus2},
    {"Upgrade/Relic_GoldMiningBonus1",        3, 5,  -1, &P::GoldMiningBonus1},
    {"Upgrade/Relic_StickyTrapUpgrade",       2, 6,  -1, &P::StickyTrapUpgrade},
    {"Upgrade/Relic_CrystalMiningBonus1",     3, 5,  -1, &P::CrystalMiningBonus1},
    {"Upgrade/Relic_SupportDamageBonus1",     3, 8,  -1, &P::SupportDamageBonus1},
    {"Upgrade/Relic_CrystalBonus1",           2, 7,  9,  &P::CrystalBonus1},
    {"Upgrade/Relic_AcidTrapUpgrade",         2, 10, -1, &P::AcidTrapUpgrade},
    {"Upgrade/Relic_GoldMiningBonus2",        4, 11, -1, &P::GoldMiningBonus2},
    {"Upgrade/Relic_SupportGoldBonus1",       3, 10, -1, &P::SupportGoldBonus1},
    {"Upgrade/Relic_CrystalMiningBonus2",     4, 13, -1, &P::CrystalMiningBonus2},
    {"Upgrade/Relic_RecycleRubble",           5, 12, 14, &P::RecycleTowers},
    {"Upgrade/Relic_XPSupportSellBonus",      3, 0,  -1, &P::XPSupportSellBonus},
    {"Upgrade/Relic_PowerOrbXPBonus",         2, 0,  -1, &P::PowerOrbXPBonus},
    {"Upgrade/Relic_CrystalScavenger",        2, 5,  -1, &P::CrystalScavenger},
    {"Upgrade/Relic_PowerOrbPickupBonus",     3, 5,  -1, &P::PowerOrbPickupBonus},
    {"Upgrade/Relic_EnemyGoldBonus",          4, 10, -1, &P::EnemyGoldBonus},
    {"Upgrade/Relic_PowerOrbBonus",           2, 10, -1, &P::PowerOrbPowerBonus},
    {"Upgrade/Relic_FreeFirstTrap",           3, 15, -1, &P::FreeFirstTrap},
    {"Upgrade/Relic_ReducedSupportInflation", 5, 15, -1, &P::ReducedSupportInflation},
    {"Upgrade/Relic_TreasureMapGold",         4, 22, 23, &P::TreasureMapGold},
}};
// clang-format on

// The two advanced kinds of each element, in tree order.
struct AdvancedKind {
    Utils::TowerType type;
    // The index that Tree takes, 0 for Ice to 3 for Earth.
    int tree;
    // Chooses between the tree's AdvancedTower1 and AdvancedTower2.
    bool first;
};
// Rapid, for instance, is owned when tree 1, Fire, has AdvancedTower1 set.
constexpr std::array<AdvancedKind, 8> AdvancedKinds{{
    {Utils::TowerType::FrostBolt, 0, true},
    {Utils::TowerType::LongBolt, 0, false},
    {Utils::TowerType::Rapid, 1, true},
    {Utils::TowerType::FireBomb, 1, false},
    {Utils::TowerType::Branching, 2, true},
    {Utils::TowerType::Charging, 2, false},
    {Utils::TowerType::Splash, 3, true},
    {Utils::TowerType::Concussion, 3, false},
}};

}  // namespace

// The pointer leads into the vector, so it must not be kept over a call that can grow it, such as
// CompleteArrays.
const TowerUpgrades* PlayerSave::Tree(int index) const {
    return index >= 0 && index < static_cast<int>(TowerUpgrades.size()) ? &TowerUpgrades[index] : nullptr;
}

int PlayerSave::GetTowerUpgradeIndex(Utils::SkillCategory category) {
    // The enum's numbers serve as tree indices, so the four elements must stay at 0 to 3 in the
    // order of TowerUpgrades.
    const int value = static_cast<int>(category);
    return value < 4 ? value : -1;
}

int PlayerSave::GetTotalPointsInTowerTree(Utils::SkillCategory category) const {
    const Common::TowerUpgrades* tree = Tree(GetTowerUpgradeIndex(category));
    if (tree == nullptr) return 0;
    int owned = 0;
    // The smaller of the tree's own count and NodeCount ends the loop.
    for (int i = 0; i < tree->SkillCount && i < Common::TowerUpgrades::NodeCount; ++i)
        owned += tree->GetByIndex(i);
    return owned;
}

std::optional<SkillDefinition> PlayerSave::GetRelicUpgradeDefinitionByIndex(int index) {
    // Valid indices are 0 to 24, the same range as in the two methods below.
    if (index < 0 || index >= static_cast<int>(RelicNodes.size())) return std::nullopt;
    const RelicNode& node = RelicNodes[index];
    // The key is a string_view, so a string is built from it for the definition.
    return SkillDefinition(index, Utils::SkillCategory::Relic, node.cost, node.prerequisite1,
                           node.prerequisite2, std::string(node.key), "IconName");
}

bool PlayerSave::GetRelicUpgradeByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(RelicNodes.size())) return false;
    // Reads the flag through the row's member pointer: index 15 gives RecycleTowers.
    return this->*RelicNodes[index].owned;
}

void PlayerSave::SetRelicUpgradeByIndex(int index, bool value) {
    if (index < 0 || index >= static_cast<int>(RelicNodes.size())) return;
    this->*RelicNodes[index].owned = value;
}

double PlayerSave::GetXPModifier(int index) const {
    const Common::TowerUpgrades* tree = Tree(index);
    if (tree == nullptr) return 0;
    // Bonuses add up and do not compound: the first two nodes give 0.10 + 0.15 = 0.25, and all
    // three give 0.30.
    double modifier = 0;
    if (tree->XPBonus1) modifier += 0.10;
    if (tree->XPBonus2) modifier += 0.15;
    if (tree->XPBonus3) modifier += 0.05;
    return modifier;
}

float PlayerSave::GetRangeModifier(int index) const {
    const Common::TowerUpgrades* tree = Tree(index);
    if (tree == nullptr) return 0;
    // The three nodes give 0.35 in all, more than the 0.30 that the XP, damage and cost sums
    // reach.
    float modifier = 0;
    if (tree->RangeBonus1) modifier += 0.10f;
    if (tree->RangeBonus2) modifier += 0.15f;
    if (tree->RangeBonus3) modifier += 0.10f;
    return modifier;
}

double PlayerSave::GetDamageModifier(int index) const {
    const Common::TowerUpgrades* tree = Tree(index);
    if (tree == nullptr) return 0;
    double modifier = 0;
    if (tree->DamageBonus1) modifier += 0.10;
    if (tree->DamageBonus2) modifier += 0.10;
    if (tree->DamageBonus3) modifier += 0.10;
    return modifier;
}

double PlayerSave::GetCostModifier(int index) const {
    const Common::TowerUpgrades* tree = Tree(index);
    if (tree == nullptr) return 0;
    double modifier = 0;
    if (tree->CostBonus1) modifier += 0.10;
    if (tree->CostBonus2) modifier += 0.15;
    if (tree->CostBonus3) modifier += 0.05;
    return modifier;
}

bool PlayerSave::HasStackingUpgrade(int index) const {
    const Common::TowerUpgrades* tree = Tree(index);
    // The null check comes first, so a missing tree counts as not owned.
    return tree != nullptr && tree->StackBonus;
}

bool PlayerSave::HasUltimateUpgrade(int index) const {
    const Common::TowerUpgrades* tree = Tree(index);
    return tree != nullptr && tree->Special2;
}

bool PlayerSave::HasAdvancedUpgrade(Utils::TowerType type) const {
    for (const AdvancedKind& kind : AdvancedKinds) {
        if (kind.type != type) continue;
        const Common::TowerUpgrades* tree = Tree(kind.tree);
        // A type appears in one row, so the first match decides; a type outside the table falls
        // through to false.
        return tree != nullptr && (kind.first ? tree->AdvancedTower1 : tree->AdvancedTower2);
    }
    return false;
}

bool PlayerSave::GiveStartingXP(Utils::TowerType type) const {
    const GameState* state = Utils::gameState.get();
    if (state == nullptr || !Utils::IsBasicTowerType(type)) return false;
    // Only the element's first tower standing, the one just built, starts ahead.
    const int tree = Utils::TowerElement(type);
    const Common::TowerUpgrades* upgrades = Tree(tree);
    // The count includes the new tower: the first Ice tower gives 1 and qualifies, a second gives
    // 2 and does not. If none is left standing, the next one built qualifies again.
    return state->TowersStanding(tree) == 1 && upgrades != nullptr && upgrades->StartingXPBonus;
}

int PlayerSave::GetExtraGoldMined(int baseAmount) const {
    double extra = 0;
    if (GoldMiningBonus1) extra += baseAmount * 0.2;
    if (GoldMiningBonus2) extra += baseAmount * 0.3;
    // The cut to a whole number comes after the sum: a base of 9 with both upgrades gives 1.8 +
    // 2.7 = 4.5 and so 4, where cutting the parts one by one would give 3.
    return static_cast<int>(extra);
}

int PlayerSave::GetExtraCrystalMined(int baseAmount) const {
    double extra = 0;
    if (CrystalMiningBonus1) extra += baseAmount * 0.2;
    if (CrystalMiningBonus2) extra += baseAmount * 0.3;
    // Small amounts can yield nothing: a base of 4 with the first upgrade alone gives 0.8, cut to
    // 0.
    return static_cast<int>(extra);
}

double PlayerSave::GetEnemyGoldModifier() const {
    // The result is a factor, so the plain case is 1.0 and not 0.
    return EnemyGoldBonus ? 1.1 : 1.0;
}
double PlayerSave::GetSupportDamageBonus() const {
    // The upgrade replaces the base share and is not added to it: 0.5 in place of 0.3. The next
    // three getters work the same way.
    return SupportDamageBonus1 ? 0.5 : 0.3;
}
double PlayerSave::GetSupportRangeBonus() const {
    return SupportRangeBonus1 ? 0.5 : 0.3;
}
double PlayerSave::GetSupportXPBonus() const {
    return SupportXPBonus1 ? 0.75 : 0.5;
}
double PlayerSave::GetSupportGoldBonus() const {
    return SupportGoldBonus1 ? 0.3 : 0.2;
}
double PlayerSave::GetDamageMineDamage() const {
    // A third more with the upgrade, 400 against 300; the freeze duration below grows by the same
    // ratio, 20 against 15.
    return DamageTrapUpgrade ? 400 : 300;
}
double PlayerSave::GetFreezeMineDuration() const {
    return FreezeTrapUpgrade ? 20 : 15;
}
double PlayerSave::GetStickySlowdownAmount() const {
    return 0.35;
}
float PlayerSave::GetPowerOrbDamageBonus() const {
    // Both orb bonuses hang on the one flag PowerOrbPowerBonus, which doubles the part above 1:
    // from 0.15 to 0.3 for damage and from 0.3 to 0.6 for speed.
    return PowerOrbPowerBonus ? 1.3f : 1.15f;
}
float PlayerSave::GetPowerOrbSpeedBonus() const {
    return PowerOrbPowerBonus ? 1.6f : 1.3f;
}

}  // namespace Mox::Common
