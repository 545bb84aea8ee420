/*
 * Holds ten levels as constant tables and hands out one of them by its number. A call to
 * GetLevel_02 goes through BuildFromChapter to kChapter, where a level's shaft is paired with its
 * spawn list. The two halves are tied by row index alone: a spawn line names a row of its own
 * level's shaft, counted from 0 at the top, and the last lines carry the index of the closing row
 * of B cells. Inserting or removing a shaft row therefore means renumbering the spawn lines below
 * it. Nothing here changes at run time, so the tables carry no state from one call to the next.
 */
#include "levels/level_definitions.h"
#include "levels/level_table.h"

// The second chapter: every element gets its own elemental, and its last level is one long wave.
// Each level is its shaft, top row first, and its spawn groups in the order they are appended;
// a group's row is the row whose digging releases it, and the boss row's groups are the final wave.

namespace Mox::Common::LevelDefinitions {

namespace {

// clang-format off
// Level 21: fire elementals lead the last three waves; the relics hang off short hidden tunnels.
constexpr CellRow kLevel21Rows[] = {
    {"L",      "D",      "D",      "D",      "(T_"},  // 0
    {"D",      "D",      "D",      "L",      "R1N^_"},  // 1
    {"D",      "G",      "D",      "(T)",    "(T^"},  // 2
    {"L",      "C",      "D",      "D",      "L"},  // 3
    {"R2H)_",  "T^(",    "L",      "G",      "D"},  // 4
    {"T^)",    "D",      "CS",     "C",      "D"},  // 5
    {"L",      "L",      "G",      "D",      "X"},  // 6
    {"X",      "M",      "D",      "JS",     "L"},  // 7
    {"D",      "G",      "J",      "(T)",    "(R3N_"},  // 8
    {"B",      "B",      "B",      "B",      "B"},  // 9
};
// Start times begin again at 0 for a new row, so they count from that row's release and not from
// the start of the level. A group's last enemy comes at start + (count - 1) * every: on row 4
// Weak1 ends at 0 + 14 * 1.5 = 21, five before Weak2 begins at 26. On row 8 the FE1 come at 0, 15,
// 30 and 45, and the Norm1 volleys start at 12, 27 and 42, three ahead of the next FE1. Changing
// the FE1 interval means moving those three starts too.
constexpr SpawnLine kLevel21Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Weak1",     15,    0.0f,     1.5f,    "LCR"},
    {4,   "Weak2",     20,    26.0f,    1.5f,    "LCR"},
    {5,   "Norm1",     20,    0.0f,     2.5f,    "-C-"},
    {5,   "Fast1",     11,    35.0f,    3.0f,    "L-R"},
    {6,   "Norm3",     5,     0.0f,     8.0f,    "-C-"},
    {6,   "Weak2",     40,    15.0f,    1.5f,    "L-R"},
    {7,   "FE1",       2,     0.0f,     20.0f,   "-C-"},
    {7,   "Fast1",     12,    12.0f,    1.5f,    "L-R"},
    {7,   "Fast2",     16,    32.0f,    1.0f,    "L-R"},
    {8,   "FE1",       4,     0.0f,     15.0f,   "-C-"},
    {8,   "Norm1",     8,     12.0f,    1.0f,    "L-R"},
    {8,   "Norm1",     10,    27.0f,    1.0f,    "L-R"},
    {8,   "Norm1",     12,    42.0f,    1.0f,    "L-R"},
    {9,   "FE1",       5,     0.0f,     14.0f,   "-C-"},
    {9,   "Norm1",     10,    8.0f,     0.8f,    "L-R"},
    {9,   "Norm1",     12,    22.0f,    0.6f,    "L-R"},
    {9,   "Norm2",     10,    36.0f,    0.8f,    "L-R"},
    {9,   "Norm2",     12,    60.0f,    0.6f,    "L-R"},
    {9,   "Fast3",     12,    78.0f,    2.0f,    "-C-"},
};

// Level 22: a quiet upper shaft to build in, then heavy armour in pairs, first alone on row 8
constexpr CellRow kLevel22Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"D",      "(R1S)",  "D",      "G",      "D"},  // 1
    {"C",      "D",      "X",      "D",      "C"},  // 2
    {"G",      "X",      "D",      "D",      "D"},  // 3
    {"G",      "D",      "D",      "X",      "GS"},  // 4
    {"D",      "D",      "D",      "G",      "D"},  // 5
    {"X",      "D",      "G",      "X",      "P"},  // 6
    {"D",      "D",      "(R2H)",  "D",      "D"},  // 7
    {"C",      "X",      "D",      "X",      "G"},  // 8
    {"D",      "D",      "D",      "D",      "D"},  // 9
    {"X",      "J",      "X",      "D",      "C"},  // 10
    {"D",      "D",      "D",      "(R3S)",  "M"},  // 11
    {"G",      "D",      "C",      "D",      "D"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
// Rows 0 to 5 have no lines, which is what keeps the upper shaft quiet. Two lines that differ only
// in lanes, \"L--\" and \"--R\", make a matched pair: on row 10 they bring two Armor2 at 0 and two
// more at 7, four in all. Edit both lines of such a pair together, or the sides fall out of step.
// In the final wave Norm3 ends at 12 + 10 * 2.4 = 36, just as Tough1 starts, and Fast3 closes the
// wave at 56.3 + 15 * 1.0 = 71.3.
constexpr SpawnLine kLevel22Spawns[] = {
    // row  enemy        count  start     every    lanes
    {6,   "Weak1",     21,    0.0f,     1.0f,    "LCR"},
    {6,   "Weak2",     15,    10.0f,    1.0f,    "-C-"},
    {6,   "Fast1",     10,    20.0f,    0.8f,    "L-R"},
    {7,   "Norm1",     9,     0.0f,     2.0f,    "L--"},
    {7,   "Norm1",     9,     0.0f,     2.0f,    "--R"},
    {8,   "Armor2",    2,     0.0f,     8.0f,    "-C-"},
    {9,   "Fast2",     16,    0.0f,     1.2f,    "LCR"},
    {9,   "Norm2",     8,     10.0f,    1.2f,    "L-R"},
    {10,  "Armor2",    2,     0.0f,     7.0f,    "L--"},
    {10,  "Armor2",    2,     0.0f,     7.0f,    "--R"},
    {10,  "Norm3",     6,     10.0f,    1.5f,    "LCR"},
    {11,  "IE1",       2,     0.0f,     10.0f,   "-C-"},
    {11,  "Fast1",     12,    6.0f,     0.8f,    "LCR"},
    {11,  "Armor1",    4,     14.0f,    3.0f,    "-C-"},
    {12,  "Tough1",    3,     0.0f,     5.0f,    "-C-"},
    {12,  "Norm2",     14,    8.0f,     1.0f,    "LCR"},
    {12,  "Fast3",     14,    18.0f,    0.8f,    "L-R"},
    {13,  "Armor2",    2,     0.0f,     9.0f,    "L--"},
    {13,  "Armor2",    2,     0.0f,     9.0f,    "--R"},
    {13,  "Norm3",     11,    12.0f,    2.4f,    "LCR"},
    {13,  "Fast2",     18,    24.0f,    1.0f,    "LCR"},
    {13,  "Tough1",    2,     36.0f,    5.0f,    "-C-"},
    {13,  "Armor1",    3,     46.0f,    4.0f,    "L-R"},
    {13,  "Fast3",     16,    56.3f,    1.0f,    "LCR"},
};

// Level 23: two number pieces swell the last waves; a crystal-lined right wall is the long way round
constexpr CellRow kLevel23Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"D",      "G",      "G",      "X",      "C"},  // 1
    {"G",      "X",      "D",      "D",      "C"},  // 2
    {"D",      "D",      "X",      "GS",     "C"},  // 3
    {"D",      "(R1N)",  "D",      "X",      "D"},  // 4
    {"D",      "D",      "G",      "D",      "C"},  // 5
    {"G",      "D",      "X",      "G",      "D"},  // 6
    {"D",      "D",      "(R2H)",  "GS",     "CS"},  // 7
    {"C",      "X",      "D",      "X",      "D"},  // 8
    {"D",      "D",      "M",      "D",      "J"},  // 9
    {"X",      "D",      "D",      "(R3N)",  "D"},  // 10
    {"G",      "D",      "X",      "D",      "D"},  // 11
    {"D",      "P",      "D",      "D",      "G"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
// The final wave is chained by its times: Armor2 comes at 45, 49, 53 and 57, and Fast2 starts at
// 57 with the last of them, so a fifth Armor2 at 61 would walk in among the Fast2. Row 4 does the
// reverse and leaves a pause: Weak2 ends at 13 * 1.5 = 19.5 and Fast1 waits until 28. Rows 6 and
// 10 have a single group, which makes them short waves between the mixed ones. Lowering a start
// here closes a pause as surely as raising a count does.
constexpr SpawnLine kLevel23Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Weak2",     14,    0.0f,     1.5f,    "LCR"},
    {4,   "Fast1",     12,    28.0f,    1.3f,    "L-R"},
    {5,   "Weak2",     10,    0.0f,     1.6f,    "L--"},
    {5,   "Weak2",     10,    0.0f,     1.6f,    "--R"},
    {6,   "Fast2",     18,    0.0f,     0.8f,    "LCR"},
    {7,   "Armor1",    3,     0.0f,     5.0f,    "-C-"},
    {7,   "Norm2",     10,    8.0f,     1.2f,    "LCR"},
    {8,   "IE1",       2,     0.0f,     10.0f,   "-C-"},
    {8,   "Fast2",     12,    8.0f,     0.8f,    "L-R"},
    {9,   "Norm3",     14,    0.0f,     1.4f,    "LCR"},
    {9,   "Armor1",    4,     10.0f,    3.0f,    "-C-"},
    {10,  "Tough1",    4,     0.0f,     5.0f,    "-C-"},
    {11,  "Fast2",     16,    0.0f,     0.7f,    "LCR"},
    {11,  "Norm2",     12,    12.0f,    1.0f,    "L-R"},
    {12,  "Armor2",    4,     0.0f,     4.0f,    "-C-"},
    {12,  "Norm3",     12,    8.0f,     1.2f,    "LCR"},
    {13,  "Taunt1",    2,     0.0f,     20.0f,   "-C-"},
    {13,  "Fast3",     20,    12.0f,    0.7f,    "LCR"},
    {13,  "Norm3",     18,    30.0f,    1.0f,    "L-R"},
    {13,  "Armor2",    4,     45.0f,    4.0f,    "-C-"},
    {13,  "Fast2",     20,    57.0f,    0.7f,    "LCR"},
};

// Level 24: stone pillars on every other row: always two or three ways down, each with a landing for a tower
constexpr CellRow kLevel24Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"D",      "G",      "X",      "GS",     "D"},  // 1
    {"G",      "(R1N)",  "D",      "X",      "C"},  // 2
    {"D",      "X",      "G",      "X",      "D"},  // 3
    {"C",      "D",      "G",      "D",      "G"},  // 4
    {"X",      "D",      "G",      "D",      "X"},  // 5
    {"D",      "(R2S)",  "D",      "D",      "P"},  // 6
    {"D",      "X",      "GS",     "X",      "D"},  // 7
    {"GS",     "D",      "D",      "D",      "C"},  // 8
    {"D",      "X",      "X",      "D",      "X"},  // 9
    {"J",      "D",      "(R3H)",  "D",      "D"},  // 10
    {"D",      "X",      "D",      "M",      "D"},  // 11
    {"C",      "D",      "D",      "D",      "G"},  // 12
    {"D",      "D",      "X",      "D",      "CS"},  // 13
    {"B",      "B",      "B",      "B",      "B"},  // 14
};
// The lines for rows 4 and 5 have the same values as those of level 23, but they are separate
// data, so tuning one level leaves the other as it was. In the final wave the last line is not the
// last arrival: Norm2 ends at 80 + 19 * 1.0 = 99, while the three Taunt1 of the line above come at
// 65, 85 and 105. To know how long a wave lasts, work out the end of each of its groups and take
// the largest. That wave brings 99 enemies, counting both Armor2 lines.
constexpr SpawnLine kLevel24Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Weak2",     14,    0.0f,     1.5f,    "LCR"},
    {4,   "Fast1",     12,    28.0f,    1.3f,    "L-R"},
    {5,   "Weak2",     10,    0.0f,     1.6f,    "L--"},
    {5,   "Weak2",     10,    0.0f,     1.6f,    "--R"},
    {6,   "Fast2",     16,    0.0f,     1.8f,    "LCR"},
    {6,   "Armor1",    4,     20.0f,    4.5f,    "-C-"},
    {7,   "Norm2",     12,    0.0f,     1.2f,    "LCR"},
    {7,   "Fast1",     4,     12.0f,    0.8f,    "L-R"},
    {8,   "Armor1",    3,     0.0f,     5.0f,    "L--"},
    {8,   "Armor1",    3,     0.0f,     5.0f,    "--R"},
    {8,   "Weak2",     14,    10.0f,    0.8f,    "LCR"},
    {9,   "IE1",       2,     0.0f,     10.0f,   "-C-"},
    {9,   "Norm2",     10,    8.0f,     1.4f,    "LCR"},
    {9,   "Fast2",     14,    18.0f,    0.7f,    "L-R"},
    {10,  "Tough1",    3,     0.0f,     5.0f,    "-C-"},
    {10,  "Fast2",     16,    8.0f,     0.8f,    "LCR"},
    {11,  "Norm2",     12,    0.0f,     1.0f,    "L--"},
    {11,  "Norm2",     12,    0.0f,     1.0f,    "--R"},
    {11,  "Armor2",    4,     14.0f,    4.0f,    "-C-"},
    {12,  "Fast3",     14,    0.0f,     0.7f,    "LCR"},
    {12,  "Norm3",     12,    12.0f,    1.1f,    "L-R"},
    {13,  "Taunt1",    2,     0.0f,     20.0f,   "-C-"},
    {13,  "Norm1",     20,    6.0f,     0.9f,    "LCR"},
    {14,  "Tough1",    4,     0.0f,     8.3f,    "-C-"},
    {14,  "Armor2",    4,     8.0f,     5.8f,    "L--"},
    {14,  "Armor2",    4,     8.0f,     5.8f,    "--R"},
    {14,  "Fast3",     22,    20.0f,    0.8f,    "LCR"},
    {14,  "Norm3",     20,    35.0f,    1.3f,    "L-R"},
    {14,  "Fast2",     22,    50.0f,    0.7f,    "LCR"},
    {14,  "Taunt1",    3,     65.0f,    20.0f,   "-C-"},
    {14,  "Norm2",     20,    80.0f,    1.0f,    "LCR"},
};

// Level 25: a short shaft with long waves: nothing before row 6, then five waves that each run for minutes
constexpr CellRow kLevel25Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"D",      "D",      "X",      "D",      "G"},  // 1
    {"C",      "X",      "G",      "G",      "D"},  // 2
    {"D",      "D",      "G",      "X",      "C"},  // 3
    {"GS",     "X",      "GS",     "D",      "D"},  // 4
    {"D",      "(R1H)",  "D",      "X",      "P"},  // 5
    {"D",      "X",      "D",      "G",      "D"},  // 6
    {"J",      "D",      "X",      "M",      "C"},  // 7
    {"D",      "G",      "D",      "X",      "D"},  // 8
    {"G",      "D",      "(R2S)",  "D",      "G"},  // 9
    {"B",      "B",      "B",      "B",      "B"},  // 10
};
// The length comes from wide intervals as much as from large counts. On row 10 the first four
// groups follow one another without overlap: Tough1 ends at 42 and Norm3 starts at 43.8, Norm3
// ends at 85.8 and Armor2 starts at 93.8, Armor2 ends at 121.8 and Fast3 starts at 125. The
// margins are thin, so one more Tough1 would come at 50.4, inside the Norm3 group. Taunt1 breaks
// the chain on purpose of its times: it comes at 140, 160 and 180, the first while Fast3 is still
// running until 154.9.
constexpr SpawnLine kLevel25Spawns[] = {
    // row  enemy        count  start     every    lanes
    {6,   "Weak2",     32,    0.0f,     1.5f,    "LCR"},
    {6,   "Fast1",     18,    30.0f,    1.7f,    "L-R"},
    {7,   "Fast1",     20,    0.0f,     1.7f,    "LCR"},
    {7,   "Norm2",     8,     37.5f,    4.5f,    "L--"},
    {7,   "Norm2",     8,     37.5f,    4.5f,    "--R"},
    {7,   "Armor1",    6,     75.0f,    5.6f,    "-C-"},
    {8,   "Armor1",    5,     0.0f,     7.0f,    "-C-"},
    {8,   "Norm3",     14,    31.2f,    2.5f,    "LCR"},
    {8,   "Fast3",     18,    68.8f,    1.5f,    "L-R"},
    {9,   "IE1",       4,     0.0f,     16.8f,   "-C-"},
    {9,   "Tough1",    4,     31.2f,    8.4f,    "-C-"},
    {9,   "Fast2",     22,    56.2f,    1.4f,    "LCR"},
    {10,  "Tough1",    6,     0.0f,     8.4f,    "-C-"},
    {10,  "Norm3",     22,    43.8f,    2.0f,    "LCR"},
    {10,  "Armor2",    5,     93.8f,    7.0f,    "L-R"},
    {10,  "Fast3",     24,    125.0f,   1.3f,    "LCR"},
    {10,  "Taunt1",    3,     140.0f,   20.0f,   "-C-"},
};

// Level 26: the map lies at the very bottom: the first play is a plain race, the relics wait for the next
constexpr CellRow kLevel26Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"G",      "G",      "X",      "D",      "D"},  // 1
    {"C",      "(R1S)",  "D",      "X",      "D"},  // 2
    {"G",      "X",      "D",      "D",      "D"},  // 3
    {"D",      "GS",     "X",      "D",      "C"},  // 4
    {"X",      "D",      "G",      "X",      "D"},  // 5
    {"C",      "D",      "(R2H)",  "D",      "D"},  // 6
    {"D",      "X",      "D",      "X",      "G"},  // 7
    {"D",      "D",      "D",      "G",      "D"},  // 8
    {"X",      "C",      "X",      "GS",     "X"},  // 9
    {"D",      "G",      "D",      "D",      "D"},  // 10
    {"G",      "(R3N)",  "D",      "X",      "P"},  // 11
    {"D",      "D",      "D",      "D",      "D"},  // 12
    {"C",      "D",      "D",      "M",      "J"},  // 13
    {"B",      "B",      "B",      "B",      "B"},  // 14
};
// The M cell sits in row 13, directly above the boss row, and the level's plan depends on that:
// moved higher, it would be reached before most of the digging is done. Row 13 also releases a
// wave of its own, two Taunt1 at 0 and 20 with 24 Norm1 from 8 to 40.2. The final wave overlaps at
// its end, where Taunt1 comes at 105, 125 and 145 while Norm1 runs from 120 to 120 + 23 * 1.2 =
// 147.6. Its nine lines add up to 105 enemies.
constexpr SpawnLine kLevel26Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Weak2",     18,    0.0f,     2.8f,    "LCR"},
    {4,   "Fast1",     15,    50.0f,    2.0f,    "L-R"},
    {5,   "Weak2",     8,     0.0f,     1.6f,    "L--"},
    {5,   "Weak2",     8,     0.0f,     1.6f,    "--R"},
    {6,   "Fast2",     12,    0.0f,     2.2f,    "LCR"},
    {6,   "Armor1",    4,     12.0f,    4.5f,    "-C-"},
    {7,   "Norm1",     12,    0.0f,     2.4f,    "LCR"},
    {8,   "Armor1",    3,     0.0f,     7.5f,    "-C-"},
    {8,   "Fast2",     9,     10.0f,    1.8f,    "L-R"},
    {9,   "IE1",       2,     0.0f,     20.0f,   "-C-"},
    {9,   "Norm2",     6,     10.0f,    2.7f,    "LCR"},
    {10,  "Tough1",    2,     0.0f,     13.5f,   "-C-"},
    {10,  "Fast2",     17,    8.0f,     1.0f,    "LCR"},
    {11,  "Norm2",     12,    0.0f,     2.2f,    "L--"},
    {11,  "Norm2",     12,    0.0f,     2.2f,    "--R"},
    {11,  "Armor1",    4,     14.0f,    6.0f,    "-C-"},
    {12,  "Fast3",     14,    0.0f,     1.0f,    "LCR"},
    {12,  "Norm3",     12,    12.0f,    1.7f,    "L-R"},
    {13,  "Taunt1",    2,     0.0f,     20.0f,   "-C-"},
    {13,  "Norm1",     24,    8.0f,     1.4f,    "LCR"},
    {14,  "Tough1",    4,     0.0f,     14.0f,   "-C-"},
    {14,  "Armor2",    3,     10.0f,    7.0f,    "L--"},
    {14,  "Armor2",    3,     10.0f,    7.0f,    "--R"},
    {14,  "Fast3",     24,    25.0f,    1.0f,    "LCR"},
    {14,  "Norm3",     18,    45.0f,    1.8f,    "L-R"},
    {14,  "Fast2",     22,    65.0f,    0.8f,    "LCR"},
    {14,  "IE1",       4,     90.0f,    9.6f,    "-C-"},
    {14,  "Taunt1",    3,     105.0f,   20.0f,   "-C-"},
    {14,  "Norm1",     24,    120.0f,   1.2f,    "LCR"},
};

// Level 27: a storm of lightning elementals and nothing else, over open ground for towers anywhere
constexpr CellRow kLevel27Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"D",      "G",      "D",      "G",      "D"},  // 1
    {"C",      "D",      "X",      "G",      "D"},  // 2
    {"D",      "GS",     "D",      "D",      "X"},  // 3
    {"D",      "(R1S)",  "D",      "C",      "D"},  // 4
    {"G",      "G",      "X",      "D",      "D"},  // 5
    {"M",      "D",      "(R2H)",  "D",      "P"},  // 6
    {"D",      "G",      "D",      "X",      "D"},  // 7
    {"X",      "C",      "GS",     "D",      "G"},  // 8
    {"D",      "D",      "GS",     "D",      "D"},  // 9
    {"B",      "B",      "B",      "B",      "B"},  // 10
};
// With a single enemy type, the level gets harder only through count, interval, lanes and overlap.
// The rows release 5, 7, 7, 20, 34 and 59 enemies, and the shortest interval falls from 10 on row
// 5 to 2 on row 10. Overlap counts as much as numbers: on row 9 the first group runs until 36 and
// the second starts at 20, so between those times two streams share the same lanes. On row 10
// three groups run at once from 63 until 67.5, when the third one ends.
constexpr SpawnLine kLevel27Spawns[] = {
    // row  enemy        count  start     every    lanes
    {5,   "LE1",       3,     0.0f,     10.0f,   "-C-"},
    {5,   "LE1",       2,     20.0f,    10.0f,   "LCR"},
    {6,   "LE1",       4,     0.0f,     8.0f,    "LCR"},
    {6,   "LE1",       3,     20.0f,    8.0f,    "L-R"},
    {7,   "LE1",       3,     0.0f,     6.0f,    "LCR"},
    {7,   "LE1",       2,     8.0f,     7.0f,    "L--"},
    {7,   "LE1",       2,     8.0f,     7.0f,    "--R"},
    {8,   "LE1",       8,     0.0f,     3.0f,    "LCR"},
    {8,   "LE1",       6,     15.0f,    4.0f,    "-C-"},
    {8,   "LE1",       6,     30.0f,    4.0f,    "L-R"},
    {9,   "LE1",       13,    0.0f,     3.0f,    "LCR"},
    {9,   "LE1",       12,    20.0f,    3.0f,    "LCR"},
    {9,   "LE1",       9,     40.0f,    4.0f,    "-C-"},
    {10,  "LE1",       12,    0.0f,     2.5f,    "LCR"},
    {10,  "LE1",       8,     20.0f,    3.0f,    "L-R"},
    {10,  "LE1",       12,    40.0f,    2.5f,    "LCR"},
    {10,  "LE1",       8,     55.0f,    3.0f,    "-C-"},
    {10,  "LE1",       19,    63.0f,    2.0f,    "LCR"},
};

// Level 28: a stone divider splits a gold road from a crystal road, and the enemies come as twins
constexpr CellRow kLevel28Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"D",      "G",      "X",      "D",      "D"},  // 1
    {"G",      "D",      "X",      "D",      "D"},  // 2
    {"GS",     "(R1N)",  "D",      "D",      "D"},  // 3
    {"G",      "D",      "X",      "D",      "D"},  // 4
    {"D",      "G",      "X",      "D",      "C"},  // 5
    {"G",      "(R2H)",  "D",      "D",      "D"},  // 6
    {"D",      "G",      "X",      "D",      "C"},  // 7
    {"G",      "D",      "X",      "D",      "D"},  // 8
    {"D",      "G",      "X",      "D",      "CS"},  // 9
    {"M",      "D",      "(R3H)",  "D",      "D"},  // 10
    {"G",      "D",      "X",      "D",      "C"},  // 11
    {"G",      "C",      "D",      "J",      "C"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
// The X cells in column 2 form the divider, and rows 3, 6 and 10 are the openings in it between
// the top row and row 12. The twin lines send equal groups down the outer lanes, so a change to
// one side needs the same change on the other. Lines within a row need not be in time order: on
// row 9 IE1 is listed first but starts at 22, well after the Norm2 twins end at 6 * 1.4 = 8.4. The
// final wave has a similar lull, from the last Norm3 at 16.9 to the first Taunt1 at 35.
constexpr SpawnLine kLevel28Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Weak2",     12,    0.0f,     1.8f,    "L--"},
    {4,   "Weak2",     12,    0.0f,     1.8f,    "--R"},
    {4,   "Fast1",     22,    34.0f,    2.0f,    "LCR"},
    {5,   "Weak2",     14,    0.0f,     1.4f,    "L--"},
    {5,   "Weak2",     14,    0.0f,     1.4f,    "--R"},
    {6,   "Fast1",     12,    0.0f,     1.2f,    "L--"},
    {6,   "Fast1",     12,    0.0f,     1.2f,    "--R"},
    {7,   "Norm1",     6,     0.0f,     1.6f,    "L--"},
    {7,   "Norm1",     6,     0.0f,     1.6f,    "--R"},
    {7,   "Armor1",    3,     12.0f,    4.0f,    "-C-"},
    {8,   "Armor1",    2,     0.0f,     4.6f,    "L--"},
    {8,   "Armor1",    2,     0.0f,     4.6f,    "--R"},
    {8,   "Fast1",     20,    3.4f,     1.0f,    "LCR"},
    {9,   "IE1",       2,     22.0f,    9.0f,    "-C-"},
    {9,   "Norm2",     7,     0.0f,     1.4f,    "L--"},
    {9,   "Norm2",     7,     0.0f,     1.4f,    "--R"},
    {10,  "Fast2",     12,    0.0f,     1.0f,    "L--"},
    {10,  "Fast2",     12,    0.0f,     1.0f,    "--R"},
    {10,  "Tough1",    3,     4.2f,     4.6f,    "-C-"},
    {11,  "Norm3",     8,     0.0f,     1.0f,    "L--"},
    {11,  "Norm3",     8,     0.0f,     1.0f,    "--R"},
    {11,  "Armor2",    3,     5.0f,     3.6f,    "L-R"},
    {12,  "Norm3",     10,    0.0f,     1.2f,    "L--"},
    {12,  "Norm3",     10,    0.0f,     1.2f,    "--R"},
    {12,  "Fast2",     14,    4.2f,     1.0f,    "LCR"},
    {13,  "Tough1",    4,     0.0f,     3.4f,    "-C-"},
    {13,  "Fast3",     12,    2.1f,     0.8f,    "L--"},
    {13,  "Fast3",     12,    2.1f,     0.8f,    "--R"},
    {13,  "Armor2",    3,     6.3f,     2.7f,    "L--"},
    {13,  "Armor2",    3,     6.3f,     2.7f,    "--R"},
    {13,  "Norm3",     9,     10.5f,    0.8f,    "LCR"},
    {13,  "Taunt1",    4,     35.0f,    10.1f,   "-C-"},
};

// Level 29: a lava pool in the middle forces a detour east or west, with an orb and gold on the far sides
constexpr CellRow kLevel29Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"D",      "G",      "X",      "D",      "G"},  // 1
    {"C",      "D",      "G",      "D",      "D"},  // 2
    {"D",      "(R1N)",  "D",      "X",      "D"},  // 3
    {"G",      "D",      "GS",     "D",      "C"},  // 4
    {"D",      "X",      "L",      "X",      "D"},  // 5
    {"P",      "D",      "L",      "D",      "G"},  // 6
    {"D",      "X",      "L",      "X",      "D"},  // 7
    {"G",      "D",      "D",      "D",      "C"},  // 8
    {"D",      "(R2S)",  "M",      "D",      "X"},  // 9
    {"C",      "D",      "X",      "D",      "D"},  // 10
    {"D",      "X",      "D",      "(R3H)",  "D"},  // 11
    {"J",      "D",      "G",      "D",      "CS"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
// In rows 5 and 7 the L cell has an X on both sides, which leaves D cells only in the outer
// columns 0 and 4; opening one of those X cells would shorten the detour. The first spawns are
// released by row 5, the same row where the pool begins. On row 11 Norm2 ends at 17, so the second
// Taunt1, due at 10 + 20 = 30, comes alone. In the final wave Fast2 starts at 90 together with the
// second Taunt1 and ends at 106.1, and the third Taunt1 closes the wave at 110.
constexpr SpawnLine kLevel29Spawns[] = {
    // row  enemy        count  start     every    lanes
    {5,   "Weak2",     18,    0.0f,     1.8f,    "LCR"},
    {5,   "Fast1",     8,     30.0f,    1.5f,    "L-R"},
    {5,   "Norm1",     4,     45.0f,    2.0f,    "LCR"},
    {6,   "Fast1",     14,    0.0f,     1.4f,    "L--"},
    {6,   "Fast1",     14,    0.0f,     1.4f,    "--R"},
    {7,   "Norm2",     14,    0.0f,     1.3f,    "LCR"},
    {7,   "Armor1",    4,     12.0f,    3.0f,    "-C-"},
    {8,   "Armor1",    4,     0.0f,     5.0f,    "-C-"},
    {8,   "Fast2",     12,    8.0f,     0.8f,    "L-R"},
    {9,   "Norm2",     12,    0.0f,     1.3f,    "L--"},
    {9,   "Norm2",     12,    0.0f,     1.3f,    "--R"},
    {10,  "Tough1",    3,     0.0f,     5.0f,    "-C-"},
    {10,  "Fast2",     16,    8.0f,     0.7f,    "LCR"},
    {10,  "Armor2",    4,     20.0f,    4.0f,    "L-R"},
    {11,  "Norm2",     18,    0.0f,     1.0f,    "LCR"},
    {11,  "Taunt1",    2,     10.0f,    20.0f,   "-C-"},
    {12,  "Fast3",     16,    0.0f,     0.7f,    "LCR"},
    {12,  "Norm3",     12,    12.0f,    1.1f,    "L-R"},
    {13,  "Tough1",    4,     0.0f,     5.0f,    "-C-"},
    {13,  "Armor2",    4,     10.0f,    4.0f,    "L--"},
    {13,  "Armor2",    4,     10.0f,    4.0f,    "--R"},
    {13,  "Fast3",     24,    25.0f,    0.6f,    "LCR"},
    {13,  "Norm3",     20,    45.0f,    1.0f,    "L-R"},
    {13,  "Taunt1",    3,     70.0f,    20.0f,   "-C-"},
    {13,  "Fast2",     24,    90.0f,    0.7f,    "LCR"},
};

// Level 30: the end of the second chapter: open ground among stone pillars, then one siege of seven minutes
constexpr CellRow kLevel30Rows[] = {
    {"X",      "X",      "D",      "X",      "X"},  // 0
    {"D",      "G",      "D",      "G",      "D"},  // 1
    {"G",      "X",      "D",      "X",      "C"},  // 2
    {"D",      "GS",     "D",      "GS",     "D"},  // 3
    {"C",      "X",      "P",      "X",      "G"},  // 4
    {"D",      "G",      "D",      "G",      "D"},  // 5
    {"D",      "(R1S)",  "D",      "(R2H)",  "D"},  // 6
    {"M",      "X",      "D",      "X",      "J"},  // 7
    {"D",      "D",      "G",      "D",      "D"},  // 8
    {"GS",     "X",      "C",      "X",      "G"},  // 9
    {"D",      "G",      "D",      "G",      "D"},  // 10
    {"L",      "C",      "D",      "CS",     "L"},  // 11
    {"B",      "B",      "B",      "B",      "B"},  // 12
};
// All lines name row 12, so digging rows 0 to 11 releases nothing and the whole fight is timed by
// the start column. The last LE1 comes at 430 + 3 * 10 = 460, which taken as seconds is 7 minutes
// 40. EE1 is listed ahead of Fast2 but starts later, at 205, and its second comes at 245, between
// the last IE1 at 225 and Armor2 at 255. The longest lull, about 51, lies between the last Norm3
// at 378.7 and the first LE1. With no other wave to lean on, a shifted start changes the pace of
// the whole level.
constexpr SpawnLine kLevel30Spawns[] = {
    // row  enemy        count  start     every    lanes
    {12,  "Weak2",     24,    0.0f,     1.0f,    "LCR"},
    {12,  "Fast1",     20,    30.0f,    0.8f,    "L-R"},
    {12,  "Norm1",     14,    55.0f,    1.3f,    "LCR"},
    {12,  "Armor1",    4,     85.0f,    3.0f,    "L--"},
    {12,  "Armor1",    4,     85.0f,    3.0f,    "--R"},
    {12,  "EE1",       2,     205.0f,   40.0f,   "-C-"},
    {12,  "Fast2",     23,    140.0f,   0.8f,    "LCR"},
    {12,  "Norm2",     16,    170.0f,   1.2f,    "L-R"},
    {12,  "IE1",       4,     180.0f,   15.0f,   "-C-"},
    {12,  "Armor2",    8,     255.0f,   2.5f,    "LCR"},
    {12,  "Fast3",     20,    270.0f,   0.7f,    "LCR"},
    {12,  "Tough1",    5,     320.0f,   6.0f,    "-C-"},
    {12,  "Norm3",     18,    360.0f,   1.1f,    "L-R"},
    {12,  "LE1",       4,     430.0f,   10.0f,   "-C-"},
};

// The place in this list, not the name of the array, ties a level to its number, so the entries
// must stay in level order without gaps. The two halves of an entry must also belong to the same
// level. The shafts here have from 10 to 15 rows, and the same entry type takes them all, so a
// mixed pair is easy to miss: level 25's spawns use row 10, while level 21's shaft ends at row 9.
// A new level needs both of its arrays and one entry here.
constexpr LevelTable kChapter[] = {
    {kLevel21Rows, kLevel21Spawns},
    {kLevel22Rows, kLevel22Spawns},
    {kLevel23Rows, kLevel23Spawns},
    {kLevel24Rows, kLevel24Spawns},
    {kLevel25Rows, kLevel25Spawns},
    {kLevel26Rows, kLevel26Spawns},
    {kLevel27Rows, kLevel27Spawns},
    {kLevel28Rows, kLevel28Spawns},
    {kLevel29Rows, kLevel29Spawns},
    {kLevel30Rows, kLevel30Spawns},
};
// clang-format on

}  // namespace

// The one function here with a name visible to other source files; the tables sit in the unnamed
// namespace and are reached through it. It takes the game-wide level number, not an index within
// the chapter, so the first level here is asked for as 21 and the last as 30. The result is
// returned by value as a LevelDefinition, built from the matching shaft and spawn list.
LevelDefinition GetLevel_02(int levelNumber) {
    // The 21 is the number of the first entry in kChapter, and the two must change together.
    // Counting from it, level 24 is three places on and lands on the kLevel24 pair. Putting
    // another level at the front of the list without lowering this number would shift the rest by
    // one, so that asking for 24 would give the tables of level 23.
    return BuildFromChapter(levelNumber, 21, kChapter);
}

}  // namespace Mox::Common::LevelDefinitions
