#pragma once
/// Addresses, ids and keys that the game is shipped with: where the news comes from, which pages
/// the links open, the store page, the feedback address, and the analytics and advertising
/// accounts. The values below are the defaults; a settings file may replace any of them. Every
/// address is under the reserved .example domain until the game has real ones.

#include <string>

namespace engine {

struct Settings {
    /// Scheme and host of the news files, without a path ("https://news.vellmoor.example").
    /// Empty: the news is not fetched, and a request fails without touching the network.
    std::string newsHost;

    std::string websiteUrl = "https://www.vellmoor.example/";
    std::string supportForumUrl = "https://forum.vellmoor.example/";
    std::string privacyPolicyUrl = "https://www.vellmoor.example/privacy";
    std::string termsOfServiceUrl = "https://www.vellmoor.example/terms";
    std::string facebookUrl = "https://facebook.vellmoor.example/";
    std::string twitterUrl = "https://twitter.vellmoor.example/vellmoor";
    std::string twitterAnselmUrl = "https://twitter.vellmoor.example/anselm";
    std::string twitterTamsinUrl = "https://twitter.vellmoor.example/tamsin";
    /// Where both pictures of the game's own banner lead.
    std::string houseBannerUrl = "https://www.vellmoor.example/";
    /// The game's page in the store, where a player can write a review.
    std::string storeReviewUrl = "https://store.vellmoor.example/app/vellmoor";
    std::string storeId = "example.vellmoor";
    std::string feedbackAddress = "feedback@vellmoor.example";

    std::string analyticsKeyIos = "K7QW2M9RXT4HVD8PLN5B";
    std::string analyticsKeyAndroid = "B8NC4LP2WQ7TZ5KD3RHM";

    /// The banner service.
    std::string bannerAppId = "example-app-0000";
    std::string bannerUnitId = "example-banner-0000";
    std::string bannerRewardedUnitId = "example-rewarded-0000";
    /// The video service.
    long long videoGameId = 1000000;
    std::string videoBannerUnitAndroid = "Banner_Android";
    std::string videoBannerUnitIos = "Banner_iOS";
    std::string videoRewardedUnitAndroid = "Rewarded_Android";
    std::string videoRewardedUnitIos = "Rewarded_iOS";
    /// The name the ad events give for the network that paid the reward.
    std::string videoNetworkName = "example-network";
};

}  // namespace engine
