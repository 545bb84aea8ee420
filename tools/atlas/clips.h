#pragma once
/// Animation clip tables: one clip a line, "<Name> <fps> <loop|once> <frame> <frame> ...".

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace atlas {

struct Clip {
    std::string file;
    std::string name;
    std::string fps;  // kept as written, already checked to be a positive number
    bool loop = false;
    std::vector<std::string> frames;
};

/// Throws ContentError on a malformed line.
std::vector<Clip> ReadClips(const std::string& path, std::string_view text);
/// Errors for frames that name no sprite and for clips defined twice.
std::vector<std::string> CheckClips(const std::vector<Clip>& clips, const std::set<std::string>& sprites);
/// The gathered table the game reads.
std::string FormatClips(const std::vector<Clip>& clips);

}  // namespace atlas
