#pragma once
/// Reading one SVG sheet: every top-level element with an id becomes one or more drawings, each a
/// standalone SVG document (the sheet's shared definitions plus that element) ready to render.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace atlas {

/// A rectangle in design units, in the element's own coordinates; (0, 0) is the pivot.
struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

/// Pixel-level variants made from a rendered drawing.
enum class Filter { kNone, kShadow, kSilhouette, kGrey, kFrozen, kDark };

struct Output {
    std::string name;
    Filter filter = Filter::kNone;
};

struct Drawing {
    std::string sheet;  // the file, for messages
    std::string group;
    std::string svg;  // standalone document whose viewBox is the box
    Box box;
    std::array<double, 4> slice{};  // left, top, right, bottom
    bool tile = false;
    std::vector<Output> outputs;  // the first is the drawing as it renders; others are filtered copies
};

struct Sheet {
    std::string path;
    std::string group;
    std::vector<Drawing> drawings;
};

/// Throws ContentError on a sheet that does not parse or a sprite whose attributes are wrong.
Sheet ReadSheet(const std::string& path, std::string_view text);

/// Four numbers separated by spaces or commas, nothing else.
std::optional<std::array<double, 4>> ParseFour(std::string_view text);
/// "kind:Name kind:Name"; nullopt on an unknown kind or a token without a name.
std::optional<std::vector<Output>> ParseDerive(std::string_view text);
/// A list separated by semicolons, each entry trimmed; empty entries are kept so that counts line up.
std::vector<std::string> SplitPoses(std::string_view text);

}  // namespace atlas
