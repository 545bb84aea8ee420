#pragma once

#include <string>

namespace audio {

/// Runs an outside program through the shell and returns everything it printed. The programs used
/// here report many errors only in their output, so callers read it rather than trust the exit code.
std::string RunProgram(const std::string& command, const std::string& logPath, int& exitCode);

/// Quotes a path for the shell.
std::string Quote(const std::string& path);

}  // namespace audio
