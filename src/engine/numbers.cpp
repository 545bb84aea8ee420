/*
 * Rounds numbers and converts them to and from text with to_chars and from_chars, which ignore the
 * locale, so the decimal mark is a point whatever language is set.
 */
#include "engine/numbers.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace engine {

double RoundHalfEven(double value) {
    // Ties go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

int RoundToInt(double value) {
    // NaN would pass both range checks below and reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    double r = std::nearbyint(value);  // the default rounding mode is to nearest, ties to even
    // Clamps before the cast, infinities included.
    if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(r);
}

namespace {

template <typename T>
std::string Shortest(T value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc{} ? std::string(buf, end) : std::string("0");
}

template <typename T>
std::optional<T> ParseAll(std::string_view text) {
    T value{};
    // from_chars does not accept a leading plus, so "+5" is read as "5".
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12x" gives nullopt, as does a number out of range.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatShortest(float value) {
    return Shortest(value);
}
std::string FormatShortest(double value) {
    return Shortest(value);
}
std::string FormatInt(long long value) {
    return Shortest(value);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseAll<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseAll<double>(text);
}
std::optional<long long> ParseInt(std::string_view text) {
    return ParseAll<long long>(text);
}

}  // namespace engine
