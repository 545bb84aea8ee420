#pragma once
/// The game's ten languages on the text catalogues, and the player's choice kept in the
/// preferences store: a restart speaks the language last chosen, whether the player picked it in
/// the settings or the first start took it from the device.

#include <string>
#include <string_view>

namespace engine {
class Preferences;
}  // namespace engine

namespace Mox {

/// The store's key of the chosen language.
inline constexpr std::string_view LanguageKey = "Language";

/// The catalogue of a language name ("German" is "de-de"); empty for a name the game lacks.
std::string CatalogueOfLanguage(std::string_view language);

/// Serves the game's language through the catalogues from now on and puts back the language
/// stored, if any. Without a store the choice lasts for the run only.
void UseCatalogueLanguages(engine::Preferences* store);

}  // namespace Mox
