#pragma once
/// Where the built content lives: the folder named by VELLMOOR_CONTENT, else "content" beside the
/// program, else the installed "share/vellmoor" beside the program's "bin".

#include <string>

namespace engine {

/// The content folder, or empty when none is found.
std::string ContentFolder(const char* argv0);
/// The folder found by the last ContentFolder call.
const std::string& Content();

}  // namespace engine
