#pragma once
// Reads playtest script lines and plays them through the harness.

#include <istream>
#include <string>

namespace playtest {

class Harness;

/// Runs every line; stops at the first that fails, printing why. Returns true when all passed.
bool RunScript(Harness& harness, std::istream& lines, const std::string& sourceName);

}  // namespace playtest
