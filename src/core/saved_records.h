#pragma once
/// The two saved records as XML text, and back.

#include <memory>
#include <string>
#include <string_view>

#include "core/player_data.h"
#include "core/player_save.h"

namespace Mox::Common::Utils {

std::string SerializeObject(const PlayerSave& save);
std::string SerializeObject(const PlayerData& data);

}  // namespace Mox::Common::Utils

namespace Mox::Common::SavedRecords {

/// A record from its text: every field starts at its new value and takes what the text holds.
/// Null for a root marked nil; throws RecordXml::ReadError when the text does not make a record.
std::unique_ptr<PlayerSave> ReadPlayerSave(std::string_view text);
std::unique_ptr<PlayerData> ReadPlayerData(std::string_view text);

}  // namespace Mox::Common::SavedRecords
