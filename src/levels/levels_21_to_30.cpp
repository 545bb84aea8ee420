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

// Level 22: down in 16 cells or 22 the long way for 9 riches; map row 11 right; the relics cost 6 cells
//   more.
constexpr CellRow kLevel22Rows[] = {
    {"T)_",    "(T)",    "D",      "JS",     "P"},  // 0
    {"R1S^_",  "D",      "D",      "D",      "X"},  // 1
    {"D",      "D",      "D",      "GS",     "G"},  // 2
    {"C",      "D",      "D",      "X",      "D"},  // 3
    {"D",      "D",      "D",      "X",      "D"},  // 4
    {"P",      "G",      "X",      "D",      "G"},  // 5
    {"X",      "D",      "D",      "CS",     "C"},  // 6
    {"D",      "D",      "R2H)_",  "(T^",    "X"},  // 7
    {"X",      "D",      "D",      "C",      "X"},  // 8
    {"D",      "X",      "D",      "D",      "X"},  // 9
    {"X",      "D",      "D",      "D",      "D"},  // 10
    {"D",      "G",      "(R3S)",  "M",      "T^_"},  // 11
    {"D",      "P",      "X",      "D",      "D"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
constexpr SpawnLine kLevel22Spawns[] = {
    // row  enemy        count  start     every    lanes
    {6,   "Weak1",     8,     0.0f,     1.1f,    "LCR"},
    {6,   "Weak1",     8,     9.0f,     1.5f,    "LCR"},
    {7,   "Fast1",     8,     0.0f,     1.1f,    "L-R"},
    {7,   "Weak1",     10,    9.0f,     1.2f,    "L-R"},
    {8,   "Fast1",     10,    0.0f,     1.0f,    "L--"},
    {8,   "Fast1",     10,    0.0f,     1.0f,    "--R"},
    {9,   "Fast3",     6,     0.0f,     0.9f,    "L--"},
    {9,   "Fast3",     6,     0.0f,     0.9f,    "--R"},
    {10,  "Armor2",    6,     0.0f,     2.1f,    "L-R"},
    {10,  "Weak1",     14,    13.0f,    1.0f,    "LCR"},
    {10,  "Fast3",     7,     22.0f,    0.9f,    "-C-"},
    {11,  "Tough1",    5,     0.0f,     6.1f,    "L-R"},
    {11,  "Armor2",    6,     32.0f,    3.0f,    "L--"},
    {11,  "Armor2",    6,     32.0f,    3.0f,    "--R"},
    {12,  "Taunt1",    5,     0.0f,     21.3f,   "-C-"},
    {12,  "Armor2",    7,     47.0f,    2.1f,    "L-R"},
    {12,  "Fast1",     15,    49.5f,    1.2f,    "L-R"},
    {13,  "Armor2",    12,    0.0f,     2.2f,    "LCR"},
    {13,  "Armor2",    12,    5.0f,     3.1f,    "LCR"},
    {13,  "Tough1",    8,     12.0f,    7.4f,    "LCR"},
    {13,  "Taunt1",    5,     24.0f,    17.7f,   "-C-"},
    {13,  "Taunt1",    5,     39.0f,    18.1f,   "-C-"},
    {13,  "Armor2",    12,    53.5f,    2.0f,    "-C-"},
    {13,  "Armor2",    12,    56.3f,    2.0f,    "-C-"},
};

// Level 23: down in 20 cells or 23 the long way for 10 riches; map row 9 right; the relics lie on the way.
constexpr CellRow kLevel23Rows[] = {
    {"X",      "D",      "D",      "X",      "D"},  // 0
    {"X",      "D",      "P",      "JS",     "X"},  // 1
    {"GS",     "D",      "D",      "(T_",    "GS"},  // 2
    {"D",      "L",      "X",      "D",      "C"},  // 3
    {"D",      "D",      "(R1N)",  "G",      "X"},  // 4
    {"GS",     "D",      "D",      "X",      "D"},  // 5
    {"D",      "JS",     "D",      "X",      "X"},  // 6
    {"T^)",    "(R2H_",  "D",      "X",      "D"},  // 7
    {"D",      "D",      "D",      "D",      "X"},  // 8
    {"G",      "P",      "C",      "M",      "X"},  // 9
    {"D",      "L",      "R3N^)",  "(T_",    "D"},  // 10
    {"G",      "C",      "X",      "D",      "L"},  // 11
    {"T^)",    "D",      "D",      "D",      "G"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
constexpr SpawnLine kLevel23Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Weak1",     10,    0.0f,     1.3f,    "LCR"},
    {5,   "Weak1",     13,    0.0f,     1.3f,    "L-R"},
    {6,   "Fast1",     12,    0.0f,     0.9f,    "-C-"},
    {6,   "Fast1",     12,    11.5f,    1.0f,    "-C-"},
    {7,   "Armor1",    10,    0.0f,     1.9f,    "-C-"},
    {7,   "Armor1",    8,     20.0f,    3.0f,    "L-R"},
    {8,   "Fast3",     9,     0.0f,     0.9f,    "L--"},
    {8,   "Fast3",     9,     0.0f,     0.9f,    "--R"},
    {9,   "Fast3",     9,     0.0f,     1.0f,    "L-R"},
    {9,   "Fast3",     10,    5.5f,     0.8f,    "L-R"},
    {10,  "Armor2",    8,     0.0f,     2.9f,    "L--"},
    {10,  "Armor2",    8,     0.0f,     2.9f,    "--R"},
    {11,  "IE1",       9,     0.0f,     4.9f,    "-C-"},
    {11,  "Fast1",     20,    46.5f,    1.0f,    "LCR"},
    {12,  "Taunt1",    5,     0.0f,     17.3f,   "-C-"},
    {12,  "IE1",       6,     45.0f,    3.6f,    "LCR"},
    {13,  "Armor2",    16,    0.0f,     2.2f,    "LCR"},
    {13,  "IE1",       10,    12.0f,    4.0f,    "-C-"},
    {13,  "Taunt1",    5,     20.5f,    21.7f,   "L-R"},
    {13,  "Armor2",    16,    39.5f,    2.9f,    "LCR"},
    {13,  "Armor2",    16,    57.0f,    2.9f,    "L-R"},
};

// Level 24: down in 15 cells or 26 the long way for 14 riches; map row 11 left; the relics cost 4 cells
//   more.
constexpr CellRow kLevel24Rows[] = {
    {"D",      "D",      "D",      "JS",     "D"},  // 0
    {"X",      "P",      "P",      "D",      "G"},  // 1
    {"D",      "X",      "R1N^)",  "J",      "G"},  // 2
    {"X",      "D",      "CS",     "JS",     "L"},  // 3
    {"D",      "X",      "L",      "D",      "L"},  // 4
    {"D",      "X",      "D",      "D",      "D"},  // 5
    {"G",      "D",      "X",      "GS",     "(R2S_"},  // 6
    {"X",      "P",      "D",      "C",      "D"},  // 7
    {"X",      "G",      "D",      "D",      "X"},  // 8
    {"X",      "X",      "C",      "D",      "X"},  // 9
    {"D",      "X",      "R3H^_",  "D",      "X"},  // 10
    {"G",      "M",      "D",      "G",      "L"},  // 11
    {"X",      "C",      "X",      "D",      "X"},  // 12
    {"G",      "D",      "D",      "D",      "L"},  // 13
    {"B",      "B",      "B",      "B",      "B"},  // 14
};
constexpr SpawnLine kLevel24Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Weak1",     8,     0.0f,     1.4f,    "L-R"},
    {4,   "Weak1",     8,     12.0f,    1.4f,    "-C-"},
    {5,   "Weak1",     9,     0.0f,     1.1f,    "LCR"},
    {5,   "Weak1",     9,     5.0f,     1.1f,    "-C-"},
    {6,   "Fast1",     9,     0.0f,     1.2f,    "L--"},
    {6,   "Fast1",     9,     0.0f,     1.2f,    "--R"},
    {7,   "Fast1",     10,    0.0f,     0.9f,    "L--"},
    {7,   "Fast1",     10,    0.0f,     0.9f,    "--R"},
    {8,   "Weak1",     13,    0.0f,     1.1f,    "L--"},
    {8,   "Weak1",     13,    0.0f,     1.1f,    "--R"},
    {9,   "Fast3",     7,     0.0f,     1.1f,    "LCR"},
    {9,   "Fast1",     13,    8.0f,     1.1f,    "-C-"},
    {10,  "Fast3",     8,     0.0f,     1.1f,    "LCR"},
    {10,  "Fast1",     14,    3.0f,     1.1f,    "L-R"},
    {11,  "Fast3",     8,     0.0f,     1.1f,    "L-R"},
    {11,  "Fast3",     8,     3.0f,     0.9f,    "LCR"},
    {12,  "Armor2",    7,     0.0f,     2.4f,    "LCR"},
    {12,  "Fast3",     9,     17.5f,    0.9f,    "-C-"},
    {12,  "Fast1",     17,    21.0f,    1.0f,    "L-R"},
    {13,  "IE1",       5,     0.0f,     3.3f,    "L--"},
    {13,  "IE1",       5,     0.0f,     3.3f,    "--R"},
    {13,  "Fast3",     10,    17.5f,    1.2f,    "LCR"},
    {14,  "Fast3",     17,    0.0f,     1.1f,    "-C-"},
    {14,  "Armor2",    13,    7.5f,     3.0f,    "-C-"},
    {14,  "IE1",       9,     22.5f,    4.5f,    "LCR"},
    {14,  "Armor2",    13,    34.5f,    2.2f,    "L-R"},
    {14,  "Armor2",    13,    42.5f,    2.1f,    "-C-"},
    {14,  "Fast3",     17,    49.0f,    1.2f,    "L-R"},
    {14,  "IE1",       9,     57.5f,    4.1f,    "LCR"},
    {14,  "Armor2",    13,    71.5f,    2.5f,    "L-R"},
    {14,  "IE1",       9,     80.0f,    3.4f,    "-C-"},
};

// Level 25: down in 11 cells or 22 the long way for 12 riches; map row 7 right wall; the relics cost 6 cells
//   more.
constexpr CellRow kLevel25Rows[] = {
    {"X",      "D",      "D",      "G",      "G"},  // 0
    {"D",      "X",      "C",      "X",      "D"},  // 1
    {"T)_",    "C",      "D",      "D",      "C"},  // 2
    {"T^)",    "D",      "G",      "X",      "D"},  // 3
    {"D",      "JS",     "P",      "D",      "G"},  // 4
    {"X",      "P",      "D",      "(R1H)",  "GS"},  // 5
    {"T)_",    "D",      "D",      "X",      "G"},  // 6
    {"C",      "X",      "D",      "X",      "M"},  // 7
    {"D",      "G",      "GS",     "D",      "D"},  // 8
    {"JS",     "R2S^)",  "(T)",    "D",      "D"},  // 9
    {"B",      "B",      "B",      "B",      "B"},  // 10
};
constexpr SpawnLine kLevel25Spawns[] = {
    // row  enemy        count  start     every    lanes
    {6,   "Weak1",     12,    0.0f,     1.0f,    "LCR"},
    {6,   "Weak1",     12,    12.5f,    1.2f,    "-C-"},
    {6,   "Weak1",     12,    18.5f,    1.2f,    "-C-"},
    {7,   "Fast1",     12,    0.0f,     1.2f,    "LCR"},
    {7,   "Weak1",     14,    15.0f,    1.4f,    "L--"},
    {7,   "Weak1",     14,    15.0f,    1.4f,    "--R"},
    {8,   "Fast3",     8,     0.0f,     0.8f,    "LCR"},
    {8,   "Armor2",    6,     6.5f,     1.9f,    "L-R"},
    {8,   "Fast1",     14,    18.5f,    0.8f,    "LCR"},
    {8,   "Weak1",     16,    27.0f,    1.5f,    "-C-"},
    {9,   "Tough1",    8,     0.0f,     5.5f,    "L-R"},
    {9,   "Weak1",     19,    46.0f,    1.4f,    "L-R"},
    {9,   "Fast1",     17,    61.0f,    1.0f,    "L--"},
    {9,   "Fast1",     17,    61.0f,    1.0f,    "--R"},
    {10,  "Fast3",     17,    0.0f,     0.8f,    "L-R"},
    {10,  "Armor2",    13,    40.5f,    2.5f,    "-C-"},
    {10,  "Tough1",    8,     140.0f,   7.2f,    "-C-"},
};

// Level 26: down in 15 cells or 29 the long way for 13 riches; map row 13 left wall; the relics cost 6 cells
//   more.
constexpr CellRow kLevel26Rows[] = {
    {"X",      "D",      "D",      "GS",     "D"},  // 0
    {"D",      "C",      "G",      "D",      "X"},  // 1
    {"D",      "(R1S^",  "D",      "D",      "X"},  // 2
    {"D",      "D",      "JS",     "JS",     "D"},  // 3
    {"L",      "D",      "P",      "D",      "D"},  // 4
    {"X",      "P",      "(T_",    "D",      "X"},  // 5
    {"D",      "D",      "R2H^)",  "C",      "D"},  // 6
    {"D",      "D",      "G",      "D",      "X"},  // 7
    {"L",      "D",      "G",      "D",      "D"},  // 8
    {"L",      "P",      "D",      "GS",     "D"},  // 9
    {"X",      "D",      "C",      "D",      "X"},  // 10
    {"D",      "G",      "(R3N)",  "G",      "D"},  // 11
    {"X",      "D",      "D",      "D",      "X"},  // 12
    {"M",      "D",      "D",      "D",      "L"},  // 13
    {"B",      "B",      "B",      "B",      "B"},  // 14
};
constexpr SpawnLine kLevel26Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Weak1",     7,     0.0f,     0.9f,    "LCR"},
    {4,   "Weak1",     7,     6.5f,     1.2f,    "LCR"},
    {5,   "Weak1",     8,     0.0f,     1.1f,    "L-R"},
    {5,   "Weak1",     8,     5.0f,     1.5f,    "-C-"},
    {6,   "Fast1",     8,     0.0f,     0.9f,    "L-R"},
    {6,   "Fast1",     8,     7.5f,     1.2f,    "L-R"},
    {7,   "Fast1",     10,    0.0f,     0.9f,    "L--"},
    {7,   "Fast1",     10,    0.0f,     0.9f,    "--R"},
    {8,   "Fast1",     11,    0.0f,     0.9f,    "L--"},
    {8,   "Fast1",     11,    0.0f,     0.9f,    "--R"},
    {9,   "Armor1",    7,     0.0f,     2.8f,    "-C-"},
    {9,   "Armor1",    7,     20.5f,    2.4f,    "LCR"},
    {10,  "Armor1",    7,     0.0f,     2.7f,    "LCR"},
    {10,  "Armor1",    8,     8.5f,     2.5f,    "-C-"},
    {11,  "Fast1",     14,    0.0f,     1.2f,    "L--"},
    {11,  "Fast1",     14,    0.0f,     1.2f,    "--R"},
    {12,  "Armor2",    7,     0.0f,     2.8f,    "LCR"},
    {12,  "Fast1",     15,    20.5f,    1.0f,    "L-R"},
    {13,  "FE1",       6,     0.0f,     4.3f,    "L-R"},
    {13,  "Fast1",     17,    27.0f,    1.1f,    "-C-"},
    {13,  "Armor2",    7,     39.5f,    3.0f,    "LCR"},
    {14,  "Armor1",    16,    0.0f,     2.5f,    "LCR"},
    {14,  "Armor1",    16,    28.0f,    2.0f,    "-C-"},
    {14,  "Armor2",    12,    41.0f,    3.0f,    "L-R"},
    {14,  "FE1",       8,     54.5f,    4.6f,    "-C-"},
    {14,  "Armor2",    12,    80.0f,    2.3f,    "L--"},
    {14,  "Armor2",    12,    80.0f,    2.3f,    "--R"},
    {14,  "Armor1",    16,    92.0f,    2.8f,    "L-R"},
    {14,  "Armor2",    12,    120.0f,   2.0f,    "-C-"},
};

// Level 27: down in 13 cells or 23 the long way for 13 riches; map row 6 left wall; the relics cost 4 cells
//   more.
constexpr CellRow kLevel27Rows[] = {
    {"P",      "D",      "D",      "X",      "L"},  // 0
    {"CS",     "C",      "L",      "JS",     "X"},  // 1
    {"J",      "D",      "D",      "X",      "D"},  // 2
    {"G",      "D",      "D",      "D",      "X"},  // 3
    {"T^)",    "(R1S)",  "D",      "P",      "C"},  // 4
    {"X",      "D",      "GS",     "GS",     "D"},  // 5
    {"M",      "C",      "L",      "R2H^)",  "GS"},  // 6
    {"G",      "D",      "X",      "L",      "D"},  // 7
    {"P",      "D",      "L",      "D",      "G"},  // 8
    {"X",      "G",      "X",      "G",      "(T^"},  // 9
    {"B",      "B",      "B",      "B",      "B"},  // 10
};
constexpr SpawnLine kLevel27Spawns[] = {
    // row  enemy        count  start     every    lanes
    {5,   "LE1",       5,     0.0f,     3.0f,    "-C-"},
    {5,   "LE1",       6,     16.0f,    3.4f,    "-C-"},
    {6,   "LE1",       5,     0.0f,     3.5f,    "L-R"},
    {6,   "LE1",       6,     8.5f,     2.5f,    "-C-"},
    {6,   "LE1",       6,     19.5f,    3.3f,    "-C-"},
    {7,   "LE1",       7,     0.0f,     3.3f,    "L-R"},
    {7,   "LE1",       6,     12.5f,    3.0f,    "LCR"},
    {7,   "LE1",       6,     26.5f,    3.1f,    "LCR"},
    {8,   "LE1",       7,     0.0f,     3.5f,    "LCR"},
    {8,   "LE1",       8,     16.0f,    2.5f,    "LCR"},
    {8,   "LE1",       9,     26.5f,    3.5f,    "LCR"},
    {9,   "LE1",       7,     0.0f,     3.3f,    "L--"},
    {9,   "LE1",       7,     0.0f,     3.3f,    "--R"},
    {9,   "LE1",       7,     19.5f,    3.2f,    "L-R"},
    {10,  "LE1",       10,    0.0f,     2.7f,    "L-R"},
    {10,  "LE1",       10,    19.5f,    3.6f,    "L--"},
    {10,  "LE1",       10,    19.5f,    3.6f,    "--R"},
    {10,  "LE1",       10,    63.0f,    2.6f,    "-C-"},
};

// Level 28: down in 15 cells or 25 the long way for 13 riches; map row 10 left wall; the relics cost 7 cells
//   more.
constexpr CellRow kLevel28Rows[] = {
    {"X",      "C",      "D",      "X",      "X"},  // 0
    {"D",      "X",      "G",      "X",      "D"},  // 1
    {"X",      "D",      "G",      "D",      "X"},  // 2
    {"T)_",    "(R1N^",  "JS",     "D",      "X"},  // 3
    {"D",      "G",      "D",      "D",      "P"},  // 4
    {"D",      "G",      "G",      "D",      "D"},  // 5
    {"X",      "C",      "D",      "D",      "(R2H_"},  // 6
    {"X",      "D",      "D",      "X",      "D"},  // 7
    {"D",      "X",      "D",      "D",      "GS"},  // 8
    {"D",      "P",      "D",      "D",      "G"},  // 9
    {"M",      "R3H^_",  "X",      "D",      "D"},  // 10
    {"P",      "D",      "G",      "X",      "JS"},  // 11
    {"D",      "D",      "C",      "D",      "D"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
constexpr SpawnLine kLevel28Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Weak1",     6,     0.0f,     1.3f,    "L-R"},
    {4,   "Weak1",     6,     8.0f,     1.0f,    "-C-"},
    {5,   "Weak1",     7,     0.0f,     1.1f,    "LCR"},
    {5,   "Weak1",     7,     5.5f,     1.0f,    "-C-"},
    {6,   "Fast1",     7,     0.0f,     1.1f,    "L-R"},
    {6,   "Weak1",     8,     8.0f,     1.3f,    "L--"},
    {6,   "Weak1",     8,     8.0f,     1.3f,    "--R"},
    {7,   "Fast1",     8,     0.0f,     1.1f,    "-C-"},
    {7,   "Fast1",     8,     4.5f,     0.9f,    "L--"},
    {7,   "Fast1",     8,     4.5f,     0.9f,    "--R"},
    {8,   "Fast1",     10,    0.0f,     0.8f,    "L--"},
    {8,   "Fast1",     10,    0.0f,     0.8f,    "--R"},
    {8,   "Fast1",     9,     6.5f,     1.0f,    "LCR"},
    {9,   "Fast3",     6,     0.0f,     0.9f,    "-C-"},
    {9,   "Weak1",     12,    5.5f,     1.2f,    "LCR"},
    {9,   "Fast3",     6,     12.0f,    0.9f,    "L-R"},
    {10,  "Armor2",    5,     0.0f,     2.4f,    "-C-"},
    {10,  "Fast3",     6,     12.5f,    0.8f,    "-C-"},
    {10,  "Weak1",     13,    14.0f,    1.2f,    "LCR"},
    {11,  "Fast1",     13,    0.0f,     1.1f,    "LCR"},
    {11,  "Fast1",     12,    8.5f,     1.2f,    "-C-"},
    {11,  "Fast3",     7,     18.0f,    0.8f,    "LCR"},
    {12,  "Taunt1",    3,     0.0f,     17.8f,   "-C-"},
    {12,  "Fast1",     13,    20.5f,    1.2f,    "L--"},
    {12,  "Fast1",     13,    20.5f,    1.2f,    "--R"},
    {13,  "Fast3",     13,    0.0f,     1.1f,    "L-R"},
    {13,  "Armor2",    10,    2.0f,     2.8f,    "L-R"},
    {13,  "Fast3",     13,    7.5f,     0.9f,    "-C-"},
    {13,  "Taunt1",    5,     8.5f,     21.5f,   "L-R"},
    {13,  "Armor2",    10,    27.5f,    2.5f,    "L-R"},
    {13,  "Fast3",     13,    33.0f,    0.8f,    "LCR"},
    {13,  "Taunt1",    5,     35.0f,    16.7f,   "L-R"},
};

// Level 29: down in 16 cells or 25 the long way for 14 riches; map row 9 left wall; the relics cost 5 cells
//   more.
constexpr CellRow kLevel29Rows[] = {
    {"X",      "D",      "D",      "D",      "D"},  // 0
    {"D",      "D",      "CS",     "D",      "C"},  // 1
    {"JS",     "D",      "D",      "D",      "X"},  // 2
    {"C",      "D",      "(R1N^",  "X",      "X"},  // 3
    {"G",      "T^_",    "D",      "D",      "X"},  // 4
    {"P",      "D",      "X",      "T)_",    "G"},  // 5
    {"L",      "C",      "D",      "D",      "P"},  // 6
    {"GS",     "D",      "X",      "D",      "D"},  // 7
    {"D",      "GS",     "D",      "X",      "D"},  // 8
    {"M",      "D",      "D",      "(R2S)",  "G"},  // 9
    {"X",      "G",      "JS",     "D",      "D"},  // 10
    {"GS",     "G",      "(R3H_",  "D",      "X"},  // 11
    {"L",      "G",      "G",      "D",      "D"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
constexpr SpawnLine kLevel29Spawns[] = {
    // row  enemy        count  start     every    lanes
    {5,   "Weak1",     12,    0.0f,     1.0f,    "L--"},
    {5,   "Weak1",     12,    0.0f,     1.0f,    "--R"},
    {6,   "Weak1",     13,    0.0f,     1.0f,    "L-R"},
    {6,   "Weak1",     13,    7.0f,     1.1f,    "-C-"},
    {7,   "Fast1",     12,    0.0f,     1.2f,    "-C-"},
    {7,   "Fast1",     12,    15.0f,    1.0f,    "-C-"},
    {8,   "Fast3",     8,     0.0f,     0.9f,    "L-R"},
    {8,   "Weak1",     18,    7.5f,     1.1f,    "L-R"},
    {9,   "Armor2",    8,     0.0f,     2.8f,    "L-R"},
    {9,   "Fast3",     8,     23.5f,    1.0f,    "L-R"},
    {10,  "Fast1",     17,    0.0f,     1.0f,    "L--"},
    {10,  "Fast1",     17,    0.0f,     1.0f,    "--R"},
    {11,  "LE1",       6,     0.0f,     3.1f,    "L--"},
    {11,  "LE1",       6,     0.0f,     3.1f,    "--R"},
    {11,  "Armor2",    9,     19.5f,    2.4f,    "-C-"},
    {12,  "Taunt1",    5,     0.0f,     17.6f,   "-C-"},
    {12,  "Fast3",     11,    69.0f,    0.8f,    "L-R"},
    {12,  "Fast3",     11,    73.5f,    1.0f,    "LCR"},
    {13,  "Armor2",    16,    0.0f,     2.0f,    "L-R"},
    {13,  "LE1",       10,    6.5f,     2.4f,    "LCR"},
    {13,  "Taunt1",    5,     13.0f,    24.5f,   "LCR"},
    {13,  "LE1",       10,    41.5f,    3.5f,    "LCR"},
    {13,  "Armor2",    16,    47.5f,    2.0f,    "LCR"},
    {13,  "Taunt1",    5,     56.0f,    23.3f,   "-C-"},
    {13,  "LE1",       10,    90.0f,    2.7f,    "LCR"},
};

// Level 30: the quick way is the rich one: 17 cells, 11 riches; map row 7 left wall; the relics cost 1 cell
//   more; one wave.
constexpr CellRow kLevel30Rows[] = {
    {"L",      "CS",     "D",      "X",      "X"},  // 0
    {"P",      "D",      "C",      "D",      "C"},  // 1
    {"P",      "D",      "X",      "X",      "L"},  // 2
    {"X",      "GS",     "X",      "X",      "P"},  // 3
    {"X",      "JS",     "X",      "D",      "D"},  // 4
    {"L",      "D",      "G",      "X",      "C"},  // 5
    {"G",      "G",      "(R2H)",  "GS",     "(R1S_"},  // 6
    {"M",      "X",      "X",      "X",      "C"},  // 7
    {"D",      "(T)",    "(T_",    "J",      "JS"},  // 8
    {"GS",     "C",      "D",      "CS",     "D"},  // 9
    {"X",      "G",      "D",      "L",      "D"},  // 10
    {"D",      "G",      "X",      "L",      "D"},  // 11
    {"B",      "B",      "B",      "B",      "B"},  // 12
};
constexpr SpawnLine kLevel30Spawns[] = {
    // row  enemy        count  start     every    lanes
    {12,  "Armor2",    16,    0.0f,     2.3f,    "L-R"},
    {12,  "Armor2",    16,    23.0f,    2.9f,    "LCR"},
    {12,  "EE1",       8,     69.5f,    4.5f,    "-C-"},
    {12,  "Armor2",    15,    86.0f,    2.9f,    "LCR"},
    {12,  "FE1",       10,    128.0f,   4.9f,    "-C-"},
    {12,  "Armor2",    15,    177.0f,   2.9f,    "L-R"},
    {12,  "FE1",       10,    204.0f,   4.2f,    "L-R"},
    {12,  "EE1",       8,     247.5f,   6.7f,    "L--"},
    {12,  "EE1",       8,     247.5f,   6.7f,    "--R"},
    {12,  "FE1",       10,    289.0f,   4.9f,    "-C-"},
    {12,  "Armor2",    16,    334.0f,   2.7f,    "LCR"},
    {12,  "EE1",       8,     365.5f,   7.0f,    "L-R"},
    {12,  "Armor2",    16,    393.0f,   2.4f,    "-C-"},
    {12,  "FE1",       10,    430.0f,   4.0f,    "LCR"},
};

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

LevelDefinition GetLevel_02(int levelNumber) {
    return BuildFromChapter(levelNumber, 21, kChapter);
}

}  // namespace Mox::Common::LevelDefinitions
