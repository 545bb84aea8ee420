#pragma once
// Between two levels the bot goes back to the menu and spends its stars and relics in the upgrade
// trees, by taps on the upgrade screen.

namespace playtest {

class Harness;

namespace bot {

/// From a level's end window to the menu. False when the way there cannot be tapped.
bool ReturnToMenu(Harness& game);

/// Buys what the stars and relics allow, a node at a time across the trees; returns the count.
int BuyUpgrades(Harness& game);

}  // namespace bot
}  // namespace playtest
