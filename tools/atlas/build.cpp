#include "atlas/build.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "atlas/clips.h"
#include "atlas/contact.h"
#include "atlas/error.h"
#include "atlas/filters.h"
#include "atlas/icon.h"
#include "atlas/pack.h"
#include "atlas/png.h"
#include "atlas/render.h"

namespace atlas {
namespace fs = std::filesystem;
namespace {

constexpr int kPadding = 2;
constexpr int kMaxPage = 4096;
// Rows of a page per file; see LayoutGroup.
constexpr int kBandRows = 1024;

struct SetSpec {
    const char* suffix;
    double scale;
};
constexpr SetSpec kSets[] = {{"1x", 1.0}, {"2x", 2.0}};

// Collects errors from many threads; they are handed back sorted, so every run lists them alike.
class Errors {
  public:
    void Add(std::string message) {
        std::lock_guard lock(mutex_);
        list_.push_back(std::move(message));
    }
    bool Any() const { return !list_.empty(); }
    std::vector<std::string> Take() {
        std::sort(list_.begin(), list_.end());
        return std::move(list_);
    }

  private:
    std::mutex mutex_;
    std::vector<std::string> list_;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> FilesWith(const fs::path& dir, const std::string& extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(dir)) return files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Runs `work(i)` for every i below `count` on `jobs` threads.
template <typename F>
void Parallel(std::size_t count, int jobs, F&& work) {
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    const int n = std::max(1, std::min<int>(jobs, static_cast<int>(count)));
    for (int t = 0; t < n; ++t) {
        threads.emplace_back([&] {
            for (std::size_t i = next++; i < count; i = next++)
                work(i);
        });
    }
    for (auto& thread : threads)
        thread.join();
}

struct Rendered {
    const Drawing* drawing = nullptr;
    const Output* output = nullptr;
    Image image;
};

// Every output of every drawing at every scale, on one pool of workers. Empty drawings are
// errors: a renderer that meets something it cannot draw often draws nothing and says nothing.
std::vector<std::vector<Rendered>> RenderAll(const std::vector<const Drawing*>& drawings,
                                             const std::vector<double>& scales, int jobs, Errors& errors) {
    const std::size_t n = drawings.size();
    std::vector<std::vector<Rendered>> per(n * scales.size());
    Parallel(per.size(), jobs, [&](std::size_t job) {
        const Drawing& d = *drawings[job % n];
        const std::size_t set = job / n;
        try {
            Image image = Render(d, scales[set]);
            if (image.FullyTransparent()) {
                if (set == 0)
                    errors.Add(ContentError(d.sheet, d.outputs[0].name, "renders fully transparent").what());
                return;
            }
            for (const auto& output : d.outputs) {
                per[job].push_back({&d, &output, ApplyFilter(image, output.filter, scales[set])});
            }
        } catch (const ContentError& e) {
            if (set == 0) errors.Add(e.what());
        }
    });
    std::vector<std::vector<Rendered>> sets(scales.size());
    for (std::size_t job = 0; job < per.size(); ++job) {
        for (auto& r : per[job])
            sets[job / n].push_back(std::move(r));
    }
    return sets;
}

void Blit(Image& page, const Image& sprite, int px, int py, bool extrude) {
    for (int y = 0; y < sprite.height; ++y) {
        std::copy_n(sprite.At(0, y), sprite.width * 4, page.At(px, py + y));
    }
    // The game premultiplies colour when it loads a page, so clear pixels are black to it
    // whatever they hold here; they stay zero, which deflates best.
    if (!extrude) return;
    // Tiles repeat their edge pixels into the padding so that filtering at any zoom finds the
    // tile's own colour beyond its edge rather than a transparent gap.
    for (int y = -kPadding; y < sprite.height + kPadding; ++y) {
        for (int x = -kPadding; x < sprite.width + kPadding; ++x) {
            if (x >= 0 && y >= 0 && x < sprite.width && y < sprite.height) continue;
            const int sx = std::clamp(x, 0, sprite.width - 1), sy = std::clamp(y, 0, sprite.height - 1);
            std::copy_n(sprite.At(sx, sy), 4, page.At(px + x, py + y));
        }
    }
}

std::string Number(double v) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << v;
    return out.str();
}

struct PageFile {
    fs::path path;
    Image image;
};

// Packs one group of one set; the atlas text is written at once, the pages are returned so that
// all pages of all groups and sets compress in parallel.
std::vector<PageFile> LayoutGroup(const std::string& group, const SetSpec& set,
                                  std::vector<const Rendered*> sprites, const fs::path& dir, int jobs) {
    std::sort(sprites.begin(), sprites.end(),
              [](const Rendered* a, const Rendered* b) { return a->output->name < b->output->name; });
    std::vector<Size> sizes;
    for (const auto* r : sprites) {
        if (r->image.width + 2 * kPadding > kMaxPage || r->image.height + 2 * kPadding > kMaxPage) {
            throw ContentError(r->drawing->sheet, r->output->name, "is too large for an atlas page");
        }
        sizes.push_back({r->image.width, r->image.height});
    }
    const Packing packing = Pack(sizes, kPadding, kMaxPage);

    std::vector<Image> pages;
    for (const auto& p : packing.pages)
        pages.emplace_back(p.w, p.h);
    // Sprites own disjoint rectangles of their page, so they can be laid in at the same time.
    Parallel(sprites.size(), jobs, [&](std::size_t i) {
        const auto& at = packing.placements[i];
        Blit(pages[at.page], sprites[i]->image, at.x, at.y, sprites[i]->drawing->tile);
    });
    const std::string stem = group + "@" + set.suffix;
    // A tall page is written as bands of rows, joined by '+' in the page's line, so that the game
    // can decode them side by side and lay them back into one texture.
    std::vector<std::vector<std::string>> bandFiles(pages.size());
    std::string text;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const int bands = (pages[p].height + kBandRows - 1) / kBandRows;
        std::string files;
        for (int b = 0; b < bands; ++b) {
            std::string file =
                stem + "_" + std::to_string(p) + (bands > 1 ? "_" + std::to_string(b) : "") + ".png";
            files += (b ? "+" : "") + file;
            bandFiles[p].push_back(std::move(file));
        }
        text += "page " + std::to_string(p) + " " + files + " " + std::to_string(pages[p].width) + " " +
                std::to_string(pages[p].height) + "\n";
    }
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Rendered& r = *sprites[i];
        const auto& at = packing.placements[i];
        const Box& box = r.drawing->box;
        text += "sprite " + r.output->name + " " + std::to_string(at.page) + " " + std::to_string(at.x) +
                " " + std::to_string(at.y) + " " + std::to_string(r.image.width) + " " +
                std::to_string(r.image.height) + " " + Number(0.0 - box.x * set.scale) + " " +
                Number(0.0 - box.y * set.scale);
        for (const double border : r.drawing->slice)
            text += " " + std::to_string(std::lround(border * set.scale));
        text += "\n";
    }
    std::ofstream atlas_file(dir / (stem + ".atlas"), std::ios::binary);
    if (!(atlas_file << text))
        throw ContentError((dir / (stem + ".atlas")).string(), group, "cannot be written");
    std::vector<PageFile> files;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const Image& page = pages[p];
        for (std::size_t b = 0; b < bandFiles[p].size(); ++b) {
            const int top = static_cast<int>(b) * kBandRows;
            Image band(page.width, std::min(kBandRows, page.height - top));
            std::copy_n(page.rgba.begin() + static_cast<std::ptrdiff_t>(top) * page.width * 4,
                        band.rgba.size(), band.rgba.begin());
            files.push_back({dir / bandFiles[p][b], std::move(band)});
        }
    }
    return files;
}

void WriteContactSheets(const std::vector<Sheet>& sheets, const std::vector<Rendered>& rendered,
                        const Options& options, Errors& errors) {
    fs::create_directories(options.contact_dir);
    std::map<std::string, std::vector<std::pair<std::string, const Image*>>> by_sheet;
    for (const auto& r : rendered)
        by_sheet[r.drawing->sheet].push_back({r.output->name, &r.image});
    std::vector<const Sheet*> list;
    for (const auto& s : sheets)
        list.push_back(&s);
    Parallel(list.size(), options.jobs, [&](std::size_t i) {
        const auto it = by_sheet.find(list[i]->path);
        if (it == by_sheet.end()) return;
        const fs::path out =
            fs::path(options.contact_dir) / (fs::path(list[i]->path).stem().string() + ".png");
        try {
            WritePng(out.string(), ContactSheet(it->second));
        } catch (const std::exception& e) {
            errors.Add(out.string() + ": contact sheet: " + e.what());
        }
    });
}

struct Art {
    std::vector<Sheet> sheets;
    std::vector<Clip> clips;
};

// Every sheet and clip table of the art folder; a file that cannot be read adds its error.
Art ReadArt(const std::string& folder, Errors& errors) {
    Art art;
    for (const auto& path : FilesWith(folder, ".svg")) {
        try {
            art.sheets.push_back(ReadSheet(path.string(), ReadFile(path)));
        } catch (const ContentError& e) {
            errors.Add(e.what());
        }
    }
    for (const auto& path : FilesWith(folder, ".clips")) {
        try {
            auto more = ReadClips(path.string(), ReadFile(path));
            art.clips.insert(art.clips.end(), more.begin(), more.end());
        } catch (const ContentError& e) {
            errors.Add(e.what());
        }
    }
    return art;
}

// The drawings of every sheet. Names are global: the game asks for a sprite by name, whatever its
// group, so a name drawn twice is an error, and so is a clip of a sprite that nothing draws.
std::vector<const Drawing*> CheckNames(const Art& art, Errors& errors) {
    std::map<std::string, std::string> owner;
    std::vector<const Drawing*> drawings;
    for (const auto& sheet : art.sheets) {
        for (const auto& d : sheet.drawings) {
            drawings.push_back(&d);
            for (const auto& output : d.outputs) {
                const auto [it, fresh] = owner.emplace(output.name, d.sheet);
                if (!fresh)
                    errors.Add(ContentError(d.sheet, output.name, "name also used in " + it->second).what());
            }
        }
    }
    std::set<std::string> names;
    for (const auto& [name, file] : owner)
        names.insert(name);
    for (auto& e : CheckClips(art.clips, names))
        errors.Add(std::move(e));
    return drawings;
}

// The pages of both sets, each group packed on its own, then the clip table.
std::vector<std::string> WriteAtlas(const std::vector<const Drawing*>& drawings,
                                    const std::vector<Clip>& clips, const Options& options, Errors& errors) {
    std::vector<double> scales;
    for (const auto& set : kSets)
        scales.push_back(set.scale);
    const auto sets = RenderAll(drawings, scales, options.jobs, errors);
    if (errors.Any()) return errors.Take();

    const fs::path atlas_dir = fs::path(options.out_dir) / "atlas";
    fs::remove_all(atlas_dir);  // the tool owns this folder: no page of an older layout may linger
    fs::create_directories(atlas_dir);
    std::vector<PageFile> pages;
    for (std::size_t s = 0; s < std::size(kSets); ++s) {
        std::map<std::string, std::vector<const Rendered*>> groups;
        for (const auto& r : sets[s])
            groups[r.drawing->group].push_back(&r);
        for (const auto& [group, sprites] : groups) {
            try {
                auto more = LayoutGroup(group, kSets[s], sprites, atlas_dir, options.jobs);
                for (auto& page : more)
                    pages.push_back(std::move(page));
            } catch (const ContentError& e) {
                errors.Add(e.what());
            }
        }
    }
    if (errors.Any()) return errors.Take();
    Parallel(pages.size(), options.jobs, [&](std::size_t p) {
        try {
            WritePng(pages[p].path.string(), pages[p].image);
        } catch (const std::exception& e) {
            errors.Add(pages[p].path.string() + ": page: " + e.what());
        }
    });
    if (errors.Any()) return errors.Take();
    // Written last: the build treats this file as the mark of a finished run.
    std::ofstream clips_file(fs::path(options.out_dir) / "clips.txt", std::ios::binary);
    if (!(clips_file << FormatClips(clips)))
        return {options.out_dir + "/clips.txt: clips: cannot be written"};
    return {};
}

}  // namespace

std::vector<std::string> Build(const Options& options) {
    if (!fs::is_directory(options.art_dir)) return {options.art_dir + ": folder: does not exist"};
    Errors errors;
    const Art art = ReadArt(options.art_dir, errors);
    const std::vector<const Drawing*> drawings = CheckNames(art, errors);

    if (!options.icon_dir.empty()) {
        if (errors.Any()) return errors.Take();
        try {
            WriteIcons(drawings, options.icon_sprite, options.icon_sizes, options.icon_dir,
                       options.icon_file);
        } catch (const ContentError& e) {
            return {e.what()};
        }
        return {};
    }

    if (!options.contact_dir.empty()) {
        const auto rendered = RenderAll(drawings, {options.contact_scale}, options.jobs, errors);
        if (errors.Any()) return errors.Take();
        WriteContactSheets(art.sheets, rendered[0], options, errors);
        if (errors.Any()) return errors.Take();
        return {};
    }

    return WriteAtlas(drawings, art.clips, options, errors);
}

}  // namespace atlas
