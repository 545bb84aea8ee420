#pragma once
/// The game service of a desktop, kept on this machine: sign-in always succeeds, and achievements
/// and best scores live in two tables of the save file, beside the preferences.

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/deferred_calls.h"
#include "engine/game_service.h"
#include "platform/sqlite_database.h"

namespace platform {

class LocalGameService : public engine::GameService {
  public:
    /// Keeps its tables in the file at `path` (the preferences file). When that cannot be opened
    /// the service still works, in memory, for this run.
    explicit LocalGameService(const std::filesystem::path& path);

    bool IsSignedIn() const override { return signedIn; }
    void SignIn(Answer done) override;
    void ReportAchievement(std::string_view id, double percent, Answer done) override;
    std::vector<engine::AchievementProgress> Achievements() const override;
    void SubmitScore(std::string_view board, long long score, Answer done) override;
    std::optional<long long> BestScore(std::string_view board) const override;
    void Poll() override;

  private:
    void Reply(Answer done, bool success);

    std::unique_ptr<SqliteDatabase> db;
    bool signedIn = false;
    bool signingIn = false;
    engine::DeferredCalls answers;
};

}  // namespace platform
