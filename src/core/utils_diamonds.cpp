#include "core/utils_diamonds.h"

#include <algorithm>
#include <cstdint>

#include "core/game_state.h"
#include "core/player_data.h"
#include "core/utils_saving.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "engine/preferences.h"

namespace Mox::Common::Utils {

engine::Event<int> DiamondsUpdated;

namespace {

// The diamonds spent in all that earn the two spender achievements.
constexpr long long SpenderSmall = 1500;
constexpr long long SpenderLarge = 15000;

// At most one of the two per spend: the lower band first.
void CountSpend(PlayerData& data, long long spend) {
    const long long spent = data.DiamondsSpent;
    if (spent < SpenderSmall && spent + spend >= SpenderSmall) {
        data.UnlockAchievement(AchievementKey::DiamondSpender_1500);
    } else if (spent < SpenderLarge && spent + spend >= SpenderLarge) {
        data.UnlockAchievement(AchievementKey::DiamondSpender_15000);
    }
    data.DiamondsSpent = static_cast<int>(std::min<long long>(spent + spend, INT32_MAX));
    if (gameState != nullptr) {
        gameState->DiamondsSpent =
            static_cast<int>(std::min<long long>(gameState->DiamondsSpent + spend, INT32_MAX));
    }
}

}  // namespace

void AddDiamonds(int diamonds, bool save) {
    if (diamonds != 0 && playerData != nullptr) {
        PlayerData& data = *playerData;
        // In wide arithmetic, so no change can wrap the balance round.
        const long long balance = static_cast<long long>(data.Diamonds) + diamonds;
        if (diamonds < 0) CountSpend(data, -static_cast<long long>(diamonds));
        data.Diamonds = static_cast<int>(std::clamp<long long>(balance, 0, MaximumAllowedDiamonds));
        if (engine::Preferences* store = Preferences()) store->SetInt(DiamondsKey, data.Diamonds);
        DiamondsUpdated.emit(diamonds);
    }
    if (save) Save();
}

}  // namespace Mox::Common::Utils
