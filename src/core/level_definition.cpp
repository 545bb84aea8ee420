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
    std::string upper = ToUpperAscii(text);
    std::string_view rest = upper;
    while (parts.size() < 3) {
        const auto comma = rest.find(',');
        if (comma == std::string_view::npos) break;
        parts.emplace_back(rest.substr(0, comma));
        rest.remove_prefix(comma + 1);
    }
    parts.emplace_back(rest);
    return parts;
}

bool Unlocked(bool PlayerSave::*flag) {
    return Utils::playerSave != nullptr && (*Utils::playerSave).*flag;
}

}  // namespace

LevelDefinition::LevelDefinition(int levelNumber) : LevelNumber(levelNumber) {}

int LevelDefinition::LevelLength() const {
    for (int row = 0; row < RowLength; ++row) {
        if (Rows[row][0] == "B") return row + 1;
    }
    return RowLength;
}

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
    return Contains(code, "X") || Contains(code, "T") || Contains(code, "R") || Contains(code, "L");
}

int LevelDefinition::GetRelicCount() const {
    int count = 0;
    for (const auto& row : Rows) {
        for (const auto& cell : row) {
            if (Contains(cell, "R")) ++count;
        }
    }
    return count;
}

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

// A missing string or position decides nothing, so the answer there is "not locked".
bool LevelDefinition::Forbids(const Locks& locks, int position) {
    return locks && position < static_cast<int>(locks->size()) && (*locks)[position] == "N";
}

bool LevelDefinition::IsTowerLocked(Utils::TowerType type) const {
    using T = Utils::TowerType;
    using P = PlayerSave;
    // Only the level can forbid the ice bolt and the fire tower; every advanced tower follows its
    // unlock flag alone.
    const auto levelOrFlag = [&](int position, bool P::*flag) {
        if (!TowerLocks || position >= static_cast<int>(TowerLocks->size())) return false;
        return Forbids(TowerLocks, position) || !Unlocked(flag);
    };
    switch (type) {
        case T::IceBolt:
            return Forbids(TowerLocks, 0);
        case T::Fire:
            return Forbids(TowerLocks, 1);
        case T::Lightning:
            return levelOrFlag(2, &P::Unlocked_Lightning);
        case T::Earth:
            return levelOrFlag(3, &P::Unlocked_Earth);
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

bool LevelDefinition::IsSupportLocked(Utils::SupportType type) const {
    using S = Utils::SupportType;
    using P = PlayerSave;
    const auto levelOrFlag = [&](int position, bool P::*flag) {
        if (!SupportLocks || position >= static_cast<int>(SupportLocks->size())) return false;
        return Forbids(SupportLocks, position) || !Unlocked(flag);
    };
    switch (type) {
        case S::Damage:
            return levelOrFlag(0, &P::Unlocked_DamageSupport);
        case S::Range:
            return levelOrFlag(1, &P::Unlocked_RangeSupport);
        case S::XP:
            return levelOrFlag(2, &P::Unlocked_XPSupport);
        case S::Gold:
            return levelOrFlag(3, &P::Unlocked_GoldSupport);
        case S::None:
            return false;
    }
    return false;
}

bool LevelDefinition::IsMineLocked(Utils::MineType type) const {
    using M = Utils::MineType;
    using P = PlayerSave;
    const auto levelOrFlag = [&](int position, bool P::*flag) {
        if (!MineLocks || position >= static_cast<int>(MineLocks->size())) return false;
        return Forbids(MineLocks, position) || !Unlocked(flag);
    };
    switch (type) {
        case M::Damage:
            return levelOrFlag(0, &P::Unlocked_DamageMine);
        case M::Freeze:
            return levelOrFlag(1, &P::Unlocked_FreezeMine);
        case M::Acid:
            return levelOrFlag(2, &P::Unlocked_AcidMine);
        case M::Sticky:
            return levelOrFlag(3, &P::Unlocked_StickyMine);
        case M::Exploded:
        case M::None:
            return false;
    }
    return false;
}

}  // namespace Mox::Common
