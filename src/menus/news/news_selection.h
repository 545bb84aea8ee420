#pragma once
/// Which downloaded news the news window shows, and what the title screen's news button says
/// about it: one large item, or up to two small ones, picked from the order list by priority.

#include <optional>
#include <string_view>

#include "menus/news/news_item.h"

namespace Mox::Common {
class PlayerData;
}

namespace Mox {

/// What the selection decides for one tile of the news window.
struct NewsTile {
    /// The tile is hidden.
    bool DoNotShow = false;
    /// The downloaded item the selection gave the tile; it stays until a later selection replaces it.
    std::optional<Common::NewsItem> newsItem;

    /// An item is set and it is a real one.
    bool HasValidItem() const { return newsItem && newsItem->ID >= 0; }
};

struct NewsTiles {
    NewsTile& small1;
    NewsTile& small2;
    NewsTile& large;
};

/// Walks the order list and gives the tiles their items. A newer collection number is stored in
/// the profile first and allows the news to open by itself again. Throws at the first thing that
/// cannot be read, leaving the tiles as far as the walk had gone.
void SelectNews(std::string_view order, std::string_view xml, std::string_view validInGameLinks,
                NewsTiles tiles, Common::PlayerData& data);

inline constexpr std::string_view NewsBannerPlain = "Menu_News_Banner";
inline constexpr std::string_view NewsBannerAlert = "Menu_News_Banner_Alert";

struct NewsBanner {
    std::string_view sprite = NewsBannerPlain;
    /// A shown item wants the window to open by itself (the profile may still forbid it).
    bool popupRequested = false;
};

/// The alert shows while a shown item is one the player has not opened the window on.
NewsBanner ChooseBanner(const NewsTiles& tiles, const Common::PlayerData& data);

}  // namespace Mox
