/*
 * Holds ten levels as constant tables and builds a fresh definition of one of them on request.
 * GetLevel_00 hands its number and kChapter to BuildFromChapter, which picks the entry by
 * position; WriteLevel then copies the cells row by row and appends after each row the groups that
 * name it. Row numbers in a spawn table are therefore indices into the matching shaft table, and
 * inserting a shaft row means renumbering the groups below it. A group's last enemy comes at start
 * plus (count - 1) times every, the sum used in the examples at the tables.
 */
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
// Digging rows 0 to 3 releases nothing, since the first line names row 4. On row 7 the first nine
// enemies come from 0 to 8.0 s and the next nine start at 11.5; a count of 12 would still end at
// 11.0, before them. On boss row 8 the L-- and --R lines form pairs with equal count, start and
// interval, here 13.0 to 27.0 s, so a change to one line has to be made in its partner to keep the
// two in step. The last pair ends at 45.0 + 4 x 3.0 = 57.0 s.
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

// Level 2: a gold seam runs down the middle; the map opens an old shaft on the right with the speed piece
constexpr CellRow kLevel02Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"D",      "D",      "G",      "X",      "D"},  // 1
    {"D",      "X",      "G",      "D",      "(R1S_"},  // 2
    {"G",      "D",      "D",      "X",      "T^_"},  // 3
    {"X",      "D",      "G",      "D",      "(T^"},  // 4
    {"D",      "M",      "D",      "GS",     "D"},  // 5
    {"D",      "D",      "G",      "X",      "D"},  // 6
    {"R2H^)",  "D",      "D",      "D",      "GS"},  // 7
    {"B",      "B",      "B",      "B",      "B"},  // 8
};
constexpr SpawnLine kLevel02Spawns[] = {
    // row  enemy        count  start     every    lanes
    {3,   "Weak1",     10,    0.0f,     1.6f,    "LCR"},
    {4,   "Weak1",     12,    0.0f,     1.4f,    "LCR"},
    {5,   "Fast1",     8,     0.0f,     1.5f,    "-C-"},
    {6,   "Weak2",     4,     0.0f,     3.0f,    "L--"},
    {6,   "Weak2",     4,     0.0f,     3.0f,    "--R"},
    {7,   "Weak1",     10,    0.0f,     1.0f,    "LCR"},
    {7,   "Fast1",     8,     8.0f,     1.2f,    "-C-"},
    {8,   "Weak1",     12,    0.0f,     0.8f,    "LCR"},
    {8,   "Fast1",     11,    14.0f,    1.0f,    "L-R"},
};

// Level 3: the first crystals lie behind a stone shelf on the left, a long way round that pays
constexpr CellRow kLevel03Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"D",      "D",      "D",      "D",      "X"},  // 1
    {"C",      "X",      "D",      "D",      "D"},  // 2
    {"CS",     "D",      "X",      "R1S_)",  "D"},  // 3
    {"D",      "G",      "D",      "D",      "D"},  // 4
    {"C",      "D",      "X",      "G",      "D"},  // 5
    {"X",      "D",      "D",      "D",      "D"},  // 6
    {"D",      "(R2N)",  "G",      "X",      "CS"},  // 7
    {"G",      "D",      "D",      "M",      "D"},  // 8
    {"B",      "B",      "B",      "B",      "B"},  // 9
};
// The shaft has ten rows, so the final wave is on row 9. Its twelve Weak2 run to 11 x 1.8 = 19.8 s
// and the fourteen Fast1 start at 15.0, so the types mix for almost five seconds before Fast1
// finishes alone at 30.6 s. Rows 6 and 8 overlap in the same way: on row 8 Fast1 ends at 9.0 s,
// one second after Weak2 has begun. Norm1 is met first as a single group on row 5 and then as a
// pair on row 7, four enemies on each line.
constexpr SpawnLine kLevel03Spawns[] = {
    // row  enemy        count  start     every    lanes
    {3,   "Weak1",     12,    0.0f,     2.5f,    "LCR"},
    {4,   "Weak2",     5,     0.0f,     4.0f,    "L--"},
    {4,   "Weak2",     5,     0.0f,     4.0f,    "--R"},
    {5,   "Norm1",     6,     0.0f,     2.5f,    "-C-"},
    {6,   "Weak1",     10,    0.0f,     1.0f,    "LCR"},
    {6,   "Fast1",     6,     6.0f,     1.2f,    "L-R"},
    {7,   "Norm1",     4,     0.0f,     2.5f,    "L--"},
    {7,   "Norm1",     4,     0.0f,     2.5f,    "--R"},
    {8,   "Fast1",     10,    0.0f,     1.0f,    "LCR"},
    {8,   "Weak2",     6,     8.0f,     2.0f,    "-C-"},
    {9,   "Weak2",     12,    0.0f,     1.8f,    "LCR"},
    {9,   "Fast1",     14,    15.0f,    1.2f,    "L-R"},
};

// Level 4: the first power orb is a short detour right; two health pieces guard an old tunnel on the left
constexpr CellRow kLevel04Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"D",      "D",      "X",      "D",      "D"},  // 1
    {"R1H)_",  "D",      "D",      "G",      "D"},  // 2
    {"T^_",    "C",      "D",      "X",      "P"},  // 3
    {"T^)",    "D",      "G",      "D",      "D"},  // 4
    {"D",      "D",      "X",      "D",      "X"},  // 5
    {"G",      "D",      "X",      "D",      "CS"},  // 6
    {"D",      "M",      "D",      "(R2H)",  "D"},  // 7
    {"C",      "D",      "G",      "D",      "D"},  // 8
    {"B",      "B",      "B",      "B",      "B"},  // 9
};
// Apart from the L-- and --R pairs on rows 3 and 5, no two groups of a row overlap here: each
// later group starts after the earlier one has sent its last enemy. Row 4 shows the narrowest
// margin, with Weak2 ending at 4 x 2.0 = 8.0 s and Fast1 starting at 10.0. On boss row 9 the three
// groups end at 7.0, 21.5 and 33.6 s, leaving pauses of 7.0 and 6.5 s between them. A larger count
// or interval eats into these pauses unless the next start moves too.
constexpr SpawnLine kLevel04Spawns[] = {
    // row  enemy        count  start     every    lanes
    {3,   "Weak1",     6,     0.0f,     1.5f,    "L--"},
    {3,   "Weak1",     6,     0.0f,     1.5f,    "--R"},
    {4,   "Weak2",     5,     0.0f,     2.0f,    "LCR"},
    {4,   "Fast1",     4,     10.0f,    1.5f,    "-C-"},
    {5,   "Norm1",     4,     0.0f,     2.5f,    "L--"},
    {5,   "Norm1",     4,     0.0f,     2.5f,    "--R"},
    {6,   "Weak1",     8,     0.0f,     1.0f,    "LCR"},
    {6,   "Norm1",     4,     12.0f,    2.0f,    "-C-"},
    {7,   "Fast1",     5,     0.0f,     1.2f,    "L-R"},
    {7,   "Weak2",     6,     8.0f,     1.5f,    "LCR"},
    {8,   "Norm1",     5,     0.0f,     2.0f,    "LCR"},
    {8,   "Fast1",     6,     10.0f,    1.0f,    "L-R"},
    {9,   "Weak2",     8,     0.0f,     1.0f,    "LCR"},
    {9,   "Norm1",     6,     14.0f,    1.5f,    "L-R"},
    {9,   "Fast1",     8,     28.0f,    0.8f,    "LCR"},
};

// Level 5: the diamond gate: row 4 opens only through two diamonds, so every way down pays for the items
constexpr CellRow kLevel05Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"D",      "D",      "D",      "D",      "D"},  // 1
    {"R1H)_",  "D",      "D",      "G",      "D"},  // 2
    {"T^)",    "D",      "X",      "D",      "C"},  // 3
    {"X",      "JS",     "X",      "J",      "X"},  // 4
    {"G",      "D",      "D",      "D",      "P"},  // 5
    {"D",      "D",      "M",      "D",      "G"},  // 6
    {"C",      "X",      "D",      "X",      "D"},  // 7
    {"D",      "(R2H)",  "D",      "GS",     "D"},  // 8
    {"D",      "D",      "G",      "D",      "X"},  // 9
    {"D",      "GS",     "D",      "C",      "D"},  // 10
    {"B",      "B",      "B",      "B",      "B"},  // 11
};
// Groups begin on row 2, earlier than in the other levels of this chapter. On row 5 the Norm1 pair
// takes 4 x 4.5 = 18.0 s, and the Weak2 group waits until 20.0 so that it follows the pair. Boss
// row 11 sends 64 enemies in five bursts, counting its pair as one: they end at 10.0, 24.9, 38.8,
// 55.8 and 72.9 s, and the next burst starts five to six seconds after each end. To lengthen one
// burst without losing its pause, shift the starts of the lines after it by the same amount.
constexpr SpawnLine kLevel05Spawns[] = {
    // row  enemy        count  start     every    lanes
    {2,   "Weak1",     9,     0.0f,     1.5f,    "LCR"},
    {3,   "Weak1",     8,     0.0f,     1.2f,    "LCR"},
    {4,   "Fast1",     8,     0.0f,     1.0f,    "L-R"},
    {4,   "Weak1",     8,     10.0f,    1.0f,    "LCR"},
    {5,   "Norm1",     5,     0.0f,     4.5f,    "L--"},
    {5,   "Norm1",     5,     0.0f,     4.5f,    "--R"},
    {5,   "Weak2",     6,     20.0f,    2.2f,    "LCR"},
    {6,   "Fast1",     10,    0.0f,     0.9f,    "LCR"},
    {6,   "Norm1",     6,     12.0f,    1.8f,    "-C-"},
    {7,   "Weak2",     8,     0.0f,     1.2f,    "L--"},
    {7,   "Weak2",     8,     0.0f,     1.2f,    "--R"},
    {7,   "Fast1",     8,     14.0f,    0.9f,    "LCR"},
    {8,   "Weak2",     12,    0.0f,     1.5f,    "LCR"},
    {9,   "Fast1",     6,     0.0f,     1.0f,    "L--"},
    {9,   "Fast1",     6,     0.0f,     1.0f,    "--R"},
    {10,  "Weak2",     10,    0.0f,     1.0f,    "LCR"},
    {10,  "Weak2",     8,     12.0f,    1.5f,    "L-R"},
    {10,  "Fast1",     16,    24.0f,    0.8f,    "LCR"},
    {11,  "Norm1",     6,     0.0f,     2.0f,    "L--"},
    {11,  "Norm1",     6,     0.0f,     2.0f,    "--R"},
    {11,  "Weak2",     12,    15.0f,    0.9f,    "LCR"},
    {11,  "Fast1",     12,    30.0f,    0.8f,    "L-R"},
    {11,  "Weak2",     10,    45.0f,    1.2f,    "LCR"},
    {11,  "Weak1",     18,    61.0f,    0.7f,    "LCR"},
};

// Level 6: a stone island splits the shaft from row 3: short on the left, the orb on the right
constexpr CellRow kLevel06Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"D",      "D",      "D",      "GS",     "D"},  // 1
    {"D",      "(R1H)",  "D",      "D",      "D"},  // 2
    {"D",      "X",      "X",      "D",      "G"},  // 3
    {"C",      "X",      "X",      "D",      "D"},  // 4
    {"D",      "X",      "X",      "P",      "D"},  // 5
    {"D",      "D",      "D",      "D",      "X"},  // 6
    {"G",      "M",      "X",      "D",      "J"},  // 7
    {"D",      "D",      "R2S)_",  "D",      "CS"},  // 8
    {"C",      "D",      "T^(",    "G",      "D"},  // 9
    {"B",      "B",      "B",      "B",      "B"},  // 10
};
// The waves of rows 3 and 4 are chains in which a group starts before the previous one is done. On
// row 4 Fast1 ends at 10.5 s, Weak2 runs from 8.0 to 16.0 and Weak1 from 14.0 to 19.0, so there is
// no pause. Row 9 has two Weak2 lines because a line holds one interval and one set of lanes:
// twelve on LCR up to 15.4 s, and five on -C- from 10.0 to 18.0. Boss row 10 is looser, with its
// pair ending at 10.0 s, Fast1 at 22.4 and Weak2 at 37.7.
constexpr SpawnLine kLevel06Spawns[] = {
    // row  enemy        count  start     every    lanes
    {3,   "Weak1",     10,    0.0f,     1.2f,    "LCR"},
    {3,   "Weak2",     5,     8.0f,     2.0f,    "-C-"},
    {4,   "Fast1",     8,     0.0f,     1.5f,    "L-R"},
    {4,   "Weak2",     5,     8.0f,     2.0f,    "-C-"},
    {4,   "Weak1",     6,     14.0f,    1.0f,    "LCR"},
    {5,   "Weak2",     6,     0.0f,     1.5f,    "L--"},
    {5,   "Weak2",     6,     0.0f,     1.5f,    "--R"},
    {6,   "Norm2",     5,     0.0f,     2.5f,    "-C-"},
    {7,   "Weak2",     10,    0.0f,     1.6f,    "LCR"},
    {7,   "Fast1",     8,     10.0f,    0.9f,    "L-R"},
    {8,   "Norm2",     4,     0.0f,     3.0f,    "L--"},
    {8,   "Norm2",     4,     0.0f,     3.0f,    "--R"},
    {8,   "Weak1",     10,    12.0f,    0.8f,    "LCR"},
    {9,   "Weak2",     12,    0.0f,     1.4f,    "LCR"},
    {9,   "Weak2",     5,     10.0f,    2.0f,    "-C-"},
    {10,  "Norm1",     6,     0.0f,     2.0f,    "L--"},
    {10,  "Norm1",     6,     0.0f,     2.0f,    "--R"},
    {10,  "Fast1",     14,    12.0f,    0.8f,    "LCR"},
    {10,  "Weak2",     14,    26.0f,    0.9f,    "LCR"},
};

// Level 7: the centre drops straight down, but a vein of gold and crystal on the left pays the long way
constexpr CellRow kLevel07Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"X",      "D",      "D",      "G",      "D"},  // 1
    {"X",      "X",      "D",      "X",      "D"},  // 2
    {"C",      "D",      "D",      "X",      "D"},  // 3
    {"G",      "X",      "D",      "D",      "D"},  // 4
    {"G",      "(R1H)",  "D",      "X",      "D"},  // 5
    {"C",      "X",      "D",      "D",      "P"},  // 6
    {"D",      "D",      "D",      "M",      "X"},  // 7
    {"GS",     "X",      "D",      "D",      "D"},  // 8
    {"D",      "D",      "(R2N)",  "D",      "J"},  // 9
    {"C",      "D",      "G",      "D",      "D"},  // 10
    {"B",      "B",      "B",      "B",      "B"},  // 11
};
// Row 7 holds the longest pause: four Norm2 end at 3 x 4.0 = 12.0 s and Weak2 waits until 20.0, so
// the slow group has eight more seconds before company comes. On row 10 the opposite holds, as
// sixteen Fast1 run to 15 x 1.2 = 18.0 s and Weak2 joins at 16.0. Boss row 11 links 44 enemies in
// three groups: Norm1 ends at 22.0 s, two seconds after Weak2 starts, and Weak2 ends at 36.5,
// shortly before Fast1 runs from 38.0 to 48.5.
constexpr SpawnLine kLevel07Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Weak2",     14,    0.0f,     1.0f,    "LCR"},
    {5,   "Weak2",     8,     0.0f,     1.8f,    "L--"},
    {5,   "Weak2",     8,     0.0f,     1.8f,    "--R"},
    {6,   "Fast1",     12,    0.0f,     0.8f,    "LCR"},
    {6,   "Weak1",     10,    12.0f,    0.9f,    "LCR"},
    {7,   "Norm2",     4,     0.0f,     4.0f,    "L-R"},
    {7,   "Weak2",     12,    20.0f,    1.0f,    "LCR"},
    {8,   "Weak2",     8,     0.0f,     1.2f,    "LCR"},
    {8,   "Fast1",     10,    14.0f,    0.8f,    "L-R"},
    {9,   "Norm1",     8,     0.0f,     2.6f,    "L--"},
    {9,   "Norm1",     8,     0.0f,     2.6f,    "--R"},
    {10,  "Fast1",     16,    0.0f,     1.2f,    "LCR"},
    {10,  "Weak2",     12,    16.0f,    1.2f,    "-C-"},
    {11,  "Norm1",     12,    0.0f,     2.0f,    "LCR"},
    {11,  "Weak2",     16,    20.0f,    1.1f,    "LCR"},
    {11,  "Fast1",     16,    38.0f,    0.7f,    "L-R"},
};

// Level 8: armour arrives: a stone wall across row 6 has one gap, and the relic run weaves past three pieces
constexpr CellRow kLevel08Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"D",      "(R1H)",  "D",      "G",      "D"},  // 1
    {"D",      "X",      "D",      "G",      "C"},  // 2
    {"G",      "D",      "D",      "X",      "D"},  // 3
    {"D",      "X",      "D",      "D",      "GS"},  // 4
    {"C",      "D",      "D",      "D",      "D"},  // 5
    {"X",      "X",      "D",      "X",      "X"},  // 6
    {"D",      "(R2H)",  "D",      "P",      "D"},  // 7
    {"G",      "M",      "D",      "D",      "J"},  // 8
    {"D",      "X",      "D",      "X",      "D"},  // 9
    {"C",      "D",      "G",      "D",      "GS"},  // 10
    {"D",      "D",      "(R3S)",  "D",      "C"},  // 11
    {"B",      "B",      "B",      "B",      "B"},  // 12
};
// Armor1 first comes on row 6 as three enemies at 0, 4.0 and 8.0 s with no other group beside
// them; later rows mix it with other types. Boss row 12 has nine lines and 76 enemies. Its first
// half is spaced out, with bursts ending at 9.0, 20.5, 27.2 and 38.8 s, each before the next
// start. From 40.0 s the groups overlap: Armor1 runs to 49.0, Weak2 from 45.0 to 55.8, Norm1 from
// 52.0 to 62.5 and Fast1 from 60.0 to 70.5, so the pressure does not let up until the end.
constexpr SpawnLine kLevel08Spawns[] = {
    // row  enemy        count  start     every    lanes
    {3,   "Weak1",     6,     0.0f,     1.3f,    "L-R"},
    {3,   "Weak1",     6,     8.0f,     1.4f,    "-C-"},
    {4,   "Fast1",     5,     0.0f,     0.8f,    "LCR"},
    {4,   "Weak1",     6,     4.0f,     0.9f,    "LCR"},
    {5,   "Norm2",     5,     0.0f,     2.0f,    "L--"},
    {5,   "Norm2",     5,     0.0f,     2.0f,    "--R"},
    {6,   "Armor1",    3,     0.0f,     4.0f,    "-C-"},
    {7,   "Weak2",     13,    0.0f,     1.0f,    "LCR"},
    {7,   "Fast1",     13,    8.0f,     0.9f,    "L-R"},
    {8,   "Armor1",    3,     0.0f,     3.0f,    "L--"},
    {8,   "Armor1",    3,     0.0f,     3.0f,    "--R"},
    {8,   "Norm1",     6,     8.0f,     1.5f,    "LCR"},
    {9,   "Weak2",     8,     0.0f,     1.5f,    "LCR"},
    {9,   "Fast1",     10,    10.0f,    0.8f,    "-C-"},
    {10,  "Armor1",    4,     0.0f,     3.0f,    "-C-"},
    {10,  "Weak1",     14,    6.0f,     0.8f,    "LCR"},
    {11,  "Weak2",     10,    0.0f,     1.2f,    "L--"},
    {11,  "Weak2",     10,    0.0f,     1.2f,    "--R"},
    {12,  "Armor1",    4,     0.0f,     3.0f,    "L--"},
    {12,  "Armor1",    4,     0.0f,     3.0f,    "--R"},
    {12,  "Weak2",     8,     10.0f,    1.5f,    "LCR"},
    {12,  "Fast1",     10,    20.0f,    0.8f,    "L-R"},
    {12,  "Weak2",     12,    30.0f,    0.8f,    "LCR"},
    {12,  "Armor1",    4,     40.0f,    3.0f,    "-C-"},
    {12,  "Weak2",     10,    45.0f,    1.2f,    "LCR"},
    {12,  "Norm1",     8,     52.0f,    1.5f,    "L-R"},
    {12,  "Fast1",     16,    60.0f,    0.7f,    "LCR"},
};

// Level 9: two stone walls fork the shaft from row 4, gold left and crystal right, joining at the map
constexpr CellRow kLevel09Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"D",      "GS",     "X",      "G",      "D"},  // 1
    {"G",      "(R1H)",  "D",      "D",      "C"},  // 2
    {"D",      "X",      "GS",     "D",      "D"},  // 3
    {"G",      "D",      "X",      "D",      "C"},  // 4
    {"D",      "X",      "X",      "X",      "D"},  // 5
    {"G",      "(R2S)",  "D",      "D",      "C"},  // 6
    {"D",      "X",      "X",      "X",      "D"},  // 7
    {"D",      "D",      "M",      "D",      "D"},  // 8
    {"X",      "GS",     "D",      "P",      "X"},  // 9
    {"D",      "D",      "X",      "D",      "D"},  // 10
    {"J",      "D",      "G",      "D",      "CS"},  // 11
    {"B",      "B",      "B",      "B",      "B"},  // 12
};
// Row 8 lists Norm1 twice because the two groups differ in lanes and pace: six on -C- from 10.0 to
// 17.5 s, and three on L-R from 16.0 to 24.0 s. Merging them would lose one of the two intervals.
// On boss row 12 the Norm2 pair ends at 5 x 2.2 = 11.0 s, Armor1 at 24.0 and Fast1 at 34.1. Weak2
// then waits until 43.0, a pause of 8.9 s, the longest in this wave, and closes it at 43.0 + 13 x
// 0.8 = 53.4 s.
constexpr SpawnLine kLevel09Spawns[] = {
    // row  enemy        count  start     every    lanes
    {3,   "Weak1",     11,    0.0f,     1.2f,    "LCR"},
    {3,   "Weak2",     5,     8.0f,     2.0f,    "-C-"},
    {4,   "Weak2",     8,     0.0f,     1.8f,    "L--"},
    {4,   "Weak2",     8,     0.0f,     1.8f,    "--R"},
    {5,   "Norm1",     6,     0.0f,     1.8f,    "LCR"},
    {5,   "Weak1",     10,    10.0f,    1.0f,    "L-R"},
    {6,   "Armor1",    3,     0.0f,     4.0f,    "-C-"},
    {6,   "Fast1",     8,     8.0f,     0.9f,    "LCR"},
    {7,   "Norm2",     5,     0.0f,     3.0f,    "L--"},
    {7,   "Norm2",     5,     0.0f,     3.0f,    "--R"},
    {8,   "Weak2",     8,     0.0f,     1.4f,    "LCR"},
    {8,   "Norm1",     6,     10.0f,    1.5f,    "-C-"},
    {8,   "Norm1",     3,     16.0f,    4.0f,    "L-R"},
    {9,   "Fast1",     12,    0.0f,     1.1f,    "LCR"},
    {9,   "Norm2",     6,     10.0f,    1.6f,    "LCR"},
    {10,  "Armor1",    3,     0.0f,     3.0f,    "L--"},
    {10,  "Armor1",    3,     0.0f,     3.0f,    "--R"},
    {10,  "Weak1",     10,    8.0f,     0.8f,    "LCR"},
    {11,  "Weak2",     10,    0.0f,     1.3f,    "LCR"},
    {11,  "Fast1",     12,    12.0f,    0.8f,    "L-R"},
    {12,  "Norm2",     6,     0.0f,     2.2f,    "L--"},
    {12,  "Norm2",     6,     0.0f,     2.2f,    "--R"},
    {12,  "Armor1",    4,     15.0f,    3.0f,    "-C-"},
    {12,  "Fast1",     14,    25.0f,    0.7f,    "LCR"},
    {12,  "Weak2",     14,    43.0f,    0.8f,    "LCR"},
};

// Level 10: the number piece lies beside the entry, so greed swells every wave; tough ones first come alone
constexpr CellRow kLevel10Rows[] = {
    {"D",      "(R1N)",  "D",      "D",      "X"},  // 0
    {"D",      "X",      "D",      "G",      "D"},  // 1
    {"C",      "D",      "G",      "X",      "D"},  // 2
    {"D",      "X",      "G",      "D",      "D"},  // 3
    {"G",      "D",      "X",      "D",      "C"},  // 4
    {"D",      "D",      "D",      "X",      "D"},  // 5
    {"X",      "GS",     "D",      "D",      "P"},  // 6
    {"D",      "D",      "X",      "D",      "D"},  // 7
    {"C",      "X",      "D",      "G",      "X"},  // 8
    {"D",      "D",      "D",      "D",      "D"},  // 9
    {"J",      "(R2H)",  "D",      "X",      "G"},  // 10
    {"D",      "D",      "G",      "D",      "D"},  // 11
    {"M",      "D",      "X",      "CS",     "D"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
// On row 10 three Norm1 lines share the interval 1.5 but not the start, so the middle one leads:
// -C- sends at 0, 1.5, 3.0 and on to 7.5 s, the outer two at 0.5, 2.0, 3.5 and on to 8.0 s. Tough1
// has a count of 1 on each of its lines, so its interval of 6.0 separates nothing until the count
// is raised. The final wave on row 13 sends 70 enemies, and its last Weak2 comes at 56.25 + 16 x
// 0.75 = 68.25 s.
constexpr SpawnLine kLevel10Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Weak1",     16,    0.0f,     1.2f,    "LCR"},
    {4,   "Weak2",     6,     10.0f,    1.6f,    "-C-"},
    {5,   "Weak2",     12,    0.0f,     1.2f,    "L--"},
    {5,   "Weak2",     12,    0.0f,     1.2f,    "--R"},
    {6,   "Weak2",     12,    0.0f,     1.4f,    "LCR"},
    {6,   "Armor1",    3,     10.0f,    4.0f,    "-C-"},
    {7,   "Tough1",    1,     0.0f,     6.0f,    "-C-"},
    {8,   "Weak2",     8,     0.0f,     1.6f,    "L--"},
    {8,   "Weak2",     8,     0.0f,     1.6f,    "--R"},
    {8,   "Fast1",     14,    10.0f,    1.1f,    "LCR"},
    {9,   "Armor1",    6,     0.0f,     4.0f,    "L-R"},
    {10,  "Norm1",     6,     0.0f,     1.5f,    "-C-"},
    {10,  "Norm1",     6,     0.5f,     1.5f,    "L--"},
    {10,  "Norm1",     6,     0.5f,     1.5f,    "--R"},
    {10,  "Tough1",    1,     10.0f,    6.0f,    "-C-"},
    {11,  "Fast1",     16,    0.0f,     1.1f,    "LCR"},
    {11,  "Armor1",    5,     10.0f,    3.0f,    "L--"},
    {11,  "Armor1",    5,     10.0f,    3.0f,    "--R"},
    {12,  "Weak2",     14,    0.0f,     1.2f,    "LCR"},
    {12,  "Weak1",     22,    12.0f,    0.7f,    "LCR"},
    {13,  "Tough1",    1,     0.0f,     6.0f,    "-C-"},
    {13,  "Armor1",    4,     8.0f,     3.0f,    "L--"},
    {13,  "Armor1",    4,     8.0f,     3.0f,    "--R"},
    {13,  "Norm1",     14,    18.0f,    1.2f,    "LCR"},
    {13,  "Fast1",     18,    30.0f,    0.7f,    "L-R"},
    {13,  "Norm1",     12,    42.0f,    1.0f,    "LCR"},
    {13,  "Weak2",     17,    56.25f,   0.75f,   "LCR"},
};

// Position decides the level number: the entry at index 0 is level 1 and the one at index 9 is
// level 10, so a table inserted, dropped or moved here renumbers those after it. Nothing in a
// table states its own number, and a wrong order would go unnoticed by the compiler. Each entry
// holds two spans, which do not copy; they stay valid because the constexpr arrays above have
// static storage. Their lengths come from the arrays, so an added row or group needs no count
// changed here.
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

// Level 7 becomes index 7 - 1 = 6 and so reaches kLevel07Rows and kLevel07Spawns. Numbers 0 and 11
// give the indices -1 and 10, which fail the range test and return the definition with no table
// written into it. Each call copies from the constant tables, so changes made to one returned
// definition do not reach the next.
LevelDefinition GetLevel_00(int levelNumber) {
    // The 1 must equal the level of the first entry in kChapter, since it is the offset subtracted
    // from the number.
    return BuildFromChapter(levelNumber, 1, kChapter);
}

}  // namespace Mox::Common::LevelDefinitions
