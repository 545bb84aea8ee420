/*
 * Moves the game to the next language in a fixed ring when the back key is pressed in a test
 * build. Each press reads the current language, looks up its successor and stores it only if it
 * differs, so nothing is remembered here between presses.
 */
#include "shell/services/language_toggle_script.h"

#include <array>

#include "core/utils_analytics.h"
#include "core/utils_developer_switches.h"
#include "core/utils_languages.h"
#include "core/utils_setup.h"
#include "engine/input.h"

namespace {

namespace Utils = Mox::Common::Utils;

constexpr std::array<std::string_view, 10> Round{
    Utils::LANG_ENGLISH,
    Utils::LANG_FRENCH,
    Utils::LANG_GERMAN,
    Utils::LANG_SPANISH,
    Utils::LANG_PORTUGUESE,
    Utils::LANG_ITALIAN,
    Utils::LANG_RUSSIAN,
    Utils::LANG_TURKISH,
    Utils::LANG_CHINESE_SIMPLIFIED,
    Utils::LANG_CHINESE_TRADITIONAL,
};

}  // namespace

std::string_view LanguageToggleScript::NextLanguage(std::string_view current) {
    // The modulo closes the ring: at i = 9, (9 + 1) % 10 = 0 leads from the last entry back to the
    // first.
    for (std::size_t i = 0; i < Round.size(); ++i)
        if (Round[i] == current) return Round[(i + 1) % Round.size()];
    return current;
}

void LanguageToggleScript::ToggleLanguage() {
    const std::string current = Utils::CurrentLanguage();
    const std::string_view next = NextLanguage(current);
    if (next != current) Utils::SetCurrentLanguage(std::string(next));
}

void LanguageToggleScript::Update() {
    // In test builds the back key steps to the next language.
    if (Utils::TestMode && engine::Input::BackPressed()) ToggleLanguage();
}
