// A tower's numbers: placing it, its statistics by kind and level, the supports' bonuses, the
// experience it gathers and the upgrade it may then buy, and the power orb.

#include <array>

#include "battle/towers/tower_power_orb_script.h"
#include "battle/towers/tower_script.h"
#include "core/battle_actors.h"
#include "core/game_state.h"
#include "core/player_save.h"
#include "core/utils_developer_switches.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "core/utils_towers.h"
#include "engine/collider.h"
#include "engine/scene.h"
#include "engine/scene_object.h"

namespace Mox {

namespace {

using Common::Utils::EnemyType;
using Common::Utils::TowerType;

/// Experience per volley relative to the time between volleys: the fast-firing fire and
/// lightning towers earn a little more, the charging tower half (its shock earns the rest).
struct XPFactor {
    TowerType type;
    double factor;
};
// Lists only the kinds that differ from 1; VolleyXPFactor supplies 1 for the rest.
constexpr std::array<XPFactor, 5> VolleyXPFactors{{
    {TowerType::Fire, 1.04},
    {TowerType::Rapid, 1.04},
    {TowerType::Lightning, 1.02},
    {TowerType::Branching, 1.02},
    {TowerType::Charging, 0.5},
}};

double VolleyXPFactor(TowerType type) {
    for (const XPFactor& entry : VolleyXPFactors) {
        if (entry.type == type) return entry.factor;
    }
    return 1;
}

// The array's order must match the element numbers from TowerElement, which index it directly. A
// negative element gives None. IsEligible skips enemies of the resulting type, so a tower never
// targets the elemental of its own element.
EnemyType ElementalOf(TowerType type) {
    constexpr EnemyType Elementals[] = {EnemyType::IceElemental, EnemyType::FireElemental,
                                        EnemyType::LightningElemental, EnemyType::EarthElemental};
    const int element = Common::Utils::TowerElement(type);
    return element >= 0 ? Elementals[element] : EnemyType::None;
}

}  // namespace

// The test switch replaces the experience rate itself, so both volley and charge gains grow with
// it.
void TowerScript::Awake() {
    if (Common::Utils::TestMode_TowerSuperUpgradeXP) XPPerSecond = 20000;
}

void TowerScript::Start() {
    if (FreezeSprite != nullptr) FreezeSprite->Object().SetActive(false);
    if (PowerOrbSelection != nullptr) PowerOrbSelection->SetActive(false);
}

// Sets up a newly placed tower, and the order matters. Type and Level come first because the
// requirements, stats and sprites are looked up by them; the position must be known before
// SetIdlePosition measures which tunnel tiles are in reach.
void TowerScript::Activate(TowerType type, Common::GroundTile* gts, engine::SceneObject* parent) {
    Type = type;
    Level = 1;
    SetLevelRequirements();
    SetBasicStats();

    GroundTile = gts;
    // Borrows the game state's generator rather than owning one, so the game state must outlive
    // the tower's use of it.
    if (Common::Utils::gameState != nullptr) random = &Common::Utils::gameState->random;

    Object().SetParent(parent);
    const glm::vec3 tile = gts != nullptr ? gts->Position() : glm::vec3(0);
    Object().SetLocalPosition({tile.x, tile.y, 0});
    // Read back only after parent and local position are set, since the world position depends on
    // both. ReachesTile measures distances from it.
    const glm::vec3 world = Object().Position();
    position2d = {world.x, world.y};
    if (gts != nullptr) gts->SetCurrentTower(this);

    // The save is dereferenced without a test, so it must be loaded before any tower is placed.
    const Common::PlayerSave& save = *Common::Utils::playerSave;
    BaseDamageSupportBonus = save.GetSupportDamageBonus();
    BaseXPSupportBonus = save.GetSupportXPBonus();
    BaseRangeSupportBonus = save.GetSupportRangeBonus();
    XPSkillBonus = save.GetXPModifier(Common::Utils::TowerElement(type));

    PotentialEnemies.clear();
    TargetEnemies.clear();
    CoolDownCounter = 0;

    SetIdlePosition();
    if (TurretTransform != nullptr) TurretTransform->SetLocalRotation(idleRotationCenterPosition);
    idleRotationCounter = 0;
    // Half of a sweep, so the first pass begins in the middle of the idle arc rather than at one
    // end.
    idleOffsetCounter = 0.5f;
    idleScanning = true;
    // Must follow SetIdlePosition, which clears this flag when the centre changes. Set again here,
    // it lets the new tower sweep at once instead of first turning over to the arc.
    idleActive = true;
    rotatePositive = true;
    UpdateSprites(true);
}

// Needs the current Type and Level. Clearing upgradeArrowShown allows CheckForUpgrade to announce
// the next level.
void TowerScript::SetLevelRequirements() {
    Common::Utils::GetXPLevelRequirement(Type, Level, XPRequirement_PreviousLevel, XPRequirement_NextLevel);
    if (UpgradeArrow != nullptr) UpgradeArrow->SetActive(false);
    upgradeArrowShown = false;
}

void TowerScript::SetBasicStats() {
    namespace U = Common::Utils;
    damageLow = U::GetTowerLowDamage(Type, Level);
    damageHigh = U::GetTowerHighDamage(Type, Level);
    speed = U::GetTowerSpeed(Type, Level);
    baseRange = U::GetConvertedTowerRange(Type, Level);
    projectileType = U::GetProjectileType(Type);
    CoolDownTime = U::GetTowerCooldown(Type, Level);
    // The collider's enter and exit events fill and empty PotentialEnemies, so its radius has to
    // follow every change of range.
    if (RangeCollider != nullptr) RangeCollider->Radius = ModifiedRange();

    const Common::PlayerSave& save = *U::playerSave;
    // Back to the defaults before the switch, so that a tower changing kind keeps no slowdown or
    // extra targets from its old one.
    slowDownAmount = slowDownDuration = 0;
    MaxTargets = 1;
    switch (Type) {
        case TowerType::IceBolt:
        case TowerType::LongBolt:
            slowDownAmount = 0.4f;
            slowDownDuration = 3;
            break;
        case TowerType::FrostBolt:
            slowDownAmount = save.HasAdvancedUpgrade(TowerType::FrostBolt) ? 0.65f : 0.5f;
            slowDownDuration = 3;
            break;
        case TowerType::Lightning:
            MaxTargets = 2;
            break;
        case TowerType::Branching:
            MaxTargets = 4;
            break;
        case TowerType::Charging:
            MaxTargets = 2;
            ChargeDamageMultiplier = save.HasAdvancedUpgrade(TowerType::Charging) ? 4.0 : 2.5;
            // Zero width and height keep the charge ball from being seen, even while its object is
            // active.
            if (ChargeSprite != nullptr) ChargeSprite->Object().SetLocalScale({0, 0, 1});
            break;
        default:
            break;
    }
    ImmuneElemental = ElementalOf(Type);
}

// Supports are counted, not flagged, so several of one type add up and removing one leaves the
// others in force. Each call needs one matching RemoveSupportBonus.
void TowerScript::SetSupportBonus(SupportType type) {
    switch (type) {
        case SupportType::Damage:
            ++DamageSupportBonusCount;
            break;
        case SupportType::XP:
            ++XPSupportBonusCount;
            break;
        case SupportType::Gold:
            ++GoldSupportBonusCount;
            break;
        case SupportType::Range:
            ++RangeSupportBonusCount;
            if (RangeCollider != nullptr) RangeCollider->Radius = ModifiedRange();
            // A wider range may reach a tile nearer the tunnel's end, which moves the centre of
            // the idle sweep.
            SetIdlePosition();
            break;
        case SupportType::None:
            break;
    }
}

void TowerScript::RemoveSupportBonus(SupportType type) {
    switch (type) {
        case SupportType::Damage:
            --DamageSupportBonusCount;
            break;
        case SupportType::XP:
            --XPSupportBonusCount;
            break;
        case SupportType::Gold:
            --GoldSupportBonusCount;
            break;
        case SupportType::Range:
            --RangeSupportBonusCount;
            if (RangeCollider != nullptr) RangeCollider->Radius = ModifiedRange();
            // With less range the watched tile may be out of reach, so the sweep moves to another
            // one or to straight down.
            SetIdlePosition();
            break;
        case SupportType::None:
            break;
    }
}

bool TowerScript::HasAllSupportTypesConnected() const {
    return DamageSupportBonusCount > 0 && XPSupportBonusCount > 0 && RangeSupportBonusCount > 0 &&
           GoldSupportBonusCount > 0;
}

float TowerScript::OrbSpeed() const {
    return hasPowerCrystal ? Common::Utils::playerSave->GetPowerOrbSpeedBonus() : 1.0f;
}

// The bonuses are summed before they are applied, not compounded: a base of 10 with bonuses 0.1,
// 0.2 and 0.05 gives 13.5.
double TowerScript::XPGain(double base) const {
    return base + base * (XPSkillBonus + CurrentXPBonus() + StackingBonusPercentage);
}

void TowerScript::GainVolleyXP() {
    if (!Common::Utils::playerSave->Unlocked_TowerUpgrades) return;
    // An orb fires faster; dividing by its speed keeps the experience per second the same.
    double base = XPPerSecond * CoolDownTime / OrbSpeed();
    // At 10 experience per second and a cooldown of 2 without an orb, the base is 20: a rapid
    // tower gets 20.8 and a charging tower 10, before bonuses.
    base *= VolleyXPFactor(Type);
    AddXP(XPGain(base));
}

// Takes half of what the charge cooldown is worth, with the same bonuses as a volley.
void TowerScript::GainChargeXP() {
    AddXP(XPGain(XPPerSecond * ChargeCooldown * 0.5));
}

// Skips XPGain, so the amount is added exactly as given, without skill or support bonuses.
void TowerScript::GiveBonusXP(double xp) {
    AddXP(xp);
}

void TowerScript::AddXP(double gain) {
    XP += gain;
    CheckForUpgrade();
}

void TowerScript::CheckForUpgrade() {
    // A requirement of -1 means there is no further level. The flag limits the announcement to
    // once per level, though experience keeps growing past the threshold.
    if (XPRequirement_NextLevel == -1 || XP < XPRequirement_NextLevel || upgradeArrowShown) return;
    // Set before the signal goes out, so a listener that adds experience cannot trigger a second
    // announcement.
    upgradeArrowShown = true;
    if (UpgradeArrow != nullptr && !Common::Utils::TestMode_TurnOffTowerUpgradeArrow)
        UpgradeArrow->SetActive(true);
    // Sent even when the test switch hides the arrow or the tower has none.
    TowerCanUpgrade.emit(this);
}

// SetLevelRequirements has to run before CheckForUpgrade, as it loads the new threshold and clears
// the flag. Experience is kept, so a tower with enough left over announces its next upgrade at
// once.
void TowerScript::Upgrade(TowerType newType, int newLevel) {
    Type = newType;
    Level = newLevel;
    SetLevelRequirements();
    SetBasicStats();
    UpdateSprites(false);
    CheckForUpgrade();
    SetIdlePosition();
}

bool TowerScript::AddPowerCrystal() {
    if (hasPowerCrystal) return false;
    // Set whether or not a template exists: the speed and damage bonuses depend on this flag, not
    // on the visible orb.
    hasPowerCrystal = true;
    if (AttachedPowerOrbTemplate) {
        engine::SceneObject& orb = AttachedPowerOrbTemplate(Object());
        orb.SetLocalPosition({0, 0, 0});
        powerOrbScript = orb.GetComponent<TowerPowerOrbScript>();
    }
    if (powerOrbScript != nullptr) powerOrbScript->PositionPowerOrb(Common::Utils::IsAdvancedTowerType(Type));
    return true;
}

void TowerScript::ShowPowerOrbSelection(bool show) {
    if (PowerOrbSelection != nullptr) PowerOrbSelection->SetActive(show);
}

bool TowerScript::IsActive() const {
    return Object().ActiveInHierarchy();
}

void TowerScript::Deactivate() {
    Object().GetWorld().Destroy(Object());
}

// With a roll of 100, an orb bonus of 1.5 and other bonuses totalling 0.3, the result is 150 + 30
// = 180, not 195.
double TowerScript::ShotDamage(double d) const {
    const double orb = hasPowerCrystal ? Common::Utils::playerSave->GetPowerOrbDamageBonus() : 1.0;
    // The orb multiplies only the rolled damage; supports and stacking add fractions of it.
    return d * orb + d * (CurrentDamageBonus() + StackingBonusPercentage);
}

}  // namespace Mox
