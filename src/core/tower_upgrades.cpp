/*
 * Describes the sixteen nodes of an upgrade tree and maps each node number to the flag that
 * records its purchase. The number is the shared key: it selects the price and prerequisites in
 * ElementNodes and the member in FlagOf, so both must keep the same order. Reading, setting, point
 * counting and resetting all go through FlagOf, which picks the flag for nodes 14 and 15 by the
 * tree's category.
 */
#include "core/tower_upgrades.h"

#include <array>
#include <string_view>

namespace Mox::Common {

namespace {

using Utils::SkillCategory;

// The prerequisites are row numbers in ElementNodes, with -1 for none. Row 5, StartingXPBonus,
// names rows 3 and 4, CostBonus1 and DamageBonus1.
struct ElementNode {
    std::string_view name;  // nodes 14 and 15 are named by element, see below
    int cost;
    int prerequisite1;
    int prerequisite2;
};

// The four element trees share one shape; their prices add up to 54 stars each.
// clang-format off
constexpr std::array<ElementNode, TowerUpgrades::NodeCount> ElementNodes{{
    // name after the tree's prefix, cost in stars, the two nodes that open it
    {"XPBonus1",        1, -1, -1},
    {"XPBonus2",        2, 0,  -1},
    {"RangeBonus1",     2, 0,  -1},
    {"CostBonus1",      3, 1,  -1},
    {"DamageBonus1",    3, 2,  -1},
    {"StartingXPBonus", 3, 3,  4},
    {"AdvancedTower1",  3, 5,  -1},
    {"AdvancedTower2",  4, 5,  -1},
    {"CostBonus2",      4, 6,  -1},
    {"RangeBonus2",     3, 7,  -1},
    {"Special1",        4, 8,  9},
    {"StackBonus",      4, 10, -1},
    {"DamageBonus2",    4, 10, -1},
    {"Special2",        5, 11, 12},
    {"",                3, 13, -1},
    {"",                6, 13, -1},
}};
// clang-format on

bool IsElement(SkillCategory category) {
    return category == SkillCategory::Ice || category == SkillCategory::Fire ||
           category == SkillCategory::Lightning || category == SkillCategory::Earth;
}

// Ice and Fire save on cost at node 14, Lightning and Earth gain experience.
bool NodeFourteenIsCost(SkillCategory category) {
    return category == SkillCategory::Ice || category == SkillCategory::Fire;
}

// Ice and Earth hit harder at node 15, Fire and Lightning reach further.
bool NodeFifteenIsDamage(SkillCategory category) {
    return category == SkillCategory::Ice || category == SkillCategory::Earth;
}

}  // namespace

std::optional<SkillDefinition> TowerUpgrades::GetSkillDefinition(int index) const {
    if (index < 0 || index >= NodeCount) return std::nullopt;
    // The rows of AdvancedTower1, AdvancedTower2, Special1 and Special2, which only element trees
    // offer. Moving a row means changing these numbers too.
    const bool elementOnly = index == 6 || index == 7 || index == 10 || index == 13;
    if (elementOnly && !IsElement(SkillCategory)) return std::nullopt;
    const ElementNode& node = ElementNodes[index];
    std::string name(node.name);
    if (index == 14) name = NodeFourteenIsCost(SkillCategory) ? "CostBonus3" : "XPBonus3";
    if (index == 15) name = NodeFifteenIsDamage(SkillCategory) ? "DamageBonus3" : "RangeBonus3";
    // For the Fire tree, index 14 gives the key "Upgrade/Fire_CostBonus3" with cost 3 and
    // prerequisite 13.
    return SkillDefinition(index, SkillCategory, node.cost, node.prerequisite1, node.prerequisite2,
                           GetSkillPrefix() + name, "IconName");
}

std::string TowerUpgrades::GetSkillPrefix() const {
    // Here the bare name is the member; before "::" the language looks up only types and
    // namespaces, so the case labels find the enum.
    switch (SkillCategory) {
        case SkillCategory::Ice:
            return "Upgrade/Ice_";
        case SkillCategory::Fire:
            return "Upgrade/Fire_";
        case SkillCategory::Lightning:
            return "Upgrade/Lightning_";
        default:
            return "Upgrade/Earth_";
    }
}

// Returns a pointer into this object, or null for a number outside 0 to 15.
bool* TowerUpgrades::FlagOf(int index) {
    switch (index) {
        case 0:
            return &XPBonus1;
        case 1:
            return &XPBonus2;
        case 2:
            return &RangeBonus1;
        case 3:
            return &CostBonus1;
        case 4:
            return &DamageBonus1;
        case 5:
            return &StartingXPBonus;
        case 6:
            return &AdvancedTower1;
        case 7:
            return &AdvancedTower2;
        case 8:
            return &CostBonus2;
        case 9:
            return &RangeBonus2;
        case 10:
            return &Special1;
        case 11:
            return &StackBonus;
        case 12:
            return &DamageBonus2;
        case 13:
            return &Special2;
        case 14:
            return NodeFourteenIsCost(SkillCategory) ? &CostBonus3 : &XPBonus3;
        case 15:
            return NodeFifteenIsDamage(SkillCategory) ? &DamageBonus3 : &RangeBonus3;
        default:
            return nullptr;
    }
}

bool TowerUpgrades::GetByIndex(int index) const {
    // The cast only lets the lookup be shared; nothing is written through the pointer.
    const bool* flag = const_cast<TowerUpgrades*>(this)->FlagOf(index);
    return flag != nullptr && *flag;
}

void TowerUpgrades::SetByIndex(int index, bool value) {
    // An unknown index is ignored.
    if (bool* flag = FlagOf(index)) *flag = value;
}

int TowerUpgrades::GetTotalPointsSpent() const {
    // Counts one point per unit on top of the node prices. With nodes 0, 1 and 2 bought and a
    // value of 2 here, the total is 2 + 1 + 2 + 2 = 7.
    int points = UnlockDamageBonus1;
    for (int i = 0; i < SkillCount && i < NodeCount; ++i) {
        if (GetByIndex(i)) points += ElementNodes[i].cost;
    }
    return points;
}

// Clears purchases only; the category and SkillCount stay.
void TowerUpgrades::Reset() {
    for (int i = 0; i < NodeCount; ++i)
        SetByIndex(i, false);
    // Nodes 14 and 15 point at one flag each by element; clear the other pair too.
    XPBonus3 = RangeBonus3 = DamageBonus3 = CostBonus3 = false;
    UnlockDamageBonus1 = 0;
}

}  // namespace Mox::Common
