/*
 * Holds the fixed data for levels 51 to 60 and hands one LevelDefinition to a caller who asks by
 * number. For each level a table of five-cell rows is paired with a table of timed spawn groups,
 * and the groups point back into the shaft by row index. kChapter lines these pairs up in level
 * order, and GetLevel_05 gives that list, with the first level's number, to BuildFromChapter,
 * which does the work of turning one pair into a definition. All tables are constexpr, so nothing
 * in them changes at run time.
 */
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
// The row column is an index into kLevel51Rows, counted from 0, so 12 is the boss row and putting
// a row into the shaft means moving up each higher number here. A group's last unit is due at
// start + (count - 1) * every: 12 units 1.0 apart run from 0.0 to 11.0. Row 10 uses that to
// alternate without overlap, with Split3 at 0 to 4, Fast2 at 6 to 15, Split3 at 16 to 20 and Fast2
// at 22 to 31. Row 12's four Split groups, started 0.4 apart, repeat together every 10.0.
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

// Level 52: a stone spine splits the shaft from row 5 down; after the map each relic is a door through it
constexpr CellRow kLevel52Rows[] = {
    {"X",      "X",      "D",      "X",      "X"},  // 0
    {"CS",     "D",      "D",      "D",      "G"},  // 1
    {"D",      "X",      "D",      "D",      "C"},  // 2
    {"P",      "(R1N)",  "D",      "X",      "D"},  // 3
    {"D",      "D",      "D",      "X",      "G"},  // 4
    {"C",      "D",      "X",      "G",      "D"},  // 5
    {"D",      "D",      "X",      "CS",     "D"},  // 6
    {"JS",     "D",      "X",      "D",      "D"},  // 7
    {"D",      "C",      "(R2G)",  "D",      "GS"},  // 8
    {"D",      "D",      "X",      "D",      "CS"},  // 9
    {"G",      "D",      "X",      "D",      "D"},  // 10
    {"D",      "JS",     "D",      "D",      "JS"},  // 11
    {"D",      "M",      "D",      "X",      "D"},  // 12
    {"GS",     "P",      "(R3H)",  "D",      "CS"},  // 13
    {"D",      "D",      "X",      "D",      "P"},  // 14
    {"B",      "B",      "B",      "B",      "B"},  // 15
};
constexpr SpawnLine kLevel52Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Norm1",     4,     0.0f,     4.0f,    "LCR"},
    {4,   "Norm1",     3,     10.0f,    3.5f,    "L-R"},
    {5,   "Norm3",     2,     0.0f,     6.0f,    "LCR"},
    {5,   "Norm3",     2,     10.0f,    6.0f,    "L-R"},
    {6,   "Tough1",    2,     0.0f,     15.0f,   "L-R"},
    {7,   "Tough2",    1,     0.0f,     15.0f,   "-C-"},
    {8,   "Norm3",     6,     0.0f,     5.0f,    "L--"},
    {8,   "Norm3",     6,     0.0f,     5.0f,    "--R"},
    {8,   "Norm3",     8,     5.2f,     4.5f,    "-C-"},
    {9,   "Taunt1",    3,     0.0f,     15.0f,   "-C-"},
    {10,  "Norm3",     9,     0.0f,     3.2f,    "L--"},
    {10,  "Norm3",     9,     0.0f,     3.2f,    "--R"},
    {10,  "Tough2",    3,     6.5f,     11.0f,   "L-R"},
    {11,  "Norm3",     5,     0.0f,     6.0f,    "L--"},
    {11,  "Norm3",     5,     0.0f,     6.0f,    "--R"},
    {11,  "Armor3",    4,     7.8f,     8.0f,    "-C-"},
    {12,  "Taunt2",    3,     0.0f,     15.0f,   "LCR"},
    {13,  "Norm3",     18,    0.0f,     10.0f,   "L-R"},
    {13,  "Norm3",     21,    5.2f,     8.0f,    "-C-"},
    {14,  "Norm3",     10,    0.0f,     3.0f,    "L-R"},
    {14,  "Norm3",     25,    5.2f,     3.0f,    "LCR"},
    {14,  "Armor3",    4,     2.6f,     12.0f,   "-C-"},
    {14,  "Norm3",     10,    10.0f,    10.0f,   "L--"},
    {14,  "Norm3",     10,    10.0f,    10.0f,   "--R"},
    {15,  "Taunt1",    2,     5.9f,     15.0f,   "-C-"},
    {15,  "Tough2",    2,     0.0f,     10.0f,   "LCR"},
    {15,  "Tough3",    2,     8.5f,     15.0f,   "L--"},
    {15,  "Tough3",    2,     8.5f,     15.0f,   "--R"},
    {15,  "Tough2",    2,     10.0f,    15.0f,   "-C-"},
};

// Level 53: a stone maze; the map opens two galleries, one past a diamond, one between two gold seams
constexpr CellRow kLevel53Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"G",      "D",      "D",      "X",      "X"},  // 1
    {"P",      "(R1N)",  "D",      "D",      "X"},  // 2
    {"D",      "X",      "D",      "J",      "(T_"},  // 3
    {"D",      "D",      "D",      "T)_",    "T^("},  // 4
    {"X",      "D",      "GS",     "(R2G^",  "X"},  // 5
    {"D",      "T)_",    "G",      "X",      "D"},  // 6
    {"X",      "R3N^_",  "D",      "X",      "T^_"},  // 7
    {"D",      "T^)",    "D",      "X",      "JS"},  // 8
    {"X",      "M",      "D",      "D",      "X"},  // 9
    {"D",      "D",      "X",      "GS",     "X"},  // 10
    {"X",      "C",      "(R4G)",  "P",      "(T_"},  // 11
    {"X",      "D",      "G",      "D",      "T^_"},  // 12
    {"D",      "(T)",    "D",      "C",      "D"},  // 13
    {"B",      "B",      "B",      "B",      "B"},  // 14
};
// Row 13 gives its three lane groups different enemies yet times them to end almost together:
// Fast2 on the left, 18 units 0.8 apart, ends at 13.6, Fast3 on the right, 16 units 0.9 apart, at
// 13.5, and LE1 in the centre at 3.6 + 2 * 4.8 = 13.2. Changing a count or spacing on one side
// alone pulls them apart. On row 14 both centre groups have a unit due at 6.0 and at 12.0, then
// the Fast3 group waits until 25.0, after the last EE1 at 24.0. Rows 0 to 4 have no group here.
constexpr SpawnLine kLevel53Spawns[] = {
    // row  enemy        count  start     every    lanes
    {5,   "Fast1",     6,     0.0f,     1.8f,    "LCR"},
    {5,   "Fast1",     2,     14.0f,    1.5f,    "L-R"},
    {6,   "LE1",       2,     0.0f,     6.0f,    "-C-"},
    {7,   "Fast1",     4,     0.0f,     1.6f,    "L-R"},
    {7,   "LE1",       2,     3.6f,     6.0f,    "-C-"},
    {8,   "Fast2",     7,     0.0f,     2.5f,    "L--"},
    {8,   "Fast2",     7,     0.0f,     2.5f,    "--R"},
    {9,   "Fast2",     12,    0.0f,     1.0f,    "LCR"},
    {9,   "LE1",       3,     2.4f,     10.0f,   "-C-"},
    {10,  "Fast3",     16,    0.0f,     0.9f,    "L-R"},
    {11,  "Fast3",     10,    0.0f,     0.7f,    "L-R"},
    {11,  "Fast3",     10,    3.0f,     0.5f,    "LCR"},
    {12,  "EE1",       4,     0.0f,     5.0f,    "-C-"},
    {13,  "Fast2",     18,    0.0f,     0.8f,    "L--"},
    {13,  "Fast3",     16,    0.0f,     0.9f,    "--R"},
    {13,  "LE1",       3,     3.6f,     4.8f,    "-C-"},
    {14,  "EE1",       5,     0.0f,     6.0f,    "-C-"},
    {14,  "LE1",       4,     3.0f,     3.0f,    "-C-"},
    {14,  "Fast3",     18,    25.0f,    0.5f,    "L-R"},
};

// Level 54: gold lines the left wall past the map; the relics sit in the middle between orbs and dirt
constexpr CellRow kLevel54Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"G",      "D",      "D",      "X",      "X"},  // 1
    {"G",      "X",      "D",      "(T_",    "X"},  // 2
    {"D",      "X",      "D",      "T^_",    "C"},  // 3
    {"G",      "D",      "D",      "T^)",    "G"},  // 4
    {"X",      "P",      "(R1H)",  "C",      "D"},  // 5
    {"G",      "D",      "D",      "D",      "X"},  // 6
    {"T^)",    "(T_",    "D",      "JS",     "D"},  // 7
    {"X",      "D",      "D",      "X",      "C"},  // 8
    {"M",      "D",      "G",      "D",      "D"},  // 9
    {"D",      "D",      "(R2S)",  "P",      "G"},  // 10
    {"G",      "X",      "D",      "D",      "X"},  // 11
    {"D",      "D",      "C",      "(T)",    "(T_"},  // 12
    {"D",      "X",      "X",      "D",      "G"},  // 13
    {"D",      "JS",     "D",      "X",      "D"},  // 14
    {"C",      "P",      "(R3H)",  "JS",     "D"},  // 15
    {"B",      "B",      "B",      "B",      "B"},  // 16
};
// The boss row has a long pause in it: Ghost2 sends its fifth unit at 4 * 12.0 = 48.0 and the
// Split4 pair ends at 33.0, so no unit is due until Fast3 starts at 70.0 and runs to 100.4. A
// longer Ghost2 group would eat into that gap. On row 7 the Weak2 group starts at 13.0, between
// the second and third Split2 at 9.0 and 18.0, and goes on alone to 72.5. Row 15 overlaps two
// enemies that end close together, Split3 at 36.0 and Ghost2 at 7.8 + 3 * 10.0 = 37.8.
constexpr SpawnLine kLevel54Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Weak2",     11,    0.0f,     2.4f,    "LCR"},
    {5,   "Fast1",     14,    0.0f,     1.6f,    "LCR"},
    {6,   "Split2",    5,     0.0f,     6.0f,    "-C-"},
    {7,   "Split2",    3,     0.0f,     9.0f,    "L--"},
    {7,   "Split2",    3,     0.0f,     9.0f,    "--R"},
    {7,   "Weak2",     18,    13.0f,    3.5f,    "LCR"},
    {8,   "Ghost1",    4,     0.0f,     8.0f,    "-C-"},
    {9,   "Split3",    4,     0.0f,     12.0f,   "-C-"},
    {10,  "Ghost1",    6,     0.0f,     10.0f,   "L-R"},
    {10,  "Split2",    10,    7.8f,     6.0f,    "L-R"},
    {11,  "Ghost2",    3,     0.0f,     12.0f,   "-C-"},
    {12,  "Split3",    4,     0.0f,     12.0f,   "L--"},
    {12,  "Split3",    4,     0.0f,     12.0f,   "--R"},
    {13,  "Fast3",     21,    0.0f,     1.6f,    "LCR"},
    {14,  "Ghost2",    4,     0.0f,     10.0f,   "L-R"},
    {14,  "Split3",    8,     6.5f,     6.0f,    "L-R"},
    {15,  "Split3",    10,    0.0f,     4.0f,    "-C-"},
    {15,  "Ghost2",    4,     7.8f,     10.0f,   "L-R"},
    {16,  "Ghost2",    5,     0.0f,     12.0f,   "-C-"},
    {16,  "Split4",    3,     13.0f,    10.0f,   "L--"},
    {16,  "Split4",    3,     13.0f,    10.0f,   "--R"},
    {16,  "Fast3",     20,    70.0f,    1.6f,    "L-R"},
};

// Level 55: a lava lake fills the lower right; the speed piece lies just under the surface, a dig west
constexpr CellRow kLevel55Rows[] = {
    {"R1S)_",  "D",      "D",      "D",      "X"},  // 0
    {"T^)",    "D",      "D",      "X",      "X"},  // 1
    {"L",      "CS",     "X",      "D",      "D"},  // 2
    {"L",      "D",      "C",      "G",      "X"},  // 3
    {"D",      "D",      "X",      "CS",     "D"},  // 4
    {"CS",     "X",      "D",      "(T)",    "D"},  // 5
    {"C",      "D",      "D",      "X",      "D"},  // 6
    {"X",      "D",      "JS",     "D",      "D"},  // 7
    {"G",      "(R2H)",  "P",      "D",      "X"},  // 8
    {"D",      "C",      "D",      "L",      "L"},  // 9
    {"D",      "T^_",    "D",      "L",      "L"},  // 10
    {"D",      "R3N^)",  "JS",     "D",      "M"},  // 11
    {"D",      "D",      "D",      "L",      "D"},  // 12
    {"L",      "D",      "JS",     "X",      "D"},  // 13
    {"B",      "B",      "B",      "B",      "B"},  // 14
};
// Row 10 stacks seven groups that overlap, so its length comes from the longest and not from the
// last line: Norm2, 25 units 2.5 apart from 30.0, ends at 90.0, while the Fast2 group listed last
// ends at 57.6. On the boss row Spawn2 stands second in the list but comes last, at 105.0 and
// 120.0, well after the Fast3 pair ends at 57.6. Row 9 needs two lines for its outer lanes because
// the counts differ: three Tough2 on the left at 0, 15 and 30, two on the right at 0 and 15.
constexpr SpawnLine kLevel55Spawns[] = {
    // row  enemy        count  start     every    lanes
    {3,   "Norm1",     3,     0.0f,     6.0f,    "LCR"},
    {3,   "Norm1",     3,     24.0f,    5.0f,    "L-R"},
    {4,   "Fast1",     10,    0.0f,     3.5f,    "LCR"},
    {4,   "Fast1",     6,     18.0f,    3.0f,    "L-R"},
    {5,   "Norm1",     4,     0.0f,     6.0f,    "L--"},
    {5,   "Norm1",     4,     0.0f,     6.0f,    "--R"},
    {5,   "Fast1",     6,     16.0f,    3.0f,    "-C-"},
    {6,   "Norm2",     5,     0.0f,     8.0f,    "-C-"},
    {6,   "Norm2",     5,     20.0f,    7.0f,    "L-R"},
    {6,   "Norm2",     6,     40.0f,    7.0f,    "-C-"},
    {7,   "Tough1",    3,     0.0f,     15.0f,   "-C-"},
    {8,   "Fast2",     7,     0.0f,     2.5f,    "L--"},
    {8,   "Fast2",     7,     0.0f,     2.5f,    "--R"},
    {8,   "Fast2",     16,    15.0f,    2.0f,    "LCR"},
    {8,   "Fast2",     8,     30.0f,    1.8f,    "L-R"},
    {9,   "Tough2",    3,     0.0f,     15.0f,   "L--"},
    {9,   "Tough2",    2,     0.0f,     15.0f,   "--R"},
    {9,   "Tough2",    3,     18.0f,    15.0f,   "-C-"},
    {10,  "Norm3",     13,    0.0f,     3.0f,    "L--"},
    {10,  "Norm3",     13,    0.0f,     3.0f,    "--R"},
    {10,  "Fast2",     12,    9.0f,     2.0f,    "LCR"},
    {10,  "Tough1",    3,     15.0f,    12.5f,   "-C-"},
    {10,  "Norm2",     25,    30.0f,    2.5f,    "L-R"},
    {10,  "Tough2",    4,     37.5f,    12.5f,   "-C-"},
    {10,  "Fast2",     8,     45.0f,    1.8f,    "LCR"},
    {11,  "LE1",       3,     0.0f,     15.0f,   "-C-"},
    {12,  "Fast3",     25,    0.0f,     2.0f,    "L-R"},
    {13,  "Tough3",    4,     0.0f,     12.5f,   "-C-"},
    {14,  "Norm3",     10,    0.0f,     3.0f,    "L-R"},
    {14,  "Spawn2",    2,     105.0f,   15.0f,   "-C-"},
    {14,  "Fast3",     8,     45.0f,    1.8f,    "L--"},
    {14,  "Fast3",     8,     45.0f,    1.8f,    "--R"},
};

// Level 56: lava on both walls funnels the dig; behind it a ladder of relics, each rung beside an orb
constexpr CellRow kLevel56Rows[] = {
    {"X",      "D",      "D",      "D",      "L"},  // 0
    {"L",      "R1S)^",  "(T)",    "P",      "D"},  // 1
    {"L",      "D",      "C",      "D",      "X"},  // 2
    {"D",      "D",      "D",      "G",      "L"},  // 3
    {"X",      "G",      "D",      "C",      "D"},  // 4
    {"T)_",    "(R2H^",  "D",      "JS",     "L"},  // 5
    {"T^)",    "P",      "D",      "D",      "X"},  // 6
    {"D",      "D",      "D",      "GS",     "L"},  // 7
    {"X",      "D",      "JS",     "T^_",    "D"},  // 8
    {"C",      "(R3N)",  "P",      "GS",     "D"},  // 9
    {"D",      "D",      "G",      "D",      "X"},  // 10
    {"D",      "D",      "D",      "P",      "L"},  // 11
    {"C",      "(T_",    "D",      "GS",     "X"},  // 12
    {"D",      "(R4H^",  "M",      "D",      "D"},  // 13
    {"D",      "(T)",    "JS",     "L",      "D"},  // 14
    {"B",      "B",      "B",      "B",      "B"},  // 15
};
// Row 4 chains three groups with the same pause between them: the first ends at 9.0 and the next
// starts at 12.0, that one ends at 17.0 and the third starts at 20.0. A changed count or spacing
// needs the later starts shifted to keep the pause of 3.0. Row 12 is a single Taunt2: a count of 1
// multiplies its spacing by 0, so only the start of 3.0 counts. Row 14 outlasts the boss row,
// since its FE1 group ends at 20.0 + 5 * 8.0 = 60.0, against 32.0 on row 15.
constexpr SpawnLine kLevel56Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Norm1",     4,     0.0f,     3.0f,    "L-R"},
    {4,   "Norm1",     3,     12.0f,    2.5f,    "LCR"},
    {4,   "Norm1",     2,     20.0f,    2.0f,    "L-R"},
    {5,   "Weak2",     3,     0.0f,     1.0f,    "L--"},
    {5,   "Weak2",     3,     0.0f,     1.0f,    "--R"},
    {6,   "Fast1",     3,     0.0f,     0.8f,    "LCR"},
    {6,   "Fast1",     2,     10.0f,    0.6f,    "L-R"},
    {7,   "Norm1",     4,     0.0f,     2.0f,    "L--"},
    {7,   "Norm1",     4,     0.0f,     2.0f,    "--R"},
    {7,   "Fast1",     8,     5.0f,     0.7f,    "LCR"},
    {7,   "Weak2",     4,     10.0f,    0.8f,    "L-R"},
    {7,   "Norm1",     4,     16.0f,    2.0f,    "-C-"},
    {8,   "Fast2",     10,    0.0f,     0.8f,    "L-R"},
    {8,   "Fast2",     6,     10.0f,    0.7f,    "-C-"},
    {9,   "FE1",       3,     0.0f,     8.0f,    "L--"},
    {9,   "FE1",       3,     0.0f,     8.0f,    "--R"},
    {10,  "Taunt2",    4,     0.0f,     12.0f,   "-C-"},
    {11,  "Norm2",     7,     0.0f,     1.0f,    "L--"},
    {11,  "Norm2",     7,     0.0f,     1.0f,    "--R"},
    {11,  "Norm2",     6,     10.0f,    0.8f,    "-C-"},
    {12,  "Taunt2",    1,     3.0f,     1.0f,    "-C-"},
    {13,  "Norm3",     20,    0.0f,     1.2f,    "-C-"},
    {14,  "Fast3",     20,    0.0f,     0.5f,    "L-R"},
    {14,  "Fast1",     2,     4.0f,     0.8f,    "L--"},
    {14,  "Fast1",     2,     4.0f,     0.8f,    "--R"},
    {14,  "Norm3",     12,    8.0f,     0.6f,    "LCR"},
    {14,  "Norm2",     8,     12.0f,    0.7f,    "LCR"},
    {14,  "FE1",       6,     20.0f,    8.0f,    "-C-"},
    {15,  "FE1",       6,     0.0f,     4.0f,    "-C-"},
    {15,  "Taunt2",    2,     5.0f,     4.0f,    "-C-"},
    {15,  "Norm3",     25,    20.0f,    0.5f,    "L-R"},
};

// Level 57: ten rows riddled with old tunnels: after the map the relic run is nearly the whole dig
constexpr CellRow kLevel57Rows[] = {
    {"R1N)_",  "D",      "D",      "X",      "X"},  // 0
    {"T^)",    "G",      "D",      "GS",     "X"},  // 1
    {"X",      "D",      "D",      "(T)",    "(T_"},  // 2
    {"C",      "D",      "X",      "R2N)_",  "GS"},  // 3
    {"D",      "(T)",    "JS",     "T^_",    "D"},  // 4
    {"M",      "D",      "P",      "(T^",    "D"},  // 5
    {"D",      "G",      "(R3G_",  "X",      "D"},  // 6
    {"GS",     "D",      "T^)",    "C",      "T^_"},  // 7
    {"D",      "(R4H)",  "J",      "P",      "GS"},  // 8
    {"B",      "B",      "B",      "B",      "B"},  // 9
};
// With only ten rows this shaft starts its first wave at row 2, sooner than the other nine levels
// of the chapter. Row 8 handles its outer lanes apart: the right Fast1 group has nine units from
// 10.0 and ends at 14.8, just after the left one, with ten units, begins at 14.0. Lines are not in
// time order: on row 5 Ghost1 is listed last but starts at 6.0, ahead of the centre Fast1 at 12.0.
// On the boss row LE1 ends at 18.0, then nothing is due until Fast3 runs from 35.0 to 69.2.
constexpr SpawnLine kLevel57Spawns[] = {
    // row  enemy        count  start     every    lanes
    {2,   "Fast1",     10,    0.0f,     3.0f,    "LCR"},
    {2,   "Fast1",     4,     18.0f,    2.5f,    "L-R"},
    {3,   "Ghost1",    2,     0.0f,     8.0f,    "-C-"},
    {4,   "Fast1",     9,     0.0f,     3.0f,    "L--"},
    {4,   "Fast1",     9,     0.0f,     3.0f,    "--R"},
    {4,   "Fast1",     8,     6.0f,     2.5f,    "-C-"},
    {5,   "Fast2",     8,     0.0f,     2.5f,    "L-R"},
    {5,   "Fast1",     12,    12.0f,    2.0f,    "-C-"},
    {5,   "Ghost1",    2,     6.0f,     4.0f,    "L-R"},
    {6,   "LE1",       3,     0.0f,     15.0f,   "L--"},
    {6,   "LE1",       3,     0.0f,     15.0f,   "--R"},
    {7,   "Ghost2",    3,     0.0f,     9.0f,    "-C-"},
    {7,   "Fast1",     14,    22.0f,    2.5f,    "LCR"},
    {7,   "Ghost2",    2,     20.0f,    8.0f,    "L-R"},
    {8,   "Fast3",     12,    0.0f,     1.8f,    "L-R"},
    {8,   "Fast1",     10,    14.0f,    0.6f,    "L--"},
    {8,   "Fast1",     9,     10.0f,    0.6f,    "--R"},
    {9,   "Ghost2",    2,     0.0f,     6.0f,    "-C-"},
    {9,   "LE1",       2,     10.0f,    8.0f,    "-C-"},
    {9,   "Fast3",     20,    35.0f,    1.8f,    "LCR"},
};

// Level 58: a lava moat leaves two ways over; the two speed pieces on row 10 join into one crossing
constexpr CellRow kLevel58Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"G",      "D",      "D",      "CS",     "D"},  // 1
    {"D",      "X",      "D",      "D",      "G"},  // 2
    {"D",      "D",      "GS",     "D",      "D"},  // 3
    {"L",      "L",      "D",      "D",      "X"},  // 4
    {"D",      "G",      "D",      "L",      "L"},  // 5
    {"X",      "D",      "D",      "D",      "D"},  // 6
    {"D",      "D",      "(R1H)",  "D",      "G"},  // 7
    {"C",      "D",      "X",      "D",      "D"},  // 8
    {"M",      "D",      "D",      "GS",     "D"},  // 9
    {"D",      "R3S)_",  "G",      "(R2S^",  "J"},  // 10
    {"D",      "C",      "D",      "L",      "D"},  // 11
    {"GS",     "X",      "JS",     "L",      "D"},  // 12
    {"D",      "CS",     "D",      "X",      "D"},  // 13
    {"B",      "B",      "B",      "B",      "B"},  // 14
};
constexpr SpawnLine kLevel58Spawns[] = {
    // row  enemy        count  start     every    lanes
    {5,   "Fast2",     6,     0.0f,     4.0f,    "LCR"},
    {5,   "Fast2",     3,     24.0f,    3.0f,    "L-R"},
    {6,   "Armor1",    3,     0.0f,     10.0f,   "L--"},
    {6,   "Armor1",    3,     0.0f,     10.0f,   "--R"},
    {7,   "Tough1",    2,     0.0f,     15.0f,   "-C-"},
    {7,   "Tough1",    2,     11.7f,    12.0f,   "L-R"},
    {8,   "Fast3",     10,    0.0f,     2.0f,    "L-R"},
    {8,   "Fast3",     10,    15.6f,    2.0f,    "LCR"},
    {9,   "Fast3",     7,     0.0f,     1.0f,    "L--"},
    {9,   "Fast3",     7,     10.0f,    1.0f,    "-C-"},
    {9,   "Fast3",     7,     20.0f,    1.0f,    "--R"},
    {9,   "Armor1",    12,    32.5f,    4.0f,    "L-R"},
    {10,  "Armor2",    5,     0.0f,     6.0f,    "L--"},
    {10,  "Armor2",    5,     0.0f,     6.0f,    "--R"},
    {10,  "Fast2",     21,    13.0f,    0.8f,    "LCR"},
    {11,  "Tough2",    7,     0.0f,     12.0f,   "L--"},
    {11,  "Tough2",    7,     0.0f,     12.0f,   "--R"},
    {11,  "Tough2",    8,     15.6f,    3.5f,    "-C-"},
    {12,  "Split3",    8,     0.0f,     8.0f,    "-C-"},
    {12,  "Tough1",    12,    7.8f,     6.0f,    "L-R"},
    {12,  "Tough1",    2,     15.6f,    10.0f,   "-C-"},
    {13,  "Split3",    4,     0.0f,     8.0f,    "L--"},
    {13,  "Split3",    4,     0.0f,     8.0f,    "--R"},
    {13,  "Tough1",    2,     10.4f,    8.0f,    "-C-"},
    {14,  "Armor3",    4,     0.0f,     6.0f,    "L--"},
    {14,  "Armor3",    4,     0.0f,     6.0f,    "--R"},
    {14,  "Split4",    3,     13.0f,    15.0f,   "-C-"},
    {14,  "Fast3",     12,    39.0f,    2.0f,    "L-R"},
    {14,  "Fast3",     19,    78.0f,    1.5f,    "LCR"},
    {14,  "Fast3",     10,    90.0f,    2.2f,    "-C-"},
};

// Level 59: an old shaft drops down the right wall; ride it for the first piece, then cross back west
constexpr CellRow kLevel59Rows[] = {
    {"X",      "D",      "D",      "D",      "X"},  // 0
    {"D",      "G",      "D",      "D",      "X"},  // 1
    {"D",      "(T)",    "D",      "GS",     "D"},  // 2
    {"C",      "X",      "GS",     "D",      "D"},  // 3
    {"D",      "X",      "GS",     "D",      "T^_"},  // 4
    {"D",      "D",      "X",      "G",      "R1H^_"},  // 5
    {"X",      "D",      "CS",     "D",      "T^_"},  // 6
    {"D",      "T^_",    "X",      "D",      "C"},  // 7
    {"D",      "D",      "GS",     "D",      "X"},  // 8
    {"D",      "P",      "R2N_)",  "D",      "D"},  // 9
    {"CS",     "X",      "T^)",    "D",      "X"},  // 10
    {"D",      "(R3S)",  "D",      "D",      "X"},  // 11
    {"D",      "D",      "M",      "D",      "D"},  // 12
    {"D",      "D",      "D",      "X",      "R4G^_"},  // 13
    {"D",      "X",      "JS",     "D",      "J"},  // 14
    {"B",      "B",      "B",      "B",      "B"},  // 15
};
// Row 6 runs two Norm2 groups in the same lanes at once: 25 units 5.0 apart from 0.0 to 120.0, and
// 16 units 4.5 apart from 13.0 to 80.5, so the row thickens and then thins without a third line.
// The boss row is five groups with a count of 2 and a spacing of 15.0, due at 0 and 15, 26 and 41,
// 52 and 67, 91 and 106, then 110 and 125, so no two groups overlap. A count of 3 in the second
// group would add a unit at 56.0, inside the next group.
constexpr SpawnLine kLevel59Spawns[] = {
    // row  enemy        count  start     every    lanes
    {4,   "Norm1",     5,     0.0f,     4.0f,    "LCR"},
    {4,   "Norm1",     4,     20.0f,    3.5f,    "L-R"},
    {5,   "Norm1",     14,    0.0f,     5.5f,    "L--"},
    {5,   "Norm1",     14,    0.0f,     5.5f,    "--R"},
    {6,   "Norm2",     25,    0.0f,     5.0f,    "L-R"},
    {6,   "Norm2",     16,    13.0f,    4.5f,    "L-R"},
    {7,   "IE1",       3,     0.0f,     15.0f,   "-C-"},
    {8,   "Norm1",     25,    0.0f,     2.4f,    "LCR"},
    {9,   "LE1",       3,     0.0f,     15.0f,   "-C-"},
    {10,  "Norm3",     7,     0.0f,     3.0f,    "L--"},
    {10,  "Norm3",     7,     0.0f,     3.0f,    "--R"},
    {11,  "Norm2",     25,    0.0f,     2.8f,    "LCR"},
    {11,  "IE1",       1,     13.0f,    2.0f,    "-C-"},
    {11,  "Norm3",     10,    15.6f,    3.2f,    "-C-"},
    {12,  "Tough2",    3,     0.0f,     12.0f,   "-C-"},
    {12,  "Tough2",    2,     10.4f,    12.0f,   "L-R"},
    {13,  "Tough3",    2,     0.0f,     15.0f,   "L--"},
    {13,  "Tough3",    2,     0.0f,     15.0f,   "--R"},
    {14,  "Norm2",     5,     0.0f,     2.0f,    "L--"},
    {14,  "Norm2",     4,     0.0f,     2.0f,    "--R"},
    {14,  "LE1",       2,     6.5f,     15.0f,   "-C-"},
    {14,  "Tough2",    3,     13.0f,    10.0f,   "-C-"},
    {15,  "Spawn2",    2,     0.0f,     15.0f,   "-C-"},
    {15,  "IE1",       2,     26.0f,    15.0f,   "-C-"},
    {15,  "LE1",       2,     52.0f,    15.0f,   "LCR"},
    {15,  "LE1",       2,     91.0f,    15.0f,   "L-R"},
    {15,  "LE1",       2,     110.0f,   15.0f,   "L-R"},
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

// Position stands for level number: index 0 is level 51 and index 9 is level 60, as
// BuildFromChapter is given the chapter's first number and this list. Inserting, dropping or
// swapping an entry therefore shifts which shaft a number gets. Each entry names a shaft and then
// its spawns, and the two must carry the same level number, because spawn rows are indexes into
// that shaft: kLevel60Spawns uses row 20, while kLevel57Rows stops at 9. The entries give no
// lengths, so a row or group can be added above without touching this list.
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

// Looks a level up by its place in kChapter. The 51 is the number of the first entry in that list
// and must change together with it: level 54 is 54 - 51 = 3 entries past the first, which is
// kLevel54Rows with kLevel54Spawns. levelNumber is handed on as it came, with no range test here,
// so what happens for 50 or 61 is up to BuildFromChapter. The result is returned by value, and
// this is the one name in the file that other code can call, since the tables sit in an unnamed
// namespace.
LevelDefinition GetLevel_05(int levelNumber) {
    return BuildFromChapter(levelNumber, 51, kChapter);
}

}  // namespace Mox::Common::LevelDefinitions
