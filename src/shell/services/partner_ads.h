#pragma once
/// The second advertising service: one component starts it, one shows its banner at the bottom
/// centre once it has loaded (whatever the ads setting says), one keeps a rewarded video loaded
/// and plays it on request. The start-up component keeps its object across scenes and starts
/// the analytics that records rewarded views. Each registers itself as Instance when created.

#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"

namespace engine {
class Advertising;
class BannerAd;
class RewardedVideo;
}  // namespace engine

class AdMgr : public engine::Component {
  public:
    static inline AdMgr* Instance = nullptr;
    /// The service; null plays as one that is not supported here.
    engine::Advertising* Service = nullptr;
    int gameId = 4711;

    void OnInitializationComplete();
    void OnInitializationFailed(const std::string& message);

    void Awake() override;
    void OnDestroy() override;

  private:
    bool initialised = false;
    bool initialising = false;
};

class BannerAdsMgr : public engine::Component {
  public:
    static inline BannerAdsMgr* Instance = nullptr;
    engine::Advertising* Service = nullptr;
    std::string _androidAdUnitId = "vellmoor-partner-banner";
    std::string _iOSAdUnitId = "vellmoor-partner-banner-ios";
    std::string _adUnitId;
    bool bNeedLoadReward = false;

    BannerAdsMgr();
    ~BannerAdsMgr() override;

    void LoadBanner();
    bool IsShown() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void HideBannerAd();
    std::unique_ptr<engine::BannerAd> banner;
};

class RewardedAdsMgr : public engine::Component {
  public:
    static inline RewardedAdsMgr* Instance = nullptr;
    static inline bool bShowing = false;
    engine::Advertising* Service = nullptr;
    std::string _androidAdUnitId = "vellmoor-partner-rewarded";
    std::string _iOSAdUnitId = "vellmoor-partner-rewarded-ios";
    std::string _adUnitId;
    bool bNeedLoadReward = false;

    RewardedAdsMgr();
    ~RewardedAdsMgr() override;

    bool HasRewardAd() const { return bHasRewardAd; }
    /// Plays the loaded video; onComp runs on the frame after it was watched to the end.
    void ShowAd(std::function<void()> onComp);
    void LoadAd();

    // The service's answers.
    void OnAdLoaded(const std::string& unitId);
    void OnAdFailedToLoad(const std::string& unitId, const std::string& message);
    void OnShowFailure(const std::string& unitId, const std::string& message);
    void OnShowComplete(const std::string& unitId, bool completed);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    bool bHasRewardAd = false;
    std::function<void()> onAdComp;
    bool bHasRewardInvoke = false;
    std::unique_ptr<engine::RewardedVideo> video;
};

class QelInit : public engine::Component {
  public:
    void Awake() override;
    void Start() override;
};
