/*
 * Keeps preferences in two maps over one SQLite table: stored mirrors the file, and pending holds
 * the changes since the last flush. Open loads the table through ReadAll, and setters touch only
 * pending. Flush has WritePending write the batch in one transaction and merges it into stored
 * only after the commit succeeds.
 */
#include "platform/sqlite_preferences.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>
#include <optional>

#include "engine/log.h"
#include "engine/time.h"
#include "platform/folders.h"

namespace platform {
namespace {

// The value column has no declared type, so SQLite keeps integers as integers and text as text,
// which ReadAll relies on to tell them apart. The primary key is what makes INSERT OR REPLACE
// overwrite an existing row.
constexpr std::string_view CreateTable =
    "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)";

/// Everything stored, or nothing when the file is not a sound database with the table in it.
template <typename Values>
std::optional<Values> ReadAll(SqliteDatabase& db) {
    // SQLite can open a file that is not a database without complaint; the trouble shows at the
    // first statement, which is this one.
    if (!db.Execute(CreateTable)) return std::nullopt;
    SqliteStatement check(db.Raw(), "PRAGMA quick_check");
    if (!check.Valid() || check.Step() != SQLITE_ROW) return std::nullopt;
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.Raw(), 0));
    if (!verdict || std::string_view(verdict) != "ok") return std::nullopt;

    Values values;
    SqliteStatement select(db.Raw(), "SELECT key, value FROM preferences");
    if (!select.Valid()) return std::nullopt;
    int result = SQLITE_ROW;
    while ((result = select.Step()) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.Raw(), 0));
        if (!key) continue;
        if (sqlite3_column_type(select.Raw(), 1) == SQLITE_INTEGER) {
            values[key] = static_cast<long long>(sqlite3_column_int64(select.Raw(), 1));
        } else {
            // The text is fetched before its length, since the fetch may convert the value and
            // change its size. A NULL value becomes an empty string.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.Raw(), 1));
            const int length = sqlite3_column_bytes(select.Raw(), 1);
            values[key] = std::string(text ? text : "", static_cast<std::size_t>(length));
        }
    }
    // The loop also ends on a read error; a partly filled map is then dropped, not taken for the
    // whole save.
    if (result != SQLITE_DONE) return std::nullopt;
    return values;
}

/// Moves an unreadable file (and a journal that belongs to it) out of the way, under a name that
/// tells when it happened.
void SetAside(const std::filesystem::path& path) {
    const std::time_t now = std::chrono::system_clock::to_time_t(engine::Time::Now());
    const std::string stamp = fmt::format("{:%Y%m%dT%H%M%S}", fmt::gmtime(now));
    std::filesystem::path aside = path;
    aside += ".unreadable-" + stamp;
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    std::filesystem::path journal = path;
    // SQLite finds a journal by the database's name plus "-journal". Moving both keeps the pair
    // together and stops the old journal from being applied to the fresh file.
    journal += "-journal";
    std::filesystem::path journalAside = aside;
    journalAside += "-journal";
    std::error_code ignored;
    if (std::filesystem::exists(journal, ignored)) std::filesystem::rename(journal, journalAside, ignored);
    if (error)
        engine::LogError("Save file " + path.string() +
                         " is unreadable and could not be moved: " + error.message());
    else
        engine::LogWarning("Save file was unreadable; kept it as " + aside.string() + " and started afresh");
}

}  // namespace

std::filesystem::path PreferencesPath() {
    return DataFolder() / "preferences.db";
}

std::unique_ptr<SqlitePreferences> SqlitePreferences::Open(const std::filesystem::path& path) {
    if (!EnsureFolder(path.parent_path())) return nullptr;
    // The first failure moves the file away and the second attempt creates a new one. If that
    // fails too, or the move did not work, the caller gets null.
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto db = SqliteDatabase::Open(path);
        if (!db) return nullptr;
        if (auto values = ReadAll<Values>(*db))
            return std::unique_ptr<SqlitePreferences>(
                new SqlitePreferences(std::move(db), std::move(*values)));
        db.reset();  // close before moving the file
        if (attempt == 0) SetAside(path);
    }
    engine::LogError("Cannot start a save file at " + path.string());
    return nullptr;
}

SqlitePreferences::SqlitePreferences(std::unique_ptr<SqliteDatabase> db, Values stored)
    : db(std::move(db)), stored(std::move(stored)) {}

// Pending wins over stored, so a change is visible before it is flushed. A deleted key is found as
// monostate, which hides the old stored value: with 5 stored and a deletion pending, HasKey is
// false and GetInt returns nothing.
const SqlitePreferences::Value* SqlitePreferences::Find(std::string_view key) const {
    if (auto it = pending.find(key); it != pending.end()) return &it->second;
    if (auto it = stored.find(key); it != stored.end()) return &it->second;
    return nullptr;
}

bool SqlitePreferences::HasKey(std::string_view key) const {
    const Value* v = Find(key);
    return v && !std::holds_alternative<std::monostate>(*v);
}

std::optional<std::string> SqlitePreferences::GetString(std::string_view key) const {
    const Value* v = Find(key);
    if (!v) return std::nullopt;
    if (const auto* s = std::get_if<std::string>(v)) return *s;
    // Integers are readable as text, 42 as "42", but GetInt does not parse text the other way.
    if (const auto* i = std::get_if<long long>(v)) return std::to_string(*i);
    return std::nullopt;
}

std::optional<long long> SqlitePreferences::GetInt(std::string_view key) const {
    const Value* v = Find(key);
    if (const auto* i = v ? std::get_if<long long>(v) : nullptr) return *i;
    return std::nullopt;
}

void SqlitePreferences::SetString(std::string_view key, std::string_view value) {
    pending[std::string(key)] = std::string(value);
}

void SqlitePreferences::SetInt(std::string_view key, long long value) {
    pending[std::string(key)] = value;
}

void SqlitePreferences::DeleteKey(std::string_view key) {
    // A marker is recorded instead of erasing the entry, because the flush must still delete the
    // row from the file.
    pending[std::string(key)] = std::monostate{};
}

bool SqlitePreferences::Flush() {
    if (pending.empty()) return true;
    const bool written = WritePending();
    if (written) {
        for (auto& [key, value] : pending) {
            if (std::holds_alternative<std::monostate>(value))
                stored.erase(key);
            else
                stored[key] = std::move(value);
        }
    } else {
        engine::LogError("Saving failed, the stored progress is unchanged: " + failure);
    }
    // Cleared after a failure as well, so reads fall back to what the file still holds.
    pending.clear();
    return written;
}

bool SqlitePreferences::WritePending() {
    // IMMEDIATE takes the write lock at the start, so a wait for another connection happens here
    // and not midway through the batch.
    if (!db->Execute("BEGIN IMMEDIATE")) {
        failure = db->LastError();
        return false;
    }
    SqliteStatement upsert(db->Raw(), "INSERT OR REPLACE INTO preferences(key, value) VALUES(?1, ?2)");
    SqliteStatement remove(db->Raw(), "DELETE FROM preferences WHERE key = ?1");
    bool ok = upsert.Valid() && remove.Valid();
    for (const auto& [key, value] : pending) {
        if (!ok) break;
        SqliteStatement& statement = std::holds_alternative<std::monostate>(value) ? remove : upsert;
        statement.Bind(1, key);
        // A deletion matches neither type and binds only the key, which is the one parameter of
        // the DELETE.
        if (const auto* s = std::get_if<std::string>(&value)) statement.Bind(2, *s);
        if (const auto* i = std::get_if<long long>(&value)) statement.Bind(2, *i);
        ok = statement.Run();
    }
    if (ok && db->Execute("COMMIT")) return true;
    // Read before the ROLLBACK, whose own outcome would replace the message. A failed COMMIT comes
    // through here too.
    failure = db->LastError();
    db->Execute("ROLLBACK");
    return false;
}

}  // namespace platform
