// The host's two news files read, and the choice of what the window shows.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/player_data.h"
#include "core/record_xml.h"
#include "core/utils_ads.h"
#include "menus/news/news_order.h"
#include "menus/news/news_picture.h"
#include "menus/news/news_selection.h"
#include "menus/news/news_xml.h"
#include "unit/menus/news_fixture.h"

namespace news_test {
namespace {

using Mox::NewsTile;
using Mox::NewsTiles;
namespace NewsOrder = Mox::Common::NewsOrder;

// Calls the news functions and record types directly, with no window and no host. The order text
// gives a collection number and item ids, the XML gives the items, and SelectNews joins the two
// into three tiles and the player data. ChooseBanner then reads those tiles and that data to pick
// the banner's sprite and to ask for a popup. Each case builds its own tiles and player data,
// because a selection leaves alone what it does not replace. Utils::ShowAds is global, so the test
// that raises it lowers it again.
TEST(NewsOrderTest, ReadsTheCollectionAndTheIdsInOrder) {
    EXPECT_EQ(NewsOrder::CollectionId("7:3,5"), 7);
    EXPECT_EQ(NewsOrder::ItemIds("7:3,5"), (std::vector<int>{3, 5}));
    // Blanks around the collection number, empty pieces between commas and a closing line end are
    // passed over, so this text yields 5 and then 3. The written order is kept because it is the
    // priority SelectNews works by.
    EXPECT_EQ(NewsOrder::ItemIds(" 12 :5,,3,\r\n"), (std::vector<int>{5, 3}));
    EXPECT_EQ(NewsOrder::ItemIds("7:"), std::vector<int>{});
    EXPECT_EQ(NewsOrder::CollectionId("7:3:4"), 7) << "only the first ':' splits";
    // In turn: no colon, no text, a collection that is not a number, an empty collection, and a
    // number beyond the range of a 32-bit int. Each throws, so no caller receives a made-up
    // collection number.
    for (const char* broken : {"73", "", "x:3", ":3", "99999999999:3"}) {
        SCOPED_TRACE(broken);
        EXPECT_THROW(NewsOrder::CollectionId(broken), NewsOrder::ReadError);
    }
    EXPECT_THROW(NewsOrder::ItemIds("7:3,4a"), NewsOrder::ReadError);
    // CollectionId looks only at the text ahead of the first colon and accepts such an order.
    // ItemIds gets "3:4,5" as the remainder, and its first piece "3:4" is not a whole number.
    EXPECT_THROW(NewsOrder::ItemIds("7:3:4,5"), NewsOrder::ReadError);
}

TEST(NewsXmlTest, ReadsEveryFieldAndKeepsDefaultsForMissingOnes) {
    // The first item sets its optional elements through raw XML in extra, including one the reader
    // does not know. The second has little more than an id, to show that a sparse neighbour does
    // not disturb the first.
    const std::string xml =
        NewsXml({{.id = 3,
                  .large = true,
                  .popup = true,
                  .filename = "spring",
                  .baseUrl = "https://cdn.vellmoor.example/news/",
                  .extra = "      <MinVersion_Android>1.2</MinVersion_Android>\n"
                           "      <MaxVersion_IOS>9</MaxVersion_IOS>\n"
                           "      <HideIfAdsRemoved>true</HideIfAdsRemoved>\n"
                           "      <Description>Spring &amp; relics</Description>\n"
                           "      <URLLink>https://www.vellmoor.example/spring</URLLink>\n"
                           "      <InGameLink>feedback</InGameLink>\n"
                           "      <Unknown>passed over</Unknown>\n"},
                 {.id = 4}});
    const auto collection = Mox::Common::NewsXml::Read(xml);
    ASSERT_EQ(collection.NewsItems.size(), 2u);
    // The result points into the collection itself, so the collection must outlive it. An id that
    // no item carries gives nullptr.
    const NewsItem* item = collection.GetNewsItemByID(3);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->LargeAd && item->Popup && item->HideIfAdsRemoved);
    EXPECT_FALSE(item->HideIfJewellerPurchased);
    EXPECT_EQ(item->MinVersion_Android, "1.2");
    EXPECT_EQ(item->MaxVersion_IOS, "9");
    // Only the IOS upper bound was written, so the Android one stays empty. The platforms' bounds
    // are separate fields, and IsValidVersion takes an empty bound as no limit.
    EXPECT_EQ(item->MaxVersion_Android, "");
    EXPECT_EQ(item->BaseURL, "https://cdn.vellmoor.example/news/");
    EXPECT_EQ(item->Filename, "spring");
    EXPECT_EQ(item->Description, "Spring & relics");
    EXPECT_EQ(item->URLLink, "https://www.vellmoor.example/spring");
    EXPECT_EQ(item->InGameLink, "feedback");
    EXPECT_EQ(collection.GetNewsItemByID(7), nullptr);

    // A nil slot reads as a gap, and an item with no elements keeps every default.
    const auto gaps = Mox::Common::NewsXml::Read(
        "<NewsItemCollection xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><NewsItems>"
        "<NewsItem xsi:nil=\"true\" /><NewsItem /></NewsItems></NewsItemCollection>");
    // The nil slot still takes its place in the list, so the item after it stays at index 1.
    ASSERT_EQ(gaps.NewsItems.size(), 2u);
    EXPECT_FALSE(gaps.NewsItems[0]);
    ASSERT_TRUE(gaps.NewsItems[1]);
    // An item without an ID element has -1. Looking up -1 therefore finds this item, and the
    // search has to step over the empty slot at index 0 to reach it.
    EXPECT_EQ(gaps.NewsItems[1]->ID, -1);
    EXPECT_EQ(gaps.GetNewsItemByID(-1), &*gaps.NewsItems[1]);

    // In turn: no text, an unclosed root, a wrong root, a root in a foreign namespace, an id that
    // is not a number, and a flag that is not a boolean. One bad value refuses the whole
    // collection; it is not replaced by the field's default, as a missing element would be.
    for (const char* broken :
         {"", "<NewsItemCollection>", "<NewsItems />", "<NewsItemCollection xmlns=\"urn:x\" />",
          "<NewsItemCollection><NewsItems><NewsItem><ID>three</ID></NewsItem></NewsItems>"
          "</NewsItemCollection>",
          "<NewsItemCollection><NewsItems><NewsItem><Popup>yes</Popup></NewsItem></NewsItems>"
          "</NewsItemCollection>"}) {
        SCOPED_TRACE(broken);
        EXPECT_THROW(Mox::Common::NewsXml::Read(broken), Mox::Common::RecordXml::ReadError);
    }
}

TEST(NewsItemTest, CollectionFindsGapsAndGrows) {
    Mox::Common::NewsItemCollection collection;
    EXPECT_EQ(collection.GetNextIndex(), 0) << "a new collection holds one empty slot";
    collection.NewsItems[0] = NewsItem{.ID = 1};
    // With slot 0 filled there is no gap left, so the call itself appends an empty slot and
    // returns its index. Asking for the next index can thus change the size, here from 1 to 2.
    EXPECT_EQ(collection.GetNextIndex(), 1);
    EXPECT_EQ(collection.NewsItems.size(), 2u);
}

TEST(NewsItemTest, VersionBoundsCompareAsText) {
    struct Case {
        const char* min;
        const char* max;
        bool valid;
    };
    // The game is 1.3.6.0.
    const Case cases[] = {
        {"", "", true},         {"1.3.6.0", "1.3.6.0", true}, {"1.4", "", false},   {"", "1.3", false},
        {"1.10.0.0", "", true}, {"", "1.10", false},          {"1.3", "1.4", true}, {"", "2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.min) + " .. " + c.max);
        NewsItem item{.MinVersion_Android = c.min, .MaxVersion_Android = c.max};
        item.MinVersion_IOS = "9.9";  // another platform's bound is never read
        EXPECT_EQ(item.IsValidVersion(), c.valid);
    }
}

/// The three tiles as the news window makes them: the small ones shown, the large one hidden.
struct Tiles {
    NewsTile one, two, large{.DoNotShow = true};
    // What SelectNews writes through the returned value shows up in these members, so the Tiles
    // object has to outlive the call that uses it.
    NewsTiles Refs() { return {one, two, large}; }
    // An empty tile and an item that never got an id both give -1, so the two cannot be told apart
    // by this result.
    int Id(const NewsTile& tile) const { return tile.newsItem ? tile.newsItem->ID : -1; }
};

TEST(NewsSelectionTest, PicksOneLargeOrUpToTwoSmallItemsByPriority) {
    const std::string xml = NewsXml({
        {.id = 3},
        {.id = 5, .large = true},
        {.id = 6},
        {.id = 7, .extra = "<HideIfJewellerPurchased>true</HideIfJewellerPurchased>"},
        {.id = 8, .extra = "<MinVersion_Android>1.4</MinVersion_Android>"},
        {.id = 9, .extra = "<MaxVersion_Android>1.3</MaxVersion_Android>"},
        {.id = 10, .extra = "<InGameLink>Feedback</InGameLink>"},
        {.id = 11, .extra = "<InGameLink>SHOP</InGameLink>"},
        {.id = 12, .extra = "<HideIfAdsRemoved>true</HideIfAdsRemoved>"},
    });
    // Each order is walked from left to right. For "1:40,7,8,9,3" the first four ids are dropped
    // one after another, and 3 still lands in the first tile because a dropped item uses up no
    // tile.
    struct Case {
        const char* order;
        int one, two, large;  // the items the tiles end with; -1 for none
        bool largeShown;
    };
    const Case cases[] = {
        {"1:3,5", 3, -1, -1, false},  // a large item after a find is passed over
        {"1:5,3", -1, -1, 5, true},   // a large item first stands alone; 3 is never looked at
        {"1:3,6,10", 3, 6, -1, false},
        {"1:40,7,8,9,3", 3, -1, -1, false},  // unknown, jeweller, too new, too old
        {"1:10,11,12", 10, 12, -1, false},   // any case of the feedback link; ads are off
        {"1:", -1, -1, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        Tiles tiles;
        Mox::Common::PlayerData data;
        // The third argument is the one in-game link that counts as usable. It matches "Feedback"
        // on item 10 whatever the case, while item 11 with "SHOP" is dropped.
        Mox::SelectNews(c.order, xml, "FEEDBACK", tiles.Refs(), data);
        EXPECT_EQ(tiles.Id(tiles.one), c.one);
        EXPECT_EQ(tiles.Id(tiles.two), c.two);
        EXPECT_EQ(tiles.Id(tiles.large), c.large);
        EXPECT_EQ(!tiles.large.DoNotShow, c.largeShown);
        // The small pair and the large tile are never shown together. An order with no items
        // leaves the small pair shown but empty.
        EXPECT_EQ(tiles.one.DoNotShow, c.largeShown);
        EXPECT_EQ(tiles.two.DoNotShow, c.largeShown);
    }

    // While ads show, an item for players without ads is passed over.
    Mox::Common::Utils::ShowAds = true;
    Tiles tiles;
    Mox::Common::PlayerData data;
    Mox::SelectNews("1:12,3", xml, "FEEDBACK", tiles.Refs(), data);
    // Lowered straight after the call, because the flag is global and the cases above pick item 12
    // only while it is false.
    Mox::Common::Utils::ShowAds = false;
    EXPECT_EQ(tiles.Id(tiles.one), 3);

    // A tile keeps what an earlier selection gave it until a later one replaces it.
    tiles.two.newsItem = NewsItem{.ID = 6};
    Mox::SelectNews("1:10", xml, "FEEDBACK", tiles.Refs(), data);
    EXPECT_EQ(tiles.Id(tiles.one), 10);
    EXPECT_EQ(tiles.Id(tiles.two), 6);
}

TEST(NewsSelectionTest, OnlyANewerCollectionAllowsTheWindowToOpenByItself) {
    const std::string xml = NewsXml({{.id = 3}});
    // The player data starts at collection 7 with the popup not allowed. Only a number above 7 is
    // stored and allows the popup; 7 again or 6 changes neither value, so an older order cannot
    // bring the popup back.
    for (const auto& [order, collection, allowed] : std::vector<std::tuple<const char*, int, bool>>{
             {"7:3", 7, false}, {"8:3", 8, true}, {"6:3", 7, false}}) {
        SCOPED_TRACE(order);
        Tiles tiles;
        Mox::Common::PlayerData data;
        data.NewsCollectionID = 7;
        data.AllowNewsPopup = false;
        Mox::SelectNews(order, xml, "FEEDBACK", tiles.Refs(), data);
        EXPECT_EQ(data.NewsCollectionID, collection);
        EXPECT_EQ(data.AllowNewsPopup, allowed);
    }
}

TEST(NewsSelectionTest, TheBannerAlertsForItemsNotYetSeen) {
    // The seen ids work as a pair without order: tiles 4 and 9 count as seen with records 9 and 4.
    // With records 4 and -1, item 9 is unseen and raises the alert. An unseen popup item sets
    // popupRequested and leaves the sprite plain.
    struct Case {
        const char* name;
        std::optional<NewsItem> one, two, large;
        bool largeShown;
        int seen1, seen2;
        bool alert, popup;
    };
    const NewsItem four{.ID = 4}, nine{.ID = 9}, popupItem{.ID = 12, .Popup = true};
    const Case cases[] = {
        {"nothing", {}, {}, {}, false, -1, -1, false, false},
        {"unseen small item", four, {}, {}, false, -1, -1, true, false},
        {"both seen", four, nine, {}, false, 9, 4, false, false},
        {"one of two unseen", four, nine, {}, false, 4, -1, true, false},
        {"a popup item asks, not alerts", popupItem, {}, {}, false, -1, -1, false, true},
        {"a placeholder item counts as none", NewsItem{}, {}, {}, false, -1, -1, false, false},
        {"large unseen", four, {}, nine, true, 4, 4, true, false},
        {"large seen", {}, {}, nine, true, 9, -1, false, false},
        {"large popup", {}, {}, popupItem, true, -1, -1, false, true},
        {"hidden tiles do not count", four, {}, {}, true, -1, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tiles tiles;
        tiles.one.newsItem = c.one;
        tiles.two.newsItem = c.two;
        tiles.large.newsItem = c.large;
        tiles.large.DoNotShow = !c.largeShown;
        // Keeps the small pair and the large tile exclusive, as SelectNews leaves them. In the
        // last case item 4 sits in a hidden tile and the shown large tile is empty, so there is
        // nothing to alert for.
        tiles.one.DoNotShow = tiles.two.DoNotShow = c.largeShown;
        Mox::Common::PlayerData data;
        data.LastNewsItemDisplayed1 = c.seen1;
        data.LastNewsItemDisplayed2 = c.seen2;
        const Mox::NewsBanner banner = Mox::ChooseBanner(tiles.Refs(), data);
        EXPECT_EQ(banner.sprite, c.alert ? Mox::NewsBannerAlert : Mox::NewsBannerPlain);
        EXPECT_EQ(banner.popupRequested, c.popup);
    }
}

TEST(NewsPictureTest, AddressAndRegionFollowTheSpriteSet) {
    const NewsItem large{.LargeAd = true, .BaseURL = "https://cdn.vellmoor.example/n/", .Filename = "relics"};
    // The address is the base, the sprite set as a folder, then the file name, an underscore, the
    // language and ".png". The base must end in a slash, as none is added after it.
    EXPECT_EQ(Mox::NewsPictureAddress(large, "2x", "FR-FR"),
              "https://cdn.vellmoor.example/n/2x/relics_FR-FR.png");
    EXPECT_EQ(Mox::NewsPictureAddress(large, "1x", "EN-US"),
              "https://cdn.vellmoor.example/n/1x/relics_EN-US.png");
    // At two pixels per unit, 860 by 1240 pixels cover 430 by 620 units.
    const auto big = Mox::RegionFor(true, "2x");
    EXPECT_EQ(big.width, 860);
    EXPECT_EQ(big.height, 1240);
    EXPECT_EQ(big.pixelsPerUnit, 2);
    const auto small = Mox::RegionFor(false, "1x");
    EXPECT_EQ(small.width, 430);
    EXPECT_EQ(small.height, 300);

    // A picture whose pixel data falls short of its stated size is refused, not read past.
    engine::Picture lying{.width = 430, .height = 300, .rgba = std::vector<std::uint8_t>(16)};
    // At four bytes a pixel, 430 by 300 needs 516000 bytes and the picture holds 16. The stated
    // size alone would satisfy the region, so the length of the data has to be checked as well.
    EXPECT_FALSE(Mox::CutRegion(lying, small));
}

}  // namespace
}  // namespace news_test
