/*
 * Finds one drawing by name and renders it once per requested size into that size's own folder,
 * creating folders as needed.
 */
#include "atlas/icon.h"

#include <filesystem>

#include "atlas/error.h"
#include "atlas/png.h"
#include "atlas/render.h"

namespace atlas {

void WriteIcons(const std::vector<const Drawing*>& drawings, const std::string& sprite,
                const std::vector<int>& sizes, const std::string& dir, const std::string& file) {
    const Drawing* icon = nullptr;
    for (const Drawing* d : drawings)
        if (d->outputs[0].name == sprite) icon = d;
    if (!icon) throw ContentError("icon", sprite, "no such sprite");
    if (icon->box.w != icon->box.h) throw ContentError(icon->sheet, sprite, "an icon must be square");
    for (const int size : sizes) {
        const std::string side = std::to_string(size);
        const auto folder = std::filesystem::path(dir) / (side + "x" + side) / "apps";
        std::filesystem::create_directories(folder);
        // The scale is pixels per unit: a box 64 units wide at size 48 renders at 0.75.
        WritePng((folder / (file + ".png")).string(), Render(*icon, size / icon->box.w));
    }
}

}  // namespace atlas
