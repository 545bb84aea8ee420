#include "levels/level_definitions.h"
#include "levels/level_table.h"

// The last ten levels of the campaign, down to the final boss.
// Each level is its shaft, top row first, and its spawn groups in the order they are appended;
// a group's row is the row whose digging releases it, and the boss row's groups are the final wave.

namespace Mox::Common::LevelDefinitions {

namespace {

// clang-format off
// Level 51: tunnel rows with a relic in each alternate with rows of plain dirt.
constexpr CellRow kLevel51Rows[] = {
    {"D",      "(T)",    "D",      "(T)",    "D"},  // 0
    {"G",      "X",      "D",      "X",      "G"},  // 1
    {"C",      "X",      "G",      "X",      "P"},  // 2
    {"D",      "D",      "D",      "D",      "D"},  // 3
    {"G",      "T)^",    "(R1N)",  "(T)",    "C"},  // 4
    {"D",      "D",      "D",      "D",      "D"},  // 5
    {"G",      "_T)",    "(R2H)",  "(T)",    "C"},  // 6
    {"D",      "D",      "D",      "D",      "D"},  // 7
    {"G",      "(T)",    "(R3G)",  "(T_",    "C"},  // 8
    {"D",      "D",      "D",      "D",      "D"},  // 9
    {"G",      "_T)",    "(R4H)",  "(T)",    "C"},  // 10
    {"D",      "D",      "J",      "M",      "D"},  // 11
    {"B",      "B",      "B",      "B",      "B"},  // 12
};
constexpr SpawnLine kLevel51Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Fast1",     12,    0.0f,     1.0f,    "LCR"},
    {5,   "Fast1",     10,    0.0f,     0.6f,    "LCR"},
    {5,   "Fast1",     10,    8.0f,     0.6f,    "LCR"},
    {6,   "Split2",    5,     0.0f,     3.5f,    "-C-"},
    {7,   "Split2",    7,     0.0f,     2.5f,    "L-R"},
    {8,   "Split3",    4,     0.0f,     5.0f,    "-C-"},
    {9,   "Split3",    4,     0.0f,     5.0f,    "-C-"},
    {9,   "Fast2",     10,    10.0f,    2.0f,    "L-R"},
    {10,  "Split3",    3,     0.0f,     2.0f,    "-C-"},
    {10,  "Fast2",     10,    6.0f,     1.0f,    "L-R"},
    {10,  "Split3",    3,     16.0f,    2.0f,    "-C-"},
    {10,  "Fast2",     10,    22.0f,    1.0f,    "L-R"},
    {11,  "Split3",    4,     0.0f,     1.0f,    "LCR"},
    {11,  "Split3",    4,     11.0f,    1.0f,    "LCR"},
    {11,  "Split3",    4,     22.0f,    1.0f,    "LCR"},
    {12,  "Split1",    5,     0.0f,     10.0f,   "-C-"},
    {12,  "Split2",    5,     0.4f,     10.0f,   "L--"},
    {12,  "Split3",    5,     0.8f,     10.0f,   "--R"},
    {12,  "Split4",    5,     1.2f,     10.0f,   "-C-"},
    {12,  "Fast3",     10,    40.0f,    2.0f,    "L-R"},
};

// Level 52: down in 16 cells or 34 the long way for 16 riches; map row 12 left; the relics cost 6 cells
//   more.
constexpr CellRow kLevel52Rows[] = {
    {"X",      "X",      "D",      "X",      "X"},  // 0
    {"D",      "X",      "P",      "D",      "C"},  // 1
    {"D",      "D",      "CS",     "D",      "C"},  // 2
    {"D",      "(R1N)",  "D",      "D",      "D"},  // 3
    {"G",      "D",      "D",      "X",      "X"},  // 4
    {"C",      "D",      "G",      "P",      "D"},  // 5
    {"X",      "D",      "X",      "D",      "G"},  // 6
    {"X",      "JS",     "D",      "D",      "X"},  // 7
    {"P",      "D",      "(R2G)",  "CS",     "D"},  // 8
    {"D",      "D",      "D",      "D",      "CS"},  // 9
    {"D",      "CS",     "D",      "D",      "X"},  // 10
    {"X",      "JS",     "D",      "D",      "D"},  // 11
    {"D",      "M",      "D",      "D",      "G"},  // 12
    {"D",      "D",      "(R3H)",  "GS",     "D"},  // 13
    {"GS",     "D",      "X",      "JS",     "D"},  // 14
    {"B",      "B",      "B",      "B",      "B"},  // 15
};
constexpr SpawnLine kLevel52Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Norm1",     6,     0.0f,     1.7f,    "-C-"},
    {4,   "Norm1",     7,     6.0f,     1.9f,    "L-R"},
    {5,   "Norm3",     4,     0.0f,     1.6f,    "LCR"},
    {5,   "Norm3",     7,     6.5f,     1.8f,    "LCR"},
    {6,   "Tough1",    3,     0.0f,     7.1f,    "-C-"},
    {6,   "Norm3",     5,     6.5f,     1.4f,    "L-R"},
    {7,   "Norm3",     9,     0.0f,     1.9f,    "L--"},
    {7,   "Norm3",     9,     0.0f,     1.9f,    "--R"},
    {8,   "Norm3",     10,    0.0f,     1.6f,    "L--"},
    {8,   "Norm3",     10,    0.0f,     1.6f,    "--R"},
    {9,   "Tough2",    4,     0.0f,     5.9f,    "L--"},
    {9,   "Tough2",    4,     0.0f,     5.9f,    "--R"},
    {10,  "Norm3",     5,     0.0f,     5.7f,    "-C-"},
    {10,  "Norm3",     12,    8.5f,     2.2f,    "LCR"},
    {11,  "Taunt1",    4,     0.0f,     15.0f,   "-C-"},
    {11,  "Norm3",     4,     5.5f,     7.3f,    "L-R"},
    {12,  "Norm3",     4,     0.0f,     15.0f,   "L--"},
    {12,  "Norm3",     4,     0.0f,     15.0f,   "--R"},
    {13,  "Armor3",    6,     0.0f,     2.4f,    "-C-"},
    {13,  "Taunt2",    5,     1.0f,     15.0f,   "LCR"},
    {13,  "Norm3",     17,    5.5f,     1.9f,    "-C-"},
    {14,  "Tough3",    4,     3.5f,     4.7f,    "L-R"},
    {14,  "Norm3",     10,    0.0f,     1.7f,    "L-R"},
    {14,  "Armor3",    7,     6.0f,     2.9f,    "L-R"},
    {15,  "Taunt1",    5,     4.5f,     15.0f,   "-C-"},
    {15,  "Tough2",    8,     0.0f,     4.9f,    "LCR"},
    {15,  "Tough3",    8,     6.5f,     6.8f,    "L--"},
    {15,  "Tough3",    8,     6.5f,     6.8f,    "--R"},
    {15,  "Tough2",    1,     10.0f,    7.5f,    "-C-"},
};

// Level 53: the quick way is the rich one: 22 cells, 9 riches; map row 9 left; the relics cost 4 cells more.
constexpr CellRow kLevel53Rows[] = {
    {"T)_",    "D",      "D",      "G",      "D"},  // 0
    {"T^_",    "X",      "T)_",    "D",      "G"},  // 1
    {"T^_",    "D",      "T^)",    "(R1N)",  "GS"},  // 2
    {"D",      "(T_",    "C",      "D",      "C"},  // 3
    {"X",      "D",      "J",      "X",      "X"},  // 4
    {"T)_",    "(R2G^",  "P",      "X",      "D"},  // 5
    {"D",      "D",      "D",      "X",      "D"},  // 6
    {"X",      "R3N^_",  "D",      "D",      "P"},  // 7
    {"X",      "D",      "X",      "D",      "X"},  // 8
    {"GS",     "M",      "G",      "D",      "X"},  // 9
    {"D",      "D",      "D",      "X",      "X"},  // 10
    {"D",      "(R4G)",  "(T^",    "X",      "X"},  // 11
    {"D",      "X",      "D",      "X",      "JS"},  // 12
    {"D",      "D",      "T^)",    "D",      "X"},  // 13
    {"B",      "B",      "B",      "B",      "B"},  // 14
};
constexpr SpawnLine kLevel53Spawns[] = {
    // row  enemy        count  start     every    lanes
    {5,   "Fast1",     6,     0.0f,     1.1f,    "-C-"},
    {6,   "Fast1",     7,     0.0f,     1.2f,    "L-R"},
    {7,   "LE1",       3,     0.0f,     2.4f,    "L-R"},
    {7,   "Fast1",     8,     7.5f,     0.8f,    "LCR"},
    {8,   "LE1",       3,     0.0f,     3.6f,    "-C-"},
    {8,   "Fast1",     9,     9.0f,     1.0f,    "L-R"},
    {9,   "Fast2",     8,     0.0f,     0.8f,    "L-R"},
    {9,   "Fast2",     8,     6.5f,     1.2f,    "-C-"},
    {10,  "Fast2",     11,    0.0f,     0.9f,    "L--"},
    {10,  "Fast2",     11,    0.4f,     0.9f,    "--R"},
    {11,  "Fast3",     7,     0.0f,     0.8f,    "LCR"},
    {11,  "Fast3",     13,    6.0f,     1.0f,    "-C-"},
    {12,  "Fast3",     8,     0.0f,     1.1f,    "-C-"},
    {12,  "Fast3",     10,    7.5f,     1.2f,    "-C-"},
    {13,  "EE1",       4,     0.0f,     6.9f,    "L--"},
    {13,  "EE1",       4,     0.0f,     6.9f,    "--R"},
    {14,  "EE1",       7,     0.0f,     5.2f,    "-C-"},
    {14,  "LE1",       9,     13.5f,    3.6f,    "L-R"},
    {14,  "Fast3",     14,    25.0f,    1.2f,    "LCR"},
};

// Level 54: down in 18 cells or 26 the long way for 11 riches; map row 9 left wall; the relics cost 11 cells
//   more.
constexpr CellRow kLevel54Rows[] = {
    {"C",      "X",      "D",      "X",      "D"},  // 0
    {"D",      "D",      "P",      "D",      "P"},  // 1
    {"X",      "X",      "D",      "X",      "C"},  // 2
    {"X",      "X",      "D",      "G",      "D"},  // 3
    {"T)_",    "G",      "D",      "G",      "D"},  // 4
    {"D",      "D",      "(T)",    "(R1H)",  "(T^"},  // 5
    {"D",      "X",      "G",      "D",      "X"},  // 6
    {"C",      "X",      "T^_",    "D",      "C"},  // 7
    {"D",      "X",      "P",      "D",      "D"},  // 8
    {"M",      "X",      "X",      "T^)",    "(T^"},  // 9
    {"D",      "(R2S)",  "G",      "D",      "D"},  // 10
    {"D",      "D",      "D",      "D",      "D"},  // 11
    {"G",      "D",      "X",      "G",      "C"},  // 12
    {"D",      "D",      "JS",     "X",      "D"},  // 13
    {"D",      "X",      "D",      "JS",     "D"},  // 14
    {"G",      "G",      "(R3H)",  "(T)",    "JS"},  // 15
    {"B",      "B",      "B",      "B",      "B"},  // 16
};
constexpr SpawnLine kLevel54Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Weak2",     4,     0.0f,     0.9f,    "-C-"},
    {5,   "Weak2",     5,     0.0f,     1.3f,    "LCR"},
    {6,   "Fast1",     7,     0.0f,     0.9f,    "LCR"},
    {7,   "Weak2",     7,     0.0f,     1.4f,    "-C-"},
    {8,   "Weak2",     9,     0.0f,     1.2f,    "L-R"},
    {9,   "Split2",    5,     0.0f,     2.6f,    "-C-"},
    {10,  "Weak2",     10,    0.0f,     1.2f,    "-C-"},
    {10,  "Split2",    5,     10.0f,    3.3f,    "L-R"},
    {11,  "Ghost1",    6,     0.0f,     1.8f,    "L--"},
    {11,  "Ghost1",    6,     0.0f,     1.8f,    "--R"},
    {12,  "Split3",    5,     0.0f,     2.6f,    "LCR"},
    {12,  "Split3",    12,    13.5f,    0.8f,    "LCR"},
    {13,  "Ghost2",    5,     0.0f,     2.1f,    "-C-"},
    {13,  "Split3",    5,     11.0f,    3.6f,    "L-R"},
    {14,  "Split3",    13,    0.0f,     1.3f,    "L--"},
    {14,  "Split3",    13,    0.0f,     1.3f,    "--R"},
    {15,  "Fast3",     8,     0.0f,     1.2f,    "L-R"},
    {15,  "Ghost2",    8,     10.0f,    2.4f,    "L-R"},
    {16,  "Ghost2",    9,     0.0f,     1.8f,    "-C-"},
    {16,  "Split4",    8,     26.0f,    2.9f,    "L--"},
    {16,  "Split4",    8,     26.0f,    2.9f,    "--R"},
    {16,  "Fast3",     14,    70.0f,    1.2f,    "L-R"},
};

// Level 55: down in 22 cells or 30 the long way for 8 riches; map row 11 right wall; the relics cost 2 cells
//   more.
constexpr CellRow kLevel55Rows[] = {
    {"R1S)_",  "D",      "D",      "D",      "JS"},  // 0
    {"D",      "L",      "L",      "L",      "D"},  // 1
    {"D",      "D",      "CS",     "D",      "D"},  // 2
    {"D",      "CS",     "D",      "X",      "X"},  // 3
    {"L",      "D",      "G",      "X",      "X"},  // 4
    {"C",      "D",      "X",      "C",      "D"},  // 5
    {"D",      "D",      "D",      "L",      "X"},  // 6
    {"X",      "D",      "CS",     "L",      "X"},  // 7
    {"JS",     "(R2H)",  "JS",     "D",      "D"},  // 8
    {"D",      "P",      "X",      "X",      "D"},  // 9
    {"D",      "D",      "D",      "D",      "D"},  // 10
    {"R3N^)",  "(T)",    "G",      "D",      "M"},  // 11
    {"D",      "C",      "X",      "L",      "D"},  // 12
    {"T^)",    "(T^",    "D",      "L",      "D"},  // 13
    {"B",      "B",      "B",      "B",      "B"},  // 14
};
constexpr SpawnLine kLevel55Spawns[] = {
    // row  enemy        count  start     every    lanes
    {3,   "Norm1",     5,     0.0f,     1.9f,    "-C-"},
    {3,   "Norm1",     5,     10.0f,    1.5f,    "-C-"},
    {4,   "Fast1",     7,     0.0f,     0.9f,    "L--"},
    {4,   "Fast1",     7,     0.4f,     0.9f,    "--R"},
    {5,   "Norm2",     5,     0.0f,     2.0f,    "LCR"},
    {5,   "Norm2",     8,     10.5f,    1.2f,    "LCR"},
    {6,   "Norm2",     6,     0.0f,     1.8f,    "-C-"},
    {6,   "Norm2",     6,     4.0f,     1.8f,    "L-R"},
    {7,   "Tough1",    3,     0.0f,     4.9f,    "-C-"},
    {7,   "Norm2",     6,     15.5f,    2.2f,    "-C-"},
    {8,   "Fast2",     9,     0.0f,     0.9f,    "L--"},
    {8,   "Fast2",     9,     0.0f,     0.9f,    "--R"},
    {8,   "Norm2",     9,     8.5f,     2.1f,    "L-R"},
    {9,   "Tough2",    3,     0.0f,     7.0f,    "L--"},
    {9,   "Tough2",    3,     0.0f,     7.0f,    "--R"},
    {9,   "Tough2",    3,     22.0f,    6.9f,    "L-R"},
    {10,  "Norm3",     7,     0.0f,     2.0f,    "-C-"},
    {10,  "Norm1",     11,    14.5f,    2.1f,    "L--"},
    {10,  "Norm1",     11,    14.5f,    2.1f,    "--R"},
    {11,  "LE1",       5,     0.0f,     3.7f,    "L-R"},
    {11,  "Fast1",     14,    19.5f,    0.8f,    "L-R"},
    {11,  "Norm3",     7,     26.0f,    1.5f,    "LCR"},
    {12,  "Fast3",     8,     0.0f,     0.9f,    "L-R"},
    {12,  "Tough3",    3,     7.5f,     7.4f,    "L-R"},
    {12,  "Tough1",    5,     31.0f,    5.8f,    "-C-"},
    {13,  "Spawn2",    3,     0.0f,     15.0f,   "L--"},
    {13,  "Spawn2",    3,     0.0f,     15.0f,   "--R"},
    {13,  "Norm2",     10,    47.0f,    2.0f,    "-C-"},
    {14,  "Norm3",     14,    27.5f,    2.2f,    "LCR"},
    {14,  "Spawn2",    3,     0.0f,     15.0f,   "-C-"},
    {14,  "Fast3",     15,    86.5f,    1.0f,    "-C-"},
    {14,  "Fast3",     15,    105.0f,   0.9f,    "LCR"},
};

// Level 56: down in 16 cells or 28 the long way for 16 riches; map row 13 centre; the relics cost 13 cells
//   more.
constexpr CellRow kLevel56Rows[] = {
    {"D",      "D",      "D",      "C",      "X"},  // 0
    {"X",      "R1S)^",  "(T)",    "D",      "D"},  // 1
    {"L",      "P",      "C",      "D",      "L"},  // 2
    {"L",      "D",      "GS",     "P",      "D"},  // 3
    {"X",      "G",      "D",      "D",      "D"},  // 4
    {"T)_",    "(R2H^",  "D",      "JS",     "D"},  // 5
    {"T^)",    "G",      "D",      "G",      "X"},  // 6
    {"D",      "C",      "D",      "D",      "L"},  // 7
    {"T)_",    "D",      "D",      "D",      "X"},  // 8
    {"D",      "(R3N)",  "D",      "D",      "L"},  // 9
    {"L",      "P",      "D",      "JS",     "L"},  // 10
    {"D",      "GS",     "P",      "D",      "X"},  // 11
    {"D",      "(T_",    "C",      "D",      "X"},  // 12
    {"D",      "(R4H^",  "M",      "D",      "D"},  // 13
    {"D",      "(T)",    "GS",     "JS",     "L"},  // 14
    {"B",      "B",      "B",      "B",      "B"},  // 15
};
constexpr SpawnLine kLevel56Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Norm1",     4,     0.0f,     1.5f,    "L-R"},
    {4,   "Norm1",     4,     6.5f,     1.4f,    "-C-"},
    {5,   "Weak2",     5,     0.0f,     1.1f,    "LCR"},
    {5,   "Norm1",     4,     6.0f,     1.4f,    "L-R"},
    {6,   "Fast1",     6,     0.0f,     0.8f,    "-C-"},
    {6,   "Norm1",     5,     5.0f,     2.2f,    "LCR"},
    {7,   "Norm1",     6,     0.0f,     2.2f,    "L-R"},
    {7,   "Fast1",     7,     9.5f,     1.1f,    "-C-"},
    {8,   "Fast2",     6,     0.0f,     1.1f,    "L--"},
    {8,   "Fast2",     6,     0.0f,     1.1f,    "--R"},
    {9,   "FE1",       3,     0.0f,     3.7f,    "L-R"},
    {9,   "Fast1",     9,     11.5f,    1.1f,    "L--"},
    {9,   "Fast1",     9,     11.5f,    1.1f,    "--R"},
    {10,  "Fast1",     10,    0.0f,     1.2f,    "L-R"},
    {10,  "Fast2",     7,     4.5f,     0.9f,    "L--"},
    {10,  "Fast2",     7,     4.5f,     0.9f,    "--R"},
    {11,  "Taunt2",    2,     0.0f,     15.0f,   "L--"},
    {11,  "Taunt2",    2,     0.0f,     15.0f,   "--R"},
    {11,  "FE1",       3,     17.0f,    4.0f,    "LCR"},
    {12,  "Fast1",     11,    3.0f,     0.8f,    "-C-"},
    {13,  "Norm2",     8,     0.0f,     2.2f,    "L-R"},
    {13,  "Norm3",     6,     8.0f,     2.2f,    "-C-"},
    {13,  "Fast2",     9,     13.5f,    1.1f,    "LCR"},
    {13,  "Norm2",     8,     17.0f,    1.4f,    "-C-"},
    {14,  "Fast3",     7,     0.0f,     0.9f,    "L--"},
    {14,  "Fast3",     7,     0.0f,     0.9f,    "--R"},
    {14,  "Taunt2",    1,     6.5f,     15.0f,   "-C-"},
    {14,  "Norm1",     11,    14.0f,    1.9f,    "-C-"},
    {15,  "FE1",       7,     0.0f,     3.5f,    "-C-"},
    {15,  "Taunt2",    5,     5.5f,     15.0f,   "LCR"},
    {15,  "Norm3",     11,    20.0f,    2.0f,    "L-R"},
};

// Level 57: down in 11 cells or 19 the long way for 9 riches; map row 5 left wall; the relics cost 10 cells
//   more.
constexpr CellRow kLevel57Rows[] = {
    {"R1N)_",  "GS",     "D",      "D",      "(T_"},  // 0
    {"T^_",    "X",      "GS",     "GS",     "(T^"},  // 1
    {"T^)",    "D",      "JS",     "(T)",    "GS"},  // 2
    {"D",      "D",      "X",      "R2N)_",  "(T^"},  // 3
    {"D",      "X",      "X",      "D",      "X"},  // 4
    {"M",      "P",      "D",      "P",      "D"},  // 5
    {"G",      "D",      "T^)",    "(R3G_",  "X"},  // 6
    {"D",      "J",      "G",      "D",      "C"},  // 7
    {"D",      "(T^",    "D",      "(R4H)",  "C"},  // 8
    {"B",      "B",      "B",      "B",      "B"},  // 9
};
constexpr SpawnLine kLevel57Spawns[] = {
    // row  enemy        count  start     every    lanes
    {2,   "Fast1",     7,     0.0f,     0.8f,    "LCR"},
    {2,   "Fast1",     7,     6.0f,     1.2f,    "L-R"},
    {3,   "Fast1",     8,     0.0f,     0.9f,    "L--"},
    {3,   "Fast1",     8,     0.4f,     0.9f,    "--R"},
    {4,   "Ghost1",    5,     0.0f,     1.7f,    "L--"},
    {4,   "Ghost1",    5,     0.0f,     1.7f,    "--R"},
    {5,   "Fast2",     8,     10.0f,    1.2f,    "L-R"},
    {5,   "Ghost1",    6,     0.0f,     1.7f,    "-C-"},
    {6,   "LE1",       4,     0.0f,     2.4f,    "-C-"},
    {6,   "Ghost1",    6,     10.0f,    2.0f,    "-C-"},
    {6,   "Fast2",     9,     15.0f,    1.0f,    "-C-"},
    {7,   "Ghost2",    5,     12.5f,    2.4f,    "-C-"},
    {7,   "LE1",       5,     0.0f,     3.1f,    "L--"},
    {7,   "LE1",       5,     0.0f,     3.1f,    "--R"},
    {8,   "Fast3",     8,     8.5f,     1.0f,    "L-R"},
    {8,   "Fast1",     15,    0.0f,     0.8f,    "LCR"},
    {8,   "LE1",       5,     15.0f,    2.4f,    "-C-"},
    {9,   "Ghost2",    10,    0.0f,     1.7f,    "L-R"},
    {9,   "LE1",       9,     16.5f,    2.7f,    "LCR"},
    {9,   "Fast3",     15,    35.0f,    1.1f,    "L-R"},
};

// Level 58: down in 16 cells or 25 the long way for 10 riches; map row 9 left wall; the relics cost 5 cells
//   more.
constexpr CellRow kLevel58Rows[] = {
    {"L",      "D",      "D",      "D",      "D"},  // 0
    {"D",      "X",      "CS",     "D",      "GS"},  // 1
    {"C",      "D",      "D",      "D",      "G"},  // 2
    {"X",      "X",      "D",      "D",      "CS"},  // 3
    {"D",      "D",      "D",      "X",      "D"},  // 4
    {"L",      "X",      "D",      "L",      "D"},  // 5
    {"D",      "X",      "D",      "D",      "D"},  // 6
    {"D",      "D",      "(R1H)",  "D",      "X"},  // 7
    {"D",      "GS",     "G",      "D",      "GS"},  // 8
    {"M",      "X",      "D",      "G",      "L"},  // 9
    {"D",      "R3S)_",  "D",      "(R2S^",  "JS"},  // 10
    {"D",      "G",      "D",      "J",      "D"},  // 11
    {"L",      "G",      "C",      "D",      "D"},  // 12
    {"D",      "D",      "D",      "D",      "L"},  // 13
    {"B",      "B",      "B",      "B",      "B"},  // 14
};
constexpr SpawnLine kLevel58Spawns[] = {
    // row  enemy        count  start     every    lanes
    {5,   "Fast2",     5,     0.0f,     1.1f,    "L-R"},
    {5,   "Fast2",     5,     6.0f,     1.1f,    "L-R"},
    {6,   "Armor1",    4,     0.0f,     2.9f,    "L--"},
    {6,   "Armor1",    4,     0.0f,     2.9f,    "--R"},
    {7,   "Armor1",    5,     0.0f,     1.9f,    "-C-"},
    {7,   "Armor1",    6,     6.5f,     1.9f,    "-C-"},
    {8,   "Tough1",    3,     0.0f,     5.1f,    "-C-"},
    {8,   "Fast3",     6,     16.0f,    1.2f,    "-C-"},
    {8,   "Armor1",    6,     23.5f,    2.7f,    "L-R"},
    {9,   "Fast3",     7,     0.0f,     1.0f,    "L--"},
    {9,   "Fast3",     7,     10.0f,    1.0f,    "-C-"},
    {9,   "Fast3",     7,     20.0f,    1.0f,    "--R"},
    {10,  "Armor2",    6,     0.0f,     2.1f,    "L-R"},
    {10,  "Tough1",    4,     13.0f,    5.9f,    "LCR"},
    {10,  "Armor2",    6,     28.0f,    2.6f,    "-C-"},
    {11,  "Tough2",    4,     0.0f,     7.0f,    "L--"},
    {11,  "Tough2",    4,     0.0f,     7.0f,    "--R"},
    {11,  "Armor2",    6,     29.5f,    3.0f,    "L-R"},
    {12,  "Split3",    6,     0.0f,     2.4f,    "L--"},
    {12,  "Split3",    6,     0.0f,     2.4f,    "--R"},
    {12,  "Armor1",    9,     15.0f,    2.1f,    "LCR"},
    {13,  "Armor3",    6,     0.0f,     2.6f,    "L--"},
    {13,  "Armor3",    6,     0.0f,     2.6f,    "--R"},
    {13,  "Fast2",     12,    16.5f,    0.9f,    "LCR"},
    {14,  "Armor3",    9,     0.0f,     2.1f,    "-C-"},
    {14,  "Split4",    9,     14.5f,    2.6f,    "-C-"},
    {14,  "Fast3",     15,    43.5f,    0.9f,    "LCR"},
    {14,  "Armor3",    9,     66.5f,    3.1f,    "L-R"},
    {14,  "Fast3",     15,    90.0f,    1.2f,    "L--"},
    {14,  "Fast3",     15,    90.0f,    1.2f,    "--R"},
};

// Level 59: down in 17 cells or 27 the long way for 10 riches; map row 12 centre; the relics cost 8 cells
//   more.
constexpr CellRow kLevel59Rows[] = {
    {"T)_",    "D",      "D",      "D",      "P"},  // 0
    {"T^_",    "D",      "D",      "GS",     "D"},  // 1
    {"D",      "D",      "D",      "X",      "X"},  // 2
    {"X",      "X",      "D",      "D",      "D"},  // 3
    {"D",      "C",      "D",      "GS",     "X"},  // 4
    {"R1H^_",  "D",      "D",      "D",      "D"},  // 5
    {"T^_",    "C",      "X",      "X",      "X"},  // 6
    {"D",      "D",      "X",      "D",      "D"},  // 7
    {"D",      "D",      "GS",     "X",      "D"},  // 8
    {"D",      "R2N_)",  "(T^",    "D",      "X"},  // 9
    {"D",      "GS",     "D",      "D",      "D"},  // 10
    {"G",      "(R3S)",  "D",      "D",      "D"},  // 11
    {"D",      "X",      "M",      "D",      "D"},  // 12
    {"D",      "CS",     "J",      "X",      "R4G^_"},  // 13
    {"JS",     "G",      "(T^",    "X",      "CS"},  // 14
    {"B",      "B",      "B",      "B",      "B"},  // 15
};
constexpr SpawnLine kLevel59Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Norm1",     9,     0.0f,     1.4f,    "L-R"},
    {4,   "Norm1",     7,     13.0f,    2.2f,    "-C-"},
    {5,   "Norm2",     5,     0.0f,     1.5f,    "L-R"},
    {5,   "Norm1",     7,     8.0f,     1.7f,    "-C-"},
    {6,   "IE1",       4,     0.0f,     3.5f,    "LCR"},
    {6,   "Norm2",     7,     14.5f,    1.6f,    "L-R"},
    {7,   "Norm1",     9,     0.0f,     2.0f,    "L--"},
    {7,   "Norm1",     9,     0.4f,     2.0f,    "--R"},
    {8,   "LE1",       4,     0.0f,     2.6f,    "L-R"},
    {8,   "Norm2",     8,     11.0f,    1.4f,    "L-R"},
    {9,   "Norm3",     7,     0.0f,     1.5f,    "L-R"},
    {9,   "Norm1",     12,    11.0f,    1.7f,    "LCR"},
    {10,  "Norm2",     9,     0.0f,     1.4f,    "L--"},
    {10,  "Norm2",     9,     0.0f,     1.4f,    "--R"},
    {11,  "Tough2",    4,     0.0f,     5.3f,    "LCR"},
    {11,  "Norm1",     13,    22.5f,    2.0f,    "-C-"},
    {12,  "Norm3",     9,     0.0f,     2.0f,    "L--"},
    {12,  "Norm3",     9,     0.0f,     2.0f,    "--R"},
    {13,  "Tough3",    4,     0.0f,     5.9f,    "-C-"},
    {13,  "Norm3",     9,     25.0f,    1.7f,    "-C-"},
    {14,  "Spawn2",    3,     0.0f,     15.0f,   "-C-"},
    {14,  "Norm2",     13,    47.0f,    1.7f,    "-C-"},
    {15,  "Spawn2",    3,     0.0f,     15.0f,   "-C-"},
    {15,  "IE1",       1,     73.5f,    3.3f,    "-C-"},
    {15,  "LE1",       10,    77.0f,    3.1f,    "L--"},
    {15,  "LE1",       10,    77.0f,    3.1f,    "--R"},
    {15,  "LE1",       10,    110.0f,   2.8f,    "LCR"},
};

// Level 60: the campaign ends: the shaft narrows to one column between lava, and the final boss waits.
constexpr CellRow kLevel60Rows[] = {
    {"X",      "X",      "D",      "X",      "X"},  // 0
    {"D",      "D",      "D",      "(R1G)",  "C"},  // 1
    {"G",      "X",      "G",      "P",      "D"},  // 2
    {"D",      "P",      "C",      "D",      "D"},  // 3
    {"T^_",    "X",      "D",      "D",      "X"},  // 4
    {"G",      "X",      "D",      "D",      "D"},  // 5
    {"G",      "(R2H)",  "D",      "C",      "D"},  // 6
    {"D",      "D",      "(T)",    "G",      "D"},  // 7
    {"D",      "D",      "D",      "D",      "T^_"},  // 8
    {"X",      "D",      "C",      "(R3N)",  "G"},  // 9
    {"G",      "(T^",    "D",      "X",      "D"},  // 10
    {"D",      "M",      "D",      "G",      "D"},  // 11
    {"X",      "D",      "T^_",    "D",      "X"},  // 12
    {"X",      "P",      "D",      "G",      "X"},  // 13
    {"X",      "X",      "G",      "X",      "X"},  // 14
    {"L",      "X",      "D",      "X",      "L"},  // 15
    {"L",      "L",      "G",      "L",      "L"},  // 16
    {"L",      "L",      "D",      "L",      "L"},  // 17
    {"L",      "L",      "G",      "L",      "L"},  // 18
    {"L",      "L",      "P",      "L",      "L"},  // 19
    {"B",      "B",      "B",      "B",      "B"},  // 20
};
constexpr SpawnLine kLevel60Spawns[] = {
    // row  enemy        count  start     every    lanes
    {20,  "Final1",    1,     0.0f,     1.0f,    "-C-"},
    {20,  "Weak1",     13,    15.0f,    1.1f,    "LCR"},
    {20,  "Weak2",     13,    35.0f,    1.1f,    "LCR"},
    {20,  "Fast1",     13,    55.0f,    1.1f,    "LCR"},
    {20,  "Norm1",     9,     65.0f,    1.0f,    "L-R"},
    {20,  "Fast2",     10,    80.0f,    1.0f,    "LCR"},
    {20,  "Norm2",     8,     90.0f,    1.5f,    "L-R"},
    {20,  "Armor1",    6,     110.0f,   2.0f,    "L--"},
    {20,  "Armor1",    6,     110.0f,   2.0f,    "--R"},
    {20,  "Fast2",     10,    130.0f,   0.8f,    "-C-"},
    {20,  "Split2",    6,     145.0f,   1.5f,    "L-R"},
    {20,  "Tough1",    4,     160.0f,   2.0f,    "L-R"},
    {20,  "Ghost1",    8,     175.0f,   1.0f,    "L-R"},
    {20,  "LE1",       10,    200.0f,   1.0f,    "LCR"},
    {20,  "Norm2",     12,    220.0f,   2.0f,    "L-R"},
    {20,  "Taunt2",    5,     223.0f,   4.0f,    "-C-"},
    {20,  "IE1",       6,     250.0f,   2.0f,    "L-R"},
    {20,  "Split2",    10,    265.0f,   1.2f,    "L-R"},
    {20,  "Tough2",    4,     280.0f,   2.0f,    "L-R"},
    {20,  "LE1",       9,     300.0f,   1.2f,    "LCR"},
    {20,  "FE1",       4,     320.0f,   4.0f,    "L-R"},
    {20,  "Fast3",     14,    330.0f,   1.2f,    "LCR"},
    {20,  "Split3",    8,     340.0f,   1.7f,    "-C-"},
    {20,  "EE1",       3,     350.0f,   2.0f,    "L-R"},
    {20,  "Armor2",    8,     360.0f,   1.6f,    "L--"},
    {20,  "Armor2",    8,     360.0f,   1.6f,    "--R"},
    {20,  "Tough3",    3,     375.0f,   3.0f,    "L-R"},
    {20,  "Norm3",     9,     395.0f,   2.1f,    "L-R"},
    {20,  "Taunt2",    4,     398.0f,   5.0f,    "-C-"},
    {20,  "LE1",       8,     410.0f,   1.0f,    "-C-"},
    {20,  "Fast3",     20,    430.0f,   0.6f,    "LCR"},
};

constexpr LevelTable kChapter[] = {
    {kLevel51Rows, kLevel51Spawns},
    {kLevel52Rows, kLevel52Spawns},
    {kLevel53Rows, kLevel53Spawns},
    {kLevel54Rows, kLevel54Spawns},
    {kLevel55Rows, kLevel55Spawns},
    {kLevel56Rows, kLevel56Spawns},
    {kLevel57Rows, kLevel57Spawns},
    {kLevel58Rows, kLevel58Spawns},
    {kLevel59Rows, kLevel59Spawns},
    {kLevel60Rows, kLevel60Spawns},
};
// clang-format on

}  // namespace

LevelDefinition GetLevel_05(int levelNumber) {
    return BuildFromChapter(levelNumber, 51, kChapter);
}

}  // namespace Mox::Common::LevelDefinitions
