/*
 * Checks how much room the ad manager keeps for a banner, what it does once ads are switched off,
 * when a closed rewarded video pays out, and how far a finger may move in a tap. The fixture
 * starts the game on a fake phone whose density and display height a test may change between
 * calls, and counts the events logged on the way. Banner heights, signals and the pointer to the
 * manager are static or global and outlive a test, so a test that touches them disconnects its
 * handlers and puts the values back before it ends.
 */
#include <vector>

#include "core/player_data.h"
#include "core/utils_ads.h"
#include "core/utils_persistent.h"
#include "core/utils_screen.h"
#include "core/utils_state.h"
#include "shell/services/ad_default.h"
#include "shell/services/ad_manager.h"
#include "unit/shell/shell_fixture.h"

namespace {

using namespace shell_test;
namespace Utils = Mox::Common::Utils;

// A quiet device whose density and height are plain members, so that one test can pass through
// several phones without a restart.
struct Phone : core_test::QuietDevice {
    float ScreenDpi() const override { return dpi; }
    int DisplayHeightPixels() const override { return display; }
    float dpi = 480;
    int display = 1920;
};

struct AdvertisingTest : ShellTest {
    void SetUp() override {
        ShellTest::SetUp();
        Start(phone);
        // Zoom 2 halves screen pixels into game units; the expected heights in these tests rest on
        // it.
        Utils::ZoomFactor = 2;
    }
    // Adds up the events of that name in both sinks, so a test need not know which one an event
    // goes to. An event sent to both would count twice.
    int Logged(const char* event) const {
        int n = 0;
        for (const auto& e : engineSink.events)
            n += e.name == event;
        for (const auto& e : sessionSink.events)
            n += e.name == event;
        return n;
    }
    Phone phone;
    Mox::AdManager& ads = scene.Create("ads").AddComponent<Mox::AdManager>();
};

TEST_F(AdvertisingTest, TheReservedHeightFallsBackOnTheScreenWhenTheBannerTellsNone) {
    // 1920 pixels at 480 dpi is 640 density-independent units: a 50-unit banner, 150 pixels,
    // 75 game units at zoom 2, so the default 100 wins.
    EXPECT_EQ(ads.ReservedHeightFor(0), 100);
    EXPECT_EQ(Logged("Using Calculated Ad Height"), 1);
    // The same answer comes back without a second log entry, so the count stays at 1.
    EXPECT_EQ(ads.ReservedHeightFor(0), 100);
    EXPECT_EQ(Logged("Using Calculated Ad Height"), 1) << "once per install";

    // A density of 0 leaves nothing to work a banner's pixels out from, so the default 100 must
    // hold, and the cause is logged.
    phone.dpi = 0;
    EXPECT_EQ(ads.ReservedHeightFor(0), 100);
    EXPECT_EQ(Logged("Unknown Screen DPI"), 1);

    // A tall phone whose density is unknown keeps more room.
    Utils::ScreenHeight = 2400;
    // The density is still 0 here. A tenth of 2400 pixels is 240, which is 120 game units at zoom
    // 2 and beats the default 100.
    Utils::ScreenRatio = 2.0;
    // The display is kept equal to the game's height, so no system bar adds to the result.
    phone.display = 2400;
    EXPECT_EQ(ads.ReservedHeightFor(0), 120);
    EXPECT_EQ(Logged("Using Modified Ad Height"), 1);
    // The room grows with the screen and does not stop at 120: 290 pixels make 145 units.
    Utils::ScreenHeight = 2900;
    phone.display = 2900;
    EXPECT_EQ(ads.ReservedHeightFor(0), 145);

    // The system's bar below the game adds its height.
    Utils::ScreenHeight = 1920;
    Utils::ScreenRatio = 1.78;
    // The 96 pixels below the game are 48 units, and the 300 pixels the banner reports are 150, so
    // 198 are kept.
    phone.display = 1920 + 96;
    phone.dpi = 480;
    EXPECT_EQ(ads.ReservedHeightFor(300), 48 + 150);
}

TEST_F(AdvertisingTest, WithTheSettingOffNoBannerIsAskedForAndNoRoomIsKept) {
    int sizeChanges = 0;
    std::vector<bool> shown;
    // Both handlers write to locals by reference, so they must be disconnected before the test
    // returns.
    auto a = Mox::AdManager::BannerAdSizeChanged.connect([&] { ++sizeChanges; });
    auto b = Mox::AdManager::ShowBannerAdsChanged.connect([&](bool on) { shown.push_back(on); });
    // SetDelayedAdsOff is given no manager, so the global pointer is set first. It is cleared at
    // the end because the manager belongs to this fixture's scene.
    Utils::adManager = &ads;
    Utils::SetDelayedAdsOff();
    EXPECT_EQ(Mox::AdManager::BannerAdHeight, 0);
    EXPECT_EQ(sizeChanges, 1);
    EXPECT_EQ(shown, std::vector<bool>{false});
    EXPECT_FALSE(ads.HasBanner());
    EXPECT_FALSE(ads.IsRewardedVideoReady());

    // The developer's key tries a tall phone's banner room (240 pixels at zoom 2).
    engine::Input::QueueKey('q');
    // The key is only queued until a frame runs.
    Step();
    EXPECT_EQ(Mox::AdManager::BannerAdHeight, 120);
    EXPECT_EQ(sizeChanges, 2);
    // Both heights are static, so they go back to 100 for the tests that follow.
    Mox::AdManager::DefaultBannerAdHeight = Mox::AdManager::BannerAdHeight = 100;
    Utils::adManager = nullptr;
    a.disconnect();
    b.disconnect();
}

TEST_F(AdvertisingTest, AClosedVideoPaysTheScreenThatShowedItAMomentLater) {
    using Type = Mox::AdManager::RewardedVideoType;
    struct Case {
        Type showing;
        bool rewarded;
        std::vector<bool> menuAnswers;
        int endOfLevelPayments;
    };
    // The menu also hears of a video cut short; the end of a level only of one watched through.
    // clang-format off
    const Case cases[] = {
        {Type::MenuScreen, true, {true}, 0},
        {Type::MenuScreen, false, {false}, 0},
        {Type::EndOfLevel, true, {}, 1},
        {Type::EndOfLevel, false, {}, 0},
        {Type::None, true, {}, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The last digit tells whether the video was rewarded, the digits before it which screen
        // showed it.
        SCOPED_TRACE(static_cast<int>(c.showing) * 10 + c.rewarded);
        std::vector<bool> menuAnswers;
        int payments = 0;
        auto a = Mox::AdManager::RewardedVideoFinished_MenuScreen.connect(
            [&](bool earnt) { menuAnswers.push_back(earnt); });
        auto b = Mox::AdManager::RewardedVideoFinished_EndOfLevel.connect([&] { ++payments; });
        // This flag is global and would carry a payment over from the case before.
        Utils::WatchedLastVideoAd = false;
        // Set by hand in place of showing a real video; it decides which of the two signals is
        // sent.
        ads.NowShowing = c.showing;
        if (c.rewarded) ads.HandleRewardBasedVideoRewarded();
        // Closing only starts the wait: one frame is too short for it, and the 0.2 seconds run
        // below outlast it.
        ads.HandleRewardBasedVideoClosed();
        Step();
        EXPECT_TRUE(menuAnswers.empty() && payments == 0) << "not before a tenth of a second";
        Run(0.2);
        EXPECT_EQ(menuAnswers, c.menuAnswers);
        EXPECT_EQ(payments, c.endOfLevelPayments);
        EXPECT_EQ(Utils::WatchedLastVideoAd, c.endOfLevelPayments == 1);
        // This holds for Type::None too, where nobody is paid but the reward must not wait for the
        // next video.
        EXPECT_FALSE(ads.RewardEarnt) << "a reward is paid once";
        a.disconnect();
        b.disconnect();
    }
}

// The limit counts in both directions: 14 away is still a tap, 15 is not.
TEST(HouseBanner, OnlyATapOpensItsPageNotADrag) {
    EXPECT_TRUE(Mox::AdDefault::IsTap(500, 514));
    EXPECT_TRUE(Mox::AdDefault::IsTap(500, 486));
    EXPECT_FALSE(Mox::AdDefault::IsTap(500, 515));
    EXPECT_FALSE(Mox::AdDefault::IsTap(-99999, 500)) << "no press was seen";
}

}  // namespace
