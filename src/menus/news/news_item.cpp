/*
 * Checks a news item against the game's version and finds items or free slots in a list that may
 * have gaps.
 */
#include "menus/news/news_item.h"

#include "core/utils_setup.h"

namespace Mox::Common {

bool NewsItem::IsValidVersion() const {
    const std::string& version = Utils::VersionNumber;
    // An empty bound leaves that side open, and a version equal to a bound passes.
    if (!MinVersion_Android.empty() && version.compare(MinVersion_Android) < 0) return false;
    if (!MaxVersion_Android.empty() && version.compare(MaxVersion_Android) > 0) return false;
    return true;
}

const NewsItem* NewsItemCollection::GetNewsItemByID(int id) const {
    for (const auto& slot : NewsItems) {
        if (slot && slot->ID == id) return &*slot;
    }
    return nullptr;
}

int NewsItemCollection::GetNextIndex() {
    for (std::size_t i = 0; i < NewsItems.size(); ++i) {
        if (!NewsItems[i]) return static_cast<int>(i);
    }
    // The new slot is still empty, so calling again before filling it returns the same index.
    // Growing the list can invalidate pointers from GetNewsItemByID.
    NewsItems.emplace_back();
    return static_cast<int>(NewsItems.size() - 1);
}

}  // namespace Mox::Common
