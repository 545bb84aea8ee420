#pragma once
/// Upper-casing of the short ASCII codes that levels and records are written in.

#include <string>
#include <string_view>

namespace Mox::Common {

inline std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace Mox::Common
