/*
 * Works out the per-user folders from environment variables and creates them on request. The three
 * public lookups share one helper and only build a path; nothing exists on disk until EnsureFolder
 * is called.
 */
#include "platform/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/log.h"

namespace platform {
namespace {

std::filesystem::path Home() {
    // An empty HOME counts as unset, and the user database is asked next.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return std::filesystem::temp_directory_path();
}

/// The XDG rule: the variable when it holds an absolute path, else the default under home.
std::filesystem::path XdgFolder(const char* variable, const char* fallbackUnderHome) {
    const char* value = std::getenv(variable);
    // Home() is looked up only when the variable is unusable.
    std::filesystem::path base =
        value && *value && value[0] == '/' ? std::filesystem::path(value) : Home() / fallbackUnderHome;
    return base / "vellmoor";
}

}  // namespace

std::filesystem::path DataFolder() {
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path StateFolder() {
    return XdgFolder("XDG_STATE_HOME", ".local/state");
}

std::filesystem::path ConfigFolder() {
    return XdgFolder("XDG_CONFIG_HOME", ".config");
}

bool EnsureFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that already exists leaves the error clear, so repeated calls succeed.
    if (error) engine::LogError("Cannot create " + folder.string() + ": " + error.message());
    return !error;
}

}  // namespace platform
