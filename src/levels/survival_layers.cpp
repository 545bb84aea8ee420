/*
 * Holds the ground tables of the survival shaft and copies one chosen variant per layer into a
 * level definition. The caller draws the four indices, stores them in the save and passes each to
 * its layer function, which checks the range and hands that variant's rows to WriteRows together
 * with the layer's first row. Nothing is drawn or remembered here, so the same four indices give
 * the same ground again. The layers start at rows 0, 6, 12 and 18 and share no row, which leaves
 * row 22 to the caller for the boss.
 */
#include "levels/level_definitions.h"
#include "levels/level_table.h"

// Survival shafts are stacked from four ground layers, ten variants each. Every variant can be
// entered anywhere along columns 1 to 3 of its top row and left through columns 1 to 3 of its
// bottom row, so any stack of four can be dug from the surface to the boss row without a dead
// end. Riches grow with depth: small diamonds in the upper three layers, power orbs in the middle
// two, diamonds only at the bottom.

namespace Mox::Common::LevelDefinitions {

namespace {

// clang-format off
// Rows 0 to 5.
constexpr CellRow kLayer1[10][6] = {
    {   // variant 0
        {"X",  "D",  "D",  "D",  "X"},  // 0
        {"X",  "D",  "D",  "D",  "X"},  // 1
        {"C",  "D",  "D",  "CS", "X"},  // 2
        {"D",  "X",  "D",  "D",  "D"},  // 3
        {"D",  "X",  "X",  "C",  "G"},  // 4
        {"D",  "G",  "X",  "D",  "JS"},  // 5
    },
    {   // variant 1
        {"X",  "D",  "D",  "D",  "X"},  // 0
        {"X",  "D",  "X",  "D",  "X"},  // 1
        {"D",  "D",  "D",  "CS", "D"},  // 2
        {"G",  "C",  "X",  "G",  "D"},  // 3
        {"X",  "D",  "D",  "D",  "X"},  // 4
        {"D",  "X",  "JS", "C",  "D"},  // 5
    },
    {   // variant 2
        {"D",  "D",  "D",  "D",  "X"},  // 0
        {"D",  "D",  "D",  "D",  "D"},  // 1
        {"CS", "X",  "D",  "G",  "D"},  // 2
        {"D",  "C",  "X",  "D",  "X"},  // 3
        {"X",  "D",  "X",  "D",  "D"},  // 4
        {"JS", "G",  "G",  "D",  "D"},  // 5
    },
    {   // variant 3
        {"D",  "D",  "D",  "D",  "X"},  // 0
        {"L",  "D",  "D",  "D",  "D"},  // 1
        {"D",  "GS", "X",  "CS", "G"},  // 2
        {"C",  "X",  "X",  "X",  "D"},  // 3
        {"D",  "G",  "X",  "D",  "C"},  // 4
        {"D",  "D",  "GS", "JS", "L"},  // 5
    },
    {   // variant 4
        {"X",  "D",  "D",  "D",  "X"},  // 0
        {"D",  "X",  "D",  "X",  "D"},  // 1
        {"D",  "D",  "D",  "D",  "C"},  // 2
        {"D",  "CS", "X",  "D",  "X"},  // 3
        {"D",  "D",  "X",  "G",  "G"},  // 4
        {"D",  "JS", "G",  "D",  "X"},  // 5
    },
    {   // variant 5
        {"D",  "D",  "D",  "D",  "X"},  // 0
        {"D",  "D",  "X",  "D",  "X"},  // 1
        {"D",  "G",  "X",  "D",  "D"},  // 2
        {"L",  "D",  "X",  "D",  "C"},  // 3
        {"G",  "D",  "X",  "C",  "X"},  // 4
        {"G",  "JS", "X",  "C",  "X"},  // 5
    },
    {   // variant 6
        {"X",  "D",  "D",  "D",  "D"},  // 0
        {"D",  "D",  "X",  "D",  "X"},  // 1
        {"G",  "D",  "C",  "G",  "D"},  // 2
        {"D",  "D",  "X",  "X",  "D"},  // 3
        {"D",  "L",  "C",  "D",  "D"},  // 4
        {"JS", "CS", "D",  "X",  "X"},  // 5
    },
    {   // variant 7
        {"X",  "D",  "D",  "D",  "X"},  // 0
        {"D",  "D",  "D",  "X",  "X"},  // 1
        {"D",  "X",  "D",  "X",  "D"},  // 2
        {"D",  "G",  "D",  "D",  "X"},  // 3
        {"X",  "C",  "X",  "G",  "D"},  // 4
        {"C",  "G",  "X",  "JS", "D"},  // 5
    },
    {   // variant 8
        {"X",  "D",  "D",  "D",  "X"},  // 0
        {"X",  "D",  "D",  "D",  "D"},  // 1
        {"D",  "D",  "D",  "G",  "C"},  // 2
        {"D",  "CS", "D",  "L",  "D"},  // 3
        {"G",  "X",  "X",  "D",  "D"},  // 4
        {"D",  "C",  "X",  "JS", "D"},  // 5
    },
    {   // variant 9
        {"X",  "D",  "D",  "D",  "D"},  // 0
        {"X",  "D",  "X",  "X",  "D"},  // 1
        {"G",  "D",  "D",  "C",  "D"},  // 2
        {"X",  "X",  "D",  "C",  "D"},  // 3
        {"CS", "G",  "D",  "D",  "X"},  // 4
        {"X",  "D",  "X",  "D",  "JS"},  // 5
    },
};

// Rows 6 to 11.
constexpr CellRow kLayer2[10][6] = {
    {   // variant 0
        {"D",  "D",  "D",  "D",  "D"},  // 6
        {"X",  "X",  "D",  "P",  "G"},  // 7
        {"D",  "X",  "D",  "D",  "D"},  // 8
        {"D",  "D",  "G",  "D",  "C"},  // 9
        {"G",  "D",  "X",  "X",  "X"},  // 10
        {"X",  "JS", "C",  "X",  "X"},  // 11
    },
    {   // variant 1
        {"D",  "D",  "D",  "D",  "D"},  // 6
        {"X",  "P",  "G",  "X",  "X"},  // 7
        {"C",  "D",  "X",  "X",  "D"},  // 8
        {"X",  "D",  "X",  "X",  "D"},  // 9
        {"X",  "D",  "D",  "X",  "D"},  // 10
        {"G",  "JS", "D",  "C",  "D"},  // 11
    },
    {   // variant 2
        {"D",  "D",  "D",  "D",  "D"},  // 6
        {"X",  "P",  "X",  "X",  "D"},  // 7
        {"D",  "C",  "G",  "G",  "G"},  // 8
        {"X",  "C",  "X",  "D",  "X"},  // 9
        {"X",  "D",  "X",  "G",  "X"},  // 10
        {"X",  "C",  "X",  "JS", "X"},  // 11
    },
    {   // variant 3
        {"D",  "D",  "D",  "D",  "D"},  // 6
        {"X",  "P",  "G",  "C",  "D"},  // 7
        {"X",  "C",  "X",  "D",  "C"},  // 8
        {"D",  "D",  "D",  "D",  "X"},  // 9
        {"X",  "D",  "D",  "X",  "D"},  // 10
        {"D",  "X",  "JS", "D",  "G"},  // 11
    },
    {   // variant 4
        {"D",  "D",  "D",  "D",  "D"},  // 6
        {"C",  "X",  "P",  "D",  "X"},  // 7
        {"D",  "G",  "X",  "C",  "D"},  // 8
        {"D",  "G",  "X",  "D",  "G"},  // 9
        {"D",  "D",  "CS", "D",  "D"},  // 10
        {"X",  "GS", "JS", "X",  "X"},  // 11
    },
    {   // variant 5
        {"D",  "D",  "C",  "D",  "X"},  // 6
        {"X",  "P",  "X",  "D",  "X"},  // 7
        {"X",  "D",  "X",  "D",  "D"},  // 8
        {"D",  "G",  "X",  "D",  "C"},  // 9
        {"D",  "D",  "G",  "G",  "G"},  // 10
        {"X",  "X",  "JS", "D",  "C"},  // 11
    },
    {   // variant 6
        {"X",  "D",  "D",  "D",  "D"},  // 6
        {"X",  "X",  "P",  "G",  "D"},  // 7
        {"X",  "C",  "D",  "X",  "X"},  // 8
        {"X",  "X",  "D",  "D",  "X"},  // 9
        {"D",  "D",  "D",  "C",  "X"},  // 10
        {"X",  "D",  "JS", "G",  "X"},  // 11
    },
    {   // variant 7
        {"D",  "D",  "D",  "D",  "X"},  // 6
        {"X",  "X",  "X",  "P",  "D"},  // 7
        {"X",  "X",  "D",  "D",  "G"},  // 8
        {"D",  "D",  "G",  "D",  "D"},  // 9
        {"D",  "X",  "D",  "C",  "X"},  // 10
        {"D",  "JS", "X",  "D",  "C"},  // 11
    },
    {   // variant 8
        {"X",  "D",  "D",  "D",  "D"},  // 6
        {"G",  "D",  "D",  "P",  "D"},  // 7
        {"C",  "C",  "X",  "X",  "D"},  // 8
        {"C",  "D",  "D",  "X",  "D"},  // 9
        {"D",  "D",  "X",  "D",  "G"},  // 10
        {"X",  "D",  "JS", "G",  "X"},  // 11
    },
    {   // variant 9
        {"X",  "D",  "D",  "D",  "D"},  // 6
        {"X",  "D",  "P",  "C",  "D"},  // 7
        {"D",  "X",  "D",  "X",  "X"},  // 8
        {"D",  "C",  "G",  "D",  "D"},  // 9
        {"G",  "D",  "X",  "D",  "D"},  // 10
        {"D",  "JS", "X",  "D",  "G"},  // 11
    },
};

// Rows 12 to 17.
constexpr CellRow kLayer3[10][6] = {
    {   // variant 0
        {"X",  "D",  "GS", "C",  "C"},  // 12
        {"G",  "P",  "D",  "X",  "JS"},  // 13
        {"X",  "D",  "X",  "D",  "D"},  // 14
        {"D",  "D",  "D",  "D",  "X"},  // 15
        {"D",  "X",  "X",  "D",  "D"},  // 16
        {"D",  "G",  "J",  "D",  "X"},  // 17
    },
    {   // variant 1
        {"X",  "GS", "D",  "D",  "D"},  // 12
        {"X",  "D",  "X",  "D",  "P"},  // 13
        {"D",  "G",  "C",  "X",  "D"},  // 14
        {"D",  "D",  "G",  "X",  "D"},  // 15
        {"X",  "D",  "C",  "JS", "D"},  // 16
        {"X",  "X",  "J",  "D",  "D"},  // 17
    },
    {   // variant 2
        {"C",  "D",  "C",  "GS", "L"},  // 12
        {"JS", "D",  "D",  "P",  "D"},  // 13
        {"X",  "G",  "D",  "X",  "X"},  // 14
        {"X",  "D",  "D",  "D",  "D"},  // 15
        {"D",  "D",  "X",  "D",  "X"},  // 16
        {"X",  "D",  "X",  "J",  "D"},  // 17
    },
    {   // variant 3
        {"X",  "D",  "G",  "GS", "D"},  // 12
        {"X",  "D",  "P",  "JS", "X"},  // 13
        {"X",  "X",  "D",  "D",  "D"},  // 14
        {"D",  "D",  "D",  "D",  "X"},  // 15
        {"X",  "X",  "C",  "D",  "X"},  // 16
        {"D",  "G",  "J",  "D",  "X"},  // 17
    },
    {   // variant 4
        {"D",  "P",  "GS", "D",  "X"},  // 12
        {"D",  "D",  "D",  "C",  "D"},  // 13
        {"D",  "X",  "X",  "CS", "X"},  // 14
        {"D",  "X",  "G",  "D",  "D"},  // 15
        {"G",  "JS", "D",  "X",  "X"},  // 16
        {"D",  "D",  "J",  "D",  "D"},  // 17
    },
    {   // variant 5
        {"X",  "D",  "GS", "G",  "G"},  // 12
        {"D",  "C",  "X",  "P",  "D"},  // 13
        {"JS", "G",  "D",  "X",  "D"},  // 14
        {"X",  "D",  "X",  "X",  "D"},  // 15
        {"D",  "D",  "D",  "D",  "D"},  // 16
        {"X",  "J",  "D",  "X",  "X"},  // 17
    },
    {   // variant 6
        {"X",  "GS", "D",  "G",  "D"},  // 12
        {"D",  "D",  "D",  "P",  "D"},  // 13
        {"X",  "D",  "X",  "X",  "C"},  // 14
        {"X",  "D",  "D",  "D",  "D"},  // 15
        {"D",  "D",  "X",  "JS", "X"},  // 16
        {"X",  "G",  "J",  "D",  "X"},  // 17
    },
    {   // variant 7
        {"X",  "D",  "GS", "D",  "D"},  // 12
        {"X",  "P",  "X",  "X",  "X"},  // 13
        {"D",  "JS", "C",  "X",  "X"},  // 14
        {"X",  "L",  "D",  "D",  "D"},  // 15
        {"D",  "D",  "D",  "X",  "G"},  // 16
        {"D",  "J",  "D",  "D",  "C"},  // 17
    },
    {   // variant 8
        {"X",  "D",  "GS", "G",  "D"},  // 12
        {"D",  "X",  "X",  "P",  "X"},  // 13
        {"D",  "D",  "X",  "D",  "X"},  // 14
        {"C",  "G",  "D",  "D",  "D"},  // 15
        {"D",  "D",  "D",  "X",  "JS"},  // 16
        {"D",  "J",  "D",  "D",  "D"},  // 17
    },
    {   // variant 9
        {"X",  "GS", "D",  "D",  "X"},  // 12
        {"D",  "D",  "P",  "D",  "JS"},  // 13
        {"G",  "D",  "X",  "CS", "D"},  // 14
        {"D",  "D",  "C",  "D",  "D"},  // 15
        {"L",  "X",  "D",  "X",  "X"},  // 16
        {"D",  "X",  "J",  "X",  "D"},  // 17
    },
};

// Rows 18 to 21.
constexpr CellRow kLayer4[10][4] = {
    {   // variant 0
        {"X",  "D",  "C",  "D",  "X"},  // 18
        {"D",  "D",  "C",  "X",  "X"},  // 19
        {"L",  "D",  "G",  "X",  "L"},  // 20
        {"L",  "L",  "J",  "D",  "L"},  // 21
    },
    {   // variant 1
        {"D",  "D",  "C",  "D",  "X"},  // 18
        {"L",  "D",  "C",  "D",  "L"},  // 19
        {"GS", "G",  "D",  "G",  "D"},  // 20
        {"J",  "L",  "L",  "L",  "J"},  // 21
    },
    {   // variant 2
        {"X",  "D",  "C",  "D",  "X"},  // 18
        {"L",  "D",  "D",  "G",  "C"},  // 19
        {"L",  "L",  "G",  "L",  "D"},  // 20
        {"L",  "J",  "GS", "L",  "J"},  // 21
    },
    {   // variant 3
        {"G",  "G",  "C",  "D",  "X"},  // 18
        {"C",  "D",  "L",  "X",  "L"},  // 19
        {"GS", "D",  "D",  "D",  "D"},  // 20
        {"L",  "D",  "J",  "L",  "J"},  // 21
    },
    {   // variant 4
        {"D",  "D",  "C",  "D",  "X"},  // 18
        {"G",  "D",  "G",  "D",  "X"},  // 19
        {"GS", "D",  "L",  "C",  "G"},  // 20
        {"L",  "D",  "J",  "L",  "J"},  // 21
    },
    {   // variant 5
        {"GS", "D",  "C",  "D",  "X"},  // 18
        {"D",  "D",  "X",  "G",  "G"},  // 19
        {"L",  "D",  "D",  "D",  "C"},  // 20
        {"L",  "J",  "D",  "G",  "L"},  // 21
    },
    {   // variant 6
        {"D",  "G",  "C",  "D",  "G"},  // 18
        {"D",  "L",  "CS", "L",  "D"},  // 19
        {"D",  "G",  "C",  "D",  "D"},  // 20
        {"L",  "J",  "L",  "J",  "L"},  // 21
    },
    {   // variant 7
        {"X",  "D",  "C",  "D",  "X"},  // 18
        {"L",  "X",  "G",  "X",  "L"},  // 19
        {"C",  "G",  "D",  "GS", "D"},  // 20
        {"J",  "L",  "L",  "L",  "J"},  // 21
    },
    {   // variant 8
        {"X",  "G",  "C",  "D",  "D"},  // 18
        {"D",  "D",  "X",  "L",  "L"},  // 19
        {"D",  "D",  "C",  "G",  "D"},  // 20
        {"J",  "L",  "L",  "GS", "J"},  // 21
    },
    {   // variant 9
        {"D",  "G",  "C",  "D",  "D"},  // 18
        {"G",  "D",  "X",  "D",  "GS"},  // 19
        {"L",  "D",  "C",  "D",  "L"},  // 20
        {"L",  "L",  "J",  "L",  "L"},  // 21
    },
};
// clang-format on

}  // namespace

// The index is the position in the table and is also what the save keeps, so reordering the
// variants changes which one a saved index stands for, and the next run would then avoid the wrong
// one. All ten variants have "D" in columns 1 to 3 of row 0 and a single "JS", in row 5; a new
// variant needs both to match the others.
LevelDefinition& AddSurvivalLayer1(LevelDefinition& ld, int index) {
    // The index is signed, so both ends are checked: 0 and 9 pass, -1 and 10 skip the write. The
    // 10 here, the table's first dimension and the upper bound of the draw in
    // BuildSurvivalDefinition belong together. If only the table grew to 12, variants 10 and 11
    // would never be drawn; if only the draw grew, an index of 10 would leave these rows
    // unwritten.
    if (index >= 0 && index < 10) WriteRows(ld, 0, kLayer1[index]);
    // This is the object that was passed in, changed or not, so calls can be nested, but the
    // result does not tell whether the index was accepted. BuildSurvivalDefinition ignores it.
    return ld;
}

// Each variant of this layer holds exactly one "P", in row 7, and one "JS", in row 11. The rows
// are fixed and only the columns vary: variant 0 has its "P" in column 3 and its "JS" in column 1.
LevelDefinition& AddSurvivalLayer2(LevelDefinition& ld, int index) {
    // Layer 1 fills rows 0 to 5, so this one starts at 6, and row 1 of the table, the one with the
    // "P", becomes row 7 of the level. Giving a layer more or fewer rows would move the start of
    // every layer below it, and the row numbers in the spawn tables would have to follow.
    if (index >= 0 && index < 10) WriteRows(ld, 6, kLayer2[index]);
    // After a rejected index, rows 6 to 11 still hold whatever the definition had before the call.
    // No default variant takes their place and no error is raised.
    return ld;
}

// Each variant here carries one "P", one "JS" and one "J", and has a "GS" in row 12. The "J" is in
// row 17, and the "P" is in row 13 except in variant 4, which has it in row 12. The "JS" moves
// between rows 13, 14 and 16.
LevelDefinition& AddSurvivalLayer3(LevelDefinition& ld, int index) {
    // One element of the table is itself an array of six rows, so a single index selects rows 12
    // to 17 together. Index 4, for example, puts {"D", "P", "GS", "D", "X"} in row 12 and {"D",
    // "D", "J", "D", "D"} in row 17.
    if (index >= 0 && index < 10) WriteRows(ld, 12, kLayer3[index]);
    // As the layers fill separate rows, the order of the four calls does not change the ground.
    // The order that counts is that of the draws, which the caller makes beforehand, because each
    // draw uses up random numbers.
    return ld;
}

// The bottom layer has four rows instead of six. Every variant has "C" in the middle of row 18 and
// keeps its "J" cells to row 21: variants 0, 5 and 9 have one, the other seven have two. "P" and
// "JS" do not occur in this table.
LevelDefinition& AddSurvivalLayer4(LevelDefinition& ld, int index) {
    // Four rows from 18 end at row 21, directly above the boss row. A fifth row in the table would
    // land on row 22 and be lost, because BuildSurvivalDefinition fills that row with "B" after
    // this call.
    if (index >= 0 && index < 10) WriteRows(ld, 18, kLayer4[index]);
    // With four valid indices, rows 0 to 21 are filled once this last layer is in. The caller
    // still has to add the boss row, the waves and the locks.
    return ld;
}

}  // namespace Mox::Common::LevelDefinitions
