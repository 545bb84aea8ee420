#include "atlas/pack.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace atlas {
namespace {

// Page widths tried between the widest sprite and the largest page.
constexpr int kWidthStep = 32;

long long Area(const Packing& packing) {
    long long area = 0;
    for (const auto& page : packing.pages)
        area += static_cast<long long>(page.w) * page.h;
    return area;
}

// Rows left to right, `order` tallest first, rows no wider than `side`; a new page whenever the
// next row would pass `max_side`.
Packing Shelves(const std::vector<Size>& sizes, const std::vector<std::size_t>& order, int padding, int side,
                int max_side) {
    Packing packing;
    packing.placements.resize(sizes.size());
    int page = 0, x = 0, y = 0, row_h = 0, used_w = 0;
    const auto close_page = [&] { packing.pages.push_back({used_w, y + row_h}); };
    for (const std::size_t i : order) {
        const int w = sizes[i].w + 2 * padding, h = sizes[i].h + 2 * padding;
        if (x + w > side) {  // next row
            y += row_h;
            x = 0;
            row_h = 0;
        }
        if (y + h > max_side) {  // next page
            close_page();
            ++page;
            x = y = row_h = used_w = 0;
        }
        packing.placements[i] = {page, x + padding, y + padding};
        x += w;
        used_w = std::max(used_w, x);
        row_h = std::max(row_h, h);
    }
    close_page();
    return packing;
}

}  // namespace

Packing Pack(const std::vector<Size>& sizes, int padding, int max_side) {
    if (sizes.empty()) return {};
    int widest = 0;
    for (const auto& s : sizes) {
        const int w = s.w + 2 * padding, h = s.h + 2 * padding;
        if (w > max_side || h > max_side) {
            throw std::length_error("a sprite of " + std::to_string(s.w) + " x " + std::to_string(s.h) +
                                    " px does not fit a page of " + std::to_string(max_side));
        }
        widest = std::max(widest, w);
    }

    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sizes[a].h != sizes[b].h ? sizes[a].h > sizes[b].h : sizes[a].w > sizes[b].w;
    });

    // Every page is texture memory and its empty corners are wasted, so of all the row widths
    // the one that needs the fewest pages, then the least page area, wins. A packing takes
    // microseconds; trying them all costs nothing beside rendering.
    Packing best;
    for (int side = widest; side <= max_side;
         side = side == max_side ? max_side + 1 : std::min(max_side, side + kWidthStep)) {
        Packing packing = Shelves(sizes, order, padding, side, max_side);
        if (best.pages.empty() || packing.pages.size() < best.pages.size() ||
            (packing.pages.size() == best.pages.size() && Area(packing) < Area(best)))
            best = std::move(packing);
    }
    return best;
}

}  // namespace atlas
