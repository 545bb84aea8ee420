#pragma once
/// The news records as the news host publishes them: one announcement with its picture and link,
/// and the collection the host's XML file holds.

#include <optional>
#include <string>
#include <vector>

namespace Mox::Common {

/// One announcement of the news screen. Only the Android bounds are read; the other platforms'
/// fields are carried so that the host's files read whole.
struct NewsItem {
    int ID = -1;  // a negative ID marks the absence of an item
    std::string MinVersion_IOS;
    std::string MinVersion_Android;
    std::string MinVersion_WP8;
    std::string MaxVersion_IOS;
    std::string MaxVersion_Android;
    std::string MaxVersion_WP8;
    bool LargeAd = false;  // fills the whole news window
    bool HideIfAdsRemoved = false;
    bool HideIfJewellerPurchased = false;
    bool Popup = false;  // may open the news window by itself
    std::string BaseURL;
    std::string Filename;
    std::string Description;
    std::string URLLink;
    std::string InGameLink;

    /// The game's version lies within the item's bounds. The bounds compare as text, character by
    /// character, as the host's files have always been written for: "1.10.0.0" sorts before "1.3.6.0".
    bool IsValidVersion() const;
};

/// The items of the host's XML file. A slot may be empty, as a record list with gaps reads.
struct NewsItemCollection {
    std::vector<std::optional<NewsItem>> NewsItems = std::vector<std::optional<NewsItem>>(1);

    /// The first item with that ID, or null.
    const NewsItem* GetNewsItemByID(int id) const;
    /// The first empty slot, growing the list by one when there is none.
    int GetNextIndex();
};

}  // namespace Mox::Common
