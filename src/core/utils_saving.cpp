#include "core/utils_saving.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

#include "core/counting.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/saved_records.h"
#include "core/utils_developer_switches.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "engine/log.h"
#include "engine/preferences.h"

namespace Mox::Common::Utils {

namespace {

int StoredInt(engine::Preferences& store, std::string_view key, int lowest, int highest) {
    const long long value = store.GetInt(key).value_or(0);
    return static_cast<int>(std::clamp<long long>(value, lowest, highest));
}

// A text that cannot be read is set aside under its own key before the new record replaces it,
// so a damaged save can still be looked at and mended.
void KeepUnreadable(engine::Preferences& store, std::string_view key, const std::string& text) {
    store.SetString(std::string(key) + std::string(UnreadableSuffix), text);
}

template <typename Record, typename Reader>
std::unique_ptr<Record> LoadRecord(engine::Preferences& store, std::string_view key, Reader read,
                                   std::string_view failure) {
    const std::string text = store.GetString(key).value_or("");
    if (text.empty()) return std::make_unique<Record>();
    try {
        if (auto record = read(text)) return record;
        return std::make_unique<Record>();  // a root marked nil holds no record
    } catch (const std::exception& error) {
        engine::LogError(std::string(key) + ": " + error.what());
        engine::LogError(failure);
        KeepUnreadable(store, key, text);
        return std::make_unique<Record>();
    }
}

// Nothing a stored record holds may send the game out of range later on.
void Sanitise(PlayerSave& save) {
    save.CompleteArrays();
    if (save.LastTipMessage < 0 || save.LastTipMessage > NumberOfTipMessages) save.LastTipMessage = 0;
    for (auto& tree : save.TowerUpgrades) {
        tree.SkillCount = std::clamp(tree.SkillCount, 0, TowerUpgrades::NodeCount);
    }
    // The totals are what the campaign's levels hold: every victory adds to a level and to its
    // total together. A larger total comes from a damaged text; held only to the game's maximum,
    // it would pass it at the next victory and change again at the next start.
    for (auto& level : save.LevelData)
        level.Stars = std::clamp(level.Stars, 0, 3);
    int stars = 0, relics = 0;
    for (int n = 1; n <= TotalNumberOfRelicsInGame; ++n) {
        stars += save.LevelData[n].Stars;
        relics += save.LevelData[n].Relic ? 1 : 0;
    }
    save.TotalStars = std::clamp(save.TotalStars, 0, stars);
    save.AvailableStars = std::clamp(save.AvailableStars, 0, save.TotalStars);
    save.TotalRelics = std::clamp(save.TotalRelics, 0, relics);
    save.AvailableRelics = std::clamp(save.AvailableRelics, 0, save.TotalRelics);
}

// The developer's fresh start: the saved progress and profile go, as if the game had never run.
void ClearSavedGame(engine::Preferences& store) {
    for (std::string_view key : {PlayerSaveKey, PlayerDataKey, DiamondsKey, SurvivalHighestScoreKey}) {
        store.DeleteKey(key);
    }
    store.DeleteKey(std::string(PlayerSaveKey) + std::string(UnreadableSuffix));
    store.DeleteKey(std::string(PlayerDataKey) + std::string(UnreadableSuffix));
}

void Sanitise(PlayerData& data) {
    if (data.PrefferedCastle < 0 || data.PrefferedCastle > 3) data.PrefferedCastle = 0;
}

}  // namespace

bool Save() {
    engine::Preferences* store = Preferences();
    if (store == nullptr || playerSave == nullptr || playerData == nullptr) {
        engine::LogError("Game not saved: nothing to save to");
        return false;
    }
    try {
        const std::string saveText = SerializeObject(*playerSave);
        const std::string dataText = SerializeObject(*playerData);
        store->SetString(PlayerSaveKey, saveText);
        store->SetString(PlayerDataKey, dataText);
        store->SetInt(DiamondsKey, playerData->Diamonds);
        store->SetInt(SurvivalHighestScoreKey, playerData->SurvivalHighestScore);
    } catch (const std::exception& error) {
        engine::LogError(std::string("Game not saved: ") + error.what());
        return false;
    }
    // The flush writes all four keys together or none of them.
    if (!store->Flush()) {
        engine::LogError("Game not saved: the preferences store could not be written");
        return false;
    }
    engine::Log("Game Saved");
    return true;
}

engine::Routine Save(float delay) {
    co_await engine::WaitForSeconds{delay};
    Save();
}

void Load() {
    engine::Preferences* store = Preferences();
    if (store == nullptr) {
        playerSave = std::make_unique<PlayerSave>();
        playerData = std::make_unique<PlayerData>();
        return;
    }
    if (TestMode && TestMode_ClearSaveOnLoad) ClearSavedGame(*store);
    playerSave = LoadRecord<PlayerSave>(*store, PlayerSaveKey, SavedRecords::ReadPlayerSave,
                                        "PLAYER SAVE FILE FAILED TO LOAD");
    Sanitise(*playerSave);

    const bool hasProfileText = !store->GetString(PlayerDataKey).value_or("").empty();
    playerData = LoadRecord<PlayerData>(*store, PlayerDataKey, SavedRecords::ReadPlayerData,
                                        "PLAYER DATA FILE FAILED TO LOAD");
    // The balance and the best score have keys of their own; they are still good when the
    // profile's text is not, so only a profile that was never written starts them at 0.
    if (hasProfileText) {
        playerData->Diamonds = StoredInt(*store, DiamondsKey, 0, MaximumAllowedDiamonds);
        playerData->SurvivalHighestScore = StoredInt(*store, SurvivalHighestScoreKey, INT32_MIN, INT32_MAX);
    }
    Sanitise(*playerData);

    CountUp(playerData->TimesLoaded);
    Save();
    // A developer's balance to try the shops with; held in memory only, until the next save.
    if (TestMode && TestMode_StartDiamonds > 0)
        playerData->Diamonds = std::min(TestMode_StartDiamonds, MaximumAllowedDiamonds);
}

}  // namespace Mox::Common::Utils
