/*
 * Builds the number texts that screens and analytics names use. The percent functions read the
 * totals in the save and count a missing save as 0 won.
 */
#include "core/utils_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/player_save.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "engine/numbers.h"

namespace Mox::Common::Utils {

namespace {

// Percent of a whole, never shown as 0 or 100 before its time.
std::string PercentString(int owned, int total) {
    // Rounding alone would mislead at both ends: 1 of 216 rounds to 0 and is shown as 1, and 215
    // of 216 rounds to 100 and is shown as 99.
    const int percent = engine::RoundToInt(static_cast<double>(owned) / total * 100);
    constexpr std::string_view Sign = "<size=-70>%</size>";
    if (percent == 0 && owned > 0) return "1" + std::string(Sign);
    if (percent == 100 && owned < total) return "99" + std::string(Sign);
    return engine::FormatInt(percent) + std::string(Sign);
}

}  // namespace

std::string ZeroPadInt(int i, int totalCharacters) {
    std::string text = engine::FormatInt(i);
    // The length is compared as a signed number, so a width of zero or less adds nothing.
    if (static_cast<int>(text.size()) < totalCharacters) text.insert(0, totalCharacters - text.size(), '0');
    return text;
}

std::string ZeroPadNumber(double d, int decimals) {
    // The fixed form has exactly the digits the padding below would give a shortest text.
    const int places = std::min(std::max(decimals, 0), 15);
    const double scale = std::pow(10.0, places);
    // Rounded before printing so that halves go to even: 0.125 to two decimals becomes 12.5, then
    // 12, then 0.12.
    const double rounded = engine::RoundHalfEven(d * scale) / scale;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", places, rounded);
    std::string text = buffer;
    if (decimals <= 0) return text;
    if (text.find('.') == std::string::npos) text += ".0";
    // Fills the places beyond the cap of 15: a request for 17 decimals gets two more zeros.
    while (static_cast<int>(text.size() - text.find('.') - 1) < decimals)
        text += '0';
    return text;
}

std::string ZeroPadNumber(float f, int decimals) {
    return ZeroPadNumber(static_cast<double>(f), decimals);
}

std::string GetTotalStarsPercentString() {
    return PercentString(playerSave != nullptr ? playerSave->TotalStars : 0, TotalNumberOfStarsInGame);
}

std::string GetTotalRelicsPercentString() {
    return PercentString(playerSave != nullptr ? playerSave->TotalRelics : 0, TotalNumberOfRelicsInGame);
}

std::string GetLevelNumberGroup(int levelNumber) {
    // Survival's -1 lands in this group as well. Level 45 goes on to give 4 and so "04".
    if (levelNumber < 10) return "00";
    const int tens = levelNumber / 10;
    return tens > 100 ? "99" : ZeroPadInt(tens, 2);
}

}  // namespace Mox::Common::Utils
