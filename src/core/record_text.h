#pragma once
/// The value texts of the saved records: numbers, flags and dates in the one form that reads back
/// to exactly the same value, whatever the player's locale.

#include <optional>
#include <string>
#include <string_view>

namespace Mox::Common::RecordText {

std::string FormatInt(int value);
std::string FormatBool(bool value);
/// Shortest text that reads back to the same double: plain digits below 1E+15, a point for
/// fractions, exponent form for very large or small magnitudes, INF, -INF, NaN and -0.
std::string FormatDouble(double value);
/// Escapes the ampersand and the angle brackets, and a carriage return so that it survives.
std::string Escape(std::string_view text);

// Each reader trims surrounding white space and fails on anything else that does not convert.
std::optional<int> ParseInt(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace Mox::Common::RecordText
