#pragma once
/// The ten languages of the game, by the names the localisation service uses.

#include <string>
#include <string_view>

namespace Mox::Common::Utils {

inline constexpr std::string_view LANG_ENGLISH = "English (United States)";
inline constexpr std::string_view LANG_FRENCH = "French (France)";
inline constexpr std::string_view LANG_GERMAN = "German";
inline constexpr std::string_view LANG_SPANISH = "Spanish";
inline constexpr std::string_view LANG_PORTUGUESE = "Portuguese (Brazil)";
inline constexpr std::string_view LANG_ITALIAN = "Italian";
inline constexpr std::string_view LANG_TURKISH = "Turkish";
inline constexpr std::string_view LANG_RUSSIAN = "Russian";
inline constexpr std::string_view LANG_CHINESE_SIMPLIFIED = "Chinese (Simplified)";
inline constexpr std::string_view LANG_CHINESE_TRADITIONAL = "Chinese (Traditional)";

/// The language a first start picks from the device's system language.
std::string_view LanguageForSystemLanguage(std::string_view systemLanguage);
/// The code in the file names of the news pictures.
std::string GetCurrentLanguageCode();

}  // namespace Mox::Common::Utils
