/*
 * Exercises the preference store against real database files: values wait in memory until a flush,
 * which stores all of them or none, and each test reopens or inspects the file to see what was
 * really kept. A file that is no database is moved aside and replaced by a fresh one. The lock
 * that keeps two copies off one save and the choice of folders are checked here too.
 */
#include "platform/sqlite_preferences.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/log.h"
#include "platform/folders.h"
#include "platform/instance_lock.h"
#include "unit/temp_folder.h"

namespace {

using platform::SqlitePreferences;

class PreferencesTest : public ::testing::Test {
  protected:
    // Must stay above the path: members are initialised in order, and the path resolves inside
    // this folder only once it exists.
    test::TempFolder folder;
    std::filesystem::path path = platform::PreferencesPath();
};

TEST_F(PreferencesTest, LivesInTheDataFolderAndKeepsValuesAcrossRuns) {
    EXPECT_EQ(path, folder / "data/vellmoor/preferences.db");
    {
        auto prefs = SqlitePreferences::Open(path);
        ASSERT_NE(prefs, nullptr);
        prefs->SetString("PlayerSave", "<PlayerSave />");
        prefs->SetInt("PlayerData.Diamonds", 750);
        prefs->SetInt("Gone", 1);
        EXPECT_EQ(prefs->GetInt("PlayerData.Diamonds"), 750) << "pending values read back before the flush";
        ASSERT_TRUE(prefs->Flush());
        // Deleting waits for a flush like any other change, so the key leaves the file with the
        // next one.
        prefs->DeleteKey("Gone");
        // Despite its name and value this key is stored, by the flush that follows. Only the one
        // set after that flush is lost when the store closes.
        prefs->SetString("Unflushed", "lost");
        ASSERT_TRUE(prefs->Flush());
        prefs->SetString("NeverFlushed", "x");
    }
    auto prefs = SqlitePreferences::Open(path);
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->GetString("PlayerSave"), "<PlayerSave />");
    EXPECT_EQ(prefs->GetInt("PlayerData.Diamonds"), 750);
    // The same entry reads as a number or as text, while text that is no number gives no integer.
    EXPECT_EQ(prefs->GetString("PlayerData.Diamonds"), "750");
    EXPECT_EQ(prefs->GetInt("PlayerSave"), std::nullopt) << "text is not an integer";
    EXPECT_FALSE(prefs->HasKey("Gone"));
    EXPECT_TRUE(prefs->HasKey("Unflushed"));
    EXPECT_FALSE(prefs->HasKey("NeverFlushed"));
}

TEST_F(PreferencesTest, FailedFlushWritesNothingAndKeepsTheOldValues) {
    auto prefs = SqlitePreferences::Open(path);
    ASSERT_NE(prefs, nullptr);
    prefs->SetString("A", "old");
    prefs->SetString("Z", "old");
    ASSERT_TRUE(prefs->Flush());
    {
        // A write that fails halfway, after "A" (keys are written in order) and before "Z".
        auto db = platform::SqliteDatabase::Open(path);
        // Set up through a second connection, which closes at the end of the block. The trigger
        // aborts the insert of "M" alone, so "A" has already been written when the flush fails and
        // has to be rolled back.
        ASSERT_TRUE(
            db->Execute("CREATE TRIGGER full BEFORE INSERT ON preferences WHEN NEW.key = 'M' "
                        "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    }
    prefs->SetString("A", "new");
    prefs->SetString("M", "new");
    prefs->SetString("Z", "new");
    EXPECT_FALSE(prefs->Flush());
    // The failed flush also drops the pending values; otherwise this would still read "new".
    EXPECT_EQ(prefs->GetString("A"), "old") << "reads return what is stored after a failure";
    EXPECT_FALSE(prefs->HasKey("M"));

    // Closed first, so that the values below come from the file and not from this object's memory.
    prefs.reset();
    auto reopened = SqlitePreferences::Open(path);
    EXPECT_EQ(reopened->GetString("A"), "old");
    EXPECT_EQ(reopened->GetString("Z"), "old");
    EXPECT_FALSE(reopened->HasKey("M"));
}

TEST_F(PreferencesTest, UnreadableFileIsKeptAsideAndTheGameStartsFresh) {
    platform::EnsureFolder(path.parent_path());
    std::ofstream(path) << "this was never a database, but somebody may want it back";
    std::vector<std::string> lines;
    auto old = engine::SetLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    auto prefs = SqlitePreferences::Open(path);
    // Restored before the checks, as the sink writes to a local vector.
    engine::SetLogSink(old);

    ASSERT_NE(prefs, nullptr);
    EXPECT_FALSE(prefs->HasKey("PlayerSave"));
    prefs->SetInt("PlayerData.Diamonds", 5);
    EXPECT_TRUE(prefs->Flush());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("unreadable"), std::string::npos);

    int kept = 0;
    // The name set aside ends in a varying part, so it is found by its beginning. Exactly one copy
    // may exist, with its bytes unchanged.
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
        if (entry.path().filename().string().starts_with("preferences.db.unreadable-")) {
            ++kept;
            std::ifstream in(entry.path());
            // The extra parentheses keep this from being read as the declaration of a function.
            std::string text((std::istreambuf_iterator<char>(in)), {});
            EXPECT_EQ(text, "this was never a database, but somebody may want it back");
        }
    }
    EXPECT_EQ(kept, 1);
}

TEST_F(PreferencesTest, SecondCopyOfTheGameIsRefusedUntilTheFirstLetsGo) {
    const auto dataFolder = platform::DataFolder();
    auto first = platform::InstanceLock::Acquire(dataFolder);
    ASSERT_TRUE(first.has_value());
    // Refused even within the same process, so the lock belongs to its holder and not to the
    // process.
    EXPECT_FALSE(platform::InstanceLock::Acquire(dataFolder).has_value());
    first.reset();
    EXPECT_TRUE(platform::InstanceLock::Acquire(dataFolder).has_value());
}

TEST(FoldersTest, FollowTheXdgVariablesAndFallBackUnderHome) {
    test::TempFolder folder;
    EXPECT_EQ(platform::StateFolder(), folder / "state/vellmoor");
    EXPECT_EQ(platform::ConfigFolder(), folder / "config/vellmoor");
    // The XDG rules accept absolute paths only, so a relative one counts as unset and the folder
    // under HOME is used.
    setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(platform::DataFolder(), std::filesystem::path(home) / ".local/share/vellmoor");
}

}  // namespace
