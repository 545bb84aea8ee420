/*
 * Holds the running game against a few fixed rules and describes the first one found broken. Check
 * tries the level, then the campaign, then the positions of objects, and stops at the first
 * message. The level rules need memory between calls: which run is being watched, how many ends
 * the save held when it began and which end was seen. The campaign rules keep nothing and add
 * everything up from the save again.
 */
#include "playtest/monkey_checks.h"

#include <cmath>

#include "core/game_state.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "playtest/monkey_targets.h"

namespace playtest {
namespace {

namespace Utils = Mox::Common::Utils;

/// The runs of a level that have ended in any way: won, lost or left.
int EndsRecorded(int levelNumber) {
    const auto* save = Utils::playerSave.get();
    // A missing save, or a number outside the table such as the 0 that CheckLevel uses when no
    // level is active, counts as no ends.
    if (!save || levelNumber <= 0 || levelNumber >= static_cast<int>(save->LevelData.size())) return 0;
    const auto& record = save->LevelData[levelNumber];
    return record.Attempts_Success + record.Attempts_Fail + record.Attempts_Quit;
}

int StarsSpent(const Mox::Common::PlayerSave& save) {
    int spent = 0;
    for (int tree = 0; tree < Mox::Common::PlayerSave::TreeCount; ++tree) {
        const auto& upgrades = save.TowerUpgrades[tree];
        for (int i = 0; i < Mox::Common::TowerUpgrades::NodeCount; ++i)
            if (upgrades.GetByIndex(i))
                if (auto node = upgrades.GetSkillDefinition(i)) spent += node->SkillCost;
    }
    return spent;
}

int RelicsSpent(const Mox::Common::PlayerSave& save) {
    int spent = 0;
    // No count is used here: the first index without a definition ends the list, so a gap in the
    // definitions would cut the sum short.
    for (int i = 0;; ++i) {
        auto node = Mox::Common::PlayerSave::GetRelicUpgradeDefinitionByIndex(i);
        if (!node) return spent;
        if (save.GetRelicUpgradeByIndex(i)) spent += node->SkillCost;
    }
}

}  // namespace

std::string MonkeyChecks::Check() {
    if (engine::MissingContentCount() > 0) return "the game asked for something missing (see the log)";
    if (std::string fault = CheckLevel(); !fault.empty()) return fault;
    if (std::string fault = CheckCampaign(); !fault.empty()) return fault;
    if (const engine::SceneObject* lost = FirstObjectNotANumber())
        return "object " + lost->Name() + " stands at a position that is not a number";
    return "";
}

std::string MonkeyChecks::CheckLevel() {
    const Mox::Common::GameState* state = Utils::gameState.get();
    engine::SceneObject* newController = nullptr;
    // With the state's address unchanged but its controller gone, this may be a new run. Until
    // Find gives a controller, the old run's figures stay in force.
    if (state && state == level && !controller) newController = engine::World::Current().Find("Game");
    if (state != level || newController) {
        // A new level: its end must be recorded once at most from here.
        level = state;
        controller = newController ? newController : state ? engine::World::Current().Find("Game") : nullptr;
        levelNumber = Utils::ActiveLevelNumber.value_or(0);
        // The save counts ends over all runs, so this is the baseline: from 3, a rise to 4 is this
        // run's one end, while 5 is reported as 2 ends in one run.
        endsAtStart = EndsRecorded(levelNumber);
        endStateSeen = 0;
        if (state) ++levelsStarted;
    }
    // Comes after the block above so that leaving a level also forgets it.
    if (!state) return "";
    // A value that is not a number never compares as below zero, hence the separate test.
    if (!std::isfinite(state->Gold()) || state->Gold() < 0) return "gold is " + std::to_string(state->Gold());
    if (state->Crystal() < 0) return "crystal is " + std::to_string(state->Crystal());
    if (state->PowerCrystals() < 0) return "power orbs are " + std::to_string(state->PowerCrystals());
    if (state->TowersRemaining < 0) return "castle towers are " + std::to_string(state->TowersRemaining);
    const int end = static_cast<int>(state->EndState);
    if (end != 0) {
        // 0 means not ended. The same end may be seen on many frames, so the counters move only at
        // the first sight of it.
        if (endStateSeen != 0 && endStateSeen != end)
            return "the level ended twice (end " + std::to_string(endStateSeen) + ", then " +
                   std::to_string(end) + ")";
        if (endStateSeen == 0) ++levelsEnded;
        if (endStateSeen == 0 && state->EndState == Mox::Common::GameState::EndGameState::BossKilled)
            ++levelsWon;
        endStateSeen = end;
    }
    if (EndsRecorded(levelNumber) > endsAtStart + 1)
        return "level " + std::to_string(levelNumber) + " recorded " +
               std::to_string(EndsRecorded(levelNumber) - endsAtStart) + " ends in one run";
    return "";
}

std::string MonkeyChecks::CheckCampaign() {
    const auto* save = Utils::playerSave.get();
    const auto* data = Utils::playerData.get();
    if (!save || !data) return "";
    if (data->Diamonds < 0) return "diamonds are " + std::to_string(data->Diamonds);
    int stars = 0, relics = 0;
    for (int n = 1; n <= Utils::TotalNumberOfRelicsInGame; ++n) {
        stars += save->LevelData[n].Stars;
        relics += save->LevelData[n].Relic ? 1 : 0;
    }
    if (save->TotalStars != stars)
        return "stars total " + std::to_string(save->TotalStars) + " but the levels hold " +
               std::to_string(stars);
    // The total has just been matched to the levels, so this tests the spending: with 6 stars won
    // and upgrades costing 4 bought, 2 must be left.
    if (save->AvailableStars + StarsSpent(*save) != save->TotalStars)
        return "stars: " + std::to_string(save->AvailableStars) + " to spend and " +
               std::to_string(StarsSpent(*save)) + " spent, of " + std::to_string(save->TotalStars);
    if (save->TotalRelics != relics)
        return "relics total " + std::to_string(save->TotalRelics) + " but the levels hold " +
               std::to_string(relics);
    if (save->AvailableRelics + RelicsSpent(*save) != save->TotalRelics)
        return "relics: " + std::to_string(save->AvailableRelics) + " to spend and " +
               std::to_string(RelicsSpent(*save)) + " spent, of " + std::to_string(save->TotalRelics);
    return "";
}

}  // namespace playtest
