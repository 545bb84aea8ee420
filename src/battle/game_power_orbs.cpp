// Power orbs from the level's stock into towers: the heads-up button with the count, the mode
// in which the player picks a tower, and the giving of an orb.

#include <string>

#include "battle/game.h"
#include "battle/ground/ground_tile_script.h"
#include "battle/towers/tower_script.h"
#include "battle/tutorial/level_tutorial.h"
#include "core/game_state.h"
#include "core/object_pool_manager.h"
#include "core/utils_analytics.h"
#include "core/utils_state.h"
#include "core/utils_towers.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"

namespace Mox {

namespace Utils = Common::Utils;
using Effect = Common::ObjectPoolManager::EffectType;

namespace {

constexpr const char* ButtonPlain = "Interface_PowerOrb_BG";
constexpr const char* ButtonActive = "Interface_PowerOrb_BG_Active";

}  // namespace

void Game::HandlePowerOrbsUpdated(int stock) {
    if (!PowerOrbButton) return;
    engine::SceneObject& button =
        PowerOrbButton->Object().Parent() ? *PowerOrbButton->Object().Parent() : PowerOrbButton->Object();
    if (stock <= 0) {
        button.SetActive(false);
        return;
    }
    button.SetActive(true);
    // The count reads as a small x before the number.
    if (PowerOrbLabel) PowerOrbLabel->SetText("<size=-50>x</size>" + std::to_string(stock));
    PowerOrbButton->SetSprite(Utils::gameState->PowerOrbMode ? ButtonActive : ButtonPlain);
}

void Game::PowerOrbButtonTapped() {
    Rest().PlayGameSound("ButtonSmall");
    if (Utils::gameState->PowerOrbMode)
        HidePowerOrbSelectionMode();
    else
        ShowPowerOrbSelectionMode();
}

void Game::ShowPowerOrbSelectionMode() {
    Common::GameState& level = *Utils::gameState;
    // The building lessons want the player's eyes on their own tile.
    if (level.tutorial01_ShowDigHelp || WaitingLessonTile(level)) return;
    // Without an orb in stock there is nothing to give.
    if (level.PowerCrystals() <= 0) return;
    DeselectTiles();
    Rest().DeselectItems();
    level.PowerOrbMode = true;
    if (PowerOrbButton) PowerOrbButton->SetSprite(ButtonActive);
    for (TowerScript* tower : allTowers)
        if (tower->IsActive() && !tower->HasPowerCrystal()) tower->ShowPowerOrbSelection(true);
}

void Game::HidePowerOrbSelectionMode() {
    Common::GameState& level = *Utils::gameState;
    if (!level.PowerOrbMode) return;
    level.PowerOrbMode = false;
    if (PowerOrbButton) PowerOrbButton->SetSprite(ButtonPlain);
    for (TowerScript* tower : allTowers)
        if (tower->IsActive()) tower->ShowPowerOrbSelection(false);
}

void Game::AddPowerOrb(TowerScript& tower, bool consumePowerOrb, bool playSoundEffect) {
    Common::GameState& level = *Utils::gameState;
    if (consumePowerOrb && level.PowerCrystals() <= 0) return;
    if (!tower.AddPowerCrystal()) return;
    if (consumePowerOrb) {
        level.SetPowerCrystals(level.PowerCrystals() - 1);
        Utils::LogEvent("Power Orb", "Tower Type", Utils::TowerTypeName(tower.Type), false, true);
        DeselectTiles();
    }
    if (playSoundEffect) Rest().PlayGameSound("Upgrade");
    if (level.ObjectPool && tower.GroundTile) {
        const auto* tile = dynamic_cast<const GroundTileScript*>(tower.GroundTile);
        const glm::vec3 at = tile ? tile->Object().LocalPosition() : tower.GroundTile->Position();
        level.ObjectPool->ShowLocalParticleEffect(Effect::PowerCrystal, {at.x, at.y, -1}, -1);
    }
    CheckBuildAchievements(false, false, false, true);
}

}  // namespace Mox
