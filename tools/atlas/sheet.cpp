/*
 * Parses one SVG sheet into drawings, each with a complete SVG document as text. ReadSheet loads
 * the tree, indexes the shared definitions once, then takes each sprite through ReadAttributes and
 * Standalone, first for the plain drawing and then for each animation frame. The loaded tree is
 * only read, as poses are applied to copies. The nodes kept in SharedDefs point into ReadSheet's
 * document and are valid only while it lives. Parsers that return an optional leave the error
 * message to their caller, who knows the sheet and sprite.
 */
#include "atlas/sheet.h"

#include <charconv>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "atlas/error.h"

namespace atlas {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kSpaces);
    // Blank text must leave here, because substr would throw on a start of npos.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kSpaces);
    return text.substr(first, last - first + 1);
}

// Writes the shortest text that reads back as the same double, whatever the locale, so 0.1 stays
// "0.1" and the decimal sign is a point. The buffer has room for any double in this form.
std::string FormatNumber(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<int> ParseCount(std::string_view text) {
    text = Trim(text);
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "8" passes, while "8.5", "8x", "0" and a number too large
    // for int all give an empty result.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

// Definitions, styles and other top-level elements that are not sprites.
bool IsShared(std::string_view tag) {
    return tag == "defs" || tag == "style";
}
bool IsIgnored(std::string_view tag) {
    return tag == "title" || tag == "desc" || tag == "metadata";
}

// Holds values that have already been checked. A frame count of 0 means the sprite is not
// animated, and the slice is ordered left, top, right, bottom.
struct SpriteAttributes {
    Box box;
    std::array<double, 4> slice{};
    bool tile = false;
    int frames = 0;
    std::vector<Output> derived;
};

SpriteAttributes ReadAttributes(const std::string& path, const std::string& name, pugi::xml_node node) {
    SpriteAttributes a;
    const auto box_attr = node.attribute("data-box");
    if (!box_attr) throw ContentError(path, name, "no data-box");
    const auto box = ParseFour(box_attr.value());
    if (!box || (*box)[2] <= 0 || (*box)[3] <= 0) {
        throw ContentError(path, name, "data-box must be \"x y w h\" with a positive size");
    }
    a.box = {(*box)[0], (*box)[1], (*box)[2], (*box)[3]};
    if (const auto slice_attr = node.attribute("data-slice")) {
        const auto slice = ParseFour(slice_attr.value());
        // The test for a parsed value comes first because the others dereference it. Opposite
        // borders may meet but not overlap: in a box 40 wide, 20 and 20 pass while 20 and 21 fail.
        const bool fits = slice && (*slice)[0] >= 0 && (*slice)[1] >= 0 && (*slice)[2] >= 0 &&
                          (*slice)[3] >= 0 && (*slice)[0] + (*slice)[2] <= a.box.w &&
                          (*slice)[1] + (*slice)[3] <= a.box.h;
        if (!fits) throw ContentError(path, name, "data-slice must be four borders that fit the box");
        a.slice = *slice;
    }
    // Only the presence of the attribute counts; its value is not looked at.
    a.tile = static_cast<bool>(node.attribute("data-tile"));
    if (const auto frames_attr = node.attribute("data-frames")) {
        const auto frames = ParseCount(frames_attr.value());
        if (!frames) throw ContentError(path, name, "data-frames must be a positive whole number");
        a.frames = *frames;
    }
    if (const auto derive_attr = node.attribute("data-derive")) {
        const auto derived = ParseDerive(derive_attr.value());
        if (!derived) {
            throw ContentError(path, name,
                               "data-derive must be \"kind:Name\" tokens, kind one of shadow, silhouette, "
                               "grey, frozen, dark");
        }
        a.derived = *derived;
    }
    return a;
}

// Appends one frame's pose to every posed descendant. Each pose list must have one entry per frame.
void ApplyPose(const std::string& path, const std::string& name, pugi::xml_node root, int frame, int frames) {
    // The matches are collected before the loop starts, so adding attributes to them does not
    // disturb the walk.
    for (const auto& hit : root.select_nodes("descendant-or-self::*[@data-pose or @data-pose-opacity]")) {
        pugi::xml_node node = hit.node();
        if (const auto pose = node.attribute("data-pose")) {
            const auto entries = SplitPoses(pose.value());
            // This check also protects the lookup by frame index below, as frame is less than
            // frames.
            if (static_cast<int>(entries.size()) != frames) {
                throw ContentError(path, name,
                                   "data-pose has " + std::to_string(entries.size()) + " entries for " +
                                       std::to_string(frames) + " frames");
            }
            auto transform = node.attribute("transform");
            if (!transform) transform = node.append_attribute("transform");
            // Added after the element's own transform, so the pose acts on the content first, in
            // the element's local coordinates. With "translate(5 0)" present and a pose of
            // "rotate(10)", the content is turned and then moved. A blank entry leaves the element
            // where it was.
            transform.set_value((std::string(transform.value()) + " " + entries[frame]).c_str());
        }
        if (const auto pose = node.attribute("data-pose-opacity")) {
            const auto entries = SplitPoses(pose.value());
            if (static_cast<int>(entries.size()) != frames) {
                throw ContentError(path, name,
                                   "data-pose-opacity has " + std::to_string(entries.size()) +
                                       " entries for " + std::to_string(frames) + " frames");
            }
            auto opacity = node.attribute("opacity");
            if (!opacity) opacity = node.append_attribute("opacity");
            // Unlike the transform, the frame's opacity replaces the element's own value.
            opacity.set_value(entries[frame].c_str());
        }
    }
}

// The shared definitions of a sheet, indexed so that each sprite's document carries only the
// definitions it reaches: librsvg parses every byte it is given, and sheets share a lot.
struct SharedDefs {
    std::vector<pugi::xml_node> styles;
    std::vector<pugi::xml_node> items;         // top-level children of <defs>, in order
    // When two items hold the same id, the one indexed last owns it.
    std::map<std::string, std::size_t> owner;  // any id inside an item -> that item
    std::vector<std::set<std::size_t>> uses;   // items each item refers to
};

// Ids named by href="#id" and url(#id) anywhere under the node.
void CollectRefs(pugi::xml_node node, const std::map<std::string, std::size_t>& owner,
                 std::set<std::size_t>& out) {
    // An id that no shared item owns is passed over, as with a reference to something inside the
    // sprite itself, which travels with the copy anyway.
    const auto note = [&](std::string_view id) {
        if (const auto it = owner.find(std::string(id)); it != owner.end()) out.insert(it->second);
    };
    for (auto n : node.select_nodes("descendant-or-self::*")) {
        for (const auto& attr : n.node().attributes()) {
            const std::string_view value = attr.value();
            const std::string_view attr_name = attr.name();
            if ((attr_name == "href" || attr_name == "xlink:href") && value.starts_with('#'))
                note(value.substr(1));
            // One value may hold several references, so the search resumes after each hit. In
            // "url(#glow)" the id starts 5 characters in, and with the bracket at 9 its length is
            // 9 - 0 - 5 = 4.
            for (auto at = value.find("url(#"); at != std::string_view::npos;
                 at = value.find("url(#", at + 1)) {
                const auto close = value.find(')', at);
                if (close != std::string_view::npos) note(value.substr(at + 5, close - at - 5));
            }
        }
    }
}

SharedDefs IndexShared(pugi::xml_node root) {
    SharedDefs defs;
    for (auto child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) == "style") defs.styles.push_back(child);
        if (std::string_view(child.name()) != "defs") continue;
        for (auto item : child.children()) {
            if (item.type() != pugi::node_element) continue;
            // Style elements are kept apart from the items because each sprite's document gets all
            // of them, reached or not.
            if (std::string_view(item.name()) == "style") {
                defs.styles.push_back(item);
                continue;
            }
            for (auto n : item.select_nodes("descendant-or-self::*[@id]")) {
                // The item is pushed only after this loop, so the current size is the index it is
                // about to get.
                defs.owner[n.node().attribute("id").value()] = defs.items.size();
            }
            defs.items.push_back(item);
        }
    }
    // Needs a second pass: an item may refer to one further down the sheet, so every owner must be
    // known before references are resolved. It also keeps uses in step with items, one entry for
    // each.
    for (const auto& item : defs.items) {
        defs.uses.emplace_back();
        CollectRefs(item, defs.owner, defs.uses.back());
    }
    return defs;
}

// Every item the element reaches, directly or through other items, in sheet order.
std::set<std::size_t> Reached(const SharedDefs& defs, pugi::xml_node element) {
    std::set<std::size_t> reached;
    CollectRefs(element, defs.owner, reached);
    std::vector<std::size_t> todo(reached.begin(), reached.end());
    while (!todo.empty()) {
        const std::size_t i = todo.back();
        todo.pop_back();
        for (const std::size_t j : defs.uses[i]) {
            // Only newly found items are queued, so definitions that refer to each other in a
            // circle still end: if A uses B and B uses A, the second visit to A inserts nothing.
            if (reached.insert(j).second) todo.push_back(j);
        }
    }
    return reached;
}

// The sprite alone in a document of its own: no id lookups across the sheet, nothing else drawn.
std::string Standalone(pugi::xml_node sheet_root, const SharedDefs& shared, pugi::xml_node element,
                       const Box& box, const std::string& path, const std::string& name, int frame,
                       int frames) {
    pugi::xml_document doc;
    auto svg = doc.append_child("svg");
    // Copied elements may use prefixes declared on the sheet's root, so those declarations come
    // along. Other root attributes do not: a fill set there has no effect on the sprite.
    for (const auto& attr : sheet_root.attributes()) {
        if (std::string_view(attr.name()).starts_with("xmlns")) svg.append_copy(attr);
    }
    if (!svg.attribute("xmlns")) svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    if (!svg.attribute("xmlns:xlink")) svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    // The box becomes the visible area and the size, so a box of "-16 -32 32 32" shows that region
    // without moving any coordinate in the drawing.
    svg.append_attribute("viewBox") = (FormatNumber(box.x) + " " + FormatNumber(box.y) + " " +
                                       FormatNumber(box.w) + " " + FormatNumber(box.h))
                                          .c_str();
    svg.append_attribute("width") = FormatNumber(box.w).c_str();
    svg.append_attribute("height") = FormatNumber(box.h).c_str();
    auto defs = svg.append_child("defs");
    for (const auto& style : shared.styles)
        defs.append_copy(style);
    // The set is sorted by index, so definitions keep the order they had in the sheet.
    for (const std::size_t i : Reached(shared, element))
        defs.append_copy(shared.items[i]);
    auto copy = svg.append_copy(element);
    // Works on the fresh copy, so each frame starts from the unposed element and poses do not add
    // up from frame to frame. A count of 0 asks for the plain drawing and skips this step.
    if (frames > 0) ApplyPose(path, name, copy, frame, frames);
    // Runs for the plain drawing too, since the pose lists have done their work by now. Removing
    // an attribute that an element lacks does nothing.
    for (const auto& hit : copy.select_nodes("descendant-or-self::*[@data-pose or @data-pose-opacity]")) {
        hit.node().remove_attribute("data-pose");
        hit.node().remove_attribute("data-pose-opacity");
    }
    std::ostringstream out;
    // Raw output adds no indentation, so no extra white space enters the drawing's text.
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

}  // namespace

std::optional<std::array<double, 4>> ParseFour(std::string_view text) {
    std::array<double, 4> values{};
    std::size_t count = 0;
    std::size_t i = 0;
    while (true) {
        // Any run of spaces and commas separates numbers, so "0,0 32 32" and "0 0 32 32" read
        // alike.
        while (i < text.size() && (kSpaces.find(text[i]) != std::string_view::npos || text[i] == ','))
            ++i;
        if (i == text.size()) break;
        if (count == 4) return std::nullopt;
        double value = 0;
        const auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
        // from_chars also accepts words such as "inf" and "nan", which are no use as a position or
        // size.
        if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
        values[count++] = value;
        i = static_cast<std::size_t>(result.ptr - text.data());
        // A number must be followed by a separator or the end, which turns away "3px" and "1-2".
        if (i < text.size() && kSpaces.find(text[i]) == std::string_view::npos && text[i] != ',') {
            return std::nullopt;
        }
    }
    if (count != 4) return std::nullopt;
    return values;
}

std::optional<std::vector<Output>> ParseDerive(std::string_view text) {
    static constexpr std::pair<std::string_view, Filter> kKinds[] = {
        {"shadow", Filter::kShadow}, {"silhouette", Filter::kSilhouette},
        {"grey", Filter::kGrey},     {"frozen", Filter::kFrozen},
        {"dark", Filter::kDark},
    };
    std::vector<Output> outputs;
    std::istringstream in{std::string(text)};
    std::string token;
    while (in >> token) {
        const auto colon = token.find(':');
        // The first colon divides the token, so "shadow:A:B" names the sprite "A:B". A token
        // without a name, such as "shadow:", spoils the whole list.
        if (colon == std::string::npos || colon + 1 == token.size()) return std::nullopt;
        const std::string_view kind = std::string_view(token).substr(0, colon);
        std::optional<Filter> filter;
        for (const auto& [word, value] : kKinds) {
            if (word == kind) filter = value;
        }
        if (!filter) return std::nullopt;
        outputs.push_back({token.substr(colon + 1), *filter});
    }
    // An attribute that is present but blank counts as an error, not as an empty list.
    if (outputs.empty()) return std::nullopt;
    return outputs;
}

std::vector<std::string> SplitPoses(std::string_view text) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(';', start);
        // Blank entries are kept because position decides the frame: "a;;b" gives three entries
        // with the middle one empty, and "a; b;" also gives three. Even empty text yields one
        // entry.
        entries.emplace_back(Trim(text.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return entries;
}

Sheet ReadSheet(const std::string& path, std::string_view text) {
    pugi::xml_document doc;
    const auto parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        throw ContentError(path, "sheet",
                           std::string("does not parse: ") + parsed.description() + " at byte " +
                               std::to_string(parsed.offset));
    }
    const auto root = doc.document_element();
    if (std::string_view(root.name()) != "svg")
        throw ContentError(path, "sheet", "root element is not <svg>");
    Sheet sheet;
    sheet.path = path;
    // A missing attribute reads as empty text, so the check below covers both cases.
    sheet.group = root.attribute("data-group").value();
    if (sheet.group.empty()) throw ContentError(path, "sheet", "root <svg> has no data-group");

    const SharedDefs shared = IndexShared(root);
    for (auto child : root.children()) {
        if (child.type() != pugi::node_element || IsShared(child.name()) || IsIgnored(child.name())) continue;
        const std::string name = child.attribute("id").value();
        if (name.empty()) continue;  // guides and notes without an id are not sprites
        // Atlas and clip files are separated by spaces, so a name may hold none.
        if (name.find_first_of(kSpaces) != std::string::npos)
            throw ContentError(path, name, "id holds a space");
        const auto a = ReadAttributes(path, name, child);

        // The plain drawing is made for animated sprites as well. Its own name is the first
        // output, which WriteIcons matches against and Render uses in error messages, so derived
        // outputs must be added after it.
        Drawing base{path,
                     sheet.group,
                     Standalone(root, shared, child, a.box, path, name, 0, 0),
                     a.box,
                     a.slice,
                     a.tile,
                     {{name, Filter::kNone}}};
        base.outputs.insert(base.outputs.end(), a.derived.begin(), a.derived.end());
        sheet.drawings.push_back(std::move(base));
        // Frames count from 0 inside and from 1 in names: a count of 2 gives suffixes _F1 and _F2.
        // Each frame is a drawing with a single output, so derived variants come from the plain
        // drawing alone.
        for (int frame = 0; frame < a.frames; ++frame) {
            const std::string frame_name = name + "_F" + std::to_string(frame + 1);
            sheet.drawings.push_back({path,
                                      sheet.group,
                                      Standalone(root, shared, child, a.box, path, name, frame, a.frames),
                                      a.box,
                                      a.slice,
                                      a.tile,
                                      {{frame_name, Filter::kNone}}});
        }
    }
    return sheet;
}

}  // namespace atlas
