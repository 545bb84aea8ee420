#pragma once
// The rules the whole game keeps however it is played, checked after every frame: the level's
// resources are numbers and never below zero, stars and relics won equal those held plus those
// spent, a level records its end at most once, and no object stands at a position that is not a
// number.

#include <string>

#include "engine/handle.h"

namespace engine {
class SceneObject;
}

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
    // The controller that made it: a level's state may take the place the last one freed.
    engine::Handle<engine::SceneObject> controller;
    int levelNumber = 0;
    int endsAtStart = 0;
    int endStateSeen = 0;
    int levelsStarted = 0;
    int levelsEnded = 0;
    int levelsWon = 0;
};

}  // namespace playtest
