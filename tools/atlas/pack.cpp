#include "atlas/pack.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

namespace atlas {
namespace {

int NextPowerOfTwo(long long v) {
    int p = 1;
    while (p < v)
        p *= 2;
    return p;
}

}  // namespace

Packing Pack(const std::vector<Size>& sizes, int padding, int max_side) {
    Packing packing;
    packing.placements.resize(sizes.size());
    if (sizes.empty()) return packing;

    // A square-ish page: wide enough for the widest sprite and for the whole area in one page
    // when it fits, so small groups get small pages.
    long long area = 0;
    int widest = 0;
    for (const auto& s : sizes) {
        const int w = s.w + 2 * padding, h = s.h + 2 * padding;
        if (w > max_side || h > max_side) {
            throw std::length_error("a sprite of " + std::to_string(s.w) + " x " + std::to_string(s.h) +
                                    " px does not fit a page of " + std::to_string(max_side));
        }
        area += static_cast<long long>(w) * h;
        widest = std::max(widest, w);
    }
    const int side =
        std::min(max_side,
                 std::max(widest, NextPowerOfTwo(static_cast<long long>(std::ceil(std::sqrt(area * 1.15))))));

    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sizes[a].h != sizes[b].h ? sizes[a].h > sizes[b].h : sizes[a].w > sizes[b].w;
    });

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

}  // namespace atlas
