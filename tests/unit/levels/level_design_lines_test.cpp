/*
 * Compares every level with a recorded line of figures, as text. Figures turns a level's
 * definition into a map from field name to text, Recorded turns the line into a map with the same
 * names, and the test reports each recorded field whose two texts differ. Because the comparison
 * is textual, both sides have to share one wording, order and number format, which Joined,
 * FirstUse and Seconds provide. The levels are taken in ascending order, since the set of enemy
 * codes seen so far decides which codes count as new.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/cell_code.h"
#include "levels/level_definitions.h"

// Each level's design line: the figures a retune has to keep. Every figure is read from the
// level's definition the way the battle reads it, and each figure that moved is reported on its
// own, naming the level, so a tuner sees at once what a change did.

namespace {

using namespace Mox::Common;
using Utils::TileType;

// One level's expected figures. The texts are compared character for character, so separators,
// order and spacing matter as much as the numbers. A field marked as open with -1 or nullptr is
// skipped by Recorded and is then not checked at all.
struct DesignLine {
    int level;
    int rows;  // boss row included
    // Counted from 0 at the top, like the row numbers in the relic texts.
    int mapRow;
    int mapColumn;             // -1: any column
    const char* relics;        // pieces in number order; codes with their marks from level 31 on
    int tunnels;               // -1: not held to a number
    // Both counts in one text, stone first. A kind with no cells is left out rather than written
    // as 0: level 31 has "X 8", level 35 "X 17, L 2".
    const char* stoneAndLava;  // nullptr: not held to numbers
    // In the order G, GS, C, CS, J, JS, P, again without the kinds that have no cells.
    const char* resources;     // nullptr: not held to numbers
    // As GetWaveCount gives it, which can be far below the number of entries: level 15 has 1 wave
    // made of 18 entries.
    int waves;
    // The number of spawn groups, however many enemies each one holds.
    int entries;
    int enemies;            // sum of the written counts; -1: not held to a number
    // A code is the word for the kind followed by the enemy level, as Code builds it: "Armor2" is
    // an Armored enemy of level 2.
    const char* codes;      // every enemy code in first use; nullptr: not held to a list
    // Depends on all the lines before it: moving an enemy's first appearance to an earlier level
    // changes this field in both levels. "none" when there is no new code.
    const char* newCodes;   // codes no lower-numbered level uses
    int bossEntries;        // -1: not held to a number
    const char* bossCodes;  // in first use; " xN" gives repeats where the line counts every entry
    // The largest start time of any group, not that of the group listed last.
    float lastStart;
};

// Levels 1 to 30 record relic pieces by number and kind only; from level 31 on the line gives the
// piece's code with its marks.
constexpr int kFirstLevelWithRelicCodes = 31;

// clang-format off
const DesignLine kLines[] = {
    // level, rows, map row, map column, relic pieces, tunnels,
    //  stone and lava, resources (these two on a line of their own from level 31 on),
    //  waves, entries, enemies, enemy codes,
    //  new codes, boss-row entries, boss-row codes, last start
    {1, 9, 7, -1, "1 Number row 2, 2 Health row 5", -1, nullptr, nullptr,
     5, 12, 96, nullptr, "Weak1, Weak2", -1, nullptr, 45.0f},
    {2, 9, 5, -1, "1 Speed row 2, 2 Health row 7", -1, nullptr, nullptr,
     6, 9, 79, nullptr, "Fast1", -1, nullptr, 14.0f},
    {3, 10, 8, -1, "1 Speed row 3, 2 Number row 7", -1, nullptr, nullptr,
     7, 12, 94, nullptr, "Norm1", -1, nullptr, 15.0f},
    {4, 10, 7, -1, "1 Health row 2, 2 Health row 7", -1, nullptr, nullptr,
     7, 15, 85, nullptr, "none", -1, nullptr, 28.0f},
    {5, 12, 6, -1, "1 Health row 2, 2 Health row 8", -1, nullptr, nullptr,
     10, 24, 211, nullptr, "none", -1, nullptr, 61.0f},
    {6, 11, 7, -1, "1 Health row 2, 2 Speed row 8", -1, nullptr, nullptr,
     8, 19, 144, nullptr, "Norm2", -1, nullptr, 26.0f},
    {7, 12, 7, -1, "1 Health row 5, 2 Number row 9", -1, nullptr, nullptr,
     8, 16, 174, nullptr, "none", -1, nullptr, 38.0f},
    {8, 13, 8, -1, "1 Health row 1, 2 Health row 7, 3 Speed row 11", -1, nullptr, nullptr,
     10, 27, 206, nullptr, "Armor1", -1, nullptr, 60.0f},
    {9, 13, 8, -1, "1 Health row 2, 2 Speed row 6", -1, nullptr, nullptr,
     10, 25, 186, nullptr, "none", -1, nullptr, 43.0f},
    {10, 14, 12, -1, "1 Number row 0, 2 Health row 10", -1, nullptr, nullptr,
     10, 27, 249, nullptr, "Tough1", -1, nullptr, 56.25f},
    {11, 13, 4, -1, "1 Health row 7, 2 Number row 11", -1, nullptr, nullptr,
     10, 26, 207, nullptr, "none", -1, nullptr, 75.0f},
    {12, 14, 12, -1, "1 Speed row 6, 2 Number row 8, 3 Health row 12", -1, nullptr, nullptr,
     11, 25, 199, nullptr, "Norm3", -1, nullptr, 13.0f},
    {13, 14, 11, -1, "1 Health row 8, 2 Number row 12", -1, nullptr, nullptr,
     11, 11, 202, nullptr, "Fast2", -1, nullptr, 0.0f},
    {14, 14, 10, -1, "1 Number row 10, 2 Gold row 11", -1, nullptr, nullptr,
     10, 31, 328, nullptr, "none", -1, nullptr, 80.0f},
    {15, 13, 8, -1, "1 Health row 6, 2 Health row 7", -1, nullptr, nullptr,
     1, 18, 329, nullptr, "Taunt1", -1, nullptr, 365.0f},
    {16, 13, 9, -1, "1 Number row 8, 2 Speed row 11", -1, nullptr, nullptr,
     10, 22, 245, nullptr, "IE1", -1, nullptr, 30.0f},
    {17, 14, 6, -1, "1 Health row 0, 2 Speed row 7, 3 Health row 10", -1, nullptr, nullptr,
     11, 26, 225, nullptr, "none", -1, nullptr, 48.0f},
    {18, 13, 6, -1, "1 Number row 1, 2 Speed row 10", -1, nullptr, nullptr,
     11, 20, 238, nullptr, "none", -1, nullptr, 20.0f},
    {19, 14, 7, -1, "1 Number row 7, 2 Health row 11, 3 Health row 11", -1, nullptr, nullptr,
     10, 18, 170, nullptr, "none", -1, nullptr, 1.5f},
    {20, 14, 12, -1, "1 Speed row 3, 2 Number row 6, 3 Speed row 11", -1, nullptr, nullptr,
     10, 11, 258, nullptr, "Fast3", -1, nullptr, 60.0f},
    {21, 10, 7, -1, "1 Number row 1, 2 Health row 4, 3 Number row 8", -1, nullptr, nullptr,
     6, 19, 236, nullptr, "FE1", -1, nullptr, 78.0f},
    {22, 14, 11, -1, "1 Speed row 1, 2 Health row 7, 3 Speed row 11", -1, nullptr, nullptr,
     8, 24, 203, nullptr, "Armor2", -1, nullptr, 56.3f},
    {23, 14, 9, -1, "1 Number row 4, 2 Health row 7, 3 Number row 10", -1, nullptr, nullptr,
     10, 21, 221, nullptr, "none", -1, nullptr, 57.0f},
    {24, 15, 11, -1, "1 Number row 2, 2 Speed row 6, 3 Health row 10", -1, nullptr, nullptr,
     11, 31, 322, nullptr, "none", -1, nullptr, 80.0f},
    {25, 11, 7, -1, "1 Health row 5, 2 Speed row 9", -1, nullptr, nullptr,
     5, 17, 219, nullptr, "none", -1, nullptr, 140.0f},
    {26, 15, 13, -1, "1 Speed row 2, 2 Health row 6, 3 Number row 11", -1, nullptr, nullptr,
     11, 29, 301, nullptr, "none", -1, nullptr, 120.0f},
    {27, 11, 6, -1, "1 Speed row 4, 2 Health row 6", -1, nullptr, nullptr,
     6, 18, 132, nullptr, "LE1", -1, nullptr, 63.0f},
    {28, 14, 10, -1, "1 Number row 3, 2 Health row 6, 3 Health row 10", -1, nullptr, nullptr,
     10, 32, 280, nullptr, "none", -1, nullptr, 35.0f},
    {29, 14, 9, -1, "1 Number row 3, 2 Speed row 9, 3 Health row 11", -1, nullptr, nullptr,
     9, 25, 270, nullptr, "none", -1, nullptr, 90.0f},
    {30, 13, 7, -1, "1 Speed row 6, 2 Health row 6", -1, nullptr, nullptr,
     1, 14, 166, nullptr, "EE1", -1, nullptr, 430.0f},
    {31, 12, 10, 4, "(R1N) row 3, (R2H) row 8", 14,
     "X 8", "G 4, GS 2, C 3, CS 2, J 1",
     8, 30, 300, "Weak2, Norm1, Fast1, Norm2, Fast2, Fast3, Norm3, Tough1, Tough2",
     "Tough2", 7, "Tough1, Tough2, Fast3, Norm3", 80.0f},
    {32, 15, 10, 1, "(R1S) row 3, R2N)_ row 7, R3H^_ row 11", 1,
     "X 11", "G 6, GS 1, C 6, J 1, JS 1, P 1",
     11, 29, 288, "Fast1, Fast2, Norm3, Tough1, Norm2, Fast3, Tough2, Taunt1",
     "none", 5, "Taunt1, Norm3, Fast2, Fast3", 130.0f},
    {33, 16, 12, 4, "(R1H^ row 5, (R2S) row 11, (R3N) row 14", 15,
     "X 10", "G 5, GS 2, C 4, CS 2, J 1, JS 1, P 1",
     10, 41, 196, "Norm1, Taunt2, Armor1, Armor2, Norm3",
     "Taunt2", 5, "Taunt2, Norm3", 48.0f},
    {34, 11, 8, 3, "R1N^_ row 2, R2H^_ row 7", 8,
     "X 8", "G 6, GS 1, C 4, JS 2, P 1",
     9, 18, 180, "Weak1, Weak2, Fast1, Fast2, EE1, Norm3, Fast3",
     "none", 3, "EE1, Norm3, Fast2", 60.0f},
    {35, 15, 7, 2, "R1H^_ row 3, (R2H) row 7, R3G)^ row 11", 6,
     "X 17, L 2", "G 6, C 8, JS 2, P 2",
     11, 23, 102, "Split1, Split2, Split3, Split4",
     "Split1, Split2, Split3, Split4", 4, "Split4", 60.0f},
    {36, 14, 8, 2, "(R1H) row 5, (R2H) row 9, (R3H) row 12", 0,
     "X 8", "G 7, GS 1, C 6, CS 1, J 1, JS 1, P 5",
     10, 21, 148, "Split2, Norm1, IE1, Norm2, Fast2, Split3, Norm3, Fast3, Split4",
     "none", 2, "IE1, Split4", 20.0f},
    {37, 12, 9, 3, "(R1H) row 4, R2N^_ row 7", 0,
     "X 18", "G 4, GS 1, JS 2, P 8",
     7, 15, 146, "Fast1, Tough1, FE1, Fast2, Fast3, Split3, Taunt2",
     "none", 4, "Taunt2, FE1, Fast3", 60.0f},
    {38, 14, 10, 0, "R1H^_ row 5, R2N^_ row 8, R3H^_ row 11", 5,
     "X 12", "G 5, C 5, JS 2, P 2",
     10, 24, 202, "Split2, Norm1, Fast1, Fast2, LE1, Norm2, Armor2, Norm3, Split3, Taunt1",
     "none", 3, "Taunt1, LE1, Split3", 44.5f},
    {39, 15, 10, 1, "(R1S_ row 3, R2H^_ row 10", 18,
     "X 18", "G 6, GS 2, C 7, JS 2, P 3",
     11, 31, 213, "Norm1, Fast1, LE1, Fast2, Fast3",
     "none", 6, "LE1", 49.0f},
    {40, 13, 6, 4, "(R1N^ row 11, (R2S) row 11, R3H)_ row 11", 2,
     "X 14, L 14", "G 4, C 3, J 1, JS 1, P 3",
     10, 56, 249, "Weak1, Weak2, Norm1, Norm2, Norm3, Taunt2, Taunt1",
     "none", 10, "Taunt1, Taunt2, Norm1, Norm2, Norm3", 23.0f},
    {41, 13, 9, 1, "R1N)_ row 5, R2N^_ row 9", 0,
     "X 16", "G 5, GS 2, C 4, JS 2, P 2",
     10, 24, 165, "Fast1, Split2, EE1, Split3, Fast2, Split4, Fast3",
     "none", 3, "EE1, Split4, Fast3", 32.0f},
    {42, 15, 10, 0, "(R1H) row 4, (R2H) row 9, R3S^) row 12, (R4H^ row 13", 7,
     "X 14", "G 7, C 2, CS 3, J 2, P 1",
     11, 28, 279, "Weak2, Norm1, Armor1, Norm2, Armor2, Fast3, Norm3, Armor3",
     "Armor3", 6, "Armor3", 37.0f},
    {43, 15, 10, 2, "(R1S) row 3, (R2S) row 7, (R3S) row 11", 3,
     "X 10", "G 9, C 7, J 1, JS 1, P 2",
     12, 32, 248, "Weak2, Fast1, Norm1, Split2, IE1, Fast2, Fast3, Norm2, Norm3, Taunt2",
     "none", 5, "IE1, Taunt2", 60.0f},
    {44, 14, 9, 1, "R1S)^ row 12, (R2H) row 12", 11,
     "X 6, L 21", "G 4, GS 1, C 3, J 1, P 2",
     10, 31, 285, "Weak2, Weak1, Norm1, Tough1, Fast2, Norm3, Fast3, Tough2",
     "none", 8, "Tough1, Tough2, Fast3", 70.0f},
    {45, 13, 5, 2, "(R1H_ row 2, (R2H) row 4", 5,
     "X 5, L 8", "G 6, C 4, CS 1, P 4",
     1, 16, 214, "Weak2, Fast1, Norm1, Norm2, Fast2, Taunt2, Norm3, Fast3, Spawn2",
     "Spawn2", 16, "Weak2, Fast1, Norm1, Norm2, Fast2, Taunt2, Norm3, Fast3, Spawn2", 280.0f},
    {46, 15, 12, 0, "(R1N) row 0, (R2H) row 7, R3H)_ row 11", 2,
     "X 19", "GS 5, C 4, CS 3, JS 3, P 1",
     11, 29, 265, "Fast1, Ghost1, FE1, Norm2, Taunt2, Armor2, Fast3",
     "Ghost1", 4, "Taunt2, Ghost1, Fast3", 50.0f},
    {47, 17, 11, 1, "(R1H) row 4, (R2H) row 8, (R3G) row 10, (R4S) row 15", 6,
     "X 26", "G 6, GS 2, C 3, CS 1, J 1, P 2",
     11, 30, 329, "Weak1, Weak2, Norm1, Fast1, Tough1, Ghost1, Fast2, Norm2, Norm3, Fast3, Tough2",
     "none", 5, "Tough2, Ghost1, Norm3, Fast3", 50.0f},
    {48, 16, 13, 0, "(R1N^ row 5, R2H)^ row 8, R3G)^ row 12", 0,
     "X 9, L 4", "G 4, C 2, J 1, P 1",
     11, 24, 170, "Split2, LE1, Norm1, Split3, Tough2, Norm3, Fast3, Split4, Tough3",
     "Tough3", 3, "Tough3, LE1", 53.0f},
    {49, 10, 6, 4, "R1N)_ row 0, R2G^) row 3, (R3H^ row 5, (R4S_ row 8", 4,
     "X 6", "G 6, C 3, JS 2, P 1",
     9, 24, 147, "Weak1, Weak2, Norm1, Split2, Ghost1, Norm2, Armor2, Norm3, Split3, Armor3, Fast3",
     "none", 6, "Armor3, Armor2, Fast3", 20.0f},
    {50, 17, 15, 1, "(R1S) row 6, (R2G) row 11, (R3H) row 15", 0,
     "X 28", "G 6, GS 1, C 4, CS 1, J 1, P 2",
     12, 24, 156, "Norm1, Ghost1, EE1, Norm2, Ghost2, Norm3",
     "Ghost2", 5, "EE1, Ghost2, Norm3", 70.0f},
    {51, 13, 11, 3, "(R1N) row 4, (R2H) row 6, (R3G) row 8, (R4H) row 10", 10,
     "X 4", "G 7, C 5, J 1, P 1",
     9, 20, -1, "Fast1, Split2, Split3, Fast2, Split1, Split4, Fast3",
     "none", 5, "Split1, Split2, Split3, Split4, Fast3", 40.0f},
    {52, 16, 12, 1, "(R1N) row 3, (R2G) row 8, (R3H) row 13", 0,
     "X 14", "G 4, GS 2, C 3, CS 4, JS 3, P 3",
     12, 29, -1, "Norm1, Norm3, Tough1, Tough2, Taunt1, Armor3, Taunt2, Tough3",
     "none", 5, "Taunt1, Tough2 x2, Tough3 x2", 10.0f},
    {53, 15, 9, 1, "(R1N) row 2, (R2G^ row 5, R3N^_ row 7, (R4G) row 11", 9,
     "X 18", "G 3, GS 2, C 2, J 1, JS 1, P 2",
     10, 19, -1, "Fast1, LE1, Fast2, Fast3, EE1",
     "none", 3, "EE1, LE1, Fast3", 25.0f},
    {54, 17, 9, 0, "(R1H) row 5, (R2S) row 10, (R3H) row 15", 7,
     "X 16", "G 9, C 5, JS 3, P 3",
     13, 22, -1, "Weak2, Fast1, Split2, Ghost1, Split3, Ghost2, Fast3, Split4",
     "none", 4, "Ghost2, Split4 x2, Fast3", 70.0f},
    {55, 15, 11, 4, "R1S)_ row 0, (R2H) row 8, R3N^) row 11", 3,
     "X 11, L 8", "G 2, C 3, CS 3, JS 3, P 1",
     12, 32, -1, "Norm1, Fast1, Norm2, Tough1, Fast2, Tough2, Norm3, LE1, Fast3, Tough3, Spawn2",
     "none", 4, "Norm3, Spawn2, Fast3 x2", 105.0f},
    {56, 16, 13, 2, "R1S)^ row 1, (R2H^ row 5, (R3N) row 9, (R4H^ row 13", 6,
     "X 7, L 8", "G 3, GS 3, C 4, JS 3, P 4",
     12, 31, -1, "Norm1, Weak2, Fast1, Fast2, FE1, Taunt2, Norm2, Norm3, Fast3",
     "none", 3, "FE1, Taunt2, Norm3", 20.0f},
    {57, 10, 5, 0, "R1N)_ row 0, R2N)_ row 3, (R3G_ row 6, (R4H) row 8", 8,
     "X 6", "G 2, GS 4, C 2, J 1, JS 1, P 2",
     8, 20, -1, "Fast1, Ghost1, Fast2, LE1, Ghost2, Fast3",
     "none", 3, "Ghost2, LE1, Fast3", 35.0f},
    {58, 15, 9, 0, "(R1H) row 7, (R2S^ row 10, R3S)_ row 10", 0,
     "X 8, L 6", "G 5, GS 3, C 2, CS 2, J 1, JS 1",
     10, 30, -1, "Fast2, Armor1, Tough1, Fast3, Armor2, Tough2, Split3, Armor3, Split4",
     "none", 6, "Armor3 x2, Split4, Fast3 x3", 90.0f},
    {59, 16, 12, 2, "R1H^_ row 5, R2N_) row 9, (R3S) row 11, R4G^_ row 13", 5,
     "X 14", "G 2, GS 4, C 2, CS 2, J 1, JS 1, P 1",
     12, 27, -1, "Norm1, Norm2, IE1, LE1, Norm3, Tough2, Tough3, Spawn2",
     "none", 5, "Spawn2, IE1, LE1 x3", 110.0f},
    {60, 21, 11, 1, "(R1G) row 1, (R2H) row 6, (R3N) row 9", 5,
     "X 20, L 18", "G 12, C 4, P 4",
     1, 31, 252, "Final1, Weak1, Weak2, Fast1, Norm1, Fast2, Norm2, Armor1, Split2, Tough1, Ghost1, "
      "LE1, Taunt2, IE1, Tough2, FE1, Fast3, Split3, EE1, Armor2, Tough3, Norm3",
     "Final1", 31, "Final1, Weak1, Weak2, Fast1, Norm1, Fast2, Norm2, Armor1, Split2, Tough1, Ghost1, "
      "LE1, Taunt2, IE1, Tough2, FE1, Fast3, Split3, EE1, Armor2, Tough3, Norm3", 430.0f},
    {61, 11, 8, 2, "(R1H) row 7, (R2G) row 9, (R3S) row 9", 0,
     "L 2", "GS 10, CS 6, JS 2, P 4",
     6, 29, 151, "Fast3, Fast2, LE1, Fast4, EE1, Tough3",
     "Fast4", 12, "LE1, Fast4, Tough3", 61.0f},
    {62, 15, 10, 0, "(R1H^ row 7, (R2G) row 11, (R3H) row 13", 10,
     "X 9", "G 3, GS 2, C 3, CS 6, J 1, P 3",
     10, 20, 180, "Weak2, Fast1, Norm1, Norm2, Tough1, Norm3, Tough2, Fast4, Tough3, Armor3, EE1",
     "none", 3, "EE1, Tough3, Fast4", 20.0f},
    {63, 14, 10, 2, "(R1S) row 2, (R2S) row 8, (R3N) row 12", 17,
     "", "G 2, GS 3, C 2, CS 4, J 1, JS 1, P 2",
     10, 27, 184, "Weak2, Fast2, IE1, LE1, Norm2, Ghost1, FE1, Armor2, EE1, Armor3",
     "none", 7, "EE1, FE1, IE1, LE1", 48.0f},
    {64, 16, 9, 4, "(R1H) row 3, (R2H) row 3, (R3H) row 4, (R4H) row 4", 2,
     "X 14", "G 4, GS 5, C 3, CS 2, J 1, JS 1, P 1",
     11, 33, 212, "Weak2, Fast1, Fast2, Norm1, Fast3, Norm2, Fast4, Norm3, Taunt2, Taunt1, Tough3",
     "none", 10, "Taunt1, Tough3, Fast4", 52.0f},
    {65, 15, 11, 1, "R1S^) row 2, R2G)_ row 6, (R3N) row 10", 8,
     "X 6, L 5", "G 3, GS 3, C 3, CS 2, JS 2, P 2",
     10, 30, 189, "Weak2, Norm1, Fast1, Fast2, Ogre1, Tough1, Fast3, Tough2, LE1, Fast4",
     "Ogre1", 11, "Ogre1, Fast4, LE1", 68.0f},
    {66, 17, 13, 2, "R1N^) row 5, ^R2G) row 7, R3N^) row 11, (R4H) row 15", 3,
     "X 14", "G 4, GS 5, C 1, CS 3, J 1, P 1",
     13, 25, 161, "Split2, IE1, Ogre1, Split3, Tough3, LE1, FE1, EE1, Fast4",
     "none", 3, "Ogre1, Fast4", 48.0f},
    {67, 16, 14, 1, "(R1N) row 3, _R2H) row 3", 0,
     "X 8, L 14", "G 3, GS 1, C 3, CS 2, J 1",
     4, 31, 269, "Weak2, Fast1, Norm1, Armor1, Tough1, Fast2, Norm2, Armor2, Tough2, Fast3, Norm3, EE1, "
      "Ogre1, Fast4, Spawn2, Tough3, Taunt2",
     "none", 7, "Spawn2, Tough3, Fast4, Taunt2, Ogre1", 80.0f},
    {68, 15, 11, 4, "(R1S) row 3, (R2H) row 6, (R3S) row 12", 2,
     "X 11, L 5", "G 4, GS 4, C 3, CS 3, J 1, P 2",
     11, 31, 227, "Fast1, Norm1, Norm2, Fast2, Fast3, FE1, Norm3, Destroy3, Ogre1, Tough2, Fast4, Tough3",
     "Destroy3", 11, "Destroy3, Tough3, Fast4, Ogre1, FE1", 105.0f},
    {69, 18, 12, 4, "(R1S) row 6, R2G)^ row 14", 9,
     "X 2, L 14", "G 4, GS 3, C 2, CS 6, JS 2, P 2",
     14, 34, 213, "Weak2, Fast2, IE1, Norm2, Taunt2, Destroy3, Norm3, Fast3, Fast4, Ogre1",
     "none", 7, "Destroy3, Ogre1, IE1, Fast4", 75.0f},
    {70, 17, 13, 4, "R1H)_ row 7, (R2S) row 10, (R3H) row 12, (R4S) row 15", 10,
     "X 5, L 6", "G 6, GS 1, C 2, CS 3, JS 2, P 2",
     12, 28, 206, "LE1, Ghost2, Fast3, Ogre1, Destroy3, Destroy4, Armor3, Fast4",
     "Destroy4", 8, "Destroy4, Armor3, Destroy3, Fast4", 90.0f},
    {71, 18, 11, 0, "(R1H) row 7, (R2S) row 12, (R3H) row 16", 0,
     "X 21", "G 4, GS 3, C 2, CS 5, J 1",
     11, 32, 179, "Armor1, EE1, Fast4, Armor2, Armor3, Destroy4, Ogre1",
     "none", 10, "Destroy4, EE1, Armor3, Ogre1, Fast4", 90.0f},
    {72, 16, 12, 2, "(R1H) row 10, (R2S) row 12", 6,
     "X 11, L 9", "G 10, C 3, CS 2, P 2",
     1, 33, 280, "Tough1, Norm1, Fast1, Armor1, Destroy3, Norm2, Fast2, IE1, Tough2, LE1, Destroy1, "
      "Norm3, Fast3, Destroy4, Tough3, FE1, Armor3, Fast4, Ogre1, Destroy2",
     "Destroy1, Destroy2", 33, "Tough1, Norm1, Fast1, Armor1, Destroy3, Norm2, Fast2, IE1, Tough2, LE1, "
      "Destroy1, Norm3, Fast3, Destroy4, Tough3, FE1, Armor3, Fast4, Ogre1, Destroy2", 485.0f},
};
// clang-format on

std::string Code(const EnemySpawnData& group) {
    // Built once, on the first call. These words are the ones the lines are written with, so
    // changing one here means changing it in every line that uses it.
    static const std::map<Utils::EnemyType, std::string> words = {
        {Utils::EnemyType::Weak, "Weak"},         {Utils::EnemyType::Fast, "Fast"},
        {Utils::EnemyType::Normal, "Norm"},       {Utils::EnemyType::Tough, "Tough"},
        {Utils::EnemyType::Ogre, "Ogre"},         {Utils::EnemyType::Splitter, "Split"},
        {Utils::EnemyType::Armored, "Armor"},     {Utils::EnemyType::Ghost, "Ghost"},
        {Utils::EnemyType::Taunt, "Taunt"},       {Utils::EnemyType::Spawner, "Spawn"},
        {Utils::EnemyType::FinalBoss, "Final"},   {Utils::EnemyType::IceElemental, "IE"},
        {Utils::EnemyType::FireElemental, "FE"},  {Utils::EnemyType::LightningElemental, "LE"},
        {Utils::EnemyType::EarthElemental, "EE"}, {Utils::EnemyType::Destroyer, "Destroy"}};
    const auto word = words.find(group.EnemyType);
    // A kind without a word becomes "?" plus its level, such as "?1", so it turns up as a
    // differing code in the report instead of stopping the test. The parentheses matter: without
    // them the level would be added only to the known words.
    return (word == words.end() ? "?" : word->second) + std::to_string(group.EnemyLevel);
}

// Puts ", " between the parts and returns the text of none when nothing was collected. The
// separator depends on the text so far being empty, so an empty part at the front leaves no trace.
std::string Joined(const std::vector<std::string>& parts, const char* none = "") {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text.empty() ? none : text;
}

// The codes of the groups in order of first use, each with " xN" when counted and used N > 1 times.
std::string FirstUse(const std::vector<const EnemySpawnData*>& groups, bool counted) {
    // Keeps the order of first use, which the map of counts would lose by sorting its keys.
    std::vector<std::string> order;
    std::map<std::string, int> uses;
    // A code not met before starts at 0 in the map, so the old value returned by ++ is 0 exactly
    // once per code, and later uses only raise the count.
    for (const EnemySpawnData* group : groups)
        if (uses[Code(*group)]++ == 0) order.push_back(Code(*group));
    // Done after all groups are counted, since the totals are not known earlier. The count is
    // looked up with the bare code before the suffix is appended to it.
    if (counted)
        for (std::string& code : order)
            if (uses[code] > 1) code += " x" + std::to_string(uses[code]);
    return Joined(order);
}

// A boss-row list counts every entry when its repeats add up to the number of entries.
bool CountsEveryEntry(const DesignLine& line) {
    // Adds up the repeats the line claims. Level 52 lists "Taunt1, Tough2 x2, Tough3 x2", which
    // gives 1 + 2 + 2 = 5 and matches its 5 entries, so repeats are shown. Level 31 lists four
    // codes for 7 entries, so there each code is printed once without a count. The caller must
    // make sure that bossCodes is not null.
    int listed = 0;
    std::istringstream codes(line.bossCodes);
    for (std::string code; std::getline(codes, code, ',');) {
        // Parts after the first keep the space that followed the comma. That does no harm, as only
        // a space directly followed by "x" starts a repeat count.
        const auto times = code.find(" x");
        listed += times == std::string::npos ? 1 : std::stoi(code.substr(times + 2));
    }
    // When the sums agree but no repeat is listed, as in level 51, counting is still on: a code
    // the level then used twice would print with " x2" and show up as a difference.
    return listed == line.bossEntries;
}

// Uses the stream's default format, which drops trailing zeros and keeps six significant digits:
// 45.0f becomes "45" and 56.25f stays "56.25". std::to_string would write six decimals instead.
std::string Seconds(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Starts from a fresh CellReading on each call, so nothing carries over from the cell read before.
CellReading Read(const std::string& code) {
    CellReading tile;
    ReadCellCode(code, true, false, tile);  // the shaft as it shows once the map has been found
    return tile;
}

// The two kinds of cell whose blocked sides MarkFaults checks. Relic pieces count because they lie
// along the old tunnels and carry marks of their own, as in "(R1N)".
bool OldPassage(const CellReading& tile) {
    return tile.Type == TileType::Tunnel || tile.Type == TileType::Relic;
}

// Marks must pair up between two old passage cells, and none may open out of the shaft.
std::string MarkFaults(const LevelDefinition& level) {
    // The last row is the boss row, which holds no old passages, so both the scan and the
    // neighbour check below stop above it.
    const int boss = level.LevelLength() - 1;
    std::vector<std::string> faults;
    for (int y = 0; y < boss; ++y)
        for (int x = 0; x < LevelDefinition::Columns; ++x) {
            const std::string& code = level.Rows[y][x];
            const CellReading tile = Read(code);
            if (!OldPassage(tile)) continue;
            const std::string at = code + " at row " + std::to_string(y) + ", column " + std::to_string(x);
            // Turns the blocked flags into open sides, in the order north, east, south, west. The
            // indexes used below rely on that order.
            const bool open[4] = {!tile.BlockedNorth, !tile.BlockedEast, !tile.BlockedSouth,
                                  !tile.BlockedWest};
            // A passage cell leads in on one side and out on another, so exactly two sides must be
            // open. One would be a dead end, three a fork.
            if (std::count(open, open + 4, true) != 2) faults.push_back(at + " has not two marks");
            // South is not tested, because the row below is still inside the shaft: even under the
            // last scanned row lies the boss row.
            if ((open[0] && y == 0) || (open[1] && x == LevelDefinition::Columns - 1) || (open[3] && x == 0))
                faults.push_back(at + " opens out of the shaft");
            // One side of the cell: whether it is open, the step to the neighbour there, and the
            // flag of that neighbour's touching side.
            struct Side {
                bool open;
                int dx, dy;
                bool CellReading::*facing;
            };
            // The flag is the opposite direction: the cell to the north touches this one with its
            // south side, so BlockedSouth is the flag to read there.
            const Side sides[] = {{open[0], 0, -1, &CellReading::BlockedSouth},
                                  {open[1], 1, 0, &CellReading::BlockedWest},
                                  {open[2], 0, 1, &CellReading::BlockedNorth},
                                  {open[3], -1, 0, &CellReading::BlockedEast}};
            for (const Side& side : sides) {
                // The bounds are tested before Rows is indexed. A side that opens out of the shaft
                // has already been reported above, and one that leads into the boss row has no
                // partner to check.
                const int nx = x + side.dx, ny = y + side.dy;
                if (!side.open || nx < 0 || nx >= LevelDefinition::Columns || ny < 0 || ny >= boss) continue;
                const CellReading next = Read(level.Rows[ny][nx]);
                // Only a neighbouring tunnel or relic cell has to answer; an open side may end at
                // any other kind of cell. A mismatched pair is reported once, from its open side,
                // since the blocked side is skipped when its own cell is visited.
                if (OldPassage(next) && next.*side.facing)
                    faults.push_back(at + " faces " + level.Rows[ny][nx] + " without its mark");
            }
        }
    // Has to be the same word that Recorded expects for a level without faults.
    return Joined(faults, "none");
}

// Every figure of the design line as the level's definition gives it.
std::map<std::string, std::string> Figures(const LevelDefinition& level, const DesignLine& line,
                                           const std::set<std::string>& usedBefore) {
    // The field names are the link to Recorded. Each name used there must also be set here, or the
    // lookup in the test throws.
    std::map<std::string, std::string> figures;
    const int boss = level.LevelLength() - 1;
    figures["rows"] = std::to_string(level.LevelLength());

    // Collected as lists, although one map and no unknown code are expected, so that the report
    // names every cell that is too many.
    std::vector<std::string> maps, unknown;
    std::vector<std::pair<int, std::string>> pieces;
    std::map<TileType, int> cells;
    // Covers the diggable rows only; the boss row is compared separately as a field of its own.
    // Going row by row also fixes the order in which maps and pieces are gathered.
    for (int y = 0; y < boss; ++y)
        for (int x = 0; x < LevelDefinition::Columns; ++x) {
            const std::string& code = level.Rows[y][x];
            // Read as the shaft looks before the map is found, because that is the state in which
            // the map cell has to show. All other figures use the second reading below.
            CellReading hidden;
            ReadCellCode(code, false, false, hidden);
            // The column is written only if the line holds one, so both sides have the same form:
            // "row 7" for level 1, "row 10, column 4" for level 31. A second map lengthens the
            // text and so differs.
            if (hidden.Type == TileType::Map)
                maps.push_back("row " + std::to_string(y) +
                               (line.mapColumn < 0 ? "" : ", column " + std::to_string(x)));
            const CellReading shown = Read(code);
            ++cells[shown.Type];
            // The quotes keep an empty code or one with stray spaces visible in the report.
            if (shown.Type == TileType::None) unknown.push_back('"' + code + '"');
            if (shown.Type != TileType::Relic) continue;
            // Indexed by the numeric value of the relic's kind, so these words must stay in the
            // order of that enum, and a new kind needs a word here.
            static const char* const kinds[] = {"None", "Health", "Speed", "Number", "Gold"};
            // The same piece reads differently in the two halves of the table: level 1 gives "1
            // Number row 2", level 31 gives "(R1N) row 3". In the second form a changed mark alone
            // is enough to fail.
            const std::string piece =
                line.level >= kFirstLevelWithRelicCodes
                    ? code
                    : std::to_string(shown.RelicNumber) + " " + kinds[static_cast<int>(shown.Relic)];
            pieces.emplace_back(shown.RelicNumber, piece + " row " + std::to_string(y));
        }
    // Puts the pieces in number order, whatever row they lie in. Only the number is compared, and
    // the stable sort leaves pieces with the same number in scan order. Comparing whole pairs
    // would order those by their text, with "row 10" ahead of "row 2".
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> relics;
    for (const auto& piece : pieces)
        relics.push_back(piece.second);
    figures["map cell"] = Joined(maps, "none");
    figures["relic pieces"] = Joined(relics, "none");
    figures["unknown cell codes"] = Joined(unknown, "none");

    // Writes the counts in the order the kinds are passed, which is the order the lines use. It
    // reads the totals gathered by the scan above, so it can only be called after it.
    auto tally = [&](std::initializer_list<std::pair<const char*, TileType>> kinds) {
        std::vector<std::string> parts;
        for (const auto& [name, type] : kinds)
            if (cells[type] > 0) parts.push_back(std::string(name) + " " + std::to_string(cells[type]));
        return Joined(parts);
    };
    // Relic cells are not included, although they are part of the old passages: they have a type
    // of their own.
    figures["tunnel cells"] = std::to_string(cells[TileType::Tunnel]);
    figures["stone and lava"] = tally({{"X", TileType::Stone}, {"L", TileType::Lava}});
    figures["resource cells"] = tally({{"G", TileType::Gold},
                                       {"GS", TileType::GoldSmall},
                                       {"C", TileType::Crystal},
                                       {"CS", TileType::CrystalSmall},
                                       {"J", TileType::Diamond},
                                       {"JS", TileType::DiamondSmall},
                                       {"P", TileType::Power}});

    // Pointers into the level's own groups, valid because the caller keeps the level alive for the
    // whole call.
    std::vector<const EnemySpawnData*> all, onBossRow;
    int enemies = 0;
    float lastStart = 0;
    std::vector<std::string> fresh;
    // Has to loop by reference: the address of a per-loop copy would be stale as soon as the next
    // group came up.
    for (const EnemySpawnData& group : level.EnemySpawns) {
        all.push_back(&group);
        if (group.GroundLevel == boss) onBossRow.push_back(&group);
        // Sums OriginalEnemyCount, not EnemyCount, which the spawn data holds as a separate value.
        enemies += group.OriginalEnemyCount;
        // Groups are listed by row, not by time, so the maximum has to be searched for. Starting
        // from 0 gives "0" for a level whose groups all start at once, like level 13.
        lastStart = std::max(lastStart, group.EnemySpawnWaitTime);
        const std::string code = Code(group);
        // Two checks are needed: the set covers the lower levels, and the search in fresh keeps a
        // code that this level uses several times from being listed twice. Level 35 brings in
        // Split1 to Split4; level 36 uses three of them again and lists "none".
        if (!usedBefore.contains(code) && std::find(fresh.begin(), fresh.end(), code) == fresh.end())
            fresh.push_back(code);
    }
    figures["waves"] = std::to_string(level.GetWaveCount());
    figures["entries"] = std::to_string(level.EnemySpawns.size());
    figures["enemies"] = std::to_string(enemies);
    figures["enemy codes"] = FirstUse(all, false);
    figures["new codes"] = Joined(fresh, "none");
    figures["boss-row entries"] = std::to_string(onBossRow.size());
    // The test for null comes first because CountsEveryEntry reads the text. The empty result is
    // not compared, as Recorded leaves the field out in that case. This is the one figure whose
    // form depends on how the line itself is written.
    figures["boss-row codes"] = line.bossCodes ? FirstUse(onBossRow, CountsEveryEntry(line)) : "";
    figures["last start"] = Seconds(lastStart);
    // Column 2 is the middle of the five, where the shaft is entered.
    figures["entry cell"] = level.Rows[0][2];
    // The two iterators make a list of the row's cells, so a row with a wrong cell is printed in
    // full.
    figures["boss row"] = Joined({level.Rows[boss].begin(), level.Rows[boss].end()});
    figures["marks"] = MarkFaults(level);
    return figures;
}

// The same fields as the line gives them; a field the line leaves open is left out.
std::map<std::string, std::string> Recorded(const DesignLine& line) {
    // Only the fields put in here are compared, since the test loops over this map. Leaving one
    // out is what makes an open value mean "not checked".
    std::map<std::string, std::string> figures;
    figures["rows"] = std::to_string(line.rows);
    // Must be worded exactly as in Figures, including when the column is left out.
    figures["map cell"] = "row " + std::to_string(line.mapRow) +
                          (line.mapColumn < 0 ? "" : ", column " + std::to_string(line.mapColumn));
    figures["relic pieces"] = line.relics;
    // The same for every level, so it is written here rather than in the table; the entry cell,
    // boss row and marks below are handled likewise.
    figures["unknown cell codes"] = "none";
    // Tested with >= 0 because 0 is a real figure: level 36 is held to having no tunnel cells.
    if (line.tunnels >= 0) figures["tunnel cells"] = std::to_string(line.tunnels);
    if (line.stoneAndLava) figures["stone and lava"] = line.stoneAndLava;
    if (line.resources) figures["resource cells"] = line.resources;
    figures["waves"] = std::to_string(line.waves);
    figures["entries"] = std::to_string(line.entries);
    if (line.enemies >= 0) figures["enemies"] = std::to_string(line.enemies);
    if (line.codes) figures["enemy codes"] = line.codes;
    figures["new codes"] = line.newCodes;
    if (line.bossEntries >= 0) figures["boss-row entries"] = std::to_string(line.bossEntries);
    if (line.bossCodes) figures["boss-row codes"] = line.bossCodes;
    // Goes through the same formatting as the level's value, so 45.0f reads "45" on both sides.
    figures["last start"] = Seconds(line.lastStart);
    figures["entry cell"] = "D";  // the tunnel's end stands there when the level starts
    figures["boss row"] = "B, B, B, B, B";
    figures["marks"] = "none";  // faults of the old passages' marks
    return figures;
}

TEST(DesignLines, EveryLevelKeepsItsLine) {
    // Fatal, because the loop below indexes the table up to 71.
    ASSERT_EQ(std::size(kLines), 72u);
    // Grows from level to level and is what makes a code new or already known.
    std::set<std::string> usedBefore;
    for (int i = 0; i < 72; ++i) {
        const DesignLine& line = kLines[i];
        // Fatal as well: with a line out of place, the new codes of all later levels would be
        // worked out from the wrong set.
        ASSERT_EQ(line.level, i + 1) << "the lines run from level 1 to 72 in order";
        const LevelDefinition level = LevelDefinitions::GetDefinition(line.level);
        const auto figures = Figures(level, line, usedBefore);
        // Runs over the recorded fields, not the level's, so figures the line leaves open are
        // passed over.
        for (const auto& [field, recorded] : Recorded(line)) {
            const std::string& found = figures.at(field);
            // Adds a failure without stopping, so one run lists every figure that moved in every
            // level.
            if (found != recorded)
                ADD_FAILURE() << "level " << line.level << ", " << field << ": the level has \"" << found
                              << "\", its line says \"" << recorded << "\"";
        }
        // Only after the comparison: added earlier, the level's own codes would already count as
        // known and its new codes would come out as "none".
        for (const EnemySpawnData& group : level.EnemySpawns)
            usedBefore.insert(Code(group));
    }
}

}  // namespace
