#pragma once
/// The game's shared enumerations. Their numbers are part of the saved records and of the level
/// content, so a value never moves.

namespace Mox::Common::Utils {

enum class Scenes { Splash, PreMenu, Menu, PreGame, Game };

enum class SkillCategory { Ice, Fire, Lightning, Earth, Relic, None };

enum class MissileType { Fireball, Damage };

enum class EnemyType {
    None,
    Weak,
    Fast,
    Normal,
    Tough,
    Ogre,
    Splitter,
    Armored,
    Ghost,
    Taunt,
    FinalBoss,
    Spawner,
    IceElemental,
    FireElemental,
    LightningElemental,
    EarthElemental,
    IceBolt,
    Destroyer
};

enum class EnemyMoveType { Center, Left, Right, LeftRight, LeftRightCenter };

enum class TileType {
    Dirt,
    Gold,
    GoldSmall,
    Crystal,
    CrystalSmall,
    Tunnel,
    Relic,
    Lava,
    Stone,
    None,
    Diamond,
    DiamondSmall,
    Power,
    Map
};

enum class RelicType { None, Health, Speed, Number, Gold };

// Grouped by element in threes; the first of each three is the element's basic tower.
enum class TowerType {
    None,
    IceBolt,
    FrostBolt,
    LongBolt,
    Fire,
    Rapid,
    FireBomb,
    Lightning,
    Branching,
    Charging,
    Earth,
    Splash,
    Concussion
};

enum class SupportType { None, Damage, XP, Range, Gold };

// Exploded and None are states of a trap slot, not traps one can build.
enum class MineType { Damage, Freeze, Acid, Sticky, Exploded, None };

// 1 to 12 carry the number of the tower that fires them.
enum class ProjectileType {
    None,
    IceBolt,
    FrostBolt,
    LongBolt,
    Fire,
    Rapid,
    FireBomb,
    Lightning,
    Branching,
    Charging,
    Earth,
    Spread,
    Concussion,
    ItemFireBall
};

enum class ItemType { RepairEarth, Missile, PowerOrb, Freeze, TreasureChest, Fireball };

enum class DiggableType { None, Diggable, Blocked, TemporarilyBlocked, FutureBlocked };

}  // namespace Mox::Common::Utils
