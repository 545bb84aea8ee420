#pragma once
/// The whole run: read every sheet and clip table, render both sets on worker threads, pack, write.

#include <string>
#include <vector>

namespace atlas {

struct Options {
    std::string art_dir;
    std::string out_dir;
    std::string contact_dir;  // when set, contact sheets are written instead of atlases
    double contact_scale = 1;
    std::string icon_dir;  // when set, the application icon is written instead
    std::string icon_sprite = "AppIcon";
    std::string icon_file = "vellmoor";
    std::vector<int> icon_sizes{16, 24, 32, 48, 64, 128, 256, 512};
    int jobs = 8;
};

/// Returns the errors found, each "file: sprite: what is wrong"; empty on success.
std::vector<std::string> Build(const Options& options);

}  // namespace atlas
