/*
 * Builds one page picture by composing SVG text and handing it to the rasteriser. A first loop
 * fixes a cell for each sprite, which yields the page size that the opening tag has to state; a
 * second loop walks the same list again and pairs sprite and cell by index. Pictures travel inside
 * the text as base64 PNG data, so the page refers to no outside file. The caller keeps ownership
 * of the images, which must outlive the call.
 */
#include "atlas/contact.h"

#include <algorithm>
#include <string_view>

#include "atlas/png.h"
#include "atlas/render.h"

namespace atlas {
namespace {

constexpr int kMaxWidth = 1600;
constexpr int kGap = 10;
constexpr int kLabelHeight = 16;
constexpr double kCharWidth = 5.6;  // of the 10-unit label font, generous
constexpr int kMinCell = 48;

std::string Base64(const std::vector<unsigned char>& bytes) {
    static constexpr std::string_view kDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Missing bytes of the last group count as zero and their digits become '='. The single
        // byte 0x4D gives n = 0x4D0000 and comes out as "TQ==".
        const unsigned n = bytes[i] << 16 | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                           (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += kDigits[n >> 18 & 63];
        out += kDigits[n >> 12 & 63];
        out += i + 1 < bytes.size() ? kDigits[n >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
    }
    return out;
}

// Covers element text only. Quotes pass through unchanged, so the result must not be placed inside
// an attribute.
std::string Escape(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

}  // namespace

Image ContactSheet(const std::vector<std::pair<std::string, const Image*>>& sprites) {
    // Lay the cells out in rows, then draw the whole page as one SVG so that librsvg sets the names.
    struct Cell {
        int x, y, w, h;
    };
    std::vector<Cell> cells;
    int x = kGap, y = kGap, row_h = 0, width = 0;
    for (const auto& [name, image] : sprites) {
        const int label_w = static_cast<int>(name.size() * kCharWidth);
        const int w = std::max({image->width, label_w, kMinCell});
        const int h = image->height + kLabelHeight;
        // The second condition keeps a cell wider than the page limit from wrapping when it
        // already starts a row, which would only add an empty row. Such a cell makes the page
        // wider than kMaxWidth.
        if (x + w + kGap > kMaxWidth && x > kGap) {
            x = kGap;
            y += row_h + kGap;
            row_h = 0;
        }
        cells.push_back({x, y, w, h});
        x += w + kGap;
        // x already includes the gap after the cell, so the right margin is counted: a single
        // 48-pixel cell gives 10 + 48 + 10 = 68.
        width = std::max(width, x);
        row_h = std::max(row_h, h);
    }
    const int height = y + row_h + kGap;
    std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(width) + "' height='" +
        std::to_string(height) +
        "'><defs><pattern id='c' width='16' height='16' patternUnits='userSpaceOnUse'>"
        "<rect width='16' height='16' fill='#d8d8d8'/><rect width='8' height='8' fill='#f4f4f4'/>"
        "<rect x='8' y='8' width='8' height='8' fill='#f4f4f4'/></pattern></defs>"
        "<rect width='100%' height='100%' fill='#ffffff'/>";
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const auto& [name, image] = sprites[i];
        const Cell& c = cells[i];
        const int ix = c.x + (c.w - image->width) / 2;
        svg += "<rect x='" + std::to_string(ix) + "' y='" + std::to_string(c.y) + "' width='" +
               std::to_string(image->width) + "' height='" + std::to_string(image->height) +
               "' fill='url(#c)'/>";
        svg += "<image x='" + std::to_string(ix) + "' y='" + std::to_string(c.y) + "' width='" +
               std::to_string(image->width) + "' height='" + std::to_string(image->height) +
               "' href='data:image/png;base64," + Base64(EncodePng(*image)) + "'/>";
        svg += "<text x='" + std::to_string(c.x + c.w / 2) + "' y='" + std::to_string(c.y + c.h - 4) +
               "' font-family='Lato' font-size='10' text-anchor='middle' fill='#222'>" + Escape(name) +
               "</text>";
    }
    svg += "</svg>";
    return RenderDocument(svg, width, height);
}

}  // namespace atlas
