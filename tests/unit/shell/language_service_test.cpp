/*
 * Checks how the catalogue languages tie the game's current language to the localization texts and
 * a preference store. UseCatalogueLanguages installs the service and applies a stored choice;
 * SetCurrentLanguage then switches the texts and writes the choice back. The language and the
 * service are process-wide, so the fixture starts and ends in English.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/utils_analytics.h"
#include "core/utils_languages.h"
#include "engine/localization.h"
#include "engine/memory_preferences.h"
#include "shell/language_service.h"

namespace {

namespace Utils = Mox::Common::Utils;

class LanguageServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* content = std::getenv("VELLMOOR_CONTENT");
        // A fatal failure in SetUp keeps the test body from running without its texts.
        ASSERT_NE(content, nullptr);
        engine::Localization::SetFolder(std::string(content) + "/locale");
        ASSERT_TRUE(engine::Localization::SetLanguage("en-us"));
    }
    void TearDown() override {
        // Without this reset the next test would inherit the service and the last language,
        // Turkish after the first test.
        Utils::SetLanguageService({});
        engine::Localization::SetLanguage("en-us");
    }
    engine::MemoryPreferences store;
};

TEST_F(LanguageServiceTest, TheChosenLanguageIsStoredAndComesBackAfterARestart) {
    Mox::UseCatalogueLanguages(&store);
    EXPECT_EQ(Utils::CurrentLanguage(), Utils::LANG_ENGLISH);
    Utils::SetCurrentLanguage(std::string(Utils::LANG_TURKISH));
    EXPECT_EQ(engine::Localization::Language(), "tr-tr");
    EXPECT_EQ(Utils::CurrentLanguage(), Utils::LANG_TURKISH);

    // A restart: the texts start in English and the stored choice is put back.
    engine::MemoryPreferences reopened;
    // Only the stored value crosses into the new store, so Turkish can come back from nowhere
    // else.
    reopened.SetString(Mox::LanguageKey, *store.GetString(Mox::LanguageKey));
    ASSERT_TRUE(reopened.Flush());
    engine::Localization::SetLanguage("en-us");
    Mox::UseCatalogueLanguages(&reopened);
    EXPECT_EQ(engine::Localization::Language(), "tr-tr");
}

TEST_F(LanguageServiceTest, UnknownNamesChangeNothing) {
    store.SetString(Mox::LanguageKey, "Klingon");
    Mox::UseCatalogueLanguages(&store);
    EXPECT_EQ(engine::Localization::Language(), "en-us");
    Utils::SetCurrentLanguage("Esperanto");
    EXPECT_EQ(engine::Localization::Language(), "en-us");
    // The unknown stored name is neither applied nor erased, and the refused "Esperanto" does not
    // replace it.
    EXPECT_EQ(*store.GetString(Mox::LanguageKey), "Klingon") << "nothing new was stored";
}

}  // namespace
