#pragma once
/// The player's account on a game service: sign-in, achievements and the best score of each
/// leaderboard. Every answer arrives through a callback on a later Poll, never during the call, as
/// a networked service would answer; the frame loop polls once a frame.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AchievementProgress {
    std::string id;
    double percent = 0;  // 0 to 100
    bool unlocked = false;
};

class GameService {
  public:
    using Answer = std::function<void(bool success)>;

    virtual ~GameService() = default;

    virtual bool IsSignedIn() const = 0;
    /// Signs the player in. `done` may be empty.
    virtual void SignIn(Answer done) = 0;

    /// Raises an achievement's progress (it never goes back); 100 unlocks it. Fails while signed out.
    virtual void ReportAchievement(std::string_view id, double percent, Answer done) = 0;
    /// Every achievement reported so far, unlocked or not, by id.
    virtual std::vector<AchievementProgress> Achievements() const = 0;

    /// Posts a score; the board keeps the best. Fails while signed out.
    virtual void SubmitScore(std::string_view board, long long score, Answer done) = 0;
    virtual std::optional<long long> BestScore(std::string_view board) const = 0;

    /// Runs the answers that have arrived.
    virtual void Poll() = 0;
};

}  // namespace engine
