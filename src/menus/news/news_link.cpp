/*
 * Turns a tap on a news item into an opened page or the feedback mail, then logs the tap.
 * IsWebAddress decides whether the item's link may be opened.
 */
#include "menus/news/news_link.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/utils_analytics.h"
#include "core/utils_links.h"
#include "engine/log.h"

namespace Mox {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // tolower is undefined for negative values, which a plain char can hold, hence the
               // casts.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    // The host must start right after the scheme: a third slash, a query, a fragment or a port in
    // its place means there is none.
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#' ||
        rest.front() == ':')
        return false;
    // Spaces, control characters and DEL are refused anywhere in the address; bytes above 0x7f
    // pass.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

void HandleNewsButton(const Common::NewsItem* item) {
    if (!item) return;
    // A link takes precedence even when it is refused: the in-game action is considered only for
    // an item whose link is empty.
    if (!item->URLLink.empty()) {
        if (IsWebAddress(item->URLLink))
            Common::Utils::OpenURL("News", item->URLLink);
        else
            engine::LogWarning("News link not opened, not a web address: " + item->URLLink);
    } else if (Upper(item->InGameLink) == "FEEDBACK") {
        Common::Utils::EmailFeedback();
    }
    // Reached for a refused link and for an item with no action too, so the event counts taps, not
    // opened pages.
    Common::Utils::LogEvent("News Item Clicked", "ID", std::to_string(item->ID), true, true);
}

}  // namespace Mox
