#pragma once
/// Loads what the built content folder holds into the engine: sprites of one set, animation clips
/// and the folder of the language catalogues.

#include <string>

namespace platform {

/// False with a one-line reason when something the game cannot run without is missing.
bool LoadContent(const std::string& folder, const std::string& spriteSet, std::string& error);

}  // namespace platform
