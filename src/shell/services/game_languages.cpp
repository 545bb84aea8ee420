/*
 * Links the game's language names to text catalogues through one fixed table: the start-up call
 * installs a getter and a setter, then opens the stored language. Later choices go through the
 * setter, which loads the texts first and writes the store afterwards.
 */
#include "shell/services/game_languages.h"

#include <string>

#include "core/utils_analytics.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/preferences.h"

namespace Mox {

const GameLanguage* FindLanguage(std::string_view nameOrCatalogue) {
    for (const GameLanguage& language : GameLanguages)
        if (language.name == nameOrCatalogue || language.catalogue == nameOrCatalogue) return &language;
    return nullptr;
}

namespace {

std::string LoadedLanguage() {
    // The engine reports a catalogue such as "de-de", which the lookup turns back into the table's
    // name; an empty or unlisted catalogue reads as English.
    const GameLanguage* loaded = FindLanguage(engine::Localization::Language());
    return std::string(loaded ? loaded->name : Languages::LANG_ENGLISH);
}

// Only a language whose texts could be read is recorded, so that a damaged catalogue never
// leaves the next start without words.
void ChooseLanguage(engine::Preferences* store, const std::string& name) {
    const GameLanguage* language = FindLanguage(name);
    if (!language) {
        engine::LogError("there is no language called " + name);
        return;
    }
    if (!engine::Localization::SetLanguage(language->catalogue)) return;
    if (!store) return;
    store->SetString(LanguageKey, language->name);
    if (!store->Flush()) engine::LogError("the chosen language could not be stored");
}

}  // namespace

void StartGameLanguages(engine::Preferences* store) {
    // The setter keeps the raw store pointer, so a non-null store must outlive the installed
    // service.
    Languages::SetLanguageService(
        {LoadedLanguage, [store](const std::string& name) { ChooseLanguage(store, name); }});
    const auto kept = store ? store->GetString(LanguageKey) : std::nullopt;
    // A stored value that matches no table entry counts as no choice, so texts already loaded
    // stay.
    const GameLanguage* language = kept ? FindLanguage(*kept) : nullptr;
    if (language && engine::Localization::Language() != language->catalogue)
        engine::Localization::SetLanguage(language->catalogue);
    else if (!language && engine::Localization::Language().empty())
        engine::Localization::SetLanguage(GameLanguages[0].catalogue);
}

}  // namespace Mox
