#pragma once
/// Reads the game's settings from a TOML file over the compiled-in defaults, key by key, so that
/// a file naming only the news host changes nothing else. A key the game does not know, or a
/// value of the wrong type, is one line in the log and leaves the default.

#include <filesystem>

#include "engine/settings.h"

namespace platform {

/// `<config folder>/settings.toml`.
std::filesystem::path SettingsPath();

/// The defaults with the file's values over them; only the defaults when there is no file.
engine::Settings LoadSettings(const std::filesystem::path& file);

}  // namespace platform
