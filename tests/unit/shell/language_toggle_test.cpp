/*
 * Walks the language toggle through a full round and checks that an unknown name is returned
 * unchanged.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "core/utils_languages.h"
#include "shell/services/language_toggle_script.h"

namespace {

namespace Utils = Mox::Common::Utils;

TEST(LanguageToggle, GoesRoundTheTenLanguagesAndLeavesAnyOtherAlone) {
    // Starting with English makes round[n] the language after n presses, so ten steps fill indices
    // 0 to 10 and the last must be English again.
    std::vector<std::string_view> round{Utils::LANG_ENGLISH};
    for (int step = 0; step < 10; ++step)
        round.push_back(LanguageToggleScript::NextLanguage(round.back()));
    EXPECT_EQ(round[1], Utils::LANG_FRENCH);
    EXPECT_EQ(round[6], Utils::LANG_RUSSIAN);
    EXPECT_EQ(round[7], Utils::LANG_TURKISH);
    EXPECT_EQ(round[9], Utils::LANG_CHINESE_TRADITIONAL);
    EXPECT_EQ(round[10], Utils::LANG_ENGLISH);
    EXPECT_EQ(LanguageToggleScript::NextLanguage("Klingon"), "Klingon");
}

}  // namespace
