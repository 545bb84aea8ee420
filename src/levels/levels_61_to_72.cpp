/*
 * Supplies levels 61 to 72 as constant tables and builds one of them on request. Control enters at
 * GetBonusLevel_01, which passes the wanted number, the chapter's first number and kChapter to
 * BuildFromChapter; kChapter pairs a shaft with its spawn groups for twelve levels in number
 * order. Within a pair the spawn groups refer to shaft rows by index from 0, so the two halves
 * have to be edited together. The tables are constexpr with static storage in an unnamed
 * namespace, so they are never written, stay valid for the whole run and cannot clash with another
 * file's kChapter.
 */
#include "levels/level_definitions.h"
#include "levels/level_table.h"

// The bonus chapter after the campaign: the fastest and heaviest enemies, and the destroyers.
// Each level is its shaft, top row first, and its spawn groups in the order they are appended;
// a group's row is the row whose digging releases it, and the boss row's groups are the final wave.

namespace Mox::Common::LevelDefinitions {

namespace {

// clang-format off
// Level 61: riches in every row and no stone at all; lightning elementals and the fastest runners.
constexpr CellRow kLevel61Rows[] = {
    {"L",      "L",      "D",      "D",      "GS"},  // 0
    {"CS",     "D",      "D",      "CS",     "D"},  // 1
    {"GS",     "D",      "GS",     "D",      "GS"},  // 2
    {"D",      "CS",     "D",      "GS",     "D"},  // 3
    {"D",      "D",      "P",      "D",      "CS"},  // 4
    {"CS",     "GS",     "D",      "GS",     "D"},  // 5
    {"D",      "D",      "D",      "D",      "GS"},  // 6
    {"GS",     "P",      "(R1H)",  "CS",     "JS"},  // 7
    {"D",      "GS",     "M",      "D",      "D"},  // 8
    {"P",      "(R2G)",  "JS",     "(R3S)",  "P"},  // 9
    {"B",      "B",      "B",      "B",      "B"},  // 10
};
constexpr SpawnLine kLevel61Spawns[] = {
    // row  enemy        count  start     every    lanes
    {5,   "Fast3",     3,     0.0f,     14.0f,   "-C-"},
    {5,   "Fast3",     3,     1.0f,     14.0f,   "L--"},
    {5,   "Fast3",     3,     1.0f,     14.0f,   "--R"},
    {5,   "Fast2",     4,     2.0f,     1.0f,    "-C-"},
    {5,   "Fast2",     4,     16.0f,    1.0f,    "-C-"},
    {5,   "Fast2",     4,     30.0f,    1.0f,    "-C-"},
    {6,   "LE1",       3,     0.0f,     7.5f,    "-C-"},
    {6,   "LE1",       3,     0.4f,     7.5f,    "L--"},
    {6,   "LE1",       3,     0.4f,     7.5f,    "--R"},
    {6,   "LE1",       3,     1.2f,     7.5f,    "L--"},
    {6,   "LE1",       3,     1.2f,     7.5f,    "--R"},
    {7,   "Fast4",     7,     0.0f,     1.0f,    "LCR"},
    {7,   "Fast4",     7,     15.0f,    1.0f,    "LCR"},
    {8,   "EE1",       2,     2.0f,     10.0f,   "-C-"},
    {8,   "Tough3",    5,     0.0f,     6.0f,    "L-R"},
    {9,   "Fast4",     9,     0.0f,     0.6f,    "L-R"},
    {9,   "Fast4",     9,     14.0f,    0.6f,    "L-R"},
    {10,  "LE1",       5,     10.0f,    11.0f,   "-C-"},
    {10,  "LE1",       5,     10.8f,    11.0f,   "-C-"},
    {10,  "LE1",       5,     10.4f,    11.0f,   "L--"},
    {10,  "LE1",       5,     10.4f,    11.0f,   "--R"},
    {10,  "LE1",       5,     11.2f,    11.0f,   "L--"},
    {10,  "LE1",       5,     11.2f,    11.0f,   "--R"},
    {10,  "Fast4",     6,     13.0f,    0.8f,    "LCR"},
    {10,  "Fast4",     7,     25.0f,    0.8f,    "LCR"},
    {10,  "Fast4",     8,     37.0f,    0.7f,    "LCR"},
    {10,  "Fast4",     9,     49.0f,    0.7f,    "LCR"},
    {10,  "Fast4",     10,    61.0f,    0.6f,    "LCR"},
    {10,  "Tough3",    6,     0.0f,     4.0f,    "L-R"},
};

// Level 62: crystal country: small crystals cap the old tunnel stubs, so every gallery pays at both ends
constexpr CellRow kLevel62Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"D",      "D",      "D",      "X",      "CS"},  // 1
    {"G",      "X",      "D",      "(T)",    "(T^"},  // 2
    {"D",      "X",      "D",      "(T)",    "(T_"},  // 3
    {"C",      "D",      "D",      "X",      "CS"},  // 4
    {"T^)",    "(T_",    "D",      "D",      "G"},  // 5
    {"X",      "GS",     "GS",     "D",      "D"},  // 6
    {"D",      "CS",     "(R1H^",  "D",      "D"},  // 7
    {"D",      "D",      "D",      "D",      "D"},  // 8
    {"D",      "P",      "D",      "(T)",    "(T_"},  // 9
    {"M",      "D",      "X",      "X",      "CS"},  // 10
    {"G",      "CS",     "(R2G)",  "C",      "CS"},  // 11
    {"D",      "D",      "C",      "(T)",    "(T^"},  // 12
    {"P",      "(R3H)",  "J",      "D",      "P"},  // 13
    {"B",      "B",      "B",      "B",      "B"},  // 14
};
// Several rows lay a short burst over a longer group. On row 9 six Tough1 are due 5.0 apart up to
// 25.0, and five Norm1 from 3.6 to 5.6 close around the second of them; on row 12 a Norm1 burst
// from 4.8 to 6.8 falls wholly inside the Fast4 stream, which runs to 9.2. Row 13 stacks three
// groups at 0.0, 3.6 and 7.2, of which Armor3 is done at 15.0 and Tough3 goes on to 40.0. The boss
// row ends with Tough3 at 6.0 + 15 * 2.8 = 48.0, not with the Fast4 listed last.
constexpr SpawnLine kLevel62Spawns[] = {
    // row  enemy        count  start     every    lanes
    {5,   "Weak2",     3,     0.0f,     0.5f,    "LCR"},
    {5,   "Weak2",     3,     6.0f,     0.4f,    "L-R"},
    {6,   "Fast1",     4,     0.0f,     0.4f,    "LCR"},
    {7,   "Norm1",     6,     0.0f,     0.6f,    "LCR"},
    {7,   "Weak2",     2,     4.8f,     0.4f,    "LCR"},
    {8,   "Norm2",     8,     0.0f,     0.6f,    "LCR"},
    {9,   "Tough1",    6,     0.0f,     5.0f,    "-C-"},
    {9,   "Norm1",     5,     3.6f,     0.5f,    "LCR"},
    {10,  "Norm3",     8,     0.0f,     1.5f,    "L--"},
    {10,  "Norm3",     8,     0.0f,     1.5f,    "--R"},
    {11,  "Tough2",    8,     0.0f,     2.5f,    "-C-"},
    {11,  "Norm2",     10,    3.6f,     0.5f,    "LCR"},
    {12,  "Fast4",     24,    0.0f,     0.4f,    "LCR"},
    {12,  "Norm1",     5,     4.8f,     0.5f,    "L-R"},
    {13,  "Tough3",    6,     0.0f,     8.0f,    "-C-"},
    {13,  "Armor3",    20,    3.6f,     0.6f,    "L-R"},
    {13,  "Tough2",    6,     7.2f,     6.0f,    "LCR"},
    {14,  "EE1",       8,     0.0f,     2.0f,    "-C-"},
    {14,  "Tough3",    16,    6.0f,     2.8f,    "LCR"},
    {14,  "Fast4",     24,    20.0f,    0.4f,    "L-R"},
};

// Level 63: no stone at all: twenty old tunnel stubs stand in staggered files down both walls as pillars
// to build around; once the map is found each one is a short cut into the deposit beside it
constexpr CellRow kLevel63Rows[] = {
    {"T)_",    "D",      "D",      "J",      "D"},  // 0
    {"CS",     "T^_",    "D",      "D",      "(T_"},  // 1
    {"T^)",    "D",      "D",      "(R1S)",  "CS"},  // 2
    {"D",      "(T)",    "G",      "D",      "T^_"},  // 3
    {"T)_",    "D",      "(T)",    "GS",     "D"},  // 4
    {"P",      "D",      "D",      "CS",     "(T^"},  // 5
    {"T^)",    "D",      "D",      "(T)",    "D"},  // 6
    {"D",      "GS",     "D",      "JS",     "(T_"},  // 7
    {"D",      "D",      "(R2S)",  "D",      "GS"},  // 8
    {"T^)",    "D",      "D",      "D",      "T^_"},  // 9
    {"P",      "(T)",    "M",      "D",      "C"},  // 10
    {"D",      "D",      "D",      "C",      "(T^"},  // 11
    {"D",      "T_)",    "G",      "(R3N)",  "CS"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
// Row 4 joins two groups into one stream: ten units 1.0 apart end at 9.0 and the next ten start at
// 10.0, so the beat is kept while the spacing drops to 0.9. Row 5 instead lays its second group on
// top, and as its start of 8.0 is a multiple of the shared 2.0 spacing, its units fall due
// together with the first group's until 26.0. The boss row is listed out of time order: EE1 heads
// it but waits for 48.0, while LE1 opens at 0.0. The last unit is the second EE1, due at 68.0.
constexpr SpawnLine kLevel63Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Weak2",     10,    0.0f,     1.0f,    "LCR"},
    {4,   "Weak2",     10,    10.0f,    0.9f,    "LCR"},
    {5,   "Fast2",     15,    0.0f,     2.0f,    "LCR"},
    {5,   "Fast2",     10,    8.0f,     2.0f,    "L-R"},
    {6,   "IE1",       2,     0.0f,     8.0f,    "LCR"},
    {7,   "LE1",       3,     0.0f,     6.0f,    "LCR"},
    {7,   "Fast2",     20,    20.0f,    1.6f,    "LCR"},
    {8,   "Norm2",     20,    0.0f,     2.0f,    "LCR"},
    {8,   "IE1",       5,     8.0f,     6.0f,    "LCR"},
    {9,   "Ghost1",    10,    0.0f,     2.0f,    "L--"},
    {9,   "Ghost1",    10,    0.0f,     2.0f,    "--R"},
    {10,  "FE1",       2,     0.0f,     8.0f,    "-C-"},
    {10,  "Norm2",     17,    6.0f,     1.0f,    "LCR"},
    {10,  "Fast2",     4,     12.0f,    1.2f,    "LCR"},
    {11,  "Armor2",    2,     0.0f,     3.0f,    "L-R"},
    {11,  "Armor2",    2,     6.0f,     2.0f,    "LCR"},
    {11,  "FE1",       2,     12.0f,    6.0f,    "-C-"},
    {12,  "EE1",       2,     0.0f,     14.0f,   "-C-"},
    {12,  "Armor3",    2,     6.0f,     3.0f,    "L-R"},
    {12,  "IE1",       2,     12.0f,    6.0f,    "LCR"},
    {13,  "EE1",       2,     48.0f,    20.0f,   "-C-"},
    {13,  "FE1",       10,    3.0f,     4.0f,    "L--"},
    {13,  "IE1",       10,    6.0f,     4.0f,    "--R"},
    {13,  "LE1",       4,     0.0f,     6.0f,    "LCR"},
    {13,  "LE1",       2,     30.0f,    8.0f,    "-C-"},
    {13,  "LE1",       4,     40.0f,    6.0f,    "L-R"},
    {13,  "IE1",       2,     48.0f,    6.0f,    "LCR"},
};

// Level 64: four health pieces in a square below the surface; the map comes late, but they harden it all
constexpr CellRow kLevel64Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"D",      "G",      "D",      "GS",     "D"},  // 1
    {"D",      "X",      "D",      "X",      "X"},  // 2
    {"C",      "(R1H)",  "D",      "(R2H)",  "GS"},  // 3
    {"D",      "(R3H)",  "G",      "(R4H)",  "D"},  // 4
    {"D",      "D",      "D",      "D",      "D"},  // 5
    {"GS",     "D",      "D",      "X",      "C"},  // 6
    {"D",      "GS",     "(T)",    "CS",     "D"},  // 7
    {"X",      "D",      "X",      "G",      "D"},  // 8
    {"D",      "D",      "D",      "X",      "M"},  // 9
    {"C",      "X",      "D",      "D",      "D"},  // 10
    {"D",      "D",      "G",      "(T)",    "GS"},  // 11
    {"D",      "J",      "X",      "X",      "D"},  // 12
    {"D",      "P",      "X",      "D",      "CS"},  // 13
    {"D",      "D",      "X",      "JS",     "D"},  // 14
    {"B",      "B",      "B",      "B",      "B"},  // 15
};
constexpr SpawnLine kLevel64Spawns[] = {
    // row  enemy        count  start     every    lanes
    {5,   "Weak2",     6,     0.0f,     1.0f,    "L--"},
    {5,   "Weak2",     6,     0.0f,     1.0f,    "--R"},
    {6,   "Fast1",     10,    0.0f,     0.8f,    "LCR"},
    {6,   "Weak2",     1,     10.0f,    0.8f,    "LCR"},
    {7,   "Fast2",     12,    0.0f,     0.8f,    "LCR"},
    {7,   "Fast1",     8,     10.0f,    0.7f,    "L-R"},
    {8,   "Norm1",     10,    0.0f,     1.2f,    "L--"},
    {8,   "Norm1",     10,    0.0f,     1.2f,    "--R"},
    {8,   "Fast2",     8,     10.0f,    0.7f,    "LCR"},
    {9,   "Fast3",     10,    0.0f,     0.8f,    "LCR"},
    {9,   "Norm1",     8,     8.0f,     1.0f,    "LCR"},
    {10,  "Norm2",     7,     0.0f,     1.2f,    "LCR"},
    {10,  "Fast4",     3,     8.0f,     1.5f,    "-C-"},
    {11,  "Norm3",     10,    0.0f,     1.5f,    "LCR"},
    {11,  "Norm2",     12,    8.0f,     1.0f,    "L-R"},
    {12,  "Taunt2",    2,     0.0f,     15.0f,   "-C-"},
    {12,  "Fast2",     10,    6.0f,     0.7f,    "LCR"},
    {13,  "Taunt1",    2,     0.0f,     15.0f,   "-C-"},
    {13,  "Fast1",     6,     5.0f,     0.7f,    "LCR"},
    {13,  "Norm1",     7,     10.0f,    1.0f,    "L-R"},
    {14,  "Norm2",     8,     0.0f,     1.0f,    "LCR"},
    {14,  "Tough3",    2,     1.5f,     20.0f,   "L--"},
    {14,  "Tough3",    2,     3.0f,     20.0f,   "--R"},
    {15,  "Taunt1",    2,     0.0f,     15.0f,   "-C-"},
    {15,  "Tough3",    2,     1.5f,     20.0f,   "L--"},
    {15,  "Tough3",    2,     3.0f,     20.0f,   "--R"},
    {15,  "Fast4",     8,     10.0f,    0.8f,    "LCR"},
    {15,  "Taunt1",    2,     20.0f,    15.0f,   "-C-"},
    {15,  "Fast4",     8,     25.0f,    0.8f,    "LCR"},
    {15,  "Fast4",     8,     30.0f,    0.5f,    "LCR"},
    {15,  "Fast4",     12,    40.0f,    0.8f,    "LCR"},
    {15,  "Taunt1",    2,     45.0f,    15.0f,   "L-R"},
    {15,  "Tough3",    6,     52.0f,    7.0f,    "LCR"},
};

// Level 65: the first ogres march alone on row 9, and every old gallery ends at a small fortune
constexpr CellRow kLevel65Rows[] = {
    {"L",      "D",      "D",      "D",      "L"},  // 0
    {"X",      "CS",     "D",      "D",      "X"},  // 1
    {"D",      "R1S^)",  "D",      "G",      "D"},  // 2
    {"GS",     "D",      "D",      "(T)",    "(T_"},  // 3
    {"T^)",    "C",      "D",      "D",      "CS"},  // 4
    {"L",      "D",      "X",      "D",      "D"},  // 5
    {"X",      "D",      "D",      "R2G)_",  "G"},  // 6
    {"D",      "GS",     "L",      "C",      "D"},  // 7
    {"T)_",    "G",      "D",      "D",      "X"},  // 8
    {"T^)",    "P",      "D",      "X",      "D"},  // 9
    {"D",      "D",      "(R3N)",  "P",      "L"},  // 10
    {"D",      "M",      "D",      "D",      "GS"},  // 11
    {"D",      "D",      "D",      "JS",     "(T^"},  // 12
    {"JS",     "(T)",    "(T)",    "C",      "D"},  // 13
    {"B",      "B",      "B",      "B",      "B"},  // 14
};
// Row 9 releases one group only, four Ogre1 in the centre at 0, 10, 20 and 30, and any group added
// to that row would end their lone march. On the boss row two Ogre1 groups overlap, 0.0 to 36.0 in
// the centre and 25.0 to 65.0 outside, and together they leave no break longer than 12.0 up to
// 65.0. Fast4 bursts start at 5, 15, 30, 45, 55 and 68, the 55.0 one written as two lines for the
// outer lanes. The last burst ends the wave at 68.0 + 11 * 0.4 = 72.4.
constexpr SpawnLine kLevel65Spawns[] = {
    // row  enemy        count  start     every    lanes
    {5,   "Weak2",     3,     0.0f,     1.0f,    "LCR"},
    {5,   "Weak2",     4,     10.0f,    0.9f,    "LCR"},
    {6,   "Norm1",     5,     0.0f,     1.2f,    "L--"},
    {6,   "Norm1",     5,     0.0f,     1.2f,    "--R"},
    {7,   "Fast1",     8,     0.0f,     0.8f,    "LCR"},
    {7,   "Weak2",     4,     10.0f,    1.0f,    "LCR"},
    {8,   "Fast2",     10,    0.0f,     0.7f,    "LCR"},
    {8,   "Fast1",     6,     10.0f,    0.7f,    "L-R"},
    {9,   "Ogre1",     4,     0.0f,     10.0f,   "-C-"},
    {10,  "Tough1",    6,     0.0f,     5.0f,    "-C-"},
    {10,  "Fast2",     6,     8.0f,     0.7f,    "LCR"},
    {11,  "Fast3",     10,    0.0f,     0.7f,    "LCR"},
    {11,  "Tough2",    5,     10.0f,    5.0f,    "-C-"},
    {12,  "LE1",       3,     0.0f,     8.0f,    "-C-"},
    {12,  "Fast1",     4,     6.0f,     0.7f,    "LCR"},
    {13,  "Ogre1",     3,     0.0f,     10.0f,   "L--"},
    {13,  "Ogre1",     3,     0.0f,     10.0f,   "--R"},
    {13,  "Fast3",     10,    8.0f,     0.7f,    "LCR"},
    {13,  "Tough2",    5,     14.0f,    5.0f,    "L-R"},
    {14,  "Ogre1",     4,     0.0f,     12.0f,   "-C-"},
    {14,  "Fast4",     12,    5.0f,     0.5f,    "LCR"},
    {14,  "LE1",       3,     10.0f,    6.0f,    "LCR"},
    {14,  "Fast4",     8,     15.0f,    0.5f,    "LCR"},
    {14,  "Ogre1",     5,     25.0f,    10.0f,   "L-R"},
    {14,  "Fast4",     8,     30.0f,    0.5f,    "LCR"},
    {14,  "LE1",       3,     40.0f,    6.0f,    "L-R"},
    {14,  "Fast4",     10,    45.0f,    0.5f,    "LCR"},
    {14,  "Fast4",     10,    55.0f,    0.4f,    "L--"},
    {14,  "Fast4",     10,    55.0f,    0.4f,    "--R"},
    {14,  "Fast4",     12,    68.0f,    0.4f,    "LCR"},
};

// Level 66: relic pieces open upwards like trapdoors; the elementals come one kind at a time, then mix
constexpr CellRow kLevel66Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"D",      "GS",     "D",      "X",      "G"},  // 1
    {"X",      "GS",     "D",      "G",      "D"},  // 2
    {"G",      "D",      "X",      "GS",     "X"},  // 3
    {"D",      "(T_",    "D",      "D",      "GS"},  // 4
    {"D",      "R1N^)",  "GS",     "X",      "D"},  // 5
    {"D",      "D",      "D",      "D",      "D"},  // 6
    {"D",      "X",      "^R2G)",  "(T_",    "D"},  // 7
    {"D",      "D",      "X",      "P",      "D"},  // 8
    {"T^)",    "CS",     "D",      "X",      "D"},  // 9
    {"D",      "D",      "X",      "J",      "D"},  // 10
    {"X",      "D",      "D",      "R3N^)",  "CS"},  // 11
    {"X",      "D",      "D",      "D",      "D"},  // 12
    {"D",      "D",      "M",      "D",      "D"},  // 13
    {"CS",     "X",      "D",      "D",      "D"},  // 14
    {"D",      "G",      "(R4H)",  "C",      "D"},  // 15
    {"B",      "B",      "B",      "B",      "B"},  // 16
};
// New kinds are brought in by depth, IE1 on row 5, LE1 on 10, FE1 on 11 and EE1 on 12, and row 14
// is the first to hold three of them, so a group moved upwards can break the sequence. The longest
// groups lie above the boss row: on row 13 LE1 has 20 units 8.0 apart from 10.0 and ends at 162.0,
// against 60.0 for the last Ogre1 of row 16. On row 10 the first line is not the first to start:
// Tough3 waits for 20.0, while LE1 starts at 0.0 and Split3 at 12.0.
constexpr SpawnLine kLevel66Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Split2",    9,     0.0f,     6.0f,    "LCR"},
    {5,   "IE1",       2,     0.0f,     12.0f,   "LCR"},
    {6,   "Split2",    9,     0.0f,     8.0f,    "LCR"},
    {7,   "IE1",       2,     0.0f,     12.0f,   "LCR"},
    {8,   "IE1",       3,     0.0f,     8.0f,    "L-R"},
    {9,   "Ogre1",     2,     0.0f,     30.0f,   "-C-"},
    {9,   "Split3",    2,     25.0f,    16.0f,   "LCR"},
    {10,  "Tough3",    2,     20.0f,    30.0f,   "-C-"},
    {10,  "LE1",       4,     0.0f,     8.0f,    "LCR"},
    {10,  "Split3",    2,     12.0f,    12.0f,   "LCR"},
    {11,  "FE1",       4,     0.0f,     8.0f,    "LCR"},
    {11,  "Ogre1",     2,     10.0f,    12.0f,   "L-R"},
    {12,  "EE1",       2,     0.0f,     25.0f,   "LCR"},
    {12,  "Split3",    2,     8.0f,     6.0f,    "LCR"},
    {13,  "IE1",       3,     0.0f,     6.0f,    "L--"},
    {13,  "IE1",       3,     0.0f,     6.0f,    "--R"},
    {13,  "LE1",       20,    10.0f,    8.0f,    "LCR"},
    {14,  "FE1",       6,     0.0f,     6.0f,    "LCR"},
    {14,  "EE1",       2,     6.0f,     12.0f,   "L-R"},
    {14,  "LE1",       16,    12.0f,    4.0f,    "LCR"},
    {15,  "LE1",       24,    0.0f,     6.0f,    "LCR"},
    {15,  "Tough3",    3,     8.0f,     5.0f,    "-C-"},
    {16,  "Ogre1",     5,     0.0f,     15.0f,   "-C-"},
    {16,  "Fast4",     16,    20.0f,    0.5f,    "LCR"},
    {16,  "Fast4",     16,    48.0f,    0.5f,    "L-R"},
};

// Level 67: a quiet walk between lava walls, both relics at the top, then four waves break in at row 12
constexpr CellRow kLevel67Rows[] = {
    {"L",      "D",      "D",      "D",      "L"},  // 0
    {"D",      "D",      "D",      "G",      "L"},  // 1
    {"L",      "X",      "D",      "D",      "L"},  // 2
    {"_R2H)",  "(R1N)",  "C",      "D",      "X"},  // 3
    {"C",      "D",      "D",      "X",      "L"},  // 4
    {"L",      "D",      "D",      "D",      "L"},  // 5
    {"L",      "X",      "D",      "CS",     "L"},  // 6
    {"D",      "D",      "D",      "D",      "X"},  // 7
    {"L",      "G",      "D",      "D",      "L"},  // 8
    {"X",      "D",      "D",      "D",      "D"},  // 9
    {"L",      "D",      "X",      "C",      "L"},  // 10
    {"D",      "G",      "D",      "D",      "X"},  // 11
    {"D",      "CS",     "D",      "J",      "D"},  // 12
    {"D",      "D",      "D",      "D",      "D"},  // 13
    {"GS",     "M",      "D",      "D",      "D"},  // 14
    {"B",      "B",      "B",      "B",      "B"},  // 15
};
// Rows 0 to 11 have no group, so nothing is released before row 12, and each row from there down
// carries seven or more groups. On row 12 each new enemy starts before the one ahead of it has
// ended: Weak2 runs to 18.0 and Fast1 starts at 8.0, Armor1 runs to 36.0 and Tough1 starts at
// 32.0, so there is no pause between them. A shorter group there can open one. On the boss row 17
// Ogre1 start at 80.0 and end at 80.0 + 16 * 7.0 = 192.0, more than half of the wave.
constexpr SpawnLine kLevel67Spawns[] = {
    // row  enemy        count  start     every    lanes
    {12,  "Weak2",     19,    0.0f,     1.0f,    "LCR"},
    {12,  "Fast1",     12,    8.0f,     0.8f,    "LCR"},
    {12,  "Norm1",     10,    16.0f,    1.2f,    "L--"},
    {12,  "Norm1",     10,    16.0f,    1.2f,    "--R"},
    {12,  "Armor1",    6,     26.0f,    2.0f,    "-C-"},
    {12,  "Tough1",    4,     32.0f,    4.0f,    "-C-"},
    {12,  "Fast2",     16,    38.0f,    0.7f,    "LCR"},
    {12,  "Norm2",     10,    46.0f,    1.2f,    "LCR"},
    {13,  "Armor2",    2,     0.0f,     2.5f,    "L--"},
    {13,  "Armor2",    2,     0.0f,     2.5f,    "--R"},
    {13,  "Tough2",    2,     6.0f,     4.0f,    "-C-"},
    {13,  "Fast3",     8,     12.0f,    0.7f,    "LCR"},
    {13,  "Norm3",     4,     20.0f,    1.2f,    "LCR"},
    {13,  "Weak2",     14,    28.0f,    0.8f,    "LCR"},
    {13,  "Fast1",     22,    36.0f,    0.7f,    "LCR"},
    {13,  "Norm1",     18,    44.0f,    1.0f,    "L-R"},
    {14,  "EE1",       2,     0.0f,     8.0f,    "-C-"},
    {14,  "Ogre1",     2,     10.0f,    12.0f,   "-C-"},
    {14,  "Fast4",     8,     20.0f,    1.0f,    "LCR"},
    {14,  "Norm2",     10,    28.0f,    1.0f,    "LCR"},
    {14,  "Armor1",    6,     36.0f,    2.0f,    "L-R"},
    {14,  "Fast2",     16,    44.0f,    1.0f,    "LCR"},
    {14,  "Tough1",    4,     52.0f,    4.0f,    "L-R"},
    {14,  "Norm3",     8,     60.0f,    1.0f,    "LCR"},
    {15,  "Spawn2",    2,     0.0f,     15.0f,   "-C-"},
    {15,  "Tough3",    5,     10.0f,    6.0f,    "LCR"},
    {15,  "Fast4",     24,    20.0f,    0.5f,    "LCR"},
    {15,  "Taunt2",    2,     30.0f,    15.0f,   "L-R"},
    {15,  "Taunt2",    2,     60.0f,    15.0f,   "L--"},
    {15,  "Taunt2",    2,     60.0f,    15.0f,   "--R"},
    {15,  "Ogre1",     17,    80.0f,    7.0f,    "LCR"},
};

// Level 68: two lava pools guard the middle, and the first destroyer walks down row 10 all alone
constexpr CellRow kLevel68Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"D",      "GS",     "D",      "X",      "X"},  // 1
    {"X",      "D",      "D",      "D",      "CS"},  // 2
    {"C",      "(R1S)",  "D",      "X",      "X"},  // 3
    {"D",      "D",      "D",      "GS",     "P"},  // 4
    {"L",      "D",      "D",      "D",      "L"},  // 5
    {"G",      "D",      "D",      "(R2H)",  "P"},  // 6
    {"D",      "GS",     "L",      "D",      "G"},  // 7
    {"D",      "T^_",    "D",      "C",      "X"},  // 8
    {"D",      "CS",     "D",      "X",      "G"},  // 9
    {"L",      "D",      "D",      "GS",     "D"},  // 10
    {"D",      "X",      "T^_",    "D",      "M"},  // 11
    {"J",      "D",      "G",      "(R3S)",  "C"},  // 12
    {"D",      "X",      "L",      "CS",     "D"},  // 13
    {"B",      "B",      "B",      "B",      "B"},  // 14
};
// Row 10 holds a single Destroy3 and no other line, and on row 12 the next one is due 12.0 ahead
// of its company. Their count of 1 leaves the spacing without effect; the boss row uses a count of
// 2 and a spacing of 50.0 for units at 0.0 and 50.0. On that row the second line decides the end:
// Tough3 has only six units but 30.0 between them, so it lasts from 10.0 to 160.0 and outlives the
// Ogre1 group that starts at 80.0 and ends at 155.0. One unit more adds 30.0 to the wave.
constexpr SpawnLine kLevel68Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Fast1",     8,     0.0f,     0.8f,    "LCR"},
    {5,   "Norm1",     10,    0.0f,     1.2f,    "LCR"},
    {5,   "Fast1",     5,     10.0f,    0.7f,    "L-R"},
    {6,   "Norm2",     12,    0.0f,     1.2f,    "LCR"},
    {7,   "Fast2",     12,    0.0f,     0.7f,    "LCR"},
    {7,   "Norm2",     12,    10.0f,    1.0f,    "L-R"},
    {8,   "Fast3",     10,    0.0f,     1.0f,    "LCR"},
    {9,   "FE1",       3,     0.0f,     8.0f,    "-C-"},
    {9,   "Norm3",     8,     6.0f,     1.0f,    "LCR"},
    {10,  "Destroy3",  1,     0.0f,     1.0f,    "-C-"},
    {11,  "Norm1",     10,    0.0f,     1.2f,    "L--"},
    {11,  "Norm1",     10,    0.0f,     1.2f,    "--R"},
    {11,  "Ogre1",     4,     10.0f,    12.0f,   "-C-"},
    {11,  "Fast2",     12,    16.0f,    0.7f,    "LCR"},
    {12,  "Destroy3",  1,     0.0f,     1.0f,    "-C-"},
    {12,  "Tough2",    8,     20.0f,    5.0f,    "L-R"},
    {12,  "Norm2",     12,    12.0f,    1.0f,    "LCR"},
    {13,  "Fast4",     12,    0.0f,     0.9f,    "LCR"},
    {13,  "Tough2",    5,     8.0f,     5.0f,    "-C-"},
    {13,  "Tough3",    6,     14.0f,    6.0f,    "L-R"},
    {14,  "Destroy3",  2,     0.0f,     50.0f,   "-C-"},
    {14,  "Tough3",    6,     10.0f,    30.0f,   "-C-"},
    {14,  "Fast4",     14,    20.0f,    0.8f,    "LCR"},
    {14,  "Ogre1",     6,     30.0f,    15.0f,   "LCR"},
    {14,  "FE1",       2,     40.0f,    10.0f,   "L--"},
    {14,  "FE1",       2,     40.0f,    10.0f,   "--R"},
    {14,  "Fast4",     6,     55.0f,    6.0f,    "LCR"},
    {14,  "Fast4",     12,    65.0f,    0.5f,    "LCR"},
    {14,  "Ogre1",     6,     80.0f,    15.0f,   "LCR"},
    {14,  "FE1",       6,     95.0f,    6.0f,    "L-R"},
    {14,  "Ogre1",     4,     105.0f,   15.0f,   "LCR"},
};

// Level 69: a long lava gorge with old galleries under its walls; the destroyers come three times
constexpr CellRow kLevel69Rows[] = {
    {"L",      "D",      "D",      "D",      "L"},  // 0
    {"L",      "CS",     "D",      "D",      "L"},  // 1
    {"D",      "T^_",    "D",      "(T_",    "L"},  // 2
    {"L",      "T^)",    "D",      "T^_",    "D"},  // 3
    {"D",      "GS",     "D",      "G",      "L"},  // 4
    {"L",      "D",      "X",      "D",      "D"},  // 5
    {"D",      "CS",     "(R1S)",  "C",      "L"},  // 6
    {"L",      "D",      "D",      "GS",     "D"},  // 7
    {"D",      "T)_",    "D",      "D",      "L"},  // 8
    {"L",      "T^_",    "D",      "P",      "D"},  // 9
    {"D",      "CS",     "D",      "D",      "D"},  // 10
    {"L",      "D",      "D",      "(T_",    "D"},  // 11
    {"L",      "D",      "X",      "T^_",    "M"},  // 12
    {"CS",     "G",      "JS",     "GS",     "D"},  // 13
    {"D",      "C",      "R2G)^",  "P",      "D"},  // 14
    {"CS",     "(T)",    "G",      "D",      "D"},  // 15
    {"JS",     "CS",     "D",      "G",      "D"},  // 16
    {"B",      "B",      "B",      "B",      "B"},  // 17
};
// The three Destroy3 lines sit on rows 10, 15 and 17, each with a count of 1 and a start of 0.0,
// so each is due as soon as its row is dug. What follows differs: row 10 adds nothing, row 15
// holds Fast4 back to 6.0 and row 17 holds Ogre1 back to 10.0. On row 17 the Ogre1 groups from
// 45.0 and 75.0 share lanes and a spacing of 10.0, so from 75.0 to 115.0 their units fall due in
// pairs. Shifting one start by 5.0 would interleave them instead.
constexpr SpawnLine kLevel69Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Weak2",     4,     0.0f,     1.0f,    "LCR"},
    {4,   "Weak2",     4,     10.0f,    0.9f,    "LCR"},
    {5,   "Fast2",     14,    0.0f,     0.8f,    "LCR"},
    {6,   "IE1",       2,     0.0f,     8.0f,    "-C-"},
    {7,   "Weak2",     4,     0.0f,     0.9f,    "LCR"},
    {7,   "Fast2",     10,    8.0f,     0.8f,    "LCR"},
    {8,   "Norm2",     8,     0.0f,     1.2f,    "LCR"},
    {8,   "Taunt2",    1,     6.0f,     1.0f,    "-C-"},
    {9,   "IE1",       2,     0.0f,     8.0f,    "L--"},
    {9,   "IE1",       2,     0.0f,     8.0f,    "--R"},
    {10,  "Destroy3",  1,     0.0f,     1.0f,    "-C-"},
    {11,  "Norm3",     10,    0.0f,     1.2f,    "LCR"},
    {11,  "IE1",       1,     10.0f,    1.0f,    "-C-"},
    {11,  "Fast2",     10,    14.0f,    0.8f,    "LCR"},
    {12,  "Fast3",     10,    0.0f,     0.8f,    "LCR"},
    {12,  "Norm2",     8,     8.0f,     1.0f,    "L-R"},
    {13,  "Taunt2",    1,     0.0f,     1.0f,    "-C-"},
    {13,  "Fast4",     8,     4.0f,     1.0f,    "LCR"},
    {13,  "Weak2",     8,     10.0f,    0.8f,    "-C-"},
    {14,  "Norm2",     8,     0.0f,     1.0f,    "L--"},
    {14,  "Norm2",     8,     0.0f,     1.0f,    "--R"},
    {14,  "Ogre1",     2,     8.0f,     12.0f,   "-C-"},
    {15,  "Destroy3",  1,     0.0f,     1.0f,    "-C-"},
    {15,  "Fast4",     8,     6.0f,     0.5f,    "LCR"},
    {15,  "Fast3",     10,    12.0f,    0.7f,    "L-R"},
    {16,  "Ogre1",     4,     0.0f,     12.0f,   "-C-"},
    {16,  "Fast2",     12,    6.0f,     0.7f,    "LCR"},
    {17,  "Destroy3",  1,     0.0f,     1.0f,    "-C-"},
    {17,  "Ogre1",     8,     10.0f,    10.0f,   "LCR"},
    {17,  "IE1",       3,     20.0f,    8.0f,    "-C-"},
    {17,  "Fast4",     24,    30.0f,    0.5f,    "LCR"},
    {17,  "Ogre1",     8,     45.0f,    10.0f,   "L-R"},
    {17,  "IE1",       3,     60.0f,    8.0f,    "LCR"},
    {17,  "Ogre1",     5,     75.0f,    10.0f,   "L-R"},
};

// Level 70: old tunnels hide a ladder of four relic pieces; the heaviest destroyer opens the boss wave alone
constexpr CellRow kLevel70Rows[] = {
    {"L",      "D",      "D",      "D",      "L"},  // 0
    {"X",      "D",      "D",      "T^_",    "D"},  // 1
    {"D",      "D",      "D",      "D",      "L"},  // 2
    {"D",      "G",      "(T)",    "(T_",    "D"},  // 3
    {"L",      "CS",     "(T)",    "C",      "D"},  // 4
    {"X",      "D",      "D",      "D",      "G"},  // 5
    {"D",      "D",      "GS",     "G",      "(T^"},  // 6
    {"X",      "R1H)_",  "D",      "D",      "D"},  // 7
    {"D",      "T^)",    "(T_",    "P",      "D"},  // 8
    {"L",      "D",      "D",      "D",      "L"},  // 9
    {"D",      "G",      "(R2S)",  "JS",     "D"},  // 10
    {"D",      "D",      "(T)",    "CS",     "X"},  // 11
    {"D",      "P",      "(R3H)",  "G",      "D"},  // 12
    {"C",      "CS",     "D",      "D",      "M"},  // 13
    {"T^)",    "(T_",    "D",      "D",      "X"},  // 14
    {"D",      "JS",     "(R4S)",  "G",      "D"},  // 15
    {"B",      "B",      "B",      "B",      "B"},  // 16
};
// Row 5 splits LE1 into two lines with a spacing of 12.0 that start 6.0 apart, so units are due at
// 0, 6, 12 and 18, the same times one line of four at 6.0 would give, yet as two groups. On the
// boss row Destroy4 has the first 10.0 to itself. The last three Armor3 groups join end to end,
// 40.0 to 50.0, 50.0 to 60.0 and 60.0 to 70.0, with the lanes changing at each joint. Destroy3
// closes the wave at 90.0, although the Fast4 line after it in the list starts at 30.0.
constexpr SpawnLine kLevel70Spawns[] = {
    // row  enemy        count  start     every    lanes
    {5,   "LE1",       2,     0.0f,     12.0f,   "LCR"},
    {5,   "LE1",       2,     6.0f,     12.0f,   "LCR"},
    {6,   "Ghost2",    2,     0.0f,     10.0f,   "-C-"},
    {7,   "LE1",       4,     0.0f,     9.0f,    "LCR"},
    {7,   "Ghost2",    3,     8.0f,     5.0f,    "L-R"},
    {8,   "Fast3",     8,     0.0f,     2.5f,    "LCR"},
    {9,   "Ogre1",     4,     0.0f,     12.0f,   "-C-"},
    {10,  "Destroy3",  1,     0.0f,     1.0f,    "-C-"},
    {11,  "Fast3",     16,    0.0f,     1.4f,    "LCR"},
    {11,  "LE1",       11,    10.0f,    6.0f,    "LCR"},
    {12,  "Ogre1",     3,     0.0f,     10.0f,   "L--"},
    {12,  "Ogre1",     3,     0.0f,     10.0f,   "--R"},
    {12,  "Ghost2",    10,    10.0f,    5.0f,    "LCR"},
    {13,  "LE1",       10,    0.0f,     6.0f,    "L-R"},
    {13,  "Fast3",     18,    8.0f,     0.7f,    "LCR"},
    {14,  "Ogre1",     5,     0.0f,     10.0f,   "LCR"},
    {14,  "LE1",       16,    10.0f,    6.0f,    "-C-"},
    {14,  "Ghost2",    13,    16.0f,    5.0f,    "LCR"},
    {15,  "Ghost2",    14,    0.0f,     5.0f,    "-C-"},
    {15,  "Ogre1",     5,     8.0f,     10.0f,   "LCR"},
    {16,  "Destroy4",  1,     0.0f,     1.0f,    "-C-"},
    {16,  "Armor3",    6,     10.0f,    3.0f,    "LCR"},
    {16,  "Armor3",    6,     20.0f,    3.0f,    "L-R"},
    {16,  "Armor3",    6,     40.0f,    2.0f,    "LCR"},
    {16,  "Armor3",    6,     50.0f,    2.0f,    "L-R"},
    {16,  "Armor3",    6,     60.0f,    2.0f,    "-C-"},
    {16,  "Destroy3",  1,     90.0f,    1.0f,    "-C-"},
    {16,  "Fast4",     24,    30.0f,    0.5f,    "LCR"},
};

// Level 71: a stone fortress whose gold lies deep; three destroyers come singly, each last in its wave
constexpr CellRow kLevel71Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"D",      "D",      "X",      "D",      "GS"},  // 1
    {"X",      "D",      "D",      "D",      "X"},  // 2
    {"X",      "X",      "GS",     "X",      "X"},  // 3
    {"C",      "D",      "D",      "D",      "G"},  // 4
    {"CS",     "X",      "D",      "X",      "D"},  // 5
    {"D",      "D",      "D",      "X",      "D"},  // 6
    {"X",      "D",      "(R1H)",  "CS",     "D"},  // 7
    {"GS",     "D",      "X",      "D",      "CS"},  // 8
    {"G",      "X",      "D",      "X",      "D"},  // 9
    {"D",      "D",      "D",      "J",      "G"},  // 10
    {"M",      "D",      "CS",     "X",      "D"},  // 11
    {"D",      "D",      "(R2S)",  "D",      "D"},  // 12
    {"X",      "CS",     "D",      "D",      "D"},  // 13
    {"D",      "D",      "X",      "D",      "D"},  // 14
    {"D",      "X",      "D",      "X",      "D"},  // 15
    {"D",      "(R3H)",  "G",      "C",      "D"},  // 16
    {"B",      "B",      "B",      "B",      "B"},  // 17
};
// Each Destroy4 is timed against the other groups of its row, and stays last only while they keep
// their length. On row 15 the rest ends with Fast4 at 14.7 and the destroyer is due at 60.0; on
// row 16 the Armor2 group ends at 8.0 and it is due at 40.0. The boss row leaves far less room:
// eight Ogre1 8.0 apart from 30.0 end at 86.0, only 4.0 before its 90.0, so a ninth, due at 94.0,
// would come after it. There it is the first line of its row, yet the last to start.
constexpr SpawnLine kLevel71Spawns[] = {
    // row  enemy        count  start     every    lanes
    {7,   "Armor1",    7,     0.0f,     8.0f,    "LCR"},
    {8,   "EE1",       1,     0.0f,     1.0f,    "-C-"},
    {8,   "Armor1",    13,    6.0f,     5.0f,    "LCR"},
    {9,   "Fast4",     6,     0.0f,     2.5f,    "LCR"},
    {9,   "Armor1",    15,    8.0f,     3.5f,    "LCR"},
    {10,  "Armor2",    4,     0.0f,     3.0f,    "L--"},
    {10,  "Armor2",    4,     0.0f,     3.0f,    "--R"},
    {11,  "Armor1",    16,    0.0f,     2.0f,    "LCR"},
    {11,  "Fast4",     5,     8.0f,     1.0f,    "LCR"},
    {11,  "Armor1",    16,    26.0f,    2.0f,    "LCR"},
    {12,  "Armor3",    3,     0.0f,     3.0f,    "-C-"},
    {13,  "EE1",       1,     0.0f,     1.0f,    "-C-"},
    {13,  "Armor1",    17,    4.0f,     2.0f,    "L-R"},
    {13,  "Fast4",     3,     10.0f,    0.8f,    "LCR"},
    {14,  "Armor1",    13,    0.0f,     2.0f,    "L--"},
    {14,  "Armor1",    13,    0.0f,     2.0f,    "--R"},
    {14,  "Armor2",    2,     10.0f,    3.0f,    "-C-"},
    {15,  "Armor2",    2,     0.0f,     12.0f,   "-C-"},
    {15,  "Fast4",     2,     14.0f,    0.7f,    "LCR"},
    {15,  "Destroy4",  1,     60.0f,    1.0f,    "-C-"},
    {16,  "Armor2",    2,     0.0f,     8.0f,    "LCR"},
    {16,  "Destroy4",  1,     40.0f,    1.0f,    "-C-"},
    {17,  "Destroy4",  1,     90.0f,    1.0f,    "-C-"},
    {17,  "EE1",       2,     0.0f,     8.0f,    "LCR"},
    {17,  "Armor3",    3,     20.0f,    3.0f,    "L-R"},
    {17,  "Ogre1",     8,     30.0f,    8.0f,    "LCR"},
    {17,  "Fast4",     6,     40.0f,    1.0f,    "LCR"},
    {17,  "EE1",       2,     45.0f,    8.0f,    "-C-"},
    {17,  "Armor3",    3,     50.0f,    8.0f,    "L-R"},
    {17,  "Fast4",     3,     60.0f,    1.0f,    "LCR"},
    {17,  "EE1",       2,     70.0f,    8.0f,    "LCR"},
    {17,  "Fast4",     2,     80.0f,    1.0f,    "LCR"},
};

// Level 72: the last level: one wave of thirty-three groups, from armour through every destroyer.
constexpr CellRow kLevel72Rows[] = {
    {"X",      "X",      "D",      "X",      "X"},  // 0
    {"C",      "(T)",    "D",      "(T)",    "G"},  // 1
    {"D",      "G",      "D",      "D",      "D"},  // 2
    {"D",      "D",      "D",      "X",      "G"},  // 3
    {"G",      "X",      "G",      "D",      "D"},  // 4
    {"D",      "D",      "D",      "D",      "(T_"},  // 5
    {"X",      "D",      "C",      "(T)",    "(T^"},  // 6
    {"D",      "D",      "D",      "CS",     "X"},  // 7
    {"C",      "D",      "X",      "G",      "D"},  // 8
    {"X",      "D",      "D",      "D",      "D"},  // 9
    {"T)_",    "(R1H)",  "G",      "X",      "G"},  // 10
    {"P",      "L",      "D",      "D",      "D"},  // 11
    {"P",      "(R2S)",  "M",      "CS",     "D"},  // 12
    {"L",      "L",      "G",      "L",      "L"},  // 13
    {"L",      "L",      "G",      "L",      "L"},  // 14
    {"B",      "B",      "B",      "B",      "B"},  // 15
};
constexpr SpawnLine kLevel72Spawns[] = {
    // row  enemy        count  start     every    lanes
    {15,  "Tough1",    3,     0.0f,     15.0f,   "-C-"},
    {15,  "Norm1",     12,    15.0f,    1.5f,    "LCR"},
    {15,  "Fast1",     12,    35.0f,    1.0f,    "LCR"},
    {15,  "Norm1",     12,    45.0f,    1.5f,    "LCR"},
    {15,  "Tough1",    6,     60.0f,    7.5f,    "-C-"},
    {15,  "Armor1",    6,     85.0f,    1.5f,    "L--"},
    {15,  "Armor1",    6,     85.0f,    1.5f,    "--R"},
    {15,  "Fast1",     12,    110.0f,   0.7f,    "LCR"},
    {15,  "Destroy3",  1,     120.0f,   1.0f,    "-C-"},
    {15,  "Norm2",     12,    130.0f,   1.5f,    "LCR"},
    {15,  "Fast2",     12,    150.0f,   1.0f,    "LCR"},
    {15,  "Norm2",     12,    160.0f,   1.5f,    "LCR"},
    {15,  "IE1",       6,     180.0f,   3.0f,    "LCR"},
    {15,  "Tough2",    6,     190.0f,   10.0f,   "-C-"},
    {15,  "Fast2",     12,    210.0f,   0.7f,    "LCR"},
    {15,  "LE1",       6,     220.0f,   2.0f,    "LCR"},
    {15,  "Destroy1",  1,     210.0f,   1.0f,    "-C-"},
    {15,  "Norm3",     12,    250.0f,   1.5f,    "LCR"},
    {15,  "Fast3",     12,    270.0f,   1.0f,    "LCR"},
    {15,  "Norm3",     12,    280.0f,   1.5f,    "LCR"},
    {15,  "Destroy4",  1,     300.0f,   1.0f,    "-C-"},
    {15,  "Tough3",    6,     310.0f,   10.0f,   "-C-"},
    {15,  "Fast3",     12,    330.0f,   0.7f,    "LCR"},
    {15,  "FE1",       6,     340.0f,   3.0f,    "LCR"},
    {15,  "Armor3",    10,    355.0f,   2.0f,    "L--"},
    {15,  "Armor3",    10,    355.0f,   2.0f,    "--R"},
    {15,  "Fast4",     12,    390.0f,   0.7f,    "LCR"},
    {15,  "Ogre1",     12,    400.0f,   2.0f,    "LCR"},
    {15,  "Destroy1",  1,     370.0f,   1.0f,    "-C-"},
    {15,  "Destroy2",  1,     420.0f,   1.0f,    "-C-"},
    {15,  "Ogre1",     12,    440.0f,   2.0f,    "LCR"},
    {15,  "Fast4",     12,    470.0f,   1.0f,    "LCR"},
    {15,  "Ogre1",     12,    485.0f,   2.0f,    "LCR"},
};

// Twelve pairs in level order: index 0 is level 61 and index 11 is level 72, and that place is all
// that gives a pair its number, since the numbers in the table names mean nothing to the compiler.
// A new level belongs at the end; putting one in the middle would renumber those after it. Keep
// both halves of a pair from the same level: level 71 has groups on row 17, while the level 61
// shaft ends at row 10. Rows and groups can be added above without a change here.
constexpr LevelTable kChapter[] = {
    {kLevel61Rows, kLevel61Spawns},
    {kLevel62Rows, kLevel62Spawns},
    {kLevel63Rows, kLevel63Spawns},
    {kLevel64Rows, kLevel64Spawns},
    {kLevel65Rows, kLevel65Spawns},
    {kLevel66Rows, kLevel66Spawns},
    {kLevel67Rows, kLevel67Spawns},
    {kLevel68Rows, kLevel68Spawns},
    {kLevel69Rows, kLevel69Spawns},
    {kLevel70Rows, kLevel70Spawns},
    {kLevel71Rows, kLevel71Spawns},
    {kLevel72Rows, kLevel72Spawns},
};
// clang-format on

}  // namespace

// A caller asks with the full level number, 61 to 72 for the twelve entries of kChapter, and not
// with a place inside the chapter. The function keeps no state of its own and starts from constant
// tables, so it hands on the same data on each call. The LevelDefinition comes back by value,
// which leaves the caller with an object of its own. Being outside the unnamed namespace, the
// function is the only way to these tables from other source files, and its signature is what must
// hold when the tables change.
LevelDefinition GetBonusLevel_01(int levelNumber) {
    // The 61 ties level numbers to places in kChapter: level 61 is the first pair, and level 70
    // lies 70 - 61 = 9 places further on, at kLevel70Rows and kLevel70Spawns. It has to equal the
    // number of whichever pair stands first; with 60 here, a request for 61 would point at the
    // level 62 pair. levelNumber is not checked before the call, so a number outside 61 to 72,
    // such as 73 with its offset of 12 past the last index of 11, is left for BuildFromChapter to
    // deal with.
    return BuildFromChapter(levelNumber, 61, kChapter);
}

}  // namespace Mox::Common::LevelDefinitions
