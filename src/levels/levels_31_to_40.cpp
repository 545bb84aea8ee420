/*
 * Holds the shafts and enemy waves of levels 31 to 40 as compile-time tables and turns a level
 * number into a LevelDefinition. A level is a pair of arrays tied together by row index: the row
 * number in a spawn line points at a position in the row array declared just before it. kChapter
 * lists the pairs in level order, and GetLevel_03 passes that list and its first level number to
 * BuildFromChapter. From the first row that has a group down to the boss row, no row is left
 * without one. The tables are constant and sit in an unnamed namespace, so the function is the
 * sole way in and there is no state to keep in step.
 */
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
// Row numbers here are positions in kLevel31Rows, counted from 0, and the numbers after the shaft
// rows are mere comments. Adding a shaft row therefore means raising by hand the row of the groups
// below it, up to boss row 11. Start times begin again from 0 in each row. The four row 4 groups
// close in on one end: 8 enemies 5 apart from 0 finish at 35, 6 from 9 at 34, 4 from 18 at 33 and
// 2 from 27 at 32. The pressure thus builds without changing the interval, and altering one count
// or start breaks that shape.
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

// Level 32: a stone wall down column 1: the crystal seam behind it is the long way round past the map
constexpr CellRow kLevel32Rows[] = {
    {"D",      "D",      "D",      "X",      "D"},  // 0
    {"C",      "X",      "D",      "D",      "D"},  // 1
    {"C",      "X",      "D",      "D",      "D"},  // 2
    {"G",      "(R1S)",  "D",      "X",      "D"},  // 3
    {"C",      "X",      "D",      "D",      "D"},  // 4
    {"G",      "X",      "D",      "X",      "D"},  // 5
    {"C",      "D",      "D",      "D",      "D"},  // 6
    {"G",      "X",      "D",      "R2N)_",  "D"},  // 7
    {"C",      "X",      "D",      "G",      "D"},  // 8
    {"D",      "D",      "D",      "X",      "G"},  // 9
    {"J",      "M",      "D",      "D",      "D"},  // 10
    {"D",      "X",      "R3H^_",  "D",      "G"},  // 11
    {"GS",     "D",      "T^)",    "JS",     "D"},  // 12
    {"P",      "D",      "C",      "D",      "D"},  // 13
    {"B",      "B",      "B",      "B",      "B"},  // 14
};
// Rows 0 to 3 release nothing, so the first fight comes with row 4. On boss row 14 the five Taunt1
// come alone at 0, 20, 40, 60 and 80, and the next groups wait until 100, one more interval after
// the last of them. A higher Taunt1 count would run into those groups unless their starts move
// too. The Norm3 pair then sends 18 down each side, from 100 to 100 + 17 x 2.6 = 144.2, while the
// Fast2 centre group runs inside that span, from 118 to 137.8.
constexpr SpawnLine kLevel32Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Fast1",     12,    0.0f,     1.6f,    "LCR"},
    {4,   "Fast1",     10,    20.0f,    1.5f,    "-C-"},
    {5,   "Fast2",     8,     0.0f,     2.5f,    "LCR"},
    {5,   "Fast2",     7,     20.0f,    2.5f,    "L-R"},
    {6,   "Norm3",     3,     0.0f,     5.0f,    "-C-"},
    {7,   "Fast1",     9,     0.0f,     2.5f,    "LCR"},
    {7,   "Norm3",     2,     10.0f,    8.0f,    "-C-"},
    {7,   "Fast2",     6,     30.0f,    1.8f,    "LCR"},
    {8,   "Tough1",    2,     0.0f,     14.0f,   "-C-"},
    {8,   "Tough1",    1,     30.0f,    14.0f,   "LCR"},
    {9,   "Norm2",     15,    0.0f,     3.0f,    "LCR"},
    {9,   "Norm2",     10,    35.0f,    3.0f,    "L-R"},
    {10,  "Tough1",    5,     0.0f,     10.0f,   "-C-"},
    {10,  "Fast2",     16,    5.0f,     1.1f,    "LCR"},
    {10,  "Norm2",     10,    16.0f,    3.0f,    "L-R"},
    {11,  "Fast3",     10,    0.0f,     1.7f,    "L-R"},
    {11,  "Fast3",     10,    12.0f,    1.4f,    "LCR"},
    {12,  "Tough2",    3,     0.0f,     12.0f,   "-C-"},
    {12,  "Tough2",    3,     20.0f,    12.0f,   "L-R"},
    {13,  "Fast1",     20,    0.0f,     1.7f,    "L--"},
    {13,  "Fast1",     20,    0.0f,     1.7f,    "--R"},
    {13,  "Fast1",     8,     20.0f,    1.4f,    "LCR"},
    {13,  "Fast3",     12,    40.0f,    1.3f,    "LCR"},
    {13,  "Tough2",    4,     50.0f,    8.4f,    "-C-"},
    {14,  "Taunt1",    5,     0.0f,     20.0f,   "-C-"},
    {14,  "Norm3",     18,    100.0f,   2.6f,    "L--"},
    {14,  "Norm3",     18,    100.0f,   2.6f,    "--R"},
    {14,  "Fast2",     23,    118.0f,   0.9f,    "-C-"},
    {14,  "Fast3",     18,    130.0f,   1.5f,    "LCR"},
};

// Level 33: old galleries wall off the left until the map is known, then lead to the diamond and relics
constexpr CellRow kLevel33Rows[] = {
    {"D",      "D",      "D",      "X",      "D"},  // 0
    {"D",      "G",      "D",      "D",      "D"},  // 1
    {"T^)",    "(T)",    "(T)",    "(T_",    "D"},  // 2
    {"C",      "X",      "X",      "G",      "D"},  // 3
    {"D",      "X",      "D",      "G",      "(T_"},  // 4
    {"D",      "GS",     "D",      "T)_",    "(R1H^"},  // 5
    {"T^_",    "D",      "X",      "D",      "C"},  // 6
    {"T^)",    "D",      "CS",     "D",      "D"},  // 7
    {"D",      "(T)",    "(T)",    "(T^",    "G"},  // 8
    {"D",      "X",      "X",      "D",      "G"},  // 9
    {"CS",     "D",      "D",      "X",      "D"},  // 10
    {"J",      "T^)",    "(R2S)",  "(T_",    "D"},  // 11
    {"D",      "X",      "C",      "D",      "M"},  // 12
    {"C",      "P",      "D",      "GS",     "X"},  // 13
    {"D",      "(R3N)",  "(T)",    "(T)",    "JS"},  // 14
    {"B",      "B",      "B",      "B",      "B"},  // 15
};
// The first six rows release nothing, so this level has the longest quiet opening of the chapter.
// Lines within a row need not be in time order: on row 12 the Taunt2 group starting at 30 stands
// before the Norm1 group starting at 20. Read the start column, not the position, to see what
// comes first. On boss row 15 Taunt2 frames the wave: three arrive at 0, 12 and 24 while the Norm3
// pair sends eight down each side from 10 to 24, and two more follow at 48 and 58, after the mixed
// Norm3 group has begun at 30.
constexpr SpawnLine kLevel33Spawns[] = {
    // row  enemy        count  start     every    lanes
    {6,   "Norm1",     4,     0.0f,     2.5f,    "LCR"},
    {6,   "Norm1",     3,     12.0f,    2.5f,    "LCR"},
    {6,   "Norm1",     3,     24.0f,    2.5f,    "-C-"},
    {6,   "Norm1",     2,     36.0f,    3.0f,    "L-R"},
    {7,   "Taunt2",    2,     0.0f,     12.0f,   "-C-"},
    {8,   "Norm1",     6,     0.0f,     1.8f,    "LCR"},
    {8,   "Norm1",     6,     12.0f,    1.8f,    "LCR"},
    {8,   "Norm1",     5,     24.0f,    2.2f,    "L-R"},
    {8,   "Taunt2",    2,     40.0f,    10.0f,   "-C-"},
    {9,   "Armor1",    4,     0.0f,     3.0f,    "L--"},
    {9,   "Armor1",    4,     0.0f,     3.0f,    "--R"},
    {9,   "Armor1",    5,     10.0f,    2.0f,    "LCR"},
    {9,   "Armor1",    4,     20.0f,    3.0f,    "-C-"},
    {10,  "Norm1",     9,     0.0f,     1.0f,    "LCR"},
    {10,  "Armor1",    4,     6.0f,     2.0f,    "L-R"},
    {10,  "Norm1",     9,     12.0f,    1.0f,    "LCR"},
    {10,  "Armor1",    3,     18.0f,    3.0f,    "-C-"},
    {10,  "Norm1",     9,     24.0f,    1.0f,    "LCR"},
    {11,  "Armor2",    4,     0.0f,     8.0f,    "-C-"},
    {11,  "Armor1",    4,     5.0f,     4.0f,    "L--"},
    {11,  "Armor1",    4,     5.0f,     4.0f,    "--R"},
    {12,  "Armor2",    3,     0.0f,     7.0f,    "LCR"},
    {12,  "Norm1",     6,     5.0f,     1.0f,    "LCR"},
    {12,  "Armor1",    4,     10.0f,    2.0f,    "L-R"},
    {12,  "Taunt2",    2,     30.0f,    10.0f,   "-C-"},
    {12,  "Norm1",     6,     20.0f,    1.0f,    "LCR"},
    {13,  "Norm1",     7,     0.0f,     1.0f,    "LCR"},
    {13,  "Armor2",    3,     6.0f,     3.0f,    "L-R"},
    {13,  "Armor1",    5,     12.0f,    2.0f,    "LCR"},
    {13,  "Armor2",    3,     18.0f,    3.0f,    "-C-"},
    {13,  "Norm1",     6,     24.0f,    1.0f,    "L-R"},
    {14,  "Armor1",    5,     0.0f,     2.0f,    "LCR"},
    {14,  "Armor2",    4,     6.0f,     3.0f,    "L-R"},
    {14,  "Norm1",     8,     12.0f,    0.8f,    "LCR"},
    {14,  "Taunt2",    2,     20.0f,    10.0f,   "-C-"},
    {14,  "Armor2",    3,     30.0f,    3.0f,    "-C-"},
    {15,  "Taunt2",    3,     0.0f,     12.0f,   "-C-"},
    {15,  "Norm3",     8,     10.0f,    2.0f,    "L--"},
    {15,  "Norm3",     8,     10.0f,    2.0f,    "--R"},
    {15,  "Norm3",     12,    30.0f,    1.5f,    "LCR"},
    {15,  "Taunt2",    2,     48.0f,    10.0f,   "-C-"},
};

// Level 34: old tunnel stubs dot the shaft; after the map the left column drops through both relics
constexpr CellRow kLevel34Rows[] = {
    {"X",      "X",      "D",      "D",      "X"},  // 0
    {"D",      "D",      "D",      "T^_",    "X"},  // 1
    {"X",      "R1N^_",  "D",      "D",      "D"},  // 2
    {"C",      "T^_",    "D",      "G",      "D"},  // 3
    {"D",      "D",      "GS",     "(T)",    "C"},  // 4
    {"T^)",    "D",      "G",      "D",      "D"},  // 5
    {"G",      "T^_",    "X",      "JS",     "T^_"},  // 6
    {"D",      "R2H^_",  "C",      "D",      "G"},  // 7
    {"T^)",    "G",      "X",      "M",      "P"},  // 8
    {"JS",     "G",      "(T)",    "C",      "X"},  // 9
    {"B",      "B",      "B",      "B",      "B"},  // 10
};
// Groups begin at row 2, earlier than in the chapter's other levels, so the player has just two
// quiet rows. Row 7 holds two EE1 groups of one enemy, at 0 and at 35. With a count of 1 there is
// no second enemy for the interval to space, so the gap comes from the two starts and the values
// 20 and 15 take effect only if a count is raised. On boss row 10 the EE1 arrive at 0, 20 and 40,
// and the Fast2 rush starts at 60, one interval after the last of them.
constexpr SpawnLine kLevel34Spawns[] = {
    // row  enemy        count  start     every    lanes
    {2,   "Weak1",     8,     0.0f,     2.5f,    "LCR"},
    {3,   "Weak2",     8,     0.0f,     2.0f,    "LCR"},
    {4,   "Weak2",     10,    0.0f,     1.5f,    "LCR"},
    {4,   "Weak2",     10,    0.0f,     1.5f,    "LCR"},
    {5,   "Fast1",     14,    0.0f,     1.5f,    "LCR"},
    {5,   "Fast1",     10,    12.0f,    1.0f,    "L-R"},
    {6,   "Fast2",     12,    0.0f,     1.4f,    "LCR"},
    {6,   "Fast2",     12,    20.0f,    1.4f,    "-C-"},
    {7,   "EE1",       1,     0.0f,     20.0f,   "-C-"},
    {7,   "EE1",       1,     35.0f,    15.0f,   "-C-"},
    {8,   "Norm3",     4,     0.0f,     6.0f,    "-C-"},
    {8,   "Fast3",     14,    10.0f,    0.6f,    "LCR"},
    {9,   "Fast3",     16,    0.0f,     0.7f,    "LCR"},
    {9,   "Fast2",     15,    8.0f,     0.8f,    "L-R"},
    {9,   "Fast2",     8,     20.0f,    0.8f,    "-C-"},
    {10,  "EE1",       3,     0.0f,     20.0f,   "-C-"},
    {10,  "Norm3",     10,    10.0f,    2.5f,    "L-R"},
    {10,  "Fast2",     24,    60.0f,    0.6f,    "LCR"},
};

// Level 35: splitters arrive one size at a time down stone corridors; the gold piece waits by the lava
constexpr CellRow kLevel35Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"X",      "D",      "G",      "X",      "C"},  // 1
    {"D",      "T^_",    "G",      "X",      "X"},  // 2
    {"X",      "R1H^_",  "D",      "G",      "X"},  // 3
    {"X",      "T^)",    "D",      "D",      "C"},  // 4
    {"D",      "X",      "D",      "X",      "D"},  // 5
    {"T^)",    "D",      "C",      "X",      "D"},  // 6
    {"X",      "D",      "M",      "(R2H)",  "D"},  // 7
    {"C",      "X",      "D",      "D",      "D"},  // 8
    {"C",      "G",      "JS",     "D",      "(T_"},  // 9
    {"X",      "D",      "(T_",    "X",      "C"},  // 10
    {"G",      "C",      "R3G)^",  "D",      "D"},  // 11
    {"P",      "X",      "C",      "D",      "(T^"},  // 12
    {"JS",     "L",      "G",      "L",      "P"},  // 13
    {"B",      "B",      "B",      "B",      "B"},  // 14
};
// The four Split kinds are the only enemies here, and they first appear in rising order: Split1 on
// row 4, Split2 on row 6, Split3 on row 9 and Split4 on boss row 14. Moving a group to a higher
// row can spoil that order. The boss row uses four groups of one enemy, at 0, 20, 40 and 60, so
// that each can have its own lanes, which a single line could not give. Their interval of 15 is
// idle at a count of 1. At a count of 2 the first group would add an enemy at 15, just 5 before
// the next group.
constexpr SpawnLine kLevel35Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Split1",    6,     0.0f,     6.0f,    "L-R"},
    {5,   "Split1",    6,     0.0f,     6.8f,    "LCR"},
    {5,   "Split1",    4,     10.4f,    6.8f,    "-C-"},
    {6,   "Split2",    3,     0.0f,     13.5f,   "-C-"},
    {7,   "Split1",    6,     0.0f,     4.5f,    "L--"},
    {7,   "Split1",    6,     0.0f,     4.5f,    "--R"},
    {7,   "Split2",    2,     7.8f,     11.2f,   "-C-"},
    {8,   "Split1",    9,     0.0f,     4.5f,    "LCR"},
    {8,   "Split2",    4,     10.4f,    9.0f,    "LCR"},
    {9,   "Split3",    3,     0.0f,     18.0f,   "-C-"},
    {10,  "Split2",    8,     0.0f,     3.3f,    "LCR"},
    {10,  "Split2",    4,     7.8f,     9.0f,    "L-R"},
    {10,  "Split1",    5,     15.6f,    4.5f,    "-C-"},
    {11,  "Split3",    1,     0.0f,     2.2f,    "-C-"},
    {12,  "Split2",    4,     0.0f,     6.8f,    "L--"},
    {12,  "Split2",    4,     0.0f,     6.8f,    "--R"},
    {12,  "Split3",    3,     13.0f,    18.0f,   "LCR"},
    {13,  "Split1",    12,    0.0f,     2.2f,    "LCR"},
    {13,  "Split2",    8,     10.4f,    2.2f,    "L-R"},
    {14,  "Split4",    1,     0.0f,     15.0f,   "-C-"},
    {14,  "Split4",    1,     20.0f,    15.0f,   "LCR"},
    {14,  "Split4",    1,     40.0f,    15.0f,   "L-R"},
    {14,  "Split4",    1,     60.0f,    15.0f,   "LCR"},
};

// Level 36: an orb mine: five power orbs, and after the map two health pieces sit between a pair of them
constexpr CellRow kLevel36Rows[] = {
    {"D",      "D",      "D",      "X",      "D"},  // 0
    {"D",      "D",      "G",      "D",      "D"},  // 1
    {"D",      "X",      "D",      "D",      "D"},  // 2
    {"D",      "D",      "G",      "X",      "D"},  // 3
    {"D",      "D",      "D",      "D",      "D"},  // 4
    {"P",      "(R1H)",  "P",      "D",      "G"},  // 5
    {"D",      "D",      "X",      "C",      "D"},  // 6
    {"X",      "C",      "D",      "G",      "G"},  // 7
    {"C",      "D",      "M",      "X",      "D"},  // 8
    {"D",      "P",      "(R2H)",  "P",      "D"},  // 9
    {"D",      "D",      "X",      "C",      "CS"},  // 10
    {"G",      "JS",     "C",      "GS",     "P"},  // 11
    {"J",      "(R3H)",  "G",      "C",      "X"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
// This level takes up the Split kinds from level 35 and mixes them with the Norm and Fast ones.
// Row 12 layers four groups with starts 3.6 apart: Split4 at 0, Fast3 at 3.6, Norm3 at 7.2 and
// Split3 at 10.8. The second Split4, due at 8.2, therefore arrives after the Fast3 and Norm3
// groups have begun. On boss row 13 the three IE1 come at 0, 10 and 20, and the Split4 group also
// starts at 20, so its opening coincides with the last IE1. Shifting either group, or changing the
// IE1 interval, loses that meeting point.
constexpr SpawnLine kLevel36Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Split2",    4,     0.0f,     6.0f,    "-C-"},
    {5,   "Norm1",     6,     0.0f,     1.8f,    "LCR"},
    {5,   "Norm1",     8,     15.0f,    1.6f,    "L-R"},
    {6,   "IE1",       2,     0.0f,     10.2f,   "-C-"},
    {7,   "Norm2",     10,    0.0f,     1.4f,    "LCR"},
    {7,   "Norm1",     6,     4.8f,     1.0f,    "LCR"},
    {8,   "Fast2",     12,    0.0f,     0.8f,    "LCR"},
    {8,   "Split2",    4,     4.8f,     4.1f,    "-C-"},
    {9,   "Split3",    5,     0.0f,     6.1f,    "-C-"},
    {10,  "Norm3",     6,     0.0f,     2.0f,    "L--"},
    {10,  "Norm3",     6,     0.0f,     2.0f,    "--R"},
    {10,  "Fast2",     12,    6.0f,     0.8f,    "LCR"},
    {11,  "Fast3",     14,    0.0f,     0.8f,    "LCR"},
    {11,  "Split3",    5,     6.0f,     6.1f,    "-C-"},
    {11,  "Norm3",     8,     9.6f,     1.2f,    "L-R"},
    {12,  "Split4",    2,     0.0f,     8.2f,    "-C-"},
    {12,  "Fast3",     14,    3.6f,     0.8f,    "LCR"},
    {12,  "Norm3",     10,    7.2f,     1.5f,    "LCR"},
    {12,  "Split3",    4,     10.8f,    5.1f,    "L-R"},
    {13,  "IE1",       3,     0.0f,     10.0f,   "-C-"},
    {13,  "Split4",    7,     20.0f,    7.0f,    "LCR"},
};

// Level 37: a stone fortress with eight power orbs walled into its cells: every orb costs a detour
constexpr CellRow kLevel37Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"X",      "P",      "D",      "G",      "X"},  // 1
    {"X",      "D",      "X",      "D",      "P"},  // 2
    {"P",      "D",      "X",      "JS",     "G"},  // 3
    {"D",      "(R1H)",  "G",      "D",      "X"},  // 4
    {"D",      "X",      "X",      "P",      "X"},  // 5
    {"P",      "D",      "D",      "D",      "X"},  // 6
    {"X",      "G",      "R2N^_",  "D",      "X"},  // 7
    {"X",      "P",      "D",      "D",      "P"},  // 8
    {"X",      "X",      "D",      "M",      "X"},  // 9
    {"JS",     "D",      "P",      "GS",     "D"},  // 10
    {"B",      "B",      "B",      "B",      "B"},  // 11
};
// Nothing is released before row 5, which leaves five quiet rows for reaching the first orbs. FE1
// is shown on row 7 with no other group beside it, two of them at 0 and 20, before boss row 11
// brings four at half that interval. There the groups interlock: Taunt2 in the centre at 0 and 20,
// FE1 at 10, 20, 30 and 40, then Fast3 from 30, so the last two FE1 arrive with the rush under
// way. The second Taunt2 group starts at 60 and takes the side lanes, which is why it is a line of
// its own and not a higher count on the first.
constexpr SpawnLine kLevel37Spawns[] = {
    // row  enemy        count  start     every    lanes
    {5,   "Fast1",     24,    0.0f,     1.8f,    "LCR"},
    {5,   "Fast1",     14,    30.0f,    1.6f,    "L-R"},
    {6,   "Tough1",    2,     0.0f,     15.0f,   "LCR"},
    {7,   "FE1",       2,     0.0f,     20.0f,   "-C-"},
    {8,   "Fast2",     10,    0.0f,     2.2f,    "LCR"},
    {8,   "Fast2",     9,     25.0f,    2.0f,    "LCR"},
    {8,   "Tough1",    2,     30.0f,    12.0f,   "-C-"},
    {9,   "Fast3",     16,    0.0f,     1.5f,    "LCR"},
    {9,   "Fast2",     14,    30.0f,    1.6f,    "L-R"},
    {10,  "Split3",    4,     0.0f,     9.0f,    "-C-"},
    {10,  "Fast2",     16,    8.0f,     1.2f,    "LCR"},
    {11,  "Taunt2",    2,     0.0f,     20.0f,   "-C-"},
    {11,  "FE1",       4,     10.0f,    10.0f,   "-C-"},
    {11,  "Fast3",     25,    30.0f,    1.0f,    "LCR"},
    {11,  "Taunt2",    2,     60.0f,    20.0f,   "L-R"},
};

// Level 38: three short old shafts each hold a relic piece; after the map the dig zigzags between them
constexpr CellRow kLevel38Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"G",      "D",      "G",      "D",      "X"},  // 1
    {"X",      "C",      "D",      "T^_",    "X"},  // 2
    {"C",      "D",      "G",      "D",      "X"},  // 3
    {"D",      "T^_",    "X",      "G",      "D"},  // 4
    {"C",      "R1H^_",  "D",      "X",      "D"},  // 5
    {"D",      "T^_",    "G",      "X",      "D"},  // 6
    {"D",      "D",      "D",      "D",      "P"},  // 7
    {"D",      "D",      "C",      "R2N^_",  "D"},  // 8
    {"D",      "D",      "X",      "T^_",    "D"},  // 9
    {"M",      "T)_",    "D",      "D",      "JS"},  // 10
    {"D",      "R3H^_",  "D",      "X",      "C"},  // 11
    {"JS",     "D",      "P",      "X",      "D"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
// LE1 has row 8 to itself as a single enemy, and returns once on boss row 13, at 15.4, between the
// Taunt1 due at 0 and 20. The third Taunt1 comes at 40, and the Split3 group follows at 44.5.
// Overlap inside a row depends on count as well as start. On row 9 the two Norm2 groups send eight
// down each side, from 0 to 7 x 3.5 = 24.5, so the Fast2 group starting at 15.4 joins them midway.
// On row 10 the Armor2 pair is over at 12, before the next group starts at the same 15.4.
constexpr SpawnLine kLevel38Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Split2",    4,     0.0f,     12.0f,   "-C-"},
    {5,   "Norm1",     8,     0.0f,     5.0f,    "LCR"},
    {5,   "Norm1",     5,     15.4f,    4.0f,    "L-R"},
    {6,   "Fast1",     23,    0.0f,     2.2f,    "LCR"},
    {6,   "Norm1",     6,     15.4f,    3.8f,    "-C-"},
    {7,   "Fast2",     12,    0.0f,     2.0f,    "LCR"},
    {7,   "Fast1",     12,    12.3f,    2.0f,    "LCR"},
    {8,   "LE1",       1,     0.0f,     20.0f,   "-C-"},
    {9,   "Norm2",     8,     0.0f,     3.5f,    "L--"},
    {9,   "Norm2",     8,     0.0f,     3.5f,    "--R"},
    {9,   "Fast2",     20,    15.4f,    1.8f,    "LCR"},
    {10,  "Armor2",    2,     0.0f,     12.0f,   "L--"},
    {10,  "Armor2",    2,     0.0f,     12.0f,   "--R"},
    {10,  "Norm2",     8,     15.4f,    3.0f,    "LCR"},
    {10,  "Norm3",     6,     24.6f,    5.0f,    "L-R"},
    {11,  "Norm3",     10,    0.0f,     3.8f,    "LCR"},
    {11,  "Norm3",     17,    12.3f,    2.5f,    "L-R"},
    {11,  "Split2",    5,     21.6f,    10.0f,   "-C-"},
    {12,  "Split3",    2,     0.0f,     15.0f,   "-C-"},
    {12,  "Norm3",     10,    9.2f,     3.0f,    "L-R"},
    {12,  "Fast2",     26,    18.5f,    1.8f,    "LCR"},
    {13,  "Taunt1",    3,     0.0f,     20.0f,   "-C-"},
    {13,  "LE1",       1,     15.4f,    20.0f,   "-C-"},
    {13,  "Split3",    3,     44.5f,    12.5f,   "LCR"},
};

// Level 39: before the map only a crooked way down the left is open; the map makes the right a second road
constexpr CellRow kLevel39Rows[] = {
    {"X",      "D",      "D",      "X",      "X"},  // 0
    {"T)_",    "D",      "X",      "C",      "(T_"},  // 1
    {"T^)",    "G",      "X",      "T^_",    "D"},  // 2
    {"C",      "G",      "(R1S_",  "D",      "C"},  // 3
    {"X",      "G",      "T^)",    "D",      "X"},  // 4
    {"T)_",    "GS",     "X",      "D",      "(T_"},  // 5
    {"T^)",    "G",      "D",      "X",      "C"},  // 6
    {"X",      "D",      "(T)",    "(T)",    "P"},  // 7
    {"T)_",    "JS",     "X",      "X",      "G"},  // 8
    {"T^)",    "D",      "X",      "JS",     "T^_"},  // 9
    {"X",      "M",      "X",      "X",      "R2H^_"},  // 10
    {"C",      "D",      "(T)",    "(T)",    "P"},  // 11
    {"T)_",    "C",      "X",      "X",      "GS"},  // 12
    {"T^)",    "P",      "C",      "G",      "(T^"},  // 13
    {"B",      "B",      "B",      "B",      "B"},  // 14
};
// Boss row 14 is made of LE1 alone: six groups of three, all with interval 8. A line can hold only
// one steady interval, so the uneven rhythm comes from the spread of starts, at 0, 4, 9, 19, 30
// and 49. The first two centre groups interleave, 0, 8, 16 with 4, 12, 20, which gives one enemy
// every 4. The later starts lie further apart, so the wave thins out towards its end. Earlier rows
// prepare for this with two or three LE1 at intervals of 15 or 18, mostly amid faster groups.
// Merging the boss lines into one would flatten the wave.
constexpr SpawnLine kLevel39Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Norm1",     5,     0.0f,     4.0f,    "LCR"},
    {4,   "Norm1",     3,     30.0f,    5.0f,    "L-R"},
    {5,   "Norm1",     4,     0.0f,     4.0f,    "L--"},
    {5,   "Norm1",     4,     0.0f,     4.0f,    "--R"},
    {5,   "Norm1",     4,     25.0f,    2.5f,    "LCR"},
    {6,   "Fast1",     17,    0.0f,     1.4f,    "LCR"},
    {6,   "Fast1",     5,     12.0f,    1.2f,    "-C-"},
    {7,   "Norm1",     10,    0.0f,     1.8f,    "LCR"},
    {7,   "Fast1",     5,     8.0f,     1.2f,    "L-R"},
    {7,   "Norm1",     6,     16.0f,    1.5f,    "-C-"},
    {8,   "LE1",       2,     0.0f,     18.0f,   "-C-"},
    {9,   "Fast2",     12,    0.0f,     1.2f,    "LCR"},
    {9,   "LE1",       2,     6.0f,     18.0f,   "-C-"},
    {9,   "Fast3",     11,    12.0f,    1.5f,    "LCR"},
    {10,  "Fast2",     10,    0.0f,     1.2f,    "LCR"},
    {10,  "Fast3",     10,    10.0f,    1.0f,    "L-R"},
    {11,  "Norm1",     8,     0.0f,     1.8f,    "L--"},
    {11,  "Norm1",     8,     0.0f,     1.8f,    "--R"},
    {11,  "LE1",       2,     10.0f,    18.0f,   "-C-"},
    {11,  "Fast3",     12,    14.0f,    0.7f,    "LCR"},
    {12,  "Fast3",     15,    0.0f,     1.2f,    "LCR"},
    {12,  "Fast3",     10,    10.0f,    1.0f,    "L-R"},
    {12,  "Fast3",     12,    16.0f,    1.5f,    "LCR"},
    {13,  "Fast3",     15,    0.0f,     0.6f,    "LCR"},
    {13,  "LE1",       3,     8.0f,     15.0f,   "-C-"},
    {14,  "LE1",       3,     0.0f,     8.0f,    "-C-"},
    {14,  "LE1",       3,     4.0f,     8.0f,    "-C-"},
    {14,  "LE1",       3,     9.0f,     8.0f,    "LCR"},
    {14,  "LE1",       3,     19.0f,    8.0f,    "-C-"},
    {14,  "LE1",       3,     30.0f,    8.0f,    "-C-"},
    {14,  "LE1",       3,     49.0f,    8.0f,    "L-R"},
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
// From row 5 down to row 11 the lines of a row form one squad. Their starts set the places inside
// the squad, and their shared count and interval repeat it. On row 10 nine lines start between 0
// and 3 with count 4 and interval 9, so 36 enemies come in rounds at 0 to 3, 9 to 12, 18 to 21 and
// 27 to 30. Changing the count or interval of one line makes it drift out of the squad, so edit
// them together. Boss row 12 opens with four Taunt1, then runs five such rounds from 20, 15 apart,
// the last starting at 80.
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

// Position decides which level an entry stands for: the first is level 31 and the tenth is 31 + 9
// = 40. The digits in the array names play no part in the lookup, so entries must stay in level
// order, and an entry put in or taken out shifts the levels after it. Within an entry the shaft
// comes first and its spawns second. Both must belong to the same level, because the spawn row
// numbers fit that shaft alone: level 33 has its boss on row 15, while the level 34 shaft ends at
// row 10.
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

// Returns the finished definition by value for one level of this chapter. It makes no range check
// of its own and passes the number on unchanged, so what happens to a number outside 31 to 40 is
// decided by BuildFromChapter. Being outside the unnamed namespace, this is the one name here that
// other code can link to; the tables can be renamed or reshaped freely as long as kChapter is kept
// in step.
LevelDefinition GetLevel_03(int levelNumber) {
    // The 31 is the level number of the first kChapter entry and has to change with it. Level 35,
    // for example, is 35 - 31 = 4 places after the first entry, which is the pair kLevel35Rows and
    // kLevel35Spawns. If a level were added at the front and the 31 left alone, requests would
    // land one level too early. kChapter and the arrays it names have static storage, so they stay
    // valid for the whole run of the program.
    return BuildFromChapter(levelNumber, 31, kChapter);
}

}  // namespace Mox::Common::LevelDefinitions
