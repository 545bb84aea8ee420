/*
 * Keeps track of which enemies the player has met, through a table that ties a kind and level to a
 * flag of the save. UpdateSeenEnemies searches it and sets the flag on first sight, and
 * UnlockEverything walks it to set them all. The spawners and the level 4 destroyer are outside
 * the table, so both methods name their flags by hand.
 */
#include <array>

#include "core/player_save.h"

namespace Mox::Common {

namespace {

using P = PlayerSave;
using E = Utils::EnemyType;

// The flag is a pointer to member, so the table is a compile-time constant that is tied to no
// particular save; this->* applies a row to the save at hand.
struct SeenFlag {
    E type;
    int level;
    bool P::*flag;
};

// The first-sight flag of each enemy kind and level that the new-enemy card introduces.
// clang-format off
constexpr std::array<SeenFlag, 32> SeenFlags{{
    {E::Weak,               1, &P::SeenWeak1},
    {E::Weak,               2, &P::SeenWeak2},
    {E::Fast,               1, &P::SeenFast1},
    {E::Fast,               2, &P::SeenFast2},
    {E::Fast,               3, &P::SeenFast3},
    {E::Fast,               4, &P::SeenFast4},
    {E::Normal,             1, &P::SeenNormal1},
    {E::Normal,             2, &P::SeenNormal2},
    {E::Normal,             3, &P::SeenNormal3},
    {E::Tough,              1, &P::SeenTough1},
    {E::Tough,              2, &P::SeenTough2},
    {E::Tough,              3, &P::SeenTough3},
    {E::Ogre,               1, &P::SeenOgre1},
    {E::Splitter,           1, &P::SeenSplitter1},
    {E::Splitter,           2, &P::SeenSplitter2},
    {E::Splitter,           3, &P::SeenSplitter3},
    {E::Splitter,           4, &P::SeenSplitter4},
    {E::Armored,            1, &P::SeenArmored1},
    {E::Armored,            2, &P::SeenArmored2},
    {E::Armored,            3, &P::SeenArmored3},
    {E::Ghost,              1, &P::SeenGhost1},
    {E::Ghost,              2, &P::SeenGhost2},
    {E::Taunt,              1, &P::SeenTaunt1},
    {E::Taunt,              2, &P::SeenTaunt2},
    {E::FinalBoss,          1, &P::SeenFinalBoss},
    {E::IceElemental,       1, &P::SeenIceElemental},
    {E::FireElemental,      1, &P::SeenFireElemental},
    {E::LightningElemental, 1, &P::SeenLightningElemental},
    {E::EarthElemental,     1, &P::SeenEarthElemental},
    {E::Destroyer,          1, &P::SeenDestroyer1},
    {E::Destroyer,          2, &P::SeenDestroyer2},
    {E::Destroyer,          3, &P::SeenDestroyer3},
}};
// clang-format on

}  // namespace

bool PlayerSave::UpdateSeenEnemies(Utils::EnemyType type, int level) {
    // The spawner's child comes only with its parent, so one sight of the parent covers both.
    if (type == E::Spawner) {
        // Level 2 is the parent. A level 1 sighting returns false and marks nothing, so the parent
        // still counts as new later.
        if (level != 2 || SeenSpawner2) return false;
        SeenSpawner1 = SeenSpawner2 = true;
        return true;
    }
    if (type == E::Destroyer && level == 4) {
        // Same contract as the table loop: true on the first sight, false from then on.
        if (SeenDestroyer4) return false;
        SeenDestroyer4 = true;
        return true;
    }
    for (const SeenFlag& seen : SeenFlags) {
        if (seen.type != type || seen.level != level) continue;
        // A kind and level have one row at most, so the search can end here whether or not the
        // flag was new.
        if (this->*seen.flag) return false;
        this->*seen.flag = true;
        return true;
    }
    // A kind or level without a row is never reported as new, so an added enemy needs its own row
    // and flag to be introduced.
    return false;
}

void PlayerSave::UnlockEverything() {
    // These flags are not reached by the table below. A new flag outside the table takes part only
    // once it is listed here.
    for (bool P::*flag : {&P::Unlocked_TowerUpgrades,
                          &P::Unlocked_Lightning,
                          &P::Unlocked_Earth,
                          &P::Unlocked_Frostbolt,
                          &P::Unlocked_LongBolt,
                          &P::Unlocked_Charging,
                          &P::Unlocked_Branching,
                          &P::Unlocked_Splash,
                          &P::Unlocked_Concussion,
                          &P::Unlocked_FireBomb,
                          &P::Unlocked_Rapid,
                          &P::Unlocked_Crystal,
                          &P::Unlocked_DamageSupport,
                          &P::Unlocked_RangeSupport,
                          &P::Unlocked_XPSupport,
                          &P::Unlocked_GoldSupport,
                          &P::Unlocked_DamageMine,
                          &P::Unlocked_FreezeMine,
                          &P::Unlocked_AcidMine,
                          &P::Unlocked_StickyMine,
                          &P::SeenGold,
                          &P::SeenMap,
                          &P::SeenRelic,
                          &P::SeenPower,
                          &P::SeenCrystal,
                          &P::SeenDiamond,
                          &P::CompletedUpgradeScreenTutorial,
                          &P::SeenSpawner1,
                          &P::SeenSpawner2,
                          &P::SeenDestroyer4}) {
        this->*flag = true;
    }
    // Rows added to the table are picked up here without further change.
    for (const SeenFlag& seen : SeenFlags)
        this->*seen.flag = true;
}

}  // namespace Mox::Common
