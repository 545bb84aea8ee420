#pragma once
/// Small text functions that the screens share: padded numbers, the percent of the stars and
/// relics won, and the tens of a level number.

#include <string>

namespace Mox::Common::Utils {

/// The decimal text with zeros in front up to the width; a longer text is returned whole.
std::string ZeroPadInt(int i, int totalCharacters);
/// Rounded to the decimals (halves to even) with at least that many digits after the point.
std::string ZeroPadNumber(double d, int decimals);
std::string ZeroPadNumber(float f, int decimals);
std::string GetTotalStarsPercentString();
std::string GetTotalRelicsPercentString();
/// The tens of a level number as two digits, to group analytics names.
std::string GetLevelNumberGroup(int levelNumber);

}  // namespace Mox::Common::Utils
