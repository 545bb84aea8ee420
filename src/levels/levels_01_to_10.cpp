#include "levels/level_definitions.h"
#include "levels/level_table.h"

// The first chapter opens: digging, building, the first resources, and one new enemy at a time.
// Each level is its shaft, top row first, and its spawn groups in the order they are appended;
// a group's row is the row whose digging releases it, and the boss row's groups are the final wave.

namespace Mox::Common::LevelDefinitions {

namespace {

// clang-format off
// Level 1: a short shaft that teaches digging; the map opens an old tunnel with two relic pieces.
constexpr CellRow kLevel01Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"X",      "D",      "D",      "D",      "X"},  // 1
    {"X",      "D",      "D",      "D",      "(R1N_"},  // 2
    {"X",      "D",      "X",      "D",      "T^_"},  // 3
    {"G",      "D",      "D",      "D",      "G"},  // 4
    {"D",      "X",      "R2H^)",  "T(_",    "D"},  // 5
    {"G",      "D",      "D",      "T^(",    "G"},  // 6
    {"D",      "GS",     "M",      "D",      "D"},  // 7
    {"B",      "B",      "B",      "B",      "B"},  // 8
};
constexpr SpawnLine kLevel01Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Weak1",     10,    0.0f,     1.7f,    "LCR"},
    {5,   "Weak1",     12,    0.0f,     1.6f,    "LCR"},
    {6,   "Weak1",     14,    0.0f,     1.4f,    "LCR"},
    {7,   "Weak1",     9,     0.0f,     1.0f,    "LCR"},
    {7,   "Weak1",     9,     11.5f,    1.0f,    "LCR"},
    {8,   "Weak1",     6,     0.0f,     0.7f,    "LCR"},
    {8,   "Weak1",     6,     6.0f,     0.7f,    "LCR"},
    {8,   "Weak2",     5,     13.0f,    3.5f,    "L--"},
    {8,   "Weak2",     5,     13.0f,    3.5f,    "--R"},
    {8,   "Weak1",     10,    35.0f,    0.7f,    "LCR"},
    {8,   "Weak2",     5,     45.0f,    3.0f,    "L--"},
    {8,   "Weak2",     5,     45.0f,    3.0f,    "--R"},
};

// Level 2: the quick way is the rich one: 11 cells, 5 riches; map row 5 right wall; the relics cost 2 cells
//   more.
constexpr CellRow kLevel02Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"X",      "D",      "D",      "(T_",    "D"},  // 1
    {"X",      "D",      "GS",     "(R1S^",  "X"},  // 2
    {"D",      "D",      "D",      "D",      "X"},  // 3
    {"D",      "D",      "GS",     "D",      "D"},  // 4
    {"D",      "D",      "D",      "D",      "M"},  // 5
    {"X",      "G",      "GS",     "G",      "D"},  // 6
    {"X",      "D",      "(R2H^",  "D",      "X"},  // 7
    {"B",      "B",      "B",      "B",      "B"},  // 8
};
constexpr SpawnLine kLevel02Spawns[] = {
    // row  enemy        count  start     every    lanes
    {3,   "Weak1",     6,     0.0f,     1.4f,    "-C-"},
    {4,   "Weak1",     7,     0.0f,     1.4f,    "LCR"},
    {5,   "Weak2",     6,     0.0f,     1.3f,    "LCR"},
    {6,   "Weak2",     7,     0.0f,     1.3f,    "L-R"},
    {6,   "Weak2",     7,     7.5f,     1.2f,    "-C-"},
    {7,   "Fast1",     9,     0.0f,     1.2f,    "L--"},
    {7,   "Fast1",     9,     0.0f,     1.2f,    "--R"},
    {8,   "Weak2",     13,    0.0f,     1.3f,    "-C-"},
    {8,   "Fast1",     15,    14.0f,    1.2f,    "L-R"},
};

// Level 3: down in 11 cells or 15 the long way for 8 riches; map row 8 right wall; the relics cost 2 cells
//   more.
constexpr CellRow kLevel03Rows[] = {
    {"X",      "D",      "D",      "D",      "D"},  // 0
    {"CS",     "X",      "D",      "D",      "X"},  // 1
    {"X",      "D",      "D",      "D",      "X"},  // 2
    {"X",      "R1S)_",  "C",      "D",      "CS"},  // 3
    {"X",      "T^)",    "D",      "GS",     "G"},  // 4
    {"D",      "X",      "D",      "C",      "X"},  // 5
    {"GS",     "G",      "D",      "D",      "D"},  // 6
    {"G",      "(T)",    "(R2N^",  "X",      "D"},  // 7
    {"D",      "D",      "X",      "G",      "M"},  // 8
    {"B",      "B",      "B",      "B",      "B"},  // 9
};
constexpr SpawnLine kLevel03Spawns[] = {
    // row  enemy        count  start     every    lanes
    {3,   "Weak1",     5,     0.0f,     1.4f,    "L-R"},
    {4,   "Weak1",     5,     0.0f,     1.2f,    "L-R"},
    {5,   "Fast1",     5,     0.0f,     1.0f,    "LCR"},
    {6,   "Fast1",     7,     0.0f,     0.8f,    "L-R"},
    {6,   "Fast1",     7,     2.5f,     1.0f,    "-C-"},
    {7,   "Norm1",     6,     0.0f,     1.9f,    "L--"},
    {7,   "Norm1",     6,     0.0f,     1.9f,    "--R"},
    {8,   "Weak2",     7,     0.0f,     1.3f,    "LCR"},
    {8,   "Norm1",     7,     9.5f,     1.8f,    "-C-"},
    {9,   "Fast1",     14,    0.0f,     0.8f,    "-C-"},
    {9,   "Norm1",     12,    5.5f,     2.1f,    "LCR"},
    {9,   "Weak2",     13,    15.0f,    1.3f,    "LCR"},
};

// Level 4: down in 11 cells or 22 the long way for 6 riches; map row 7 centre; the relics cost 5 cells more.
constexpr CellRow kLevel04Rows[] = {
    {"X",      "X",      "D",      "X",      "X"},  // 0
    {"D",      "D",      "D",      "D",      "C"},  // 1
    {"D",      "R1H^)",  "D",      "D",      "D"},  // 2
    {"D",      "D",      "GS",     "X",      "X"},  // 3
    {"D",      "X",      "T^)",    "GS",     "D"},  // 4
    {"G",      "D",      "G",      "X",      "T^_"},  // 5
    {"D",      "X",      "D",      "D",      "D"},  // 6
    {"P",      "D",      "M",      "(R2H_",  "X"},  // 7
    {"D",      "D",      "D",      "P",      "X"},  // 8
    {"B",      "B",      "B",      "B",      "B"},  // 9
};
constexpr SpawnLine kLevel04Spawns[] = {
    // row  enemy        count  start     every    lanes
    {3,   "Weak1",     3,     0.0f,     1.3f,    "L-R"},
    {4,   "Weak1",     4,     0.0f,     1.1f,    "L--"},
    {4,   "Weak1",     4,     0.0f,     1.1f,    "--R"},
    {5,   "Weak1",     5,     0.0f,     1.0f,    "L--"},
    {5,   "Weak1",     5,     0.0f,     1.0f,    "--R"},
    {6,   "Fast1",     5,     0.0f,     1.2f,    "LCR"},
    {6,   "Weak1",     4,     6.5f,     1.3f,    "-C-"},
    {7,   "Weak2",     5,     0.0f,     1.5f,    "LCR"},
    {7,   "Weak2",     5,     8.0f,     1.2f,    "-C-"},
    {8,   "Norm1",     5,     0.0f,     1.6f,    "-C-"},
    {8,   "Weak2",     5,     8.5f,     1.4f,    "LCR"},
    {9,   "Fast1",     10,    0.0f,     0.8f,    "L-R"},
    {9,   "Weak2",     9,     8.0f,     1.1f,    "L-R"},
    {9,   "Norm1",     7,     17.5f,    1.9f,    "-C-"},
    {9,   "Weak2",     9,     28.0f,    1.4f,    "L-R"},
};

// Level 5: down in 12 cells or 25 the long way for 9 riches; map row 6 right; the relics cost 3 cells more.
constexpr CellRow kLevel05Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"C",      "D",      "D",      "D",      "C"},  // 1
    {"D",      "R1H^)",  "D",      "G",      "G"},  // 2
    {"D",      "D",      "D",      "X",      "X"},  // 3
    {"D",      "D",      "D",      "D",      "D"},  // 4
    {"CS",     "D",      "D",      "X",      "X"},  // 5
    {"GS",     "D",      "D",      "M",      "P"},  // 6
    {"X",      "JS",     "J",      "JS",     "X"},  // 7
    {"X",      "D",      "X",      "R2H^)",  "(T_"},  // 8
    {"X",      "D",      "X",      "D",      "T^_"},  // 9
    {"X",      "D",      "D",      "D",      "GS"},  // 10
    {"B",      "B",      "B",      "B",      "B"},  // 11
};
constexpr SpawnLine kLevel05Spawns[] = {
    // row  enemy        count  start     every    lanes
    {2,   "Weak1",     5,     0.0f,     1.0f,    "-C-"},
    {2,   "Weak1",     5,     5.0f,     1.5f,    "L-R"},
    {3,   "Weak1",     5,     0.0f,     1.4f,    "L--"},
    {3,   "Weak1",     5,     0.0f,     1.4f,    "--R"},
    {4,   "Weak1",     6,     0.0f,     1.1f,    "L--"},
    {4,   "Weak1",     6,     0.0f,     1.1f,    "--R"},
    {5,   "Weak1",     7,     0.0f,     1.4f,    "L--"},
    {5,   "Weak1",     7,     0.0f,     1.4f,    "--R"},
    {6,   "Fast1",     7,     0.0f,     0.8f,    "-C-"},
    {6,   "Fast1",     7,     6.0f,     0.8f,    "L-R"},
    {7,   "Fast1",     7,     0.0f,     1.0f,    "-C-"},
    {7,   "Weak1",     9,     5.0f,     1.2f,    "-C-"},
    {8,   "Weak2",     7,     0.0f,     1.1f,    "LCR"},
    {8,   "Fast1",     8,     8.0f,     1.1f,    "L-R"},
    {9,   "Weak1",     10,    0.0f,     1.0f,    "LCR"},
    {9,   "Weak1",     10,    6.0f,     1.1f,    "-C-"},
    {10,  "Norm1",     8,     0.0f,     2.0f,    "L-R"},
    {10,  "Fast1",     10,    17.0f,    0.8f,    "LCR"},
    {10,  "Weak2",     9,     23.5f,    1.3f,    "LCR"},
    {11,  "Fast1",     16,    0.0f,     1.2f,    "L-R"},
    {11,  "Weak2",     15,    22.0f,    1.0f,    "L-R"},
    {11,  "Norm1",     13,    34.0f,    1.4f,    "-C-"},
    {11,  "Fast1",     16,    46.0f,    1.0f,    "LCR"},
    {11,  "Norm1",     13,    61.0f,    1.9f,    "LCR"},
};

// Level 6: down in 12 cells or 22 the long way for 11 riches; map row 7 left wall; the relics cost 4 cells
//   more.
constexpr CellRow kLevel06Rows[] = {
    {"X",      "D",      "D",      "D",      "JS"},  // 0
    {"X",      "X",      "X",      "D",      "G"},  // 1
    {"R1H)_",  "(T)",    "(T)",    "D",      "JS"},  // 2
    {"J",      "D",      "X",      "D",      "CS"},  // 3
    {"D",      "X",      "D",      "X",      "GS"},  // 4
    {"D",      "X",      "T)_",    "(T)",    "C"},  // 5
    {"GS",     "D",      "D",      "D",      "D"},  // 6
    {"M",      "D",      "D",      "G",      "P"},  // 7
    {"D",      "D",      "R2S^_",  "D",      "D"},  // 8
    {"P",      "X",      "C",      "D",      "G"},  // 9
    {"B",      "B",      "B",      "B",      "B"},  // 10
};
constexpr SpawnLine kLevel06Spawns[] = {
    // row  enemy        count  start     every    lanes
    {3,   "Weak1",     5,     0.0f,     1.4f,    "LCR"},
    {3,   "Weak1",     5,     7.5f,     1.4f,    "L-R"},
    {4,   "Weak1",     6,     0.0f,     0.9f,    "L-R"},
    {4,   "Weak1",     6,     2.0f,     1.3f,    "LCR"},
    {5,   "Fast1",     6,     0.0f,     1.0f,    "-C-"},
    {5,   "Fast1",     6,     6.5f,     0.8f,    "L-R"},
    {6,   "Fast1",     7,     0.0f,     1.1f,    "LCR"},
    {6,   "Fast1",     7,     6.0f,     0.9f,    "LCR"},
    {7,   "Norm2",     5,     0.0f,     1.7f,    "-C-"},
    {7,   "Fast1",     7,     9.0f,     0.9f,    "L-R"},
    {8,   "Norm2",     5,     0.0f,     2.1f,    "L--"},
    {8,   "Norm2",     5,     0.0f,     2.1f,    "--R"},
    {9,   "Norm1",     7,     0.0f,     1.7f,    "L--"},
    {9,   "Norm1",     7,     0.0f,     1.7f,    "--R"},
    {9,   "Norm2",     6,     12.5f,    1.5f,    "L-R"},
    {10,  "Fast1",     15,    0.0f,     1.0f,    "-C-"},
    {10,  "Norm2",     10,    5.0f,     2.1f,    "-C-"},
    {10,  "Norm1",     13,    15.5f,    1.9f,    "LCR"},
    {10,  "Fast1",     16,    26.0f,    0.8f,    "-C-"},
};

// Level 7: down in 11 cells or 22 the long way for 11 riches; map row 7 right; the relics cost 4 cells more.
constexpr CellRow kLevel07Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"D",      "X",      "GS",     "D",      "D"},  // 1
    {"D",      "D",      "GS",     "CS",     "D"},  // 2
    {"X",      "D",      "D",      "C",      "X"},  // 3
    {"D",      "X",      "JS",     "X",      "X"},  // 4
    {"X",      "X",      "G",      "G",      "(R1H_"},  // 5
    {"D",      "D",      "D",      "X",      "G"},  // 6
    {"D",      "D",      "JS",     "M",      "D"},  // 7
    {"D",      "D",      "G",      "D",      "P"},  // 8
    {"D",      "T^_",    "D",      "(R2N)",  "(T^"},  // 9
    {"D",      "GS",     "D",      "C",      "D"},  // 10
    {"B",      "B",      "B",      "B",      "B"},  // 11
};
constexpr SpawnLine kLevel07Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Weak1",     7,     0.0f,     1.5f,    "L-R"},
    {5,   "Weak1",     8,     0.0f,     0.9f,    "-C-"},
    {5,   "Weak1",     8,     5.5f,     1.4f,    "LCR"},
    {6,   "Fast1",     8,     0.0f,     1.2f,    "-C-"},
    {6,   "Weak1",     10,    10.0f,    0.9f,    "L-R"},
    {7,   "Fast1",     10,    0.0f,     0.9f,    "-C-"},
    {7,   "Weak1",     10,    7.5f,     1.1f,    "L-R"},
    {8,   "Norm1",     9,     0.0f,     1.6f,    "L--"},
    {8,   "Norm1",     9,     0.0f,     1.6f,    "--R"},
    {9,   "Fast1",     12,    0.0f,     0.8f,    "-C-"},
    {9,   "Fast1",     12,    4.5f,     0.8f,    "L-R"},
    {10,  "Norm2",     8,     0.0f,     1.9f,    "LCR"},
    {10,  "Fast1",     13,    16.0f,    0.9f,    "LCR"},
    {11,  "Norm1",     18,    0.0f,     2.2f,    "L--"},
    {11,  "Norm1",     18,    0.0f,     2.2f,    "--R"},
    {11,  "Norm2",     14,    38.0f,    1.5f,    "LCR"},
};

// Level 8: down in 14 cells or 17 the long way for 8 riches; map row 8 left wall; the relics cost 4 cells
//   more.
constexpr CellRow kLevel08Rows[] = {
    {"D",      "D",      "D",      "D",      "P"},  // 0
    {"D",      "X",      "CS",     "R1H)_",  "D"},  // 1
    {"D",      "D",      "G",      "D",      "D"},  // 2
    {"X",      "C",      "D",      "D",      "X"},  // 3
    {"X",      "X",      "D",      "D",      "X"},  // 4
    {"GS",     "D",      "X",      "P",      "X"},  // 5
    {"D",      "D",      "D",      "D",      "D"},  // 6
    {"D",      "D",      "G",      "(R2H^",  "G"},  // 7
    {"M",      "X",      "G",      "X",      "D"},  // 8
    {"D",      "JS",     "CS",     "D",      "D"},  // 9
    {"X",      "D",      "D",      "D",      "D"},  // 10
    {"D",      "D",      "D",      "R3S^)",  "D"},  // 11
    {"B",      "B",      "B",      "B",      "B"},  // 12
};
constexpr SpawnLine kLevel08Spawns[] = {
    // row  enemy        count  start     every    lanes
    {3,   "Weak1",     6,     0.0f,     1.3f,    "L-R"},
    {3,   "Weak1",     6,     8.0f,     1.4f,    "-C-"},
    {4,   "Fast1",     5,     0.0f,     0.8f,    "LCR"},
    {4,   "Weak1",     6,     4.0f,     0.9f,    "LCR"},
    {5,   "Fast1",     7,     0.0f,     1.0f,    "LCR"},
    {5,   "Fast1",     7,     6.0f,     0.9f,    "-C-"},
    {6,   "Weak2",     7,     0.0f,     1.0f,    "L-R"},
    {6,   "Fast1",     7,     7.5f,     0.9f,    "L-R"},
    {7,   "Armor1",    5,     0.0f,     2.1f,    "L-R"},
    {7,   "Weak2",     7,     11.0f,    1.5f,    "-C-"},
    {8,   "Norm1",     7,     0.0f,     2.2f,    "-C-"},
    {8,   "Weak2",     8,     16.0f,    1.3f,    "LCR"},
    {9,   "Weak2",     9,     0.0f,     0.9f,    "L--"},
    {9,   "Weak2",     9,     0.0f,     0.9f,    "--R"},
    {10,  "Norm1",     9,     0.0f,     2.0f,    "L--"},
    {10,  "Norm1",     9,     0.0f,     2.0f,    "--R"},
    {11,  "Norm2",     8,     0.0f,     1.9f,    "L--"},
    {11,  "Norm2",     8,     0.0f,     1.9f,    "--R"},
    {12,  "Armor1",    7,     0.0f,     2.0f,    "LCR"},
    {12,  "Norm1",     10,    8.0f,     2.1f,    "LCR"},
    {12,  "Norm2",     8,     14.5f,    2.0f,    "L-R"},
    {12,  "Armor1",    7,     20.5f,    2.4f,    "LCR"},
    {12,  "Armor1",    7,     29.5f,    2.3f,    "-C-"},
    {12,  "Armor1",    7,     39.5f,    2.1f,    "-C-"},
    {12,  "Norm1",     10,    47.5f,    1.7f,    "-C-"},
    {12,  "Norm1",     10,    54.0f,    1.6f,    "L-R"},
    {12,  "Norm1",     10,    60.0f,    2.0f,    "L-R"},
};

// Level 9: the quick way is the rich one: 14 cells, 7 riches; map row 8 right; the relics cost 5 cells more.
constexpr CellRow kLevel09Rows[] = {
    {"D",      "D",      "D",      "D",      "D"},  // 0
    {"D",      "D",      "X",      "D",      "G"},  // 1
    {"JS",     "D",      "(R1H)",  "D",      "JS"},  // 2
    {"X",      "D",      "X",      "D",      "D"},  // 3
    {"C",      "D",      "X",      "D",      "D"},  // 4
    {"D",      "D",      "(T_",    "D",      "GS"},  // 5
    {"D",      "(T)",    "(R2S^",  "D",      "CS"},  // 6
    {"G",      "D",      "X",      "D",      "D"},  // 7
    {"D",      "D",      "X",      "M",      "P"},  // 8
    {"G",      "D",      "X",      "D",      "G"},  // 9
    {"CS",     "D",      "D",      "D",      "D"},  // 10
    {"D",      "D",      "X",      "D",      "J"},  // 11
    {"B",      "B",      "B",      "B",      "B"},  // 12
};
constexpr SpawnLine kLevel09Spawns[] = {
    // row  enemy        count  start     every    lanes
    {3,   "Weak1",     4,     0.0f,     1.1f,    "L-R"},
    {3,   "Weak1",     4,     4.5f,     1.2f,    "L-R"},
    {4,   "Weak1",     5,     0.0f,     1.3f,    "LCR"},
    {4,   "Weak1",     5,     3.0f,     1.2f,    "L-R"},
    {5,   "Fast1",     5,     0.0f,     1.1f,    "LCR"},
    {5,   "Weak1",     6,     6.0f,     1.1f,    "-C-"},
    {6,   "Fast1",     6,     0.0f,     0.9f,    "LCR"},
    {6,   "Fast1",     6,     3.0f,     0.9f,    "L-R"},
    {7,   "Fast1",     6,     0.0f,     1.0f,    "-C-"},
    {7,   "Weak1",     7,     4.5f,     1.1f,    "LCR"},
    {8,   "Norm2",     4,     0.0f,     2.0f,    "L-R"},
    {8,   "Fast1",     7,     8.5f,     0.8f,    "LCR"},
    {9,   "Fast1",     8,     0.0f,     0.8f,    "LCR"},
    {9,   "Norm2",     5,     3.0f,     1.7f,    "-C-"},
    {10,  "Fast1",     8,     0.0f,     0.9f,    "L--"},
    {10,  "Fast1",     8,     0.0f,     0.9f,    "--R"},
    {11,  "Armor1",    5,     0.0f,     2.6f,    "-C-"},
    {11,  "Norm2",     6,     13.5f,    1.6f,    "L--"},
    {11,  "Norm2",     6,     13.5f,    1.6f,    "--R"},
    {12,  "Fast1",     16,    0.0f,     1.1f,    "L-R"},
    {12,  "Norm2",     10,    13.0f,    1.9f,    "LCR"},
    {12,  "Armor1",    9,     23.0f,    2.6f,    "L--"},
    {12,  "Armor1",    9,     23.0f,    2.6f,    "--R"},
    {12,  "Fast1",     15,    34.0f,    0.8f,    "-C-"},
    {12,  "Fast1",     16,    43.0f,    1.2f,    "-C-"},
};

// Level 10: down in 17 cells or 29 the long way for 11 riches; map row 12 left wall; the relics cost 4 cells
//   more.
constexpr CellRow kLevel10Rows[] = {
    {"GS",     "D",      "D",      "D",      "(R1N_"},  // 0
    {"G",      "D",      "D",      "D",      "D"},  // 1
    {"X",      "D",      "GS",     "D",      "D"},  // 2
    {"X",      "CS",     "D",      "D",      "T^_"},  // 3
    {"G",      "X",      "X",      "D",      "G"},  // 4
    {"P",      "X",      "D",      "X",      "D"},  // 5
    {"D",      "D",      "X",      "D",      "D"},  // 6
    {"D",      "CS",     "X",      "X",      "D"},  // 7
    {"D",      "D",      "C",      "G",      "JS"},  // 8
    {"P",      "D",      "D",      "D",      "X"},  // 9
    {"R2H^)",  "(T)",    "C",      "D",      "D"},  // 10
    {"D",      "D",      "D",      "D",      "JS"},  // 11
    {"M",      "X",      "D",      "X",      "D"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
constexpr SpawnLine kLevel10Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Weak1",     6,     0.0f,     1.3f,    "L-R"},
    {4,   "Weak1",     6,     8.0f,     1.0f,    "-C-"},
    {5,   "Weak1",     7,     0.0f,     1.1f,    "-C-"},
    {5,   "Weak1",     7,     4.5f,     1.4f,    "-C-"},
    {6,   "Fast1",     8,     0.0f,     0.8f,    "L-R"},
    {6,   "Fast1",     8,     6.5f,     0.8f,    "LCR"},
    {7,   "Fast1",     9,     0.0f,     0.8f,    "L-R"},
    {7,   "Fast1",     9,     3.5f,     0.9f,    "-C-"},
    {8,   "Norm2",     6,     0.0f,     2.2f,    "L-R"},
    {8,   "Fast1",     10,    14.0f,    0.8f,    "LCR"},
    {9,   "Fast1",     11,    0.0f,     0.9f,    "-C-"},
    {9,   "Norm2",     7,     8.5f,     2.0f,    "L-R"},
    {10,  "Fast1",     11,    0.0f,     0.9f,    "-C-"},
    {10,  "Weak1",     13,    6.5f,     1.1f,    "L--"},
    {10,  "Weak1",     13,    6.5f,     1.1f,    "--R"},
    {11,  "Tough1",    4,     0.0f,     6.0f,    "L--"},
    {11,  "Tough1",    4,     0.0f,     6.0f,    "--R"},
    {11,  "Norm2",     8,     25.0f,    2.1f,    "LCR"},
    {12,  "Armor1",    8,     0.0f,     1.9f,    "L-R"},
    {12,  "Weak1",     15,    16.0f,    1.0f,    "-C-"},
    {12,  "Fast1",     14,    26.5f,    1.0f,    "LCR"},
    {13,  "Norm2",     15,    0.0f,     2.2f,    "LCR"},
    {13,  "Tough1",    8,     21.5f,    6.5f,    "-C-"},
    {13,  "Tough1",    8,     22.0f,    6.5f,    "L--"},
    {13,  "Tough1",    8,     22.0f,    6.5f,    "--R"},
    {13,  "Armor1",    13,    46.0f,    2.3f,    "LCR"},
    {13,  "Armor1",    13,    56.25f,   2.3f,    "L-R"},
};

constexpr LevelTable kChapter[] = {
    {kLevel01Rows, kLevel01Spawns},
    {kLevel02Rows, kLevel02Spawns},
    {kLevel03Rows, kLevel03Spawns},
    {kLevel04Rows, kLevel04Spawns},
    {kLevel05Rows, kLevel05Spawns},
    {kLevel06Rows, kLevel06Spawns},
    {kLevel07Rows, kLevel07Spawns},
    {kLevel08Rows, kLevel08Spawns},
    {kLevel09Rows, kLevel09Spawns},
    {kLevel10Rows, kLevel10Spawns},
};
// clang-format on

}  // namespace

LevelDefinition GetLevel_00(int levelNumber) {
    return BuildFromChapter(levelNumber, 1, kChapter);
}

}  // namespace Mox::Common::LevelDefinitions
