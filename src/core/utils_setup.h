#pragma once
/// The start of the game's shared state: configuration, tables, the loading of the saved progress
/// and the screen metrics. The boot loader runs it once; a test runs it again for a fresh state.

#include <string>

#include "core/projectile_data.h"

namespace engine {
class Analytics;
class Device;
class Preferences;
}  // namespace engine

namespace Mox::Common::Utils {

struct Services {
    engine::Preferences* preferences = nullptr;
    /// The engine's own analytics, and the session service beside it.
    engine::Analytics* engineAnalytics = nullptr;
    engine::Analytics* sessionAnalytics = nullptr;
    engine::Device* device = nullptr;
    /// The screen as the device reports it, in pixels, either way round.
    float screenWidth = 600;
    float screenHeight = 960;
    /// Keys of the analytics session per platform: settings of the build.
    std::string analyticsKeyIOS = "K7QW2M9RXT4HVD8PLN5B";
    std::string analyticsKeyAndroid = "B8NC4LP2WQ7TZ5KD3RHM";
};

void Setup(const Services& services);

// Also the build's own version (the top CMakeLists.txt): --version and the store data say the same.
inline const std::string VersionNumber = "1.3.6.0";
inline constexpr int TargetFramerate = 30;
inline constexpr float GroundTileSize = 100;
inline constexpr int MaximumAllowedDiamonds = 999999;
inline constexpr int NumberOfTipMessages = 32;
inline constexpr int TotalNumberOfStarsInGame = 216;
inline constexpr int TotalNumberOfRelicsInGame = 72;
/// The campaign's last level: its final boss ends the story, and the bonus levels follow it.
inline constexpr int LastCampaignLevel = 60;

/// The one shot with which a burning enemy is hit once a second.
extern ProjectileData BurnProjectileData;

// The services the set-up was given.
engine::Preferences* Preferences();
engine::Device* Device();
engine::Analytics* EngineAnalytics();
engine::Analytics* SessionAnalytics();
const std::string& AnalyticsFlurryKeyIOS();
const std::string& AnalyticsFlurryKeyAndroid();

}  // namespace Mox::Common::Utils
