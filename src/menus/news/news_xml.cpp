/*
 * Reads the XML text into a collection, one entry for each NewsItem element under NewsItems. Read
 * gets the root through RecordXml, then for each element adds a default item when IsNil says so,
 * or fills a fresh one by way of the ItemFields table.
 */
#include "menus/news/news_xml.h"

#include <array>

#include "core/record_xml.h"

namespace Mox::Common::NewsXml {

namespace {

using RecordXml::Field;
using RecordXml::Value;

// Ties each element name to the member it fills. The count is part of the type, so a new field
// needs both a line here and a higher number.
constexpr std::array<Field<NewsItem>, 16> ItemFields = {
    Value<&NewsItem::ID>("ID"),
    Value<&NewsItem::MinVersion_IOS>("MinVersion_IOS"),
    Value<&NewsItem::MinVersion_Android>("MinVersion_Android"),
    Value<&NewsItem::MinVersion_WP8>("MinVersion_WP8"),
    Value<&NewsItem::MaxVersion_IOS>("MaxVersion_IOS"),
    Value<&NewsItem::MaxVersion_Android>("MaxVersion_Android"),
    Value<&NewsItem::MaxVersion_WP8>("MaxVersion_WP8"),
    Value<&NewsItem::LargeAd>("LargeAd"),
    Value<&NewsItem::HideIfAdsRemoved>("HideIfAdsRemoved"),
    Value<&NewsItem::HideIfJewellerPurchased>("HideIfJewellerPurchased"),
    Value<&NewsItem::Popup>("Popup"),
    Value<&NewsItem::BaseURL>("BaseURL"),
    Value<&NewsItem::Filename>("Filename"),
    Value<&NewsItem::Description>("Description"),
    Value<&NewsItem::URLLink>("URLLink"),
    Value<&NewsItem::InGameLink>("InGameLink"),
};

// Accepts whichever prefix the file uses: in "xsi:nil" the last four of seven characters are
// ":nil". A bare "nil" does not count, and neither does an attribute whose value reads as false.
bool IsNil(const pugi::xml_node& element) {
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (name.size() > 4 && name.substr(name.size() - 4) == ":nil" && attribute.as_bool()) return true;
    }
    return false;
}

}  // namespace

NewsItemCollection Read(std::string_view text) {
    // The nodes below are only handles into this document, so it must outlive them.
    pugi::xml_document document;
    const pugi::xml_node root = RecordXml::ParseRoot(document, text, "NewsItemCollection");
    if (!root) throw RecordXml::ReadError("the news collection is nil");
    NewsItemCollection collection;
    const pugi::xml_node list = root.child("NewsItems");
    // A file without the list, or with an empty one, reads as no items at all.
    collection.NewsItems.clear();
    for (const pugi::xml_node& element : list.children("NewsItem")) {
        if (IsNil(element)) {
            collection.NewsItems.emplace_back();
            continue;
        }
        NewsItem item;
        RecordXml::ReadFields<NewsItem>(item, ItemFields, element);
        collection.NewsItems.emplace_back(std::move(item));
    }
    return collection;
}

}  // namespace Mox::Common::NewsXml
