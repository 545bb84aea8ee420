/*
 * Turns a two-level TOML file into engine::Settings. LoadSettings starts from a default Settings,
 * joins each section and name into a dotted key and hands it to Apply, which looks the key up in
 * two constant tables that map keys to member pointers. Apply reports a problem as text and
 * LoadSettings logs it, so one bad entry does not stop the entries after it.
 */
#include "platform/settings_file.h"

#include <toml++/toml.h>

#include <array>
#include <string_view>

#include "engine/log.h"
#include "platform/folders.h"

namespace platform {
namespace {

using engine::Settings;

// Pairs a dotted key with the Settings member it fills. The member pointer lets one loop in Apply
// write to any text field, so a new text setting needs only a row in TextKeys.
struct TextKey {
    std::string_view key;
    std::string Settings::*field;
};

struct NumberKey {
    std::string_view key;
    long long Settings::*field;
};

// clang-format off
constexpr std::array TextKeys = {
    TextKey{"news.host",                           &Settings::newsHost},
    TextKey{"links.website",                       &Settings::websiteUrl},
    TextKey{"links.support_forum",                 &Settings::supportForumUrl},
    TextKey{"links.privacy_policy",                &Settings::privacyPolicyUrl},
    TextKey{"links.terms_of_service",              &Settings::termsOfServiceUrl},
    TextKey{"links.facebook",                      &Settings::facebookUrl},
    TextKey{"links.twitter",                       &Settings::twitterUrl},
    TextKey{"links.twitter_anselm",                &Settings::twitterAnselmUrl},
    TextKey{"links.twitter_tamsin",                &Settings::twitterTamsinUrl},
    TextKey{"links.house_banner",                  &Settings::houseBannerUrl},
    TextKey{"store.review_page",                   &Settings::storeReviewUrl},
    TextKey{"store.id",                            &Settings::storeId},
    TextKey{"feedback.address",                    &Settings::feedbackAddress},
    TextKey{"analytics.key_ios",                   &Settings::analyticsKeyIos},
    TextKey{"analytics.key_android",               &Settings::analyticsKeyAndroid},
    TextKey{"advertising.banner_app_id",           &Settings::bannerAppId},
    TextKey{"advertising.banner_unit",             &Settings::bannerUnitId},
    TextKey{"advertising.banner_rewarded_unit",    &Settings::bannerRewardedUnitId},
    TextKey{"advertising.video_banner_android",    &Settings::videoBannerUnitAndroid},
    TextKey{"advertising.video_banner_ios",        &Settings::videoBannerUnitIos},
    TextKey{"advertising.video_rewarded_android",  &Settings::videoRewardedUnitAndroid},
    TextKey{"advertising.video_rewarded_ios",      &Settings::videoRewardedUnitIos},
    TextKey{"advertising.video_network",           &Settings::videoNetworkName},
};

// Kept apart from TextKeys because the member type differs, and the table a key stands in decides
// which TOML type Apply accepts.
constexpr std::array NumberKeys = {
    NumberKey{"advertising.video_game_id",         &Settings::videoGameId},
};
// clang-format on

/// Applies one value at its dotted key; returns what went wrong, or empty.
std::string Apply(Settings& settings, std::string_view key, const toml::node& value) {
    for (const TextKey& entry : TextKeys) {
        if (entry.key != key) continue;
        const auto* text = value.as_string();
        if (!text) return "should be text";
        settings.*entry.field = text->get();
        return {};
    }
    for (const NumberKey& entry : NumberKeys) {
        if (entry.key != key) continue;
        // Only a TOML integer passes: 12 is stored, while 12.0 and "12" are refused and the field
        // keeps its default.
        const auto* number = value.as_integer();
        if (!number) return "should be a whole number";
        settings.*entry.field = number->get();
        return {};
    }
    return "is not a setting";
}

}  // namespace

std::filesystem::path SettingsPath() {
    return ConfigFolder() / "settings.toml";
}

engine::Settings LoadSettings(const std::filesystem::path& file) {
    Settings settings;
    std::error_code missing;
    // The error_code overload does not throw; when the path cannot be examined it returns false,
    // which is handled like a missing file.
    if (!std::filesystem::exists(file, missing)) return settings;

    toml::table root;
    try {
        root = toml::parse_file(file.string());
    } catch (const toml::parse_error& error) {
        engine::LogWarning("Settings file " + file.string() +
                           " is not valid TOML, using the defaults: " + std::string(error.description()));
        // Nothing has been applied yet at this point, so a syntax error anywhere in the file
        // leaves all settings at their defaults.
        return settings;
    }
    for (const auto& [section, content] : root) {
        const auto* table = content.as_table();
        // A bare value at the top level has no section, so it cannot form a dotted key.
        if (!table) {
            engine::LogWarning("Settings: " + std::string(section.str()) + " is not a setting; ignored");
            continue;
        }
        for (const auto& [name, value] : *table) {
            // For example, host under [news] becomes "news.host", which Apply finds in TextKeys. A
            // deeper table such as [news.extra] arrives as the key "news.extra" with a table as
            // its value and is reported as not a setting.
            const std::string key = std::string(section.str()) + "." + std::string(name.str());
            if (std::string why = Apply(settings, key, value); !why.empty())
                engine::LogWarning("Settings: " + key + " " + why + "; the default stays");
        }
    }
    return settings;
}

}  // namespace platform
