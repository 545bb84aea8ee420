#pragma once
/// What the game reports of play, to the engine's analytics and to the session service, and the
/// count of time played. Figures go out in coarse buckets, so parameters take few values.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Mox::Common::Utils {

/// Parameters in the order they were added.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

/// Sends an event to the engine's analytics (logToUA) and the session service (logToFlurry).
/// A failing sink is ignored; nothing is retried.
void LogEvent(std::string_view eventName, const EventParameters* parameters, bool logToUA, bool logToFlurry);
void LogEvent(std::string_view eventName, const EventParameters& parameters, bool logToUA, bool logToFlurry);
void LogEvent(std::string_view eventName, std::string_view parameterName, std::string_view parameterValue,
              bool logToUA, bool logToFlurry);
void LogEvent(std::string_view eventName, bool logToUA, bool logToFlurry);

/// The session service is started once per run.
extern bool Analytics_FlurrySessionStarted;
void StartFlurrySession();
/// The start of the app; on the first start of an install also picks the language from the
/// device and reports the device.
void LogGameLoad();

std::string GetPixelWidthString(float width);
std::string GetGraphicsRAMString(int megabytes);
std::string GetSystemRAMString(int megabytes);
std::string GetPlatform();
int GetGroupedIntTotalPlayTime(int minutes);
int GetGroupedIntGameTime(int seconds);
int GetGroupedIntScore(int score);

void LogSecondsPlayed(bool isPausing);
void UpdateSecondsPlayed();
std::string GetTotalMinutesPlayed(bool group);

/// The localisation service's current language, which the shell provides.
struct LanguageService {
    std::function<std::string()> current;
    std::function<void(const std::string&)> set;
};
void SetLanguageService(LanguageService service);
std::string CurrentLanguage();
/// Asks the localisation service for another language; nothing without a service.
void SetCurrentLanguage(const std::string& language);

}  // namespace Mox::Common::Utils
