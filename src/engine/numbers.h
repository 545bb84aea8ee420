#pragma once
/// Rounding and number text that never depend on the user's locale.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4). Saturates at the int range.
int RoundToInt(double value);
/// The same rounding, kept as a floating-point value.
double RoundHalfEven(double value);

/// The shortest text that reads back as exactly this value ("0.1", "1E+20" style is not used: "1e+20").
std::string FormatShortest(float value);
std::string FormatShortest(double value);
/// Whole numbers with a dot-free, locale-free form.
std::string FormatInt(long long value);

/// Locale-free parsing of the whole text; nullopt unless every character was used.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<long long> ParseInt(std::string_view text);

}  // namespace engine
