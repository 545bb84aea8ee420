/*
 * Answers questions about one level from its grid of tile codes, its spawn groups and its lock
 * lists. SetLocks turns three comma-separated texts into lists in which a position stands for one
 * kind of building. The lock queries then weigh the flag at that position against the unlocks in
 * the player's save. The grid queries treat places outside the grid as a plain no.
 */
#include "core/level_definition.h"

#include <set>
#include <string_view>

#include "core/player_save.h"
#include "core/text_case.h"
#include "core/utils_state.h"

namespace Mox::Common {

namespace {

// Splits at "," into at most four parts; anything after a fourth comma stays in the fourth part.
std::vector<std::string> SplitLocks(const std::string& text) {
    std::vector<std::string> parts;
    // The view below points into this string, so it must stay a named local that outlives the
    // loop.
    std::string upper = ToUpperAscii(text);
    std::string_view rest = upper;
    while (parts.size() < 3) {
        const auto comma = rest.find(',');
        if (comma == std::string_view::npos) break;
        parts.emplace_back(rest.substr(0, comma));
        rest.remove_prefix(comma + 1);
    }
    // The remainder is added even when empty, so "y,n" gives "Y" and "N", and an empty text gives
    // one empty part. Spaces are kept, and " N" does not equal "N".
    parts.emplace_back(rest);
    return parts;
}

// With no save loaded, everything asked for here counts as still locked.
bool Unlocked(bool PlayerSave::*flag) {
    return Utils::playerSave != nullptr && (*Utils::playerSave).*flag;
}

using Locks = std::optional<std::vector<std::string>>;

// False both before any locks are set and when the list is too short to reach the position.
bool HasPosition(const Locks& locks, int position) {
    return locks && position < static_cast<int>(locks->size());
}

bool Forbids(const Locks& locks, int position) {
    return HasPosition(locks, position) && (*locks)[position] == "N";
}

// Forbidden by the level or not yet unlocked. Without the level's flag for the position there is
// nothing to decide by, and the answer is "allowed".
bool LockedByLevelOrFlag(const Locks& locks, int position, bool PlayerSave::*flag) {
    // With "Y,Y,Y" the list ends at position 2, so the earth tower at position 3 is allowed
    // whatever the save says. With "Y,Y,Y,Y" its unlock flag decides.
    return HasPosition(locks, position) && (Forbids(locks, position) || !Unlocked(flag));
}

}  // namespace

LevelDefinition::LevelDefinition(int levelNumber) : LevelNumber(levelNumber) {}

// The boss row counts towards the length: a "B" in row 7 gives 8. Only the first column is looked
// at, and a level without a boss row has the full length.
int LevelDefinition::LevelLength() const {
    for (int row = 0; row < RowLength; ++row) {
        if (Rows[row][0] == "B") return row + 1;
    }
    return RowLength;
}

// An empty first cell marks a row that holds no ground.
bool LevelDefinition::IsGroundRow(int row) const {
    if (row < 0 || row >= RowLength) return false;
    return Rows[row][0] != "B" && !Rows[row][0].empty();
}

bool LevelDefinition::IsBossRow(int row) const {
    if (row < 0 || row >= RowLength) return false;
    return Rows[row][0] == "B";
}

bool LevelDefinition::IsStoneOrLavaTile(int x, int y) const {
    if (y < 0 || y >= RowLength || x < 0 || x >= Columns) return false;
    const std::string& code = Rows[y][x];
    // Looks for the letter anywhere in the code, since a cell may hold more than one character.
    return Contains(code, "X") || Contains(code, "T") || Contains(code, "R") || Contains(code, "L");
}

int LevelDefinition::GetRelicCount() const {
    int count = 0;
    for (const auto& row : Rows) {
        for (const auto& cell : row) {
            // Counts cells, not letters, so a cell adds one at most.
            if (Contains(cell, "R")) ++count;
        }
    }
    return count;
}

// Groups released by the same row form one wave: groups at rows 3, 3 and 7 make two.
int LevelDefinition::GetWaveCount() const {
    std::set<int> rows;
    for (const auto& group : EnemySpawns)
        rows.insert(group.GroundLevel);
    return static_cast<int>(rows.size());
}

void LevelDefinition::SetLocks(const std::string& towerLocks, const std::string& supportLocks,
                               const std::string& mineLocks) {
    TowerLocks = SplitLocks(towerLocks);
    SupportLocks = SplitLocks(supportLocks);
    MineLocks = SplitLocks(mineLocks);
}

// The first four positions of the tower list are ice bolt, fire, lightning and earth. The ice bolt
// and fire answers do not touch the save, so they hold without one loaded.
bool LevelDefinition::IsTowerLocked(Utils::TowerType type) const {
    using T = Utils::TowerType;
    using P = PlayerSave;
    // Only the level can forbid the ice bolt and the fire tower; every advanced tower follows its
    // unlock flag alone.
    switch (type) {
        case T::IceBolt:
            return Forbids(TowerLocks, 0);
        case T::Fire:
            return Forbids(TowerLocks, 1);
        case T::Lightning:
            return LockedByLevelOrFlag(TowerLocks, 2, &P::Unlocked_Lightning);
        case T::Earth:
            return LockedByLevelOrFlag(TowerLocks, 3, &P::Unlocked_Earth);
        case T::FrostBolt:
            return !Unlocked(&P::Unlocked_Frostbolt);
        case T::LongBolt:
            return !Unlocked(&P::Unlocked_LongBolt);
        case T::Rapid:
            return !Unlocked(&P::Unlocked_Rapid);
        case T::FireBomb:
            return !Unlocked(&P::Unlocked_FireBomb);
        case T::Branching:
            return !Unlocked(&P::Unlocked_Branching);
        case T::Charging:
            return !Unlocked(&P::Unlocked_Charging);
        case T::Splash:
            return !Unlocked(&P::Unlocked_Splash);
        case T::Concussion:
            return !Unlocked(&P::Unlocked_Concussion);
        case T::None:
            return false;
    }
    return false;
}

// The support text must list its flags as damage, range, XP, gold; another order would lock the
// wrong kind.
bool LevelDefinition::IsSupportLocked(Utils::SupportType type) const {
    using S = Utils::SupportType;
    using P = PlayerSave;
    switch (type) {
        case S::Damage:
            return LockedByLevelOrFlag(SupportLocks, 0, &P::Unlocked_DamageSupport);
        case S::Range:
            return LockedByLevelOrFlag(SupportLocks, 1, &P::Unlocked_RangeSupport);
        case S::XP:
            return LockedByLevelOrFlag(SupportLocks, 2, &P::Unlocked_XPSupport);
        case S::Gold:
            return LockedByLevelOrFlag(SupportLocks, 3, &P::Unlocked_GoldSupport);
        case S::None:
            return false;
    }
    return false;
}

// The mine text runs damage, freeze, acid, sticky.
bool LevelDefinition::IsMineLocked(Utils::MineType type) const {
    using M = Utils::MineType;
    using P = PlayerSave;
    switch (type) {
        case M::Damage:
            return LockedByLevelOrFlag(MineLocks, 0, &P::Unlocked_DamageMine);
        case M::Freeze:
            return LockedByLevelOrFlag(MineLocks, 1, &P::Unlocked_FreezeMine);
        case M::Acid:
            return LockedByLevelOrFlag(MineLocks, 2, &P::Unlocked_AcidMine);
        case M::Sticky:
            return LockedByLevelOrFlag(MineLocks, 3, &P::Unlocked_StickyMine);
        // An exploded mine has neither a level flag nor an unlock, so it is never reported as
        // locked.
        case M::Exploded:
        case M::None:
            return false;
    }
    return false;
}

}  // namespace Mox::Common
