/*
 * Checks when the menu offers a rewarded video and what watching one brings, first on the offer
 * functions alone and then through the menu screen. The functions share state through globals in
 * Utils: the category sets how many videos may follow each other and how long the wait is, and the
 * decision to show keeps to that pace. The fixture replaces the calendar with a time moved by
 * hand, so minutes pass at once.
 */
#include <chrono>

#include "core/player_data.h"
#include "core/utils_state.h"
#include "engine/time.h"
#include "menus/menu/video_offer.h"
#include "shell/services/ad_manager.h"
#include "unit/core/core_fixture.h"
#include "unit/menus/menu_fixture.h"

namespace {

namespace Utils = Mox::Common::Utils;
namespace Offer = Mox::VideoOffer;
using namespace std::chrono_literals;

class VideoOfferTest : public core_test::CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        Start();
        // The lambda reads `now` afresh at each call, so adding to it moves the game's clock. It
        // points at this fixture, hence TearDown must take it out again.
        engine::Time::SetCalendar([this] { return now; });
        // These globals outlive a test, and a wait left by an earlier one would turn offers away.
        // The empty time is the epoch, long before `now`.
        Utils::VideoOffer_EndCooldownTime = {};
        Utils::VideoOffer_ConsectutiveWatches = 0;
    }
    void TearDown() override {
        engine::Time::SetCalendar(nullptr);
        CoreTest::TearDown();
    }
    /// One visit of the menu: offers taken while they come; returns how many were watched.
    int Visit(int highest, double share) {
        // Only the run starts afresh; the cooldown stays, so a visit made too early is turned
        // away.
        Utils::VideoOffer_ConsectutiveWatches = 0;
        int watched = 0;
        // Ten is above the longest run expected, three, so a limit that does not hold shows as a
        // wrong count, not an endless loop.
        for (int tries = 0; tries < 10; ++tries) {
            Offer::SetVideoOfferCategory(highest, share);
            if (!Offer::DecideToShow(false)) break;
            watched += Offer::RecordFinishedVideo(true) > 0;
        }
        return watched;
    }
    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point(1800000000s);
};

TEST_F(VideoOfferTest, ProgressAndTakeUpSetThePace) {
    struct Case {
        int highest;
        double share;
        int inARow;
        double wait;
    };
    // At 18 a share of 0.4 allows three in a row but 0.39 only one, and 0.1 stretches the wait
    // from 4 to 15. At 10 even a share of 0.9 allows none.
    const Case cases[] = {{25, 0.5, 3, 4},  {18, 0.4, 3, 4},  {18, 0.39, 1, 4}, {18, 0.2, 1, 4},
                          {18, 0.1, 1, 15}, {11, 0.9, 1, 15}, {10, 0.9, 0, 15}, {0, 0, 0, 15}};
    for (const Case& c : cases) {
        Offer::SetVideoOfferCategory(c.highest, c.share);
        EXPECT_EQ(Utils::VideoOffer_AllowedConsectutiveWatches, c.inARow) << c.highest << " " << c.share;
        EXPECT_EQ(Utils::VideoOffer_WaitTime, c.wait) << c.highest << " " << c.share;
    }
}

TEST_F(VideoOfferTest, AVisitAllowsItsRunThenTheWaitMustPass) {
    struct Case {
        int highest;
        int perVisit;
        std::chrono::minutes wait;
    };
    for (const Case& c : {Case{25, 3, 4min}, Case{12, 1, 15min}, Case{8, 0, 0min}}) {
        Utils::VideoOffer_EndCooldownTime = {};
        EXPECT_EQ(Visit(c.highest, 0.5), c.perVisit) << c.highest;
        if (c.perVisit == 0) continue;
        // In the first case this is 3 minutes into a wait of 4; the next step makes it 5.
        now += c.wait - 1min;
        EXPECT_EQ(Visit(c.highest, 0.5), 0) << "still waiting";
        now += 2min;
        EXPECT_EQ(Visit(c.highest, 0.5), c.perVisit);
    }
}

TEST_F(VideoOfferTest, CountsOffersAndWatchesAndMarksTheMilestones) {
    auto& data = *Utils::playerData;
    EXPECT_TRUE(Offer::DecideToShow(false));
    EXPECT_FALSE(Offer::DecideToShow(true)) << "a check while it shows takes it down";
    EXPECT_EQ(data.VideoAdOffersCount, 1);
    EXPECT_EQ(Offer::RecordFinishedVideo(false), 0) << "a skipped video pays nothing";
    EXPECT_EQ(data.VideoAdOffersWatched, 0);

    Visit(25, 0.5);
    now += 5min;  // a second run of three once the wait is over
    Visit(25, 0.5);
    EXPECT_EQ(data.VideoAdOffersWatched, 6);
    EXPECT_TRUE(data.VideoAdOffersWatchedThreeInARow);
    int threeInARow = 0;
    for (const auto& event : sessionSink.events)
        threeInARow += event.name == "Video Offers - 3 Consecutive";
    // Both visits reach three in a row, so the saved flag has to hold back the second event.
    EXPECT_EQ(threeInARow, 1) << "once per saved record";
    EXPECT_NE(sessionSink.Find("Video Offers - Watched 1"), nullptr);
    const auto* fifth = sessionSink.Find("Video Offers - Watched 5");
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(fifth->parameters.at(0).first, "Precent Watched");
}

using MenuVideoOfferTest = menu_test::MenuTest;

TEST_F(MenuVideoOfferTest, TheOfferShowsOnceAVideoIsReadyAndPaysFiftyDiamonds) {
    ColdStart([this] { Won(12); });
    Mox::MenuScreen& menu = *Menu();
    menu.VideoReady = [] { return true; };
    Utils::VideoOffer_EndCooldownTime = {};
    menu.UpdateOfferButtons();
    EXPECT_FALSE(menu.VideoOfferButton->ActiveSelf()) << "not before the player has left the title";
    Play();
    ASSERT_TRUE(menu.VideoOfferButton->ActiveSelf());
    const int diamonds = Data().Diamonds;
    Mox::AdManager::RewardedVideoFinished_MenuScreen.emit(true);
    Step();
    EXPECT_EQ(Data().Diamonds, diamonds + 50);
    EXPECT_FALSE(menu.VideoOfferButton->ActiveSelf()) << "one video a visit at this progress";
}

}  // namespace
