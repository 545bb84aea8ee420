#include "levels/level_definitions.h"
#include "levels/level_table.h"

// The third chapter opens: the splitters, and old tunnels that fork the dig.
// Each level is its shaft, top row first, and its spawn groups in the order they are appended;
// a group's row is the row whose digging releases it, and the boss row's groups are the final wave.

namespace Mox::Common::LevelDefinitions {

namespace {

// clang-format off
// Level 31: old tunnels wind down the left and the middle, and the map waits in the corner above the boss.
constexpr CellRow kLevel31Rows[] = {
    {"D",      "D",      "D",      "D",      "D"},  // 0
    {"G",      "T)_",    "(T^",    "X",      "D"},  // 1
    {"D",      "T_^",    "X",      "X",      "C"},  // 2
    {"G",      "T^)",    "(R1N)",  "(T_",    "D"},  // 3
    {"D",      "X",      "T)_",    "T^(",    "GS"},  // 4
    {"D",      "D",      "C",      "D",      "D"},  // 5
    {"GS",     "X",      "T^_",    "X",      "D"},  // 6
    {"D",      "X",      "T)^",    "(T_",    "G"},  // 7
    {"CS",     "T)_",    "(R2H)",  "(T^",    "CS"},  // 8
    {"D",      "T)^",    "(T_",    "X",      "D"},  // 9
    {"J",      "G",      "D",      "C",      "M"},  // 10
    {"B",      "B",      "B",      "B",      "B"},  // 11
};
constexpr SpawnLine kLevel31Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Weak2",     8,     0.0f,     5.0f,    "-C-"},
    {4,   "Weak2",     6,     9.0f,     5.0f,    "-C-"},
    {4,   "Weak2",     4,     18.0f,    5.0f,    "-C-"},
    {4,   "Weak2",     2,     27.0f,    5.0f,    "-C-"},
    {5,   "Weak2",     12,    0.0f,     1.0f,    "LCR"},
    {5,   "Weak2",     12,    14.0f,    0.8f,    "LCR"},
    {6,   "Norm1",     15,    0.0f,     2.0f,    "-C-"},
    {6,   "Fast1",     12,    15.0f,    3.0f,    "L-R"},
    {7,   "Norm2",     10,    0.0f,     2.0f,    "-C-"},
    {7,   "Fast2",     10,    15.0f,    1.5f,    "L-R"},
    {8,   "Fast3",     24,    0.0f,     2.0f,    "-C-"},
    {8,   "Fast2",     6,     6.5f,     8.0f,    "L--"},
    {8,   "Fast2",     6,     6.5f,     8.0f,    "--R"},
    {8,   "Fast2",     6,     7.5f,     8.0f,    "L--"},
    {8,   "Fast2",     6,     7.5f,     8.0f,    "--R"},
    {9,   "Norm3",     15,    0.0f,     3.0f,    "-C-"},
    {9,   "Fast2",     6,     20.0f,    0.7f,    "L-R"},
    {9,   "Fast2",     8,     30.0f,    0.7f,    "L-R"},
    {9,   "Fast2",     10,    40.0f,    0.7f,    "L-R"},
    {9,   "Fast3",     10,    52.0f,    1.2f,    "L-R"},
    {10,  "Tough1",    4,     0.0f,     8.0f,    "-C-"},
    {10,  "Norm3",     8,     20.0f,    3.0f,    "L-R"},
    {10,  "Norm3",     12,    50.0f,    2.5f,    "L-R"},
    {11,  "Tough1",    4,     0.0f,     6.0f,    "-C-"},
    {11,  "Tough2",    4,     28.0f,    6.0f,    "-C-"},
    {11,  "Fast3",     16,    16.0f,    1.0f,    "L-R"},
    {11,  "Fast3",     20,    32.0f,    0.8f,    "L-R"},
    {11,  "Norm3",     8,     48.0f,    2.0f,    "L-R"},
    {11,  "Norm3",     16,    64.0f,    1.0f,    "L-R"},
    {11,  "Fast3",     20,    80.0f,    0.8f,    "L-R"},
};

// Level 32: down in 14 cells or 26 the long way for 15 riches; map row 10 left; the relics cost 9 cells
//   more.
constexpr CellRow kLevel32Rows[] = {
    {"D",      "D",      "D",      "P",      "D"},  // 0
    {"X",      "C",      "C",      "G",      "X"},  // 1
    {"X",      "D",      "D",      "G",      "D"},  // 2
    {"D",      "D",      "G",      "(R1S)",  "D"},  // 3
    {"X",      "D",      "D",      "G",      "D"},  // 4
    {"X",      "D",      "D",      "D",      "D"},  // 5
    {"X",      "D",      "D",      "D",      "X"},  // 6
    {"R2N)_",  "D",      "D",      "D",      "D"},  // 7
    {"D",      "C",      "JS",     "C",      "D"},  // 8
    {"X",      "G",      "D",      "D",      "X"},  // 9
    {"X",      "M",      "J",      "T^_",    "D"},  // 10
    {"D",      "G",      "C",      "R3H^_",  "D"},  // 11
    {"D",      "D",      "D",      "C",      "D"},  // 12
    {"X",      "D",      "GS",     "D",      "D"},  // 13
    {"B",      "B",      "B",      "B",      "B"},  // 14
};
constexpr SpawnLine kLevel32Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Fast1",     7,     0.0f,     1.0f,    "LCR"},
    {4,   "Fast1",     8,     7.5f,     1.1f,    "-C-"},
    {5,   "Fast2",     6,     0.0f,     1.1f,    "L-R"},
    {5,   "Fast1",     8,     7.0f,     0.9f,    "-C-"},
    {6,   "Fast2",     7,     0.0f,     0.8f,    "LCR"},
    {6,   "Fast2",     7,     4.5f,     0.8f,    "LCR"},
    {7,   "Norm3",     6,     0.0f,     2.0f,    "-C-"},
    {7,   "Fast2",     8,     12.5f,    0.8f,    "LCR"},
    {8,   "Tough1",    4,     0.0f,     6.7f,    "-C-"},
    {8,   "Norm3",     6,     28.0f,    1.9f,    "L-R"},
    {9,   "Fast2",     10,    0.0f,     0.8f,    "LCR"},
    {9,   "Tough1",    5,     4.5f,     5.6f,    "LCR"},
    {10,  "Norm2",     9,     0.0f,     1.8f,    "LCR"},
    {10,  "Norm3",     7,     17.0f,    1.4f,    "-C-"},
    {10,  "Fast1",     15,    22.5f,    0.9f,    "LCR"},
    {11,  "Fast3",     9,     0.0f,     1.2f,    "-C-"},
    {11,  "Norm2",     10,    11.5f,    1.6f,    "LCR"},
    {11,  "Fast2",     12,    24.5f,    0.9f,    "-C-"},
    {12,  "Tough2",    5,     0.0f,     7.5f,    "L-R"},
    {12,  "Fast3",     10,    39.5f,    0.9f,    "L-R"},
    {12,  "Norm2",     11,    45.5f,    1.6f,    "-C-"},
    {13,  "Taunt1",    4,     0.0f,     20.0f,   "LCR"},
    {13,  "Fast1",     18,    84.0f,    1.2f,    "L--"},
    {13,  "Fast1",     18,    84.0f,    1.2f,    "--R"},
    {14,  "Taunt1",    5,     0.0f,     20.0f,   "L-R"},
    {14,  "Norm3",     16,    100.0f,   1.6f,    "L--"},
    {14,  "Norm3",     16,    100.0f,   1.6f,    "--R"},
    {14,  "Fast2",     23,    118.0f,   0.9f,    "-C-"},
    {14,  "Fast3",     18,    130.0f,   1.1f,    "LCR"},
};

// Level 33: down in 21 cells or 27 the long way for 11 riches; map row 12 right wall; the relics cost 8
//   cells more.
constexpr CellRow kLevel33Rows[] = {
    {"D",      "T)_",    "D",      "D",      "X"},  // 0
    {"D",      "T^_",    "X",      "G",      "(T_"},  // 1
    {"D",      "P",      "D",      "CS",     "D"},  // 2
    {"T^)",    "(T)",    "(T)",    "D",      "JS"},  // 3
    {"X",      "D",      "D",      "D",      "D"},  // 4
    {"X",      "J",      "D",      "T)_",    "(R1H^"},  // 5
    {"D",      "G",      "C",      "T^_",    "C"},  // 6
    {"X",      "GS",     "X",      "T^_",    "D"},  // 7
    {"D",      "D",      "D",      "D",      "CS"},  // 8
    {"X",      "C",      "X",      "D",      "GS"},  // 9
    {"D",      "G",      "G",      "D",      "D"},  // 10
    {"T^)",    "(T)",    "(R2S)",  "(T_",    "D"},  // 11
    {"D",      "D",      "D",      "D",      "M"},  // 12
    {"X",      "T^_",    "X",      "C",      "D"},  // 13
    {"G",      "T^)",    "(R3N)",  "(T)",    "D"},  // 14
    {"B",      "B",      "B",      "B",      "B"},  // 15
};
constexpr SpawnLine kLevel33Spawns[] = {
    // row  enemy        count  start     every    lanes
    {6,   "Norm1",     4,     0.0f,     1.9f,    "LCR"},
    {6,   "Norm1",     4,     8.0f,     2.2f,    "L-R"},
    {6,   "Norm1",     4,     11.5f,    1.8f,    "L-R"},
    {7,   "Norm1",     4,     0.0f,     2.0f,    "-C-"},
    {7,   "Norm1",     4,     3.0f,     1.6f,    "-C-"},
    {7,   "Norm1",     4,     6.0f,     1.5f,    "L-R"},
    {8,   "Taunt2",    1,     0.0f,     20.0f,   "LCR"},
    {8,   "Norm1",     5,     21.0f,    2.0f,    "LCR"},
    {8,   "Norm1",     5,     27.5f,    2.0f,    "-C-"},
    {8,   "Norm1",     5,     34.0f,    2.0f,    "-C-"},
    {9,   "Norm1",     6,     0.0f,     1.9f,    "-C-"},
    {9,   "Taunt2",    1,     8.5f,     20.0f,   "LCR"},
    {9,   "Norm1",     6,     22.0f,    1.5f,    "LCR"},
    {9,   "Taunt2",    1,     28.0f,    16.9f,   "-C-"},
    {10,  "Armor1",    5,     0.0f,     2.6f,    "L-R"},
    {10,  "Norm1",     6,     13.5f,    1.7f,    "L-R"},
    {10,  "Taunt2",    2,     18.0f,    20.0f,   "-C-"},
    {10,  "Armor1",    5,     43.5f,    2.9f,    "LCR"},
    {11,  "Armor1",    5,     0.0f,     2.3f,    "LCR"},
    {11,  "Armor1",    5,     7.5f,     2.7f,    "L-R"},
    {11,  "Armor1",    5,     16.5f,    2.1f,    "LCR"},
    {11,  "Armor1",    5,     21.0f,    2.0f,    "LCR"},
    {12,  "Armor2",    4,     0.0f,     2.7f,    "L-R"},
    {12,  "Armor1",    6,     11.5f,    2.5f,    "LCR"},
    {12,  "Armor1",    6,     18.0f,    2.3f,    "LCR"},
    {12,  "Armor2",    4,     27.5f,    2.4f,    "-C-"},
    {13,  "Taunt2",    2,     0.0f,     20.0f,   "L--"},
    {13,  "Taunt2",    2,     0.0f,     20.0f,   "--R"},
    {13,  "Taunt2",    2,     16.5f,    20.0f,   "LCR"},
    {13,  "Armor2",    5,     24.0f,    2.7f,    "-C-"},
    {13,  "Armor2",    5,     29.5f,    2.9f,    "LCR"},
    {14,  "Norm3",     6,     0.0f,     1.8f,    "-C-"},
    {14,  "Norm1",     9,     11.5f,    1.6f,    "L--"},
    {14,  "Norm1",     9,     11.5f,    1.6f,    "--R"},
    {14,  "Armor1",    6,     19.0f,    3.0f,    "L--"},
    {14,  "Armor1",    6,     19.0f,    3.0f,    "--R"},
    {15,  "Taunt2",    4,     0.0f,     20.0f,   "LCR"},
    {15,  "Taunt2",    4,     11.0f,    20.0f,   "-C-"},
    {15,  "Norm3",     10,    30.5f,    1.8f,    "LCR"},
    {15,  "Taunt2",    4,     34.0f,    15.8f,   "LCR"},
    {15,  "Norm3",     10,    48.0f,    1.7f,    "-C-"},
};

// Level 34: down in 14 cells or 18 the long way for 9 riches; map row 8 right; the relics cost 3 cells more.
constexpr CellRow kLevel34Rows[] = {
    {"G",      "D",      "D",      "X",      "D"},  // 0
    {"C",      "D",      "(T^",    "D",      "X"},  // 1
    {"R1N^_",  "C",      "G",      "T^_",    "C"},  // 2
    {"P",      "D",      "X",      "D",      "D"},  // 3
    {"D",      "D",      "X",      "X",      "D"},  // 4
    {"C",      "T^)",    "D",      "(T_",    "G"},  // 5
    {"D",      "D",      "(T^",    "JS",     "(T_"},  // 6
    {"X",      "G",      "G",      "G",      "R2H^_"},  // 7
    {"D",      "X",      "JS",     "M",      "GS"},  // 8
    {"T^)",    "(T)",    "D",      "D",      "X"},  // 9
    {"B",      "B",      "B",      "B",      "B"},  // 10
};
constexpr SpawnLine kLevel34Spawns[] = {
    // row  enemy        count  start     every    lanes
    {2,   "Weak1",     9,     0.0f,     1.3f,    "-C-"},
    {3,   "Weak2",     7,     0.0f,     0.9f,    "-C-"},
    {3,   "Weak1",     9,     6.5f,     1.5f,    "LCR"},
    {4,   "Weak2",     10,    0.0f,     1.5f,    "LCR"},
    {4,   "Weak2",     10,    0.0f,     1.5f,    "LCR"},
    {5,   "Fast1",     10,    0.0f,     1.1f,    "LCR"},
    {5,   "Weak2",     9,     11.5f,    1.2f,    "-C-"},
    {6,   "Fast2",     9,     0.0f,     0.9f,    "LCR"},
    {6,   "Weak1",     13,    8.5f,     1.3f,    "LCR"},
    {7,   "EE1",       3,     0.0f,     4.6f,    "L-R"},
    {7,   "Fast2",     10,    14.5f,    0.9f,    "LCR"},
    {8,   "Norm3",     7,     0.0f,     1.5f,    "LCR"},
    {8,   "Fast1",     14,    11.0f,    0.9f,    "LCR"},
    {9,   "Fast3",     9,     0.0f,     1.0f,    "-C-"},
    {9,   "Fast2",     11,    9.5f,     1.2f,    "L-R"},
    {10,  "EE1",       7,     0.0f,     6.7f,    "-C-"},
    {10,  "Norm3",     13,    46.0f,    1.7f,    "-C-"},
    {10,  "Fast2",     20,    60.0f,    0.8f,    "L-R"},
};

// Level 35: down in 17 cells or 26 the long way for 12 riches; map row 7 centre; the relics cost 6 cells
//   more.
constexpr CellRow kLevel35Rows[] = {
    {"X",      "D",      "D",      "X",      "X"},  // 0
    {"X",      "G",      "X",      "X",      "P"},  // 1
    {"X",      "D",      "(T_",    "C",      "JS"},  // 2
    {"T)_",    "D",      "R1H^_",  "D",      "(T^"},  // 3
    {"T^_",    "D",      "D",      "D",      "X"},  // 4
    {"T^_",    "D",      "G",      "C",      "X"},  // 5
    {"D",      "T^)",    "C",      "X",      "G"},  // 6
    {"D",      "X",      "M",      "(R2H)",  "JS"},  // 7
    {"D",      "D",      "D",      "D",      "D"},  // 8
    {"C",      "D",      "G",      "X",      "X"},  // 9
    {"D",      "D",      "P",      "D",      "D"},  // 10
    {"R3G)^",  "G",      "C",      "C",      "X"},  // 11
    {"X",      "C",      "X",      "X",      "D"},  // 12
    {"C",      "D",      "L",      "G",      "L"},  // 13
    {"B",      "B",      "B",      "B",      "B"},  // 14
};
constexpr SpawnLine kLevel35Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Split1",    3,     0.0f,     2.9f,    "-C-"},
    {5,   "Split1",    3,     0.0f,     3.0f,    "-C-"},
    {5,   "Split1",    3,     5.0f,     3.3f,    "-C-"},
    {6,   "Split1",    4,     0.0f,     3.0f,    "LCR"},
    {6,   "Split1",    4,     7.5f,     3.5f,    "LCR"},
    {7,   "Split2",    3,     0.0f,     2.3f,    "L-R"},
    {7,   "Split1",    4,     7.0f,     3.1f,    "-C-"},
    {8,   "Split2",    3,     0.0f,     2.6f,    "L--"},
    {8,   "Split2",    3,     0.0f,     2.6f,    "--R"},
    {9,   "Split2",    4,     0.0f,     3.7f,    "L-R"},
    {9,   "Split1",    6,     11.5f,    2.6f,    "L-R"},
    {10,  "Split3",    3,     0.0f,     2.4f,    "LCR"},
    {10,  "Split1",    6,     7.5f,     2.6f,    "LCR"},
    {11,  "Split1",    6,     0.0f,     3.2f,    "L--"},
    {11,  "Split1",    6,     0.0f,     3.2f,    "--R"},
    {12,  "Split2",    5,     0.0f,     2.5f,    "-C-"},
    {12,  "Split2",    5,     7.0f,     3.3f,    "-C-"},
    {13,  "Split4",    3,     0.0f,     3.1f,    "LCR"},
    {13,  "Split3",    4,     10.0f,    3.7f,    "L-R"},
    {14,  "Split4",    6,     0.0f,     3.5f,    "LCR"},
    {14,  "Split4",    6,     24.5f,    3.6f,    "LCR"},
    {14,  "Split4",    6,     47.0f,    2.7f,    "LCR"},
    {14,  "Split4",    6,     60.0f,    2.8f,    "-C-"},
};

// Level 36: down in 16 cells or 37 the long way for 19 riches; map row 8 centre; the relics cost 7 cells
//   more.
constexpr CellRow kLevel36Rows[] = {
    {"D",      "D",      "D",      "C",      "D"},  // 0
    {"X",      "X",      "X",      "D",      "D"},  // 1
    {"D",      "D",      "D",      "G",      "X"},  // 2
    {"C",      "D",      "D",      "D",      "J"},  // 3
    {"G",      "P",      "D",      "D",      "D"},  // 4
    {"C",      "D",      "G",      "(R1H)",  "D"},  // 5
    {"C",      "D",      "D",      "P",      "D"},  // 6
    {"X",      "D",      "X",      "D",      "GS"},  // 7
    {"G",      "D",      "M",      "P",      "D"},  // 8
    {"P",      "D",      "(R2H)",  "CS",     "X"},  // 9
    {"D",      "G",      "D",      "P",      "X"},  // 10
    {"D",      "C",      "D",      "D",      "JS"},  // 11
    {"G",      "C",      "G",      "(R3H)",  "D"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
constexpr SpawnLine kLevel36Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Split2",    4,     0.0f,     2.4f,    "-C-"},
    {4,   "Split2",    4,     10.0f,    3.4f,    "LCR"},
    {5,   "Norm1",     7,     0.0f,     1.8f,    "-C-"},
    {5,   "Norm1",     7,     13.0f,    1.7f,    "LCR"},
    {6,   "IE1",       3,     0.0f,     3.5f,    "-C-"},
    {6,   "Norm1",     8,     11.0f,    2.2f,    "LCR"},
    {7,   "Norm2",     7,     0.0f,     1.4f,    "LCR"},
    {7,   "Norm2",     7,     10.5f,    2.0f,    "L-R"},
    {8,   "Fast2",     9,     0.0f,     1.2f,    "-C-"},
    {8,   "Norm2",     8,     11.5f,    2.0f,    "-C-"},
    {9,   "Split3",    6,     0.0f,     3.4f,    "LCR"},
    {9,   "Norm2",     9,     10.5f,    1.4f,    "LCR"},
    {10,  "Norm3",     8,     0.0f,     1.4f,    "L-R"},
    {10,  "Split3",    6,     12.0f,    2.8f,    "L-R"},
    {11,  "Fast3",     9,     0.0f,     0.8f,    "LCR"},
    {11,  "Split3",    7,     7.5f,     2.3f,    "-C-"},
    {12,  "Split4",    6,     0.0f,     3.2f,    "LCR"},
    {12,  "Split3",    7,     20.0f,    3.0f,    "L--"},
    {12,  "Split3",    7,     20.0f,    3.0f,    "--R"},
    {13,  "IE1",       9,     0.0f,     3.5f,    "LCR"},
    {13,  "Split4",    10,    20.0f,    3.5f,    "-C-"},
};

// Level 37: down in 12 cells or 20 the long way for 12 riches; map row 9 right; the relics cost 6 cells
//   more.
constexpr CellRow kLevel37Rows[] = {
    {"X",      "X",      "D",      "X",      "D"},  // 0
    {"D",      "X",      "G",      "D",      "X"},  // 1
    {"D",      "X",      "JS",     "X",      "X"},  // 2
    {"D",      "G",      "P",      "X",      "X"},  // 3
    {"X",      "D",      "D",      "(R1H)",  "D"},  // 4
    {"G",      "D",      "G",      "P",      "P"},  // 5
    {"D",      "P",      "D",      "P",      "P"},  // 6
    {"R2N^_",  "P",      "X",      "P",      "X"},  // 7
    {"JS",     "D",      "GS",     "D",      "X"},  // 8
    {"X",      "D",      "D",      "M",      "X"},  // 9
    {"D",      "D",      "X",      "X",      "D"},  // 10
    {"B",      "B",      "B",      "B",      "B"},  // 11
};
constexpr SpawnLine kLevel37Spawns[] = {
    // row  enemy        count  start     every    lanes
    {5,   "Fast1",     12,    0.0f,     1.0f,    "L-R"},
    {6,   "Tough1",    5,     0.0f,     5.9f,    "LCR"},
    {6,   "Fast1",     14,    31.0f,    1.1f,    "LCR"},
    {7,   "FE1",       4,     0.0f,     3.4f,    "-C-"},
    {7,   "FE1",       4,     14.5f,    4.3f,    "LCR"},
    {8,   "Fast2",     14,    0.0f,     1.1f,    "L-R"},
    {8,   "Fast2",     12,    16.0f,    1.2f,    "LCR"},
    {9,   "Fast3",     11,    0.0f,     1.1f,    "-C-"},
    {9,   "Split3",    9,     12.5f,    2.5f,    "-C-"},
    {10,  "Taunt2",    5,     0.0f,     20.0f,   "LCR"},
    {10,  "Fast2",     15,    32.0f,    0.9f,    "LCR"},
    {11,  "Taunt2",    5,     0.0f,     20.0f,   "L-R"},
    {11,  "Taunt2",    5,     23.0f,    20.0f,   "-C-"},
    {11,  "FE1",       10,    51.0f,    4.5f,    "LCR"},
    {11,  "Fast3",     21,    60.0f,    1.2f,    "-C-"},
};

// Level 38: down in 14 cells or 24 the long way for 14 riches; map row 10 left wall; the relics cost 8 cells
//   more.
constexpr CellRow kLevel38Rows[] = {
    {"D",      "G",      "D",      "D",      "D"},  // 0
    {"X",      "G",      "D",      "D",      "X"},  // 1
    {"X",      "D",      "D",      "C",      "X"},  // 2
    {"X",      "P",      "P",      "D",      "X"},  // 3
    {"D",      "G",      "C",      "D",      "D"},  // 4
    {"D",      "G",      "D",      "D",      "R1H^_"},  // 5
    {"X",      "JS",     "C",      "C",      "D"},  // 6
    {"D",      "T^_",    "C",      "D",      "X"},  // 7
    {"X",      "R2N^_",  "G",      "D",      "X"},  // 8
    {"D",      "D",      "D",      "JS",     "D"},  // 9
    {"M",      "D",      "D",      "D",      "T^_"},  // 10
    {"X",      "T)_",    "(T)",    "D",      "R3H^_"},  // 11
    {"X",      "D",      "D",      "D",      "(T^"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
constexpr SpawnLine kLevel38Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Split2",    4,     0.0f,     3.7f,    "-C-"},
    {4,   "Split2",    4,     15.5f,    3.2f,    "-C-"},
    {5,   "Norm1",     7,     0.0f,     2.2f,    "LCR"},
    {5,   "Norm1",     7,     16.0f,    1.8f,    "LCR"},
    {6,   "Fast1",     11,    0.0f,     0.9f,    "LCR"},
    {6,   "Fast1",     11,    10.5f,    1.1f,    "-C-"},
    {7,   "Fast2",     10,    0.0f,     1.1f,    "L-R"},
    {7,   "Norm1",     9,     11.5f,    2.0f,    "-C-"},
    {8,   "LE1",       4,     0.0f,     2.6f,    "L--"},
    {8,   "LE1",       4,     0.0f,     2.6f,    "--R"},
    {9,   "Norm2",     9,     0.0f,     1.6f,    "LCR"},
    {9,   "Fast2",     12,    15.0f,    0.8f,    "-C-"},
    {10,  "Armor2",    7,     0.0f,     3.1f,    "LCR"},
    {10,  "Fast1",     16,    23.0f,    0.9f,    "LCR"},
    {10,  "Split2",    8,     33.0f,    3.4f,    "L-R"},
    {11,  "Norm3",     10,    0.0f,     1.7f,    "LCR"},
    {11,  "Split3",    7,     10.0f,    3.7f,    "LCR"},
    {11,  "Norm2",     11,    24.5f,    2.1f,    "LCR"},
    {12,  "Taunt1",    4,     0.0f,     18.0f,   "L-R"},
    {12,  "Norm3",     9,     22.5f,    2.2f,    "L--"},
    {12,  "Norm3",     9,     22.5f,    2.2f,    "--R"},
    {13,  "Taunt1",    5,     0.0f,     15.2f,   "L-R"},
    {13,  "LE1",       10,    31.0f,    2.9f,    "-C-"},
    {13,  "Split3",    14,    44.5f,    3.6f,    "-C-"},
};

// Level 39: the quick way is the rich one: 18 cells, 9 riches; map row 10 left; the relics cost 10 cells
//   more.
constexpr CellRow kLevel39Rows[] = {
    {"T)_",    "C",      "D",      "(T)",    "(T_"},  // 0
    {"T^)",    "C",      "(T)",    "G",      "T^_"},  // 1
    {"X",      "D",      "X",      "X",      "JS"},  // 2
    {"X",      "G",      "C",      "(R1S_",  "D"},  // 3
    {"T)_",    "D",      "X",      "T^)",    "GS"},  // 4
    {"GS",     "G",      "X",      "X",      "G"},  // 5
    {"D",      "X",      "X",      "X",      "P"},  // 6
    {"P",      "T)_",    "G",      "X",      "T^_"},  // 7
    {"D",      "D",      "G",      "JS",     "(T^"},  // 8
    {"T^)",    "D",      "(T)",    "(T)",    "C"},  // 9
    {"X",      "M",      "X",      "X",      "R2H^_"},  // 10
    {"C",      "D",      "X",      "D",      "(T^"},  // 11
    {"T^_",    "C",      "(T)",    "D",      "X"},  // 12
    {"T^)",    "P",      "C",      "X",      "X"},  // 13
    {"B",      "B",      "B",      "B",      "B"},  // 14
};
constexpr SpawnLine kLevel39Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Norm1",     4,     0.0f,     1.6f,    "-C-"},
    {4,   "Norm1",     4,     6.5f,     2.0f,    "LCR"},
    {5,   "Norm1",     4,     0.0f,     1.6f,    "LCR"},
    {5,   "Norm1",     4,     5.5f,     2.2f,    "-C-"},
    {6,   "Norm1",     5,     0.0f,     2.0f,    "L--"},
    {6,   "Norm1",     5,     0.0f,     2.0f,    "--R"},
    {7,   "Fast1",     7,     0.0f,     1.1f,    "-C-"},
    {7,   "Norm1",     6,     8.0f,     1.9f,    "-C-"},
    {8,   "Fast1",     7,     0.0f,     1.2f,    "LCR"},
    {8,   "Fast1",     8,     6.0f,     1.1f,    "L-R"},
    {9,   "Fast1",     9,     0.0f,     0.8f,    "L--"},
    {9,   "Fast1",     9,     0.0f,     0.8f,    "--R"},
    {9,   "Fast1",     9,     3.0f,     1.1f,    "L-R"},
    {10,  "LE1",       3,     0.0f,     3.6f,    "LCR"},
    {10,  "LE1",       3,     11.5f,    3.6f,    "-C-"},
    {10,  "Norm1",     8,     16.5f,    1.4f,    "-C-"},
    {11,  "Fast2",     8,     0.0f,     1.1f,    "-C-"},
    {11,  "Norm1",     8,     9.0f,     2.2f,    "L-R"},
    {11,  "LE1",       4,     19.0f,    3.4f,    "-C-"},
    {12,  "Fast2",     8,     0.0f,     1.0f,    "LCR"},
    {12,  "Fast1",     11,    6.0f,     1.2f,    "LCR"},
    {12,  "Fast1",     10,    13.5f,    1.1f,    "LCR"},
    {13,  "Fast3",     7,     0.0f,     1.1f,    "LCR"},
    {13,  "Fast1",     12,    8.0f,     0.9f,    "-C-"},
    {13,  "Fast2",     9,     15.5f,    1.0f,    "LCR"},
    {14,  "LE1",       7,     0.0f,     2.4f,    "LCR"},
    {14,  "LE1",       7,     7.0f,     3.2f,    "L-R"},
    {14,  "LE1",       7,     16.0f,    3.6f,    "LCR"},
    {14,  "LE1",       7,     27.5f,    2.8f,    "L-R"},
    {14,  "LE1",       6,     40.5f,    3.4f,    "-C-"},
    {14,  "LE1",       7,     49.0f,    2.4f,    "LCR"},
};

// Level 40: lava from the surface down the left; all three relics lie side by side above the boss row.
constexpr CellRow kLevel40Rows[] = {
    {"X",      "L",      "D",      "D",      "L"},  // 0
    {"X",      "X",      "L",      "D",      "C"},  // 1
    {"X",      "X",      "X",      "L",      "D"},  // 2
    {"X",      "X",      "L",      "D",      "G"},  // 3
    {"X",      "L",      "D",      "C",      "D"},  // 4
    {"X",      "L",      "D",      "D",      "X"},  // 5
    {"X",      "X",      "L",      "C",      "M"},  // 6
    {"L",      "L",      "L",      "D",      "D"},  // 7
    {"G",      "(T)",    "JS",     "G",      "D"},  // 8
    {"T^_",    "X",      "L",      "D",      "G"},  // 9
    {"P",      "P",      "P",      "L",      "D"},  // 10
    {"R3H)_",  "(R2S)",  "(R1N^",  "L",      "J"},  // 11
    {"B",      "B",      "B",      "B",      "B"},  // 12
};
constexpr SpawnLine kLevel40Spawns[] = {
    // row  enemy        count  start     every    lanes
    {3,   "Weak1",     8,     0.0f,     0.8f,    "LCR"},
    {3,   "Weak1",     8,     10.0f,    0.8f,    "LCR"},
    {4,   "Weak2",     8,     0.0f,     1.0f,    "LCR"},
    {4,   "Weak2",     8,     12.0f,    1.0f,    "LCR"},
    {5,   "Norm1",     4,     0.0f,     8.0f,    "L--"},
    {5,   "Norm1",     4,     0.0f,     8.0f,    "--R"},
    {5,   "Norm1",     4,     0.9f,     8.0f,    "L--"},
    {5,   "Norm1",     4,     0.9f,     8.0f,    "--R"},
    {6,   "Norm1",     4,     0.0f,     5.0f,    "L--"},
    {6,   "Norm1",     4,     0.0f,     5.0f,    "--R"},
    {6,   "Norm1",     4,     0.7f,     5.0f,    "L--"},
    {6,   "Norm1",     4,     0.7f,     5.0f,    "--R"},
    {7,   "Norm1",     4,     0.0f,     8.0f,    "L--"},
    {7,   "Norm1",     4,     0.0f,     8.0f,    "--R"},
    {7,   "Norm2",     4,     0.9f,     8.0f,    "L--"},
    {7,   "Norm2",     4,     0.9f,     8.0f,    "--R"},
    {8,   "Norm1",     4,     0.0f,     9.0f,    "L--"},
    {8,   "Norm1",     4,     0.0f,     9.0f,    "--R"},
    {8,   "Norm2",     4,     0.9f,     9.0f,    "L--"},
    {8,   "Norm2",     4,     0.9f,     9.0f,    "--R"},
    {8,   "Norm2",     4,     1.8f,     9.0f,    "L--"},
    {8,   "Norm2",     4,     1.8f,     9.0f,    "--R"},
    {9,   "Norm1",     4,     0.0f,     9.0f,    "L--"},
    {9,   "Norm1",     4,     0.0f,     9.0f,    "--R"},
    {9,   "Norm2",     4,     0.9f,     9.0f,    "L--"},
    {9,   "Norm2",     4,     0.9f,     9.0f,    "--R"},
    {9,   "Norm3",     4,     1.8f,     9.0f,    "L--"},
    {9,   "Norm3",     4,     1.8f,     9.0f,    "--R"},
    {10,  "Norm1",     4,     0.0f,     9.0f,    "-C-"},
    {10,  "Norm1",     4,     0.6f,     9.0f,    "L--"},
    {10,  "Norm1",     4,     0.6f,     9.0f,    "--R"},
    {10,  "Norm2",     4,     1.2f,     9.0f,    "-C-"},
    {10,  "Norm2",     4,     1.8f,     9.0f,    "L--"},
    {10,  "Norm2",     4,     1.8f,     9.0f,    "--R"},
    {10,  "Norm3",     4,     2.4f,     9.0f,    "-C-"},
    {10,  "Norm3",     4,     3.0f,     9.0f,    "L--"},
    {10,  "Norm3",     4,     3.0f,     9.0f,    "--R"},
    {11,  "Taunt2",    4,     0.0f,     12.0f,   "-C-"},
    {11,  "Norm1",     4,     0.6f,     12.0f,   "L--"},
    {11,  "Norm1",     4,     0.6f,     12.0f,   "--R"},
    {11,  "Norm2",     4,     1.2f,     12.0f,   "-C-"},
    {11,  "Norm2",     4,     1.8f,     12.0f,   "L--"},
    {11,  "Norm2",     4,     1.8f,     12.0f,   "--R"},
    {11,  "Norm3",     4,     2.4f,     12.0f,   "-C-"},
    {11,  "Norm3",     4,     3.0f,     12.0f,   "L--"},
    {11,  "Norm3",     4,     3.0f,     12.0f,   "--R"},
    {12,  "Taunt1",    4,     0.0f,     8.0f,    "-C-"},
    {12,  "Taunt2",    5,     20.0f,    15.0f,   "-C-"},
    {12,  "Norm1",     5,     20.6f,    15.0f,   "L--"},
    {12,  "Norm1",     5,     20.6f,    15.0f,   "--R"},
    {12,  "Norm2",     5,     21.2f,    15.0f,   "-C-"},
    {12,  "Norm2",     5,     21.2f,    15.0f,   "L--"},
    {12,  "Norm2",     5,     21.8f,    15.0f,   "--R"},
    {12,  "Norm3",     5,     22.4f,    15.0f,   "-C-"},
    {12,  "Norm3",     5,     23.0f,    15.0f,   "L--"},
    {12,  "Norm3",     5,     23.0f,    15.0f,   "--R"},
};

constexpr LevelTable kChapter[] = {
    {kLevel31Rows, kLevel31Spawns},
    {kLevel32Rows, kLevel32Spawns},
    {kLevel33Rows, kLevel33Spawns},
    {kLevel34Rows, kLevel34Spawns},
    {kLevel35Rows, kLevel35Spawns},
    {kLevel36Rows, kLevel36Spawns},
    {kLevel37Rows, kLevel37Spawns},
    {kLevel38Rows, kLevel38Spawns},
    {kLevel39Rows, kLevel39Spawns},
    {kLevel40Rows, kLevel40Spawns},
};
// clang-format on

}  // namespace

LevelDefinition GetLevel_03(int levelNumber) {
    return BuildFromChapter(levelNumber, 31, kChapter);
}

}  // namespace Mox::Common::LevelDefinitions
