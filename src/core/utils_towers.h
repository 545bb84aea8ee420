#pragma once
/// Every number that describes a tower: damage, time between shots, reach and shot speed by kind
/// and level, the experience a level needs, upgrade prices and sale values, and which shot each
/// kind fires. The saved upgrade trees scale some of them at every call.

#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "core/utils_enums.h"

namespace Mox::Common {
class GroundTile;
}

namespace Mox::Common::Utils {

/// Running experience totals at which tower levels change: index L is the level of a basic kind
/// and the level plus 3 of an advanced one.
inline constexpr std::array<double, 8> XPRequirements{0, 200, 500, 900, 1450, 2100, 2850, 3700};

double GetTowerLowDamage(TowerType type, int level);
double GetTowerHighDamage(TowerType type, int level);
float GetTowerRange(TowerType type, int level);
/// The reach in world units.
float GetConvertedTowerRange(TowerType type, int level);
float GetTowerCooldown(TowerType type, int level);
float GetTowerSpeed(TowerType type, int level);
ProjectileType GetProjectileType(TowerType type);
std::string GetTowerLocaliseKey(TowerType type);
int GetTowerSaleValue(TowerType type, int level);
int GetTowerSupportSaleValue(SupportType type);

/// The crystal a trap costs, and with the relic upgrade of its kind; the ring and the
/// encyclopedia both show it.
inline constexpr int TrapPrice = 40;
inline constexpr int UpgradedTrapPrice = 30;
/// The crystal the first support of a kind costs in a level.
inline constexpr int BaseSupportPrice = 100;
std::string GetTowerSupportName(SupportType type);

/// The experience span of a level; both -1 at the top.
void GetXPLevelRequirement(TowerType type, int level, double& previousLevel, double& nextLevel);
/// Progress within the level, clamped to 0 to the span's width.
void GetXPValues(TowerType type, int level, double currentXP, double& adjustedXP, double& requiredXP);
bool CanUpgrade(TowerType type, int level, double currentXP);
/// The price of reaching the level of the kind.
int GetTowerUpgradeCost(TowerType towerType, int level);

/// The element tree of the kind: 0 ice, 1 fire, 2 lightning, 3 earth; -1 for none.
int TowerElement(TowerType type);
bool IsIceTowerType(TowerType type);
bool IsFireTowerType(TowerType type);
bool IsLightningTowerType(TowerType type);
bool IsEarthTowerType(TowerType type);
bool IsBasicTowerType(TowerType type);
bool IsAdvancedTowerType(TowerType type);
std::string_view TowerTypeName(TowerType type);

/// Where a trap sits in a tunnel tile, by the tile's open sides.
glm::vec3 GetMineOffset(const GroundTile& gts);
bool IsActiveMineType(MineType type);
/// A random lane from the level's generator.
EnemyMoveType GetRandomMoveType();
/// An enemy's sideways offset from the middle of the tunnel, by lane and kind.
float GetEnemyPathOffset(EnemyMoveType moveType, EnemyType type, int level);

}  // namespace Mox::Common::Utils
