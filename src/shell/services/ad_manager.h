#pragma once
/// Drives the advertising service's banner at the bottom of the screen and works out the height
/// that the battle and the menus keep free for it, falling back to the house banner when the
/// service has none. Every change is announced through the static events below. The banner
/// shows only while Utils::ShowAds is on, and in this game it is off. The rewarded-video side is
/// inert: no video is ever ready, so no offer is ever made and its answers below never come; they
/// keep what a finished video would pay.

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"

namespace engine {
class Advertising;
class BannerAd;
}  // namespace engine

namespace Mox {

class AdManager : public engine::Component {
  public:
    enum class RewardedVideoType { None = 0, EndOfLevel = 1, MenuScreen = 2 };

    /// The service; null plays as one that never loads a banner.
    engine::Advertising* Service = nullptr;

    std::string appId;
    std::string rewardedVideoAdUnitID;
    std::string bannerAdUnitID;
    RewardedVideoType NowShowing = RewardedVideoType::None;
    bool RewardEarnt = false;
    bool BannerShowing = false;

    /// Game units at the bottom of the screen that layouts keep free; 0 when banners are off.
    static inline float BannerAdHeight = 100;
    static inline float DefaultBannerAdHeight = 100;
    static inline engine::Event<> RewardedVideoFinished_EndOfLevel;
    static inline engine::Event<bool> RewardedVideoFinished_MenuScreen;
    static inline engine::Event<> RewardedVideoReadyToShow;
    static inline engine::Event<> BannerAdSizeChanged;
    static inline engine::Event<bool> ShowBannerAdsChanged;

    void ShowOrHideAdBanner();
    void DestroyBanner();
    void RefreshAd();
    void BannerAdReceived();
    void BannerAdFailed();

    void RequestRewardBasedVideo() {}
    bool IsRewardedVideoReady() const { return false; }
    void ShowRewardedVideo(RewardedVideoType /*type*/) {}

    // The service's answers about the banner.
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& error);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();

    // Its answers about a rewarded video.
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& error);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    /// The video paid out; what it pays is settled when it closes.
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();

    /// What BannerAdReceived reserves for a banner of heightPixels (0 or less: not reported).
    /// Split out so that the rules can be checked without a service.
    float ReservedHeightFor(float heightPixels);

    bool HasBanner() const { return bannerView != nullptr; }

    AdManager();
    ~AdManager() override;

    void Start() override;
    /// The developer's key Q tries out the room a tall phone's banner takes. Layouts keep that
    /// room only while banners are on, so with them off nothing moves.
    void Update() override;
    void OnDestroy() override;

  private:
    void SetupIDs();
    void RequestBanner();
    void LoadBanner();
    void ChangeBannerAdHeight(float newHeight);
    void LogOnce(bool& flag, const char* event);
    /// A moment after a video closes: tells the screen that asked for it how it went.
    engine::Routine HandleRewardedVideoCompleted();

    std::unique_ptr<engine::BannerAd> bannerView;
};

}  // namespace Mox
