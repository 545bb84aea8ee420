#pragma once
/// What the level state and the shot record need of the battle's actors. The battle's enemy and
/// ground tile derive from these, so the rules here can hit an enemy or read a tile without
/// knowing the scene.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Mox {
class TowerScript;
}

namespace Mox::Common {

struct ProjectileData;
class EnemyData;

/// An enemy on the field.
class EnemyActor {
  public:
    virtual ~EnemyActor() = default;

    /// False from the moment the enemy is killed or escapes.
    virtual bool IsActive() const = 0;
    /// Local position in the battle scene.
    virtual glm::vec3 Position() const = 0;
    virtual glm::vec2 Position_World2D() const = 0;
    virtual void Stun(float duration) = 0;
    /// Applies one hit; true only when this hit killed the enemy. The record is never kept.
    virtual bool Hit(const ProjectileData& pd) = 0;

    // What a tower needs to choose among the enemies in its range: their kind, health and
    // progress along the path, and whether they can be shot at this moment.
    virtual const EnemyData& Record() const = 0;
    /// Briefly out of this world: no tower may pick it.
    virtual bool IsGhosting() const = 0;
    virtual bool IsShielded() const = 0;
};

/// One cell of the ground grid: its column (0 to 4), its row (0 under the castle) and the sides
/// its tunnel is open to.
class GroundTile {
  public:
    virtual ~GroundTile() = default;
    virtual glm::vec3 Position() const = 0;
    /// A tower has been built on the tile; the tile keeps it from being dug or built on again.
    virtual void SetCurrentTower(TowerScript* /*tower*/) {}

    int X = 0;
    int Y = 0;
    bool DugNorth = false;
    bool DugEast = false;
    bool DugSouth = false;
    bool DugWest = false;
};

}  // namespace Mox::Common
