#pragma once
/// The game's analytics kept on this machine: every event becomes one line of JSON in a file
/// under the state folder, and nothing is sent anywhere. The file is capped: when the next line
/// would pass the cap, the file becomes `<name>.1` (replacing the one before) and a new one
/// begins, so at most twice the cap is ever on disk.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/analytics.h"

namespace platform {

class AnalyticsLog {
  public:
    static constexpr std::uintmax_t DefaultCap = 1024 * 1024;

    explicit AnalyticsLog(std::filesystem::path file, std::uintmax_t capBytes = DefaultCap);

    /// One line: when, which sink, and the event with its parameters (or the start of a session).
    void Write(std::string_view sink, std::string_view event, const engine::EventParameters* parameters);

  private:
    void Rotate();

    std::filesystem::path file;
    std::uintmax_t cap;
    std::ofstream out;
    std::uintmax_t size = 0;
};

/// One of the game's analytics sinks, all writing to the same log and told apart by name.
class AnalyticsSink : public engine::Analytics {
  public:
    AnalyticsSink(std::shared_ptr<AnalyticsLog> log, std::string name)
        : log(std::move(log)), name(std::move(name)) {}
    void StartSession() override;
    void LogEvent(std::string_view event, const engine::EventParameters& parameters) override;

  private:
    std::shared_ptr<AnalyticsLog> log;
    std::string name;
};

/// `<state folder>/analytics.jsonl`.
std::filesystem::path AnalyticsPath();

/// Text as a JSON string, quotes included. Bytes that are not UTF-8 become U+FFFD.
std::string JsonString(std::string_view text);

}  // namespace platform
