#pragma once
/// One level as the catalogue writes it: its number, its shaft of up to 30 rows of five cell
/// codes (the last used row is the boss row of five "B"), the spawn groups that digging releases,
/// and three lock strings that can forbid build options for the level. Built afresh for every
/// start of a level; the spawn groups change during play, so a definition serves one play only.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/enemy_spawn_data.h"
#include "core/utils_enums.h"

namespace Mox::Common {

class LevelDefinition {
  public:
    explicit LevelDefinition(int levelNumber);

    /// The rows the level uses, boss row included; 30 when no row is a boss row.
    int LevelLength() const;
    bool IsGroundRow(int row) const;
    bool IsBossRow(int row) const;
    /// Tunnel and relic cells count as stone here, as they look until the map is found.
    bool IsStoneOrLavaTile(int x, int y) const;
    int GetRelicCount() const;
    /// The number of distinct releasing rows, which is the number of waves.
    int GetWaveCount() const;

    /// Comma-separated flags per kind; "N" forbids the kind in this level.
    void SetLocks(const std::string& towerLocks, const std::string& supportLocks,
                  const std::string& mineLocks);
    bool IsTowerLocked(Utils::TowerType type) const;
    bool IsSupportLocked(Utils::SupportType type) const;
    bool IsMineLocked(Utils::MineType type) const;

    static constexpr int Columns = 5;

    int LevelNumber;
    std::array<std::array<std::string, Columns>, 30> Rows;
    std::vector<EnemySpawnData> EnemySpawns;

  private:
    using Locks = std::optional<std::vector<std::string>>;

    int RowLength = 30;
    Locks TowerLocks;    // Ice, Fire, Lightning, Earth
    Locks SupportLocks;  // Damage, Range, XP, Gold (not the order of SupportType)
    Locks MineLocks;     // Damage, Freeze, Acid, Sticky
};

}  // namespace Mox::Common
