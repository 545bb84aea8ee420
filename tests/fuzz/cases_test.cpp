// Replays every text that once broke a reader or the markup, kept under cases/<check>/.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "checks.h"
#include "engine/log.h"

namespace {

using Check = std::string (*)(std::string_view);

// Feeds each file in the folder to the check; a failure names its file and the loop goes on to the
// rest.
void ReplayAll(const char* folder, Check check) {
    const std::filesystem::path root = std::filesystem::path(FUZZ_CASES) / folder;
    // Silences the log during the replay; the sink handed back here is put in place again
    // afterwards.
    auto old = engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        // Binary mode keeps line endings and odd bytes exactly as stored.
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(check(text), "") << entry.path().filename();
        ++replayed;
    }
    engine::SetLogSink(old);
    // Without this an empty folder would pass, having tested nothing.
    EXPECT_GT(replayed, 0) << "no cases in " << root;
}

TEST(FuzzCases, CampaignRecords) {
    ReplayAll("player_save", fuzz_checks::PlayerSaveText);
}

TEST(FuzzCases, Profiles) {
    ReplayAll("player_data", fuzz_checks::PlayerDataText);
}

TEST(FuzzCases, TextMarkup) {
    ReplayAll("text_markup", fuzz_checks::TextMarkup);
}

// The order lists run against a fixed collection, the XML files against an order built from their
// own items.
TEST(FuzzCases, NewsFiles) {
    ReplayAll("news_order", fuzz_checks::NewsOrderText);
    ReplayAll("news_xml", fuzz_checks::NewsXmlText);
}

}  // namespace
