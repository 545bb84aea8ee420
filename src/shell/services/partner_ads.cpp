/*
 * Starts an advertising service and, once it is ready, loads a banner and a rewarded video through
 * it. The parts talk through flags: a successful start raises bNeedLoadReward on the banner and
 * video components that exist by then, and their Update does the loading. A video watched to the
 * end raises two flags, from which the next Update pays the reward and then loads a replacement.
 * The service's answers may come late, so those that touch a component hold a handle and do
 * nothing once it is gone.
 */
#include "shell/services/partner_ads.h"

#include "core/utils_analytics.h"
#include "engine/advertising.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/scene_object.h"

namespace {

constexpr const char* NetworkName = "Partner";

}  // namespace

// Start-up --------------------------------------------------------------------------------------

void AdMgr::Awake() {
    Instance = this;
    // The two flags bar a second Initialize: initialising while an answer is pending, initialised
    // after a success.
    if (!Service || initialised || initialising || !Service->IsSupported()) return;
    initialising = true;
    engine::Handle<AdMgr> self(this);
    Service->Initialize(std::to_string(gameId), [self](bool ok, const std::string& message) {
        if (!self) return;
        if (ok)
            self->OnInitializationComplete();
        else
            self->OnInitializationFailed(message);
    });
}

void AdMgr::OnDestroy() {
    // Another component may have taken over Instance in its own Awake, so only the one still
    // registered clears it.
    if (Instance == this) Instance = nullptr;
}

void AdMgr::OnInitializationComplete() {
    initialised = true;
    initialising = false;
    engine::Log("Advertising initialisation complete.");
    // This only leaves a request; the load itself runs in that component's Update.
    if (RewardedAdsMgr::Instance) RewardedAdsMgr::Instance->bNeedLoadReward = true;
    if (BannerAdsMgr::Instance) BannerAdsMgr::Instance->bNeedLoadReward = true;
}

void AdMgr::OnInitializationFailed(const std::string& message) {
    // Final for this run: nothing is retried.
    initialising = false;
    engine::Log("Advertising initialisation failed: " + message);
}

// Banner ----------------------------------------------------------------------------------------

BannerAdsMgr::BannerAdsMgr() = default;
// Defined here because destroying the unique_ptr needs the full BannerAd type, which the header
// only declares.
BannerAdsMgr::~BannerAdsMgr() = default;

void BannerAdsMgr::Awake() {
    Instance = this;
}

void BannerAdsMgr::Start() {
    // Update can ask for a load only after this, so LoadBanner finds the id filled in.
    _adUnitId = _androidAdUnitId;
}

void BannerAdsMgr::OnDestroy() {
    banner.reset();
    if (Instance == this) Instance = nullptr;
}

void BannerAdsMgr::Update() {
    if (!bNeedLoadReward) return;
    bNeedLoadReward = false;
    LoadBanner();
}

void BannerAdsMgr::LoadBanner() {
    if (!Service) return;
    // The assignment destroys a banner from an earlier load before the new one is used.
    banner = Service->CreateBanner(_adUnitId);
    if (!banner) return;
    engine::Handle<BannerAdsMgr> self(this);
    banner->Load(
        [self] {
            // The member is tested as well as the component, since a later LoadBanner that got no
            // banner leaves it empty.
            if (!self || !self->banner) return;
            engine::Log("Banner loaded");
            self->banner->Show();
        },
        [](const std::string& error) { engine::Log("Banner Error: " + error); });
}

bool BannerAdsMgr::IsShown() const {
    return banner && banner->IsShown();
}

void BannerAdsMgr::HideBannerAd() {
    if (banner) banner->Hide();
}

// Rewarded video --------------------------------------------------------------------------------

RewardedAdsMgr::RewardedAdsMgr() = default;
RewardedAdsMgr::~RewardedAdsMgr() = default;

void RewardedAdsMgr::Awake() {
    Instance = this;
    _adUnitId = _androidAdUnitId;
}

void RewardedAdsMgr::OnDestroy() {
    video.reset();
    if (Instance == this) Instance = nullptr;
}

void RewardedAdsMgr::Update() {
    // The reward is paid here and not in the service's answer, so onAdComp runs within the
    // component's own update. It comes before the load below because OnShowComplete raises both
    // flags together.
    if (bHasRewardInvoke) {
        bHasRewardInvoke = false;
        if (onAdComp) onAdComp();
        Mox::Common::Utils::LogEvent("Ad Reward Received", "Placement",
                                     std::string(NetworkName) + ": " + _adUnitId, false, true);
    }
    if (bNeedLoadReward) {
        // Lowered before LoadAd, so that a failure answered within the call can raise it again and
        // the next Update makes another try.
        bNeedLoadReward = false;
        LoadAd();
    }
}

void RewardedAdsMgr::LoadAd() {
    engine::Log("Loading Ad: " + _adUnitId);
    if (!Service) return;
    video = Service->CreateRewardedVideo(_adUnitId);
    if (!video) return;
    engine::Handle<RewardedAdsMgr> self(this);
    // The answers carry the id this load was made for, which OnAdLoaded compares with the current
    // one.
    std::string unit = _adUnitId;
    video->Load(
        [self, unit] {
            if (self) self->OnAdLoaded(unit);
        },
        [self, unit](const std::string& message) {
            if (self) self->OnAdFailedToLoad(unit, message);
        });
}

void RewardedAdsMgr::ShowAd(std::function<void()> onComp) {
    // With no video ready the request is dropped: onComp is neither stored nor called.
    if (!bHasRewardAd || !video) return;
    onAdComp = std::move(onComp);
    // One load serves one showing. Lowering the flag before Show refuses a second ShowAd until
    // OnAdLoaded raises it again.
    bHasRewardAd = false;
    bShowing = true;
    engine::Handle<RewardedAdsMgr> self(this);
    std::string unit = _adUnitId;
    video->Show([self, unit](bool completed) {
        if (self) self->OnShowComplete(unit, completed);
    });
}

void RewardedAdsMgr::OnAdLoaded(const std::string& unitId) {
    engine::Log("Ad Loaded: " + unitId);
    if (unitId == _adUnitId) bHasRewardAd = true;
}

void RewardedAdsMgr::OnAdFailedToLoad(const std::string& unitId, const std::string& message) {
    bShowing = false;
    engine::Log("Error loading Ad Unit " + unitId + ": " + message);
    bNeedLoadReward = true;
}

void RewardedAdsMgr::OnShowFailure(const std::string& unitId, const std::string& message) {
    bShowing = false;
    engine::Log("Error showing Ad Unit " + unitId + ": " + message);
    bNeedLoadReward = true;
}

void RewardedAdsMgr::OnShowComplete(const std::string& unitId, bool completed) {
    // Lowered ahead of the test below, so the showing counts as over whether or not the video was
    // watched to the end.
    bShowing = false;
    if (unitId != _adUnitId || !completed) return;
    engine::Log("Rewarded video completed");
    bHasRewardInvoke = true;
    bNeedLoadReward = true;
}

// Analytics of the views ------------------------------------------------------------------------

void QelInit::Awake() {
    // Only an object at the top of its scene is kept; one hanging under a parent is left alone.
    if (!Object().Parent()) GetWorld().KeepAcrossScenes(Object());
}

void QelInit::Start() {
    engine::Log("Ad analytics started");
}
