/*
 * Writes settings files into a temporary folder, loads them and compares the result with the
 * built-in defaults. Loading is expected to succeed whatever the file holds: good keys override,
 * bad ones are logged and leave their default, and a file that does not parse or does not exist
 * gives the defaults throughout.
 */
#include "platform/settings_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/log.h"
#include "platform/folders.h"
#include "unit/temp_folder.h"

namespace {

struct Loaded {
    engine::Settings settings;
    std::vector<std::string> log;
};

// The caller must already hold a TempFolder, since the text is written to the path the game itself
// would use.
Loaded LoadFrom(const std::string& text) {
    const auto path = platform::SettingsPath();
    platform::EnsureFolder(path.parent_path());
    // The unnamed stream closes at the end of this statement, so the text is on disk before it is
    // loaded.
    std::ofstream(path) << text;
    Loaded loaded;
    auto old =
        engine::SetLogSink([&](engine::LogLevel, std::string_view line) { loaded.log.emplace_back(line); });
    loaded.settings = platform::LoadSettings(path);
    // The sink refers to a local of this function, so the old one must be back before it returns.
    engine::SetLogSink(old);
    return loaded;
}

TEST(SettingsFileTest, DefaultsAreExampleAddressesAndNoNewsHost) {
    test::TempFolder folder;
    const auto settings = platform::LoadSettings(platform::SettingsPath());
    EXPECT_EQ(platform::SettingsPath(), folder / "config/vellmoor/settings.toml");
    EXPECT_EQ(settings.newsHost, "");
    EXPECT_EQ(settings.analyticsKeyAndroid, "B8NC4LP2WQ7TZ5KD3RHM");
    // The .example domain is reserved and belongs to nobody, so a default address can never reach
    // a real site.
    for (const std::string* url : {&settings.websiteUrl, &settings.privacyPolicyUrl, &settings.storeReviewUrl,
                                   &settings.houseBannerUrl, &settings.feedbackAddress})
        EXPECT_NE(url->find(".example"), std::string::npos) << *url;
}

TEST(SettingsFileTest, FileOverridesKeyByKeyAndBadEntriesKeepTheirDefaults) {
    test::TempFolder folder;
    const engine::Settings defaults;
    const auto loaded = LoadFrom(R"(
loose = 1

[news]
host = "https://news.vellmoor.example"
colour = "blue"

[advertising]
video_game_id = 4242
banner_unit = 17

[links]
website = "https://elsewhere.example/"
)");
    EXPECT_EQ(loaded.settings.newsHost, "https://news.vellmoor.example");
    EXPECT_EQ(loaded.settings.videoGameId, 4242);
    EXPECT_EQ(loaded.settings.websiteUrl, "https://elsewhere.example/");
    EXPECT_EQ(loaded.settings.bannerUnitId, defaults.bannerUnitId) << "a number where text belongs";
    EXPECT_EQ(loaded.settings.feedbackAddress, defaults.feedbackAddress) << "untouched by the file";

    // An unknown key in a known table, a number for a text setting and a key outside any table
    // give one line each; the three good entries give none.
    EXPECT_EQ(loaded.log.size(), 3u) << "one line per bad entry";
    std::string all;
    for (const auto& line : loaded.log)
        all += line + "\n";
    for (const char* key : {"news.colour", "advertising.banner_unit", "loose"})
        EXPECT_NE(all.find(key), std::string::npos) << key;
}

TEST(SettingsFileTest, BrokenFileGivesTheDefaults) {
    test::TempFolder folder;
    // The table name is never closed, so the whole file fails to parse and is reported once, not
    // key by key.
    const auto loaded = LoadFrom("[news\nhost = ");
    EXPECT_EQ(loaded.settings.newsHost, "");
    EXPECT_EQ(loaded.log.size(), 1u);
}

}  // namespace
