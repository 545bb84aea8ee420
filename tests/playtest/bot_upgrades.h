#pragma once
// Between two levels the bot goes back to the menu, spends its stars and relics in the upgrade
// trees by taps on the upgrade screen, and opens the next level from its button.

#include <cstdint>

namespace playtest {

class Harness;

namespace bot {

/// From the title or a level's end window to the menu. False when the way there cannot be tapped.
bool ReturnToMenu(Harness& game);

/// How often, in this process, the campaign's closing credits rolled to their end on the way back
/// to the menu and were left by the button that shows only then.
int CreditsRolled();

/// From the menu, turns to the level's page, taps its button and waits for the battle, whose
/// chances are drawn from the given seed. False when the level is not open to the player or its
/// button cannot be tapped.
bool OpenLevel(Harness& game, int level, std::uint64_t seed);

/// From the menu, opens the castle picker, turns its pages to the given castle (0 to 3), makes it
/// the one in use and closes the picker. False when that cannot be tapped.
bool PickCastle(Harness& game, int castle);

/// Buys what the stars and relics allow, a node at a time across the trees; returns the count.
int BuyUpgrades(Harness& game);

}  // namespace bot
}  // namespace playtest
