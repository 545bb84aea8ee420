#pragma once
/// The shared state every part of the game reads: the saved progress and the level in play.

#include <memory>
#include <optional>

namespace Mox::Common {
class PlayerSave;
class PlayerData;
class GameState;
struct LevelData;
}  // namespace Mox::Common

namespace Mox::Common::Utils {

/// Saved campaign progress; replaced by a new record when progress is reset.
extern std::unique_ptr<PlayerSave> playerSave;
/// Saved profile, settings and diamonds; lives for the whole run.
extern std::unique_ptr<PlayerData> playerData;
/// The level in play; null outside a level.
extern std::unique_ptr<GameState> gameState;
/// The level chosen in the menu: 1 to 72, -1 for survival, empty for none.
extern std::optional<int> ActiveLevelNumber;
/// The chosen level's record as it was when the menu started it, to animate what the run changed.
extern std::unique_ptr<LevelData> currentLevelOriginalData;

}  // namespace Mox::Common::Utils
