/*
 * Assembles the desktop versions of the game's services and ticks them once a frame. StartServices
 * fills one Services object step by step and returns it whole, or returns null when the instance
 * lock is taken. A save that cannot be opened does not stop the start, because OpenPreferences
 * puts an in-memory store in its place. Poll then passes the frame's tick to audio, web, game
 * service and advertising.
 */
#include "platform/services.h"

#include "engine/log.h"
#include "engine/memory_preferences.h"
#include "engine/no_advertising.h"
#include "platform/curl_web.h"
#include "platform/desktop_device.h"
#include "platform/folders.h"
#include "platform/local_game_service.h"
#include "platform/openal_audio.h"
#include "platform/png_decoder.h"
#include "platform/settings_file.h"
#include "platform/sqlite_preferences.h"

namespace platform {
namespace {

std::unique_ptr<engine::Preferences> OpenPreferences() {
    if (auto preferences = SqlitePreferences::Open(PreferencesPath())) return preferences;
    engine::LogError("Progress cannot be saved on this machine; it is kept only until the game closes");
    return std::make_unique<engine::MemoryPreferences>();
}

}  // namespace

std::unique_ptr<Services> StartServices(const std::filesystem::path& contentDir, std::string& whyNot) {
    auto lock = InstanceLock::Acquire(DataFolder());
    if (!lock) {
        whyNot = "Vellmoor is already running for this user (" + DataFolder().string() + ")";
        return nullptr;
    }
    // The lock moves in before anything reads the save. As the first member of Services it is
    // destroyed last, so it outlives the preferences and the game service, which use the save
    // file.
    auto services = std::unique_ptr<Services>(new Services{std::move(*lock)});
    services->settings = LoadSettings(SettingsPath());
    services->preferences = OpenPreferences();
    // After the preferences, which set an unreadable save file aside before anything else opens it.
    services->gameService = std::make_unique<LocalGameService>(PreferencesPath());
    services->audio = CreateAudio(contentDir);
    services->web = std::make_unique<CurlWeb>();
    services->pictures = std::make_unique<PngDecoder>();
    services->device = std::make_unique<DesktopDevice>();
    // Shared by the three sinks below, which write to this one log under different names.
    services->analyticsLog = std::make_shared<AnalyticsLog>(AnalyticsPath());
    services->engineAnalytics = std::make_unique<AnalyticsSink>(services->analyticsLog, "engine");
    services->sessionAnalytics = std::make_unique<AnalyticsSink>(services->analyticsLog, "session");
    services->adAnalytics = std::make_unique<AnalyticsSink>(services->analyticsLog, "ads");
    services->bannerAds = std::make_unique<engine::NoAdvertising>();
    services->videoAds = std::make_unique<engine::NoAdvertising>();
    return services;
}

void Services::Poll() {
    audio->Update();
    web->Poll();
    gameService->Poll();
    bannerAds->Poll();
    videoAds->Poll();
}

}  // namespace platform
