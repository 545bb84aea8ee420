#pragma once
/// The debug log: plain lines, one per message. Tests can capture it; a player never sees it.

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void Log(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);

/// Logs a line only the first time it is seen (a missing sprite, sound or term).
/// Returns true when this call logged it.
bool LogOnce(std::string_view line);

/// Where lines go; by default standard error. A test installs its own sink and restores the old one.
using LogSink = std::function<void(LogLevel, std::string_view)>;
LogSink SetLogSink(LogSink sink);

/// Counts every line logged through LogOnce since start; tests and the playtest fail on it.
int MissingContentCount();
void ResetLogOnce();

}  // namespace engine
