/*
 * Builds the address of a news picture and cuts out the part its tile shows. The address and the
 * region must be asked for with the same sprite set, or the region's pixel size will not suit the
 * picture.
 */
#include "menus/news/news_picture.h"

#include <algorithm>

namespace Mox {

namespace {
bool IsDoubleSet(std::string_view spriteSet) {
    return spriteSet == "2x";
}
}  // namespace

std::string NewsPictureAddress(const Common::NewsItem& item, std::string_view spriteSet,
                               std::string_view languageCode) {
    // Every set name other than "2x" is treated as the single-size set.
    const std::string_view folder = IsDoubleSet(spriteSet) ? "2x/" : "1x/";
    // No separator is added after BaseURL, so it has to bring its own trailing slash.
    return item.BaseURL + std::string(folder) + item.Filename + "_" + std::string(languageCode) + ".png";
}

NewsPictureRegion RegionFor(bool large, std::string_view spriteSet) {
    const int scale = IsDoubleSet(spriteSet) ? 2 : 1;
    // A large tile in the "2x" set gives 860 by 1240 pixels at 2 pixels per unit.
    return {430 * scale, (large ? 620 : 300) * scale, static_cast<float>(scale)};
}

std::optional<engine::Picture> CutRegion(const engine::Picture& picture, const NewsPictureRegion& region) {
    if (picture.width < region.width || picture.height < region.height) return std::nullopt;
    // The copy below trusts width and height, so a buffer too short for them is turned away here.
    // Widening before multiplying keeps the product from overflowing int.
    if (picture.rgba.size() < static_cast<std::size_t>(picture.width) * picture.height * 4)
        return std::nullopt;
    engine::Picture cut;
    cut.width = region.width;
    cut.height = region.height;
    cut.rgba.resize(static_cast<std::size_t>(region.width) * region.height * 4);
    const std::size_t rowBytes = static_cast<std::size_t>(region.width) * 4;
    // A picture 400 rows high with a region of 300 starts at row 100 and copies rows 100 to 399,
    // the bottom part.
    const int firstRow = picture.height - region.height;  // rows run top to bottom
    for (int row = 0; row < region.height; ++row) {
        const auto* from =
            picture.rgba.data() + (static_cast<std::size_t>(firstRow + row) * picture.width * 4);
        std::copy(from, from + rowBytes, cut.rgba.data() + row * rowBytes);
    }
    return cut;
}

}  // namespace Mox
