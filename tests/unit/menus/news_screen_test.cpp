// Opening the news window: what it records as seen, when it closes, and what a tap on a tile opens.
#include "unit/menus/news_fixture.h"

#include "menus/news/news_link.h"

namespace news_test {
namespace {

namespace Utils = Mox::Common::Utils;

// Drives the news window through opening, closing and tapping, using the fixture's host, store,
// device and event sink. Show puts the banner back to its plain sprite, records the shown items in
// the player data, logs one view for each and leaves the save to a short delay. HandleNewsButton
// works from an item alone and needs no open window. Player data, tiles and logged events outlast
// a single case, so the loops set or clear them before each step they check.
TEST_F(NewsTest, WithoutNewsTheBuiltInTilesShowAndTheWindowMayCloseAtOnce) {
    screen->DownloadAndLoadNews();  // the host answers 404 for both files
    RunUntil([&] { return !finished.empty(); });
    // Two failed files still give a single result, and it is false.
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_EQ(screen->TS_News->SpriteName(), "Menu_News_Banner");

    screen->Show(false);
    EXPECT_EQ(window.shows, 1);
    // With no picture to wait for, the close button is there from the start.
    EXPECT_TRUE(CloseShown());
    EXPECT_TRUE(Tile1().Object().ActiveSelf() && Tile2().Object().ActiveSelf());
    EXPECT_FALSE(Large().Object().ActiveSelf());
    EXPECT_TRUE(Tile1().DefaultNews->ActiveSelf());
    EXPECT_FALSE(Tile1().LoadingImage->ActiveSelf());
    // A tile without a fetched item answers with its built-in one. The first leads to a web page,
    // the second has no address, and the large one asks for the feedback mail.
    EXPECT_EQ(Tile1().GetNewsItem().URLLink, "https://facebook.vellmoor.example/");
    EXPECT_EQ(Tile2().GetNewsItem().URLLink, "");
    EXPECT_EQ(Large().GetNewsItem().InGameLink, "FEEDBACK");
    EXPECT_EQ(Data().LastNewsItemDisplayed1, -1) << "built-in items are not recorded";
    EXPECT_EQ(screen->Object().LocalPosition(), glm::vec3(0, 0, -5)) << "the window stands centred";

    EXPECT_TRUE(screen->HandleBackButton());
    EXPECT_FALSE(window.active);
    // The result tells the caller whether the key was used up; false leaves it for something else.
    EXPECT_FALSE(screen->HandleBackButton()) << "nothing left to close";
}

TEST_F(NewsTest, OpeningTheWindowRecordsTheItemsSeenAndSaves) {
    // No web at all: the pictures fail at once and only the recording matters here.
    Services().web = nullptr;
    struct Case {
        const char* name;
        std::optional<NewsItem> one, two, large;
        int seen1, seen2;
        bool allowAfter;
    };
    // Both records start at 7, so every write shows. A lone item in the first tile sets the second
    // record to -1, while one in the second tile leaves the first at 7. A large item fills both
    // records. Showing a popup item withdraws AllowNewsPopup.
    const Case cases[] = {
        {"two small", NewsItem{.ID = 4}, NewsItem{.ID = 9}, {}, 4, 9, true},
        {"one small", NewsItem{.ID = 4}, {}, {}, 4, -1, true},
        {"one large", {}, {}, NewsItem{.ID = 12, .LargeAd = true}, 12, 12, true},
        {"a popup item", {}, NewsItem{.ID = 9, .Popup = true}, {}, 7, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data().LastNewsItemDisplayed1 = 7;
        Data().LastNewsItemDisplayed2 = 7;
        Data().AllowNewsPopup = true;
        Tile1().newsItem = c.one;
        Tile2().newsItem = c.two;
        Large().newsItem = c.large;
        Large().DoNotShow = !c.large;
        Tile1().DoNotShow = Tile2().DoNotShow = c.large.has_value();
        // Starts from the alert sprite, so that the plain one afterwards can only come from Show.
        screen->TS_News->SetSprite("Menu_News_Banner_Alert");
        sessionSink.events.clear();
        screen->Show(true);
        EXPECT_EQ(screen->TS_News->SpriteName(), "Menu_News_Banner");
        EXPECT_EQ(Data().LastNewsItemDisplayed1, c.seen1);
        EXPECT_EQ(Data().LastNewsItemDisplayed2, c.seen2);
        EXPECT_EQ(Data().AllowNewsPopup, c.allowAfter);
        const int viewed = (c.one ? 1 : 0) + (c.two ? 1 : 0) + (c.large ? 1 : 0);
        int logged = 0;
        for (const auto& event : sessionSink.events)
            logged += event.name == "News Item Viewed";
        EXPECT_EQ(logged, viewed);
    }

    // The record reaches the store three tenths of a second later.
    store.DeleteKey("PlayerData");
    // PlayerData was deleted from the store just before, so whatever appears there now was written
    // by the delayed save. It must be absent after five frames and present after eleven.
    RunFrames(5);
    EXPECT_FALSE(store.HasKey("PlayerData"));
    RunFrames(6);
    ASSERT_TRUE(store.HasKey("PlayerData"));
    // The store holds the last case's value, 9.
    EXPECT_NE(store.GetString("PlayerData")->find("<LastNewsItemDisplayed2>9<"), std::string::npos);
}

TEST_F(NewsTest, ATapOpensOnlyWebAddressesAndTheFeedbackMail) {
    struct Case {
        NewsItem item;
        const char* opened;  // what the device was asked to open, "" for nothing
    };
    // An address opens only if it starts with http or https in any case, names a host and has no
    // blank or line break. It is handed to the device exactly as written. The feedback link
    // ignores case too, and its mail subject carries the game's version and platform.
    const Case cases[] = {
        {{.ID = 1, .URLLink = "https://www.vellmoor.example/spring"}, "https://www.vellmoor.example/spring"},
        {{.ID = 2, .URLLink = "HTTP://www.vellmoor.example/"}, "HTTP://www.vellmoor.example/"},
        {{.ID = 3, .URLLink = "mailto:someone@vellmoor.example"}, ""},
        {{.ID = 4, .URLLink = "javascript:alert(1)"}, ""},
        {{.ID = 5, .URLLink = "file:///etc/passwd"}, ""},
        {{.ID = 6, .URLLink = "https://www.vellmoor.example/a b"}, ""},
        {{.ID = 7, .URLLink = "https:///nohost"}, ""},
        {{.ID = 8, .URLLink = "https://x.example/\n--flag"}, ""},
        {{.ID = 9, .InGameLink = "feedback"},
         "mailto:feedback@vellmoor.example?subject=Vellmoor v1.3.6.0 - Android"},
        {{.ID = 10, .InGameLink = "SHOP"}, ""},
        {{.ID = 11}, ""},
        // A link that is refused does not fall through to the in-game action.
        {{.ID = 12, .URLLink = "ftp://x.example/", .InGameLink = "FEEDBACK"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.ID);
        device.opened.clear();
        sessionSink.events.clear();
        Mox::HandleNewsButton(&c.item);
        EXPECT_EQ(device.opened,
                  c.opened[0] ? std::vector<std::string>{c.opened} : std::vector<std::string>{});
        // The tap is logged even when the link is refused or the item has none, so the log counts
        // taps and not pages opened.
        const auto* clicked = sessionSink.Find("News Item Clicked");
        ASSERT_NE(clicked, nullptr) << "every tap on an item is reported";
        EXPECT_EQ(clicked->parameters, (engine::EventParameters{{"ID", std::to_string(c.item.ID)}}));
    }
    sessionSink.events.clear();
    // Without an item there is no id to report, so nothing is logged.
    Mox::HandleNewsButton(nullptr);
    EXPECT_TRUE(sessionSink.events.empty());
}

}  // namespace
}  // namespace news_test
