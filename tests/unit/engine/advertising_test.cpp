/*
 * Checks two advertising back ends: one that has nothing to show, and one whose answers the test
 * itself decides. In both, requests and answers are only queued, and callbacks run inside Poll, so
 * each test checks the state before and after polling. The callbacks write into one list of
 * strings, which shows their order as well as which of them ran.
 */
#include <gtest/gtest.h>

#include "engine/no_advertising.h"
#include "engine/scripted_advertising.h"

namespace {

TEST(NoAdvertisingTest, EverythingReportsNothingToShowOnTheNextPoll) {
    engine::NoAdvertising ads;
    std::vector<std::string> heard;
    EXPECT_FALSE(ads.IsSupported());
    ads.Initialize("app", [&](bool ok, const std::string&) { heard.push_back(ok ? "init" : "init failed"); });
    auto banner = ads.CreateBanner("banner");
    banner->Load([&] { heard.push_back("banner"); },
                 [&](const std::string&) { heard.push_back("no banner"); });
    auto video = ads.CreateRewardedVideo("video");
    video->Load([&] { heard.push_back("video"); }, [&](const std::string&) { heard.push_back("no video"); });
    // Nothing was loaded, so there is no video to watch and this callback is not called, not even
    // with false.
    video->Show([&](bool) { heard.push_back("watched"); });
    auto dropped = ads.CreateBanner("banner");
    dropped->Load({}, [&](const std::string&) { heard.push_back("answer to a banner that is gone"); });
    dropped.reset();
    // No callback may run inside the call that takes it; callers can rely on being finished before
    // the answer comes.
    EXPECT_TRUE(heard.empty());

    ads.Poll();
    // Answers come in the order of the requests, and the banner destroyed before the poll gets
    // none.
    EXPECT_EQ(heard, (std::vector<std::string>{"init failed", "no banner", "no video"}));
    EXPECT_FALSE(ads.IsInitialized());
    EXPECT_FALSE(video->IsReady());
    EXPECT_FALSE(banner->IsShown());
}

TEST(ScriptedAdvertisingTest, TestDecidesWhatLoadsAndWhetherAVideoWasWatched) {
    engine::ScriptedAdvertising ads;
    std::vector<std::string> heard;
    ads.Initialize("1000000", {});
    ads.AnswerInitialize(true);
    EXPECT_FALSE(ads.IsInitialized());
    ads.Poll();
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(ads.InitializedWith(), "1000000");
    auto video = ads.CreateRewardedVideo("Rewarded_Android");
    // Showing before a load is ignored: no callback, and it is not among the VideoShows counted
    // below.
    video->Show([&](bool) { heard.push_back("shown without a video"); });
    video->Load([&] { heard.push_back("ready"); }, [&](const std::string& e) { heard.push_back(e); });
    ads.AnswerVideos(false, "timeout");
    ads.Poll();
    video->Load([&] { heard.push_back("ready"); }, {});
    ads.AnswerVideos(true);
    EXPECT_FALSE(video->IsReady()) << "the answer arrives with the poll";
    ads.Poll();
    ASSERT_TRUE(video->IsReady());

    video->Show([&](bool completed) { heard.push_back(completed ? "rewarded" : "skipped"); });
    EXPECT_FALSE(video->IsReady()) << "a shown video is used up";
    ads.FinishVideo(true);
    ads.FinishVideo(true);  // only one show was running
    ads.Poll();
    EXPECT_EQ(heard, (std::vector<std::string>{"timeout", "ready", "rewarded"}));
    EXPECT_EQ(ads.VideoLoads(), 2);
    EXPECT_EQ(ads.VideoShows(), 1);

    auto banner = ads.CreateBanner("banner");
    ads.bannerHeightPixels = 150;
    banner->Load([&] { banner->Show(); }, {});
    ads.AnswerBanners(true);
    ads.Poll();
    EXPECT_TRUE(ads.AnyBannerShown());
    EXPECT_EQ(banner->HeightPixels(), 150);

    banner->Load([&] { heard.push_back("answer to a banner that is gone"); }, {});
    ads.AnswerBanners(true);
    // The answer is already given but not yet delivered, so destroying the banner at this point
    // must cancel the callback; the list stays at 3 entries.
    banner.reset();
    ads.Poll();
    EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
