/*
 * Checks the helpers and global values that the game's screens share through Utils: screen size,
 * text formatting, the chosen castle, analytics events, language, play time and scene changes.
 * SharedState starts the game before each test, so the player records exist and can be set
 * directly. Much of this state is global, and several tests install callbacks that refer to their
 * own local variables. Such a test has to remove the callback and reset any flag it set before it
 * ends, or a later test would run into them.
 */
#include "core/utils_analytics.h"
#include "core/utils_castle.h"
#include "core/utils_colours.h"
#include "core/utils_developer_switches.h"
#include "core/utils_languages.h"
#include "core/utils_links.h"
#include "core/utils_progress.h"
#include "core/utils_saving.h"
#include "core/utils_scenes.h"
#include "core/utils_screen.h"
#include "core/utils_text.h"
#include "engine/time.h"
#include "unit/core/core_fixture.h"

namespace {

using namespace Mox::Common;
using core_test::CoreTest;

// Gives each test a game that has already started once, on top of what CoreTest sets up.
class SharedState : public CoreTest {
  protected:
    void SetUp() override {
        // The base set-up has to come first, since Start relies on it.
        CoreTest::SetUp();
        Start();
    }
};

TEST_F(SharedState, ScreenMetricsFitTheDesignFrame) {
    struct Case {
        float width, height;
        double ratio;
        float zoom, adjustedWidth, adjustedHeight;
    };
    // The zoom is the smaller of width / 600 and height / 960. For 1080x1920 that is 1.8 against
    // 2, so 1.8, and 1920 / 1.8 gives 1066.67. For 1536x2048 it is 2.56 against 2.13, so the
    // height decides and the width becomes 720. The last row lies on its side and must give the
    // same result as the upright first one.
    for (const Case& c :
         {Case{1080, 1920, 1.78, 1.8f, 600, 1066.6666f}, Case{1536, 2048, 1.33, 2.1333333f, 720, 960},
          Case{800, 1280, 1.6, 1.3333334f, 600, 960}, Case{1920, 1080, 1.78, 1.8f, 600, 1066.6666f}}) {
        Utils::SetScreenSizeAndRatio(c.width, c.height);
        // The ratio is rounded to two decimals, 1.7778 to 1.78, so it can be compared exactly.
        EXPECT_EQ(Utils::ScreenRatio, c.ratio);
        EXPECT_FLOAT_EQ(Utils::ZoomFactor, c.zoom);
        EXPECT_FLOAT_EQ(Utils::AdjustedScreenWidth, c.adjustedWidth);
        EXPECT_FLOAT_EQ(Utils::AdjustedScreenHeight, c.adjustedHeight);
    }
}

// A desktop window of any shape gets an upright screen inside it whose view the scenery fills
// (720 by 960 at the squarest, 600 by 1400 at the tallest); phone shapes keep the window whole.
TEST_F(SharedState, WindowsOfEveryShapeGetAScreenTheSceneryFills) {
    struct Case {
        int width, height, fittedWidth, fittedHeight;
    };
    // Height over width is kept between 4:3 and 7:3. 1100x700 is too wide, so the width becomes
    // 700 * 3 / 4 = 525. 400x1200 is too tall, so the height becomes 400 * 7 / 3, cut to 933.
    // Shapes between the limits come back unchanged.
    for (const Case& c : {Case{600, 960, 600, 960}, Case{1080, 2400, 1080, 2400}, Case{720, 1600, 720, 1600},
                          Case{1536, 2048, 1536, 2048}, Case{1100, 700, 525, 700}, Case{900, 1000, 750, 1000},
                          Case{700, 700, 525, 700}, Case{400, 1200, 400, 933}, Case{120, 2000, 120, 280}}) {
        // FitScreenShape changes its arguments in place, so it gets copies and the table row stays
        // available for the messages.
        int w = c.width, h = c.height;
        Utils::FitScreenShape(w, h);
        EXPECT_EQ(w, c.fittedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(h, c.fittedHeight) << c.width << "x" << c.height;
        Utils::SetScreenSizeAndRatio(static_cast<float>(w), static_cast<float>(h));
        // The small margins allow for float rounding where a shape sits right on a limit, as
        // 120x280 does with an adjusted height of 1400.
        EXPECT_LE(Utils::AdjustedScreenWidth, 720.01f) << c.width << "x" << c.height;
        EXPECT_LE(Utils::AdjustedScreenHeight, 1400.01f) << c.width << "x" << c.height;
        EXPECT_GE(Utils::AdjustedScreenWidth, 600 - 0.01f) << c.width << "x" << c.height;
        EXPECT_GE(Utils::AdjustedScreenHeight, 960 - 0.01f) << c.width << "x" << c.height;
    }
}

TEST_F(SharedState, TextHelpers) {
    EXPECT_EQ(Utils::ZeroPadInt(7, 3), "007");
    // The width is a minimum; longer numbers are not cut.
    EXPECT_EQ(Utils::ZeroPadInt(1234, 3), "1234");
    EXPECT_EQ(Utils::ZeroPadNumber(2.0, 2), "2.00");
    EXPECT_EQ(Utils::ZeroPadNumber(3.14159, 2), "3.14");
    // Both 2.5 and 0.125 are exact in binary, so they are true ties, and a tie goes to the even
    // digit: 2 and 0.12. Rounding halves up would give 3 and 0.13.
    EXPECT_EQ(Utils::ZeroPadNumber(2.5, 0), "2");
    EXPECT_EQ(Utils::ZeroPadNumber(0.125f, 2), "0.12");
    // The group is the level number divided by ten, in two digits, so 72 gives 07. Negative levels
    // fall into 00 and 1200 stops at 99.
    for (auto [level, group] : {std::pair{-1, "00"}, {9, "00"}, {10, "01"}, {72, "07"}, {1200, "99"}}) {
        EXPECT_EQ(Utils::GetLevelNumberGroup(level), group) << level;
    }
    // 216 stars make 100 percent. A single star is 0.46 percent but shows as 1, and 215 is 99.5
    // but shows as 99, so 100 appears when nothing is missing.
    for (auto [stars, text] : {std::pair{1, "1"}, {215, "99"}, {216, "100"}, {0, "0"}, {108, "50"}}) {
        Utils::playerSave->TotalStars = stars;
        EXPECT_EQ(Utils::GetTotalStarsPercentString(), std::string(text) + "<size=-70>%</size>") << stars;
    }
    EXPECT_EQ(Utils::GetChapterTint(5, true), glm::vec4(0.471f, 0.392f, 0.471f, 1));
    EXPECT_EQ(Utils::GetChapterTint(6, false), glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(Utils::GetCloudTint(0), glm::vec4(0.922f, 0.765f, 0.78f, 0.882f));
    EXPECT_EQ(Utils::GetAchievementByKey("Stars_90")->Key, "Stars_90");
    // Keys are matched by case, and an unknown key gives a null pointer that callers must check
    // for.
    EXPECT_EQ(Utils::GetAchievementByKey("stars_90"), nullptr);
    Utils::playerData->VideoAdOffersCount = 4;
    Utils::playerData->VideoAdOffersWatched = 1;
    EXPECT_EQ(Utils::GetVideoOffersWatchedPercent(), 0.25);
    EXPECT_EQ(Utils::GetVideoOffersWatchedPercentRoundedInt(), 25);
}

TEST_F(SharedState, CastleSelection) {
    int changes = 0;
    auto subscription = Utils::SelectedCastleChanged.connect([&] { ++changes; });
    // Castle 0 is already selected, so nothing is announced.
    Utils::SetSelectedCastle(0);
    EXPECT_EQ(changes, 0);
    Utils::SetSelectedCastle(3);
    EXPECT_EQ(Utils::GetSelectedCastle(), 3);
    EXPECT_EQ(Utils::playerData->PrefferedCastle, 3);
    // An unknown castle falls back to 0. Coming from 3 this is a real change, which makes it the
    // second announcement.
    Utils::SetSelectedCastle(7);
    EXPECT_EQ(Utils::GetSelectedCastle(), 0);
    EXPECT_EQ(changes, 2);
    // During a game the selection is locked, and the request for castle 2 is ignored.
    Utils::InGame = true;
    Utils::SetSelectedCastle(2);
    EXPECT_EQ(Utils::GetSelectedCastle(), 0);
    Utils::InGame = false;
    subscription.disconnect();
}

TEST_F(SharedState, TheCastleChosenEarlierIsRestored) {
    Utils::SetSelectedCastle(2);
    Utils::Save();
    Start();
    EXPECT_EQ(Utils::GetSelectedCastle(), 2);
}

TEST_F(SharedState, EventsReachTheSinksTheyAskFor) {
    // Starting the game records events of its own, so the sinks are emptied before counting.
    engineSink.events.clear();
    sessionSink.events.clear();
    log.clear();
    // The first flag sends the event to the engine sink, the second to the session sink. Without
    // parameters the engine sink receives a placeholder pair, while the session sink receives an
    // empty list.
    Utils::LogEvent("Game Encyclopedia", true, true);
    ASSERT_EQ(engineSink.events.size(), 1u);
    EXPECT_EQ(engineSink.events[0].parameters, (engine::EventParameters{{"BLANK", "0"}}));
    ASSERT_EQ(sessionSink.events.size(), 1u);
    EXPECT_TRUE(sessionSink.events[0].parameters.empty());
    EXPECT_TRUE(Logged("Game Encyclopedia"));

    log.clear();
    Utils::LogEvent("Power Orb", "Tower Type", "Rapid", true, false);
    EXPECT_EQ(engineSink.events[1].parameters, (engine::EventParameters{{"Tower Type", "Rapid"}}));
    EXPECT_EQ(sessionSink.events.size(), 1u);
    // An event that skips the session sink leaves no log line either.
    EXPECT_TRUE(log.empty());

    // Opening a link does two things: it reports an event with source and address joined in one
    // value, and it hands the bare address to the device.
    Utils::OpenURL("Info", "https://vellmoor.example/");
    EXPECT_EQ(sessionSink.Find("Open URL")->parameters.front().second, "Info: https://vellmoor.example/");
    EXPECT_EQ(device.opened.back(), "https://vellmoor.example/");
}

// A sink that accepts the session but throws on each event, as a service without a connection
// might.
struct ThrowingAnalytics : engine::Analytics {
    void StartSession() override {}
    void LogEvent(std::string_view, const engine::EventParameters&) override {
        throw std::runtime_error("offline");
    }
};

TEST_F(SharedState, AFailingSinkStopsNothing) {
    ThrowingAnalytics broken;
    Utils::Services services;
    services.preferences = &store;
    services.engineAnalytics = &broken;
    services.sessionAnalytics = &sessionSink;
    Utils::Setup(services);
    sessionSink.events.clear();
    Utils::LogEvent("Application Quit", true, true);
    // The exception must not leave LogEvent, and the other sink must still get the event.
    EXPECT_EQ(sessionSink.events.size(), 1u);
}

TEST_F(SharedState, FirstStartPicksTheLanguageAndReportsTheDevice) {
    std::string language = std::string(Utils::LANG_ENGLISH);
    // The service is a getter and a setter over the local string, so the test sees each language
    // the game picks.
    Utils::SetLanguageService(
        {[&] { return language; }, [&](const std::string& chosen) { language = chosen; }});
    device.language = "Portuguese";
    // SetUp has already stored a profile. Without removing it, the next Start would count as a
    // later one and would neither pick a language nor report the install.
    store.DeleteKey(Utils::PlayerDataKey);  // a first start of the install
    store.Flush();
    Start();
    Utils::LogGameLoad();
    EXPECT_EQ(language, Utils::LANG_PORTUGUESE);
    EXPECT_EQ(Utils::playerData->DefaultLanguage, Utils::LANG_PORTUGUESE);
    EXPECT_EQ(Utils::GetCurrentLanguageCode(), "PT-BR");
    ASSERT_NE(engineSink.Find("Install Details"), nullptr);
    EXPECT_EQ(sessionSink.Find("Install Details Extra")->parameters.front().second, "1080x1920");

    language = std::string(Utils::LANG_TURKISH);
    EXPECT_EQ(Utils::GetCurrentLanguageCode(), "TU-TU");
    engineSink.events.clear();
    // The device still says Portuguese, but the player has moved to Turkish since. A later start
    // must leave that choice alone and not report the install again.
    Start();  // the second start of the install
    Utils::LogGameLoad();
    EXPECT_EQ(engineSink.Find("Install Details"), nullptr);
    EXPECT_EQ(language, Utils::LANG_TURKISH);
    // Removes the two callbacks, which refer to a local variable of this test.
    Utils::SetLanguageService({});
}

TEST_F(SharedState, BucketsAndPlayTime) {
    // The upper edge belongs to its bucket: 1080 is still 1080px, and 1081 moves on to 1200px.
    // Memory works the same way at 3072 and 3073.
    EXPECT_EQ(Utils::GetPixelWidthString(1080), "1080px");
    EXPECT_EQ(Utils::GetPixelWidthString(1081), "1200px");
    EXPECT_EQ(Utils::GetPixelWidthString(1440), "+1536px");
    EXPECT_EQ(Utils::GetGraphicsRAMString(2048), "2+ GB");
    EXPECT_EQ(Utils::GetSystemRAMString(3072), "3 GB");
    EXPECT_EQ(Utils::GetSystemRAMString(3073), "4+ GB");
    // Below 1800 the time is cut to steps of 30, so 1799 gives 1770. From 1800 on the steps are
    // 60, so 1859 gives 1800.
    EXPECT_EQ(Utils::GetGroupedIntGameTime(1799), 1770);
    EXPECT_EQ(Utils::GetGroupedIntGameTime(1800), 1800);
    EXPECT_EQ(Utils::GetGroupedIntGameTime(1859), 1800);
    EXPECT_EQ(Utils::GetGroupedIntScore(1234), 1200);
    EXPECT_EQ(Utils::GetGroupedIntTotalPlayTime(2401), 2400);

    auto now = std::chrono::system_clock::from_time_t(1'700'000'000);
    // The clock reads the local variable, so the test moves time by changing it.
    engine::Time::SetCalendar([&] { return now; });
    Utils::applicationLogTime = now;
    // Minutes are cut, not rounded: 3659 seconds are 60 minutes. The grouped form then drops to a
    // coarser step, so 61 is reported as 60 and 301 as 300.
    for (auto [seconds, grouped, plain] : {std::tuple{3659, "60", "60"},
                                           {3660, "60", "61"},
                                           {18060, "300", "301"},
                                           {144000, "2400", "2400"}}) {
        Utils::playerData->SecondsPlayed = seconds;
        EXPECT_EQ(Utils::GetTotalMinutesPlayed(true), grouped) << seconds;
        EXPECT_EQ(Utils::GetTotalMinutesPlayed(false), plain) << seconds;
    }
    Utils::playerData->SecondsPlayed = 0;
    now += std::chrono::milliseconds(2500);
    Utils::UpdateSecondsPlayed();
    EXPECT_EQ(Utils::playerData->SecondsPlayed, 2);
    // The 2.5 seconds before counted as 2. With 3.5 more the total is 6, so cutting the fraction
    // off each interval, which would give 5, is not enough.
    now += std::chrono::milliseconds(3500);
    Utils::LogSecondsPlayed(true);
    EXPECT_EQ(Utils::playerData->SecondsPlayed, 6);
    now -= std::chrono::seconds(60);  // the clock set back adds nothing
    Utils::UpdateSecondsPlayed();
    EXPECT_EQ(Utils::playerData->SecondsPlayed, 6);
    engine::Time::SetCalendar(nullptr);
}

TEST_F(SharedState, SceneChangesGoThroughTheInstalledLoader) {
    std::vector<std::pair<std::string, bool>> loads;
    Utils::SetSceneLoader([&](std::string_view name, bool additive) { loads.emplace_back(name, additive); });
    Utils::ChangeScene(Utils::Scenes::PreGame, true);
    // The value 9 matches no scene, so the loader must not be called; the list below holds just
    // the first change.
    Utils::ChangeScene(static_cast<Utils::Scenes>(9), false);
    EXPECT_EQ(loads, (std::vector<std::pair<std::string, bool>>{{"GamePreScene", true}}));
    EXPECT_TRUE(Logged("PO Alive: False"));
    Utils::SetSceneLoader(nullptr);
}

TEST_F(SharedState, DeveloperSwitchesAreOff) {
    // These switches change what a load does: in test mode, clearing on load wipes the player's
    // progress. They have to be off unless a developer turns them on.
    EXPECT_FALSE(Utils::TestMode || Utils::BetaMode || Utils::TestMode_ClearSaveOnLoad ||
                 Utils::TestMode_UnlockAll);
    EXPECT_EQ(Utils::TestMode_DebugLevel, 1);
    EXPECT_EQ(Utils::TestMode_StartDiamonds, 0);
    EXPECT_EQ(Utils::AnalyticsFlurryKeyAndroid(), "B8NC4LP2WQ7TZ5KD3RHM");
    EXPECT_EQ(Utils::BurnProjectileData.Damage, 5);
    EXPECT_EQ(Utils::BurnProjectileData.Type, Utils::ProjectileType::None);
}

}  // namespace
