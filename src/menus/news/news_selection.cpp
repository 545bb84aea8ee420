/*
 * Turns the two downloaded texts into filled tiles, and the tiles into a banner. SelectNews
 * settles the profile's collection number, reads both texts and walks the ids in order, taking one
 * large item or up to two small ones. ChooseBanner works from the flags and items left in the
 * tiles, so it belongs after SelectNews.
 */
#include "menus/news/news_selection.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/player_data.h"
#include "core/utils_ads.h"
#include "menus/news/news_order.h"
#include "menus/news/news_xml.h"

namespace Mox {

namespace {

std::string Upper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

/// An item found in the list is passed over: hidden by a flag, out of the version bounds, or
/// carrying an in-game link the game does not know.
bool Skipped(const Common::NewsItem& item, bool found, std::string_view validInGameLinks) {
    if (item.HideIfJewellerPurchased) return true;  // the jeweller bonus is always on
    if (item.HideIfAdsRemoved && Common::Utils::ShowAds) return true;
    if (found && item.LargeAd) return true;  // a large item is only taken first
    if (!item.IsValidVersion()) return true;
    // Only the item's link is upper-cased, so "feedback" matches a list holding "FEEDBACK"; the
    // list itself must be kept in upper case.
    if (!item.InGameLink.empty() && validInGameLinks.find(Upper(item.InGameLink)) == std::string_view::npos)
        return true;
    return false;
}

void ShowSmall(NewsTiles& tiles) {
    tiles.large.DoNotShow = true;
    tiles.small1.DoNotShow = false;
    tiles.small2.DoNotShow = false;
}

}  // namespace

void SelectNews(std::string_view order, std::string_view xml, std::string_view validInGameLinks,
                NewsTiles tiles, Common::PlayerData& data) {
    const int collection = Common::NewsOrder::CollectionId(order);
    if (collection > data.NewsCollectionID) {
        data.NewsCollectionID = collection;
        data.AllowNewsPopup = true;
    }
    // Both texts are read before a tile is touched, so a throw here leaves the tiles unchanged
    // while a newer collection number is already in the profile.
    const std::vector<int> ids = Common::NewsOrder::ItemIds(order);
    const Common::NewsItemCollection items = Common::NewsXml::Read(xml);

    // With small 7, large 9 and small 4 in that order, 7 takes the first tile, 9 is passed over
    // because found is set, and 4 takes the second. With 9 in front, it takes the large tile and
    // ends the walk.
    bool found = false;
    for (const int id : ids) {
        const Common::NewsItem* item = items.GetNewsItemByID(id);
        if (!item || Skipped(*item, found, validInGameLinks)) continue;
        if (item->LargeAd) {
            tiles.large.newsItem = *item;
            tiles.large.DoNotShow = false;
            tiles.small1.DoNotShow = true;
            tiles.small2.DoNotShow = true;
            return;
        }
        if (!found) {
            tiles.small1.newsItem = *item;
            ShowSmall(tiles);
            found = true;
            continue;
        }
        tiles.small2.newsItem = *item;
        ShowSmall(tiles);
        return;
    }
}

NewsBanner ChooseBanner(const NewsTiles& tiles, const Common::PlayerData& data) {
    NewsBanner banner;
    if (!tiles.large.DoNotShow) {
        if (!tiles.large.HasValidItem()) return banner;
        const Common::NewsItem& item = *tiles.large.newsItem;
        if (item.Popup)
            banner.popupRequested = true;
        else if (data.LastNewsItemDisplayed1 != item.ID)
            banner.sprite = NewsBannerAlert;
        return banner;
    }
    // The two small tiles add up: one can request the popup while the other raises the alert. With
    // 5 and 8 stored as displayed, items 5 and 9 give the alert because of 9.
    for (const NewsTile* tile : {&tiles.small1, &tiles.small2}) {
        if (!tile->HasValidItem()) continue;
        const Common::NewsItem& item = *tile->newsItem;
        if (item.Popup) {
            banner.popupRequested = true;
        } else if (item.ID != data.LastNewsItemDisplayed1 && item.ID != data.LastNewsItemDisplayed2) {
            banner.sprite = NewsBannerAlert;
        }
    }
    return banner;
}

}  // namespace Mox
