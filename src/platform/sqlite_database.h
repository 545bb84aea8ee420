#pragma once
/// A thin owner of one SQLite connection and its prepared statements, shared by the preferences
/// and the local game service, which keep their tables in the same file.

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class SqliteStatement {
  public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement() { sqlite3_finalize(statement); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool Valid() const { return statement != nullptr; }
    void Bind(int index, std::string_view text);
    void Bind(int index, long long value);
    void Bind(int index, double value);
    /// One step: SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return statement ? sqlite3_step(statement) : SQLITE_MISUSE; }
    /// Steps to the end and resets for the next use; true when it ran without error.
    bool Run();
    void Reset() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    sqlite3_stmt* Raw() { return statement; }

  private:
    sqlite3_stmt* statement = nullptr;
};

class SqliteDatabase {
  public:
    /// nullptr when the file cannot be opened at all (a missing folder, no permission).
    static std::unique_ptr<SqliteDatabase> Open(const std::filesystem::path& path);
    ~SqliteDatabase() { sqlite3_close(db); }
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    /// Runs statements with no results; false (with the reason in LastError) on failure.
    bool Execute(std::string_view sql);
    std::string LastError() const { return sqlite3_errmsg(db); }
    sqlite3* Raw() { return db; }

  private:
    explicit SqliteDatabase(sqlite3* db) : db(db) {}
    sqlite3* db;
};

}  // namespace platform
