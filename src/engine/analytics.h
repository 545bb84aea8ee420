#pragma once
/// Where the game's analytics events go. Nothing here leaves the machine by itself; the sink
/// decides what to keep.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using EventParameters = std::vector<std::pair<std::string, std::string>>;

class Analytics {
  public:
    virtual ~Analytics() = default;
    virtual void StartSession() = 0;
    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
};

}  // namespace engine
