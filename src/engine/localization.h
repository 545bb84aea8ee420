#pragma once
/// Texts by term key ("Label/Wave") in the current language. Each language is one compiled
/// catalogue, "<code>.mo", in the locale folder. Changing the language raises Changed, and every
/// label that shows a term sets its text again.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"

namespace engine {

class Localization {
  public:
    /// Remembers the folder of the catalogues and lists the languages found there.
    static void SetFolder(const std::string& folder);
    static std::vector<std::string> Languages();

    /// Loads the catalogue of that language ("fr-fr"). Returns false, keeping the current one, when it
    /// cannot be read.
    static bool SetLanguage(std::string_view code);
    static const std::string& Language();

    /// The text of a term in the current language. A missing term is logged once and gives nullopt.
    static std::optional<std::string> Translate(std::string_view term);
    /// The text of a term, or the key itself when it is missing.
    static std::string Text(std::string_view term);
    static bool Has(std::string_view term);
    static std::vector<std::string> Terms();

    /// Upper case as the current language writes it (the Turkish dotted i, Cyrillic, Greek, Latin).
    static std::string Upper(std::string_view text);
    static std::string Upper(std::string_view text, std::string_view language);
    /// The mark between the whole and the fraction of a number in the current language: a point
    /// in English and Chinese, a comma in the others.
    static std::string_view DecimalMark();

    static inline Event<> Changed;

    /// Reads a compiled catalogue into pairs of key and text. False when the file is not one.
    static bool ReadCatalogue(const std::string& path,
                              std::vector<std::pair<std::string, std::string>>& entries);
};

/// UTF-8 to code points and back; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
