/*
 * Checks that analytics events reach the disk as one JSON object per line, in a file that stays
 * within a size cap. Several sinks can share one log, each marking its lines with its own name.
 * The tests write through sinks or straight to the log and then read the file back as lines.
 */
#include "platform/analytics_log.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/time.h"
#include "unit/temp_folder.h"

namespace {

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(AnalyticsLogTest, EachEventIsOneLineOfJsonInTheStateFolder) {
    test::TempFolder folder;
    // 1767000000 seconds after the epoch is 2025-12-29T09:20:00Z, so the expected lines can be
    // written out in full.
    engine::Time::SetCalendar(
        [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1767000000)); });
    auto log = std::make_shared<platform::AnalyticsLog>(platform::AnalyticsPath());
    platform::AnalyticsSink session(log, "session");
    platform::AnalyticsSink engineSink(log, "engine");
    session.StartSession();
    engineSink.LogEvent("Game Version", {{"Version", "1.3.6.0"}});
    session.LogEvent("Level Results 007", {{"End State", "Won"}, {"Attempts", "3"}});
    // The calendar is global, so the fixed time is removed as soon as the last line is written.
    engine::Time::SetCalendar(nullptr);

    EXPECT_EQ(platform::AnalyticsPath(), folder / "state/vellmoor/analytics.jsonl");
    EXPECT_EQ(
        Lines(platform::AnalyticsPath()),
        (std::vector<std::string>{
            R"({"time":"2025-12-29T09:20:00Z","sink":"session","session":"start"})",
            R"({"time":"2025-12-29T09:20:00Z","sink":"engine","event":"Game Version","parameters":{"Version":"1.3.6.0"}})",
            R"({"time":"2025-12-29T09:20:00Z","sink":"session","event":"Level Results 007","parameters":{"End State":"Won","Attempts":"3"}})",
        }));
}

TEST(AnalyticsLogTest, TextIsEscapedSoEveryLineStaysValid) {
    struct Case {
        std::string text;
        std::string json;
    };
    // The nul case gives its length, 9, because a string built from the bare literal would end at
    // the zero byte. Valid UTF-8 passes unchanged, while each bad byte becomes U+FFFD, so the
    // overlong pair gives two.
    const Case cases[] = {
        {"plain", R"("plain")"},
        {"say \"hi\" \\ bye", R"("say \"hi\" \\ bye")"},
        {"two\nlines\ttab", R"("two\nlines\ttab")"},
        {std::string("nul\0bell\x07", 9), R"("nul\u0000bell\u0007")"},
        {"Türkçe ı 中文", "\"Türkçe ı 中文\""},
        {"bad \xFF byte \xC3", "\"bad \xEF\xBF\xBD byte \xEF\xBF\xBD\""},
        {"overlong \xC0\xAF", "\"overlong \xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::JsonString(c.text), c.json);
}

TEST(AnalyticsLogTest, FullFileIsRotatedOnceAndNeverGrowsPastTheCap) {
    test::TempFolder folder;
    const auto path = folder / "analytics.jsonl";
    // A line here takes a little over 90 bytes, so six fit and the 40 writes must rotate several
    // times.
    const std::uintmax_t cap = 600;
    {
        platform::AnalyticsLog log(path, cap);
        for (int i = 0; i < 40; ++i) {
            const engine::EventParameters parameters = {{"Index", std::to_string(i)}};
            log.Write("session", "Event", &parameters);
            // Checked after each write, because a later rotation would hide a file that had grown
            // too large for a while.
            ASSERT_LE(std::filesystem::file_size(path), cap);
        }
    }
    auto older = path;
    older += ".1";
    ASSERT_TRUE(std::filesystem::exists(older));
    EXPECT_LE(std::filesystem::file_size(older), cap);
    // Rotation keeps a single older file, so disk use stays within twice the cap.
    EXPECT_FALSE(std::filesystem::exists(folder / "analytics.jsonl.2"));
    const auto newest = Lines(path);
    ASSERT_FALSE(newest.empty());
    EXPECT_NE(newest.back().find("\"Index\":\"39\""), std::string::npos);

    // A later run goes on counting from the size already on disk.
    platform::AnalyticsLog again(path, cap);
    const engine::EventParameters parameters = {{"Index", "again"}};
    for (int i = 0; i < 10; ++i)
        again.Write("session", "Event", &parameters);
    EXPECT_LE(std::filesystem::file_size(path), cap);
}

}  // namespace
