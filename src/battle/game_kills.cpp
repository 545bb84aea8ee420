// What the level makes of its enemies' deaths and escapes: gold and remains for a kill, with the
// blast some kinds give off as they die; a broken gate or lost castle towers for an escape; and
// the bosses' shots that take towers down.

#include <algorithm>

#include <glm/geometric.hpp>

#include "battle/building/build_menu.h"
#include "battle/castle/castle_defences.h"
#include "battle/castle/castle_hooks.h"
#include "battle/castle/castle_script.h"
#include "battle/enemies/boss_projectile.h"
#include "battle/enemies/enemy_ragdoll_script.h"
#include "battle/enemies/enemy_script.h"
#include "battle/game.h"
#include "battle/ground/ground_tile_script.h"
#include "battle/towers/tower_script.h"
#include "core/game_state.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/projectile_data.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "engine/body.h"
#include "engine/device.h"
#include "engine/scene_object.h"

namespace Mox {

namespace Utils = Common::Utils;
using Common::EnemyData;
using Effect = Common::ObjectPoolManager::EffectType;
using Utils::EnemyType;

namespace {

/// Crystal an ice bolt leaves, by its level.
constexpr int IceBoltCrystal[] = {0, 5, 10};

/// The blast some kinds give off as they die: what it does to their fellows around them.
struct DeathBlastRow {
    EnemyType type;
    int level;  // 0 for every level
    double freeze, ignite, heal, speedUp;
    float radius;
    float shake;
    bool freezesTowers;
};

// clang-format off
constexpr DeathBlastRow DeathBlasts[] = {
    //  kind                           level  freeze ignite heal  speed-up radius shake towers
    {EnemyType::IceElemental,          0,     6,     0,     0,    0,       150,   2,    true},
    {EnemyType::IceBolt,               0,     6,     0,     0,    0,       150,   1,    true},
    {EnemyType::Destroyer,             4,     6,     0,     0,    0,       150,   1,    true},
    {EnemyType::FireElemental,         0,     0,     9,     0,    0,       100,   2,    false},
    {EnemyType::EarthElemental,        0,     0,     0,     0.33, 0,       100,   2,    false},
    {EnemyType::LightningElemental,    0,     0,     0,     0,    6,       125,   1,    false},
    {EnemyType::Destroyer,             3,     0,     0,     0,    6,       125,   1,    false},
};
// clang-format on

/// Towers within an ice kind's dying blast stay frozen this long.
constexpr float DeathBlastTowerFreeze = 9;

// How hard the camera shakes when the final boss falls, when an enemy reaches the castle and
// when a boss's shot takes a tower down.
constexpr float FinalBossFallShake = 4;
constexpr float EscapeShake = 5;
constexpr float TowerDownShake = 4;

// The remains of a kill are thrown at random up to this force each way and this spin; a shed
// armour flies harder and always spins the same way.
constexpr int RemainsPush = 3000;
constexpr int RemainsSpin = 360;
constexpr int ArmourPush = 4000;

const DeathBlastRow* DeathBlastOf(const EnemyData& ed) {
    for (const DeathBlastRow& row : DeathBlasts) {
        if (row.type == ed.Type && (row.level == 0 || row.level == ed.Level)) return &row;
    }
    return nullptr;
}

void RemoveActive(EnemyScript& enemy) {
    auto& list = Utils::gameState->ActiveEnemies;
    list.erase(std::remove(list.begin(), list.end(), &enemy), list.end());
}

}  // namespace

void Game::HandleEnemyKilled(EnemyScript& sender, const Common::EnemyKilledEventArgs& e) {
    auto& level = *Utils::gameState;
    if (level.SurvivalMode) {
        level.SurvivalScore += e.GoldValue;
    } else if (level.FinalBoss == &sender) {
        Rest().ShakeCamera(FinalBossFallShake);
        SetEndGame();
        // Its object goes soon; a newcomer made where it lay must not be taken for it.
        level.FinalBoss = nullptr;
    }
    const EnemyData* ed = e.Data ? e.Data : sender.Data.get();
    if (ed != nullptr && !ed->RagdollName.empty()) {
        auto& r = level.random;
        const glm::vec2 push{static_cast<float>(r.Range(-RemainsPush, RemainsPush)),
                             static_cast<float>(r.Range(-RemainsPush, RemainsPush))};
        const float torque = static_cast<float>(r.Range(-RemainsSpin, RemainsSpin));
        ThrowRemains(ed->RagdollName, e.World2DPosition, 1 - ed->ZIndex, e.Angle, push, torque,
                     e.ExplosionForce);
    }
    RemoveActive(sender);
    level.IncrementEnemyKillCount();

    // The relic's share of every kill, and the gold support's of a kill it had a hand in. (The
    // game loads its save before any level, so a kill without one pays the bare gold.)
    double gold = e.GoldValue;
    if (const auto* save = Utils::playerSave.get()) {
        gold *= save->GetEnemyGoldModifier();
        if (e.ApplySupportBonus) gold += gold * save->GetSupportGoldBonus();
    }
    UpdateGold(gold, false);

    if (ed != nullptr) {
        if (ed->Type == EnemyType::Splitter) {
            SpawnSplitterEnemy(*ed, Utils::EnemyMoveType::Left, true);
            SpawnSplitterEnemy(*ed, Utils::EnemyMoveType::Right, true);
        } else {
            DeathBlast(*ed, e.World2DPosition);
        }
    }
    if (Utils::playerData) Utils::playerData->IncrementEnemiesKilled();

    // The last enemy of the level pays no crystal: the win has taken over.
    if (!CheckIfLastEnemy() && ed != nullptr && ed->Type == EnemyType::IceBolt && ed->Level >= 1 &&
        ed->Level <= 2) {
        const int crystal = IceBoltCrystal[ed->Level];
        Rest().ShowResourceLabel(ResourceLabel::Crystal, crystal, 0, ed->CurrentLocation());
        UpdateCrystal(crystal, false);
    }
    Rest().UpdateAllowMissiles();
}

void Game::ThrowRemains(std::string_view sprite, glm::vec2 at, float z, float angle, glm::vec2 force,
                        float torque, const std::optional<Common::ExplosionForce>& blast) {
    if (!ragdollTemplate || EnemyParentTransform == nullptr) return;
    engine::SceneObject& made = ragdollTemplate(*EnemyParentTransform);
    made.SetActive(true);
    // The depth counts from the enemies' own layer, so the remains lie behind every living enemy.
    made.SetPosition({at.x, at.y, EnemyParentTransform->Position().z + z});
    made.SetLocalRotation(angle);
    auto* remains = made.GetComponent<EnemyRagdollScript>();
    if (remains == nullptr) return;
    remains->SetSpriteName(sprite);
    if (remains->PhysicsBody == nullptr) return;
    if (blast)
        remains->ApplyExplosiveForce(*blast);
    else
        remains->PhysicsBody->AddForce(force);
    remains->PhysicsBody->AddTorque(torque);
}

void Game::DeathBlast(const EnemyData& ed, glm::vec2 at) {
    const DeathBlastRow* row = DeathBlastOf(ed);
    if (row == nullptr) return;
    Common::ProjectileData blast;
    blast.FreezeDuration = row->freeze;
    blast.IgniteDuration = row->ignite;
    blast.HealPercentage = row->heal;
    blast.SpeedUpDuration = row->speedUp;
    Utils::gameState->DealSplashDamage(at, row->radius, blast, 0, false, nullptr);
    if (row->freezesTowers) FreezeTowersByRadius(at, row->radius, DeathBlastTowerFreeze);
    Rest().ShakeCamera(row->shake);
}

// An ice creature's death frosts the towers around it as well as its neighbours.
void Game::FreezeTowersByRadius(glm::vec2 worldOrigin, float radius, float freezeDuration) {
    for (GroundTileScript* tile : TowerTilesWithin(worldOrigin, radius))
        if (tile->CurrentTower) tile->CurrentTower->Freeze(freezeDuration);
}

// The castle's losses. The castle's own rules decide what an escape costs; this side adds the
// screen's answer, the gold won back, and the end of the level when the last tower falls.
void Game::HandleEnemyEscaped(EnemyScript& sender, const Common::EnemyEscapedEventArgs& e) {
    auto& level = *Utils::gameState;
    RemoveActive(sender);
    if (!level.MuteGameAudio && level.TowersRemaining > 0) {
        Rest().FlashScreen();
        Rest().ShakeCamera(EscapeShake);
    }
    if (level.FinalBoss == &sender) {
        level.FinalBoss = nullptr;
        EscapeOfFinalBoss();
        return;
    }
    const bool gateStood = level.GateActive || level.Gate2Active;
    const EscapeOutcome outcome = CastleDefences::AbsorbEscape(level, e.EnemyStrength, castleScript,
                                                               castleScript ? castleScript->Hooks : nullptr);
    if (gateStood) {
        CheckIfLastEnemy();
    } else if (outcome.towersLost > 0) {
        if (outcome.goldBack > 0) UpdateGold(outcome.goldBack, false);
        Rest().UpdateAllowRepair();
        VibrateDevice();
        if (outcome.castleFell)
            CastleLost();
        else
            CheckIfLastEnemy();
    }
    Rest().UpdateAllowMissiles();
}

void Game::EscapeOfFinalBoss() {
    auto& level = *Utils::gameState;
    SetEndGame();
    if (level.TowersRemaining <= 0) return;
    // However many gates stand, the boss walks through all of them and the whole castle falls.
    if (level.GateActive || level.Gate2Active) {
        Rest().PlayGameSound("GateExplosion");
        level.GateActive = false;
        level.Gate2Active = false;
        if (castleScript) {
            castleScript->DestroyGate2();
            castleScript->DestroyGate();
        }
    }
    Rest().PlayGameSound("CastleExplosion");
    level.TowersRemaining = 0;
    if (castleScript) castleScript->UpdateTowersRemaining(true);
    Rest().UpdateAllowRepair();
    VibrateDevice();
    CastleLost();
}

void Game::CastleLost() {
    auto& level = *Utils::gameState;
    // A level that has been won already stays won.
    if (level.EndState != Common::GameState::EndGameState::None) return;
    level.EndState = Common::GameState::EndGameState::StonesZero;
    if (level.SurvivalMode)
        StartRoutine(ShowSurvivalScreen(false));
    else
        StartRoutine(ShowDefeatScreen());
}

void Game::VibrateDevice() {
    if (!Utils::playerData || !Utils::playerData->PlayVibrations) return;
    if (auto* device = Utils::Device()) device->Vibrate();
}

std::vector<GroundTileScript*> Game::TowerTilesWithin(glm::vec2 world, float range) const {
    std::vector<GroundTileScript*> tiles;
    for (TowerScript* tower : allTowers) {
        if (!tower->IsActive()) continue;
        auto* tile = dynamic_cast<GroundTileScript*>(tower->GroundTile);
        const glm::vec3 at = tower->Object().Position();
        if (tile && glm::distance(glm::vec2{at.x, at.y}, world) < range) tiles.push_back(tile);
    }
    return tiles;
}

void Game::HandleDestroyTower(EnemyScript& sender, float range, bool leavePowerOrb) {
    const std::vector<GroundTileScript*> candidates = TowerTilesWithin(sender.Position_World2D(), range);
    if (candidates.empty() || !bossProjectileTemplate || DigEffectParentTransform == nullptr) return;
    GroundTileScript* target =
        candidates[Utils::gameState->random.Range(0, static_cast<int>(candidates.size()))];
    engine::SceneObject& made = bossProjectileTemplate(*DigEffectParentTransform);
    if (auto* shot = made.GetComponent<BossProjectile>()) {
        shot->Arrived.connect([this, target](Common::GroundTile&, bool orb) {
            // The tile outlives every shot: the grid stays for the whole level.
            DestoryTower(*target, orb);
        });
        shot->Activate(*target, *DigEffectParentTransform, leavePowerOrb);
    }
    sender.PlayDestroyTowerAttackAnimation();
    Rest().PlayGameSound("Enemy_DestoryTower");
}

void Game::DestoryTower(GroundTileScript& gts, bool leavePowerOrb) {
    Rest().PlayGameSound("DefenceTowerExplosion");
    const glm::vec3 at = gts.Object().Position();
    if (auto* pool = Utils::gameState->ObjectPool) {
        pool->ShowWorldParticleEffect(Effect::CastleGate_Explosion, at.x, at.y, -10.1f);
        pool->ShowWorldParticleEffect(Effect::Dig_Dust, at.x, at.y, -10);
    }
    // The player may have sold it while the shot was on its way.
    TowerScript* tower = gts.CurrentTower;
    if (!tower || !tower->IsActive()) return;
    // As a sale that pays nothing: its supports let go, its kind counts one fewer.
    UpdateBridges(gts, false);
    Utils::gameState->SellTower(tower->Type, 0);
    if (buildMenu && buildMenu->SelectedTile == &gts) DeselectAll();
    std::erase(allTowers, tower);
    gts.ClearCurrentBuilding();
    if (leavePowerOrb)
        gts.AddSpecialPowerOrb();
    else
        gts.AddCrater();
    tower->Deactivate();
    SetDigableTiles();
    UpdateLabels();
    UpdateStackingBonuses();
    Rest().ShakeCamera(TowerDownShake);
}

void Game::HandleEnemyArmorDropped(const std::optional<std::string>& ragdollName, glm::vec2 world2DPosition,
                                   float zIndex, float angle, Effect effect) {
    if (ragdollName) {
        auto& r = Utils::gameState->random;
        const glm::vec2 push{static_cast<float>(r.Range(-ArmourPush, ArmourPush)),
                             static_cast<float>(r.Range(-ArmourPush, ArmourPush))};
        ThrowRemains(*ragdollName, world2DPosition, 1 - zIndex, angle, push, -RemainsSpin, std::nullopt);
    }
    Rest().PlayGameSound("Enemy_Armour");
    if (effect != Effect::None) PlayEffect(effect, {world2DPosition.x, world2DPosition.y, -20});
}

void Game::PlayEffect(Effect effect, glm::vec3 world) {
    if (auto* pool = Utils::gameState->ObjectPool)
        pool->ShowWorldParticleEffect(effect, world.x, world.y, world.z);
}

}  // namespace Mox
