/*
 * Builds enemy records from two constant tables, one of statistics and one of immunities.
 * GetEnemyData fills in kind, level and place, adds the immunities, looks up the statistics and
 * passes them to SetupEnemy, then applies the relic bonuses and fills the health. Kind and level
 * must be in the record before the other steps, which read them. The relic bonuses come from the
 * shared Utils::gameState; without one the base numbers stand.
 */
#include "core/enemy_definitions.h"

#include <array>

#include "core/game_state.h"
#include "core/utils_state.h"
#include "core/utils_towers.h"

namespace Mox::Common::EnemyDefinitions {

namespace {

using E = Utils::EnemyType;

// One bit for each immunity, so that a table row can join several with |. Being unscoped with an
// unsigned base, the flags combine without casts.
enum Immunity : unsigned {
    Freeze = 1 << 0,
    Slow = 1 << 1,
    Acid = 1 << 2,
    Sticky = 1 << 3,
    Stun = 1 << 4,
    Ignite = 1 << 5,
    Shield = 1 << 6,
    SpeedUp = 1 << 7,
    LightningResist = 1 << 8,
};
// Covers the six status effects only. Shield, SpeedUp and LightningResist are not in it and must
// be named separately.
constexpr unsigned Everything = Stun | Ignite | Freeze | Slow | Acid | Sticky;

// One row of the catalogue, holding base numbers before SetupEnemy scales them and before relics.
struct Entry {
    E type;
    int level;  // 0: every level
    double health;
    int strength;
    // In catalogue units: SetupEnemy stores five times this as Speed.
    double speed;
    double gold;
    double armour;
    float scaleX, scaleY, scaleOffset;
    const char* key;
};

// The whole catalogue. The taunt of level 1 is the stronger one, the destroyers of levels 3 and
// 4 trade health for immunities, ice bolts pay nothing, and elementals have no levels.
// clang-format off
constexpr std::array<Entry, 37> Catalogue{{
    // kind, level, health, strength, speed, gold, armour, effect scale x, y and offset, text key
    {E::Weak,               1, 25,    1,  6,  5,   0,  0.45f, 0.5f,  2,  "Enemy/Weak1"},
    {E::Weak,               2, 50,    1,  6,  8,   0,  0.5f,  0.55f, 2,  "Enemy/Weak2"},
    {E::Fast,               1, 35,    1,  10, 8,   0,  0.48f, 0.62f, -4, "Enemy/Fast1"},
    {E::Fast,               2, 120,   1,  10, 13,  0,  0.5f,  0.68f, -3, "Enemy/Fast2"},
    {E::Fast,               3, 260,   1,  10, 18,  0,  0.55f, 0.7f,  -3, "Enemy/Fast3"},
    {E::Fast,               4, 750,   1,  10, 35,  0,  0.55f, 0.7f,  -3, "Enemy/Fast4"},
    {E::Normal,             1, 140,   1,  6,  12,  0,  0.5f,  0.55f, 1,  "Enemy/Normal1"},
    {E::Normal,             2, 250,   1,  6,  20,  0,  0.55f, 0.6f,  1,  "Enemy/Normal2"},
    {E::Normal,             3, 500,   1,  6,  30,  0,  0.6f,  0.65f, 1,  "Enemy/Normal3"},
    {E::Tough,              1, 1600,  2,  4,  55,  0,  0.7f,  0.8f,  1,  "Enemy/Tough1"},
    {E::Tough,              2, 2400,  3,  4,  75,  0,  0.75f, 0.85f, 1,  "Enemy/Tough2"},
    {E::Tough,              3, 4800,  4,  4,  95,  0,  0.8f,  0.9f,  1,  "Enemy/Tough3"},
    {E::Ogre,               1, 1200,  2,  6,  40,  0,  0.7f,  0.8f,  1,  "Enemy/Ogre1"},
    {E::Splitter,           1, 75,    1,  9,  8,   0,  0.4f,  0.4f,  -2, "Enemy/Splitter1"},
    {E::Splitter,           2, 150,   2,  8,  12,  0,  0.5f,  0.5f,  -2, "Enemy/Splitter2"},
    {E::Splitter,           3, 300,   3,  7,  20,  0,  0.6f,  0.6f,  -2, "Enemy/Splitter3"},
    {E::Splitter,           4, 600,   4,  6,  35,  0,  0.7f,  0.7f,  -2, "Enemy/Splitter4"},
    {E::Armored,            1, 180,   1,  5,  18,  10, 0.6f,  0.65f, 3,  "Enemy/Armor1"},
    {E::Armored,            2, 440,   1,  5,  30,  20, 0.65f, 0.7f,  3,  "Enemy/Armor2"},
    {E::Armored,            3, 960,   1,  5,  45,  40, 0.7f,  0.75f, 3,  "Enemy/Armor3"},
    {E::Ghost,              1, 300,   1,  5,  26,  0,  0.45f, 0.5f,  -1, "Enemy/Ghost1"},
    {E::Ghost,              2, 600,   1,  5,  36,  0,  0.6f,  0.65f, 0,  "Enemy/Ghost2"},
    {E::Taunt,              1, 2500,  4,  4,  80,  0,  0.6f,  0.7f,  1,  "Enemy/Taunt1"},
    {E::Taunt,              2, 1500,  2,  6,  60,  0,  0.6f,  0.7f,  1,  "Enemy/Taunt2"},
    {E::FinalBoss,          1, 50000, 10, 1,  500, 0,  1,     1,     0,  "Enemy/FinalBoss1"},
    {E::Spawner,            1, 550,   1,  8,  20,  0,  0.4f,  0.4f,  0,  "Enemy/Spawner1"},
    {E::Spawner,            2, 10000, 5,  2,  150, 0,  0.9f,  0.9f,  1,  "Enemy/Spawner2"},
    {E::IceElemental,       0, 750,   1,  6,  45,  0,  0.6f,  0.8f,  -3, "Enemy/IceElemental1"},
    {E::FireElemental,      0, 1250,  2,  5,  55,  0,  0.65f, 0.85f, -3, "Enemy/FireElemental1"},
    {E::LightningElemental, 0, 350,   1,  8,  30,  0,  0.5f,  0.7f,  -3, "Enemy/LightningElemental1"},
    {E::EarthElemental,     0, 1750,  2,  5,  70,  0,  0.7f,  0.95f, -3, "Enemy/EarthElemental1"},
    {E::IceBolt,            1, 135,   1,  15, 0,   0,  0.4f,  0.5f,  -4, "Enemy/IceBolt1"},
    {E::IceBolt,            2, 360,   1,  12, 0,   0,  0.45f, 0.6f,  -4, "Enemy/IceBolt2"},
    {E::Destroyer,          1, 12500, 4,  3,  150, 0,  0.95f, 0.95f, 0,  "Enemy/Destroyer1"},
    {E::Destroyer,          2, 25000, 5,  3,  300, 0,  1,     1,     0,  "Enemy/Destroyer2"},
    {E::Destroyer,          3, 7500,  4,  3,  125, 0,  0.95f, 0.95f, 0,  "Enemy/Destroyer3"},
    {E::Destroyer,          4, 9000,  4,  3,  140, 0,  0.95f, 0.95f, 0,  "Enemy/Destroyer4"},
}};
// clang-format on

struct KindImmunity {
    E type;
    int level;  // 0: the whole kind, whatever the level
    // Immunity flags joined with |.
    unsigned immunities;
};

// clang-format off
constexpr std::array<KindImmunity, 11> Immunities{{
    {E::Splitter,           0, LightningResist},
    {E::Ghost,              0, Everything},
    {E::Taunt,              0, Shield},
    {E::FinalBoss,          0, Freeze | Slow | Stun | Acid | Shield},
    {E::IceBolt,            0, SpeedUp | Freeze | Slow | Acid | Sticky | Stun | Ignite},
    {E::IceElemental,       0, Freeze | Slow},
    {E::FireElemental,      0, Ignite},
    {E::LightningElemental, 0, Everything},
    {E::Spawner,            2, Slow},
    {E::Destroyer,          3, Everything},
    {E::Destroyer,          4, Freeze | Slow},
}};
// clang-format on

void SetImmunities(EnemyData& ed) {
    // The loop does not stop at a match, so a row for the whole kind and a row for one level add
    // up. A level 2 spawner gets Slow, a level 1 spawner nothing.
    for (const KindImmunity& entry : Immunities) {
        if (entry.type != ed.Type || (entry.level != 0 && entry.level != ed.Level)) continue;
        const unsigned flags = entry.immunities;
        // Flags are only ever added: an immunity already in the record survives a row that lacks
        // it.
        ed.FreezeImmune = ed.FreezeImmune || (flags & Freeze);
        ed.SlowDownImmune = ed.SlowDownImmune || (flags & Slow);
        ed.AcidImmune = ed.AcidImmune || (flags & Acid);
        ed.StickyImmune = ed.StickyImmune || (flags & Sticky);
        ed.StunImmune = ed.StunImmune || (flags & Stun);
        ed.IgniteImmune = ed.IgniteImmune || (flags & Ignite);
        ed.ShieldImmune = ed.ShieldImmune || (flags & Shield);
        ed.SpeedUpImmune = ed.SpeedUpImmune || (flags & SpeedUp);
        ed.IsLightningResist = ed.IsLightningResist || (flags & LightningResist);
    }
}

// Returns the first matching row, or null for a pair the catalogue lacks, such as an ogre of level
// 2. Elementals match at any level because their rows hold 0. The pointer refers to the constant
// table and stays valid.
const Entry* Find(E type, int level) {
    for (const Entry& entry : Catalogue) {
        if (entry.type == type && (entry.level == 0 || entry.level == level)) return &entry;
    }
    return nullptr;
}

}  // namespace

// An unknown kind or level still yields a record, with the place and level asked for but with zero
// health, speed and gold. forceBaseStats leaves out all relic changes and the lane offset too.
EnemyData GetEnemyData(Utils::EnemyType type, int level, glm::vec3 currentLocation,
                       glm::vec3 currentDestination, int pathIndex, int bossPathIndex,
                       Utils::EnemyMoveType moveType, EnemyData::MovementDirection startingDirection,
                       bool adjustGoldValue, bool forceBaseStats) {
    EnemyData ed;
    ed.Type = type;
    ed.Level = level;
    ed.PathIndex = pathIndex;
    ed.BossPathIndex = bossPathIndex;
    ed.CurrentDirection = startingDirection;
    // ZIndex is still 0 in a fresh record, so both setters drop the z of the caller's vectors and
    // store 0.
    ed.SetCurrentLocation(currentLocation);
    ed.SetCurrentDestination(currentDestination);
    ed.SetOriginalLocations();
    SetImmunities(ed);
    if (const Entry* entry = Find(type, level)) {
        // SetupEnemy reads the gold relic by itself, so forceBaseStats has to be folded into the
        // gold switch here; the check further down would come too late for it.
        SetupEnemy(ed, entry->health, entry->strength, entry->speed, entry->gold, entry->armour, entry->key,
                   adjustGoldValue && !forceBaseStats, entry->scaleX, entry->scaleY, entry->scaleOffset);
    }
    if (Utils::gameState != nullptr && !forceBaseStats) {
        const GameState& state = *Utils::gameState;
        // Lane and relic factors come after SetupEnemy, which overwrites Speed and MaxHealth.
        // RotationSpeed keeps its base value.
        ed.MovementOffset = Utils::GetEnemyPathOffset(moveType, ed.Type, ed.Level);
        ed.Speed *= 1 + GameState::RelicBonusStep * state.skullEnemySpeedBonus;
        ed.MaxHealth *= 1 + GameState::RelicBonusStep * state.skullEnemyHPBonus;
    }
    // Must follow the relic factor, or the enemy would start below full health. SetupEnemy itself
    // leaves Health alone.
    ed.Health = ed.MaxHealth;
    return ed;
}

// For a record that stands nowhere: both places at the origin, and -1 for no boss path. Relic
// bonuses are left out only when forceBaseStats is true.
EnemyData GetEnemyData(Utils::EnemyType type, int level, bool adjustGoldValue, bool forceBaseStats) {
    return GetEnemyData(type, level, {0, 0, 0}, {0, 0, 0}, 0, -1, Utils::EnemyMoveType::Center,
                        EnemyData::MovementDirection::North, adjustGoldValue, forceBaseStats);
}

// Writes the statistics and the values derived from kind and level, so ed.Type and ed.Level must
// be set before the call. A caller that uses it directly has to fill Health as well.
void SetupEnemy(EnemyData& ed, double maxHealth, int strength, double speed, double goldValue, double armor,
                const std::string& localisationKey, bool adjustGoldValue, float effectScaleX,
                float effectScaleY, float effectScaleOffset) {
    ed.Speed = speed * 5;
    // Based on the catalogue speed, not the scaled one. At speed 6 an ogre gets 108 and a weak
    // enemy 75.
    ed.RotationSpeed = static_cast<float>(speed * (ed.Type == E::Ogre ? 18 : 12.5));
    ed.MaxHealth = maxHealth;
    ed.Strength = strength;
    // Outside a level there is no gold bonus to take off.
    const int goldBonus = Utils::gameState != nullptr ? Utils::gameState->skullEnemyGoldBonus : 0;
    // The relic count lowers the pay: each one takes RelicBonusStep of the base gold away.
    ed.GoldValue = adjustGoldValue ? goldValue * (1 - GameState::RelicBonusStep * goldBonus) : goldValue;
    ed.Armor = armor;
    ed.LocalisationKey = localisationKey;
    ed.EffectScaleX = effectScaleX;
    ed.EffectScaleY = effectScaleY;
    ed.EffectScaleOffset = effectScaleOffset;
    ed.IsGhost = ed.Type == E::Ghost;
    ed.IsTaunt = ed.Type == E::Taunt;
    // Of the destroyers only level 4 releases enemies.
    ed.IsSpawner =
        ed.Type == E::FinalBoss || ed.Type == E::Spawner || (ed.Type == E::Destroyer && ed.Level == 4);
    // Other kinds keep the default spawn fields of the record.
    if (!ed.IsSpawner) return;
    // Bursts of three releases, then a longer wait.
    ed.SpawnCount = 0;
    // The counter starts below the full cooldown of 15 or 20 set next.
    ed.SpawnCounter = 10;
    // The comma keeps both assignments under the one if; as separate statements they would need
    // braces, or the second would run for every spawning kind.
    if (ed.Type == E::Spawner) ed.SpawnCooldown = 15, ed.SpawnCooldownInterval = 1.5f;
    if (ed.Type == E::FinalBoss) ed.SpawnCooldown = 15, ed.SpawnCooldownInterval = 1.25f;
    if (ed.Type == E::Destroyer) ed.SpawnCooldown = 20, ed.SpawnCooldownInterval = 1.25f;
}

// Expects the scaled Speed of a record, not the catalogue number, and each bound belongs to the
// slower class. Catalogue speed 4 becomes 20 and gives Speed2, 6 becomes 30 and gives Speed3, and
// 9 becomes 45, the last value of Speed4.
std::string GetSpeedLocalizeKey(double speed) {
    if (speed <= 17) return "Tower/FireRate_Speed1";
    if (speed <= 22) return "Tower/FireRate_Speed2";
    if (speed <= 32) return "Tower/FireRate_Speed3";
    if (speed <= 45) return "Tower/FireRate_Speed4";
    return "Tower/FireRate_Speed5";
}

}  // namespace Mox::Common::EnemyDefinitions
