#pragma once
/// The five consumable items the player buys with diamonds during a level, in the item bar's own
/// order: missile, freeze, fireball, treasure, repair.

#include <optional>
#include <string>

struct ItemDefinition {
    ItemDefinition(std::string shortName, std::string localiseKey, int cost, float cooldown,
                   std::string iconName, std::string helpIconName)
        : ShortName(std::move(shortName)),
          LocaliseKey(std::move(localiseKey)),
          DiamondCost(cost),
          Cooldown(cooldown),
          IconName(std::move(iconName)),
          HelpIconName(std::move(helpIconName)) {}

    std::string ShortName;
    std::string LocaliseKey;
    int DiamondCost;
    float Cooldown;                          // seconds before the item can be used again
    std::optional<std::string> Description;  // never set
    std::string IconName;
    std::string HelpIconName;
};

namespace ItemDefinitions {
/// What the treasure chest holds: the battle pays it out, and the bar shows it rising.
inline constexpr int TreasureGold = 500;
inline constexpr int TreasureCrystal = 300;
inline constexpr int TreasureOrbs = 1;

/// A new record for index 0 to 4; none for any other.
std::optional<ItemDefinition> GetItemDefinition(int index);
}  // namespace ItemDefinitions
