#pragma once
/// Every outside service the game uses on this machine, started together in the one safe order:
/// the single-copy lock first, so that a second copy of the game leaves before it reads or writes
/// the save; then the settings, the save, and the rest.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/advertising.h"
#include "engine/analytics.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/game_service.h"
#include "engine/picture.h"
#include "engine/preferences.h"
#include "engine/settings.h"
#include "engine/web.h"
#include "platform/analytics_log.h"
#include "platform/instance_lock.h"

namespace platform {

struct Services {
    InstanceLock lock;
    engine::Settings settings;
    std::unique_ptr<engine::Preferences> preferences;
    std::unique_ptr<engine::GameService> gameService;
    std::unique_ptr<engine::Audio> audio;
    std::unique_ptr<engine::Web> web;
    std::unique_ptr<engine::PictureDecoder> pictures;
    std::unique_ptr<engine::Device> device;
    std::shared_ptr<AnalyticsLog> analyticsLog;
    std::unique_ptr<engine::Analytics> engineAnalytics;   // the engine's own events
    std::unique_ptr<engine::Analytics> sessionAnalytics;  // the session service's events
    std::unique_ptr<engine::Analytics> adAnalytics;       // rewards paid by the video service
    std::unique_ptr<engine::Advertising> bannerAds;
    std::unique_ptr<engine::Advertising> videoAds;

    /// Once a frame, before the scene's updates: feeds the music and hands out the answers of the
    /// web, the game service and advertising.
    void Poll();
};

/// Starts everything; nullptr when another copy of the game holds the data folder, with the one
/// line to tell the player in `whyNot`.
std::unique_ptr<Services> StartServices(const std::filesystem::path& contentDir, std::string& whyNot);

}  // namespace platform
