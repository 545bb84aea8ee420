/*
 * Answers every advertising request with a failure, but through a queue that Poll runs, so callers
 * get their answer later as they would from a real service. Banners and videos share the queue of
 * the NoAdvertising that made them and hold it by reference, so it must outlive their use.
 */
#include "engine/no_advertising.h"

#include <memory>

namespace engine {
namespace {

constexpr const char* NothingToShow = "no advertising on this device";

/// Queues the failure of a load, dropped if its banner or video is gone by then.
void FailLater(DeferredCalls& answers, const std::shared_ptr<int>& alive,
               std::function<void(const std::string&)> failed) {
    if (!failed) return;
    // The capture is weak because a shared one would keep the token alive, and the answer would
    // then run after its banner or video was destroyed.
    answers.Add([alive = std::weak_ptr<int>(alive), failed = std::move(failed)] {
        if (!alive.expired()) failed(NothingToShow);
    });
}

class EmptyBanner : public BannerAd {
  public:
    explicit EmptyBanner(DeferredCalls& answers) : answers(answers) {}
    // The first callback is left unnamed because a load here never succeeds.
    void Load(Loaded, Failed failed) override { FailLater(answers, alive, std::move(failed)); }
    void Show() override {}
    void Hide() override {}
    bool IsShown() const override { return false; }
    float HeightPixels() const override { return 0; }

  private:
    DeferredCalls& answers;
    // Only the lifetime of this token matters, not its number: it ends with the banner.
    std::shared_ptr<int> alive = std::make_shared<int>();
};

class EmptyVideo : public RewardedVideo {
  public:
    explicit EmptyVideo(DeferredCalls& answers) : answers(answers) {}
    void Load(Loaded, Failed failed) override { FailLater(answers, alive, std::move(failed)); }
    bool IsReady() const override { return false; }
    void Show(Finished) override {}

  private:
    DeferredCalls& answers;
    std::shared_ptr<int> alive = std::make_shared<int>();
};

}  // namespace

void NoAdvertising::Initialize(std::string_view, Initialized done) {
    // No token guards this answer, so whatever the callback captures must last until Poll.
    if (done) answers.Add([done = std::move(done)] { done(false, NothingToShow); });
}

std::unique_ptr<BannerAd> NoAdvertising::CreateBanner(std::string_view) {
    return std::make_unique<EmptyBanner>(answers);
}

std::unique_ptr<RewardedVideo> NoAdvertising::CreateRewardedVideo(std::string_view) {
    return std::make_unique<EmptyVideo>(answers);
}

}  // namespace engine
