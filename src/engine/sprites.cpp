/*
 * Reads the atlases of one set into a table of sprites by name and keeps their page textures on
 * the renderer only while needed. Load parses the text files and touches no picture; the first
 * Texture call for a group decodes and uploads all its pages together. A sprite refers to its
 * group and page by index, so groups stays in step with the sprites until Clear drops both.
 * ReleaseUnused frees textures but leaves the table, so a group can come back later without
 * parsing its atlas again.
 */
#include "engine/sprites.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <sstream>

#include "engine/log.h"

namespace engine {

SpriteLibrary& SpriteLibrary::Instance() {
    static SpriteLibrary library;
    return library;
}

// Groups are unloaded before the list is emptied, as it holds the only texture ids kept here.
// Raising the generation tells holders of Sprite pointers to look them up again.
void SpriteLibrary::Clear() {
    for (auto& g : groups)
        UnloadGroup(g);
    groups.clear();
    sprites.clear();
    set.clear();  // nothing of any set is loaded now
    ++generation;
}

bool SpriteLibrary::Load(const std::string& atlasFolder, const std::string& setName) {
    // The old set goes before the new one is read, so a failed Load does not bring it back.
    Clear();
    folder = atlasFolder;
    set = setName;
    std::error_code ec;
    const std::string suffix = "@" + setName + ".atlas";
    std::vector<std::filesystem::path> atlases;
    for (auto& entry : std::filesystem::directory_iterator(atlasFolder, ec)) {
        std::string file = entry.path().filename().string();
        if (file.size() > suffix.size() && file.ends_with(suffix)) atlases.push_back(entry.path());
    }
    // Directory order is unspecified; sorting gives the same files the same group indexes on each
    // load.
    std::sort(atlases.begin(), atlases.end());
    if (atlases.empty()) {
        LogError("no sprite atlases (" + setName + ") in " + atlasFolder);
        return false;
    }
    for (auto& path : atlases) {
        std::string file = path.filename().string();
        if (!LoadAtlas(path.string(), file.substr(0, file.size() - suffix.size()))) return false;
    }
    return true;
}

namespace {

/// The rest of an atlas's sprite line: its name, page, place on the page in pixels, pivot and
/// slice borders, turned into the page's texture coordinates and the set's units. None when a
/// field is missing or the page was not declared before it.
std::optional<Sprite> ReadSprite(std::istringstream& fields,
                                 const std::vector<std::pair<int, int>>& pageSizes, float unitsPerPixel) {
    Sprite s;
    int x, y, w, h;
    float px, py, l, t, r, b;
    if (!(fields >> s.name >> s.page >> x >> y >> w >> h >> px >> py >> l >> t >> r >> b))
        return std::nullopt;
    if (s.page < 0 || s.page >= static_cast<int>(pageSizes.size())) return std::nullopt;
    auto [pw, ph] = pageSizes[s.page];
    s.u0 = static_cast<float>(x) / pw;
    s.v0 = static_cast<float>(y) / ph;
    s.u1 = static_cast<float>(x + w) / pw;
    s.v1 = static_cast<float>(y + h) / ph;
    // In the "2x" set unitsPerPixel is 0.5, so a sprite 80 pixels wide there measures 40 units,
    // the same as one 40 pixels wide in "1x".
    s.size = glm::vec2(w, h) * unitsPerPixel;
    s.pivot = glm::vec2(px, py) * unitsPerPixel;
    s.left = l * unitsPerPixel;
    s.top = t * unitsPerPixel;
    s.right = r * unitsPerPixel;
    s.bottom = b * unitsPerPixel;
    return s;
}

}  // namespace

bool SpriteLibrary::LoadAtlas(const std::string& path, const std::string& groupName) {
    std::ifstream in(path);
    if (!in) {
        LogError("cannot read " + path);
        return false;
    }
    int groupIndex = static_cast<int>(groups.size());
    Group& group = groups.emplace_back();
    group.name = groupName;
    std::vector<std::pair<int, int>> pageSizes;
    const float unitsPerPixel = set == "2x" ? 0.5f : 1.0f;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        auto bad = [&] {
            LogError(path + ":" + std::to_string(lineNumber) + ": malformed line");
            return false;
        };
        if (kind == "page") {
            int index, w, h;
            std::string file;
            // Pages must be declared as 0, 1, 2 and so on, because the index later serves as the
            // position in pageFiles, pageSizes and textures.
            if (!(fields >> index >> file >> w >> h) || index != static_cast<int>(group.pageFiles.size()) ||
                w <= 0 || h <= 0)
                return bad();
            group.pageFiles.push_back(file);
            pageSizes.emplace_back(w, h);
        } else if (kind == "sprite") {
            std::optional<Sprite> read = ReadSprite(fields, pageSizes, unitsPerPixel);
            if (!read) return bad();
            Sprite s = std::move(*read);
            s.group = groupIndex;
            // Copied before s is moved into the table, since the key and the error message still
            // need it.
            std::string name = s.name;
            // The table spans all groups, so a name must be unique across the whole set, not just
            // within its atlas.
            if (!sprites.emplace(name, std::move(s)).second) {
                LogError(path + ": sprite " + name + " is defined twice");
                return false;
            }
        } else {
            return bad();
        }
    }
    // One slot for each page, with 0 meaning no texture, so Texture can index by page even if that
    // page fails to load.
    group.textures.assign(group.pageFiles.size(), 0);
    return true;
}

// The pointer stays valid while other sprites are added, as an unordered_map does not move its
// elements on a rehash; Clear ends its life.
const Sprite* SpriteLibrary::Find(std::string_view name) {
    auto it = sprites.find(name);
    if (it != sprites.end()) return &it->second;
    if (!name.empty()) LogOnce("missing sprite " + std::string(name));
    return nullptr;
}

std::vector<std::string> SpriteLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(sprites.size());
    for (auto& [name, sprite] : sprites)
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

// Textures are destroyed through the renderer that made them, so unloading must come before the
// swap. Groups then load again on demand with the new one.
void SpriteLibrary::SetRenderer(Renderer* value) {
    for (auto& g : groups)
        UnloadGroup(g);
    renderer = value;
}

TextureId SpriteLibrary::Texture(const Sprite& sprite) {
    if (!renderer) return 0;
    // The sprite must belong to the set now loaded: its group and page are used as indexes without
    // a check.
    Group& group = groups[sprite.group];
    if (!group.loaded) LoadGroup(group);
    return group.textures[sprite.page];
}

namespace {

// A page's files are bands of its rows, top first, joined by '+'. They decode side by side, each
// on a thread of its own, and are laid back into one picture; only the upload needs the
// renderer's thread. Premultiplying in place spares the renderer a copy of the whole page.
bool ReadPage(const std::string& folder, const std::string& files, Image& page) {
    std::vector<std::string> bands;
    // For "a.png+b.png", from goes 0, 6, 12 and the loop ends past the length of 11. A name
    // without '+' gives a single band.
    for (std::size_t from = 0; from <= files.size();) {
        const std::size_t plus = std::min(files.find('+', from), files.size());
        bands.push_back(folder + "/" + files.substr(from, plus - from));
        from = plus + 1;
    }
    std::vector<std::future<std::optional<Image>>> decoding;
    for (const std::string& path : bands)
        decoding.push_back(std::async(std::launch::async, [path]() -> std::optional<Image> {
            Image band;
            if (!ReadPng(path, band)) return std::nullopt;
            Premultiply(band);
            return band;
        }));
    bool read = true;
    // Results are collected in band order, whichever thread finishes first, so the rows join from
    // top to bottom. Appending pixels works only for equal widths, which is why a band of another
    // width fails the page.
    for (auto& band : decoding) {
        std::optional<Image> image = band.get();
        if (!image || (page.width && image->width != page.width)) {
            read = false;
            continue;
        }
        if (page.pixels.empty()) {
            page = std::move(*image);
        } else {
            page.pixels.insert(page.pixels.end(), image->pixels.begin(), image->pixels.end());
            page.height += image->height;
        }
    }
    return read;
}

}  // namespace

void SpriteLibrary::LoadGroup(Group& group) {
    // Set before any page is read, so a group with a missing page is not decoded again at each
    // draw; it gets another try only after being unloaded. The caller has already made sure there
    // is a renderer.
    group.loaded = true;
    ++groupLoads;
    std::vector<std::future<std::optional<Image>>> pages;
    for (const std::string& files : group.pageFiles)
        pages.push_back(std::async(std::launch::async, [this, files]() -> std::optional<Image> {
            Image page;
            if (!ReadPage(folder, files, page)) return std::nullopt;
            return page;
        }));
    // Uploads run here on the calling thread, while the decoding threads only read folder and
    // their own copy of the file names. A failed page keeps texture 0 and the others still load.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        std::optional<Image> page = pages[i].get();
        if (!page) {
            LogOnce("missing atlas page " + folder + "/" + group.pageFiles[i]);
            continue;
        }
        group.textures[i] = renderer->CreateTexture(*page);
    }
}

void SpriteLibrary::UnloadGroup(Group& group) {
    if (!group.loaded) return;
    for (auto& t : group.textures) {
        if (t && renderer) renderer->DestroyTexture(t);
        // Zeroing the slots but keeping their number lets LoadGroup fill them again.
        t = 0;
    }
    group.loaded = false;
}

// Takes group indexes; duplicates do no harm, -1 from a renderer without a sprite matches nothing,
// and an empty list unloads every group. Sprite pointers stay valid, so the generation is left
// alone.
void SpriteLibrary::ReleaseUnused(const std::vector<int>& groupsInUse) {
    for (int i = 0; i < static_cast<int>(groups.size()); ++i)
        if (std::find(groupsInUse.begin(), groupsInUse.end(), i) == groupsInUse.end()) UnloadGroup(groups[i]);
}

int SpriteLibrary::LoadedGroupCount() const {
    return static_cast<int>(
        std::count_if(groups.begin(), groups.end(), [](const Group& g) { return g.loaded; }));
}

}  // namespace engine
