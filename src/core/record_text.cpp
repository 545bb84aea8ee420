/*
 * Turns numbers, flags and strings into record text and back. Doubles are split into their
 * shortest digits and a decimal exponent, then laid out by hand as plain or exponent text. The
 * readers trim first and return an empty optional on failure, leaving it to the caller to raise an
 * error.
 */
#include "core/record_text.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/numbers.h"

namespace Mox::Common::RecordText {

namespace {

// The result is a view into the caller's text, so it is valid only as long as that text; blank
// input gives an empty view.
std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Digits and decimal exponent of the shortest round-trip form: value = 0.d1d2d3... x 10^(exponent+1).
struct Shortest {
    std::string digits;
    int exponent;  // of the first digit
};

// Without a precision argument, to_chars writes the fewest digits that read back to the same
// double, and ignores the locale. 1234.5 becomes "1.2345e+03", which gives digits "12345" and
// exponent 3. The caller must pass a finite, positive magnitude.
Shortest Decompose(double magnitude) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    std::string_view text(buffer, end - buffer);
    const auto e = text.find('e');
    Shortest result{"", std::atoi(std::string(text.substr(e + 1)).c_str())};
    for (char c : text.substr(0, e)) {
        if (c != '.') result.digits += c;
    }
    return result;
}

}  // namespace

std::string FormatInt(int value) {
    return engine::FormatInt(value);
}

std::string FormatBool(bool value) {
    return value ? "true" : "false";
}

std::string FormatDouble(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    // Negative zero compares equal to zero, so only signbit can tell the two apart.
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    const std::string sign = value < 0 ? "-" : "";
    const auto [digits, exponent] = Decompose(std::fabs(value));
    const int count = static_cast<int>(digits.size());
    // 1e15 gives "1E+15" and 0.00001 gives "1E-05", the exponent padded to two digits; 0.00012 has
    // exponent -4 and stays plain.
    if (exponent >= 15 || exponent < -4) {
        std::string mantissa = digits.substr(0, 1);
        if (count > 1) mantissa += "." + digits.substr(1);
        const int magnitude = std::abs(exponent);
        return sign + mantissa + (exponent < 0 ? "E-" : "E+") + (magnitude < 10 ? "0" : "") +
               std::to_string(magnitude);
    }
    // 0.05 has digits "5" and exponent -2, so one zero goes between the point and the digit.
    if (exponent < 0) return sign + "0." + std::string(-exponent - 1, '0') + digits;
    // 1500 has digits "15" and exponent 3, so two zeros fill up the whole part.
    if (count <= exponent + 1) return sign + digits + std::string(exponent + 1 - count, '0');
    return sign + digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
}

// Quotes pass unchanged, which suits element text but not attribute values.
std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '\r':
                // A bare carriage return would come back as a line feed: XML readers fold line
                // ends. Written as a reference it reads back as itself.
                out += "&#xD;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::optional<int> ParseInt(std::string_view text) {
    const auto value = engine::ParseInt(Trim(text));
    // The range is checked before the cast, so "2147483648" is refused instead of wrapping.
    if (!value || *value < INT_MIN || *value > INT_MAX) return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    // The match is case-sensitive: "True" is refused.
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

std::optional<double> ParseDouble(std::string_view text) {
    text = Trim(text);
    if (text == "INF") return HUGE_VAL;
    if (text == "-INF") return -HUGE_VAL;
    if (text == "NaN") return std::nan("");
    // Keeps other spellings such as "inf", "nan" or hexadecimal "0x1p3" from reaching the number
    // parser.
    for (char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (letter && c != 'e' && c != 'E') return std::nullopt;  // only the three names above
    }
    return engine::ParseDouble(text);
}

}  // namespace Mox::Common::RecordText
