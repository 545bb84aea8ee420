#pragma once
/// The player's progress and settings in an SQLite file, table preferences(key, value). Reads
/// come from memory, loaded once when the file opens; a flush writes every pending change in one
/// transaction, so after a crash or a full disk the file holds either the old values or the new
/// ones, never a mixture.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/preferences.h"
#include "platform/sqlite_database.h"

namespace platform {

class SqlitePreferences : public engine::Preferences {
  public:
    /// Opens the file, creating it and its folder when missing. A file that is not a readable
    /// database is moved aside to `<name>.unreadable-<time>`, kept for whoever wants to look at it,
    /// and the game starts on a fresh one. nullptr only when no file can be written there at all.
    static std::unique_ptr<SqlitePreferences> Open(const std::filesystem::path& path);

    bool HasKey(std::string_view key) const override;
    std::optional<std::string> GetString(std::string_view key) const override;
    std::optional<long long> GetInt(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, long long value) override;
    void DeleteKey(std::string_view key) override;
    bool Flush() override;

  private:
    using Value = std::variant<std::monostate, std::string, long long>;  // monostate: deleted
    using Values = std::map<std::string, Value, std::less<>>;

    SqlitePreferences(std::unique_ptr<SqliteDatabase> db, Values stored);
    const Value* Find(std::string_view key) const;
    bool WritePending();

    std::unique_ptr<SqliteDatabase> db;
    Values stored;
    Values pending;
    std::string failure;  // why the last write did not happen
};

/// The save file inside the data folder.
std::filesystem::path PreferencesPath();

}  // namespace platform
