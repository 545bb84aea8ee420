#include "battle/tutorial/level_tutorial.h"

#include <array>
#include <utility>

#include "battle/battle_parts.h"
#include "battle/building/build_menu.h"
#include "battle/camera/mouse_rts.h"
#include "battle/game.h"
#include "battle/ground/ground_tile_script.h"
#include "battle/ground/spawn_point_script.h"
#include "battle/hud/game_ui_script.h"
#include "battle/towers/tower_script.h"
#include "battle/tutorial/tutorial_popup.h"
#include "core/game_state.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_state.h"
#include "engine/scene_object.h"
#include "engine/text_label.h"
#include "shell/widgets/bounce_script.h"

namespace Mox {

namespace Utils = Common::Utils;
using S = TutorialScreen;

namespace {

// The levels that open something new, with what they unlock and the screen that tells of it.
// Levels 3 and 5 do more than unlock and have their own lines in HandleLevelSpecifics.
struct Opening {
    int level;
    std::array<bool Common::PlayerSave::*, 2> unlocks;
    TutorialScreen screen;
};
using P = Common::PlayerSave;
constexpr Opening Openings[] = {
    // level  unlocks                                            screen
    {1, {nullptr, nullptr}, S::Level_01_Startup},
    {2, {&P::Unlocked_TowerUpgrades, &P::Unlocked_Lightning}, S::Level_02_Startup1},
    {3, {nullptr, nullptr}, S::Level_03_Startup},
    {4, {&P::Unlocked_Earth, nullptr}, S::Level_04_Startup},
    {5, {&P::Unlocked_DamageMine, &P::Unlocked_FreezeMine}, S::Level_05_Startup},
    {6, {&P::Unlocked_LongBolt, nullptr}, S::Level_06_Startup},
    {7, {&P::Unlocked_Rapid, nullptr}, S::Level_07_Startup},
    {8, {&P::Unlocked_Branching, nullptr}, S::Level_08_Startup},
    {9, {&P::Unlocked_DamageSupport, nullptr}, S::Level_09_Startup},
    {10, {&P::Unlocked_Splash, nullptr}, S::Level_10_Startup},
    {11, {&P::Unlocked_Frostbolt, nullptr}, S::Level_11_Startup},
    {12, {&P::Unlocked_FireBomb, nullptr}, S::Level_12_Startup},
    {13, {&P::Unlocked_StickyMine, nullptr}, S::Level_13_Startup},
    {14, {&P::Unlocked_Concussion, nullptr}, S::Level_14_Startup},
    {15, {&P::Unlocked_Charging, nullptr}, S::Level_15_Startup},
    {16, {nullptr, nullptr}, S::Level_16_Elemental_Ice},
    {19, {&P::Unlocked_GoldSupport, nullptr}, S::Level_19_Startup},
    {21, {nullptr, nullptr}, S::Level_21_Elemental_Fire},
    {22, {&P::Unlocked_AcidMine, nullptr}, S::Level_22_Startup},
    {27, {nullptr, nullptr}, S::Level_27_Elemental_Lightning},
    {30, {nullptr, nullptr}, S::Level_30_Elemental_Earth},
};

// The free items of the fifth level, by the row a dig south opens: the missile and the freeze a
// moment after the dig, the fireball once the wave there has had time to come up the tunnel.
struct FreeItem {
    int row;
    TutorialScreen screen;
    float delay;
    bool adjustForSpeedMode;
    int item;  // 1 missile, 2 freeze, 3 fireball
};
constexpr FreeItem FreeItems[] = {
    {10, S::Level_05_FreeMissile, 2.1f, false, 1},
    {11, S::Level_05_FreeFreeze, 2.1f, false, 2},
    {12, S::Level_05_FreeFireball, 25, true, 3},
};

constexpr int CrystalGift = 100;

// The arrow's picture points straight down; turned this much it points down and to the left.
constexpr float ArrowTurn = 45;
// Where the arrow's word stands: left of an arrow from the upper right; for one from the upper
// left, level with its tail and to the right of it, over the castle's wall and gate and clear of
// the market stall by the wall's left end. Either way ring buttons lie below the word (the one
// pointed at, or the ring's top ones), so the word stands on its lower edge, a button's height
// above them, and a longer one wraps upwards, away from the ring.
constexpr glm::vec3 WordLeftOfArrow{-125, 30, -0.001f};  // y: the word's lower edge
constexpr glm::vec3 WordBesideTail{90, 68, -0.001f};     // y: the word's lower edge

/// Where the camera settles for the lessons on the first rows: one tile down from the castle, so
/// the castle's gate and wall stay in sight under the resource bar while the lesson's tiles stand
/// clear of the hint at the bottom of the screen.
constexpr float FirstRowsLessonY = -100;

/// The building lessons' steps, their tiles and what each asks to be built there. Each step
/// follows the one before it, so at most one waits at a time.
struct LessonStep {
    bool Common::GameState::*waiting;
    LessonTile tile;
    LessonBuilding wants;
};
using Common::Utils::MineType;
using Common::Utils::SupportType;
using Common::Utils::TowerType;
// clang-format off
constexpr LessonStep LessonSteps[] = {
    {&Common::GameState::tutorial01_BuildIceTower,  {2, 2}, {.tower = TowerType::IceBolt}},
    {&Common::GameState::tutorial01_BuildFireTower, {2, 4}, {.tower = TowerType::Fire}},
    {&Common::GameState::tutorial03_BuildIce,       {3, 2}, {.tower = TowerType::IceBolt}},
    {&Common::GameState::tutorial03_BuildLightning, {2, 3}, {.tower = TowerType::Lightning}},
    {&Common::GameState::tutorial03_BuildRange,     {3, 3}, {.support = SupportType::Range}},
    {&Common::GameState::tutorial05_BuildTrap,      {2, 1}, {.mine = MineType::Damage}},
};
// clang-format on

}  // namespace

std::optional<LessonTile> WaitingLessonTile(const Common::GameState& level) {
    for (const LessonStep& step : LessonSteps)
        if (level.*step.waiting) return step.tile;
    return std::nullopt;
}

bool LessonsAllow(const Common::GameState& level, LessonBuilding building) {
    for (const LessonStep& step : LessonSteps)
        if (level.*step.waiting && step.wants != building) return false;
    return true;
}

void SetTutorialArrowReach(engine::SceneObject& arrow, float reach, bool fromLeft) {
    auto* bounce = arrow.GetComponentInChildren<BounceScript>(true);
    if (!bounce) return;
    const float side = fromLeft ? -1.0f : 1.0f;
    bounce->StartY = reach;
    bounce->EndY = reach + TutorialArrowSwing;
    bounce->StartX = side * bounce->StartY;
    bounce->EndX = side * bounce->EndY;
    bounce->Object().SetLocalRotation(side * -ArrowTurn);
    bounce->ResetPosition();
    // The word stands to the side the arrow comes from; turned, that side would be off the
    // screen's edge for a button on the ring's left, so it goes beside the arrow's tail instead.
    if (engine::SceneObject* word = arrow.Find("TutorialArrowText")) {
        auto* label = word->GetComponent<engine::TextLabel>();
        const glm::vec3 lowerEdge = fromLeft ? WordBesideTail : WordLeftOfArrow;
        if (!label) {
            word->SetLocalPosition(lowerEdge);
        } else {
            label->Horizontal = fromLeft ? engine::HAlign::Center : engine::HAlign::Right;
            label->Vertical = engine::VAlign::Bottom;
            word->SetLocalPosition(lowerEdge + glm::vec3{0, label->Box.y / 2, 0});
        }
    }
}

void GrantLessonsOfLevelsWon(Common::PlayerSave& save, int won) {
    for (const Opening& opening : Openings)
        if (opening.level <= won)
            for (bool P::*unlock : opening.unlocks)
                if (unlock) save.*unlock = true;
    // Gold and a map lie in level 1, crystal in level 3, a power orb in level 4, a diamond in 5.
    const std::pair<int, bool P::*> finds[] = {
        {1, &P::SeenGold},           {1, &P::SeenMap},          {1, &P::SeenRelic},
        {3, &P::SeenCrystal},        {3, &P::Unlocked_Crystal}, {3, &P::Unlocked_RangeSupport},
        {3, &P::Unlocked_XPSupport}, {4, &P::SeenPower},        {5, &P::SeenDiamond},
    };
    for (const auto& [level, flag] : finds)
        if (level <= won) save.*flag = true;
}

bool LevelTutorial::LevelWon(int levelNumber) const {
    const auto* save = Utils::playerSave.get();
    if (!save || levelNumber < 1 || levelNumber >= static_cast<int>(save->LevelData.size())) return false;
    return save->LevelData[levelNumber].Stars > 0;
}

void LevelTutorial::SetStartupScreen(int levelNumber, TutorialScreen screen) {
    if (levelNumber > 0 && LevelWon(levelNumber)) return;
    if (game) game->startupScreen = std::string(Info(screen).name);
}

void LevelTutorial::HandleLevelSpecifics() {
    auto& level = *Utils::gameState;
    auto* save = Utils::playerSave.get();
    const int number = level.LevelDefinition.LevelNumber;
    if (!game || !save) return;
    if (level.RelicMode) {
        if (save->TotalRelics == 0) game->startupScreen = std::string(Info(S::Level_01A_RelicMode).name);
        return;
    }
    if (number == -1) {
        if (Utils::playerData && Utils::playerData->SurvivalHighestScore == 0)
            game->startupScreen = std::string(Info(S::Survival_Startup).name);
        return;
    }
    if (number < 1 || LevelWon(number)) return;

    for (const Opening& opening : Openings) {
        if (opening.level != number) continue;
        for (bool P::*unlock : opening.unlocks)
            if (unlock) save->*unlock = true;
        SetStartupScreen(number, opening.screen);
    }
    if (number == 2) {
        level.tutorial02_ShowGameSpeed = true;
        level.tutorial02_CanUpgradeTower = true;
    } else if (number == 3) {
        // Supports are paid for in crystal; the lesson gives the first of it, once in a lifetime.
        if (!save->Unlocked_Crystal) {
            save->Unlocked_Crystal = true;
            save->Unlocked_RangeSupport = true;
            save->Unlocked_XPSupport = true;
            level.SetCrystal(level.Crystal() + CrystalGift);
        }
        game->showSpawn = false;
    } else if (number == 5) {
        // The trap lesson starts one tile down, so there is tunnel under the castle to lay it in.
        game->SetActiveEndTile(game->GetTile(2, 2), false);
        game->showSpawn = false;
    }
}

void LevelTutorial::ShowTutorialScreen(std::string_view name) {
    const auto screen = TutorialScreenByName(name);
    if (!screen || !popup) return;
    // The level's opening screen waits for the resource bar and the item bar to slide in: a
    // dialog that stopped the battle sooner would leave them hanging half in view.
    float delay = 0;
    if (game && !startupShown && name == game->startupScreen) {
        startupShown = true;
        delay = GameUIScript::SlideSeconds;
    }
    popup->ShowScreen(*screen, delay);
}

bool LevelTutorial::TutorialScreenShowing(std::string_view name) const {
    return popup && popup->IsShowing() && Info(popup->CurrentTutorialScreen).name == name;
}

bool LevelTutorial::HandleBackButton() {
    if (!popup || !popup->IsShowing()) return false;
    // The pause screen is open over the screen: the back key is its, and resumes the battle.
    const auto* level = Utils::gameState.get();
    if ((parts && parts->PauseScreenOpen()) || (level && level->Paused && !popup->StoppedBattle()))
        return false;
    CloseTutorialScreen();
    return true;
}

void LevelTutorial::CloseTutorialScreen() {
    if (!popup || !game) return;
    auto& level = *Utils::gameState;
    const int number = level.LevelDefinition.LevelNumber;
    const auto* view = game->cameraScrollScript;
    switch (popup->CurrentTutorialScreen) {
        case S::Level_01_Startup:
            level.tutorial01_ShowDigHelp = true;
            game->SetDigableTiles();
            if (game->spawnPoint) game->spawnPoint->ShowDigMode();
            popup->ShowScreen(S::Level_01_Digging);
            break;
        case S::Level_01_Towers:
            level.tutorial01_BuildIceTower = true;
            popup->ShowScreen(S::Level_01_IceTower);
            PointArrowAtLessonTile();
            ForcedScroll(view ? view->Object().Position().y : 0, FirstRowsLessonY);
            break;
        case S::Level_01_Gold:
            if (number == 1) {
                level.tutorial01_AffordTower = true;
                popup->ShowScreen(S::Level_01_AffordTower);
            } else {
                popup->Close();
            }
            break;
        case S::Level_02_Startup1:
            popup->Close();
            popup->ShowScreen(S::Level_02_Startup2);
            break;
        case S::Level_03_Startup:
            level.tutorial03_BuildIce = true;
            popup->ShowScreen(S::Level_03_BuildIce);
            PointArrowAtLessonTile();
            ForcedScroll(0, FirstRowsLessonY);
            break;
        case S::Level_05_Startup:
            level.tutorial05_BuildTrap = true;
            GiveCrystalForTrap();
            popup->ShowScreen(S::Level_05_BuildTrap);
            PointArrowAtLessonTile();
            ForcedScroll(0, FirstRowsLessonY);
            break;
        case S::Level_08_Startup:
            popup->Close();
            popup->ShowScreen(S::Level_08_Armored);
            break;
        default:
            popup->Close();
            break;
    }
}

void LevelTutorial::GiveCrystalForTrap() {
    // The dig arrows stay hidden until the trap is laid, so a player whose crystal went on the
    // third level's supports could never pay for it: the lesson makes up what is missing.
    auto& level = *Utils::gameState;
    if (!game || !game->buildMenu) return;
    const int price = game->buildMenu->GetBuyPrice(Common::Utils::MineType::Damage);
    if (level.Crystal() >= price) return;
    level.SetCrystal(price);
    game->UpdateLabels();
}

void LevelTutorial::HandleDigTutorial(int column, int row, bool south) {
    (void)column;
    auto& level = *Utils::gameState;
    const int number = level.LevelDefinition.LevelNumber;
    if (LevelWon(number)) return;
    if (number == 2 && row == 5 && level.tutorial02_ShowGameSpeed) {
        level.tutorial02_ShowGameSpeed = false;
        if (!level.speedMode && popup) popup->ShowScreen(S::Level_02_GameSpeed);
    } else if (number == 5 && south) {
        for (const FreeItem& free : FreeItems)
            if (free.row == row)
                StartRoutine(
                    ShowFreeItemTutorial(free.screen, free.delay, free.adjustForSpeedMode, free.item));
    }
}

void LevelTutorial::HandleBossDigTutorial() {
    const auto& level = *Utils::gameState;
    if (level.LevelDefinition.LevelNumber == 1 && !LevelWon(1) && !level.speedMode)
        StartRoutine(ShowDelayedTutorial(S::Level_01_SpeedMode, 5));
}

void LevelTutorial::WatchTowerUpgrade(TowerScript& tower) {
    tower.TowerCanUpgrade.connect(sigc::mem_fun(*this, &LevelTutorial::HandleTowerCanUpgrade));
}

void LevelTutorial::HandleTowerCanUpgrade(TowerScript* tower) {
    auto& level = *Utils::gameState;
    // Only the first tower to be ready takes part; later ones find the lesson moved on.
    if (!level.tutorial02_CanUpgradeTower || !tower || !tower->GroundTile || !game) return;
    level.tutorial02_CanUpgradeTower = false;
    level.tutorial02_UpgradeATower = true;
    const GroundTileScript* tile = game->GetTile(tower->GroundTile->X, tower->GroundTile->Y);
    level.tutorial02_UpgradeATowerPosition = tile ? tile->Object().Position() : tower->Object().Position();
    PointArrow(level.tutorial02_UpgradeATowerPosition, ArrowOnTower);
    if (popup) popup->ShowScreen(S::Level_02_TowerCanUpgrade);
}

engine::Routine LevelTutorial::ShowDelayedTutorial(TutorialScreen screen, float delay) {
    co_await engine::WaitForSeconds{delay};
    if (popup) popup->ShowScreen(screen);
}

engine::Routine LevelTutorial::ShowFreeItemTutorial(TutorialScreen screen, float delay,
                                                    bool adjustForSpeedMode, int item) {
    // The item offered before goes back to its price, used or not.
    CloseTutorialScreen();
    if (parts) parts->MakeNothingFree();
    const float wait = adjustForSpeedMode ? delay / Utils::gameState->SpeedModifier() : delay;
    co_await engine::WaitForSeconds{wait};
    if (popup) popup->ShowScreen(screen);
    constexpr Common::Utils::ItemType Items[] = {
        Common::Utils::ItemType::Missile, Common::Utils::ItemType::Freeze, Common::Utils::ItemType::Fireball};
    if (!parts || item < 1 || item > 3) co_return;
    // The bar opens with the first diamond of the player's life; one not found yet must not keep
    // the offered item out of reach.
    if (Utils::playerSave && !Utils::playerSave->SeenDiamond) parts->UnlockItems();
    parts->MakeItemFree(Items[item - 1]);
}

void LevelTutorial::PointArrowAtLessonTile() {
    if (!game || !Utils::gameState) return;
    const std::optional<LessonTile> lesson = WaitingLessonTile(*Utils::gameState);
    if (!lesson) return;
    if (const GroundTileScript* tile = game->GetTile(lesson->x, lesson->y))
        PointArrow(tile->Object().Position(), ArrowOnTile);
}

void LevelTutorial::PointArrow(glm::vec3 world, glm::vec3 offset) {
    if (game) game->MoveTutorialArrow(world, offset.x, offset.y, true);
}

void LevelTutorial::ForcedScroll(float from, float to) {
    if (game && game->cameraScrollScript) game->cameraScrollScript->ForcedAutoScroll(from, to, 0.75f);
}

}  // namespace Mox
