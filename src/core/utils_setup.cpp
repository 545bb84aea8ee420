/*
 * Puts the shared globals into a known state and then fills them from the saved game. The order in
 * Setup matters: the services are stored first because Load asks Preferences() for the store, the
 * old state is cleared before loading, and the castle is chosen last from the loaded profile. The
 * accessors below hand out what Setup was given.
 */
#include "core/utils_setup.h"

#include <exception>

#include "core/game_state.h"
#include "core/level_data.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_ads.h"
#include "core/utils_analytics.h"
#include "core/utils_castle.h"
#include "core/utils_developer_switches.h"
#include "core/utils_saving.h"
#include "core/utils_screen.h"
#include "core/utils_state.h"
#include "engine/log.h"
#include "engine/time.h"

namespace Mox::Common::Utils {

ProjectileData BurnProjectileData(5);

namespace {

// A copy of the struct, but its pointers are not owned: the objects behind them must outlive their
// use here.
Services services;

// Globals keep their values when Setup runs again in the same process, so whatever must not carry
// over is reset here.
void ClearRunState() {
    ShowAds = false;
    HasJeweller = HasCastle1 = HasCastle2 = HasCastle3 = true;
    delayBannerAd = true;
    playerSave.reset();
    playerData.reset();
    gameState.reset();
    ActiveLevelNumber.reset();
    Analytics_FlurrySessionStarted = false;
    InGame = false;
    ResetSelectedCastle();
    BurnProjectileData = ProjectileData(5);
    currentLevelOriginalData.reset();
    UnlockChapter2 = UnlockChapter3 = UnlockChapter4 = UnlockChapter5 = false;
    UnlockSurvival = UnlockSurvivalReminder = false;
    lastResult_Stars = 0;
    lastResult_GotRelic = false;
    newsItems.clear();
    newsOrder.clear();
    applicationPausedTime = std::chrono::system_clock::time_point::min();
    applicationLogTime = engine::Time::Now();
    WatchedLastVideoAd = false;
    // Takes the present moment rather than 0, so after a repeated set-up the time since the last
    // video counts afresh.
    TimeLastVideoAdFinished = static_cast<float>(engine::Time::RealtimeSinceStartup());
    LastGameOverTipsShown.clear();
    VideoOffer_AllowedConsectutiveWatches = 1;
    VideoOffer_WaitTime = 15;
    VideoOffer_ConsectutiveWatches = 0;
    // The earliest time the clock can hold, so the cooldown starts out already past.
    VideoOffer_EndCooldownTime = std::chrono::system_clock::time_point::min();
}

}  // namespace

void Setup(const Services& given) {
    services = given;
    // Comes before Load, which reads the developer switches.
    SwitchDeveloperModesOff();
    ClearRunState();

    // Provisional metrics until the real ones are worked out below.
    ScreenWidth = services.screenWidth;
    ScreenHeight = services.screenHeight;
    AdjustedScreenWidth = ScreenNativeWidth;
    AdjustedScreenHeight = ScreenNativeHeight;
    ScreenRatio = 1;
    ZoomFactor = 1;

    try {
        Load();
    } catch (const std::exception& error) {
        engine::LogError(error.what());
    }
    // Load may have thrown before filling both records; from here on neither is null, as the
    // castle choice below needs.
    if (playerSave == nullptr) playerSave = std::make_unique<PlayerSave>();
    if (playerData == nullptr) playerData = std::make_unique<PlayerData>();

    SetScreenSizeAndRatio(services.screenWidth, services.screenHeight);
    SetSelectedCastle(playerData->PrefferedCastle);
}

engine::Preferences* Preferences() {
    return services.preferences;
}
engine::Device* Device() {
    return services.device;
}
engine::Analytics* EngineAnalytics() {
    return services.engineAnalytics;
}
engine::Analytics* SessionAnalytics() {
    return services.sessionAnalytics;
}
const std::string& AnalyticsFlurryKeyIOS() {
    return services.analyticsKeyIOS;
}
const std::string& AnalyticsFlurryKeyAndroid() {
    return services.analyticsKeyAndroid;
}

}  // namespace Mox::Common::Utils
