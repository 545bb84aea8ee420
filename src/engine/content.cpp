/*
 * Looks through a fixed sequence of folders and remembers the first with an "atlas" or "fonts"
 * directory inside.
 */
#include "engine/content.h"

#include <filesystem>

namespace engine {
namespace {
std::string found;
}

std::string ContentFolder(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Passing ec makes a missing or unreadable path count as unusable instead of throwing.
    auto usable = [&](const fs::path& p) {
        return fs::is_directory(p / "atlas", ec) || fs::is_directory(p / "fonts", ec);
    };
    if (const char* env = std::getenv("VELLMOOR_CONTENT"); env && *env && usable(env)) return found = env;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec && argv0) exe = fs::absolute(argv0, ec);
    fs::path dir = exe.parent_path();
    // For /opt/x/bin/game this tries /opt/x/bin/content, /opt/x/share/vellmoor, then
    // /opt/x/content.
    for (fs::path candidate :
         {dir / "content", dir.parent_path() / "share" / "vellmoor", dir.parent_path() / "content"})
        if (usable(candidate)) return found = fs::weakly_canonical(candidate, ec).string();
    return found = "";
}

const std::string& Content() {
    return found;
}

}  // namespace engine
