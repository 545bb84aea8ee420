#pragma once
// The picture gallery: one PNG for every screen the game shows, each reached from a cold start
// by player input, and a check of every label on it.

#include <string>
#include <vector>

namespace playtest {

struct Options;

/// Faults of the labels on show: text outside its box or the screen, text shrunk below the smallest
/// size, characters the fonts lack, English left in another language.
std::vector<std::string> CheckLabels();

/// Writes the pictures into the folder (only those whose name holds `only`, when given) and prints
/// one line per fault; returns the number of faults, or -1 when the gallery could not run at all.
int RunGallery(const Options& options, const std::string& folder, const std::string& only = {});

}  // namespace playtest
