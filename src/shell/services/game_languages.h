#pragma once
/// The ten languages the game speaks, and the link between the language the game's code talks
/// about ("German") and the text catalogue that holds it ("de-de"). The language the player
/// chose is written to the store as soon as it changes, so that the next start opens in it.

#include <array>
#include <string_view>

#include "core/utils_languages.h"

namespace engine {
class Preferences;
}

namespace Mox {

struct GameLanguage {
    std::string_view name;       // as the shared state knows it
    std::string_view catalogue;  // the file of its texts
    std::string_view ownName;    // the term of its name in its own words and script
};

namespace Languages = Common::Utils;

/// In the order the settings window lists them.
inline constexpr std::array<GameLanguage, 10> GameLanguages{{
    {Languages::LANG_ENGLISH, "en-us", "Language/English"},
    {Languages::LANG_FRENCH, "fr-fr", "Language/French"},
    {Languages::LANG_GERMAN, "de-de", "Language/German"},
    {Languages::LANG_SPANISH, "es-es", "Language/Spanish"},
    {Languages::LANG_PORTUGUESE, "pt-br", "Language/Portuguese"},
    {Languages::LANG_ITALIAN, "it-it", "Language/Italian"},
    {Languages::LANG_TURKISH, "tr-tr", "Language/Turkish"},
    {Languages::LANG_RUSSIAN, "ru-ru", "Language/Russian"},
    {Languages::LANG_CHINESE_SIMPLIFIED, "zh-cn", "Language/ChineseSimplified"},
    {Languages::LANG_CHINESE_TRADITIONAL, "zh-tw", "Language/ChineseTraditional"},
}};

/// Where the chosen language is kept between runs.
inline constexpr std::string_view LanguageKey = "Settings.Language";

/// The language of a name, or of a catalogue; null for neither.
const GameLanguage* FindLanguage(std::string_view nameOrCatalogue);

/// Hands the shared state its language service over the catalogues and the store, and opens the
/// language the player had last (kept in the store), else keeps the texts already loaded, else
/// English. Without a store the choice lasts only for the run.
void StartGameLanguages(engine::Preferences* store);

}  // namespace Mox
