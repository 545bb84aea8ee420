/*
 * Wraps the SQLite C calls so that statements and connections are released by their destructors.
 * Failures come back as a null pointer, an invalid statement or false, not as exceptions.
 */
#include "platform/sqlite_database.h"

namespace platform {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK)
        statement = nullptr;
}

void SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view may die before the statement runs.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::Bind(int index, long long value) {
    sqlite3_bind_int64(statement, index, value);
}

void SqliteStatement::Bind(int index, double value) {
    sqlite3_bind_double(statement, index, value);
}

bool SqliteStatement::Run() {
    int result = SQLITE_ROW;
    while (result == SQLITE_ROW)
        result = Step();
    // Reset also clears the bindings, so a reused statement needs its parameters bound again.
    Reset();
    return result == SQLITE_DONE;
}

std::unique_ptr<SqliteDatabase> SqliteDatabase::Open(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails, and it must still be
        // closed.
        sqlite3_close(db);
        return nullptr;
    }
    // Another reader of the file for a moment (the game service's own connection) is waited for,
    // not reported as a failure.
    sqlite3_busy_timeout(db, 2000);
    return std::unique_ptr<SqliteDatabase>(new SqliteDatabase(db));
}

bool SqliteDatabase::Execute(std::string_view sql) {
    return sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace platform
