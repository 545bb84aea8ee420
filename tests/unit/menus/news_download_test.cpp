// The news fetched from a host on this machine, its pictures, and everything that can go wrong
// on the way.
#include "unit/menus/news_fixture.h"

#include <algorithm>
#include <cmath>

#include "core/utils_languages.h"

namespace news_test {
namespace {

namespace Utils = Mox::Common::Utils;

// The order text reads collection number, colon, item numbers, and the test follows it through the
// selection, both picture downloads and two reopenings. The language is set to French first, so
// the picture names the tiles ask for end in FR-FR.
TEST_F(NewsTest, GoodNewsFillsTheTilesAndTheirPicturesArrive) {
    Utils::SetLanguageService({[] { return std::string(Utils::LANG_FRENCH); }, nullptr});
    const std::string pictures = Host("/pictures/");
    ServeNews("7:40,3,5,9\n", NewsXml({{.id = 3, .filename = "spring", .baseUrl = pictures},
                                       {.id = 5, .large = true, .baseUrl = pictures},
                                       {.id = 9, .popup = true, .filename = "relic", .baseUrl = pictures}}));
    Serve("/pictures/1x/spring_FR-FR.png", EncodePng(430, 300));
    Serve("/pictures/1x/relic_FR-FR.png", EncodePng(500, 320));  // more than the tile shows

    Download();
    // The text is kept as it was received, the line break at its end included.
    EXPECT_EQ(Utils::newsOrder, "7:40,3,5,9\n");
    EXPECT_EQ(Data().NewsCollectionID, 7);
    // 40 is unknown, 5 is large after a find: the small tiles take 3 and 9.
    ASSERT_TRUE(Tile1().HasValidItem() && Tile2().HasValidItem());
    EXPECT_EQ(Tile1().newsItem->ID, 3);
    EXPECT_EQ(Tile2().newsItem->ID, 9);
    EXPECT_TRUE(Large().DoNotShow);
    EXPECT_EQ(finished.back(), true) << "item 9 may open the window by itself";
    EXPECT_EQ(screen->TS_News->SpriteName(), "Menu_News_Banner_Alert") << "item 3 was never opened";

    screen->Show(true);
    EXPECT_FALSE(CloseShown());
    EXPECT_TRUE(Tile1().LoadingImage->ActiveSelf());
    // RunUntil also returns when its five seconds are up, so the condition is checked again on the
    // next line.
    RunUntil([&] { return CloseShown(); });
    EXPECT_TRUE(CloseShown()) << "both pictures in: the close button shows before its countdown";
    // Time left on the counter proves that the arrival of the pictures, not the end of the
    // countdown, brought the button up.
    EXPECT_GT(screen->closeButtonCounter, 0);
    EXPECT_TRUE(Tile1().Loaded && Tile2().Loaded);
    EXPECT_TRUE(Logged("Loading News Image: " + pictures + "1x/spring_FR-FR.png"));
    ASSERT_EQ(drawn.size(), 2u);
    // Both pictures are handed on at exactly 430x300, whatever size the file had.
    for (const Drawn& d : drawn) {
        EXPECT_EQ(d.region.width, 430);
        EXPECT_EQ(d.region.height, 300);
        EXPECT_EQ(d.pixelsPerUnit, 1);
    }
    // The larger picture gives its lower left corner: its first row shown is row 20 from the top.
    std::vector<int> firstRows = {drawn[0].region.rgba[1], drawn[1].region.rgba[1]};
    // The two downloads may finish in either order, so the rows are sorted before they are
    // compared. Byte 1 of a region is the green of its first pixel, which EncodePng sets to the
    // row: 0 for the 430x300 picture, and 320 - 300 = 20 for the 500x320 one.
    std::sort(firstRows.begin(), firstRows.end());
    EXPECT_EQ(firstRows, (std::vector<int>{0, 20}));
    EXPECT_FALSE(Tile1().LoadingImage->ActiveSelf());
    EXPECT_FALSE(Tile1().DefaultNews->ActiveSelf());
    ASSERT_TRUE(Tile1().DownloadedNews);
    EXPECT_EQ(Tile1().DownloadedNews->Parent(), Tile1().DefaultNews->Parent());
    EXPECT_EQ(Tile1().DownloadedNews->LocalPosition(), Tile1().DefaultNews->LocalPosition());

    // Reopening plainly fetches nothing again; the pictures stay.
    const int before = hits;
    screen->Show(false);
    RunFrames(3);
    EXPECT_EQ(hits, before);
    EXPECT_TRUE(Tile1().DownloadedNews->ActiveSelf());

    // A forced reopening fetches again and replaces the picture rather than stacking another.
    screen->Show(true);
    // Two pictures were drawn by the first showing, and the forced one adds two more, hence four.
    RunUntil([&] { return drawn.size() == 4 && !Tile1().currentlyLoading && !Tile2().currentlyLoading; });
    RunFrames(1);
    int shown = 0;
    for (const engine::SceneObject* child : Tile1().DefaultNews->Parent()->Children())
        shown += child->Name() == "DownloadedNews";
    EXPECT_EQ(shown, 1);
}

// Each case fails at a different point: no answer to the order text, a redirect to another host,
// and an order text without its items. The path prefix in newsHost picks the case.
TEST_F(NewsTest, AFailedDownloadKeepsTheNewsOfBefore) {
    Utils::newsOrder = "7:3";
    Utils::newsItems = NewsXml({{.id = 3}});
    ServeNever("/slow/downloads/news/2a.pt");
    ServeRedirect("/away/downloads/news/2a.pt", "http://news.vellmoor.example/downloads/news/2a.pt");
    // The order arrives as 8:4 but the items give 404, so newsOrder must still read 7:3
    // afterwards. Storing the order as soon as it came would break the pair.
    Serve("/halfway/downloads/news/2a.pt", "8:4");  // and no XML beside it
    struct Case {
        const char* host;
        const char* why;
    };
    const Case cases[] = {
        {"/slow", "timed out"},
        {"/away", "refused"},
        {"/halfway", "News items not fetched: HTTP 404"},
    };
    // Half a second lets the silent host time out well within the five seconds RunUntil waits.
    screen->TextLimits.seconds = 0.5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        settings.newsHost = Host(c.host);
        log.clear();
        // finished grows over all the cases, so the end of this download shows as one more entry
        // than before it.
        const std::size_t before = finished.size();
        screen->DownloadAndLoadNews();
        const double longest = RunUntil([&] { return finished.size() > before; });
        ASSERT_GT(finished.size(), before);
        // The limit is half of the 0.5 second timeout, so a frame that blocked until the timeout
        // would exceed it.
        EXPECT_LT(longest, 0.25) << "no frame waits for the host, which never answers in time";
        EXPECT_TRUE(LoggedStart("News")) << "the failure is logged";
        bool why = false;
        for (const auto& line : log)
            why |= line.find(c.why) != std::string::npos;
        EXPECT_TRUE(why) << c.why;
        EXPECT_EQ(Utils::newsOrder, "7:3") << "the two texts change together or not at all";
        EXPECT_EQ(Tile1().newsItem->ID, 3) << "the selection still ran on the old texts";
    }
    EXPECT_EQ(web.ActiveCount(), 0);
}

// The cases share one profile and run in order, so each starts from the collection number the one
// before it left.
TEST_F(NewsTest, NewsThatCannotBeReadIsLoggedAndPassedOver) {
    struct Case {
        const char* name;
        std::string order;
        std::string xml;
        int collection;  // the profile's collection afterwards
        int tile1;       // the item tile 1 ends with, -1 for none
        bool logged;     // a failure of reading is logged
    };
    // The last row expects 11 because its order, 12, has no colon and leaves the number of the row
    // before it. In the row above, one unreadable entry, x, costs tile 1 even the valid item 3.
    const Case cases[] = {
        {"unknown items", "8:40,41,3", NewsXml({{.id = 3}, {.id = 4}}), 8, 3, false},
        {"malformed XML", "9:3", "<NewsItemCollection><NewsItems><NewsItem><ID>3", 9, -1, true},
        {"wrong root", "10:3", "<Collection />", 10, -1, true},
        {"a word for an ID", "11:3,x", NewsXml({{.id = 3}}), 11, -1, true},
        {"no colon", "12", NewsXml({{.id = 3}}), 11, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The item and the popup flag are cleared so that what is found afterwards comes from this
        // case and not from the last one.
        Tile1().newsItem.reset();
        Data().AllowNewsPopup = false;
        log.clear();
        ServeNews(c.order, c.xml);
        Download();
        // The flag's expected value on the next lines uses std::stoi, which stops at the colon:
        // "8:40,41,3" gives 8, equal to the collection, so true; "12" gives 12 against 11, so
        // false.
        EXPECT_EQ(Data().NewsCollectionID, c.collection);
        // A newer collection counts even when the rest of the news is broken.
        EXPECT_EQ(Data().AllowNewsPopup, c.collection == std::stoi(c.order));
        EXPECT_EQ(Tile1().HasValidItem() ? Tile1().newsItem->ID : -1, c.tile1);
        EXPECT_EQ(LoggedStart("News not read: "), c.logged);
        EXPECT_EQ(screen->TS_News->SpriteName(), c.tile1 < 0 ? "Menu_News_Banner" : "Menu_News_Banner_Alert");
    }
}

TEST_F(NewsTest, APictureThatCannotFillItsTileFallsBackToTheBuiltInNews) {
    struct Case {
        const char* file;
        const char* error;
    };
    Serve("/pictures/1x/broken_EN-US.png", "\x89PNG not really");
    Serve("/pictures/1x/small_EN-US.png", EncodePng(430, 299));
    Serve("/pictures/1x/wide_EN-US.png", EncodePng(300, 300));
    // 430x299 is one row short, 300x300 is high enough but too narrow, and nothing is served for
    // "missing", so the host answers 404.
    const Case cases[] = {
        {"broken", "could not be read"},
        {"small", "430x299, smaller than its tile's 430x300"},
        {"wide", "300x300"},
        {"missing", "HTTP 404"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ServeNews("7:3", NewsXml({{.id = 3, .filename = c.file, .baseUrl = Host("/pictures/")}}));
        Download();
        ASSERT_TRUE(Tile1().HasValidItem());
        log.clear();
        screen->Show(true);
        RunUntil([&] { return !Tile1().currentlyLoading; });
        EXPECT_FALSE(Tile1().newsItem) << "the tile drops the item until the next selection";
        // With its own item gone, the tile answers with a built-in one whose link is the
        // facebookUrl from the settings.
        EXPECT_EQ(Tile1().GetNewsItem().URLLink, "https://facebook.vellmoor.example/");
        EXPECT_TRUE(Tile1().DefaultNews->ActiveSelf());
        EXPECT_FALSE(Tile1().LoadingImage->ActiveSelf());
        EXPECT_FALSE(Tile1().Loaded);
        bool why = false;
        for (const auto& line : log)
            why |= line.starts_with("Failed to load news image. ") && line.find(c.error) != std::string::npos;
        EXPECT_TRUE(why) << c.error;
        EXPECT_TRUE(drawn.empty());
        // The close button waits for its countdown of three seconds, part of which the download took.
        EXPECT_FALSE(CloseShown());
        // A frame is 1/30 second of game time, so 2.5 seconds left make 75 frames: after 73 the
        // button must still be hidden, and after 77 it must show. The check for more than 3 keeps
        // the first run of frames from being empty.
        const int framesLeft = static_cast<int>(std::ceil(screen->closeButtonCounter * 30));
        ASSERT_GT(framesLeft, 3);
        RunFrames(framesLeft - 2);
        EXPECT_FALSE(CloseShown());
        RunFrames(4);
        EXPECT_TRUE(CloseShown());
    }
}

// One text request and one picture request are left hanging, so that only the end of the scene can
// bring the count to 0.
TEST_F(NewsTest, LeavingTheSceneMidDownloadDropsTheRequests) {
    ServeNever("/slow/downloads/news/2a.pt");
    settings.newsHost = Host("/slow");
    screen->DownloadAndLoadNews();
    RunFrames(5);
    ASSERT_EQ(web.ActiveCount(), 1);

    // A tile fetching its picture goes with the scene too.
    ServeNever("/pictures/1x/news_EN-US.png");
    Tile1().newsItem = NewsItem{.ID = 3, .BaseURL = Host("/pictures/"), .Filename = "news"};
    screen->Show(true);
    RunUntil([&] { return web.ActiveCount() == 2; });
    ASSERT_EQ(web.ActiveCount(), 2);

    world.RegisterScene("Empty", [](engine::Scene&) {});
    world.LoadScene("Empty");
    RunFrames(3);
    EXPECT_EQ(web.ActiveCount(), 0) << "destroying the screen cancelled both downloads";
    // A cancelled download does not announce a finished selection either.
    EXPECT_TRUE(finished.empty());
}

TEST_F(NewsTest, ClosingTheWindowMidPictureLetsTheNextShowingFetchAgain) {
    ServeNever("/pictures/1x/news_EN-US.png");
    Tile1().newsItem = NewsItem{.ID = 3, .BaseURL = Host("/pictures/"), .Filename = "news"};
    screen->Show(false);
    RunUntil([&] { return web.ActiveCount() == 1; });
    // Switching off the parent makes the tile inactive without destroying it, and that alone must
    // cancel the request and clear currentlyLoading.
    Tile1().Object().Parent()->SetActive(false);  // the window's panel goes away
    RunFrames(2);
    EXPECT_EQ(web.ActiveCount(), 0);
    EXPECT_FALSE(Tile1().currentlyLoading);

    // This replaces the answer for the same path, so the second request gets a picture while the
    // first handler still waits in its own thread.
    Serve("/pictures/1x/news_EN-US.png", EncodePng(430, 300));
    Tile1().Object().Parent()->SetActive(true);
    screen->Show(false);
    RunUntil([&] { return Tile1().Loaded; });
    EXPECT_TRUE(Tile1().Loaded);
}

TEST_F(NewsTest, TheFirstStartEverAsksTheHostNothing) {
    Data().TimesLoaded = 1;
    ServeNews("7:3", NewsXml({{.id = 3}}));
    screen->DownloadAndLoadNews();
    RunFrames(5);
    EXPECT_EQ(hits, 0);
    // Comparing the whole list checks two things: the selection ran exactly once, and it reported
    // no popup.
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_FALSE(Tile1().newsItem);

    // Without a host the news is not fetched either, and the selection still runs.
    Data().TimesLoaded = 2;
    settings.newsHost.clear();
    screen->DownloadAndLoadNews();
    EXPECT_EQ(hits, 0);
    // No frame has run since the call, so without a host the signal comes from inside
    // DownloadAndLoadNews itself.
    EXPECT_EQ(finished.size(), 2u);
}

}  // namespace
}  // namespace news_test
