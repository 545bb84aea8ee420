// vellmoor_atlas: turns the SVG sheets and clip tables of content/art into atlas pages.
//
//   vellmoor_atlas ART_DIR OUT_DIR            writes OUT_DIR/atlas/<group>@1x.atlas, @2x.atlas,
//                                             their pages <group>@1x_<n>.png, and OUT_DIR/clips.txt
//   vellmoor_atlas ART_DIR --icon DIR         writes DIR/<N>x<N>/apps/NAME.png (--icon-name), the
//                                             sprite AppIcon rendered afresh at each desktop size
//   vellmoor_atlas ART_DIR --contact DIR      writes DIR/<sheet>.png, every sprite on a checkerboard
//                                             with its name under it (--contact-scale 2 for the 2x set)
//
// Any wrong source stops the run with "file: sprite: what is wrong" lines and a non-zero exit.
//
// Attributes on a sprite element (a top-level element with an id, outside <defs>):
//
//   data-box="x y w h"      Required. The sprite's rectangle in design units in the element's own
//                           coordinates; (0, 0) is the pivot.
//   data-slice="l t r b"    Nine-slice borders in design units.
//   data-tile               Edge pixels are extruded into the padding so tiles meet without seams.
//   data-derive="kind:Name ..."
//                           Extra sprites made from the rendered drawing, same box and pivot:
//                             shadow      soft outline-coloured silhouette, shifted 2 right and 3
//                                         down (the light comes from the upper left)
//                             silhouette  the shape in the outline colour, full strength
//                             grey        luminance only (locked or unavailable things)
//                             frozen      tinted towards ice, keeping light and shade
//                             dark        a tenth darker (the darker of two alternating rows)
//   data-frames="N"         Animation frames Name_F1 .. Name_FN drawn from this one element. Any
//                           element inside it (or the sprite itself) may carry
//                             data-pose="t1; t2; ...; tN"          a transform appended per frame
//                             data-pose-opacity="o1; o2; ...; oN"  an opacity per frame
//                           with exactly N entries. The plain sprite is the drawing without poses.
//
// Each sprite renders through a document of its own holding the sheet's <defs> and <style> and
// the element alone, so ids never resolve across sprites. Shared parts belong in <defs>.

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>

#include "atlas/build.h"

int main(int argc, char** argv) {
    CLI::App app{"Packs the game's SVG art into atlas pages"};
    atlas::Options options;
    app.add_option("art", options.art_dir, "folder of .svg sheets and .clips tables")->required();
    app.add_option("out", options.out_dir, "content output folder");
    app.add_option("--contact", options.contact_dir, "write contact sheets into this folder instead");
    app.add_option("--contact-scale", options.contact_scale, "pixels per design unit on contact sheets");
    app.add_option("--icon", options.icon_dir, "write the application icon into this folder instead");
    app.add_option("--icon-name", options.icon_file, "file name of the icon, without .png");
    app.add_option("-j,--jobs", options.jobs, "worker threads");
    CLI11_PARSE(app, argc, argv);
    if (options.out_dir.empty() && options.contact_dir.empty() && options.icon_dir.empty()) {
        std::fprintf(stderr, "vellmoor_atlas: give an output folder, --contact DIR or --icon DIR\n");
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    const auto errors = atlas::Build(options);
    for (const auto& e : errors)
        std::fprintf(stderr, "%s\n", e.c_str());
    if (!errors.empty()) return 1;
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count();
    std::printf("vellmoor_atlas: done in %lld ms\n", static_cast<long long>(ms));
    return 0;
}
