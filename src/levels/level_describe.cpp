/*
 * Prints a level as plain text, one line per row and per spawn group, so that a definition can be
 * read outside the game. The overload taking a number obtains the definition, by lookup or by a
 * survival draw, and passes it to the overload that formats it.
 */
#include <array>
#include <cstdio>

#include "core/player_save.h"
#include "core/utils_state.h"
#include "levels/level_definitions.h"

namespace Mox::Common::LevelDefinitions {

namespace {

// Indexed by the numeric value of EnemyType, so the order here must follow that enumeration.
constexpr std::array<const char*, 18> kEnemyTypeNames = {
    "None",           "Weak",     "Fast",         "Normal",        "Tough",
    "Ogre",           "Splitter", "Armored",      "Ghost",         "Taunt",
    "FinalBoss",      "Spawner",  "IceElemental", "FireElemental", "LightningElemental",
    "EarthElemental", "IceBolt",  "Destroyer"};

// Indexed by the numeric value of EnemyMoveType in the same way.
constexpr std::array<const char*, 5> kMoveTypeNames = {"Center", "Left", "Right", "LeftRight",
                                                       "LeftRightCenter"};

std::string Number(float value) {
    char text[32];
    // %g drops trailing zeros and keeps six significant digits: 0.0f prints as 0, 56.25f as 56.25.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

std::string Describe(const LevelDefinition& level) {
    std::string out = "level " + std::to_string(level.LevelNumber) + "\n";
    const int rows = level.LevelLength();
    // Both limits apply, so a length greater than the stored rows cannot read past them.
    for (int r = 0; r < rows && r < static_cast<int>(level.Rows.size()); ++r) {
        out += "row " + std::to_string(r);
        for (const std::string& cell : level.Rows[r])
            out += " " + cell;
        out += "\n";
    }
    for (const EnemySpawnData& group : level.EnemySpawns) {
        out += "spawn " + std::to_string(group.GroundLevel) + " " +
               kEnemyTypeNames[static_cast<size_t>(group.EnemyType)] + " " +
               std::to_string(group.EnemyLevel) + " " + std::to_string(group.EnemyCount) + " " +
               Number(group.EnemySpawnWaitTime) + " " + Number(group.EnemySpawnSpeed) + " " +
               kMoveTypeNames[static_cast<size_t>(group.EnemyMoveType)] + "\n";
    }
    return out;
}

std::string Describe(int levelNumber) {
    if (levelNumber == -1) {
        // Assembling draws against the saved indices; without a saved record, a fresh one serves.
        const bool borrowed = !Utils::playerSave;
        if (borrowed) Utils::playerSave = std::make_unique<PlayerSave>();
        engine::Random random;
        std::string text = Describe(BuildSurvivalDefinition(random));
        // Restores the null state found on entry, so the borrowed record does not outlive the
        // call.
        if (borrowed) Utils::playerSave.reset();
        return text;
    }
    return Describe(GetDefinition(levelNumber));
}

}  // namespace Mox::Common::LevelDefinitions
