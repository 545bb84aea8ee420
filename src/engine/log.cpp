/*
 * Sends each line to the installed sink, or to standard error when there is none, and remembers
 * the lines given to LogOnce. One mutex guards the sink, the set of seen lines and their count.
 */
#include "engine/log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_set>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogSink sink;
    std::unordered_set<std::string> seen;
    int onceCount = 0;
};

LogState& State() {
    static LogState state;
    return state;
}

void Emit(LogLevel level, std::string_view line) {
    // The sink is copied under the lock and called outside it, so a sink that logs or replaces
    // itself does not deadlock.
    LogSink sink;
    {
        std::lock_guard lock(State().mutex);
        sink = State().sink;
    }
    if (sink) {
        sink(level, line);
        return;
    }
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // The length is passed along because a string_view need not end in a null.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

}  // namespace

void Log(std::string_view line) {
    Emit(LogLevel::Info, line);
}
void LogWarning(std::string_view line) {
    Emit(LogLevel::Warning, line);
}
void LogError(std::string_view line) {
    Emit(LogLevel::Error, line);
}

bool LogOnce(std::string_view line) {
    {
        std::lock_guard lock(State().mutex);
        if (!State().seen.emplace(line).second) return false;
        ++State().onceCount;
    }
    // The lock must be released by now, since Emit takes the same mutex.
    Emit(LogLevel::Warning, line);
    return true;
}

LogSink SetLogSink(LogSink sink) {
    std::lock_guard lock(State().mutex);
    // After the swap the parameter holds the old sink, ready to hand back.
    std::swap(State().sink, sink);
    return sink;
}

int MissingContentCount() {
    std::lock_guard lock(State().mutex);
    return State().onceCount;
}

void ResetLogOnce() {
    std::lock_guard lock(State().mutex);
    State().seen.clear();
    State().onceCount = 0;
}

}  // namespace engine
