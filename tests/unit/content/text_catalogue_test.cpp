// The ten built text catalogues must agree with each other: the same keys, the same placeholders
// and markup in every entry, no empty or untranslated text, and only characters the game's fonts
// can draw.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Catalogue = std::map<std::string, std::string>;

constexpr std::array kLanguages{"en-us", "fr-fr", "de-de", "es-es", "pt-br",
                                "it-it", "tr-tr", "ru-ru", "zh-cn", "zh-tw"};

// Entries that hold proper names or a language's own name, written the same way everywhere.
constexpr std::array kSameInEveryLanguage{"Language/English",
                                          "Language/French",
                                          "Language/German",
                                          "Language/Spanish",
                                          "Language/Portuguese",
                                          "Language/Italian",
                                          "Language/Turkish",
                                          "Language/Russian",
                                          "Language/ChineseSimplified",
                                          "Language/ChineseTraditional",
                                          "Label/GameName",
                                          "Credits/Libraries_Names",
                                          "Credits/Fonts_Names"};

std::uint32_t ReadWord(const std::string& bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (int i = 3; i >= 0; --i)
        word = word << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return word;
}

std::string ReadString(const std::string& bytes, std::size_t table, std::uint32_t index) {
    const auto length = ReadWord(bytes, table + 8 * index);
    const auto offset = ReadWord(bytes, table + 8 * index + 4);
    return bytes.substr(offset, length);
}

// Reads a compiled catalogue; the header entry (empty key) is left out.
Catalogue LoadCatalogue(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() < 20 || ReadWord(bytes, 0) != 0x950412de) return {};
    Catalogue catalogue;
    const auto count = ReadWord(bytes, 8);
    for (std::uint32_t i = 0; i < count; ++i) {
        auto key = ReadString(bytes, ReadWord(bytes, 12), i);
        if (!key.empty()) catalogue[key] = ReadString(bytes, ReadWord(bytes, 16), i);
    }
    return catalogue;
}

// The built content: the compiled catalogues and the fonts as they ship.
std::filesystem::path ContentFolder() {
    const char* root = std::getenv("VELLMOOR_CONTENT");
    return root ? root : "content";
}

std::map<std::string, Catalogue>& Catalogues() {
    static std::map<std::string, Catalogue> all = [] {
        std::map<std::string, Catalogue> loaded;
        for (const char* code : kLanguages) {
            loaded[code] = LoadCatalogue(ContentFolder() / "locale" / (std::string(code) + ".mo"));
        }
        return loaded;
    }();
    return all;
}

// Everything a translation has to carry over unchanged: placeholders and markup tags, in order.
std::vector<std::string> Tokens(const std::string& text) {
    static const std::regex token(R"(\[[A-Z]\]|<[^>]*>)");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator();
         ++it) {
        found.push_back(it->str());
    }
    return found;
}

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k) {
            code = code << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        out.push_back(code);
        i += extra + 1;
    }
    return out;
}

bool IsChinese(std::string_view code) {
    return code.starts_with("zh-");
}

// A single word may rightly read the same in two languages ("Menu", "Troll", "Version [X]"); a
// phrase may not. Placeholders and markup are not words.
bool IsPhrase(const std::string& text) {
    static const std::regex token(R"(\[[A-Z]\]|<[^>]*>)");
    int words = 0;
    bool inWord = false;
    for (unsigned char c : std::regex_replace(text, token, " ")) {
        const bool letter = std::isalpha(c) || c >= 0x80;
        if (letter && !inWord) ++words;
        inWord = letter;
    }
    return words >= 2;
}

TEST(TextCatalogues, AllTenAreBuiltAndAgreeOnKeys) {
    const auto& english = Catalogues().at("en-us");
    ASSERT_GT(english.size(), 400u) << "the English catalogue is missing or nearly empty";
    for (const char* code : kLanguages) {
        const auto& other = Catalogues().at(code);
        for (const auto& [key, text] : english)
            EXPECT_TRUE(other.contains(key)) << code << " lacks " << key;
        for (const auto& [key, text] : other)
            EXPECT_TRUE(english.contains(key)) << code << " adds " << key;
    }
}

TEST(TextCatalogues, EveryEntryKeepsPlaceholdersAndMarkup) {
    const auto& english = Catalogues().at("en-us");
    for (const char* code : kLanguages) {
        for (const auto& [key, text] : Catalogues().at(code)) {
            EXPECT_FALSE(text.empty()) << code << " " << key << " is empty";
            const auto source = english.find(key);
            if (source == english.end()) continue;
            EXPECT_EQ(Tokens(text), Tokens(source->second)) << code << " " << key << ": " << text;
        }
    }
}

TEST(TextCatalogues, TranslationsLeaveNoEnglishInPlace) {
    const auto& english = Catalogues().at("en-us");
    for (const char* code : kLanguages) {
        if (std::string_view(code) == "en-us") continue;
        for (const auto& [key, text] : Catalogues().at(code)) {
            const bool sameEverywhere = std::find(kSameInEveryLanguage.begin(), kSameInEveryLanguage.end(),
                                                  key) != kSameInEveryLanguage.end();
            const auto source = english.find(key);
            if (source == english.end()) continue;
            if (sameEverywhere) {
                EXPECT_EQ(text, source->second) << code << " " << key << " must read as in English";
            } else if (IsPhrase(text)) {
                EXPECT_NE(text, source->second) << code << " " << key << " is still English";
            }
        }
    }
}

// The credits' list of libraries wraps only between names: the words inside a name and the
// separator after it are held together by no-break spaces, so no line starts with a separator
// or with half a name.
TEST(TextCatalogues, TheLibrariesListBreaksOnlyBetweenNames) {
    for (const char* code : kLanguages) {
        const std::string& list = Catalogues().at(code).at("Credits/Libraries_Names");
        std::size_t start = 0;
        while (start < list.size()) {
            const std::size_t space = list.find(' ', start);
            const std::string piece = list.substr(start, space - start);
            EXPECT_FALSE(piece.starts_with("\u00b7")) << code << ": a line could start with the separator";
            if (space != std::string::npos) {
                EXPECT_TRUE(piece.ends_with("\u00a0\u00b7"))
                    << code << ": \"" << piece << "\" could end a line";
            }
            start = space == std::string::npos ? list.size() : space + 1;
        }
    }
}

// A number keeps its percent sign and its unit of seconds on its line: "50 %" and "3 s" are held
// together by a no-break space, so that no line starts with "%" or "s".
TEST(TextCatalogues, ANumberKeepsItsPercentSignAndItsSeconds) {
    const std::regex apart("[0-9] (%|s\\b|sn\\b)");
    for (const char* code : kLanguages)
        for (const auto& [key, text] : Catalogues().at(code))
            EXPECT_FALSE(std::regex_search(text, apart)) << code << " " << key << ": " << text;
}

// The game is played by taps, and each language has one word for a tap: no text asks the player to
// press or click instead.
TEST(TextCatalogues, ATapIsCalledByTheSameWordEverywhere) {
    const std::pair<const char*, std::regex> otherWords[] = {
        {"en-us", std::regex("[Pp]ress|[Cc]lick")},
        {"de-de", std::regex("[Kk]lick|[Dd]rück")},
        {"ru-ru", std::regex("Нажм|нажм|Кликн|кликн|Тапн|тапн")},
    };
    for (const auto& [code, other] : otherWords)
        for (const auto& [key, text] : Catalogues().at(code))
            EXPECT_FALSE(std::regex_search(text, other)) << code << " " << key << ": " << text;
}

// Turkish hangs an apostrophe suffix on proper names only: a text that sends the player to a
// button names the button ("Satın Al düğmesine dokun"), it does not inflect its caption
// ("Satın Al'a dokun").
TEST(TextCatalogues, TurkishInflectsNoButtonCaption) {
    const Catalogue& turkish = Catalogues().at("tr-tr");
    for (const char* caption :
         {"Menu/Upgrades", "Upgrade/Buy", "Label/Play", "Menu/Settings", "Label/Encyclopedia"}) {
        const auto found = turkish.find(caption);
        ASSERT_NE(found, turkish.end()) << caption;
        for (const auto& [key, text] : turkish)
            EXPECT_EQ(text.find(found->second + "'"), std::string::npos) << key << ": " << text;
    }
}

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using Font = std::unique_ptr<TTF_Font, FontCloser>;

// A language's name on its settings button is drawn in that language's own font.
bool NeedsChineseFont(std::string_view catalogue, std::string_view key) {
    if (key.starts_with("Language/")) return key.starts_with("Language/Chinese");
    return IsChinese(catalogue);
}

void CheckGlyphs() {
    // The Chinese face ships cut down to the game's characters, so this checks the cut as well.
    const Font latin(TTF_OpenFont((ContentFolder() / "fonts/Lato-Black.ttf").c_str(), 30));
    const Font chinese(TTF_OpenFont((ContentFolder() / "fonts/wqy-microhei.ttf").c_str(), 30));
    ASSERT_TRUE(latin && chinese) << TTF_GetError();
    for (const char* code : kLanguages) {
        for (const auto& [key, text] : Catalogues().at(code)) {
            TTF_Font* font = NeedsChineseFont(code, key) ? chinese.get() : latin.get();
            for (char32_t c : DecodeUtf8(text)) {
                if (c == U'\n') continue;
                EXPECT_TRUE(TTF_GlyphIsProvided32(font, c))
                    << code << " " << key << ": U+" << std::hex << static_cast<std::uint32_t>(c);
            }
        }
    }
}

// The fonts close before the library shuts down.
TEST(TextCatalogues, EveryCharacterIsInTheGameFonts) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    CheckGlyphs();
    TTF_Quit();
}

}  // namespace
