#pragma once
/// The game's one door to the game service: signing in, reporting achievements and scores, and
/// opening the service's views, which this game draws itself: the achievements list and the
/// leaderboards window. Lives in the persistent set.

#include "core/utils_persistent.h"
#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class GameService;
}

namespace Mox {

class AchievementsScreen;
class LeaderboardsWindow;

class SocialUtils : public engine::Component, public Common::GameServiceAccess {
  public:
    using LoginCompleteEventHandler = engine::Event<bool, bool, bool>;

    /// The service; null plays as a service that can never sign in.
    engine::GameService* Service = nullptr;
    /// The views opened while signed in.
    AchievementsScreen* AchievementsView = nullptr;
    LeaderboardsWindow* LeaderboardsView = nullptr;

    /// (loginSuccessful, showAchievementsUI, showLeaderboardUI)
    LoginCompleteEventHandler LoginComplete;
    /// An achievement unlocked in play while signed in. The service draws no notice of its own,
    /// so the game's notice shows these too; the catch-up after a sign-in raises nothing.
    engine::Event<const Common::AchievementUnlockedEventArgs&> UnlockedWhileSignedIn;

    bool IsLoggedIntoGameHub() const override;
    void LoginToGameHub(bool showErrorIfCantConnect, bool andShowAchievementsUI, bool andShowLeaderboardUI);
    void ShowAchievementsUI(bool loginIfNotConnected);
    void ShowLeaderboardUI(bool loginIfNotConnected);
    void ShowSpecificLeaderboardUI(bool loginIfNotConnected, const Common::LeaderboardDefinition& ld);
    void UnlockAchievement(const Common::AchievementDefinition& ad) override;
    void SumbitLeaderboardScore(const Common::LeaderboardDefinition& ld, int score) override;

    void Start() override;

  private:
    bool catchingUp = false;
};

}  // namespace Mox
