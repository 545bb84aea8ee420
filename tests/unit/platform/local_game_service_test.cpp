/*
 * Checks a game service that keeps achievements and best scores in a local save file. Calls return
 * at once, and their answers arrive through callbacks at the next Poll. Reports count only when
 * the player is signed in, and stored values outlive the service object.
 */
#include "platform/local_game_service.h"

#include <gtest/gtest.h>

#include "platform/sqlite_preferences.h"
#include "unit/temp_folder.h"

namespace {

using platform::LocalGameService;

TEST(LocalGameServiceTest, SignInAnswersOnTheNextPollAndReportsNeedIt) {
    test::TempFolder folder;
    LocalGameService service(folder / "save.db");
    std::vector<std::string> heard;
    // Reported before SignIn is even asked for, so it is refused although both answers arrive in
    // the same poll, in the order of the calls.
    service.ReportAchievement("CompleteLevel_1", 100,
                              [&](bool ok) { heard.push_back(ok ? "report ok" : "report no"); });
    service.SignIn([&](bool ok) { heard.push_back(ok ? "signed in" : "refused"); });
    EXPECT_FALSE(service.IsSignedIn());
    EXPECT_TRUE(heard.empty()) << "nothing is answered during the call";

    service.Poll();
    EXPECT_TRUE(service.IsSignedIn());
    EXPECT_EQ(heard, (std::vector<std::string>{"report no", "signed in"}));
    EXPECT_TRUE(service.Achievements().empty()) << "a report made while signed out is not kept";
}

TEST(LocalGameServiceTest, ProgressAndBestScoresOnlyRiseAndOutliveTheRun) {
    test::TempFolder folder;
    const auto path = folder / "save.db";
    {
        LocalGameService service(path);
        service.SignIn({});
        service.Poll();
        service.ReportAchievement("Kills_1000", 40, {});
        // A lower value after a higher one must change nothing: 40 percent stands here, and 900
        // stands against 300 below.
        service.ReportAchievement("Kills_1000", 20, {});
        service.ReportAchievement("CompleteLevel_1", 100, {});
        service.SubmitScore("SurvivalHighScore", 900, {});
        service.SubmitScore("SurvivalHighScore", 300, {});
        service.Poll();
    }
    // This second service never signs in, so what was saved can be read while signed out.
    LocalGameService service(path);
    const auto list = service.Achievements();
    ASSERT_EQ(list.size(), 2u);
    // Sorted by id, not by time of report, as Kills_1000 was reported first.
    EXPECT_EQ(list[0].id, "CompleteLevel_1");
    EXPECT_TRUE(list[0].unlocked);
    EXPECT_EQ(list[1].id, "Kills_1000");
    EXPECT_DOUBLE_EQ(list[1].percent, 40);
    EXPECT_FALSE(list[1].unlocked);
    EXPECT_EQ(service.BestScore("SurvivalHighScore"), 900);
    // A score never submitted is empty, which differs from a best of 0.
    EXPECT_EQ(service.BestScore("TotalStars"), std::nullopt);
}

TEST(LocalGameServiceTest, SharesTheSaveFileWithThePreferences) {
    test::TempFolder folder;
    auto prefs = platform::SqlitePreferences::Open(platform::PreferencesPath());
    LocalGameService service(platform::PreferencesPath());
    service.SignIn({});
    service.Poll();
    bool answered = false;
    service.SubmitScore("SurvivalHighScore", 5, [&](bool ok) { answered = ok; });
    // Written while the score's answer is still pending, so both users have the file open and
    // neither may shut the other out.
    prefs->SetInt("PlayerData.Diamonds", 3);
    EXPECT_TRUE(prefs->Flush());
    service.Poll();
    EXPECT_TRUE(answered);
    // Opened anew so that the value comes from the file, not from what `prefs` holds in memory.
    EXPECT_EQ(platform::SqlitePreferences::Open(platform::PreferencesPath())->GetInt("PlayerData.Diamonds"),
              3);
}

}  // namespace
