/*
 * Keeps the texts of one language in a process-wide catalogue, answers lookups by key, and
 * upper-cases text by way of code points. SetLanguage reads a whole file through ReadCatalogue
 * before it touches the current texts, so a failed load changes nothing. SetFolder has to come
 * first, because both Languages and SetLanguage look in that folder. The catalogue has no lock, so
 * calls from different threads must not overlap.
 */
#include "engine/localization.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "engine/log.h"

namespace engine {
namespace {

struct Catalogue {
    std::string folder;
    std::string language;
    std::unordered_map<std::string, std::string> texts;
};

Catalogue& Current() {
    static Catalogue catalogue;
    return catalogue;
}

// Copies with memcpy because the position need not be aligned. The caller makes sure that four
// bytes are there.
std::uint32_t Read32(const std::string& data, std::size_t at, bool swap) {
    std::uint32_t v = 0;
    std::memcpy(&v, data.data() + at, 4);
    return swap ? __builtin_bswap32(v) : v;
}

}  // namespace

bool Localization::ReadCatalogue(const std::string& path,
                                 std::vector<std::pair<std::string, std::string>>& entries) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The fixed header takes 28 bytes, so past this check the reads at 0, 8, 12 and 16 stay inside
    // the data.
    if (data.size() < 28) return false;
    std::uint32_t magic = Read32(data, 0, false);
    // The magic number read backwards means the file was written in the other byte order, and
    // every later number has to be swapped.
    bool swap = magic == 0xde120495u;
    if (magic != 0x950412deu && !swap) return false;
    std::uint32_t count = Read32(data, 8, swap), originals = Read32(data, 12, swap),
                  translations = Read32(data, 16, swap);
    // Fetches one string through its table row of 8 bytes, length first and then offset: row 2 of
    // a table at 28 starts at 28 + 16 = 44. Both the row and the string it points to must lie
    // within the file.
    auto entry = [&](std::uint32_t table, std::uint32_t i, std::string& out) {
        std::size_t at = static_cast<std::size_t>(table) + 8ull * i;
        if (at + 8 > data.size()) return false;
        std::uint32_t length = Read32(data, at, swap), offset = Read32(data, at + 4, swap);
        if (static_cast<std::size_t>(offset) + length > data.size()) return false;
        out.assign(data, offset, length);
        return true;
    };
    // Cleared only once the header is accepted. A bad row further on returns false with the
    // earlier pairs still in the list, so callers must not use the entries after a failure.
    entries.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string key, text;
        if (!entry(originals, i, key) || !entry(translations, i, text)) return false;
        if (key.empty()) continue;  // the header
        entries.emplace_back(std::move(key), std::move(text));
    }
    return true;
}

void Localization::SetFolder(const std::string& folder) {
    Current().folder = folder;
}

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> codes;
    std::error_code ec;
    // With the error code passed in, a folder that cannot be opened gives an empty list instead of
    // an exception.
    for (auto& e : std::filesystem::directory_iterator(Current().folder, ec))
        if (e.path().extension() == ".mo") codes.push_back(e.path().stem().string());
    std::sort(codes.begin(), codes.end());
    return codes;
}

bool Localization::SetLanguage(std::string_view code) {
    Catalogue& c = Current();
    std::vector<std::pair<std::string, std::string>> entries;
    std::string path = c.folder + "/" + std::string(code) + ".mo";
    if (!ReadCatalogue(path, entries)) {
        LogError("cannot read the texts of language " + std::string(code) + " (" + path + ")");
        return false;
    }
    c.texts.clear();
    // If a key comes twice, emplace keeps the first text.
    for (auto& [key, text] : entries)
        c.texts.emplace(std::move(key), std::move(text));
    c.language = code;
    // Raised last, so that handlers already read the new texts and the new language.
    Changed.emit();
    return true;
}

const std::string& Localization::Language() {
    return Current().language;
}

std::string_view Localization::DecimalMark() {
    const std::string& code = Current().language;
    // Compares only the start of the code, so "en-gb" counts as English. Before a language is set
    // the code is empty and the point is used.
    const bool point = code.empty() || code.rfind("en", 0) == 0 || code.rfind("zh", 0) == 0;
    return point ? "." : ",";
}

std::optional<std::string> Localization::Translate(std::string_view term) {
    auto& texts = Current().texts;
    auto it = texts.find(std::string(term));
    if (it != texts.end()) return it->second;
    LogOnce("missing term " + std::string(term));
    return std::nullopt;
}

std::string Localization::Text(std::string_view term) {
    return Translate(term).value_or(std::string(term));
}

bool Localization::Has(std::string_view term) {
    // Unlike Translate this logs nothing, so asking for an absent term does not add to
    // MissingContentCount.
    return Current().texts.count(std::string(term)) != 0;
}

std::vector<std::string> Localization::Terms() {
    std::vector<std::string> keys;
    for (auto& [key, text] : Current().texts)
        keys.push_back(key);
    // The hash map has no useful order; sorting makes the list the same on each call.
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
        unsigned char c = byte(i);
        // The lead byte tells how many continuation bytes follow; -1 marks a byte that cannot
        // start a character.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // The mask strips the length bits from the lead byte. For C3 A9, extra is 1 and the mask
        // 0x1F, leaving 3; the loop then makes (3 << 6) | 0x29 = 0xE9.
        char32_t cp = extra <= 0 ? c : c & (0x3F >> extra);
        bool ok = extra >= 0;
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + k >= s.size() || (byte(i + k) & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (byte(i + k) & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Skips just one byte, so a good character after a broken one survives: C3 41 gives
            // U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            // For U+0416 the upper bits are 0x10 and the lower six 0x16, which gives the bytes D0
            // 96.
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::string Localization::Upper(std::string_view text) {
    return Upper(text, Current().language);
}

std::string Localization::Upper(std::string_view text, std::string_view language) {
    bool turkish = language.substr(0, 2) == "tr";
    std::u32string cps = DecodeUtf8(text);
    for (char32_t& c : cps) {
        if (turkish && c == U'i') {
            c = U'\u0130';
        } else if (turkish && c == U'\u0131') {
            c = U'I';
        } else if (c >= U'a' && c <= U'z') {
            c -= 32;
        } else if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
            // 0xF7 is kept out because it is the division sign; 32 less would make it the
            // multiplication sign.
            c -= 32;  // Latin-1 letters
        } else if (c == 0xFF) {
            // The capital of ÿ lies outside Latin-1, so no fixed step reaches it.
            c = 0x178;
        } else if (c >= 0x100 && c <= 0x17F && c != 0x131 && c != 0x138 && c != 0x149) {
            // Latin Extended-A pairs: even upper, odd lower, except in the shifted runs 0x139-0x148
            // and from 0x179 on, where the odd one is upper.
            bool shifted = (c >= 0x139 && c <= 0x148) || c >= 0x179;
            // 0x101 is odd in a normal run and becomes 0x100; 0x13A is even in a shifted run and
            // becomes 0x139. Capitals fail the test and stay.
            if (shifted ? (c % 2 == 0) : (c % 2 == 1)) c -= 1;
        } else if (c >= 0x430 && c <= 0x44F) {
            c -= 32;  // Cyrillic а-я
        } else if (c >= 0x450 && c <= 0x45F) {
            // 0x451 (ё) becomes 0x401 (Ё).
            c -= 80;  // ѐ-џ
        } else if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) {
            c -= 32;  // Greek
        } else if (c == 0xDF) {
            // A single capital rather than "SS", so the number of code points stays the same,
            // though the UTF-8 grows from two bytes to three.
            c = 0x1E9E;  // ß
        }
    }
    return EncodeUtf8(cps);
}

}  // namespace engine
