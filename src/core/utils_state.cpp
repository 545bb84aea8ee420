#include "core/utils_state.h"

#include "core/game_state.h"
#include "core/level_data.h"
#include "core/player_data.h"
#include "core/player_save.h"

namespace Mox::Common::Utils {

std::unique_ptr<PlayerSave> playerSave;
std::unique_ptr<PlayerData> playerData;
std::unique_ptr<GameState> gameState;
std::optional<int> ActiveLevelNumber;
std::unique_ptr<LevelData> currentLevelOriginalData;

}  // namespace Mox::Common::Utils
