/*
 * Reads clip tables into Clip records, checks the records against the known sprite names and
 * writes them out as text. Reading throws at the first malformed line, whereas checking collects
 * every problem into a list. The frame rate is validated but kept as text, so it is written
 * exactly as it was typed. Formatting checks nothing itself and relies on the earlier steps.
 */
#include "atlas/clips.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "atlas/error.h"

namespace atlas {
namespace {

// The whole text must be consumed, so "12fps" fails; "inf" parses but is turned down by isfinite.
bool IsPositiveNumber(const std::string& text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(value) &&
           value > 0;
}

}  // namespace

std::vector<Clip> ReadClips(const std::string& path, std::string_view text) {
    std::vector<Clip> clips;
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::vector<std::string> fields;
        for (std::string word; words >> word;)
            fields.push_back(word);
        // Skipped lines were already counted, so errors give the line's place in the file. The
        // empty test must come first, as it guards fields[0].
        if (fields.empty() || fields[0].starts_with('#')) continue;
        const std::string where = "line " + std::to_string(number);
        // Four fields guarantee at least one frame.
        if (fields.size() < 4) {
            throw ContentError(path, fields[0],
                               where + ": needs a name, frames per second, loop or once and frames");
        }
        if (!IsPositiveNumber(fields[1])) {
            throw ContentError(path, fields[0],
                               where + ": frames per second \"" + fields[1] + "\" is not a positive number");
        }
        if (fields[2] != "loop" && fields[2] != "once") {
            throw ContentError(path, fields[0], where + ": \"" + fields[2] + "\" is neither loop nor once");
        }
        clips.push_back(
            {path, fields[0], fields[1], fields[2] == "loop", {fields.begin() + 3, fields.end()}});
    }
    return clips;
}

std::vector<std::string> CheckClips(const std::vector<Clip>& clips, const std::set<std::string>& sprites) {
    std::vector<std::string> errors;
    std::map<std::string, const Clip*> seen;
    for (const auto& clip : clips) {
        // emplace keeps the first definition, so later duplicates all name that one's file. Their
        // frames are still checked.
        const auto [it, fresh] = seen.emplace(clip.name, &clip);
        if (!fresh) {
            errors.push_back(
                ContentError(clip.file, clip.name, "clip also defined in " + it->second->file).what());
        }
        for (const auto& frame : clip.frames) {
            if (!sprites.contains(frame)) {
                errors.push_back(
                    ContentError(clip.file, clip.name, "frame \"" + frame + "\" names no sprite").what());
            }
        }
    }
    return errors;
}

// Writes the field order ReadClips accepts, for example "walk 12 loop a b".
std::string FormatClips(const std::vector<Clip>& clips) {
    std::string out;
    for (const auto& clip : clips) {
        out += clip.name + " " + clip.fps + (clip.loop ? " loop" : " once");
        for (const auto& frame : clip.frames)
            out += " " + frame;
        out += "\n";
    }
    return out;
}

}  // namespace atlas
