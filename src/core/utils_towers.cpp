/*
 * Works out what a tower does, costs and sells for at a given level, from fixed tables and the
 * upgrades in the save. Table look-ups go through TableOf and ValidLevel, so an unknown kind or
 * level gives 0 instead of a read out of bounds, and a missing save means no modifiers. The
 * experience functions share SpanIndex, which places basic and advanced levels on one scale. The
 * last functions place mines and pick the lanes enemies walk in, drawing from the running game's
 * random generator.
 */
#include "core/utils_towers.h"

#include "core/tower_tables.h"

#include "core/battle_actors.h"
#include "core/game_state.h"
#include "core/player_save.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "engine/numbers.h"

namespace Mox::Common::Utils {

namespace {

// Kinds 1 to 12 map to rows 0 to 11. A new kind needs a row in the table and wider bounds both
// here and in TowerElement.
const TowerTable* TableOf(TowerType type) {
    const int kind = static_cast<int>(type);
    return kind >= 1 && kind <= 12 ? &Towers[kind - 1] : nullptr;
}

// The tables have four columns, so level 0 is a valid index too.
bool ValidLevel(int level) {
    return level >= 0 && level <= 3;
}

bool HasAdvanced(TowerType type) {
    return playerSave != nullptr && playerSave->HasAdvancedUpgrade(type);
}

// The member pointer picks the low or high column, so both share one formula. A FireBomb with 40
// in the table, a modifier of 0.1 and its advanced upgrade gives 40 * 1.1 * 1.125 = 49.5.
double Damage(TowerType type, int level, const std::array<double, 4> TowerTable::*column) {
    const TowerTable* table = TableOf(type);
    if (table == nullptr || !ValidLevel(level)) return 0;
    const double modifier = playerSave != nullptr ? playerSave->GetDamageModifier(TowerElement(type)) : 0;
    double damage = (table->*column)[level] * (1 + modifier);
    if (type == TowerType::FireBomb && HasAdvanced(TowerType::FireBomb)) damage *= 1.125;
    return damage;
}

// Whether the element of a basic kind has one of its advanced kinds unlocked.
bool AdvancedKindUnlocked(TowerType type) {
    if (playerSave == nullptr) return false;
    const PlayerSave& save = *playerSave;
    // One of the two advanced kinds is enough. Advanced kinds take the default, as nothing follows
    // them.
    switch (type) {
        case TowerType::IceBolt:
            return save.Unlocked_LongBolt || save.Unlocked_Frostbolt;
        case TowerType::Fire:
            return save.Unlocked_Rapid || save.Unlocked_FireBomb;
        case TowerType::Lightning:
            return save.Unlocked_Branching || save.Unlocked_Charging;
        case TowerType::Earth:
            return save.Unlocked_Splash || save.Unlocked_Concussion;
        default:
            return false;
    }
}

// The span index of a level; kept inside the table for any level a caller may pass.
int SpanIndex(TowerType type, int level) {
    // Advanced levels continue after the three basic ones: basic level 3 is span 3, advanced level
    // 1 is span 4. Callers read the entries at index - 1 and index, hence the lower limit of 1.
    const int index = IsBasicTowerType(type) ? level : level + 3;
    return index < 1 ? 1 : (index > 7 ? 7 : index);
}

}  // namespace

double GetTowerLowDamage(TowerType type, int level) {
    return Damage(type, level, &TowerTable::lowDamage);
}

double GetTowerHighDamage(TowerType type, int level) {
    return Damage(type, level, &TowerTable::highDamage);
}

float GetTowerRange(TowerType type, int level) {
    const TowerTable* table = TableOf(type);
    if (table == nullptr || !ValidLevel(level)) return 0;
    const float modifier = playerSave != nullptr ? playerSave->GetRangeModifier(TowerElement(type)) : 0;
    float factor = 1 + modifier;
    // The upgrade adds to the modifier instead of multiplying it: with a modifier of 0.1 the
    // factor is 1.3, not 1.32.
    if (type == TowerType::LongBolt && HasAdvanced(TowerType::LongBolt)) factor = (modifier + 1) + 0.2f;
    return table->range[level] * factor;
}

float GetConvertedTowerRange(TowerType type, int level) {
    // Table ranges count a tile as 100 wide. With GroundTileSize at 100 the result equals the
    // plain range.
    return GetTowerRange(type, level) * GroundTileSize / 100;
}

float GetTowerCooldown(TowerType type, int level) {
    const TowerTable* table = TableOf(type);
    if (table == nullptr || !ValidLevel(level)) return 0;
    float cooldown = table->cooldown[level];
    // A tower has one kind, so at most one of these two reductions applies; 0.88 turns 2 seconds
    // into 1.76.
    if (type == TowerType::Rapid && HasAdvanced(TowerType::Rapid)) cooldown *= 0.88f;
    if (type == TowerType::Branching && HasAdvanced(TowerType::Branching)) cooldown *= 0.85f;
    return cooldown;
}

float GetTowerSpeed(TowerType type, int level) {
    const TowerTable* table = TableOf(type);
    return table == nullptr || !ValidLevel(level) ? 0 : table->speed[level];
}

ProjectileType GetProjectileType(TowerType type) {
    // The cast relies on both enumerations using the same numbers for kinds 1 to 12. Anything else
    // is drawn as Fire.
    return TableOf(type) != nullptr ? static_cast<ProjectileType>(type) : ProjectileType::Fire;
}

std::string_view TowerTypeName(TowerType type) {
    const TowerTable* table = TableOf(type);
    return table != nullptr ? table->name : "None";
}

std::string GetTowerLocaliseKey(TowerType type) {
    return "Tower/" + std::string(TowerTypeName(type));
}

int GetTowerSaleValue(TowerType type, int level) {
    constexpr int Basic[] = {50, 75, 125};
    constexpr int Other[] = {200, 300, 425};
    // Levels other than 1 and 2 take the last column, so the index stays in bounds for any level.
    const int column = level == 1 ? 0 : (level == 2 ? 1 : 2);
    return IsBasicTowerType(type) ? Basic[column] : Other[column];
}

int GetTowerSupportSaleValue(SupportType) {
    return 50;
}

std::string GetTowerSupportName(SupportType type) {
    switch (type) {
        case SupportType::Damage:
            return "Damage";
        case SupportType::XP:
            return "XP";
        case SupportType::Range:
            return "Range";
        case SupportType::Gold:
            return "Gold";
        case SupportType::None:
            return "";
    }
    return "";
}

void GetXPLevelRequirement(TowerType type, int level, double& previousLevel, double& nextLevel) {
    // At level 3 there is no next threshold, unless a basic tower can go on to an unlocked
    // advanced kind. Both results are then -1, which callers must check before using them as a
    // span.
    const bool top = level == 3 && !(IsBasicTowerType(type) && AdvancedKindUnlocked(type));
    if (top) {
        previousLevel = nextLevel = -1;
        return;
    }
    const int index = SpanIndex(type, level);
    previousLevel = XPRequirements[index - 1];
    nextLevel = XPRequirements[index];
}

// Gives progress within the current span rather than total experience. If the span ran from 100 to
// 250, a total of 180 would give 80 of 150. Progress is held between 0 and the span's length, and
// unlike GetXPLevelRequirement this has no -1 result for the top level.
void GetXPValues(TowerType type, int level, double currentXP, double& adjustedXP, double& requiredXP) {
    const int index = SpanIndex(type, level);
    const double previous = XPRequirements[index - 1];
    requiredXP = XPRequirements[index] - previous;
    adjustedXP = currentXP - previous;
    if (adjustedXP < 0) adjustedXP = 0;
    if (adjustedXP > requiredXP) adjustedXP = requiredXP;
}

bool CanUpgrade(TowerType type, int level, double currentXP) {
    if (playerSave == nullptr || !playerSave->Unlocked_TowerUpgrades) return false;
    // An advanced tower ends at level 3, while a basic one may still turn into an advanced kind.
    if (!IsBasicTowerType(type) && level == 3) return false;
    double adjusted = 0;
    double required = 0;
    GetXPValues(type, level, currentXP, adjusted, required);
    // Progress is capped at the requirement, so this holds once the span is full.
    return adjusted >= required;
}

int GetTowerUpgradeCost(TowerType towerType, int level) {
    if (towerType == TowerType::None) return 0;
    // This price is fixed: it returns before the save's cost modifier is looked up.
    if (level == 1 && IsBasicTowerType(towerType)) return 100;
    const int element = TowerElement(towerType);
    // The element is tested because TowerElement gives -1 for a kind outside the table, which is
    // no index for a modifier.
    const double m = playerSave != nullptr && element >= 0 ? playerSave->GetCostModifier(element) : 0;
    double base = 0;
    if (IsBasicTowerType(towerType)) {
        base = level == 2 ? 50 : (level == 3 ? 100 : 0);
    } else {
        base = level == 1 ? 200 : (level == 2 ? 250 : (level == 3 ? 300 : 0));
    }
    // An advanced tower at level 2 with a modifier of 0.1 costs 0.9 * 250 = 225. A level without a
    // price has a base of 0 and costs nothing.
    return engine::RoundToInt((1 - m) * base);
}

int TowerElement(TowerType type) {
    // The kinds come in threes by element, the basic kind first.
    const int kind = static_cast<int>(type);
    // Kinds 4 to 6 all give 1; anything outside 1 to 12 gives -1.
    return kind >= 1 && kind <= 12 ? (kind - 1) / 3 : -1;
}

// The element numbers tested here and below also select the save's damage, range and cost
// modifiers, so their order cannot change on one side alone.
bool IsIceTowerType(TowerType type) {
    return TowerElement(type) == 0;
}
bool IsFireTowerType(TowerType type) {
    return TowerElement(type) == 1;
}
bool IsLightningTowerType(TowerType type) {
    return TowerElement(type) == 2;
}
bool IsEarthTowerType(TowerType type) {
    return TowerElement(type) == 3;
}
bool IsBasicTowerType(TowerType type) {
    return type == TowerType::IceBolt || type == TowerType::Fire || type == TowerType::Lightning ||
           type == TowerType::Earth;
}
bool IsAdvancedTowerType(TowerType type) {
    // The element test is needed because a kind outside the table is not basic either.
    return TowerElement(type) >= 0 && !IsBasicTowerType(type);
}

// Shifts a mine 7 units towards the corner where two neighbouring sides are dug. A straight or
// single dug side leaves it centred, and if several corners match, the first in this order wins.
glm::vec3 GetMineOffset(const GroundTile& gts) {
    if (gts.DugNorth && gts.DugEast) return {7, 7, 0};
    if (gts.DugNorth && gts.DugWest) return {-7, 7, 0};
    if (gts.DugSouth && gts.DugEast) return {7, -7, 0};
    if (gts.DugSouth && gts.DugWest) return {-7, -7, 0};
    return {0, 0, 0};
}

bool IsActiveMineType(MineType type) {
    return type != MineType::Exploded && type != MineType::None;
}

EnemyMoveType GetRandomMoveType() {
    if (gameState == nullptr) return EnemyMoveType::Center;
    constexpr EnemyMoveType Lanes[] = {EnemyMoveType::Left, EnemyMoveType::Right, EnemyMoveType::Center};
    // The upper bound is exclusive, so the index is 0, 1 or 2.
    return Lanes[gameState->random.Range(0, 3)];
}

// Gives the sideways distance from the middle of the path, Left negative and Right positive. A
// Weak enemy has jitter 4 and side 14, so on the left it lands between -18 and -10, and in the
// centre between -4 and 4.
float GetEnemyPathOffset(EnemyMoveType moveType, EnemyType type, int level) {
    struct Lane {
        int jitter;  // a whole number drawn from -jitter to jitter; 0 draws nothing
        int side;    // distance of the Left and Right lanes from the middle
    };
    // Applies to types without a case below, and to a Splitter or Spawner at levels other than the
    // one its case tests.
    Lane lane{3, 15};
    switch (type) {
        case EnemyType::Weak:
        case EnemyType::Fast:
        case EnemyType::Normal:
        case EnemyType::LightningElemental:
            lane = {4, 14};
            break;
        case EnemyType::Tough:
        case EnemyType::Ogre:
        case EnemyType::FireElemental:
        case EnemyType::EarthElemental:
            lane = {3, 12};
            break;
        case EnemyType::Armored:
        case EnemyType::Taunt:
        case EnemyType::FinalBoss:
        case EnemyType::Destroyer:
            lane = {0, 15};
            break;
        case EnemyType::Splitter:
            if (level == 4) lane = {3, 12};
            break;
        case EnemyType::Spawner:
            if (level == 2) lane = {0, 7};
            break;
        default:
            break;
    }
    // Without a running game there is no generator, so the offset is the lane's side alone.
    int offset = 0;
    if (lane.jitter > 0 && gameState != nullptr)
        offset = gameState->random.Range(-lane.jitter, lane.jitter + 1);
    if (moveType == EnemyMoveType::Left) offset -= lane.side;
    if (moveType == EnemyMoveType::Right) offset += lane.side;
    return static_cast<float>(offset);
}

}  // namespace Mox::Common::Utils
