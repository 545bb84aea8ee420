/*
 * Holds the spawn tables of a survival run and appends one variant per block to the level
 * definition. Each numbered function pairs a block's list with its own index in the player save; a
 * shared helper draws a new index against it, stores it there and appends that variant's lines.
 * The final block has one fixed table and touches neither the save nor the random source. As
 * groups are appended, each function belongs once in a build, after Utils::playerSave is set.
 * Within a line, spawn times step from start by every, so the last falls at start + (count - 1) *
 * every.
 */
#include "core/player_save.h"
#include "core/utils_state.h"
#include "levels/level_definitions.h"
#include "levels/level_table.h"

// The waves of a survival run come in eight blocks of a few rows each, every block with a few
// fixed variants. A run takes a variant of each block that the previous run did not have, so two
// runs in a row never open the same way. The deeper blocks bring the destroyers, the final block
// on the boss row never ends.

namespace Mox::Common::LevelDefinitions {

namespace {

using Variant = std::span<const SpawnLine>;

// clang-format off

// Block 1, rows 3 to 5: the weakest three enemies, one new file at a time.
constexpr SpawnLine kBlock1Variant0[] = {
    // row  enemy      count  start   every  lanes
    {3,     "Weak1",   6,     0.0f,   3.0f,  "L--"},
    {3,     "Weak1",   6,     0.0f,   3.0f,  "--R"},
    {4,     "Weak2",   5,     0.0f,   4.5f,  "-C-"},
    {4,     "Weak1",   5,     0.9f,   4.5f,  "L--"},
    {4,     "Weak1",   5,     0.9f,   4.5f,  "--R"},
    {5,     "Fast1",   8,     0.0f,   1.0f,  "LCR"},
    {5,     "Fast1",   8,     12.0f,  1.0f,  "LCR"},
};
// Row 5 has the same sixteen "Fast1" as variant 0 but without its pause: one group runs from 0 to
// 15 seconds, where variant 0 stops at 7 and resumes at 12.
constexpr SpawnLine kBlock1Variant1[] = {
    {3,     "Weak1",   12,    0.0f,   1.5f,  "LCR"},
    {4,     "Weak2",   6,     0.0f,   2.0f,  "L--"},
    {4,     "Weak2",   6,     0.0f,   2.0f,  "--R"},
    {5,     "Fast1",   16,    0.0f,   1.0f,  "LCR"},
};
// In row 3 the side groups spawn their last at 0 + 3 * 2.0 = 6.0, the moment the centre group
// starts, so a new count or interval there calls for a new start here. Row 4 pauses from 7.5 to
// 16.
constexpr SpawnLine kBlock1Variant2[] = {
    {3,     "Weak1",   4,     0.0f,   2.0f,  "L--"},
    {3,     "Weak1",   4,     0.0f,   2.0f,  "--R"},
    {3,     "Fast1",   4,     6.0f,   1.5f,  "-C-"},
    {4,     "Weak2",   6,     0.0f,   1.5f,  "L-R"},
    {4,     "Weak2",   6,     16.0f,  1.5f,  "L-R"},
    {5,     "Fast1",   8,     0.0f,   1.0f,  "L--"},
    {5,     "Fast1",   8,     0.0f,   1.0f,  "--R"},
};
// The two groups of row 5 overlap: "Fast1" runs from 0 to 9 seconds, while "Weak2" starts at 3 and
// goes on alone to 3 + 5 * 2.5 = 15.5.
constexpr SpawnLine kBlock1Variant3[] = {
    {3,     "Weak2",   7,     0.0f,   2.0f,  "LCR"},
    {4,     "Weak1",   9,     0.0f,   1.5f,  "L--"},
    {4,     "Weak1",   9,     0.0f,   1.5f,  "--R"},
    {5,     "Fast1",   10,    0.0f,   1.0f,  "LCR"},
    {5,     "Weak2",   6,     3.0f,   2.5f,  "-C-"},
};
// This is the one variant of the block whose row 3 is "Fast1" alone. In row 5 the side groups end
// at 4 * 2.5 = 10.0, exactly when the centre group begins.
constexpr SpawnLine kBlock1Variant4[] = {
    {3,     "Fast1",   7,     0.0f,   1.2f,  "LCR"},
    {4,     "Weak1",   10,    0.0f,   1.4f,  "L-R"},
    {4,     "Weak1",   10,    17.0f,  1.4f,  "L-R"},
    {5,     "Weak2",   5,     0.0f,   2.5f,  "L--"},
    {5,     "Weak2",   5,     0.0f,   2.5f,  "--R"},
    {5,     "Fast1",   5,     10.0f,  1.0f,  "-C-"},
};
// Row 3 changes enemy after a short pause: "Weak1" ends at 5 * 2.0 = 10 seconds and "Weak2"
// follows from 12 to 21.
constexpr SpawnLine kBlock1Variant5[] = {
    {3,     "Weak1",   6,     0.0f,   2.0f,  "LCR"},
    {3,     "Weak2",   4,     12.0f,  3.0f,  "-C-"},
    {4,     "Weak2",   6,     0.0f,   2.5f,  "L--"},
    {4,     "Weak2",   6,     0.0f,   2.5f,  "--R"},
    {5,     "Fast1",   16,    0.0f,   1.0f,  "LCR"},
};

// Block 2, rows 6 to 8: normal and armoured enemies, closed by a stream of fast ones.
constexpr SpawnLine kBlock2Variant0[] = {
    {6,     "Norm1",   10,    0.0f,   2.0f,  "-C-"},
    {6,     "Fast1",   10,    8.0f,   1.2f,  "L-R"},
    {7,     "Armor1",  5,     0.0f,   2.5f,  "L--"},
    {7,     "Armor1",  5,     0.0f,   2.5f,  "--R"},
    {7,     "Armor1",  5,     15.0f,  2.5f,  "L--"},
    {7,     "Armor1",  5,     15.0f,  2.5f,  "--R"},
    {8,     "Norm2",   10,    0.0f,   1.8f,  "L-R"},
    {8,     "Fast2",   16,    10.0f,  0.8f,  "LCR"},
};
// Row 6 comes in four bursts. Each lasts 3 * 1.3 = 3.9 seconds and they start 7 apart, which
// leaves about 3 seconds of quiet between them. Row 7 has 5 seconds between its groups, from 4 to
// 9 and from 15 to 20.
constexpr SpawnLine kBlock2Variant1[] = {
    {6,     "Norm1",   4,     0.0f,   1.3f,  "L-R"},
    {6,     "Norm1",   4,     7.0f,   1.3f,  "L-R"},
    {6,     "Norm1",   4,     14.0f,  1.3f,  "L-R"},
    {6,     "Norm1",   4,     21.0f,  1.3f,  "L-R"},
    {7,     "Armor1",  3,     0.0f,   2.0f,  "L--"},
    {7,     "Armor1",  3,     0.0f,   2.0f,  "--R"},
    {7,     "Armor1",  4,     9.0f,   2.0f,  "L--"},
    {7,     "Armor1",  4,     9.0f,   2.0f,  "--R"},
    {7,     "Armor1",  3,     20.0f,  2.0f,  "L--"},
    {7,     "Armor1",  3,     20.0f,  2.0f,  "--R"},
    {8,     "Fast2",   19,    0.0f,   0.7f,  "LCR"},
    {8,     "Fast2",   19,    15.0f,  0.5f,  "LCR"},
};
// The one variant of this block with an "IE1" group. In row 8 it spawns at 0, 5, 10 and 15
// seconds, and the "Fast2" stream joins at 6 and outlasts it, ending at 6 + 23 * 0.6 = 19.8.
constexpr SpawnLine kBlock2Variant2[] = {
    {6,     "Norm1",   12,    0.0f,   2.0f,  "L-R"},
    {6,     "Fast1",   9,     10.0f,  1.2f,  "LCR"},
    {7,     "Armor1",  7,     0.0f,   2.0f,  "L--"},
    {7,     "Armor1",  7,     0.0f,   2.0f,  "--R"},
    {7,     "Fast2",   8,     15.0f,  1.0f,  "-C-"},
    {8,     "IE1",     4,     0.0f,   5.0f,  "-C-"},
    {8,     "Fast2",   24,    6.0f,   0.6f,  "LCR"},
};

// Block 3, rows 9 to 11: the first tough enemies and an elemental in every variant.
constexpr SpawnLine kBlock3Variant0[] = {
    {9,     "Tough1",  5,     0.0f,   4.5f,  "-C-"},
    {9,     "LE1",     3,     15.0f,  0.7f,  "LCR"},
    {9,     "LE1",     3,     23.0f,  0.7f,  "LCR"},
    {9,     "LE1",     3,     31.0f,  0.7f,  "LCR"},
    {9,     "LE1",     3,     39.0f,  0.7f,  "LCR"},
    {10,    "FE1",     7,     0.0f,   3.0f,  "-C-"},
    {10,    "Fast3",   17,    25.0f,  1.7f,  "L-R"},
    {11,    "Norm3",   5,     0.0f,   6.5f,  "L--"},
    {11,    "Norm3",   5,     0.0f,   6.5f,  "--R"},
    {11,    "Taunt2",  5,     1.2f,   6.5f,  "-C-"},
    {11,    "Norm3",   5,     2.4f,   6.5f,  "L--"},
    {11,    "Norm3",   5,     2.4f,   6.5f,  "--R"},
};
// Each row brings in its second group before the first has finished. In row 11 "Armor2" ends at
// 17.5 seconds, but "EE1" starts at 15 and continues to 15 + 7 * 5 = 50, so it makes the row's
// long tail.
constexpr SpawnLine kBlock3Variant1[] = {
    {9,     "Tough1",  5,     0.0f,   5.0f,  "-C-"},
    {9,     "Norm2",   16,    8.0f,   1.5f,  "L-R"},
    {10,    "IE1",     7,     0.0f,   4.0f,  "-C-"},
    {10,    "Fast3",   19,    10.0f,  0.9f,  "L-R"},
    {11,    "Armor2",  8,     0.0f,   2.5f,  "L--"},
    {11,    "Armor2",  8,     0.0f,   2.5f,  "--R"},
    {11,    "EE1",     8,     15.0f,  5.0f,  "-C-"},
};
// In row 11 the second "Armor2" pair starts exactly one interval after the first, so both spawn at
// 3, 6, 9 and 12 seconds, and only 0 and 15 have a single pair. "Taunt2" falls halfway between, at
// 1.5, 4.5 and so on. Changing one interval alone breaks this pattern.
constexpr SpawnLine kBlock3Variant2[] = {
    {9,     "Norm2",   5,     0.0f,   2.0f,  "L--"},
    {9,     "Norm2",   5,     0.0f,   2.0f,  "--R"},
    {9,     "LE1",     6,     8.0f,   3.0f,  "-C-"},
    {9,     "Tough1",  8,     16.0f,  5.0f,  "-C-"},
    {10,    "Tough1",  9,     0.0f,   4.5f,  "L--"},
    {10,    "Tough1",  9,     0.0f,   4.5f,  "--R"},
    {11,    "Armor2",  5,     0.0f,   3.0f,  "L--"},
    {11,    "Armor2",  5,     0.0f,   3.0f,  "--R"},
    {11,    "Taunt2",  5,     1.5f,   3.0f,  "-C-"},
    {11,    "Armor2",  5,     3.0f,   3.0f,  "L--"},
    {11,    "Armor2",  5,     3.0f,   3.0f,  "--R"},
};

// Block 4, row 12: the first destroyers.
constexpr SpawnLine kBlock4Variant0[] = {
    {12,    "Destroy1", 2,    0.0f,   40.0f, "-C-"},
    {12,    "Fast3",   10,    20.0f,  2.0f,  "L-R"},
};
// Both variants keep the same destroyer pair, at 0 and 40 seconds, and differ in what fills the
// gap. Here "LE1" spawns from 20 to 20 + 6 * 2 = 32.
constexpr SpawnLine kBlock4Variant1[] = {
    {12,    "Destroy1", 2,    0.0f,   40.0f, "-C-"},
    {12,    "LE1",     7,     20.0f,  2.0f,  "L-R"},
};

// Block 5, rows 13 to 15.
constexpr SpawnLine kBlock5Variant0[] = {
    {13,    "Tough1",  5,     0.0f,   4.0f,  "-C-"},
    {13,    "Split3",  6,     8.0f,   3.0f,  "L-R"},
    {13,    "LE1",     5,     20.0f,  2.5f,  "LCR"},
    {14,    "Armor2",  10,    0.0f,   2.5f,  "L--"},
    {14,    "Armor2",  10,    0.0f,   2.5f,  "--R"},
    {14,    "IE1",     6,     12.0f,  3.0f,  "-C-"},
    {14,    "Fast3",   8,     25.0f,  1.2f,  "LCR"},
    {15,    "Destroy1", 2,    0.0f,   40.0f, "-C-"},
    {15,    "Norm3",   13,    10.0f,  2.0f,  "L-R"},
    {15,    "Norm3",   13,    50.0f,  2.0f,  "L-R"},
};
// In row 15 each "Split3" group starts 10 seconds after a destroyer: the destroyers come at 0 and
// 40, the groups at 10 and 50. A new destroyer interval means moving the second group as well.
constexpr SpawnLine kBlock5Variant1[] = {
    {13,    "Tough1",  5,     0.0f,   4.0f,  "-C-"},
    {13,    "Armor2",  9,     10.0f,  2.0f,  "L--"},
    {13,    "Armor2",  9,     10.0f,  2.0f,  "--R"},
    {14,    "FE1",     10,    0.0f,   3.0f,  "LCR"},
    {14,    "Fast3",   22,    12.0f,  1.5f,  "LCR"},
    {15,    "Destroy1", 2,    0.0f,   40.0f, "-C-"},
    {15,    "Split3",  6,     10.0f,  4.0f,  "L-R"},
    {15,    "Split3",  6,     50.0f,  4.0f,  "L-R"},
};

// Block 6, rows 16 and 17: a destroyer opens row 17 and another closes it.
constexpr SpawnLine kBlock6Variant0[] = {
    {16,    "EE1",     6,     0.0f,   5.0f,  "-C-"},
    {16,    "Ghost2",  14,    6.0f,   1.5f,  "L-R"},
    {17,    "Destroy2", 1,    0.0f,   40.0f, "-C-"},
    {17,    "Tough2",  5,     8.0f,   5.0f,  "-C-"},
    {17,    "LE1",     7,     25.0f,  2.0f,  "-C-"},
    {17,    "LE1",     7,     25.7f,  2.0f,  "L--"},
    {17,    "LE1",     7,     25.7f,  2.0f,  "--R"},
    {17,    "Destroy2", 1,    40.0f,  40.0f, "-C-"},
};
// The row 17 destroyers are two groups of one, so their interval of 40 spaces nothing and only the
// starts, 0 and 40, set the times. "Norm3" runs from 30 to 30 + 22 * 2 = 74, across the second
// destroyer. Row 16 lists "Taunt2" first although it starts later than "IE1".
constexpr SpawnLine kBlock6Variant1[] = {
    {16,    "Taunt2",  5,     2.5f,   7.0f,  "-C-"},
    {16,    "IE1",     15,    0.0f,   3.0f,  "L-R"},
    {17,    "Destroy2", 1,    0.0f,   40.0f, "-C-"},
    {17,    "Tough2",  4,     10.0f,  5.0f,  "-C-"},
    {17,    "Norm3",   23,    30.0f,  2.0f,  "L-R"},
    {17,    "Destroy2", 1,    40.0f,  40.0f, "-C-"},
};

// Block 7, rows 18 and 19: heavy armour in staggered twins, lightning in bursts.
constexpr SpawnLine kBlock7Variant0[] = {
    {18,    "Armor3",  4,     0.0f,   10.0f, "L--"},
    {18,    "Armor3",  4,     0.0f,   10.0f, "--R"},
    {18,    "Armor3",  4,     2.0f,   10.0f, "L--"},
    {18,    "Armor3",  4,     2.0f,   10.0f, "--R"},
    {18,    "Norm3",   5,     8.0f,   2.0f,  "L-R"},
    {18,    "Taunt2",  2,     12.0f,  10.0f, "-C-"},
    {18,    "Norm3",   5,     20.0f,  2.0f,  "L-R"},
    {19,    "Destroy1", 2,    0.0f,   30.0f, "-C-"},
    {19,    "Tough3",  6,     10.0f,  4.0f,  "-C-"},
    {19,    "Fast3",   12,    25.0f,  1.2f,  "L-R"},
    {19,    "LE1",     4,     60.0f,  0.6f,  "LCR"},
    {19,    "LE1",     4,     70.0f,  0.6f,  "LCR"},
};
// The row 18 lightning bursts last 3 * 0.6 = 1.8 seconds and start 10 apart, after "Tough3" and
// "IE1" have ended at 20 and 22. In row 19 the second "Armor3" pair trails the first by 2 seconds:
// 5 and 7, 15 and 17, up to 35 and 37.
constexpr SpawnLine kBlock7Variant1[] = {
    {18,    "Tough3",  6,     0.0f,   4.0f,  "-C-"},
    {18,    "IE1",     6,     2.0f,   4.0f,  "L-R"},
    {18,    "LE1",     4,     30.0f,  0.6f,  "LCR"},
    {18,    "LE1",     4,     40.0f,  0.6f,  "LCR"},
    {18,    "LE1",     4,     50.0f,  0.6f,  "LCR"},
    {19,    "Destroy1", 2,    0.0f,   50.0f, "-C-"},
    {19,    "Armor3",  4,     5.0f,   10.0f, "L--"},
    {19,    "Armor3",  4,     5.0f,   10.0f, "--R"},
    {19,    "Armor3",  4,     7.0f,   10.0f, "L--"},
    {19,    "Armor3",  4,     7.0f,   10.0f, "--R"},
    {19,    "EE1",     7,     10.0f,  4.0f,  "-C-"},
};

// Block 8, rows 20 and 21: the last rows before the boss, two destroyers and a rush of runners.
constexpr SpawnLine kBlock8Variant0[] = {
    {20,    "Destroy2", 1,    0.0f,   30.0f, "-C-"},
    {20,    "Armor3",  7,     6.0f,   6.0f,  "L--"},
    {20,    "Armor3",  7,     6.0f,   6.0f,  "--R"},
    {20,    "Armor3",  7,     7.0f,   6.0f,  "L--"},
    {20,    "Armor3",  7,     7.0f,   6.0f,  "--R"},
    {20,    "Split4",  4,     20.0f,  3.0f,  "-C-"},
    {21,    "Destroy2", 2,    0.0f,   50.0f, "-C-"},
    {21,    "EE1",     6,     5.0f,   6.0f,  "-C-"},
    {21,    "FE1",     8,     12.0f,  4.0f,  "L-R"},
    {21,    "Taunt2",  4,     20.0f,  8.0f,  "-C-"},
    {21,    "Norm3",   20,    28.0f,  1.5f,  "L-R"},
    {21,    "Fast3",   10,    40.0f,  1.0f,  "LCR"},
    {21,    "Fast3",   10,    60.0f,  1.0f,  "LCR"},
};
// After the destroyer, row 20 alternates two enemies without overlap: "Split4" from 5 to 13
// seconds, "LE1" from 20 to 23, "Split4" from 25 to 33, "LE1" from 40 to 43. In row 21 the second
// "Fast3" group starts together with the second destroyer, at 50.
constexpr SpawnLine kBlock8Variant1[] = {
    {20,    "Destroy2", 1,    0.0f,   30.0f, "-C-"},
    {20,    "Split4",  5,     5.0f,   2.0f,  "-C-"},
    {20,    "LE1",     4,     20.0f,  1.0f,  "L-R"},
    {20,    "Split4",  5,     25.0f,  2.0f,  "-C-"},
    {20,    "LE1",     4,     40.0f,  1.0f,  "L-R"},
    {21,    "Destroy2", 2,    0.0f,   50.0f, "-C-"},
    {21,    "Tough3",  11,    0.0f,   4.0f,  "L-R"},
    {21,    "EE1",     6,     5.0f,   8.0f,  "-C-"},
    {21,    "Fast3",   14,    20.0f,  1.5f,  "LCR"},
    {21,    "Fast3",   14,    50.0f,  1.5f,  "LCR"},
};

// The boss row: destroyers every two minutes, the last of them forty strong, so the run ends
// only when the castle falls.
constexpr SpawnLine kFinalBlock[] = {
    {22,    "Destroy1", 4,    0.0f,   30.0f, "-C-"},
    {22,    "Tough3",  6,     20.0f,  3.0f,  "L-R"},
    {22,    "Armor3",  16,    50.0f,  2.0f,  "L-R"},
    {22,    "LE1",     7,     70.0f,  5.0f,  "-C-"},
    {22,    "LE1",     7,     71.0f,  5.0f,  "-C-"},
    {22,    "LE1",     7,     72.0f,  5.0f,  "-C-"},
    {22,    "Destroy2", 4,    120.0f, 30.0f, "-C-"},
    {22,    "EE1",     8,     130.0f, 2.0f,  "-C-"},
    {22,    "FE1",     10,    150.0f, 2.0f,  "L-R"},
    {22,    "Armor3",  12,    182.0f, 2.5f,  "L--"},
    {22,    "Armor3",  12,    182.0f, 2.5f,  "--R"},
    {22,    "Taunt1",  4,     185.0f, 8.0f,  "-C-"},
    {22,    "Destroy1", 4,    240.0f, 30.0f, "-C-"},
    {22,    "IE1",     16,    250.0f, 3.0f,  "L-R"},
    {22,    "LE1",     5,     315.0f, 5.0f,  "-C-"},
    {22,    "LE1",     5,     315.7f, 5.0f,  "L--"},
    {22,    "LE1",     5,     315.7f, 5.0f,  "--R"},
    {22,    "Destroy2", 4,    360.0f, 30.0f, "-C-"},
    {22,    "EE1",     8,     370.0f, 5.0f,  "L-R"},
    {22,    "Taunt1",  6,     385.0f, 15.0f, "-C-"},
    {22,    "Ghost2",  10,    410.0f, 5.0f,  "L-R"},
    {22,    "Destroy1", 4,    480.0f, 30.0f, "-C-"},
    {22,    "LE1",     10,    500.0f, 5.0f,  "-C-"},
    {22,    "LE1",     10,    500.7f, 5.0f,  "L--"},
    {22,    "LE1",     10,    500.7f, 5.0f,  "--R"},
    {22,    "Destroy2", 40,   600.0f, 30.0f, "-C-"},
};

// clang-format on

constexpr Variant kBlock1[] = {kBlock1Variant0, kBlock1Variant1, kBlock1Variant2,
                               kBlock1Variant3, kBlock1Variant4, kBlock1Variant5};
// The position in a list is the index kept in the save, so new variants belong at the end.
// Inserting one earlier would make a saved index mean a different variant.
constexpr Variant kBlock2[] = {kBlock2Variant0, kBlock2Variant1, kBlock2Variant2};
// The entries are views of the arrays above and copy no lines, so editing a variant's array is
// enough and this list stays as it is.
constexpr Variant kBlock3[] = {kBlock3Variant0, kBlock3Variant1, kBlock3Variant2};
// With two entries, leaving out the old one leaves a single choice, so this block simply
// alternates from run to run once the save holds 0 or 1.
constexpr Variant kBlock4[] = {kBlock4Variant0, kBlock4Variant1};
// The helper takes the number of variants from the list itself, so a third one needs only its
// array and an entry here.
constexpr Variant kBlock5[] = {kBlock5Variant0, kBlock5Variant1};
constexpr Variant kBlock6[] = {kBlock6Variant0, kBlock6Variant1};
constexpr Variant kBlock7[] = {kBlock7Variant0, kBlock7Variant1};
// Blocks 4 to 8 have two variants each and therefore all flip together on each run. From a given
// save with indices in range, only blocks 1 to 3 leave a choice, 5 * 2 * 2 = 20 combinations.
constexpr Variant kBlock8[] = {kBlock8Variant0, kBlock8Variant1};

// Draws a variant other than the one the previous run had, remembers it and appends its groups.
void AddBlock(LevelDefinition& ld, engine::Random& random, int& savedIndex,
              std::span<const Variant> variants) {
    // The old index goes in by value before the new one replaces it through the reference, so the
    // save changes right here. The upper bound is exclusive: six variants give 0 to 5. An old
    // value outside that range excludes nothing. A list of one yields 0 without a draw.
    savedIndex = GetNewRandomIndex(0, static_cast<int>(variants.size()), savedIndex, random);
    // The index is in range as long as the list has at least one entry. An empty list would also
    // yield 0 and read past its end, so no block may be left without variants.
    AppendSpawns(ld, variants[savedIndex]);
}

}  // namespace

// The save is dereferenced unchecked, so it must exist by now. A second call would append another
// variant and move the saved index again.
void AddSurvivalEnemies1(LevelDefinition& ld, engine::Random& random) {
    AddBlock(ld, random, Utils::playerSave->LastSurvivalEnemyIndex1, kBlock1);
}
void AddSurvivalEnemies2(LevelDefinition& ld, engine::Random& random) {
    // Each block has its own field in the save. Sharing one between two blocks would make the
    // second avoid the first's new draw instead of its own last variant.
    AddBlock(ld, random, Utils::playerSave->LastSurvivalEnemyIndex2, kBlock2);
}
void AddSurvivalEnemies3(LevelDefinition& ld, engine::Random& random) {
    AddBlock(ld, random, Utils::playerSave->LastSurvivalEnemyIndex3, kBlock3);
}
// The blocks draw from one random source in call order, and a rejected draw uses up an extra
// number, so reordering the calls changes which variants come from the same random sequence.
void AddSurvivalEnemies4(LevelDefinition& ld, engine::Random& random) {
    AddBlock(ld, random, Utils::playerSave->LastSurvivalEnemyIndex4, kBlock4);
}
void AddSurvivalEnemies5(LevelDefinition& ld, engine::Random& random) {
    AddBlock(ld, random, Utils::playerSave->LastSurvivalEnemyIndex5, kBlock5);
}
void AddSurvivalEnemies6(LevelDefinition& ld, engine::Random& random) {
    AddBlock(ld, random, Utils::playerSave->LastSurvivalEnemyIndex6, kBlock6);
}
void AddSurvivalEnemies7(LevelDefinition& ld, engine::Random& random) {
    AddBlock(ld, random, Utils::playerSave->LastSurvivalEnemyIndex7, kBlock7);
}
// This is the last block that draws; once it returns, all eight saved enemy indices describe the
// new run.
void AddSurvivalEnemies8(LevelDefinition& ld, engine::Random& random) {
    AddBlock(ld, random, Utils::playerSave->LastSurvivalEnemyIndex8, kBlock8);
}

// No random source is needed, as there is nothing to choose: every run gets the same groups on row
// 22.
void AddSurvivalEnemiesFinal(LevelDefinition& ld) {
    // The last group has forty destroyers from 600 seconds on, 30 apart, so its final one is due
    // at 600 + 39 * 30 = 1770.
    AppendSpawns(ld, kFinalBlock);
}

}  // namespace Mox::Common::LevelDefinitions
