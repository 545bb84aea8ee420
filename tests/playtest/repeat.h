#pragma once
// One level played with one plan after different histories in the same process: fresh, after
// another level, and with the heap laid out differently. A battle must play the same each time,
// frame by frame, whatever came before it and wherever its objects happen to lie in memory.

#include "playtest/harness.h"

namespace playtest {

struct RepeatOptions {
    int level = 12;
    int plan = 0;
    int before = 7;  // the level played first in the history "after another level"
};

/// Prints the battle's digest and, for each history that plays differently from the fresh one,
/// the first frame that differs with both sides' state. Returns the number of such histories.
int RunRepeat(const Options& options, const RepeatOptions& repeat);

}  // namespace playtest
