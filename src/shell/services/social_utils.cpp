/*
 * Puts a sign-in test in front of the calls to the game service and announces the outcome of a
 * sign-in through LoginComplete. A view asked for while signed out can become a sign-in attempt,
 * and the event of a success then says which view was wanted. A successful sign-in also pushes the
 * player's achievements to the service, with catchingUp raised so that these are not announced as
 * newly unlocked.
 */
#include "shell/services/social_utils.h"

#include <memory>
#include <string>

#include "core/achievement_list.h"
#include "core/player_data.h"
#include "core/utils_state.h"
#include "engine/game_service.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "shell/screens/achievements_screen.h"
#include "shell/screens/leaderboards_window.h"

namespace Mox {

void SocialUtils::Start() {
    engine::Log("Start Activate");
    engine::Log("Activate Complete");
}

bool SocialUtils::IsLoggedIntoGameHub() const {
    // A true result also proves that Service is not null, which is why UnlockAchievement and
    // SumbitLeaderboardScore use it without a test of their own.
    return Service && Service->IsSignedIn();
}

void SocialUtils::LoginToGameHub(bool /*showErrorIfCantConnect*/, bool andShowAchievementsUI,
                                 bool andShowLeaderboardUI) {
    // One attempt's flag: a success that answers during the call is not followed by a failure.
    auto raised = std::make_shared<bool>(false);
    engine::Log("Starting Login");
    if (!IsLoggedIntoGameHub()) {
        engine::Log("Player is not logged in");
        if (Service) {
            // The answer may come after a reset of progress has replaced this component.
            engine::Handle<SocialUtils> self(this);
            // The flag is shared, not a plain local, because a late answer still writes to it
            // after LoginToGameHub has returned.
            Service->SignIn([self, raised, andShowAchievementsUI, andShowLeaderboardUI](bool success) {
                engine::Log("Running Authenticate");
                if (success) {
                    engine::Log("Success");
                    if (auto& data = Common::Utils::playerData) {
                        data->AutoGameHubLogin = true;
                        // The flag must enclose the whole push, because UnlockAchievement reads it
                        // on each call. The handle is tested again afterwards in case the
                        // component went away meanwhile.
                        if (self) self->catchingUp = true;
                        data->PushAllAchievements();
                        if (self) self->catchingUp = false;
                    }
                    *raised = true;
                    if (self) self->LoginComplete.emit(true, andShowAchievementsUI, andShowLeaderboardUI);
                }
                engine::Log(std::string("Login: ") + (success ? "True" : "False"));
            });
        } else {
            engine::Log("Exception Caught");
        }
    }
    // This does not wait for the service. When the answer comes later, listeners have already been
    // given false and get a second event with true if the sign-in succeeds.
    if (!*raised) LoginComplete.emit(false, false, false);
}

void SocialUtils::ShowAchievementsUI(bool loginIfNotConnected) {
    if (IsLoggedIntoGameHub()) {
        if (AchievementsView) AchievementsView->Show(true);
    } else if (loginIfNotConnected) {
        LoginToGameHub(false, true, false);
    }
}

void SocialUtils::ShowLeaderboardUI(bool loginIfNotConnected) {
    if (IsLoggedIntoGameHub()) {
        if (LeaderboardsView) LeaderboardsView->Show(true);
    } else if (loginIfNotConnected) {
        LoginToGameHub(false, false, true);
    }
}

void SocialUtils::ShowSpecificLeaderboardUI(bool loginIfNotConnected,
                                            const Common::LeaderboardDefinition& ld) {
    if (IsLoggedIntoGameHub()) {
        // The window picks out its boards by their keys in the list, not by the names shown.
        std::string_view key;
        // Boards are matched by LeaderboardID. Without a match the key stays empty and is passed
        // on like that.
        for (const auto& [name, board] : Common::Utils::LeaderboardList())
            if (board.LeaderboardID == ld.LeaderboardID) key = name;
        if (LeaderboardsView) LeaderboardsView->Show(true, key);
    } else if (loginIfNotConnected) {
        // The board itself is not carried through the sign-in: LoginComplete can only say that
        // leaderboards were wanted.
        LoginToGameHub(false, false, true);
    }
}

void SocialUtils::UnlockAchievement(const Common::AchievementDefinition& ad) {
    if (!IsLoggedIntoGameHub()) return;
    // The answer may come after ad is gone, so the callback keeps its own copy of the id.
    std::string id = ad.AchievementID;
    Service->ReportAchievement(id, 100, [id](bool success) {
        engine::Log("Achievement " + id + ": " + (success ? "True" : "False"));
    });
    // Raised as soon as the report is handed over; whether the service accepted it reaches only
    // the log.
    if (!catchingUp) UnlockedWhileSignedIn.emit(Common::AchievementUnlockedEventArgs{ad.Key, ad});
}

void SocialUtils::SumbitLeaderboardScore(const Common::LeaderboardDefinition& ld, int score) {
    if (IsLoggedIntoGameHub()) Service->SubmitScore(ld.LeaderboardID, score, nullptr);
}

}  // namespace Mox
