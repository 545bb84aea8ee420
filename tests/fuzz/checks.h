#pragma once
// What a damaged or hostile text must never do to the game, written once and used twice: by the
// fuzzers, which feed it random texts, and by the unit tests, which replay the texts that once
// broke it. Each check returns what went wrong, or an empty string when all held.

#include <string>
#include <string_view>

namespace fuzz_checks {

/// A campaign record's text: read it as the game starts, play on it, save it and start again.
std::string PlayerSaveText(std::string_view text);
/// The same for the profile.
std::string PlayerDataText(std::string_view text);
/// A label's text with its size markup: lay it out in a box and on one line.
std::string TextMarkup(std::string_view text);
/// The news host's order list: read it and pick the tiles' items from a known collection.
std::string NewsOrderText(std::string_view text);
/// The news host's XML file: read it and pick the tiles' items from what it holds.
std::string NewsXmlText(std::string_view text);

}  // namespace fuzz_checks
