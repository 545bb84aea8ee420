#pragma once
/// Where the game keeps its files on this machine, by the XDG rules: the save under the data
/// folder, the analytics log under the state folder, the settings under the config folder.

#include <filesystem>

namespace platform {

/// `$XDG_DATA_HOME/vellmoor`, by default ~/.local/share/vellmoor.
std::filesystem::path DataFolder();
/// `$XDG_STATE_HOME/vellmoor`, by default ~/.local/state/vellmoor.
std::filesystem::path StateFolder();
/// `$XDG_CONFIG_HOME/vellmoor`, by default ~/.config/vellmoor.
std::filesystem::path ConfigFolder();

/// Creates the folder and its parents; false (and logged) when it cannot.
bool EnsureFolder(const std::filesystem::path& folder);

}  // namespace platform
