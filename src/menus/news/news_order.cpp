/*
 * Splits the order list at its first colon into a collection number and item IDs, throwing
 * ReadError on text it cannot read. CollectionId does not look past the colon, so a broken ID list
 * cannot make it fail.
 */
#include "menus/news/news_order.h"

#include <string>

#include "core/record_text.h"

namespace Mox::Common::NewsOrder {

namespace {

std::size_t Colon(std::string_view order) {
    const std::size_t colon = order.find(':');
    if (colon == std::string_view::npos) throw ReadError("the news order has no ':'");
    return colon;
}

int Number(std::string_view text) {
    const auto value = RecordText::ParseInt(text);
    if (!value) throw ReadError("the news order holds \"" + std::string(text) + "\", not a whole number");
    return *value;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

int CollectionId(std::string_view order) {
    return Number(order.substr(0, Colon(order)));
}

std::vector<int> ItemIds(std::string_view order) {
    // "7:12,,30" gives 12 and 30, and "7:" gives an empty list. Order and duplicates are kept.
    std::string_view rest = order.substr(Colon(order) + 1);
    std::vector<int> ids;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view entry = rest.substr(0, comma);
        // The file usually ends in a line break; an entry of nothing but spaces is an empty one.
        if (!IsBlank(entry)) ids.push_back(Number(entry));
        // Must come before the prefix is removed: npos + 1 wraps to 0, so nothing would be removed
        // and the loop would not end.
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return ids;
}

}  // namespace Mox::Common::NewsOrder
