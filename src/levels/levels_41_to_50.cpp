/*
 * Holds ten levels as constant tables and hands out one on request by its level number. Each level
 * is a pair of arrays, one of five-cell rows and one of spawn lines, and the pairs are collected
 * in level order in a chapter table. A request passes through a single function, which gives that
 * table and the chapter's first level number to the shared builder and returns the finished
 * definition. The two arrays of a level are tied only by row numbers, so adding or removing a row
 * shifts the meaning of every spawn line that points at or below it. Nothing here changes at run
 * time, so calls need no set-up or order.
 */
#include "levels/level_definitions.h"
#include "levels/level_table.h"

// The rest of the third chapter and the start of the fourth: ghosts, spawners, heavy armour.
// Each level is its shaft, top row first, and its spawn groups in the order they are appended;
// a group's row is the row whose digging releases it, and the boss row's groups are the final wave.

namespace Mox::Common::LevelDefinitions {

namespace {

// clang-format off
// Level 41: splitters take over from the fast ones; both relics stand alone beside plain ground.
constexpr CellRow kLevel41Rows[] = {
    {"G",      "D",      "D",      "D",      "X"},  // 0
    {"D",      "X",      "D",      "C",      "D"},  // 1
    {"P",      "D",      "X",      "D",      "GS"},  // 2
    {"D",      "GS",     "D",      "G",      "X"},  // 3
    {"D",      "D",      "X",      "D",      "D"},  // 4
    {"R1N)_",  "D",      "D",      "C",      "D"},  // 5
    {"D",      "C",      "D",      "X",      "G"},  // 6
    {"D",      "X",      "G",      "X",      "D"},  // 7
    {"G",      "D",      "JS",     "D",      "C"},  // 8
    {"X",      "M",      "R2N^_",  "D",      "X"},  // 9
    {"X",      "D",      "D",      "JS",     "X"},  // 10
    {"X",      "X",      "P",      "X",      "X"},  // 11
    {"B",      "B",      "B",      "B",      "B"},  // 12
};
// Start times begin again at 0.0 for each row, so they count within a row's own release and not
// from the start of the level. In a single-lane line the n-th enemy is due at start + (n - 1) *
// every: row 4's first six come from 0.0 to 3.5, the next six from 6.0 to 9.5, and the twelve from
// 12.0. In row 12 EE1 is due at 0, 8, 16 and 24, and Split4, with the same interval but a start of
// 4.0, falls halfway between them. Changing either interval breaks that alternation.
constexpr SpawnLine kLevel41Spawns[] = {
    // row  enemy        count  start     every    lanes
    {3,   "Fast1",     10,    0.0f,     1.5f,    "-C-"},
    {3,   "Fast1",     6,     18.0f,    0.6f,    "L-R"},
    {4,   "Fast1",     6,     0.0f,     0.7f,    "-C-"},
    {4,   "Fast1",     6,     6.0f,     0.7f,    "-C-"},
    {4,   "Fast1",     12,    12.0f,    0.7f,    "-C-"},
    {5,   "Split2",    4,     0.0f,     5.0f,    "L-R"},
    {5,   "Fast1",     10,    10.0f,    1.5f,    "-C-"},
    {6,   "Split2",    8,     0.0f,     2.8f,    "L-R"},
    {7,   "Split2",    4,     0.0f,     5.5f,    "-C-"},
    {7,   "Split2",    4,     0.7f,     5.5f,    "L--"},
    {7,   "Split2",    4,     1.4f,     5.5f,    "--R"},
    {8,   "EE1",       1,     0.0f,     1.0f,    "-C-"},
    {8,   "Split2",    10,    20.0f,    2.0f,    "L-R"},
    {9,   "EE1",       3,     0.0f,     6.0f,    "-C-"},
    {9,   "Split2",    3,     20.0f,    15.0f,   "-C-"},
    {9,   "Split2",    3,     20.8f,    15.0f,   "L--"},
    {9,   "Split2",    3,     21.6f,    15.0f,   "--R"},
    {10,  "Split3",    4,     0.0f,     4.0f,    "-C-"},
    {10,  "Fast2",     10,    0.0f,     1.5f,    "L-R"},
    {11,  "Split3",    6,     0.0f,     4.0f,    "-C-"},
    {11,  "Fast2",     16,    0.0f,     1.5f,    "L-R"},
    {12,  "EE1",       4,     0.0f,     8.0f,    "-C-"},
    {12,  "Split4",    8,     4.0f,     8.0f,    "-C-"},
    {12,  "Fast3",     20,    32.0f,    3.0f,    "L-R"},
};

// Level 42: a stone corset pinches the middle; after the map three linked relic pieces make one last detour
constexpr CellRow kLevel42Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"G",      "D",      "X",      "D",      "G"},  // 1
    {"D",      "(T)",    "D",      "X",      "D"},  // 2
    {"G",      "X",      "D",      "D",      "D"},  // 3
    {"D",      "(R1H)",  "D",      "D",      "X"},  // 4
    {"G",      "D",      "C",      "T^_",    "D"},  // 5
    {"T^)",    "D",      "X",      "D",      "G"},  // 6
    {"X",      "J",      "X",      "T)_",    "(T^"},  // 7
    {"CS",     "D",      "G",      "D",      "X"},  // 8
    {"D",      "G",      "(R2H)",  "D",      "D"},  // 9
    {"M",      "D",      "X",      "T^_",    "D"},  // 10
    {"X",      "CS",     "D",      "D",      "D"},  // 11
    {"X",      "J",      "R3S^)",  "(T_",    "CS"},  // 12
    {"X",      "P",      "C",      "(R4H^",  "D"},  // 13
    {"B",      "B",      "B",      "B",      "B"},  // 14
};
constexpr SpawnLine kLevel42Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Weak2",     16,    0.0f,     1.6f,    "LCR"},
    {4,   "Weak2",     21,    12.0f,    1.4f,    "L-R"},
    {5,   "Norm1",     18,    0.0f,     2.4f,    "L--"},
    {5,   "Norm1",     18,    0.0f,     2.4f,    "--R"},
    {6,   "Armor1",    8,     0.0f,     4.0f,    "-C-"},
    {7,   "Weak2",     12,    0.0f,     1.2f,    "L-R"},
    {7,   "Norm1",     8,     12.5f,    2.7f,    "LCR"},
    {7,   "Armor1",    13,    21.8f,    3.0f,    "-C-"},
    {8,   "Norm2",     12,    0.0f,     2.2f,    "L--"},
    {8,   "Norm2",     12,    0.0f,     2.2f,    "--R"},
    {9,   "Armor2",    9,     0.0f,     6.7f,    "-C-"},
    {9,   "Armor2",    9,     9.4f,     6.7f,    "L-R"},
    {10,  "Norm2",     14,    0.0f,     2.7f,    "L-R"},
    {10,  "Armor1",    5,     12.5f,    5.6f,    "L--"},
    {10,  "Armor1",    5,     12.5f,    5.6f,    "--R"},
    {11,  "Fast3",     18,    0.0f,     1.8f,    "L-R"},
    {11,  "Norm1",     14,    15.6f,    1.8f,    "LCR"},
    {12,  "Norm3",     9,     0.0f,     3.4f,    "L--"},
    {12,  "Norm3",     9,     0.0f,     3.4f,    "--R"},
    {12,  "Armor2",    6,     15.6f,    5.6f,    "-C-"},
    {13,  "Norm2",     20,    0.0f,     2.2f,    "L-R"},
    {13,  "Armor2",    8,     9.4f,     4.5f,    "-C-"},
    {14,  "Armor3",    3,     0.0f,     9.0f,    "-C-"},
    {14,  "Armor3",    2,     7.8f,     9.0f,    "L--"},
    {14,  "Armor3",    2,     7.8f,     9.0f,    "--R"},
    {14,  "Armor3",    3,     23.4f,    6.7f,    "L-R"},
    {14,  "Armor3",    3,     37.0f,    6.7f,    "-C-"},
    {14,  "Armor3",    2,     37.0f,    4.5f,    "-C-"},
};

// Level 43: a rich seam of gold and crystal; each speed piece ends a short old tunnel off the main way
constexpr CellRow kLevel43Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"G",      "D",      "C",      "D",      "G"},  // 1
    {"D",      "D",      "D",      "G",      "X"},  // 2
    {"T^)",    "(R1S)",  "D",      "C",      "X"},  // 3
    {"C",      "D",      "G",      "D",      "D"},  // 4
    {"D",      "G",      "X",      "C",      "D"},  // 5
    {"X",      "D",      "D",      "G",      "C"},  // 6
    {"D",      "P",      "D",      "(R2S)",  "(T_"},  // 7
    {"G",      "C",      "X",      "D",      "D"},  // 8
    {"D",      "D",      "G",      "X",      "JS"},  // 9
    {"C",      "X",      "M",      "D",      "G"},  // 10
    {"D",      "(T)",    "(R3S)",  "D",      "X"},  // 11
    {"D",      "D",      "D",      "P",      "D"},  // 12
    {"D",      "J",      "D",      "D",      "D"},  // 13
    {"B",      "B",      "B",      "B",      "B"},  // 14
};
// Intervals here are short: apart from Split2, IE1 and Taunt2, every line uses 0.6 to 0.9, so even
// a small change to one alters the crowding a lot. Row 8 is the one row with a single line, two
// IE1 at 0.0 and 6.0. In the final wave the starts are set against each other. Taunt2 is due at 6
// and 26, then at 40 and 60, and the closing four IE1 begin at that same 60.0 and run to 74.4.
// Moving the second Taunt2 line therefore also moves its last enemy away from the start of that
// closing group.
constexpr SpawnLine kLevel43Spawns[] = {
    // row  enemy        count  start     every    lanes
    {3,   "Weak2",     10,    0.0f,     0.7f,    "LCR"},
    {3,   "Weak2",     9,     7.2f,     0.6f,    "L-R"},
    {4,   "Fast1",     10,    0.0f,     0.6f,    "L--"},
    {4,   "Fast1",     10,    0.0f,     0.6f,    "--R"},
    {5,   "Norm1",     13,    0.0f,     0.9f,    "-C-"},
    {5,   "Norm1",     8,     6.0f,     0.7f,    "L-R"},
    {6,   "Split2",    6,     0.0f,     2.4f,    "L--"},
    {6,   "Split2",    6,     0.0f,     2.4f,    "--R"},
    {7,   "Norm1",     12,    0.0f,     0.6f,    "LCR"},
    {7,   "Fast1",     10,    4.8f,     0.6f,    "L-R"},
    {7,   "Norm1",     8,     8.4f,     0.7f,    "-C-"},
    {8,   "IE1",       2,     0.0f,     6.0f,    "-C-"},
    {9,   "Fast2",     10,    0.0f,     0.6f,    "L--"},
    {9,   "Fast2",     10,    0.0f,     0.6f,    "--R"},
    {9,   "Split2",    5,     6.0f,     1.8f,    "-C-"},
    {10,  "Fast3",     10,    0.0f,     0.6f,    "L-R"},
    {10,  "Norm2",     12,    4.8f,     0.6f,    "L-R"},
    {11,  "Norm2",     10,    0.0f,     0.7f,    "L--"},
    {11,  "Norm2",     10,    0.0f,     0.7f,    "--R"},
    {11,  "Fast2",     5,     6.0f,     0.6f,    "LCR"},
    {12,  "Norm3",     8,     0.0f,     0.9f,    "-C-"},
    {12,  "Split2",    6,     4.8f,     1.8f,    "L-R"},
    {12,  "Norm3",     10,    8.4f,     0.6f,    "L-R"},
    {13,  "Fast2",     9,     0.0f,     0.6f,    "L--"},
    {13,  "Fast2",     9,     0.0f,     0.6f,    "--R"},
    {13,  "Norm3",     8,     4.8f,     0.9f,    "-C-"},
    {13,  "Fast3",     8,     9.6f,     0.6f,    "LCR"},
    {14,  "IE1",       3,     0.0f,     6.0f,    "-C-"},
    {14,  "Taunt2",    2,     6.0f,     20.0f,   "-C-"},
    {14,  "IE1",       3,     15.0f,    6.0f,    "L-R"},
    {14,  "Taunt2",    2,     40.0f,    20.0f,   "-C-"},
    {14,  "IE1",       4,     60.0f,    4.8f,    "-C-"},
};

// Level 44: a lava field split by the centre column; old tunnels run under its edges down to both relics
constexpr CellRow kLevel44Rows[] = {
    {"L",      "D",      "D",      "C",      "L"},  // 0
    {"D",      "D",      "D",      "X",      "L"},  // 1
    {"L",      "L",      "D",      "(T_",    "L"},  // 2
    {"X",      "L",      "D",      "(T^",    "L"},  // 3
    {"L",      "D",      "G",      "L",      "L"},  // 4
    {"X",      "L",      "D",      "(T_",    "L"},  // 5
    {"L",      "T)_",    "D",      "(T^",    "L"},  // 6
    {"L",      "T^_",    "P",      "L",      "X"},  // 7
    {"X",      "T^)",    "D",      "(T_",    "L"},  // 8
    {"G",      "M",      "J",      "T^_",    "L"},  // 9
    {"G",      "L",      "D",      "(T^",    "X"},  // 10
    {"G",      "C",      "GS",     "D",      "L"},  // 11
    {"R1S)^",  "(T)",    "(R2H)",  "C",      "P"},  // 12
    {"B",      "B",      "B",      "B",      "B"},  // 13
};
// Row 5 builds an alternating attack from four lines of seven Weak2, starting right, left, right,
// left at 0, 4, 8 and 12. Each line lasts 15.0 (six gaps of 2.5), so the two lines of a side
// overlap: on the right the first has enemies at 10.0 and 12.5, the second at 10.5 and 13.0, which
// makes close pairs 0.5 apart. The final wave does something similar with Fast3, whose two L-R
// lines share the interval of 4.3 and start at 69.3 and 70.0. The centre line of seventeen then
// runs on until 138.8.
constexpr SpawnLine kLevel44Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Weak2",     12,    0.0f,     2.5f,    "-C-"},
    {4,   "Weak2",     7,     8.0f,     2.5f,    "LCR"},
    {5,   "Weak2",     7,     0.0f,     2.5f,    "--R"},
    {5,   "Weak2",     7,     4.0f,     2.5f,    "L--"},
    {5,   "Weak2",     7,     8.0f,     2.5f,    "--R"},
    {5,   "Weak2",     7,     12.0f,    2.5f,    "L--"},
    {6,   "Weak1",     25,    0.0f,     2.0f,    "L-R"},
    {6,   "Weak1",     14,    10.0f,    2.0f,    "-C-"},
    {7,   "Norm1",     9,     0.0f,     4.0f,    "L--"},
    {7,   "Norm1",     9,     0.0f,     4.0f,    "--R"},
    {8,   "Tough1",    4,     0.0f,     12.0f,   "-C-"},
    {8,   "Tough1",    3,     23.1f,    19.5f,   "L-R"},
    {9,   "Norm1",     10,    0.0f,     3.0f,    "L--"},
    {9,   "Norm1",     10,    0.0f,     3.0f,    "--R"},
    {9,   "Weak2",     16,    21.6f,    3.9f,    "LCR"},
    {10,  "Fast2",     10,    0.0f,     3.9f,    "-C-"},
    {10,  "Fast2",     10,    18.5f,    3.4f,    "L--"},
    {10,  "Fast2",     10,    18.5f,    3.4f,    "--R"},
    {11,  "Norm3",     9,     0.0f,     5.4f,    "L-R"},
    {11,  "Fast2",     12,    18.5f,    5.8f,    "-C-"},
    {11,  "Norm3",     6,     30.8f,    4.7f,    "-C-"},
    {12,  "Fast3",     10,    0.0f,     3.9f,    "L--"},
    {12,  "Fast3",     10,    0.0f,     3.9f,    "--R"},
    {13,  "Tough1",    3,     0.0f,     20.0f,   "-C-"},
    {13,  "Tough1",    3,     27.7f,    20.0f,   "L--"},
    {13,  "Tough1",    3,     27.7f,    20.0f,   "--R"},
    {13,  "Tough2",    3,     46.2f,    20.0f,   "-C-"},
    {13,  "Fast3",     13,    69.3f,    4.3f,    "L-R"},
    {13,  "Tough1",    2,     70.0f,    20.0f,   "L-R"},
    {13,  "Fast3",     17,    70.0f,    4.3f,    "L-R"},
    {13,  "Fast3",     17,    70.0f,    4.3f,    "-C-"},
};

// Level 45: the chapter ends in one wave of sixteen groups and the first spawners; lava frames the shaft.
constexpr CellRow kLevel45Rows[] = {
    {"L",      "T)_",    "D",      "X",      "L"},  // 0
    {"D",      "P",      "D",      "D",      "D"},  // 1
    {"D",      "T^)",    "(R1H_",  "X",      "D"},  // 2
    {"D",      "D",      "D",      "D",      "C"},  // 3
    {"X",      "CS",     "(R2H)",  "G",      "(T^"},  // 4
    {"D",      "D",      "M",      "D",      "D"},  // 5
    {"G",      "X",      "D",      "X",      "G"},  // 6
    {"D",      "D",      "D",      "D",      "D"},  // 7
    {"C",      "(T)",    "C",      "(T)",    "G"},  // 8
    {"P",      "L",      "C",      "L",      "P"},  // 9
    {"G",      "D",      "G",      "D",      "P"},  // 10
    {"L",      "L",      "D",      "L",      "L"},  // 11
    {"B",      "B",      "B",      "B",      "B"},  // 12
};
// All the lines carry row 12, so digging rows 0 to 11 releases nothing and the whole fight runs on
// one clock. The lines stand in order of start, which makes the table readable as a timeline. Some
// groups follow on and others overlap: the fifteen Weak2 end at 14.0, just before Fast1 at 15.0,
// but the Norm1 that start at 35.0 last until 63.0 and so mix with the Fast1 from 45.0. Spawn2 is
// due at 255, 275 and 295, so its last one arrives after the closing Fast3 have begun at 280.0.
// Lengthening an early group means checking the starts of those after it.
constexpr SpawnLine kLevel45Spawns[] = {
    // row  enemy        count  start     every    lanes
    {12,  "Weak2",     15,    0.0f,     1.0f,    "-C-"},
    {12,  "Fast1",     10,    15.0f,    1.5f,    "L-R"},
    {12,  "Norm1",     15,    35.0f,    2.0f,    "-C-"},
    {12,  "Fast1",     15,    45.0f,    1.5f,    "L-R"},
    {12,  "Norm1",     15,    70.0f,    1.0f,    "-C-"},
    {12,  "Norm2",     10,    95.0f,    3.5f,    "L--"},
    {12,  "Norm2",     10,    95.0f,    3.5f,    "--R"},
    {12,  "Fast2",     20,    110.0f,   1.5f,    "-C-"},
    {12,  "Taunt2",    3,     145.0f,   20.0f,   "-C-"},
    {12,  "Norm3",     18,    150.0f,   2.0f,    "L-R"},
    {12,  "Fast2",     20,    170.0f,   1.5f,    "-C-"},
    {12,  "Norm3",     10,    200.0f,   2.5f,    "L--"},
    {12,  "Norm3",     10,    200.0f,   2.5f,    "--R"},
    {12,  "Fast3",     20,    225.0f,   1.5f,    "LCR"},
    {12,  "Spawn2",    3,     255.0f,   20.0f,   "-C-"},
    {12,  "Fast3",     20,    280.0f,   2.0f,    "LCR"},
};

// Level 46: a poor shaft of small deposits; the number piece lies beside the entry, right on the surface
constexpr CellRow kLevel46Rows[] = {
    {"X",      "D",      "D",      "(R1N)",  "D"},  // 0
    {"X",      "D",      "X",      "D",      "D"},  // 1
    {"CS",     "D",      "D",      "X",      "GS"},  // 2
    {"D",      "X",      "D",      "X",      "GS"},  // 3
    {"D",      "(T)",    "D",      "D",      "D"},  // 4
    {"GS",     "D",      "X",      "C",      "D"},  // 5
    {"X",      "D",      "CS",     "D",      "X"},  // 6
    {"C",      "D",      "(R2H)",  "D",      "JS"},  // 7
    {"X",      "D",      "X",      "GS",     "D"},  // 8
    {"X",      "CS",     "D",      "X",      "GS"},  // 9
    {"JS",     "D",      "X",      "D",      "C"},  // 10
    {"D",      "R3H)_",  "D",      "P",      "X"},  // 11
    {"M",      "T^)",    "D",      "X",      "D"},  // 12
    {"C",      "X",      "JS",     "X",      "X"},  // 13
    {"B",      "B",      "B",      "B",      "B"},  // 14
};
// Lines of one row need not be in order of time: in row 11 the FE1 line starts at 10.0 yet stands
// before the Taunt2 pair that starts at 0.0. Since groups are appended in the order written,
// sorting them by start would change the resulting list. Several Ghost1 lines have a count of 1,
// in rows 6, 7 and 9, and there the interval has no second enemy to space until the count is
// raised. In the final wave three lines share the start of 50.0: the centre's Fast3 end at 96.0,
// while its seven Taunt2, 20.0 apart, go on to 170.0.
constexpr SpawnLine kLevel46Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Fast1",     8,     0.0f,     4.0f,    "L-R"},
    {4,   "Fast1",     8,     30.0f,    4.0f,    "-C-"},
    {5,   "Fast1",     12,    0.0f,     3.0f,    "L--"},
    {5,   "Fast1",     12,    0.0f,     3.0f,    "--R"},
    {6,   "Ghost1",    1,     0.0f,     8.0f,    "L--"},
    {6,   "Ghost1",    1,     0.0f,     8.0f,    "--R"},
    {7,   "Ghost1",    1,     0.0f,     9.0f,    "L--"},
    {7,   "Ghost1",    1,     0.0f,     9.0f,    "--R"},
    {7,   "Ghost1",    12,    15.0f,    3.0f,    "L-R"},
    {8,   "FE1",       2,     0.0f,     14.0f,   "-C-"},
    {9,   "Ghost1",    1,     0.0f,     6.0f,    "-C-"},
    {9,   "Norm2",     24,    15.0f,    4.0f,    "LCR"},
    {9,   "FE1",       2,     30.0f,    12.5f,   "-C-"},
    {10,  "Norm2",     13,    0.0f,     6.0f,    "L-R"},
    {10,  "Norm2",     12,    30.0f,    5.5f,    "L-R"},
    {10,  "Norm2",     7,     45.0f,    4.5f,    "LCR"},
    {11,  "FE1",       5,     10.0f,    11.5f,   "-C-"},
    {11,  "Taunt2",    2,     0.0f,     20.0f,   "L--"},
    {11,  "Taunt2",    2,     0.0f,     20.0f,   "--R"},
    {12,  "Armor2",    9,     0.0f,     5.0f,    "-C-"},
    {12,  "Armor2",    8,     15.0f,    5.0f,    "L-R"},
    {12,  "Ghost1",    24,    27.0f,    3.5f,    "LCR"},
    {13,  "Fast3",     12,    0.0f,     2.0f,    "L--"},
    {13,  "Fast3",     12,    0.0f,     2.0f,    "--R"},
    {13,  "Ghost1",    22,    21.0f,    5.2f,    "-C-"},
    {14,  "Taunt2",    7,     0.0f,     20.0f,   "L-R"},
    {14,  "Ghost1",    14,    50.0f,    3.5f,    "L-R"},
    {14,  "Fast3",     24,    50.0f,    2.0f,    "-C-"},
    {14,  "Taunt2",    7,     50.0f,    20.0f,   "-C-"},
};

// Level 47: a narrow road winds through heavy stone, and each relic piece waits in a side cell off it
constexpr CellRow kLevel47Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"D",      "D",      "D",      "X",      "X"},  // 1
    {"X",      "D",      "D",      "X",      "X"},  // 2
    {"C",      "D",      "X",      "X",      "X"},  // 3
    {"D",      "(R1H)",  "D",      "X",      "X"},  // 4
    {"D",      "P",      "D",      "C",      "X"},  // 5
    {"X",      "D",      "X",      "D",      "G"},  // 6
    {"P",      "G",      "X",      "D",      "(T^"},  // 7
    {"X",      "D",      "(R2H)",  "D",      "X"},  // 8
    {"G",      "D",      "D",      "D",      "(T_"},  // 9
    {"X",      "D",      "(T)",    "(R3G)",  "D"},  // 10
    {"D",      "M",      "X",      "X",      "D"},  // 11
    {"T^)",    "D",      "G",      "X",      "C"},  // 12
    {"X",      "G",      "X",      "X",      "GS"},  // 13
    {"D",      "G",      "CS",     "(T)",    "J"},  // 14
    {"T^)",    "(R4S)",  "GS",     "X",      "D"},  // 15
    {"B",      "B",      "B",      "B",      "B"},  // 16
};
// Rows 0 to 5 release nothing, so the first six rows can be dug without a fight. The final wave
// puts two equal Tough2 lines on the centre lane. The first is due at 0, 10, 20, 30, 40 and 50,
// the second starts at 50.0 and goes on to 100, so two arrive together at 50 and the rest keep a
// steady beat of 10. Shifting the second start to 60.0 would remove the double arrival and leave
// one unbroken series of twelve. The twenty-five centre Norm3 run from 28.0 to 66.4 and so cover
// that moment as well. In row 15 the last line, at 8.4, is due before the one above it, at 16.8.
constexpr SpawnLine kLevel47Spawns[] = {
    // row  enemy        count  start     every    lanes
    {6,   "Weak1",     2,     0.0f,     1.4f,    "LCR"},
    {6,   "Weak1",     3,     12.0f,    1.2f,    "L-R"},
    {7,   "Weak2",     7,     0.0f,     1.3f,    "L--"},
    {7,   "Weak2",     7,     0.0f,     1.3f,    "--R"},
    {8,   "Norm1",     5,     0.0f,     1.4f,    "-C-"},
    {8,   "Norm1",     6,     12.0f,    1.6f,    "L-R"},
    {9,   "Fast1",     10,    0.0f,     0.8f,    "LCR"},
    {9,   "Norm1",     8,     14.0f,    1.8f,    "-C-"},
    {10,  "Tough1",    4,     0.0f,     10.0f,   "L--"},
    {10,  "Tough1",    4,     0.0f,     10.0f,   "--R"},
    {10,  "Fast1",     10,    8.4f,     1.8f,    "L-R"},
    {11,  "Ghost1",    11,    0.0f,     2.4f,    "L--"},
    {11,  "Ghost1",    11,    0.0f,     2.4f,    "--R"},
    {12,  "Fast2",     14,    0.0f,     0.8f,    "L-R"},
    {12,  "Norm2",     21,    14.0f,    1.4f,    "LCR"},
    {12,  "Tough1",    4,     28.0f,    10.0f,   "-C-"},
    {13,  "Norm3",     10,    0.0f,     1.8f,    "L--"},
    {13,  "Norm3",     10,    0.0f,     1.8f,    "--R"},
    {13,  "Ghost1",    11,    16.8f,    2.4f,    "-C-"},
    {14,  "Norm3",     14,    0.0f,     2.0f,    "-C-"},
    {14,  "Fast3",     22,    11.2f,    1.6f,    "LCR"},
    {15,  "Fast3",     11,    0.0f,     1.6f,    "L--"},
    {15,  "Fast3",     11,    0.0f,     1.6f,    "--R"},
    {15,  "Norm3",     16,    16.8f,    1.6f,    "L-R"},
    {15,  "Norm3",     18,    8.4f,     1.8f,    "-C-"},
    {16,  "Tough2",    6,     0.0f,     10.0f,   "-C-"},
    {16,  "Ghost1",    18,    14.0f,    2.2f,    "L-R"},
    {16,  "Norm3",     25,    28.0f,    1.6f,    "-C-"},
    {16,  "Fast3",     24,    49.0f,    1.2f,    "L-R"},
    {16,  "Tough2",    6,     50.0f,    10.0f,   "-C-"},
};

// Level 48: open ground and few riches: tower sites everywhere, and each relic is a trapdoor from above
constexpr CellRow kLevel48Rows[] = {
    {"D",      "D",      "D",      "D",      "X"},  // 0
    {"D",      "G",      "D",      "D",      "D"},  // 1
    {"L",      "D",      "D",      "X",      "D"},  // 2
    {"D",      "D",      "C",      "D",      "D"},  // 3
    {"X",      "D",      "D",      "D",      "G"},  // 4
    {"D",      "D",      "(R1N^",  "L",      "D"},  // 5
    {"D",      "X",      "D",      "G",      "D"},  // 6
    {"D",      "D",      "D",      "D",      "L"},  // 7
    {"P",      "R2H)^",  "D",      "X",      "D"},  // 8
    {"D",      "X",      "D",      "D",      "D"},  // 9
    {"D",      "L",      "D",      "C",      "D"},  // 10
    {"G",      "D",      "X",      "D",      "D"},  // 11
    {"D",      "D",      "J",      "R3G)^",  "D"},  // 12
    {"M",      "D",      "D",      "X",      "D"},  // 13
    {"D",      "X",      "D",      "D",      "D"},  // 14
    {"B",      "B",      "B",      "B",      "B"},  // 15
};
// The final wave has a deliberate-looking pause in its centre lane: the first six Tough3 are due
// from 0 to 30, the second six from 53 to 83, which leaves 23.0 without a Tough3. The LE1 group on
// the outer lanes starts at 22.1, before the first six are all out, and so bridges part of the
// gap. Raising the first count by four at the same interval would bring its last enemy to 54.0 and
// close the pause. In row 13 the LE1 line comes last in the table but starts at 3.3, ahead of the
// Fast3 above it at 8.8.
constexpr SpawnLine kLevel48Spawns[] = {
    // row  enemy        count  start     every    lanes
    {5,   "Split2",    2,     0.0f,     4.0f,    "-C-"},
    {5,   "Split2",    2,     10.0f,    3.0f,    "L-R"},
    {6,   "LE1",       2,     0.0f,     15.6f,   "L-R"},
    {7,   "Norm1",     7,     0.0f,     2.4f,    "L--"},
    {7,   "Norm1",     7,     0.0f,     2.4f,    "--R"},
    {8,   "Split3",    3,     0.0f,     8.4f,    "-C-"},
    {8,   "Split2",    7,     11.0f,    3.0f,    "L-R"},
    {9,   "Tough2",    3,     0.0f,     8.4f,    "-C-"},
    {9,   "Norm1",     14,    8.8f,     1.6f,    "LCR"},
    {10,  "Norm3",     12,    0.0f,     3.0f,    "L--"},
    {10,  "Norm3",     12,    0.0f,     3.0f,    "--R"},
    {11,  "Fast3",     20,    0.0f,     1.1f,    "L-R"},
    {11,  "Split3",    8,     11.0f,    7.0f,    "-C-"},
    {12,  "Split4",    2,     0.0f,     11.2f,   "-C-"},
    {12,  "Norm3",     10,    6.6f,     2.0f,    "L-R"},
    {13,  "Tough2",    5,     0.0f,     6.4f,    "L--"},
    {13,  "Tough2",    5,     0.0f,     6.4f,    "--R"},
    {13,  "Fast3",     22,    8.8f,     1.1f,    "LCR"},
    {13,  "LE1",       2,     3.3f,     15.6f,   "-C-"},
    {14,  "Split4",    2,     0.0f,     11.2f,   "L-R"},
    {14,  "Norm3",     8,     6.6f,     1.4f,    "LCR"},
    {15,  "Tough3",    6,     0.0f,     6.0f,    "-C-"},
    {15,  "LE1",       3,     22.1f,    14.0f,   "L-R"},
    {15,  "Tough3",    6,     53.0f,    6.0f,    "-C-"},
};

// Level 49: a short shaft packed with four relic pieces; the last drops the tunnel into the boss row
constexpr CellRow kLevel49Rows[] = {
    {"R1N)_",  "D",      "D",      "X",      "X"},  // 0
    {"D",      "G",      "D",      "(T)",    "D"},  // 1
    {"X",      "D",      "G",      "D",      "C"},  // 2
    {"D",      "R2G^)",  "(T_",    "P",      "D"},  // 3
    {"G",      "X",      "D",      "(T_",    "D"},  // 4
    {"D",      "X",      "D",      "(R3H^",  "G"},  // 5
    {"C",      "D",      "JS",     "D",      "M"},  // 6
    {"D",      "G",      "D",      "T^_",    "JS"},  // 7
    {"D",      "(R4S_",  "X",      "C",      "G"},  // 8
    {"B",      "B",      "B",      "B",      "B"},  // 9
};
// The shaft has only rows 0 to 9, so no line may name a row above 9, and the first groups are
// released as early as row 1. In row 6 the side pairs of Armor2 are due at 0.0 and 12.0, and the
// big group of twenty-two over three lanes follows at 12.5, right behind the second pair. The
// final wave opens with one Armor3 on each side, where the interval of 11.2 has nothing to space.
// It matters in the centre line of two, which are due at 20.0 and 31.2, between the Armor2 that
// come every 9.0 from 7.8 to 43.8.
constexpr SpawnLine kLevel49Spawns[] = {
    // row  enemy        count  start     every    lanes
    {1,   "Weak1",     4,     0.0f,     5.0f,    "LCR"},
    {1,   "Weak1",     3,     20.0f,    4.0f,    "-C-"},
    {2,   "Weak2",     12,    0.0f,     2.2f,    "L-R"},
    {2,   "Weak1",     6,     15.6f,    2.2f,    "-C-"},
    {3,   "Norm1",     6,     0.0f,     4.5f,    "L--"},
    {3,   "Norm1",     6,     0.0f,     4.5f,    "--R"},
    {4,   "Split2",    3,     0.0f,     11.2f,   "-C-"},
    {4,   "Ghost1",    2,     9.4f,     9.0f,    "L-R"},
    {5,   "Norm2",     9,     0.0f,     4.5f,    "L-R"},
    {5,   "Ghost1",    2,     12.5f,    9.0f,    "L-R"},
    {6,   "Armor2",    2,     0.0f,     12.0f,   "L--"},
    {6,   "Armor2",    2,     0.0f,     12.0f,   "--R"},
    {6,   "Armor2",    22,    12.5f,    3.5f,    "LCR"},
    {7,   "Norm3",     6,     0.0f,     3.4f,    "-C-"},
    {7,   "Split3",    1,     12.5f,    13.4f,   "-C-"},
    {8,   "Armor3",    1,     0.0f,     13.4f,   "-C-"},
    {8,   "Norm3",     25,    9.4f,     3.1f,    "L-R"},
    {8,   "Split2",    4,     18.7f,    9.0f,    "-C-"},
    {9,   "Armor3",    1,     0.0f,     11.2f,   "L--"},
    {9,   "Armor3",    1,     0.0f,     11.2f,   "--R"},
    {9,   "Armor2",    5,     7.8f,     9.0f,    "-C-"},
    {9,   "Fast3",     10,    15.6f,    1.8f,    "LCR"},
    {9,   "Armor3",    2,     20.0f,    11.2f,   "-C-"},
    {9,   "Fast3",     12,    20.0f,    1.8f,    "L-R"},
};

// Level 50: a stone maze with one long road for the ghosts; the health piece waits beside the map
constexpr CellRow kLevel50Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"X",      "D",      "X",      "G",      "X"},  // 1
    {"C",      "D",      "X",      "D",      "X"},  // 2
    {"C",      "X",      "D",      "D",      "X"},  // 3
    {"D",      "X",      "X",      "D",      "G"},  // 4
    {"D",      "P",      "X",      "X",      "D"},  // 5
    {"X",      "D",      "(R1S)",  "D",      "C"},  // 6
    {"G",      "D",      "X",      "D",      "X"},  // 7
    {"D",      "X",      "X",      "D",      "P"},  // 8
    {"D",      "G",      "X",      "X",      "D"},  // 9
    {"X",      "D",      "X",      "C",      "D"},  // 10
    {"D",      "D",      "(R2G)",  "D",      "X"},  // 11
    {"D",      "X",      "G",      "D",      "J"},  // 12
    {"CS",     "X",      "D",      "X",      "X"},  // 13
    {"D",      "X",      "G",      "D",      "D"},  // 14
    {"D",      "M",      "(R3H)",  "GS",     "D"},  // 15
    {"B",      "B",      "B",      "B",      "B"},  // 16
};
// Rows 8, 12 and 15 each have one line, so a change to that line changes everything the row
// releases. In row 11 the Ghost1 line is written first but starts at 8.0, after the Norm2 pair at
// 0.0, so read the start column and not the position to see what comes first. In the final wave
// each side gets Ghost2 at 10, 17 and 24, around the centre's second EE1 at 12. The sixteen centre
// Norm3 then last from 30.0 to 52.5, and nothing new is due until the outer lanes start at 70.0, a
// lull of 17.5.
constexpr SpawnLine kLevel50Spawns[] = {
    // row  enemy        count  start     every    lanes
    {5,   "Norm1",     6,     0.0f,     6.0f,    "LCR"},
    {5,   "Norm1",     5,     16.0f,    5.0f,    "L-R"},
    {6,   "Ghost1",    2,     0.0f,     6.0f,    "-C-"},
    {7,   "Norm1",     6,     0.0f,     5.5f,    "L--"},
    {7,   "Norm1",     6,     0.0f,     5.5f,    "--R"},
    {8,   "EE1",       1,     0.0f,     10.0f,   "-C-"},
    {9,   "Ghost1",    1,     0.0f,     6.0f,    "L-R"},
    {9,   "Norm2",     5,     6.0f,     2.5f,    "-C-"},
    {10,  "Norm2",     12,    0.0f,     2.5f,    "L-R"},
    {10,  "Norm2",     8,     10.0f,    2.0f,    "-C-"},
    {11,  "Ghost1",    3,     8.0f,     10.0f,   "-C-"},
    {11,  "Norm2",     8,     0.0f,     2.2f,    "L--"},
    {11,  "Norm2",     8,     0.0f,     2.2f,    "--R"},
    {12,  "Ghost2",    2,     0.0f,     12.0f,   "-C-"},
    {13,  "Norm3",     13,    0.0f,     1.4f,    "L-R"},
    {13,  "EE1",       2,     10.0f,    20.0f,   "-C-"},
    {14,  "Ghost2",    4,     0.0f,     8.0f,    "L-R"},
    {14,  "Norm3",     19,    8.0f,     1.4f,    "LCR"},
    {15,  "Norm3",     13,    0.0f,     1.0f,    "L-R"},
    {16,  "EE1",       2,     0.0f,     12.0f,   "-C-"},
    {16,  "Ghost2",    3,     10.0f,    7.0f,    "L--"},
    {16,  "Ghost2",    3,     10.0f,    7.0f,    "--R"},
    {16,  "Norm3",     16,    30.0f,    1.5f,    "-C-"},
    {16,  "Norm3",     8,     70.0f,    2.0f,    "L-R"},
};

// An entry's place stands for its level number, counted from 41: entry 0 is level 41 and entry 9
// is level 50. Entries must therefore stay in order without gaps, and a new level can only go at
// the end unless the numbers are meant to shift. The arrays differ in length and no lengths are
// written here, so lines can be added to a level without touching this table. The type does not
// tie rows to spawns of the same level: level 46's rows beside level 47's spawns would still
// compile, though those spawns name rows 15 and 16 and the shaft ends at 14.
constexpr LevelTable kChapter[] = {
    {kLevel41Rows, kLevel41Spawns},
    {kLevel42Rows, kLevel42Spawns},
    {kLevel43Rows, kLevel43Spawns},
    {kLevel44Rows, kLevel44Spawns},
    {kLevel45Rows, kLevel45Spawns},
    {kLevel46Rows, kLevel46Spawns},
    {kLevel47Rows, kLevel47Spawns},
    {kLevel48Rows, kLevel48Spawns},
    {kLevel49Rows, kLevel49Spawns},
    {kLevel50Rows, kLevel50Spawns},
};
// clang-format on

}  // namespace

// The one name here visible to other source files, since the tables sit in an unnamed namespace.
// It expects a level number from 41 to 50 and does no range check of its own: the number goes on
// unchanged, so what happens outside that range is up to the builder. The definition comes back by
// value, and the tables it is built from have static storage, so they stay valid for the whole run
// of the program.
LevelDefinition GetLevel_04(int levelNumber) {
    // The 41 must match the level in the first entry of the chapter table, because it is what
    // turns a level number into a place: 47 - 41 = 6, and entry 6 holds level 47's arrays. If a
    // level were put in front of the first entry without lowering this number, every request would
    // get the level before the one it asked for.
    return BuildFromChapter(levelNumber, 41, kChapter);
}

}  // namespace Mox::Common::LevelDefinitions
