#pragma once
/// Saving and loading the player's progress: two records as XML text and two integers, all in
/// the preferences store.

#include <string_view>

#include "engine/routine.h"

namespace Mox::Common::Utils {

inline constexpr std::string_view PlayerSaveKey = "PlayerSave";
inline constexpr std::string_view PlayerDataKey = "PlayerData";
inline constexpr std::string_view DiamondsKey = "PlayerData.Diamonds";
inline constexpr std::string_view SurvivalHighestScoreKey = "PlayerData.SurvivalHighestScore";
/// Beside a record's key, the text of a record that could not be read, kept rather than lost.
inline constexpr std::string_view UnreadableSuffix = ".Unreadable";

/// Writes everything in one go. When the store cannot be written, the earlier save stays whole,
/// the failure is logged and the result is false; play goes on.
bool Save();
/// Saves after a wait of game time. The caller runs it on one of its own components, so it is
/// dropped when that component stops first.
engine::Routine Save(float delay);
/// Reads both records, or makes new ones, counts the start and saves.
void Load();

}  // namespace Mox::Common::Utils
