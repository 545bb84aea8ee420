/*
 * Keeps achievements and best scores in a local SQLite database behind an interface that answers
 * later. Reads and writes happen at once, but callbacks are queued and run only from Poll, never
 * inside the call that asked. Writing needs a finished sign-in, which takes a Poll to complete;
 * reading does not.
 */
#include "platform/local_game_service.h"

#include <algorithm>

#include "engine/log.h"

namespace platform {
namespace {

constexpr std::string_view CreateTables =
    "CREATE TABLE IF NOT EXISTS achievements(id TEXT PRIMARY KEY, percent REAL NOT NULL);"
    "CREATE TABLE IF NOT EXISTS leaderboards(id TEXT PRIMARY KEY, best INTEGER NOT NULL);";

}  // namespace

LocalGameService::LocalGameService(const std::filesystem::path& path) : db(SqliteDatabase::Open(path)) {
    // The database in memory gets the same tables, so the other methods work on it unchanged.
    if (!db || !db->Execute(CreateTables)) {
        engine::LogError("Achievements and scores are kept for this run only: " + path.string() +
                         " cannot be used");
        db = SqliteDatabase::Open(":memory:");
        db->Execute(CreateTables);
    }
}

void LocalGameService::SignIn(Answer done) {
    if (signedIn) return Reply(std::move(done), true);
    if (signingIn) {  // answered with the sign-in already under way
        answers.Add([this, done = std::move(done)] {
            // signedIn is read when the answer runs, not when it is queued, as it is still false
            // at this point.
            if (done) done(signedIn);
        });
        return;
    }
    // Until the queued answer runs, signedIn stays false, so a report made straight after SignIn
    // is refused.
    signingIn = true;
    answers.Add([this, done = std::move(done)] {
        signingIn = false;
        // Set before the callback, so that a handler can report achievements right away.
        signedIn = true;
        if (done) done(true);
    });
}

void LocalGameService::ReportAchievement(std::string_view id, double percent, Answer done) {
    if (!signedIn) return Reply(std::move(done), false);
    // Progress never goes down: with 40 stored, a report of 25 leaves 40, and one of 60 replaces
    // it.
    SqliteStatement upsert(db->Raw(),
                           "INSERT INTO achievements(id, percent) VALUES(?1, ?2) "
                           "ON CONFLICT(id) DO UPDATE SET percent = max(percent, excluded.percent)");
    upsert.Bind(1, id);
    // Clamping caps the stored value at 100, the mark Achievements() compares with.
    upsert.Bind(2, std::clamp(percent, 0.0, 100.0));
    Reply(std::move(done), upsert.Run());
}

std::vector<engine::AchievementProgress> LocalGameService::Achievements() const {
    std::vector<engine::AchievementProgress> list;
    SqliteStatement select(db->Raw(), "SELECT id, percent FROM achievements ORDER BY id");
    // Result columns count from 0, while bound parameters count from 1.
    while (select.Step() == SQLITE_ROW) {
        const double percent = sqlite3_column_double(select.Raw(), 1);
        list.push_back(
            {reinterpret_cast<const char*>(sqlite3_column_text(select.Raw(), 0)), percent, percent >= 100});
    }
    return list;
}

void LocalGameService::SubmitScore(std::string_view board, long long score, Answer done) {
    if (!signedIn) return Reply(std::move(done), false);
    SqliteStatement upsert(db->Raw(),
                           "INSERT INTO leaderboards(id, best) VALUES(?1, ?2) "
                           "ON CONFLICT(id) DO UPDATE SET best = max(best, excluded.best)");
    upsert.Bind(1, board);
    upsert.Bind(2, score);
    Reply(std::move(done), upsert.Run());
}

std::optional<long long> LocalGameService::BestScore(std::string_view board) const {
    SqliteStatement select(db->Raw(), "SELECT best FROM leaderboards WHERE id = ?1");
    select.Bind(1, board);
    // No row means no score yet, which the caller can tell from a best score of 0.
    if (select.Step() != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int64(select.Raw(), 0);
}

void LocalGameService::Poll() {
    // An answer may ask for more (a sign-in handler that reports achievements); those wait for
    // the next poll.
    answers.RunAll();
}

void LocalGameService::Reply(Answer done, bool success) {
    // The outcome is already settled and is captured by value; only its delivery waits. An empty
    // callback queues nothing.
    if (done) answers.Add([done = std::move(done), success] { done(success); });
}

}  // namespace platform
