#pragma once
// The rules the whole game keeps however it is played, checked after every frame: the level's
// resources are numbers and never below zero, stars and relics won equal those held plus those
// spent, a level records its end at most once, and no object stands at a position that is not a
// number.

#include <string>

namespace Mox::Common {
class GameState;
}

namespace playtest {

class MonkeyChecks {
  public:
    /// Empty while all holds; otherwise what broke.
    std::string Check();

    int LevelsStarted() const { return levelsStarted; }
    int LevelsEnded() const { return levelsEnded; }
    int LevelsWon() const { return levelsWon; }

  private:
    std::string CheckLevel();
    std::string CheckCampaign();

    const Mox::Common::GameState* level = nullptr;
    int levelNumber = 0;
    int endsAtStart = 0;
    int endStateSeen = 0;
    int levelsStarted = 0;
    int levelsEnded = 0;
    int levelsWon = 0;
};

}  // namespace playtest
