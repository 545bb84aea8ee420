/*
 * Maps names in two steps, each a search through a small table: the device's language name to the
 * localisation service's name, and that name to a short code. "Portuguese" thus leads to
 * "Portuguese (Brazil)" and then "PT-BR".
 */
#include "core/utils_languages.h"

#include <utility>

#include "core/utils_analytics.h"

namespace Mox::Common::Utils {

// The result views a constant with static lifetime, so callers may keep it.
std::string_view LanguageForSystemLanguage(std::string_view systemLanguage) {
    static constexpr std::pair<std::string_view, std::string_view> Languages[] = {
        {"Chinese", LANG_CHINESE_SIMPLIFIED},
        {"ChineseSimplified", LANG_CHINESE_SIMPLIFIED},
        {"ChineseTraditional", LANG_CHINESE_TRADITIONAL},
        {"French", LANG_FRENCH},
        {"German", LANG_GERMAN},
        {"Italian", LANG_ITALIAN},
        {"Portuguese", LANG_PORTUGUESE},
        {"Russian", LANG_RUSSIAN},
        {"Spanish", LANG_SPANISH},
        {"Turkish", LANG_TURKISH},
    };
    for (const auto& [system, language] : Languages) {
        // The match is exact, case included; anything else falls through to English.
        if (system == systemLanguage) return language;
    }
    return LANG_ENGLISH;
}

std::string GetCurrentLanguageCode() {
    static constexpr std::pair<std::string_view, std::string_view> Codes[] = {
        {LANG_ENGLISH, "EN-US"},
        {LANG_FRENCH, "FR-FR"},
        {LANG_GERMAN, "DE-DE"},
        {LANG_ITALIAN, "IT-IT"},
        {LANG_SPANISH, "ES-ES"},
        {LANG_PORTUGUESE, "PT-BR"},
        {LANG_CHINESE_SIMPLIFIED, "ZH-CN"},
        {LANG_CHINESE_TRADITIONAL, "ZH-TW"},
        {LANG_TURKISH, "TU-TU"},
        {LANG_RUSSIAN, "RU-RU"},
    };
    // Asks the service on each call, so a language change shows at once.
    const std::string current = CurrentLanguage();
    for (const auto& [language, code] : Codes) {
        if (language == current) return std::string(code);
    }
    return "EN-US";
}

}  // namespace Mox::Common::Utils
