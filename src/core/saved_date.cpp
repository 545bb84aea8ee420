/*
 * Converts dates between the system clock, a tick count and ISO 8601 style text. Ticks count from
 * the start of year 1 and hold the date as written on the wall clock; the zone kind and offset are
 * kept beside them. FromLocal therefore adds the offset and ToTimePoint takes it away again, while
 * Format and Parse leave Ticks unshifted. Days and calendar dates are converted by integer
 * arithmetic, without the C library.
 */
#include "core/saved_date.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace Mox::Common {

namespace {

// One tick is 100 nanoseconds, which is why fractions have seven digits.
constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
constexpr std::int64_t DaysFrom0001To1970 = 719'162;

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // keeps the month formula regular.
    y -= m <= 2;
    // The calendar repeats every 400 years, or 146097 days. Subtracting 399 makes the division
    // round down for negative years.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Day of a year that starts in March: 1 March gives 0 and 1 January gives 306.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 1970-01-01 is year 1969 here: era 4, day 135080 of the era, and 584388 + 135080 - 719468 =
    // 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing, so the last day of a 4-, 100- or 400-year cycle
    // does not spill into the next year.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Undoes the March-based year: January and February belong to the following calendar year.
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

std::int64_t UnixSecondsToTicks(std::int64_t seconds) {
    // Zero gives 621355968000000000, the tick count of 1970-01-01.
    return (seconds + DaysFrom0001To1970 * 86'400) * TicksPerSecond;
}

int LocalOffsetMinutes(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    // tm_gmtoff is in seconds east of UTC and includes daylight saving time in force at that
    // moment.
    return static_cast<int>(local.tm_gmtoff / 60);
}

// Wants exactly count digits, with no sign or blanks. On failure value may hold a partial number,
// so use it only after true.
bool ReadDigits(std::string_view text, std::size_t at, int count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

int DaysInMonth(int year, int month) {
    // The month indexes this table directly, so it must already be known to lie in 1 to 12.
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : Days[month - 1];
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

/// The fraction of a second that starts with the point at `at`, in ticks; `at` moves past its
/// digits. Digits past the seventh are read and dropped. None when the point has no digit.
std::optional<std::int64_t> ReadFraction(std::string_view text, std::size_t& at) {
    std::int64_t fraction = 0;
    int digits = 0;
    // The first step skips the point itself.
    for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
        if (digits < 7) fraction = fraction * 10 + (text[at] - '0');
    }
    if (digits == 0) return std::nullopt;
    // Scales short fractions up to ticks: ".5" reads as 5 and is multiplied by ten six times,
    // giving 5000000.
    for (int d = digits; d < 7; ++d)
        fraction *= 10;
    return fraction;
}

/// The zone after the time: none, "Z" for UTC, or an offset such as "+02:00". False for
/// anything else.
bool ReadZone(std::string_view zone, SavedDate& date) {
    int zoneHours, zoneMinutes;
    if (zone.empty()) {
        date.Kind = SavedDate::Zone::None;
    } else if (zone == "Z") {
        date.Kind = SavedDate::Zone::Utc;
    } else if (zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && ReadDigits(zone, 1, 2, zoneHours) &&
               zone[3] == ':' && ReadDigits(zone, 4, 2, zoneMinutes)) {
        date.Kind = SavedDate::Zone::Local;
        // The sign covers hours and minutes together: "-05:30" gives -330.
        date.OffsetMinutes = (zoneHours * 60 + zoneMinutes) * (zone[0] == '-' ? -1 : 1);
    } else {
        return false;
    }
    return true;
}

}  // namespace

SavedDate SavedDate::FromLocal(std::chrono::system_clock::time_point moment) {
    using namespace std::chrono;
    const auto sinceEpoch =
        duration_cast<duration<std::int64_t, std::ratio<1, TicksPerSecond>>>(moment.time_since_epoch());
    const std::time_t seconds = system_clock::to_time_t(moment);
    SavedDate date;
    date.Kind = Zone::Local;
    date.OffsetMinutes = LocalOffsetMinutes(seconds);
    // The clock counts from 1970 in UTC, so the epoch's own ticks and the local offset are added
    // to get the wall-clock reading.
    date.Ticks = UnixSecondsToTicks(0) + sinceEpoch.count() + date.OffsetMinutes * 60 * TicksPerSecond;
    return date;
}

std::chrono::system_clock::time_point SavedDate::ToTimePoint() const {
    using namespace std::chrono;
    std::int64_t utcTicks = Ticks - UnixSecondsToTicks(0);
    if (Kind == Zone::Local) {
        utcTicks -= OffsetMinutes * 60 * TicksPerSecond;
    } else if (Kind == Zone::None) {
        // A date without a zone is taken as local time. Its offset is looked up by treating the
        // wall-clock reading as UTC, since the true moment is not known yet.
        utcTicks -=
            LocalOffsetMinutes(static_cast<std::time_t>(utcTicks / TicksPerSecond)) * 60 * TicksPerSecond;
    }
    // The clock spans a few centuries around 1970; the records' earliest date, year 1, is far
    // outside it and stands for "long ago", so dates beyond the clock's reach are held at its ends.
    using Ticks100ns = duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    const auto lowest = duration_cast<Ticks100ns>(system_clock::duration::min()).count() + 1;
    const auto highest = duration_cast<Ticks100ns>(system_clock::duration::max()).count() - 1;
    // The clamp has to come before the cast below, because year 1 expressed in a nanosecond
    // clock's unit would overflow. The ends lie one tick inside the clock's range.
    utcTicks = std::clamp(utcTicks, lowest, highest);
    return system_clock::time_point(duration_cast<system_clock::duration>(Ticks100ns(utcTicks)));
}

std::string SavedDate::Format() const {
    int year = 1, month = 1, day = 1;
    // Tick 0 gives day -719162, which is 0001-01-01. The division rounds toward zero, so this
    // relies on Ticks not being negative.
    CivilFromDays(Ticks / TicksPerDay - DaysFrom0001To1970, year, month, day);
    const std::int64_t inDay = Ticks % TicksPerDay;
    const int seconds = static_cast<int>(inDay / TicksPerSecond);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, seconds / 3600,
                  seconds / 60 % 60, seconds % 60);
    std::string out = text;
    if (const int fraction = static_cast<int>(inDay % TicksPerSecond); fraction != 0) {
        // Padding to seven digits keeps the leading zeros: 250 ticks become "0000250", then
        // ".000025". A nonzero fraction always leaves a digit to stop the trimming.
        std::snprintf(text, sizeof text, "%07d", fraction);
        std::string digits = text;
        while (digits.back() == '0')
            digits.pop_back();
        out += "." + digits;
    }
    if (Kind == Zone::Utc) out += "Z";
    if (Kind == Zone::Local) {
        // The sign is written separately because -30 / 60 is 0 and would lose it; -30 minutes must
        // come out as "-00:30".
        const int offset = OffsetMinutes < 0 ? -OffsetMinutes : OffsetMinutes;
        std::snprintf(text, sizeof text, "%c%02d:%02d", OffsetMinutes < 0 ? '-' : '+', offset / 60,
                      offset % 60);
        out += text;
    }
    return out;
}

std::optional<SavedDate> SavedDate::Parse(std::string_view text) {
    text = Trimmed(text);
    int year, month, day, hour, minute, second;
    // The length test comes before the first direct index, so short text is refused without
    // reading past its end.
    if (!ReadDigits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' ||
        !ReadDigits(text, 5, 2, month) || text[7] != '-' || !ReadDigits(text, 8, 2, day) || text[10] != 'T' ||
        !ReadDigits(text, 11, 2, hour) || text[13] != ':' || !ReadDigits(text, 14, 2, minute) ||
        text[16] != ':' || !ReadDigits(text, 17, 2, second)) {
        return std::nullopt;
    }
    // The month is tested before DaysInMonth uses it. 2023-02-29 is refused, and so is a leap
    // second written as 60.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59) {
        return std::nullopt;
    }
    SavedDate date;
    // No offset is applied here: "12:00:00+02:00" keeps noon in Ticks, and ReadZone records the
    // 120 minutes.
    date.Ticks = (DaysFromCivil(year, month, day) + DaysFrom0001To1970) * TicksPerDay +
                 (hour * 3600 + minute * 60 + second) * TicksPerSecond;
    std::size_t at = 19;
    if (at < text.size() && text[at] == '.') {
        const std::optional<std::int64_t> fraction = ReadFraction(text, at);
        if (!fraction) return std::nullopt;
        date.Ticks += *fraction;
    }
    // Whatever follows the seconds and fraction must be a complete zone, so trailing characters
    // fail the whole parse.
    if (!ReadZone(text.substr(at), date)) return std::nullopt;
    return date;
}

}  // namespace Mox::Common
