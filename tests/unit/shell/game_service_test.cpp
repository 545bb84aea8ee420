/*
 * Drives sign-in and achievement reporting through a SocialUtils component tied to a local service
 * whose database lies in a temporary folder. A sign-in raises LoginComplete once at the call and
 * again when the service is polled, so the tests call LoginToGameHub, then Answer, and read the
 * results in order from logins. Unlocks go through the shared player data and are watched on the
 * notice and in the service's own records.
 */
#include <string>
#include <tuple>
#include <vector>

#include "core/achievements.h"
#include "core/player_data.h"
#include "core/utils_persistent.h"
#include "core/utils_state.h"
#include "platform/local_game_service.h"
#include "shell/screens/achievement_notice.h"
#include "shell/services/social_utils.h"
#include "unit/shell/shell_fixture.h"
#include "unit/temp_folder.h"

namespace {

using namespace shell_test;
namespace Utils = Mox::Common::Utils;
using Key = Mox::Common::AchievementKey;

struct GameServiceTest : ShellTest {
    void SetUp() override {
        ShellTest::SetUp();
        social.Service = &service;
        social.LoginComplete.connect([this](bool ok, bool a, bool l) { logins.emplace_back(ok, a, l); });
        // The global points into this fixture's scene, so TearDown clears it before the world is
        // destroyed.
        Utils::socialUtils = &social;
        world.FlushCreated();
        Step();
    }
    void TearDown() override {
        Utils::socialUtils = nullptr;
        ShellTest::TearDown();
    }
    void Answer() {
        service.Poll();
        Step();
    }
    test::TempFolder folder;
    // Members are built in order and destroyed in reverse: the folder exists before the service
    // opens its file and outlives the service.
    platform::LocalGameService service{folder.Path() / "service.db"};
    Mox::SocialUtils& social = scene.Create("social").AddComponent<Mox::SocialUtils>();
    Mox::AchievementScript& notice = scene.Create("notice").AddComponent<Mox::AchievementScript>();
    std::vector<std::tuple<bool, bool, bool>> logins;
};

TEST_F(GameServiceTest, ASignInFailsAtOnceAndSucceedsWhenTheServiceAnswers) {
    social.LoginToGameHub(false, false, true);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0], std::make_tuple(false, false, false));
    Answer();
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_EQ(logins[1], std::make_tuple(true, false, true));
    // Signed in already: only the immediate failure, and nothing opens.
    social.LoginToGameHub(false, true, false);
    Answer();
    ASSERT_EQ(logins.size(), 3u);
    EXPECT_EQ(logins[2], std::make_tuple(false, false, false));
}

TEST_F(GameServiceTest, EveryUnlockIsNoticedSignedInOrOutButTheCatchUpIsNot) {
    Utils::playerData->UnlockAchievement(Key::CompleteLevel_1);
    EXPECT_TRUE(notice.IsShowing());
    social.LoginToGameHub(false, false, false);
    Answer();
    EXPECT_EQ(notice.Waiting(), 0u) << "the catch-up after signing in reports, it does not announce";
    const auto reported = service.Achievements();
    // This unlock was made while signed out, so it reached the service through the catch-up.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_TRUE(reported[0].unlocked);

    Utils::playerData->UnlockAchievement(Key::Stars_90);
    EXPECT_EQ(notice.Waiting(), 1u) << "an unlock while signed in waits its turn behind the first";
    // A whole notice's time plus 0.1 seconds ends the first notice, so the one still showing is
    // the second.
    Run(Mox::AchievementScript::SlideTime + Mox::AchievementScript::HoldTime +
        Mox::AchievementScript::FadeTime + 0.1);
    EXPECT_TRUE(notice.IsShowing());
    EXPECT_EQ(notice.Waiting(), 0u);
}

}  // namespace
