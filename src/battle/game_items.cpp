// The items once the bar has sold them: the missile and the fireball fly down the tunnel from the
// entry tile, the freeze stops every enemy under a veil of frost, the repair rebuilds castle
// towers and the treasure chest pays out resources.

#include <algorithm>

#include "battle/camera/mouse_rts.h"
#include "battle/castle/castle_script.h"
#include "battle/game.h"
#include "battle/ground/ground_tile_script.h"
#include "battle/items/missile_script.h"
#include "core/game_state.h"
#include "core/item_definitions.h"
#include "core/utils_state.h"
#include "engine/scene_object.h"

namespace Mox {

namespace Utils = Common::Utils;

namespace {

constexpr int RepairTowers = 3;
/// How far above the entry tile the camera looks to show the rebuilt castle, and how fast.
constexpr float RepairViewAbove = 300;
constexpr float RepairScrollSeconds = 0.5f;
/// The big freeze and the fireball's launch give the camera a light shake.
constexpr float ItemShake = 2;

}  // namespace

MissileScript* Game::LaunchMissile(Common::Utils::MissileType type, engine::SceneObject& parent,
                                   engine::SceneObject* effectsParent) {
    const GroundTileScript* entry = GetTile(2, 0);
    if (!missileTemplate || entry == nullptr) return nullptr;
    MissileScript& missile = missileTemplate(parent);
    missile.Activate(type, parent, entry->Object().LocalPosition(), effectsParent);
    return &missile;
}

MissileScript* Game::LaunchMissile(Common::Utils::MissileType type) {
    engine::SceneObject* parent = MissileParentTransform ? MissileParentTransform : GroundParentTransform;
    return parent ? LaunchMissile(type, *parent, EffectsParentTransform) : nullptr;
}

void Game::UseItem_Missile() {
    LaunchMissile(Utils::MissileType::Damage);
    Rest().UpdateItemAffordability();
}

void Game::UseItem_Freeze() {
    Rest().PlayGameSound("Item_Freeze");
    Rest().UpdateItemAffordability();
    Rest().ShakeCamera(ItemShake);
    Rest().FlashScreen();
    Rest().ShowFrost();
    Utils::gameState->FreezeAllEnemies();
}

void Game::UseItem_Fireball() {
    Rest().ShakeCamera(ItemShake);
    LaunchMissile(Utils::MissileType::Fireball);
    UpdateResourceUIElements();
}

void Game::UseItem_Repair() {
    auto& level = *Utils::gameState;
    level.TowersRemaining = std::min(level.TowersRemaining + RepairTowers, level.TowersRemainingMax);
    if (castleScript) castleScript->UpdateTowersRemaining(true);
    Rest().PlayGameSound("Upgrade");
    Rest().UpdateAllowRepair();
    Rest().UpdateItemAffordability();
    // The castle stands above the entry tile: bring it into view to show the towers rising.
    if (cameraScrollScript && !level.Path.empty())
        if (const auto* entry = GetTile(2, 0))
            cameraScrollScript->AutoScroll(entry->Object().Position().y + RepairViewAbove,
                                           RepairScrollSeconds);
}

void Game::UseItem_Treasure() {
    UpdateGold(ItemDefinitions::TreasureGold, false);
    UpdateCrystal(ItemDefinitions::TreasureCrystal, false);
    UpdatePowerCrystals(ItemDefinitions::TreasureOrbs, false);
    Rest().PlayGameSound("Sell");
    UpdateResourceUIElements();
    Rest().UpdateItemAffordability();
}

}  // namespace Mox
