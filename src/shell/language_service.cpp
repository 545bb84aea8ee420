/*
 * Ties the game's language names to the codes of its text catalogues and plugs that mapping into
 * the shared language service. Reads go from the active catalogue back to a name; changes go from
 * name to code, then to the localization, and are stored only once they succeed.
 */
#include "shell/language_service.h"

#include <utility>

#include "core/utils_analytics.h"
#include "core/utils_languages.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/preferences.h"

namespace Mox {

namespace {

namespace Utils = Common::Utils;

constexpr std::pair<std::string_view, std::string_view> Catalogues[] = {
    {Utils::LANG_ENGLISH, "en-us"},
    {Utils::LANG_FRENCH, "fr-fr"},
    {Utils::LANG_GERMAN, "de-de"},
    {Utils::LANG_SPANISH, "es-es"},
    {Utils::LANG_PORTUGUESE, "pt-br"},
    {Utils::LANG_ITALIAN, "it-it"},
    {Utils::LANG_TURKISH, "tr-tr"},
    {Utils::LANG_RUSSIAN, "ru-ru"},
    {Utils::LANG_CHINESE_SIMPLIFIED, "zh-cn"},
    {Utils::LANG_CHINESE_TRADITIONAL, "zh-tw"},
};

// A code outside the table, including an empty one, reads as English.
std::string LanguageOfCatalogue(std::string_view code) {
    for (const auto& [language, catalogue] : Catalogues)
        if (catalogue == code) return std::string(language);
    return std::string(Utils::LANG_ENGLISH);
}

bool Apply(std::string_view language) {
    const std::string code = CatalogueOfLanguage(language);
    if (code.empty()) return false;
    // Choosing the active language again counts as success without setting it anew, so the caller
    // still stores it.
    if (engine::Localization::Language() == code) return true;
    return engine::Localization::SetLanguage(code);
}

}  // namespace

std::string CatalogueOfLanguage(std::string_view language) {
    for (const auto& [name, catalogue] : Catalogues)
        if (name == language) return std::string(catalogue);
    // Empty means an unknown name, which Apply turns into a failure.
    return "";
}

void UseCatalogueLanguages(engine::Preferences* store) {
    Utils::LanguageService service;
    service.current = [] { return LanguageOfCatalogue(engine::Localization::Language()); };
    // The lambda keeps the raw pointer, so a non-null store must outlive the installed service.
    service.set = [store](const std::string& language) {
        if (!Apply(language)) {
            engine::LogWarning("no texts for the language " + language);
            return;
        }
        if (!store) return;
        store->SetString(LanguageKey, language);
        store->Flush();
    };
    Utils::SetLanguageService(std::move(service));

    const auto stored = store ? store->GetString(LanguageKey) : std::nullopt;
    // A stored name the game no longer has leaves the language as it is.
    if (stored && Apply(*stored)) return;
    // English is only applied when no language is active yet, and it isn't written to the store.
    if (engine::Localization::Language().empty()) Apply(Utils::LANG_ENGLISH);
}

}  // namespace Mox
