/*
 * Fixed tables that tie the game's enum values to sprite names, text keys and members of the save.
 * HelpCardScript searches them by kind, takes the first row that matches and reads the row's flag
 * from the current save. The flags are pointers to members, so the tables hold no player state and
 * need no save to exist. Items have no table here, only their count.
 */
#pragma once
/// What the encyclopedia lists, in the order it lists it: each entry's kind, its picture and the
/// saved flag that tells whether the player has met it yet.

#include <array>

#include "core/player_save.h"
#include "core/utils_enums.h"

namespace Mox::Encyclopedia {

using P = Common::PlayerSave;
namespace U = Common::Utils;

/// Which flag says the entry is known; null: always known.
using Flag = bool P::*;

// One tower of the list. It needs no text name, since the card gets the tower's key from its type.
struct TowerEntry {
    U::TowerType type;
    const char* picture;
    Flag known;
};

// The size is written out: one row too many does not compile, but one too few leaves an empty row
// with a null picture and a null flag, which would read as known. Change the number together with
// the rows.
inline constexpr std::array<TowerEntry, 12> Towers{{
    {U::TowerType::IceBolt, "Towers_IceBolt-Ghost", nullptr},
    {U::TowerType::FrostBolt, "Towers_FrostBolt-Ghost", &P::Unlocked_Frostbolt},
    {U::TowerType::LongBolt, "Towers_LongBolt-Ghost", &P::Unlocked_LongBolt},
    {U::TowerType::Fire, "Towers_Fire-Ghost", nullptr},
    {U::TowerType::Rapid, "Towers_Rapid-Ghost", &P::Unlocked_Rapid},
    {U::TowerType::FireBomb, "Towers_FireBomb-Ghost", &P::Unlocked_FireBomb},
    {U::TowerType::Lightning, "Towers_Lightning-Ghost", &P::Unlocked_Lightning},
    {U::TowerType::Branching, "Towers_Branching-Ghost", &P::Unlocked_Branching},
    {U::TowerType::Charging, "Towers_Charging-Ghost", &P::Unlocked_Charging},
    {U::TowerType::Earth, "Towers_Earth-Ghost", &P::Unlocked_Earth},
    {U::TowerType::Splash, "Towers_Splash-Ghost", &P::Unlocked_Splash},
    {U::TowerType::Concussion, "Towers_Concussion-Ghost", &P::Unlocked_Concussion},
}};

// The card casts these values straight to its own HelpBackType, so both enums must keep the same
// numbers.
enum class Backdrop { None = 0, DirtTextured, DirtPlain, Path, FullTunnel };

// A resource has no flag, as its card is always shown as known. The name is the middle of the text
// key: "Gold" leads to "Resource/Gold_Name".
struct ResourceEntry {
    U::TileType type;
    const char* name;
    const char* picture;
    Backdrop backdrop;
    float scale = 1;  // the power orb's picture is the small one of a tile, drawn up to the others' size
};

// Stone, Tunnel and Lava take no backdrop, so the card switches its background sprite off for
// them.
inline constexpr std::array<ResourceEntry, 9> Resources{{
    {U::TileType::Gold, "Gold", "Dirt_Resources-Gold-LGE", Backdrop::DirtPlain},
    {U::TileType::Crystal, "Crystal", "Dirt_Resources-Crystal-LGE", Backdrop::DirtPlain},
    {U::TileType::Power, "Power", "Dirt_Resources-PowerOrb-01_00000", Backdrop::DirtPlain, 1.5f},
    {U::TileType::Diamond, "Diamond", "Dirt_Resources-Diamond-LGE", Backdrop::DirtPlain},
    {U::TileType::Map, "Map", "Dirt_Resources-Map", Backdrop::DirtPlain},
    {U::TileType::Stone, "Stone", "Dirt_Stone-01", Backdrop::None},
    {U::TileType::Tunnel, "Tunnel", "Dirt_Stone-Tunnel-NS-Full", Backdrop::None},
    {U::TileType::Relic, "Relic", "Dirt_Resources-Relic-1of1", Backdrop::FullTunnel},
    {U::TileType::Lava, "Lava", "Dirt_Stone-Lava-01", Backdrop::None},
}};

// The part that supports and traps share. The name forms the text key, and the second flag chooses
// the ending of the description: "_Desc1" while it is false, "_Desc2" once it is true.
struct BuildingEntry {
    const char* name;
    const char* picture;
    Flag known;
    Flag upgraded;  // the description's second wording
};

// Pairs the support's kind, which is searched for, with the shared data, so that the card can
// unpack both in its loop.
struct SupportEntry {
    U::SupportType type;
    BuildingEntry entry;
};

// Names may recur in the traps, as "Damage" does; the prefix "Support/" or "Trap/" keeps their
// texts apart.
inline constexpr std::array<SupportEntry, 4> Supports{{
    {U::SupportType::Range,
     {"Range", "Towers_Support-Range", &P::Unlocked_RangeSupport, &P::SupportRangeBonus1}},
    {U::SupportType::XP, {"XP", "Towers_Support-XP", &P::Unlocked_XPSupport, &P::SupportXPBonus1}},
    {U::SupportType::Damage,
     {"Damage", "Towers_Support-Damage", &P::Unlocked_DamageSupport, &P::SupportDamageBonus1}},
    {U::SupportType::Gold, {"Gold", "Towers_Support-Gold", &P::Unlocked_GoldSupport, &P::SupportGoldBonus1}},
}};

// Same shape as a support, but here the upgraded flag also decides which trap price the card
// shows.
struct TrapEntry {
    U::MineType type;
    BuildingEntry entry;
};

inline constexpr std::array<TrapEntry, 4> Traps{{
    {U::MineType::Damage,
     {"Damage", "Effects_Trap_Explosive", &P::Unlocked_DamageMine, &P::DamageTrapUpgrade}},
    {U::MineType::Freeze, {"Freeze", "Effects_Trap_Freeze", &P::Unlocked_FreezeMine, &P::FreezeTrapUpgrade}},
    {U::MineType::Sticky, {"Sticky", "Effects_Trap_Sticky", &P::Unlocked_StickyMine, &P::StickyTrapUpgrade}},
    {U::MineType::Acid, {"Acid", "Effects_Trap_Acid", &P::Unlocked_AcidMine, &P::AcidTrapUpgrade}},
}};

// Type and level together find the row, so each level of an enemy is met separately. A pair
// without a row, such as Weak at level 3, yields no flag and its card is not filled. The
// elementals and the final boss have a single row that serves for any level.
struct EnemyEntry {
    U::EnemyType type;
    int level;
    Flag seen;
};

// The destroyers stand in the order the campaign meets them: levels 3, 4, 1, 2.
inline constexpr std::array<EnemyEntry, 35> Enemies{{
    {U::EnemyType::Weak, 1, &P::SeenWeak1},
    {U::EnemyType::Weak, 2, &P::SeenWeak2},
    {U::EnemyType::Fast, 1, &P::SeenFast1},
    {U::EnemyType::Fast, 2, &P::SeenFast2},
    {U::EnemyType::Fast, 3, &P::SeenFast3},
    {U::EnemyType::Fast, 4, &P::SeenFast4},
    {U::EnemyType::Normal, 1, &P::SeenNormal1},
    {U::EnemyType::Normal, 2, &P::SeenNormal2},
    {U::EnemyType::Normal, 3, &P::SeenNormal3},
    {U::EnemyType::Tough, 1, &P::SeenTough1},
    {U::EnemyType::Tough, 2, &P::SeenTough2},
    {U::EnemyType::Tough, 3, &P::SeenTough3},
    {U::EnemyType::Armored, 1, &P::SeenArmored1},
    {U::EnemyType::Armored, 2, &P::SeenArmored2},
    {U::EnemyType::Armored, 3, &P::SeenArmored3},
    {U::EnemyType::Ogre, 1, &P::SeenOgre1},
    {U::EnemyType::IceElemental, 1, &P::SeenIceElemental},
    {U::EnemyType::FireElemental, 1, &P::SeenFireElemental},
    {U::EnemyType::LightningElemental, 1, &P::SeenLightningElemental},
    {U::EnemyType::EarthElemental, 1, &P::SeenEarthElemental},
    {U::EnemyType::Splitter, 1, &P::SeenSplitter1},
    {U::EnemyType::Splitter, 2, &P::SeenSplitter2},
    {U::EnemyType::Splitter, 3, &P::SeenSplitter3},
    {U::EnemyType::Splitter, 4, &P::SeenSplitter4},
    {U::EnemyType::Ghost, 1, &P::SeenGhost1},
    {U::EnemyType::Ghost, 2, &P::SeenGhost2},
    {U::EnemyType::Taunt, 1, &P::SeenTaunt1},
    {U::EnemyType::Taunt, 2, &P::SeenTaunt2},
    {U::EnemyType::Spawner, 1, &P::SeenSpawner1},
    {U::EnemyType::Spawner, 2, &P::SeenSpawner2},
    {U::EnemyType::Destroyer, 3, &P::SeenDestroyer3},
    {U::EnemyType::Destroyer, 4, &P::SeenDestroyer4},
    {U::EnemyType::Destroyer, 1, &P::SeenDestroyer1},
    {U::EnemyType::Destroyer, 2, &P::SeenDestroyer2},
    {U::EnemyType::FinalBoss, 1, &P::SeenFinalBoss},
}};

// Bounds the index the card makes from an item's kind: kinds 1 to 5 become 0 to 4.
inline constexpr int ItemCount = 5;

}  // namespace Mox::Encyclopedia
