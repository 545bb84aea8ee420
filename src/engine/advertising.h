#pragma once
/// Advertising: a banner at the bottom of the screen, and rewarded videos that pay the player for
/// watching. Every answer (loaded, failed, finished) comes through a callback on a later Poll.
/// An answer for a banner or video that has since been destroyed is dropped. The desktop has no
/// advertising at all and says so; tests script the answers.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class BannerAd {
  public:
    using Loaded = std::function<void()>;
    using Failed = std::function<void(const std::string& error)>;

    virtual ~BannerAd() = default;
    /// Asks for an ad; one of the two callbacks follows. Loading again refreshes the banner.
    virtual void Load(Loaded loaded, Failed failed) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    /// Height of the loaded banner in pixels; 0 or less when the service does not tell.
    virtual float HeightPixels() const = 0;
};

class RewardedVideo {
  public:
    using Loaded = std::function<void()>;
    using Failed = std::function<void(const std::string& error)>;
    using Finished = std::function<void(bool completed)>;

    virtual ~RewardedVideo() = default;
    virtual void Load(Loaded loaded, Failed failed) = 0;
    /// A video has loaded and not yet been shown.
    virtual bool IsReady() const = 0;
    /// Shows the ready video; `finished` follows, with true when it was watched to the end.
    /// Without a ready video nothing happens and `finished` never runs.
    virtual void Show(Finished finished) = 0;
};

class Advertising {
  public:
    using Initialized = std::function<void(bool ok, const std::string& message)>;

    virtual ~Advertising() = default;
    /// Whether this device can show advertising at all.
    virtual bool IsSupported() const = 0;
    virtual void Initialize(std::string_view appId, Initialized done) = 0;
    /// An Initialize has succeeded.
    virtual bool IsInitialized() const = 0;
    /// Banners and videos must not outlive the service that made them.
    virtual std::unique_ptr<BannerAd> CreateBanner(std::string_view unitId) = 0;
    virtual std::unique_ptr<RewardedVideo> CreateRewardedVideo(std::string_view unitId) = 0;
    /// Once a frame: hands out the answers that have arrived.
    virtual void Poll() = 0;
};

}  // namespace engine
