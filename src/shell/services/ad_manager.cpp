/*
 * Asks the advertising service for a banner and turns its answer into a reserved height for the
 * layouts. ShowOrHideAdBanner creates or drops the banner; a load ends in BannerAdReceived or
 * BannerAdFailed, which swap it with the house banner and pass the height to ChangeBannerAdHeight.
 * The height is static, so layouts can read it without the manager. SetShowAds and
 * SetDelayedAdsOff, at the end, start this chain when the setting or the delay changes. The video
 * handlers only note a reward until the video closes.
 */
#include "shell/services/ad_manager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/player_data.h"
#include "core/utils_ads.h"
#include "core/utils_analytics.h"
#include "core/utils_developer_switches.h"
#include "core/utils_persistent.h"
#include "core/utils_screen.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "engine/advertising.h"
#include "engine/device.h"
#include "engine/handle.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/time.h"
#include "shell/services/ad_default.h"

namespace Mox {
namespace {

namespace Utils = Common::Utils;

// The game's own identifiers with the advertising service, and the service's public samples
// that a developer build may use instead.
constexpr const char* AppId = "vellmoor-app";
constexpr const char* BannerUnit = "vellmoor-banner";
constexpr const char* RewardedUnit = "vellmoor-rewarded";
constexpr const char* SampleAppId = "sample-app";
constexpr const char* SampleBannerUnit = "sample-banner";
constexpr const char* SampleRewardedUnit = "sample-rewarded";

/// A standard banner's height in density-independent units for this screen.
float StandardBannerUnits(float dpi) {
    // Tall, high-resolution screens take the largest size whatever their density.
    if (Utils::ScreenHeight >= 2050 && Utils::ScreenRatio > 1.8) return 90;
    // Converts pixels to units of 1/160 inch, so dpi must be above 0, which the caller checks. A
    // height of 1280 at 320 dpi is 640 units and gets a 50-unit banner.
    float units = Utils::ScreenHeight * 160 / dpi;
    if (units > 720) return 90;
    if (units > 400) return 50;
    return 32;
}

}  // namespace

// Constructor and destructor are defined here because the header only declares BannerAd, and the
// unique_ptr needs the complete type to delete it.
AdManager::AdManager() = default;
AdManager::~AdManager() = default;

void AdManager::Start() {
    // Must come first, because Initialize is given the appId chosen here.
    SetupIDs();
    if (Service) Service->Initialize(appId, nullptr);
}

void AdManager::Update() {
    if (!engine::Input::KeyPressed('q')) return;
    // The lower bound on the zoom keeps the division away from zero. The static default is changed
    // too, so later calculations use the tried height.
    DefaultBannerAdHeight = 240 / std::max(Utils::ZoomFactor, 0.01f);
    ChangeBannerAdHeight(DefaultBannerAdHeight);
}

void AdManager::OnDestroy() {
    // Banners must not outlive the service; the service outlives every scene.
    bannerView.reset();
}

void AdManager::SetupIDs() {
    // The samples need both switches; either one alone leaves the game's own identifiers in use.
    const bool samples = Utils::TestMode && Utils::TestMode_UseTestAds;
    appId = samples ? SampleAppId : AppId;
    bannerAdUnitID = samples ? SampleBannerUnit : BannerUnit;
    rewardedVideoAdUnitID = samples ? SampleRewardedUnit : RewardedUnit;
}

void AdManager::ShowOrHideAdBanner() {
    engine::Log("ShowOrHideAdBanner");
    try {
        if (Utils::ShowAds)
            RequestBanner();
        else
            DestroyBanner();
        // Sent after the banner has been requested or dropped; an exception from either step skips
        // it.
        ShowBannerAdsChanged.emit(Utils::ShowAds);
    } catch (const std::exception&) {
        // An advertising failure never stops the game.
    }
}

void AdManager::DestroyBanner() {
    if (Utils::adDefault) Utils::adDefault->Hide(false);
    bannerView.reset();
    ChangeBannerAdHeight(0);
}

void AdManager::RequestBanner() {
    if (!Service) return;
    bannerView = Service->CreateBanner(bannerAdUnitID);
    LoadBanner();
}

void AdManager::LoadBanner() {
    if (!bannerView) return;
    // The callbacks test a handle to the manager instead of holding a bare pointer, so an answer
    // that comes after the manager is gone is dropped.
    engine::Handle<AdManager> self(this);
    bannerView->Load(
        [self] {
            if (self) self->HandleOnAdLoaded();
        },
        [self](const std::string& error) {
            if (self) self->HandleOnAdFailedToLoad(error);
        });
}

void AdManager::RefreshAd() {
    // Reloads the existing banner object and does not create one, so nothing happens after
    // DestroyBanner.
    if (!BannerShowing) LoadBanner();
}

void AdManager::HandleOnAdLoaded() {
    engine::Log("HandleOnAdLoaded");
    BannerAdReceived();
}

void AdManager::HandleOnAdFailedToLoad(const std::string& /*error*/) {
    engine::Log("HandleOnAdFailedToLoad");
    BannerAdFailed();
}

void AdManager::HandleOnAdOpened() {
    engine::Log("HandleOnAdOpened");
}

void AdManager::HandleOnAdClosed() {
    engine::Log("HandleOnAdClosed");
}

void AdManager::HandleOnAdLeavingApplication() {
    engine::Log("HandleOnAdLeavingApplication");
}

void AdManager::HandleRewardBasedVideoLoaded() {
    engine::Log("HandleRewardBasedVideoLoaded");
    RewardedVideoReadyToShow.emit();
}

void AdManager::HandleRewardBasedVideoFailedToLoad(const std::string& /*error*/) {
    engine::Log("HandleRewardBasedVideoFailedToLoad");
}

void AdManager::HandleRewardBasedVideoOpened() {
    engine::Log("HandleRewardBasedVideoOpened");
}

void AdManager::HandleRewardBasedVideoStarted() {
    engine::Log("HandleRewardBasedVideoStarted");
}

void AdManager::HandleRewardBasedVideoRewarded() {
    engine::Log("HandleRewardBasedVideoRewarded");
    RewardEarnt = true;
}

void AdManager::HandleRewardBasedVideoClosed() {
    engine::Log("HandleRewardBasedVideoClosed");
    // The reward flag is read a moment later, when the routine resumes, so a payout reported just
    // after the close still counts.
    StartRoutine(HandleRewardedVideoCompleted());
}

void AdManager::HandleRewardBasedVideoLeftApplication() {
    engine::Log("HandleRewardBasedVideoLeftApplication");
}

engine::Routine AdManager::HandleRewardedVideoCompleted() {
    co_await engine::WaitForRealSeconds(0.1f);
    // The menu hears of both outcomes, while the end of a level hears only of an earned reward.
    if (NowShowing == RewardedVideoType::MenuScreen) {
        RewardedVideoFinished_MenuScreen.emit(RewardEarnt);
    } else if (NowShowing == RewardedVideoType::EndOfLevel && RewardEarnt) {
        Utils::TimeLastVideoAdFinished = static_cast<float>(engine::Time::RealtimeSinceStartup());
        Utils::WatchedLastVideoAd = true;
        RewardedVideoFinished_EndOfLevel.emit();
    }
    // Cleared after the events have used it, so the next video starts unearned.
    RewardEarnt = false;
}

void AdManager::LogOnce(bool& flag, const char* event) {
    // The flag is a reference into the player data, so the event is logged once for as long as
    // that data keeps it set.
    if (flag) return;
    engine::Device* device = Utils::Device();
    Utils::LogEvent(event, "Model", device ? device->Model() : std::string("Unknown"), false, true);
    flag = true;
}

float AdManager::ReservedHeightFor(float h) {
    engine::Device* device = Utils::Device();
    float zoom = std::max(Utils::ZoomFactor, 0.01f);
    // Adds the part of the display outside the game's screen height, in game units: a 2400-pixel
    // display with a screen height of 2200 and zoom 2 adds 100.
    float extra = 0;
    if (device && device->DisplayHeightPixels() > Utils::ScreenHeight)
        extra = (device->DisplayHeightPixels() - Utils::ScreenHeight) / zoom;
    float dpi = device ? device->ScreenDpi() : 0;
    auto& data = Utils::playerData;
    if (h <= 0 && dpi > 0) {
        // Estimates a height the service did not report. At 1280 pixels and 320 dpi, 50 units
        // become 50 * 320 / 160 = 100 pixels.
        float calculated = StandardBannerUnits(dpi) * dpi / 160;
        if (calculated - 10 > h && data)
            LogOnce(data->LoggedCalculatedAdHeight, "Using Calculated Ad Height");
        h = calculated;
    }
    if (h <= 0 && dpi <= 0 && data) LogOnce(data->LoggedMissingScreenDPI, "Unknown Screen DPI");
    // From here on h is in game units, as DefaultBannerAdHeight is; before this it was in pixels.
    h /= zoom;
    // Neither a reported nor an estimated height is available, so the default is worked out
    // afresh. A screen 2960 high with a ratio above 1.8 and zoom 2 gives 290 / 2 = 145. The value
    // is static and also serves later calls and BannerAdFailed.
    if (h <= 0) {
        DefaultBannerAdHeight = 100;
        if (Utils::ScreenHeight > 2050 && Utils::ScreenRatio > 1.8) {
            DefaultBannerAdHeight = (Utils::ScreenHeight > 2800 ? 290 : 240) / zoom;
            if (DefaultBannerAdHeight > 100 && data)
                LogOnce(data->LoggedModifiedAdHeight, "Using Modified Ad Height");
        }
    }
    // The default is a minimum: a 300-pixel banner at zoom 2 reserves 150, while a 100-pixel one
    // comes to 50 and is raised to a default of 100. The sum is rounded to a whole number.
    return std::nearbyint(extra + std::max(h, DefaultBannerAdHeight));
}

void AdManager::BannerAdReceived() {
    // An answer can come after DestroyBanner has dropped the banner; nothing may be reserved or
    // shown then.
    if (!bannerView) return;
    BannerShowing = true;
    float reserved = ReservedHeightFor(bannerView->HeightPixels());
    // An unchanged height raises no event, which spares the listeners a needless layout.
    if (BannerAdHeight != reserved) ChangeBannerAdHeight(reserved);
    if (Utils::adDefault) Utils::adDefault->Hide(true);
    bannerView->Show();
}

void AdManager::BannerAdFailed() {
    BannerShowing = false;
    if (Utils::adDefault) Utils::adDefault->Show();
    ChangeBannerAdHeight(DefaultBannerAdHeight);
    // The banner is hidden but kept, so RefreshAd can load it again later.
    if (bannerView) bannerView->Hide();
}

void AdManager::ChangeBannerAdHeight(float newHeight) {
    // Stored before the event goes out, so listeners read the new height; a negative one becomes
    // 0.
    BannerAdHeight = newHeight > 0 ? newHeight : 0;
    BannerAdSizeChanged.emit();
}

}  // namespace Mox

namespace Mox::Common::Utils {

void SetShowAds(bool show) {
    engine::Log("=== SetShowAds ===");
    if (show == ShowAds) return;
    engine::Log(std::string("=== SetShowAds === > ") + (show ? "True" : "False"));
    ShowAds = show;
    // During the delay the new setting is only stored; SetDelayedAdsOff applies it later.
    if (delayBannerAd || !adManager) return;
    engine::Log("=== SetShowAds === > adManager & not delay");
    adManager->ShowOrHideAdBanner();
}

void SetDelayedAdsOff() {
    engine::Log("SetDelayedAdsOff");
    // Only the first call after a delay acts, using whatever ShowAds holds by then.
    if (!delayBannerAd) return;
    engine::Log("SetDelayedAdsOff B");
    delayBannerAd = false;
    if (adManager) adManager->ShowOrHideAdBanner();
}

}  // namespace Mox::Common::Utils
