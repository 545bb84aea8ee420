#include "levels/level_definitions.h"
#include "levels/level_table.h"

// The end of the first chapter and the start of the second, where the elementals begin.
// Each level is its shaft, top row first, and its spawn groups in the order they are appended;
// a group's row is the row whose digging releases it, and the boss row's groups are the final wave.

namespace Mox::Common::LevelDefinitions {

namespace {

// clang-format off
// Level 11: the quick way is the rich one: 18 cells, 8 riches; map row 4 right wall; the relics cost 4 cells
//   more.
constexpr CellRow kLevel11Rows[] = {
    {"X",      "D",      "D",      "D",      "C"},  // 0
    {"G",      "D",      "JS",     "D",      "D"},  // 1
    {"D",      "D",      "X",      "X",      "GS"},  // 2
    {"D",      "X",      "D",      "P",      "D"},  // 3
    {"D",      "D",      "D",      "D",      "M"},  // 4
    {"X",      "T^_",    "D",      "D",      "T^_"},  // 5
    {"CS",     "GS",     "D",      "D",      "C"},  // 6
    {"G",      "D",      "R1H^)",  "D",      "G"},  // 7
    {"D",      "X",      "D",      "X",      "P"},  // 8
    {"D",      "D",      "D",      "D",      "D"},  // 9
    {"X",      "D",      "D",      "G",      "D"},  // 10
    {"X",      "X",      "GS",     "(R2N)",  "D"},  // 11
    {"B",      "B",      "B",      "B",      "B"},  // 12
};
constexpr SpawnLine kLevel11Spawns[] = {
    // row  enemy        count  start     every    lanes
    {3,   "Weak1",     4,     0.0f,     1.3f,    "-C-"},
    {3,   "Weak1",     4,     5.5f,     1.0f,    "LCR"},
    {4,   "Weak1",     5,     0.0f,     1.4f,    "LCR"},
    {4,   "Weak1",     5,     2.5f,     1.1f,    "L-R"},
    {5,   "Weak1",     5,     0.0f,     1.1f,    "L--"},
    {5,   "Weak1",     5,     0.0f,     1.1f,    "--R"},
    {6,   "Weak1",     6,     0.0f,     1.3f,    "-C-"},
    {6,   "Weak1",     6,     6.5f,     1.1f,    "-C-"},
    {7,   "Fast1",     5,     0.0f,     1.1f,    "L-R"},
    {7,   "Weak1",     7,     6.0f,     1.5f,    "L-R"},
    {8,   "Fast1",     7,     0.0f,     0.9f,    "L-R"},
    {8,   "Weak1",     8,     5.0f,     0.9f,    "-C-"},
    {9,   "Weak1",     8,     0.0f,     1.2f,    "-C-"},
    {9,   "Weak1",     8,     5.5f,     1.2f,    "LCR"},
    {10,  "Weak1",     9,     0.0f,     1.2f,    "L-R"},
    {10,  "Weak1",     9,     6.0f,     1.3f,    "LCR"},
    {11,  "Tough1",    3,     0.0f,     5.9f,    "L--"},
    {11,  "Tough1",    3,     0.0f,     5.9f,    "--R"},
    {11,  "Fast1",     8,     18.5f,    1.2f,    "L-R"},
    {12,  "Weak1",     17,    0.0f,     1.1f,    "LCR"},
    {12,  "Weak1",     17,    15.0f,    1.1f,    "LCR"},
    {12,  "Fast1",     15,    34.5f,    0.9f,    "-C-"},
    {12,  "Weak1",     17,    43.5f,    0.9f,    "L-R"},
    {12,  "Tough1",    5,     60.0f,    6.3f,    "L--"},
    {12,  "Tough1",    5,     60.0f,    6.3f,    "--R"},
    {12,  "Weak1",     16,    75.0f,    1.0f,    "LCR"},
};

// Level 12: down in 16 cells or 26 the long way for 14 riches; map row 12 left; the relics cost 6 cells
//   more.
constexpr CellRow kLevel12Rows[] = {
    {"D",      "C",      "D",      "X",      "D"},  // 0
    {"JS",     "D",      "X",      "X",      "D"},  // 1
    {"X",      "D",      "C",      "D",      "X"},  // 2
    {"X",      "X",      "G",      "GS",     "P"},  // 3
    {"JS",     "D",      "D",      "L",      "X"},  // 4
    {"C",      "D",      "J",      "G",      "D"},  // 5
    {"R1S^)",  "D",      "D",      "G",      "T^_"},  // 6
    {"D",      "G",      "D",      "D",      "D"},  // 7
    {"R2N^)",  "D",      "D",      "D",      "(T^"},  // 8
    {"CS",     "GS",     "D",      "X",      "X"},  // 9
    {"X",      "P",      "D",      "D",      "X"},  // 10
    {"D",      "P",      "D",      "L",      "X"},  // 11
    {"X",      "M",      "(R3H)",  "D",      "D"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
constexpr SpawnLine kLevel12Spawns[] = {
    // row  enemy        count  start     every    lanes
    {3,   "Weak1",     6,     0.0f,     1.5f,    "L-R"},
    {3,   "Weak1",     6,     9.5f,     1.5f,    "-C-"},
    {4,   "Weak1",     7,     0.0f,     1.4f,    "LCR"},
    {4,   "Weak1",     7,     4.5f,     1.2f,    "LCR"},
    {5,   "Fast1",     7,     0.0f,     0.9f,    "L--"},
    {5,   "Fast1",     7,     0.0f,     0.9f,    "--R"},
    {6,   "Fast1",     8,     0.0f,     1.0f,    "L-R"},
    {6,   "Weak1",     8,     5.5f,     1.3f,    "LCR"},
    {7,   "Fast1",     8,     0.0f,     1.0f,    "L--"},
    {7,   "Fast1",     8,     0.0f,     1.0f,    "--R"},
    {8,   "Armor1",    6,     0.0f,     2.1f,    "-C-"},
    {8,   "Armor1",    5,     13.0f,    2.9f,    "-C-"},
    {9,   "Weak1",     12,    0.0f,     1.1f,    "-C-"},
    {9,   "Armor1",    6,     9.0f,     3.1f,    "L-R"},
    {10,  "Norm3",     6,     0.0f,     1.7f,    "L-R"},
    {10,  "Weak1",     13,    10.5f,    1.2f,    "L-R"},
    {11,  "Fast1",     12,    0.0f,     1.2f,    "LCR"},
    {11,  "Norm3",     6,     10.5f,    1.6f,    "LCR"},
    {12,  "Tough1",    5,     0.0f,     5.9f,    "L--"},
    {12,  "Tough1",    5,     0.0f,     5.9f,    "--R"},
    {13,  "Armor1",    13,    0.0f,     2.6f,    "L-R"},
    {13,  "Norm3",     11,    3.0f,     2.0f,    "-C-"},
    {13,  "Tough1",    8,     5.0f,     6.3f,    "-C-"},
    {13,  "Tough1",    8,     9.5f,     5.8f,    "-C-"},
    {13,  "Norm3",     11,    13.0f,    2.0f,    "LCR"},
};

// Level 13: the quick way is the rich one: 16 cells, 6 riches; map row 11 left; the relics cost 7 cells
//   more.
constexpr CellRow kLevel13Rows[] = {
    {"D",      "D",      "D",      "T)_",    "D"},  // 0
    {"D",      "D",      "D",      "T^)",    "D"},  // 1
    {"G",      "X",      "X",      "D",      "D"},  // 2
    {"C",      "X",      "D",      "D",      "D"},  // 3
    {"D",      "D",      "D",      "X",      "P"},  // 4
    {"D",      "X",      "D",      "JS",     "G"},  // 5
    {"D",      "X",      "D",      "D",      "D"},  // 6
    {"CS",     "X",      "D",      "GS",     "C"},  // 7
    {"D",      "D",      "(R1H_",  "X",      "D"},  // 8
    {"G",      "D",      "(T^",    "X",      "D"},  // 9
    {"D",      "X",      "D",      "X",      "D"},  // 10
    {"C",      "M",      "D",      "X",      "D"},  // 11
    {"D",      "P",      "(R2N^",  "X",      "D"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
constexpr SpawnLine kLevel13Spawns[] = {
    // row  enemy        count  start     every    lanes
    {3,   "Weak2",     9,     0.0f,     1.1f,    "L-R"},
    {4,   "Weak2",     11,    0.0f,     1.5f,    "L-R"},
    {5,   "Fast1",     14,    0.0f,     1.1f,    "LCR"},
    {6,   "Weak2",     14,    0.0f,     1.0f,    "-C-"},
    {7,   "Norm2",     11,    0.0f,     1.5f,    "-C-"},
    {8,   "Fast1",     20,    0.0f,     1.2f,    "LCR"},
    {9,   "Norm2",     14,    0.0f,     2.0f,    "L-R"},
    {10,  "Fast2",     19,    0.0f,     1.2f,    "L-R"},
    {11,  "Norm2",     16,    0.0f,     1.6f,    "-C-"},
    {12,  "Norm3",     14,    0.0f,     2.0f,    "-C-"},
    {13,  "Fast2",     60,    0.0f,     0.8f,    "LCR"},
};

// Level 14: down in 14 cells or 22 the long way for 14 riches; map row 10 right; the relics cost 4 cells
//   more.
constexpr CellRow kLevel14Rows[] = {
    {"L",      "D",      "D",      "D",      "X"},  // 0
    {"L",      "JS",     "G",      "C",      "X"},  // 1
    {"X",      "CS",     "D",      "T^)",    "D"},  // 2
    {"D",      "GS",     "D",      "D",      "D"},  // 3
    {"D",      "D",      "D",      "D",      "D"},  // 4
    {"X",      "C",      "C",      "D",      "D"},  // 5
    {"L",      "D",      "GS",     "D",      "D"},  // 6
    {"X",      "D",      "D",      "D",      "X"},  // 7
    {"X",      "D",      "G",      "P",      "X"},  // 8
    {"D",      "P",      "D",      "G",      "X"},  // 9
    {"R1N^)",  "G",      "D",      "M",      "X"},  // 10
    {"D",      "D",      "(R2G)",  "G",      "D"},  // 11
    {"X",      "D",      "D",      "D",      "L"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
constexpr SpawnLine kLevel14Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Weak1",     5,     0.0f,     1.0f,    "L-R"},
    {4,   "Weak1",     4,     5.0f,     1.4f,    "LCR"},
    {5,   "Weak1",     6,     0.0f,     1.0f,    "-C-"},
    {5,   "Weak1",     6,     4.0f,     1.5f,    "LCR"},
    {6,   "Weak1",     7,     0.0f,     1.1f,    "L--"},
    {6,   "Weak1",     7,     0.0f,     1.1f,    "--R"},
    {7,   "Weak1",     7,     0.0f,     1.4f,    "LCR"},
    {7,   "Weak1",     8,     4.0f,     1.3f,    "LCR"},
    {8,   "Weak1",     8,     0.0f,     1.2f,    "L-R"},
    {8,   "Weak1",     8,     3.5f,     1.1f,    "-C-"},
    {9,   "Fast1",     8,     0.0f,     0.9f,    "LCR"},
    {9,   "Fast1",     8,     7.5f,     0.9f,    "LCR"},
    {9,   "Weak1",     9,     12.0f,    1.0f,    "L-R"},
    {10,  "Weak1",     10,    0.0f,     1.4f,    "L-R"},
    {10,  "Fast1",     9,     5.0f,     1.0f,    "L-R"},
    {10,  "Fast1",     9,     10.5f,    1.1f,    "LCR"},
    {11,  "Weak1",     10,    0.0f,     1.1f,    "L-R"},
    {11,  "Fast1",     10,    6.5f,     1.2f,    "L--"},
    {11,  "Fast1",     10,    6.5f,     1.2f,    "--R"},
    {12,  "Fast2",     8,     0.0f,     1.0f,    "L--"},
    {12,  "Fast2",     8,     0.0f,     1.0f,    "--R"},
    {12,  "Weak1",     12,    8.5f,     1.3f,    "-C-"},
    {13,  "Weak1",     21,    0.0f,     1.4f,    "L-R"},
    {13,  "Fast1",     18,    17.0f,    1.0f,    "-C-"},
    {13,  "Fast1",     18,    30.5f,    1.1f,    "-C-"},
    {13,  "Fast2",     13,    44.0f,    0.8f,    "L--"},
    {13,  "Fast2",     13,    44.0f,    0.8f,    "--R"},
    {13,  "Weak1",     21,    51.0f,    1.2f,    "-C-"},
    {13,  "Fast2",     13,    60.5f,    0.9f,    "-C-"},
    {13,  "Weak1",     21,    69.5f,    1.1f,    "LCR"},
    {13,  "Fast2",     13,    80.0f,    1.2f,    "L-R"},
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

// Level 16: down in 15 cells or 20 the long way for 9 riches; map row 9 right wall; the relics cost 4 cells
//   more.
constexpr CellRow kLevel16Rows[] = {
    {"C",      "D",      "D",      "P",      "D"},  // 0
    {"D",      "X",      "D",      "D",      "G"},  // 1
    {"P",      "JS",     "D",      "D",      "(T^"},  // 2
    {"P",      "D",      "D",      "D",      "G"},  // 3
    {"JS",     "X",      "D",      "D",      "D"},  // 4
    {"CS",     "D",      "X",      "X",      "GS"},  // 5
    {"X",      "D",      "(T_",    "G",      "D"},  // 6
    {"D",      "D",      "D",      "X",      "C"},  // 7
    {"D",      "D",      "(R1N)",  "CS",     "D"},  // 8
    {"G",      "X",      "X",      "X",      "M"},  // 9
    {"G",      "X",      "D",      "D",      "G"},  // 10
    {"D",      "D",      "D",      "D",      "(R2S^"},  // 11
    {"B",      "B",      "B",      "B",      "B"},  // 12
};
constexpr SpawnLine kLevel16Spawns[] = {
    // row  enemy        count  start     every    lanes
    {3,   "Weak1",     7,     0.0f,     1.2f,    "-C-"},
    {4,   "Weak1",     8,     0.0f,     1.2f,    "LCR"},
    {4,   "Weak1",     9,     4.5f,     1.5f,    "-C-"},
    {5,   "Weak1",     9,     0.0f,     1.1f,    "-C-"},
    {5,   "Weak1",     11,    6.0f,     1.2f,    "-C-"},
    {6,   "Fast1",     9,     0.0f,     1.2f,    "L--"},
    {6,   "Fast1",     9,     0.0f,     1.2f,    "--R"},
    {7,   "Fast1",     10,    0.0f,     0.8f,    "L-R"},
    {7,   "Weak1",     12,    6.0f,     0.9f,    "LCR"},
    {8,   "IE1",       3,     0.0f,     3.6f,    "LCR"},
    {8,   "Fast1",     11,    11.5f,    0.8f,    "LCR"},
    {9,   "Fast1",     12,    0.0f,     0.9f,    "L-R"},
    {9,   "Fast1",     12,    5.5f,     0.9f,    "-C-"},
    {10,  "Weak1",     15,    0.0f,     1.1f,    "L-R"},
    {10,  "Fast1",     15,    10.5f,    1.0f,    "L-R"},
    {11,  "Taunt1",    3,     0.0f,     19.1f,   "L--"},
    {11,  "Taunt1",    3,     0.0f,     19.1f,   "--R"},
    {12,  "Fast1",     25,    0.0f,     0.8f,    "L-R"},
    {12,  "IE1",       7,     10.0f,    4.3f,    "LCR"},
    {12,  "Fast1",     25,    20.0f,    1.1f,    "L--"},
    {12,  "Fast1",     25,    20.0f,    1.1f,    "--R"},
    {12,  "Taunt1",    5,     30.0f,    21.6f,   "-C-"},
};

// Level 17: down in 21 cells or 25 the long way for 9 riches; map row 6 left; the relics lie on the way.
constexpr CellRow kLevel17Rows[] = {
    {"X",      "D",      "D",      "(R1H_",  "G"},  // 0
    {"X",      "G",      "X",      "D",      "D"},  // 1
    {"X",      "C",      "D",      "D",      "X"},  // 2
    {"D",      "T^)",    "D",      "D",      "X"},  // 3
    {"X",      "P",      "X",      "D",      "D"},  // 4
    {"D",      "X",      "L",      "D",      "X"},  // 5
    {"X",      "M",      "D",      "D",      "JS"},  // 6
    {"X",      "D",      "X",      "R2S)_",  "(T^"},  // 7
    {"L",      "D",      "X",      "D",      "D"},  // 8
    {"D",      "D",      "D",      "GS",     "D"},  // 9
    {"X",      "X",      "X",      "R3H)_",  "G"},  // 10
    {"D",      "D",      "D",      "G",      "D"},  // 11
    {"G",      "C",      "P",      "P",      "D"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
constexpr SpawnLine kLevel17Spawns[] = {
    // row  enemy        count  start     every    lanes
    {3,   "Weak1",     6,     0.0f,     1.0f,    "LCR"},
    {3,   "Weak1",     6,     6.5f,     1.1f,    "LCR"},
    {4,   "Fast1",     7,     0.0f,     1.0f,    "LCR"},
    {4,   "Weak1",     8,     7.5f,     1.1f,    "L-R"},
    {5,   "Fast1",     8,     0.0f,     0.9f,    "L--"},
    {5,   "Fast1",     8,     0.0f,     0.9f,    "--R"},
    {6,   "Weak1",     10,    0.0f,     1.4f,    "L-R"},
    {6,   "Weak1",     10,    10.5f,    1.3f,    "L-R"},
    {7,   "Fast2",     7,     0.0f,     1.0f,    "-C-"},
    {7,   "Fast2",     7,     7.5f,     1.1f,    "LCR"},
    {8,   "Armor1",    5,     0.0f,     2.8f,    "L-R"},
    {8,   "Fast1",     11,    14.5f,    1.0f,    "-C-"},
    {9,   "Armor1",    7,     0.0f,     2.5f,    "LCR"},
    {9,   "Fast1",     12,    9.5f,     1.2f,    "L-R"},
    {10,  "IE1",       4,     0.0f,     4.4f,    "L-R"},
    {10,  "Fast2",     9,     18.5f,    0.8f,    "-C-"},
    {11,  "Armor1",    8,     0.0f,     2.7f,    "LCR"},
    {11,  "Weak1",     16,    9.5f,     1.4f,    "L-R"},
    {12,  "Taunt1",    4,     0.0f,     18.5f,   "L--"},
    {12,  "Taunt1",    4,     0.0f,     18.5f,   "--R"},
    {13,  "Armor1",    14,    0.0f,     2.4f,    "-C-"},
    {13,  "Armor1",    14,    11.5f,    2.6f,    "LCR"},
    {13,  "Armor1",    14,    24.0f,    2.7f,    "L--"},
    {13,  "Armor1",    14,    24.0f,    2.7f,    "--R"},
    {13,  "IE1",       7,     33.5f,    4.1f,    "-C-"},
    {13,  "Taunt1",    5,     48.0f,    24.9f,   "-C-"},
};

// Level 18: down in 17 cells or 27 the long way for 13 riches; map row 6 right wall; the relics cost 2 cells
//   more.
constexpr CellRow kLevel18Rows[] = {
    {"L",      "D",      "D",      "D",      "GS"},  // 0
    {"G",      "X",      "X",      "R1N^)",  "D"},  // 1
    {"T^)",    "(T)",    "D",      "D",      "D"},  // 2
    {"G",      "JS",     "D",      "CS",     "D"},  // 3
    {"D",      "L",      "X",      "D",      "X"},  // 4
    {"G",      "G",      "J",      "D",      "X"},  // 5
    {"X",      "P",      "X",      "D",      "M"},  // 6
    {"X",      "D",      "D",      "C",      "G"},  // 7
    {"P",      "D",      "D",      "D",      "GS"},  // 8
    {"G",      "D",      "GS",     "JS",     "D"},  // 9
    {"R2S)_",  "D",      "L",      "X",      "X"},  // 10
    {"T^)",    "D",      "D",      "C",      "D"},  // 11
    {"B",      "B",      "B",      "B",      "B"},  // 12
};
constexpr SpawnLine kLevel18Spawns[] = {
    // row  enemy        count  start     every    lanes
    {2,   "Weak1",     7,     0.0f,     1.4f,    "L-R"},
    {3,   "Weak1",     9,     0.0f,     1.4f,    "L-R"},
    {4,   "Weak1",     10,    0.0f,     1.0f,    "-C-"},
    {5,   "Fast1",     10,    0.0f,     1.0f,    "LCR"},
    {6,   "Weak1",     13,    0.0f,     1.4f,    "L-R"},
    {7,   "Fast1",     12,    0.0f,     0.9f,    "LCR"},
    {8,   "Fast2",     10,    0.0f,     1.1f,    "L--"},
    {8,   "Fast2",     10,    0.0f,     1.1f,    "--R"},
    {9,   "Fast1",     15,    0.0f,     1.1f,    "L--"},
    {9,   "Fast1",     15,    0.0f,     1.1f,    "--R"},
    {10,  "IE1",       5,     0.0f,     4.6f,    "-C-"},
    {10,  "Fast1",     16,    17.0f,    1.0f,    "-C-"},
    {11,  "Taunt1",    4,     0.0f,     24.0f,   "LCR"},
    {11,  "Fast2",     13,    12.5f,    1.2f,    "LCR"},
    {12,  "Fast2",     22,    0.0f,     1.2f,    "LCR"},
    {12,  "IE1",       9,     2.5f,     5.0f,    "-C-"},
    {12,  "Fast2",     22,    7.5f,     1.0f,    "L-R"},
    {12,  "Taunt1",    5,     10.0f,    15.4f,   "-C-"},
    {12,  "IE1",       9,     16.0f,    4.6f,    "L-R"},
    {12,  "Fast2",     22,    20.0f,    1.2f,    "-C-"},
};

// Level 19: down in 14 cells or 23 the long way for 10 riches; map row 7 centre; the relics cost 3 cells
//   more.
constexpr CellRow kLevel19Rows[] = {
    {"D",      "D",      "D",      "D",      "X"},  // 0
    {"X",      "P",      "D",      "X",      "D"},  // 1
    {"D",      "D",      "CS",     "D",      "D"},  // 2
    {"D",      "D",      "D",      "JS",     "D"},  // 3
    {"X",      "C",      "CS",     "G",      "C"},  // 4
    {"X",      "G",      "D",      "X",      "D"},  // 5
    {"X",      "D",      "D",      "D",      "D"},  // 6
    {"X",      "R1N)_",  "M",      "D",      "X"},  // 7
    {"D",      "D",      "D",      "(T)",    "G"},  // 8
    {"D",      "D",      "D",      "X",      "P"},  // 9
    {"X",      "D",      "X",      "D",      "D"},  // 10
    {"D",      "G",      "(R3H)",  "GS",     "(R2H_"},  // 11
    {"D",      "D",      "C",      "(T)",    "D"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
constexpr SpawnLine kLevel19Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Weak1",     7,     0.0f,     1.0f,    "L-R"},
    {5,   "Weak1",     8,     0.0f,     1.2f,    "-C-"},
    {6,   "Weak1",     9,     0.0f,     1.4f,    "-C-"},
    {7,   "Weak1",     10,    0.0f,     0.9f,    "L-R"},
    {8,   "Fast1",     11,    0.0f,     0.8f,    "L--"},
    {8,   "Fast1",     11,    0.0f,     0.8f,    "--R"},
    {9,   "Weak1",     13,    0.0f,     1.3f,    "-C-"},
    {9,   "Weak1",     13,    1.0f,     1.4f,    "L-R"},
    {10,  "IE1",       5,     0.0f,     5.0f,    "LCR"},
    {10,  "IE1",       4,     1.0f,     3.4f,    "LCR"},
    {11,  "Fast1",     13,    0.0f,     0.8f,    "LCR"},
    {11,  "Weak1",     16,    1.0f,     0.9f,    "LCR"},
    {12,  "Taunt1",    3,     0.0f,     20.4f,   "L--"},
    {12,  "Taunt1",    3,     0.0f,     20.4f,   "--R"},
    {13,  "Fast1",     25,    0.0f,     1.1f,    "L-R"},
    {13,  "IE1",       7,     0.5f,     4.3f,    "-C-"},
    {13,  "Taunt1",    5,     0.5f,     22.6f,   "-C-"},
    {13,  "IE1",       7,     1.5f,     4.7f,    "L-R"},
};

// Level 20: down in 14 cells or 28 the long way for 15 riches; map row 12 centre; the relics cost 5 cells
//   more.
constexpr CellRow kLevel20Rows[] = {
    {"L",      "D",      "D",      "D",      "D"},  // 0
    {"X",      "D",      "D",      "D",      "X"},  // 1
    {"L",      "D",      "C",      "G",      "X"},  // 2
    {"X",      "D",      "(R1S)",  "(T_",    "D"},  // 3
    {"D",      "GS",     "D",      "G",      "T^_"},  // 4
    {"X",      "D",      "JS",     "D",      "D"},  // 5
    {"X",      "CS",     "D",      "D",      "(R2N^"},  // 6
    {"X",      "D",      "C",      "D",      "X"},  // 7
    {"X",      "D",      "D",      "D",      "X"},  // 8
    {"X",      "G",      "D",      "G",      "X"},  // 9
    {"L",      "C",      "P",      "JS",     "X"},  // 10
    {"L",      "C",      "CS",     "(R3S^",  "X"},  // 11
    {"X",      "P",      "M",      "D",      "X"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
constexpr SpawnLine kLevel20Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Weak1",     21,    0.0f,     1.5f,    "LCR"},
    {5,   "Weak1",     24,    0.0f,     1.2f,    "L-R"},
    {6,   "Fast1",     24,    0.0f,     1.1f,    "LCR"},
    {7,   "Fast2",     22,    0.0f,     1.0f,    "-C-"},
    {8,   "Fast2",     23,    0.0f,     1.1f,    "-C-"},
    {9,   "Fast3",     18,    0.0f,     1.0f,    "L-R"},
    {10,  "IE1",       10,    0.0f,     4.1f,    "LCR"},
    {11,  "Fast1",     39,    0.0f,     1.1f,    "-C-"},
    {12,  "Taunt1",    5,     0.0f,     16.2f,   "L-R"},
    {13,  "IE1",       40,    0.0f,     4.7f,    "LCR"},
    {13,  "Taunt1",    32,    60.0f,    24.0f,   "L-R"},
};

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

LevelDefinition GetLevel_01(int levelNumber) {
    return BuildFromChapter(levelNumber, 11, kChapter);
}

}  // namespace Mox::Common::LevelDefinitions
