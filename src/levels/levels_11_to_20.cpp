/*
 * Supplies levels 11 to 20 from constant tables, building a new definition at each call of
 * GetLevel_01. The number is turned into a position in kChapter, and the chosen pair of tables is
 * copied into the definition one shaft row at a time, each followed by its own groups. Because
 * groups are matched to rows by index, the final wave has to carry the index of the last shaft
 * row, 12 or 13 in these levels. Times start anew with each wave, and a group that starts at s
 * sends its last enemy at s plus (count - 1) times every.
 */
#include "levels/level_definitions.h"
#include "levels/level_table.h"

// The end of the first chapter and the start of the second, where the elementals begin.
// Each level is its shaft, top row first, and its spawn groups in the order they are appended;
// a group's row is the row whose digging releases it, and the boss row's groups are the final wave.

namespace Mox::Common::LevelDefinitions {

namespace {

// clang-format off
// Level 11: the map turns up early on row 4; the level is about the relic route, deep and on both sides
constexpr CellRow kLevel11Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"D",      "D",      "X",      "D",      "G"},  // 1
    {"C",      "X",      "D",      "G",      "D"},  // 2
    {"D",      "G",      "D",      "X",      "P"},  // 3
    {"G",      "X",      "M",      "D",      "D"},  // 4
    {"D",      "D",      "D",      "X",      "C"},  // 5
    {"X",      "D",      "G",      "D",      "D"},  // 6
    {"D",      "(R1H)",  "D",      "X",      "D"},  // 7
    {"GS",     "D",      "D",      "X",      "J"},  // 8
    {"D",      "X",      "D",      "D",      "D"},  // 9
    {"C",      "D",      "D",      "X",      "G"},  // 10
    {"D",      "X",      "D",      "(R2N)",  "D"},  // 11
    {"B",      "B",      "B",      "B",      "B"},  // 12
};
// On row 10 the second Tough1 comes at 6.0 s, the same moment at which the Weak2 group begins, so
// the heavy enemy walks in with the crowd. Boss row 12 has two parts. The first is a lone Tough1
// at 0, then Norm1 from 10.0 to 25.6 s, Fast1 from 20.0 to 37.0 and the Armor1 pair from 30.0 to
// 39.0. After a pause of 21 s Weak2 runs from 60.0 to 76.8, and two Tough1 come at 75.0 and 81.0,
// the last of 65 enemies. Moving the 60.0 start changes the length of that breathing space.
constexpr SpawnLine kLevel11Spawns[] = {
    // row  enemy        count  start     every    lanes
    {3,   "Weak1",     14,    0.0f,     1.7f,    "LCR"},
    {3,   "Weak2",     6,     18.0f,    1.6f,    "-C-"},
    {4,   "Fast1",     10,    0.0f,     0.9f,    "L--"},
    {4,   "Fast1",     10,    0.0f,     0.9f,    "--R"},
    {5,   "Weak2",     8,     0.0f,     1.4f,    "LCR"},
    {5,   "Armor1",    3,     10.0f,    4.0f,    "-C-"},
    {6,   "Norm2",     6,     0.0f,     1.6f,    "L-R"},
    {6,   "Weak1",     14,    8.0f,     0.9f,    "LCR"},
    {7,   "Tough1",    1,     0.0f,     6.0f,    "-C-"},
    {7,   "Fast1",     10,    8.0f,     0.8f,    "LCR"},
    {8,   "Armor1",    4,     0.0f,     3.0f,    "L--"},
    {8,   "Armor1",    4,     0.0f,     3.0f,    "--R"},
    {9,   "Norm1",     12,    0.0f,     1.6f,    "LCR"},
    {9,   "Norm2",     6,     10.0f,    1.4f,    "L-R"},
    {10,  "Tough1",    2,     0.0f,     6.0f,    "-C-"},
    {10,  "Weak2",     16,    6.0f,     0.8f,    "LCR"},
    {11,  "Norm2",     6,     0.0f,     1.5f,    "L--"},
    {11,  "Norm2",     6,     0.0f,     1.5f,    "--R"},
    {11,  "Armor1",    4,     12.0f,    3.0f,    "-C-"},
    {12,  "Tough1",    1,     0.0f,     6.0f,    "-C-"},
    {12,  "Norm1",     14,    10.0f,    1.2f,    "LCR"},
    {12,  "Fast1",     18,    20.0f,    1.0f,    "L-R"},
    {12,  "Armor1",    4,     30.0f,    3.0f,    "L--"},
    {12,  "Armor1",    4,     30.0f,    3.0f,    "--R"},
    {12,  "Weak2",     22,    60.0f,    0.8f,    "LCR"},
    {12,  "Tough1",    2,     75.0f,    6.0f,    "-C-"},
};

// Level 12: a rush: every group of a wave sets off within seconds; three relic pieces step down a diagonal
constexpr CellRow kLevel12Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"D",      "G",      "C",      "D",      "D"},  // 1
    {"D",      "X",      "GS",     "X",      "G"},  // 2
    {"G",      "D",      "D",      "D",      "D"},  // 3
    {"X",      "D",      "X",      "D",      "C"},  // 4
    {"D",      "D",      "D",      "X",      "D"},  // 5
    {"D",      "(R1S)",  "D",      "D",      "P"},  // 6
    {"C",      "X",      "D",      "D",      "D"},  // 7
    {"D",      "D",      "(R2N)",  "D",      "G"},  // 8
    {"X",      "D",      "X",      "D",      "D"},  // 9
    {"G",      "D",      "D",      "X",      "J"},  // 10
    {"D",      "X",      "D",      "D",      "D"},  // 11
    {"M",      "D",      "D",      "(R3H)",  "D"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
// The latest start in the whole table is 13.0 s, on the boss row, which is what makes the level a
// rush: groups pile up instead of following one another. On row 12 Norm3 runs to 7.5 s, Fast1 from
// 6.0 to 13.8 and Armor1 from 10.0 to 17.5. On boss row 13 the Norm3 pair ends at 4.8 s, Tough1
// comes at 5.0 and 10.0, Fast1 runs from 8.0 to 21.8 and Norm1 from 13.0 to 24.0, so 48 enemies
// set off in 24 seconds. Later starts would thin the crowd without changing the number of enemies.
constexpr SpawnLine kLevel12Spawns[] = {
    // row  enemy        count  start     every    lanes
    {3,   "Weak1",     12,    0.0f,     1.0f,    "LCR"},
    {3,   "Weak2",     6,     5.0f,     1.5f,    "-C-"},
    {4,   "Fast1",     10,    0.0f,     1.1f,    "L--"},
    {4,   "Fast1",     10,    0.0f,     1.1f,    "--R"},
    {5,   "Norm1",     10,    0.0f,     1.2f,    "LCR"},
    {6,   "Norm2",     6,     0.0f,     1.4f,    "L-R"},
    {6,   "Weak1",     8,     6.0f,     0.8f,    "LCR"},
    {7,   "Norm3",     5,     0.0f,     3.5f,    "-C-"},
    {8,   "Armor1",    3,     0.0f,     3.0f,    "L--"},
    {8,   "Armor1",    3,     0.0f,     3.0f,    "--R"},
    {8,   "Fast1",     10,    6.0f,     0.7f,    "LCR"},
    {9,   "Tough1",    1,     0.0f,     6.0f,    "-C-"},
    {9,   "Norm2",     8,     4.0f,     1.0f,    "LCR"},
    {10,  "Norm3",     5,     0.0f,     1.8f,    "L-R"},
    {10,  "Weak2",     10,    8.0f,     0.8f,    "LCR"},
    {11,  "Norm1",     10,    0.0f,     1.0f,    "L--"},
    {11,  "Norm1",     10,    0.0f,     1.0f,    "--R"},
    {12,  "Norm3",     6,     0.0f,     1.5f,    "LCR"},
    {12,  "Fast1",     14,    6.0f,     0.6f,    "L-R"},
    {12,  "Armor1",    4,     10.0f,    2.5f,    "-C-"},
    {13,  "Norm3",     5,     0.0f,     1.2f,    "L--"},
    {13,  "Norm3",     5,     0.0f,     1.2f,    "--R"},
    {13,  "Tough1",    2,     5.0f,     5.0f,    "-C-"},
    {13,  "Fast1",     24,    8.0f,     0.6f,    "LCR"},
    {13,  "Norm1",     12,    13.0f,    1.0f,    "L-R"},
};

// Level 13: stone teeth on every other row leave pockets for towers, then sixty runners pour from the boss
constexpr CellRow kLevel13Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"G",      "D",      "D",      "D",      "G"},  // 1
    {"D",      "G",      "D",      "D",      "D"},  // 2
    {"X",      "C",      "X",      "P",      "X"},  // 3
    {"D",      "D",      "D",      "D",      "D"},  // 4
    {"GS",     "X",      "D",      "X",      "C"},  // 5
    {"D",      "D",      "D",      "D",      "D"},  // 6
    {"X",      "G",      "D",      "J",      "X"},  // 7
    {"D",      "(R1H)",  "D",      "D",      "D"},  // 8
    {"C",      "X",      "D",      "X",      "G"},  // 9
    {"D",      "D",      "D",      "D",      "D"},  // 10
    {"X",      "M",      "X",      "CS",     "D"},  // 11
    {"D",      "D",      "D",      "(R2N)",  "D"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
// Rows 3 to 13 release exactly one group each, and each starts at 0, so a wave consists of a
// single enemy type and its length depends on count and interval alone. The nineteen Norm1 of row
// 6 take 18 x 1.4 = 25.2 s. Tough1 on row 9 has the widest spacing, with its two enemies 12.0 s
// apart. The sixty Fast2 of boss row 13 take 59 x 0.8 = 47.2 s, against 142 enemies in the ten
// waves before them. A second line for a row would be released together with the first.
constexpr SpawnLine kLevel13Spawns[] = {
    // row  enemy        count  start     every    lanes
    {3,   "Weak1",     19,    0.0f,     1.0f,    "LCR"},
    {4,   "Weak2",     16,    0.0f,     1.2f,    "LCR"},
    {5,   "Fast1",     18,    0.0f,     0.9f,    "L-R"},
    {6,   "Norm1",     19,    0.0f,     1.4f,    "LCR"},
    {7,   "Armor1",    6,     0.0f,     3.0f,    "-C-"},
    {8,   "Norm2",     14,    0.0f,     1.3f,    "LCR"},
    {9,   "Tough1",    2,     0.0f,     12.0f,   "-C-"},
    {10,  "Fast2",     16,    0.0f,     0.8f,    "L-R"},
    {11,  "Norm1",     20,    0.0f,     1.0f,    "LCR"},
    {12,  "Norm2",     12,    0.0f,     1.2f,    "L-R"},
    {13,  "Fast2",     60,    0.0f,     0.8f,    "LCR"},
};

// Level 14: a gold seam down the left wall is the long way round, ending beside the map and the gold piece
constexpr CellRow kLevel14Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"G",      "D",      "X",      "D",      "D"},  // 1
    {"G",      "X",      "D",      "D",      "C"},  // 2
    {"G",      "D",      "D",      "X",      "D"},  // 3
    {"D",      "X",      "D",      "D",      "GS"},  // 4
    {"G",      "D",      "X",      "D",      "D"},  // 5
    {"D",      "D",      "D",      "X",      "P"},  // 6
    {"G",      "X",      "D",      "D",      "D"},  // 7
    {"D",      "D",      "X",      "D",      "J"},  // 8
    {"G",      "D",      "D",      "X",      "D"},  // 9
    {"M",      "(R1N)",  "D",      "D",      "C"},  // 10
    {"D",      "D",      "D",      "(R2G)",  "G"},  // 11
    {"C",      "X",      "D",      "D",      "D"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
constexpr SpawnLine kLevel14Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Weak1",     10,    0.0f,     1.5f,    "LCR"},
    {4,   "Weak2",     11,    10.0f,    1.4f,    "-C-"},
    {5,   "Weak2",     10,    0.0f,     1.3f,    "L--"},
    {5,   "Weak2",     10,    0.0f,     1.3f,    "--R"},
    {6,   "Fast1",     16,    0.0f,     1.3f,    "LCR"},
    {6,   "Weak2",     10,    12.0f,    1.0f,    "LCR"},
    {7,   "Weak2",     8,     0.0f,     2.0f,    "L--"},
    {7,   "Weak2",     8,     0.0f,     2.0f,    "--R"},
    {7,   "Armor1",    4,     14.0f,    3.0f,    "-C-"},
    {8,   "Norm3",     3,     0.0f,     5.0f,    "LCR"},
    {8,   "Fast1",     18,    10.0f,    0.8f,    "L-R"},
    {9,   "Tough1",    2,     0.0f,     12.0f,   "-C-"},
    {9,   "Norm1",     10,    8.0f,     1.2f,    "LCR"},
    {10,  "Armor1",    4,     0.0f,     3.0f,    "L--"},
    {10,  "Armor1",    4,     0.0f,     3.0f,    "--R"},
    {10,  "Norm1",     18,    10.0f,    1.5f,    "LCR"},
    {11,  "Norm2",     8,     0.0f,     1.5f,    "L--"},
    {11,  "Norm2",     8,     0.0f,     1.5f,    "--R"},
    {11,  "Weak1",     37,    12.0f,    0.7f,    "LCR"},
    {11,  "Tough1",    2,     24.0f,    5.0f,    "-C-"},
    {12,  "Fast1",     18,    0.0f,     0.7f,    "LCR"},
    {12,  "Norm1",     14,    10.0f,    1.1f,    "L-R"},
    {12,  "Armor1",    5,     20.0f,    3.0f,    "-C-"},
    {13,  "Tough1",    1,     0.0f,     5.0f,    "-C-"},
    {13,  "Norm1",     10,    8.0f,     1.3f,    "L--"},
    {13,  "Norm1",     10,    8.0f,     1.3f,    "--R"},
    {13,  "Fast2",     22,    20.0f,    0.7f,    "LCR"},
    {13,  "Armor1",    5,     35.0f,    3.0f,    "L-R"},
    {13,  "Norm2",     18,    50.0f,    1.0f,    "LCR"},
    {13,  "Fast1",     22,    65.0f,    0.7f,    "LCR"},
    {13,  "Tough1",    2,     80.0f,    5.0f,    "-C-"},
};

// Level 15: the chapter ends in one long wave: nothing comes until the boss row, then six minutes of it.
constexpr CellRow kLevel15Rows[] = {
    {"X",      "X",      "D",      "X",      "X"},  // 0
    {"D",      "D",      "D",      "D",      "D"},  // 1
    {"G",      "X",      "D",      "G",      "D"},  // 2
    {"C",      "D",      "C",      "X",      "G"},  // 3
    {"D",      "X",      "D",      "D",      "C"},  // 4
    {"G",      "D",      "G",      "X",      "D"},  // 5
    {"X",      "R1H)_",  "D",      "D",      "G"},  // 6
    {"G",      "R2H^(",  "G",      "X",      "L"},  // 7
    {"C",      "(T)",    "C",      "D",      "M"},  // 8
    {"L",      "L",      "L",      "L",      "D"},  // 9
    {"X",      "L",      "P",      "D",      "G"},  // 10
    {"X",      "L",      "P",      "X",      "L"},  // 11
    {"B",      "B",      "B",      "B",      "B"},  // 12
};
// All eighteen groups name row 12, the last row, so rows 0 to 11 are written without a group and
// the shaft can be dug and built in before the fight. The wave sends 329 enemies. Its opening
// groups overlap, as when Fast1 from 10.0 to 34.7 s is joined by Weak1 at 26.0, and the first real
// pause lies between 104.7 and 120.0 s. Taunt1 then spans most of the fight with five enemies a
// minute apart, at 120, 180, 240, 300 and 360 s. The last enemy is a Fast2 at 365.0 + 19 x 1.0 =
// 384.0 s.
constexpr SpawnLine kLevel15Spawns[] = {
    // row  enemy        count  start     every    lanes
    {12,  "Weak1",     20,    0.0f,     1.0f,    "L-R"},
    {12,  "Fast1",     20,    10.0f,    1.3f,    "LCR"},
    {12,  "Weak1",     20,    26.0f,    1.0f,    "L-R"},
    {12,  "Fast1",     20,    40.0f,    1.3f,    "LCR"},
    {12,  "Weak2",     25,    60.0f,    1.0f,    "L-R"},
    {12,  "Fast1",     20,    80.0f,    1.3f,    "LCR"},
    {12,  "Taunt1",    5,     120.0f,   60.0f,   "-C-"},
    {12,  "Fast1",     20,    130.0f,   1.0f,    "LCR"},
    {12,  "Norm1",     16,    140.0f,   2.5f,    "L-R"},
    {12,  "Fast1",     20,    180.0f,   1.0f,    "LCR"},
    {12,  "Norm1",     16,    190.0f,   2.0f,    "L-R"},
    {12,  "Fast2",     20,    220.0f,   1.5f,    "L-R"},
    {12,  "Norm2",     16,    250.0f,   2.0f,    "L-R"},
    {12,  "Fast2",     20,    180.0f,   1.0f,    "L-R"},
    {12,  "Tough1",    4,     305.0f,   13.0f,   "-C-"},
    {12,  "Fast2",     20,    310.0f,   1.0f,    "L-R"},
    {12,  "Norm3",     27,    330.0f,   1.6f,    "L-R"},
    {12,  "Fast2",     20,    365.0f,   1.0f,    "L-R"},
};

// Level 16: an ice cave: a stone spine down the middle, crystals on both walls, and the first ice elementals
constexpr CellRow kLevel16Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"C",      "G",      "D",      "G",      "C"},  // 1
    {"D",      "C",      "X",      "C",      "D"},  // 2
    {"C",      "D",      "X",      "D",      "C"},  // 3
    {"D",      "CS",     "X",      "CS",     "D"},  // 4
    {"C",      "D",      "X",      "D",      "C"},  // 5
    {"G",      "D",      "X",      "D",      "G"},  // 6
    {"X",      "D",      "D",      "D",      "X"},  // 7
    {"G",      "(R1N)",  "D",      "P",      "D"},  // 8
    {"D",      "D",      "M",      "D",      "J"},  // 9
    {"CS",     "D",      "D",      "X",      "C"},  // 10
    {"G",      "D",      "(R2S)",  "D",      "G"},  // 11
    {"B",      "B",      "B",      "B",      "B"},  // 12
};
// On row 8 the pair starts at 4.0 with no group before it, so the wave opens with four empty
// seconds. Lines within a row need not be in order of start: on boss row 12 the IE1 line stands
// first, and is appended first, although its enemies come at 28.0, 40.0 and 52.0 s. Before them
// the Norm2 pair has run from 0 to 16.0 and Fast2 has begun at 20.0, ending at 33.8. The last IE1
// therefore closes the wave of 50, well after Tough1 at 30.0. Sorting these lines would alter the
// order of the groups in the definition.
constexpr SpawnLine kLevel16Spawns[] = {
    // row  enemy        count  start     every    lanes
    {3,   "Weak2",     8,     0.0f,     1.0f,    "LCR"},
    {3,   "Fast1",     12,    10.0f,    1.4f,    "L-R"},
    {4,   "Weak2",     17,    0.0f,     1.4f,    "L--"},
    {4,   "Weak2",     17,    0.0f,     1.4f,    "--R"},
    {5,   "Fast1",     14,    0.0f,     1.0f,    "LCR"},
    {5,   "Weak2",     13,    10.0f,    0.9f,    "LCR"},
    {6,   "Norm1",     14,    0.0f,     1.6f,    "LCR"},
    {6,   "Armor1",    4,     12.0f,    3.0f,    "-C-"},
    {7,   "IE1",       1,     0.0f,     10.0f,   "-C-"},
    {8,   "Norm1",     8,     4.0f,     2.0f,    "L--"},
    {8,   "Norm1",     8,     4.0f,     2.0f,    "--R"},
    {9,   "Fast1",     23,    0.0f,     0.7f,    "LCR"},
    {9,   "IE1",       2,     10.0f,    16.0f,   "-C-"},
    {10,  "Tough1",    1,     0.0f,     5.0f,    "-C-"},
    {10,  "Norm2",     18,    6.0f,     1.4f,    "LCR"},
    {11,  "Fast2",     30,    0.0f,     0.7f,    "L-R"},
    {11,  "Armor1",    5,     12.0f,    3.0f,    "-C-"},
    {12,  "IE1",       3,     28.0f,    12.0f,   "-C-"},
    {12,  "Norm2",     11,    0.0f,     1.6f,    "L--"},
    {12,  "Norm2",     11,    0.0f,     1.6f,    "--R"},
    {12,  "Fast2",     24,    20.0f,    0.6f,    "LCR"},
    {12,  "Tough1",    1,     30.0f,    5.0f,    "-C-"},
};

// Level 17: a health piece lies on the surface beside the entry; take it at once and the level turns harder
constexpr CellRow kLevel17Rows[] = {
    {"X",      "D",      "D",      "(R1H)",  "D"},  // 0
    {"G",      "D",      "X",      "G",      "D"},  // 1
    {"G",      "X",      "D",      "D",      "C"},  // 2
    {"D",      "G",      "D",      "X",      "D"},  // 3
    {"C",      "X",      "D",      "D",      "GS"},  // 4
    {"G",      "D",      "X",      "D",      "G"},  // 5
    {"G",      "M",      "D",      "X",      "P"},  // 6
    {"D",      "(R2S)",  "D",      "D",      "D"},  // 7
    {"D",      "D",      "X",      "C",      "D"},  // 8
    {"D",      "D",      "D",      "D",      "X"},  // 9
    {"J",      "D",      "(R3H)",  "D",      "G"},  // 10
    {"D",      "X",      "D",      "X",      "D"},  // 11
    {"C",      "D",      "G",      "D",      "CS"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
// Rows 0 to 2 release nothing, so the relic cell on row 0 can be reached before the first wave,
// which row 3 opens. There the -C- group of Weak2 lies inside the longer Weak1 group: it runs from
// 14.0 to 25.2 s while Weak1 lasts from 0 to 27.2. On boss row 13 Norm1 runs from 8.0 to 27.0 s,
// Fast2 from 20.0 to 36.0, and two IE1 come at 30.0 and 44.0. After the second, Norm2 starts at
// 48.0 and ends the wave at 48.0 + 9 x 1.8 = 64.2 s.
constexpr SpawnLine kLevel17Spawns[] = {
    // row  enemy        count  start     every    lanes
    {3,   "Weak1",     18,    0.0f,     1.6f,    "LCR"},
    {3,   "Weak2",     8,     14.0f,    1.6f,    "-C-"},
    {4,   "Fast1",     10,    0.0f,     1.6f,    "L--"},
    {4,   "Fast1",     10,    0.0f,     1.6f,    "--R"},
    {5,   "Weak2",     10,    0.0f,     1.6f,    "LCR"},
    {5,   "Armor1",    3,     14.0f,    5.0f,    "-C-"},
    {6,   "Fast1",     12,    0.0f,     1.2f,    "L-R"},
    {6,   "Weak2",     10,    12.0f,    1.4f,    "LCR"},
    {7,   "IE1",       1,     0.0f,     10.0f,   "-C-"},
    {7,   "Norm1",     10,    12.0f,    1.6f,    "LCR"},
    {8,   "Norm2",     6,     0.0f,     2.0f,    "L--"},
    {8,   "Norm2",     6,     0.0f,     2.0f,    "--R"},
    {9,   "Tough1",    1,     0.0f,     5.0f,    "-C-"},
    {9,   "Fast1",     16,    6.0f,     0.8f,    "LCR"},
    {10,  "Armor1",    4,     0.0f,     3.0f,    "L-R"},
    {10,  "Norm2",     12,    8.0f,     1.4f,    "LCR"},
    {11,  "IE1",       1,     0.0f,     10.0f,   "-C-"},
    {11,  "Fast2",     17,    6.0f,     0.9f,    "LCR"},
    {12,  "Norm3",     6,     0.0f,     2.0f,    "L--"},
    {12,  "Norm3",     6,     0.0f,     2.0f,    "--R"},
    {12,  "Armor1",    4,     12.0f,    3.0f,    "-C-"},
    {13,  "Tough1",    1,     0.0f,     5.0f,    "-C-"},
    {13,  "Norm1",     20,    8.0f,     1.0f,    "LCR"},
    {13,  "Fast2",     21,    20.0f,    0.8f,    "L-R"},
    {13,  "IE1",       2,     30.0f,    14.0f,   "-C-"},
    {13,  "Norm2",     10,    48.0f,    1.8f,    "LCR"},
};

// Level 18: a short crowded shaft where every wave arrives at once, and a number piece near the top
constexpr CellRow kLevel18Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"G",      "(R1N)",  "D",      "X",      "G"},  // 1
    {"D",      "X",      "D",      "G",      "G"},  // 2
    {"C",      "D",      "D",      "X",      "C"},  // 3
    {"G",      "D",      "X",      "D",      "G"},  // 4
    {"X",      "GS",     "D",      "D",      "X"},  // 5
    {"D",      "D",      "D",      "M",      "P"},  // 6
    {"G",      "X",      "D",      "X",      "D"},  // 7
    {"D",      "D",      "D",      "D",      "C"},  // 8
    {"X",      "C",      "X",      "D",      "D"},  // 9
    {"D",      "D",      "D",      "(R2S)",  "D"},  // 10
    {"J",      "D",      "G",      "X",      "CS"},  // 11
    {"B",      "B",      "B",      "B",      "B"},  // 12
};
// Row 2 already releases a group, earlier than in the other levels of this table set, and it is a
// long one: 25 Weak1 take 24 x 1.9 = 45.6 s, and row 3 follows with 43.2 s of Weak2. On row 11 the
// two IE1 come at 0 and 12.0, and the Norm3 pair waits until 14.0, then runs to 32.0. Boss row 12
// overlaps throughout after Tough1 at 0: Fast2 runs from 5.0 to 18.8, Armor1 from 12.0 to 27.0 and
// Norm3 from 20.0 to 37.0, 49 enemies altogether.
constexpr SpawnLine kLevel18Spawns[] = {
    // row  enemy        count  start     every    lanes
    {2,   "Weak1",     25,    0.0f,     1.9f,    "LCR"},
    {3,   "Weak2",     28,    0.0f,     1.6f,    "LCR"},
    {4,   "Fast1",     14,    0.0f,     1.2f,    "L-R"},
    {4,   "Norm1",     8,     10.0f,    1.8f,    "-C-"},
    {5,   "Fast1",     18,    0.0f,     0.9f,    "LCR"},
    {6,   "Norm1",     8,     0.0f,     1.8f,    "L--"},
    {6,   "Norm1",     8,     0.0f,     1.8f,    "--R"},
    {7,   "Armor1",    6,     0.0f,     3.0f,    "-C-"},
    {7,   "IE1",       1,     10.0f,    10.0f,   "-C-"},
    {8,   "Norm2",     14,    0.0f,     2.0f,    "LCR"},
    {9,   "Tough1",    1,     0.0f,     5.0f,    "-C-"},
    {9,   "Fast2",     18,    8.0f,     0.7f,    "L-R"},
    {10,  "Norm2",     18,    0.0f,     0.8f,    "LCR"},
    {11,  "IE1",       2,     0.0f,     12.0f,   "-C-"},
    {11,  "Norm3",     10,    14.0f,    2.0f,    "L--"},
    {11,  "Norm3",     10,    14.0f,    2.0f,    "--R"},
    {12,  "Tough1",    1,     0.0f,     5.0f,    "-C-"},
    {12,  "Fast2",     24,    5.0f,     0.6f,    "LCR"},
    {12,  "Armor1",    6,     12.0f,    3.0f,    "L-R"},
    {12,  "Norm3",     18,    20.0f,    1.0f,    "LCR"},
};

// Level 19: everything at once: each wave sets off together, and two health pieces side by side harden it
constexpr CellRow kLevel19Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"G",      "D",      "X",      "D",      "D"},  // 1
    {"D",      "G",      "D",      "X",      "C"},  // 2
    {"X",      "C",      "D",      "D",      "G"},  // 3
    {"D",      "D",      "X",      "D",      "G"},  // 4
    {"P",      "X",      "D",      "D",      "G"},  // 5
    {"G",      "D",      "D",      "X",      "D"},  // 6
    {"M",      "(R1N)",  "D",      "D",      "GS"},  // 7
    {"D",      "X",      "D",      "C",      "D"},  // 8
    {"G",      "D",      "D",      "X",      "D"},  // 9
    {"D",      "D",      "X",      "D",      "J"},  // 10
    {"D",      "(R2H)",  "D",      "(R3H)",  "D"},  // 11
    {"C",      "D",      "G",      "D",      "CS"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
// No group starts later than 1.5 s into its wave, so the lines of a row run side by side and
// differ mainly in how long they last. The small offsets set who goes first. On boss row 13 Tough1
// leads at 0, Norm3 follows at 0.5, Fast2 at 1.0 and IE1 at 1.5. They end in another order: Tough1
// at 5.0 s, Fast2 at 12.4, Norm3 at 16.1 and IE1 at 21.5. Because the groups overlap, raising a
// count here makes the crowd last longer instead of delaying another group.
constexpr SpawnLine kLevel19Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Weak2",     20,    0.0f,     1.3f,    "LCR"},
    {5,   "Fast1",     12,    0.0f,     1.2f,    "L-R"},
    {6,   "Norm1",     10,    0.0f,     1.8f,    "L--"},
    {6,   "Norm1",     10,    0.0f,     1.8f,    "--R"},
    {7,   "Fast2",     14,    0.0f,     1.1f,    "LCR"},
    {8,   "Norm2",     10,    0.0f,     1.2f,    "LCR"},
    {8,   "Armor1",    4,     1.5f,     3.0f,    "-C-"},
    {9,   "IE1",       3,     0.0f,     12.0f,   "-C-"},
    {10,  "Norm2",     8,     0.0f,     1.4f,    "L--"},
    {10,  "Norm2",     8,     0.0f,     1.4f,    "--R"},
    {11,  "Tough1",    1,     0.0f,     5.0f,    "-C-"},
    {11,  "Norm3",     14,    1.0f,     0.7f,    "LCR"},
    {12,  "Norm3",     12,    0.0f,     1.0f,    "LCR"},
    {12,  "Armor1",    5,     1.5f,     3.0f,    "L-R"},
    {13,  "Tough1",    2,     0.0f,     5.0f,    "-C-"},
    {13,  "Norm3",     14,    0.5f,     1.2f,    "L-R"},
    {13,  "Fast2",     20,    1.0f,     0.6f,    "LCR"},
    {13,  "IE1",       3,     1.5f,     10.0f,   "-C-"},
};

// Level 20: one long file of enemies per row, then seventy-two from the boss row, sped up by two speed pieces
constexpr CellRow kLevel20Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"D",      "D",      "X",      "G",      "D"},  // 1
    {"C",      "X",      "D",      "D",      "G"},  // 2
    {"D",      "(R1S)",  "D",      "D",      "G"},  // 3
    {"G",      "D",      "X",      "D",      "C"},  // 4
    {"G",      "D",      "D",      "X",      "D"},  // 5
    {"X",      "D",      "(R2N)",  "D",      "P"},  // 6
    {"D",      "D",      "X",      "D",      "G"},  // 7
    {"GS",     "X",      "D",      "D",      "X"},  // 8
    {"D",      "D",      "D",      "X",      "G"},  // 9
    {"C",      "X",      "D",      "D",      "D"},  // 10
    {"D",      "(R3S)",  "D",      "X",      "D"},  // 11
    {"J",      "D",      "M",      "D",      "CS"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
// Rows 4 to 12 have one group each, 186 enemies in total, and the length of a wave follows from
// its single line: 34 Weak2 on row 4 take 33 x 1.3 = 42.9 s, four Tough1 on row 12 take 12.0 s.
// Boss row 13 splits its 72 enemies into two halves of 36. Fast3 ends at 35 x 0.8 = 28.0 s, and
// Norm2 starts at 60.0 and ends at 91.5, which leaves 32 s between the halves. That pause shrinks
// by 0.8 s for each Fast3 added.
constexpr SpawnLine kLevel20Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Weak2",     34,    0.0f,     1.3f,    "LCR"},
    {5,   "Fast1",     28,    0.0f,     1.2f,    "L-R"},
    {6,   "Norm1",     26,    0.0f,     1.8f,    "LCR"},
    {7,   "Fast2",     28,    0.0f,     1.1f,    "LCR"},
    {8,   "Norm2",     20,    0.0f,     1.4f,    "L-R"},
    {9,   "Fast3",     16,    0.0f,     1.4f,    "-C-"},
    {10,  "Norm3",     18,    0.0f,     2.0f,    "LCR"},
    {11,  "Armor1",    12,    0.0f,     3.0f,    "LCR"},
    {12,  "Tough1",    4,     0.0f,     4.0f,    "-C-"},
    {13,  "Fast3",     36,    0.0f,     0.8f,    "LCR"},
    {13,  "Norm2",     36,    60.0f,    0.9f,    "L-R"},
};

// The entries must run from level 11 to level 20 without a gap, because the lookup uses the
// position alone: level 15 is index 4. The name kChapter may be reused in other source files,
// since the unnamed namespace keeps each one local to its own. An entry joins a shaft to its
// groups, and pairing kLevel15Rows with the groups of another level would still compile, so both
// names on a line need the same number. Groups naming a row beyond a shorter shaft would then be
// left out without a message.
constexpr LevelTable kChapter[] = {
    {kLevel11Rows, kLevel11Spawns},
    {kLevel12Rows, kLevel12Spawns},
    {kLevel13Rows, kLevel13Spawns},
    {kLevel14Rows, kLevel14Spawns},
    {kLevel15Rows, kLevel15Spawns},
    {kLevel16Rows, kLevel16Spawns},
    {kLevel17Rows, kLevel17Spawns},
    {kLevel18Rows, kLevel18Spawns},
    {kLevel19Rows, kLevel19Spawns},
    {kLevel20Rows, kLevel20Spawns},
};
// clang-format on

}  // namespace

// Level 11 maps to index 0 and level 20 to index 9. Level 10 gives -1 and level 21 gives 10; both
// lie outside the table, so the result carries the requested number but no rows or groups from
// this chapter. The caller receives the definition by value and may change its counters freely, as
// the tables themselves are constant.
LevelDefinition GetLevel_01(int levelNumber) {
    // The offset 11 belongs to the first entry of kChapter; if a level were put in front of it,
    // this number would have to drop by one.
    return BuildFromChapter(levelNumber, 11, kChapter);
}

}  // namespace Mox::Common::LevelDefinitions
