/*
 * Starts the services three times over one save: a first copy that stores a value, a second that
 * must be refused while the first lives, and a third that must find the value once the first is
 * gone.
 */
#include "platform/services.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/folders.h"
#include "platform/settings_file.h"
#include "platform/sqlite_preferences.h"
#include "unit/temp_folder.h"

namespace {

TEST(ServicesTest, SecondCopyLeavesWithOneLineBeforeTouchingTheSave) {
    test::TempFolder folder;
    // The stream below creates a file but not its folder.
    platform::EnsureFolder(platform::ConfigFolder());
    std::ofstream(platform::SettingsPath()) << "[news]\nhost = \"https://news.vellmoor.example\"\n";

    std::string whyNot;
    auto first = platform::StartServices(folder / "content", whyNot);
    ASSERT_NE(first, nullptr) << whyNot;
    EXPECT_EQ(first->settings.newsHost, "https://news.vellmoor.example");
    first->preferences->SetInt("PlayerData.Diamonds", 12);
    ASSERT_TRUE(first->preferences->Flush());
    first->Poll();

    // Taken after the first copy's last write, so any change seen later would come from the
    // refused start.
    const auto savedAt = std::filesystem::last_write_time(platform::PreferencesPath());
    auto second = platform::StartServices(folder / "content", whyNot);
    EXPECT_EQ(second, nullptr);
    EXPECT_NE(whyNot.find("already running"), std::string::npos);
    EXPECT_EQ(whyNot.find('\n'), std::string::npos);
    EXPECT_EQ(std::filesystem::last_write_time(platform::PreferencesPath()), savedAt);

    // Destroying the first copy frees the save for the next start.
    first.reset();
    auto later = platform::StartServices(folder / "content", whyNot);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->preferences->GetInt("PlayerData.Diamonds"), 12);
}

}  // namespace
