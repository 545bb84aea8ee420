#include <cctype>
#include <exception>
#include <string>

#include "checks.h"
#include "core/player_data.h"
#include "core/record_xml.h"
#include "menus/news/news_link.h"
#include "menus/news/news_order.h"
#include "menus/news/news_picture.h"
#include "menus/news/news_selection.h"
#include "menus/news/news_xml.h"

namespace fuzz_checks {
namespace {

using Mox::Common::NewsItem;
using Mox::Common::NewsItemCollection;

// A small collection that the host could publish, for checking the order list on its own.
constexpr std::string_view KnownCollection =
    R"(<NewsItemCollection><NewsItems>)"
    R"(<NewsItem><ID>1</ID><MinVersion_Android>0</MinVersion_Android><MaxVersion_Android>9</MaxVersion_Android>)"
    R"(<BaseURL>https://cdn.vellmoor.example/news/</BaseURL><Filename>one</Filename><URLLink>https://www.vellmoor.example/a</URLLink></NewsItem>)"
    R"(<NewsItem><ID>2</ID><LargeAd>true</LargeAd><Popup>true</Popup><MinVersion_Android>0</MinVersion_Android>)"
    R"(<MaxVersion_Android>9</MaxVersion_Android><BaseURL>https://cdn.vellmoor.example/news/</BaseURL><Filename>two</Filename></NewsItem>)"
    R"(</NewsItems></NewsItemCollection>)";

// The scheme (in any case) and at least the first character of a host; no spaces or controls.
bool LooksLikeWebAddress(std::string_view url) {
    std::string lower(url.substr(0, 8));
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t rest = lower.starts_with("https://") ? 8 : lower.starts_with("http://") ? 7 : 0;
    if (rest == 0 || url.size() == rest || std::string_view("/?#:").find(url[rest]) != std::string_view::npos)
        return false;
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

// What the menu does with a selection: the banner, and for each tile the picture it would fetch
// and whether its link would be opened.
std::string UseSelection(std::string_view order, std::string_view xml) {
    Mox::NewsTile small1, small2, large;
    Mox::Common::PlayerData data;
    try {
        Mox::SelectNews(order, xml, "Feedback", {small1, small2, large}, data);
    } catch (const Mox::Common::NewsOrder::ReadError&) {
    } catch (const Mox::Common::RecordXml::ReadError&) {
    } catch (const std::exception& error) {
        return std::string("the selection threw something other than a read error: ") + error.what();
    }
    (void)Mox::ChooseBanner({small1, small2, large}, data);
    for (const Mox::NewsTile* tile : {&small1, &small2, &large}) {
        if (!tile->HasValidItem()) continue;
        const NewsItem& item = *tile->newsItem;
        (void)Mox::NewsPictureAddress(item, "2x", "en-us");
        if (Mox::IsWebAddress(item.URLLink) && !LooksLikeWebAddress(item.URLLink))
            return "a link that is not a web address would be opened: " + item.URLLink;
    }
    return "";
}

}  // namespace

std::string NewsOrderText(std::string_view text) {
    try {
        (void)Mox::Common::NewsOrder::CollectionId(text);
        (void)Mox::Common::NewsOrder::ItemIds(text);
    } catch (const Mox::Common::NewsOrder::ReadError&) {
    } catch (const std::exception& error) {
        return std::string("the order list threw something other than a read error: ") + error.what();
    }
    return UseSelection(text, KnownCollection);
}

std::string NewsXmlText(std::string_view text) {
    NewsItemCollection collection;
    try {
        collection = Mox::Common::NewsXml::Read(text);
    } catch (const Mox::Common::RecordXml::ReadError&) {
        return "";
    } catch (const std::exception& error) {
        return std::string("the news reader threw something other than a read error: ") + error.what();
    }
    // Ask for every item it read, in the order the file gave them.
    std::string order = "7:";
    for (const auto& item : collection.NewsItems)
        if (item) order += std::to_string(item->ID) + ",";
    return UseSelection(order, text);
}

}  // namespace fuzz_checks
