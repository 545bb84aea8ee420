/*
 * Sends play events to up to two sinks and keeps the count of seconds played. The LogEvent
 * overloads all end in the one taking a pointer, which handles missing parameters and failing
 * sinks. Play time is added in stretches: applicationLogTime marks where the uncounted stretch
 * begins, and UpdateSecondsPlayed credits the time since then and moves the mark. A resume must
 * therefore reset the mark through LogSecondsPlayed(false), or the time spent paused would be
 * counted as play.
 */
#include "core/utils_analytics.h"

#include <chrono>
#include <exception>

#include "core/counting.h"
#include "core/player_data.h"
#include "core/utils_languages.h"
#include "core/utils_saving.h"
#include "core/utils_screen.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "engine/analytics.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/time.h"

namespace Mox::Common::Utils {

namespace {

// Both functions are empty until SetLanguageService runs, and calling an empty std::function
// throws, so test each one before use.
LanguageService languages;

// Rounds towards zero to a multiple: 299 with 15 gives 299 - 14 = 285. The multiple must not be 0.
int DownTo(int value, int multiple) {
    return value - value % multiple;
}

struct Bucket {
    int upTo;
    std::string_view label;
};

// The first bound that is not below the value wins, so a table must be in ascending order. Bounds
// are inclusive: with the widths below, 720 and 700 both give "720px".
template <std::size_t N>
std::string BucketOf(double value, const Bucket (&buckets)[N], std::string_view otherwise) {
    for (const Bucket& bucket : buckets) {
        if (value <= bucket.upTo) return std::string(bucket.label);
    }
    return std::string(otherwise);
}

}  // namespace

bool Analytics_FlurrySessionStarted = false;

void LogEvent(std::string_view eventName, const EventParameters* parameters, bool logToUA, bool logToFlurry) {
    if (logToUA) {
        // Each sink has its own try block, so a throw from this one neither reaches the game nor
        // stops the session service below.
        try {
            if (engine::Analytics* sink = EngineAnalytics()) {
                // The engine's analytics always takes a map.
                const engine::EventParameters blank{{"BLANK", "0"}};
                sink->LogEvent(eventName, parameters != nullptr ? *parameters : blank);
            }
        } catch (...) {
        }
    }
    if (logToFlurry) {
        try {
            if (engine::Analytics* sink = SessionAnalytics()) {
                // Missing parameters become an empty list here, without the placeholder used
                // above.
                sink->LogEvent(eventName, parameters != nullptr ? *parameters : engine::EventParameters{});
            }
            // Written even when there is no session service, but skipped if the sink throws.
            engine::Log(eventName);
        } catch (...) {
        }
    }
}

void LogEvent(std::string_view eventName, const EventParameters& parameters, bool logToUA, bool logToFlurry) {
    LogEvent(eventName, &parameters, logToUA, logToFlurry);
}

void LogEvent(std::string_view eventName, std::string_view parameterName, std::string_view parameterValue,
              bool logToUA, bool logToFlurry) {
    const EventParameters parameters{{std::string(parameterName), std::string(parameterValue)}};
    LogEvent(eventName, &parameters, logToUA, logToFlurry);
}

void LogEvent(std::string_view eventName, bool logToUA, bool logToFlurry) {
    LogEvent(eventName, nullptr, logToUA, logToFlurry);
}

void StartFlurrySession() {
    if (Analytics_FlurrySessionStarted) return;
    if (engine::Analytics* sink = SessionAnalytics()) sink->StartSession();
    // Set even when no service was there, so a service that appears later is not started by
    // another call.
    Analytics_FlurrySessionStarted = true;
}

void LogGameLoad() {
    engine::Device* device = Device();
    const std::string os = device != nullptr ? device->OperatingSystem() : "";
    const int timesLoaded = playerData != nullptr ? playerData->TimesLoaded : 0;
    LogEvent("Game Load",
             EventParameters{{"Game Loaded", engine::FormatInt(timesLoaded)},
                             {"Game Version", VersionNumber},
                             {"Operating System", os}},
             false, true);
    LogEvent("Game Version", "Version", VersionNumber, true, false);
    // A count of 1 can only have come from playerData, so the code below may use playerData
    // without a null test.
    if (timesLoaded != 1 || device == nullptr) return;

    const std::string systemLanguage = device->SystemLanguage();
    if (languages.set) languages.set(std::string(LanguageForSystemLanguage(systemLanguage)));
    // Read back after the language is set, so the record holds what the service reports, or
    // English when there is no service.
    playerData->DefaultLanguage = CurrentLanguage();
    const int graphics = device->GraphicsMemoryMegabytes();
    const int system = device->SystemMemoryMegabytes();
    LogEvent("Install Details",
             EventParameters{{"Screen Width", GetPixelWidthString(ScreenWidth)},
                             {"Device Language", systemLanguage},
                             {"Graphics Memory", GetGraphicsRAMString(graphics)},
                             {"System Memory", GetSystemRAMString(system)},
                             {"Platform", GetPlatform()}},
             true, true);
    // The exact memory figures and the device model go to the session service alone; the event
    // above gives both sinks the bucketed ones.
    LogEvent("Install Details Extra",
             EventParameters{{"Screen Resolution", engine::FormatShortest(ScreenWidth) + "x" +
                                                       engine::FormatShortest(ScreenHeight)},
                             {"Device Model", device->Model()},
                             {"Device Language", systemLanguage},
                             {"Graphics Memory", engine::FormatInt(graphics)},
                             {"System Memory", engine::FormatInt(system)},
                             {"Operating System", os}},
             false, true);
}

std::string GetPixelWidthString(float width) {
    static constexpr Bucket Widths[] = {{600, "600px"}, {640, "640px"},   {720, "720px"},  {768, "768px"},
                                        {800, "800px"}, {1080, "1080px"}, {1200, "1200px"}};
    return BucketOf(width, Widths, "+1536px");
}

std::string GetGraphicsRAMString(int megabytes) {
    static constexpr Bucket Sizes[] = {{128, "128 MB"}, {192, "192 MB"}, {256, "256 MB"},
                                       {512, "512 MB"}, {1024, "1 GB"},  {1536, "1.5 GB"}};
    return BucketOf(megabytes, Sizes, "2+ GB");
}

std::string GetSystemRAMString(int megabytes) {
    static constexpr Bucket Sizes[] = {{256, "256 MB"},  {512, "512 MB"}, {1024, "1 GB"},
                                       {1536, "1.5 GB"}, {2048, "2 GB"},  {3072, "3 GB"}};
    return BucketOf(megabytes, Sizes, "4+ GB");
}

std::string GetPlatform() {
    return "Android";
}

// The step widens with the total: 60 stays 60, 63 becomes 60 (steps of 5), 2399 becomes 2385
// (steps of 15) and 2450 becomes 2400 (steps of 60). GetTotalMinutesPlayed uses the same bands, so
// change both together.
int GetGroupedIntTotalPlayTime(int minutes) {
    if (minutes <= 60) return minutes;
    if (minutes <= 300) return DownTo(minutes, 5);
    if (minutes < 2400) return DownTo(minutes, 15);
    return DownTo(minutes, 60);
}

// Half-minute steps up to 1800 seconds, then whole minutes: 1799 becomes 1770 and 1859 becomes
// 1800.
int GetGroupedIntGameTime(int seconds) {
    return seconds <= 1800 ? DownTo(seconds, 30) : DownTo(seconds, 60);
}

int GetGroupedIntScore(int score) {
    // The integer division drops the remainder, so 149 becomes 100.
    return score / 50 * 50;
}

void LogSecondsPlayed(bool isPausing) {
    if (isPausing) {
        // The stretch must be counted before saving, or the save would lack it.
        UpdateSecondsPlayed();
        Save();
    } else {
        applicationLogTime = engine::Time::Now();
    }
}

void UpdateSecondsPlayed() {
    const auto now = engine::Time::Now();
    const double elapsed = std::chrono::duration<double>(now - applicationLogTime).count();
    // A clock that has gone backwards gives a negative stretch, which is dropped rather than
    // subtracted.
    if (elapsed > 0 && playerData != nullptr) CountUp(playerData->SecondsPlayed, engine::RoundToInt(elapsed));
    // Moves on in every case, so no stretch is counted twice. Fractions lost in rounding, and time
    // passed without player data, are not made up later.
    applicationLogTime = now;
}

std::string GetTotalMinutesPlayed(bool group) {
    // Brings the count up to this moment first, so asking for the total also changes the stored
    // seconds.
    UpdateSecondsPlayed();
    const int seconds = playerData != nullptr ? playerData->SecondsPlayed : 0;
    const int minutes = seconds / 60;
    // The limits are in seconds, one minute past the last whole minute of a band: 3660 is 61
    // minutes, so 3659 still reports an exact 60. Likewise 18060 is 301 minutes, and 144000 is
    // 2400.
    if (!group || seconds < 3660) return engine::FormatInt(minutes);
    if (seconds < 18060) return engine::FormatInt(DownTo(minutes, 5));
    if (seconds < 144000) return engine::FormatInt(DownTo(minutes, 15));
    return engine::FormatInt(DownTo(minutes, 60));
}

void SetLanguageService(LanguageService service) {
    languages = std::move(service);
}

std::string CurrentLanguage() {
    return languages.current ? languages.current() : std::string(LANG_ENGLISH);
}

void SetCurrentLanguage(const std::string& language) {
    if (languages.set) languages.set(language);
}

}  // namespace Mox::Common::Utils
