#pragma once
/// The advertising of a device that has none: it is not supported, starting it fails, and every
/// banner or video it is asked for reports that there is nothing to show.

#include "engine/advertising.h"
#include "engine/deferred_calls.h"

namespace engine {

class NoAdvertising : public Advertising {
  public:
    bool IsSupported() const override { return false; }
    void Initialize(std::string_view appId, Initialized done) override;
    bool IsInitialized() const override { return false; }
    std::unique_ptr<BannerAd> CreateBanner(std::string_view unitId) override;
    std::unique_ptr<RewardedVideo> CreateRewardedVideo(std::string_view unitId) override;
    void Poll() override { answers.RunAll(); }

  private:
    DeferredCalls answers;
};

}  // namespace engine
