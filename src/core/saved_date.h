#pragma once
/// A calendar moment as the saved records keep it: wall-clock fields to a tenth of a microsecond,
/// and whether it carries a zone. Dates the game sets from the clock are local with their offset;
/// the defaults carry none.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Mox::Common {

struct SavedDate {
    enum class Zone { None, Local, Utc };

    /// 100-nanosecond steps since 0001-01-01T00:00:00 of the wall clock.
    std::int64_t Ticks = 0;
    Zone Kind = Zone::None;
    int OffsetMinutes = 0;  // for Local: the zone's offset from UTC at that moment

    /// The local time of a clock reading, with the zone's offset at that moment.
    static SavedDate FromLocal(std::chrono::system_clock::time_point moment);
    static std::optional<SavedDate> Parse(std::string_view text);

    /// The moment on the clock; a date without a zone counts as local time.
    std::chrono::system_clock::time_point ToTimePoint() const;
    std::string Format() const;

    bool operator==(const SavedDate&) const = default;
};

}  // namespace Mox::Common
