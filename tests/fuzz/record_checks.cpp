#include <climits>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "checks.h"
#include "core/achievements.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/saved_records.h"
#include "core/utils_analytics.h"
#include "core/utils_saving.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "engine/log.h"
#include "engine/memory_preferences.h"

namespace fuzz_checks {
namespace {

namespace Utils = Mox::Common::Utils;
using Mox::Common::PlayerData;
using Mox::Common::PlayerSave;

// A start of the game on a store that holds `text` under `key`, with the log kept.
struct Start {
    engine::MemoryPreferences store;
    std::vector<std::string> log;

    Start(std::string_view key, std::string_view text) {
        store.SetString(key, text);
        store.Flush();
    }
    void Run() {
        log.clear();
        auto old =
            engine::SetLogSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        Utils::Services services;
        services.preferences = &store;
        Utils::Setup(services);
        engine::SetLogSink(old);
    }
    bool Logged(std::string_view needle) const {
        for (const auto& line : log)
            if (line.find(needle) != std::string::npos) return true;
        return false;
    }
};

// Whatever the reader accepts, the writer must write in a form the reader accepts again, and the
// same form the second time: otherwise a save would be lost at the next start.
// `readable` is set when the text made a record.
template <typename Record, typename Read>
std::string RoundTrip(std::string_view text, Read read, bool& readable) {
    std::unique_ptr<Record> record;
    readable = false;
    try {
        record = read(text);
    } catch (const std::exception&) {
        return "";  // refused whole, as it should be when it is not a record
    }
    if (!record) return "";
    readable = true;
    const std::string first = Utils::SerializeObject(*record);
    std::unique_ptr<Record> again;
    try {
        again = read(first);
    } catch (const std::exception& error) {
        return std::string("a record it read was written back unreadable: ") + error.what();
    }
    if (!again) return "a record it read was written back as no record";
    if (Utils::SerializeObject(*again) != first) return "a record changes each time it is saved";
    return "";
}

// The campaign as the menu and a level use it.
std::string PlayOn(PlayerSave& save) {
    if (save.LevelData.size() < PlayerSave::LevelRecordCount) return "fewer level records than levels";
    if (save.TowerUpgrades.size() < PlayerSave::TreeCount) return "an element without its tree";
    if (save.AvailableStars > save.TotalStars || save.AvailableRelics > save.TotalRelics)
        return "more to spend than was ever won";
    volatile double sink = save.GetHighestLevelCompleted();
    for (int tree = 0; tree < PlayerSave::TreeCount; ++tree) {
        sink = sink + save.GetTotalPointsInTowerTree(static_cast<Utils::SkillCategory>(tree));
        sink = sink + save.GetXPModifier(tree) + save.GetRangeModifier(tree) + save.GetDamageModifier(tree) +
               save.GetCostModifier(tree) + save.HasStackingUpgrade(tree) + save.HasUltimateUpgrade(tree);
    }
    for (int type = 1; type <= 12; ++type) {
        const auto tower = static_cast<Utils::TowerType>(type);
        sink = sink + save.HasAdvancedUpgrade(tower) + save.GiveStartingXP(tower);
    }
    for (int index = -1; index < 40; ++index)
        sink = sink + save.GetRelicUpgradeByIndex(index);
    sink = sink + save.GetExtraGoldMined(100) + save.GetExtraCrystalMined(100) + save.GetEnemyGoldModifier() +
           save.GetSupportDamageBonus() + save.GetSupportRangeBonus() + save.GetSupportXPBonus() +
           save.GetSupportGoldBonus() + save.GetDamageMineDamage() + save.GetFreezeMineDuration() +
           save.GetStickySlowdownAmount();
    save.UpdateSeenEnemies(Utils::EnemyType::Weak, 3);
    save.SaveNormalModeVictory(1, 3, true, 1, 1);
    save.SaveNormalModeDefeat(2, 0, 1);
    save.SaveNormalModeQuit(72, 0, 1, true);
    save.SaveSurvivalScore(1200, false, true, nullptr);
    save.UpdateLastLevelPlayer(5);
    if (save.AvailableStars > save.TotalStars || save.AvailableRelics > save.TotalRelics)
        return "a victory left more to spend than was won";
    return "";
}

// The profile as the screens and the level use it.
std::string PlayOn(PlayerData& data) {
    volatile double sink = double(data.GetTotalTowersBuilt()) + data.totalEnemiesKilled();
    data.AddTotalGoldMined(250);
    data.AddTotalCrystalMined(25);
    data.AddTotalPowerCrystalMined(1);
    data.AddTotalDiamondsMined(5);
    for (int type = 1; type <= 12; ++type)
        data.IncrementTowersBuilt(static_cast<Utils::TowerType>(type));
    Utils::UpdateSecondsPlayed();
    data.IncrementSupportBuilt();
    data.IncrementTrapsBuilt();
    data.IncrementEnemiesKilled();
    for (int key = 0; key < Mox::Common::AchievementCount; ++key)
        sink = sink + data.HasAchievement(static_cast<Mox::Common::AchievementKey>(key));
    data.UnlockAchievement(Mox::Common::AchievementKey::CompleteLevel_1);
    data.UnlockAchievement(Mox::Common::AchievementKey::Relic_1);
    if (!data.HasAchievement(Mox::Common::AchievementKey::Relic_1)) return "an unlock did not stay";
    if (data.Diamonds < 0 || data.Diamonds > Utils::MaximumAllowedDiamonds) return "a balance out of range";
    return "";
}

// Starts the game on the text, plays on what loaded, saves, and starts again: the second start
// must read back exactly what the first one saved.
template <typename Record>
std::string StartTwice(std::string_view key, std::string_view text, std::unique_ptr<Record>& (*held)()) {
    Start start(key, text);
    start.Run();
    if (!held()) return "no record after the start";
    if (std::string fault = PlayOn(*held()); !fault.empty()) return fault;
    if (!Utils::Save()) return "saving after play failed";
    const std::string saved = Utils::SerializeObject(*held());
    int startsBefore = 0;
    if constexpr (std::is_same_v<Record, PlayerData>) startsBefore = held()->TimesLoaded;
    start.Run();
    if (start.Logged("FAILED TO LOAD")) return "the game could not read its own save";
    if (!held()) return "no record after the second start";
    // The profile counts each start; nothing else may differ.
    if constexpr (std::is_same_v<Record, PlayerData>) {
        const int expected = startsBefore == INT_MAX ? INT_MAX : startsBefore + 1;
        if (held()->TimesLoaded != expected) return "a start was not counted";
        held()->TimesLoaded = startsBefore;
    }
    if (Utils::SerializeObject(*held()) != saved) return "the second start found other progress";
    return "";
}

std::unique_ptr<PlayerSave>& HeldSave() {
    return Utils::playerSave;
}
std::unique_ptr<PlayerData>& HeldData() {
    return Utils::playerData;
}

}  // namespace

// A text the reader refuses starts the game on a new record, which the unit tests cover; only
// what the reader accepts is played on.
std::string PlayerSaveText(std::string_view text) {
    bool readable = false;
    std::string fault = RoundTrip<PlayerSave>(text, Mox::Common::SavedRecords::ReadPlayerSave, readable);
    if (!fault.empty() || !readable) return fault;
    return StartTwice<PlayerSave>(Utils::PlayerSaveKey, text, HeldSave);
}

std::string PlayerDataText(std::string_view text) {
    bool readable = false;
    std::string fault = RoundTrip<PlayerData>(text, Mox::Common::SavedRecords::ReadPlayerData, readable);
    if (!fault.empty() || !readable) return fault;
    return StartTwice<PlayerData>(Utils::PlayerDataKey, text, HeldData);
}

}  // namespace fuzz_checks
