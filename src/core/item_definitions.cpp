/*
 * Keeps the items in a constant table and builds a record with its own strings for each request. A
 * row's position is the item's index, so moving a row changes what callers get for that number.
 */
#include "core/item_definitions.h"

#include <array>
#include <string_view>

namespace ItemDefinitions {

namespace {

// The order matches the constructor arguments of ItemDefinition. Four fields are plain text, so
// swapping two of them would still compile.
struct Item {
    std::string_view shortName;
    std::string_view key;
    int cost;
    float cooldown;
    std::string_view icon;
    std::string_view helpIcon;
};

// clang-format off
constexpr std::array<Item, 5> Items{{
    // name, text key, diamonds, cooldown, item-bar sprite, encyclopedia sprite
    {"Missile",  "Item/Missile",  150, 1,    "Interface_Items_Missile",  "Menu_Tutorial_Item_Missile"},
    {"Freeze",   "Item/Freeze",   250, 8,    "Interface_Items_Freeze",   "Menu_Tutorial_Item_Freeze"},
    {"Fireball", "Item/Fireball", 750, 12,   "Interface_Items_Fireball", "Menu_Tutorial_Item_Fireball"},
    {"Treasure", "Item/Treasure", 600, 0.5f, "Interface_Items_Treasure", "Menu_Tutorial_Item_Treasure"},
    {"Repair",   "Item/Repair",   500, 0.5f, "Interface_Items_Repair",   "Menu_Tutorial_Item_Repair"},
}};
// clang-format on

}  // namespace

std::optional<ItemDefinition> GetItemDefinition(int index) {
    // Tested before the lookup because the array's [] does not check its range: -1 and 5 give no
    // record.
    if (index < 0 || index >= static_cast<int>(Items.size())) return std::nullopt;
    const Item& item = Items[index];
    return ItemDefinition(std::string(item.shortName), std::string(item.key), item.cost, item.cooldown,
                          std::string(item.icon), std::string(item.helpIcon));
}

}  // namespace ItemDefinitions
