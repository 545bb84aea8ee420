#include "playtest/gallery.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <vector>

#include "engine/camera.h"
#include "engine/drawable.h"
#include "engine/fonts.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/text_label.h"
#include "playtest/harness.h"
#include "playtest/script.h"

namespace playtest {
namespace {

/// A picture: its file name and the player's way there from a cold start, as script lines.
struct Picture {
    const char* name;
    const char* steps;
};

// Each screen joins this list when it is built.
constexpr Picture Pictures[] = {
    {"splash", "wait 0.3"},
    // The first level's shaft three digs in, its arrows out at the tunnel's end. Straight into the
    // level for now; the menu will lead there.
    {"battle_ground_level01",
     "level 1\nuntil DigModeButton\ntap DigModeButton\nwait 0.5\ntap DigSouthButton\nwait 0.5\n"
     "tap DigSouthButton\nwait 0.5\ntap DigEastButton\nwait 1"},
    // The resource bar dropped in, and the first wave's banner in the middle of its sweep.
    {"battle_hud_level01",
     "level 1\nuntil DigModeButton\ntap DigModeButton\nwait 0.5\ntap DigSouthButton\nwait 0.5\n"
     "tap DigSouthButton\nwait 0.5\ntap DigEastButton\nwait 0.5\ntap DigSouthButton\nwait 0.5\n"
     "tap DigSouthButton\nwait 0.9"},
};

constexpr int SmallestText = 150;  // tenths of a design unit: 15 units high

/// Faults of the labels the player can see: text outside its box or the screen, text shrunk
/// below the smallest size, characters the fonts cannot draw.
std::vector<std::string> CheckLabels() {
    std::vector<std::string> faults;
    for (engine::Drawable* d : engine::Drawable::AllEnabled()) {
        auto* label = dynamic_cast<engine::TextLabel*>(d);
        if (!label || label->Text().empty()) continue;
        engine::Camera* camera = engine::Camera::ForLayer(label->Object().Layer());
        if (!camera) continue;
        const auto& fit = label->LastFit();
        std::string who = label->Object().Name() + " (\"" + label->Text().substr(0, 40) + "\")";
        if (fit.overflows) faults.push_back(who + " does not fit its box");
        if (fit.fontSize < SmallestText && fit.fontSize < label->FontSize)
            faults.push_back(who + " shrinks below the smallest size");
        if (fit.missingGlyph) faults.push_back(who + " has characters the fonts lack");
        glm::vec2 lo, hi;
        label->Bounds(lo, hi);
        const auto& t = label->Object().WorldTransform();
        for (glm::vec2 corner : {lo, hi, glm::vec2{lo.x, hi.y}, glm::vec2{hi.x, lo.y}}) {
            glm::vec2 p = camera->WorldToScreen(t.Apply(corner));
            if (p.x < -0.5f || p.y < -0.5f || p.x > engine::Screen::Width() + 0.5f ||
                p.y > engine::Screen::Height() + 0.5f) {
                faults.push_back(who + " leaves the screen");
                break;
            }
        }
    }
    return faults;
}

}  // namespace

int RunGallery(const Options& options, const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    int pictures = 0, faults = 0;
    for (const Picture& picture : Pictures) {
        Harness game;
        std::string error;
        if (!game.Start(options, error)) {
            std::fprintf(stderr, "gallery: %s\n", error.c_str());
            return -1;
        }
        std::istringstream steps(picture.steps);
        if (!RunScript(game, steps, picture.name)) {
            std::printf("fault %s: could not be reached\n", picture.name);
            ++faults;
            continue;
        }
        std::string path = folder + "/" + picture.name + ".png";
        if (!game.Shot(path, error)) {
            std::printf("fault %s: %s\n", picture.name, error.c_str());
            ++faults;
            continue;
        }
        ++pictures;
        for (auto& fault : CheckLabels()) {
            std::printf("fault %s: %s\n", picture.name, fault.c_str());
            ++faults;
        }
    }
    if (engine::MissingContentCount() > 0) {
        std::printf("fault: %d missing sprites, clips, sounds or terms (see the log)\n",
                    engine::MissingContentCount());
        faults += engine::MissingContentCount();
    }
    std::printf("%d pictures, %d faults\n", pictures, faults);
    return faults;
}

}  // namespace playtest
