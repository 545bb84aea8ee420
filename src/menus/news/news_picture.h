#pragma once
/// Where a news item's picture lies on the host and which part of it a tile shows. Pictures come
/// in the two sprite sets and in every language, so the address names both.

#include <optional>
#include <string>
#include <string_view>

#include "engine/picture.h"
#include "menus/news/news_item.h"

namespace Mox {

/// BaseURL, the set's folder, Filename, "_", the language code and ".png".
std::string NewsPictureAddress(const Common::NewsItem& item, std::string_view spriteSet,
                               std::string_view languageCode);

/// The part of a picture a tile shows, in pixels, and how many pixels make a design unit: a tile is
/// 430 units wide and 300 (small) or 620 (large) high in either set.
struct NewsPictureRegion {
    int width = 430;
    int height = 300;
    float pixelsPerUnit = 1;
};
NewsPictureRegion RegionFor(bool large, std::string_view spriteSet);

/// The region cut from the picture's lower left corner, where the host's pictures keep it. Null
/// when the picture is smaller than the region: it could not fill its tile.
std::optional<engine::Picture> CutRegion(const engine::Picture& picture, const NewsPictureRegion& region);

}  // namespace Mox
