#pragma once
/// Advertising whose answers a test gives: it records what the game asked for, and the test
/// decides whether banners and videos load, fail or are watched to the end. As with a real
/// service, the answers reach the game on its next Poll.

#include <memory>
#include <string>

#include "engine/advertising.h"

namespace engine {

class ScriptedAdvertising : public Advertising {
  public:
    ScriptedAdvertising();
    ~ScriptedAdvertising() override;

    bool IsSupported() const override { return supported; }
    void Initialize(std::string_view appId, Initialized done) override;
    bool IsInitialized() const override;
    std::unique_ptr<BannerAd> CreateBanner(std::string_view unitId) override;
    std::unique_ptr<RewardedVideo> CreateRewardedVideo(std::string_view unitId) override;
    void Poll() override;

    // The test's side.
    bool supported = true;
    float bannerHeightPixels = 0;
    void AnswerInitialize(bool ok, const std::string& message = {});
    /// Answers every banner load still waiting.
    void AnswerBanners(bool loaded, const std::string& error = "no fill");
    /// Answers every video load still waiting; a loaded video becomes ready.
    void AnswerVideos(bool loaded, const std::string& error = "no fill");
    /// Ends the video being shown, watched to the end or not.
    void FinishVideo(bool completed);

    const std::string& InitializedWith() const;
    int BannerLoads() const;
    int VideoLoads() const;
    int VideoShows() const;
    bool AnyBannerShown() const;

    struct State;

  private:
    std::shared_ptr<State> state;
};

}  // namespace engine
