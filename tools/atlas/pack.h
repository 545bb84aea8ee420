#pragma once
/// Packing sprite rectangles into pages no larger than a given side.

#include <stdexcept>
#include <vector>

namespace atlas {

struct Size {
    int w = 0, h = 0;
};

struct Placement {
    int page = 0;
    int x = 0, y = 0;  // top-left of the sprite itself, inside its padding
};

struct Packing {
    std::vector<Placement> placements;  // one per input, same order
    std::vector<Size> pages;
};

/// Rows of sprites sorted tallest first. Every sprite keeps `padding` free pixels on each side.
/// Throws std::length_error when a sprite cannot fit a page at all.
Packing Pack(const std::vector<Size>& sizes, int padding, int max_side);

}  // namespace atlas
