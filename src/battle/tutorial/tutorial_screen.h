#pragma once
/// The screens of the in-level tutorial, how each one is shown and where it stands. The
/// controller and the other pieces of the battle name a screen by its name ("Level_01_Gold");
/// the popup works with the enumeration.

#include <array>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

namespace Mox {

enum class TutorialScreen {
    None,
    Level_00_DeadEnd,
    Level_01_Startup,
    Level_01_Digging,
    Level_01_Towers,
    Level_01_IceTower,
    Level_01_FireTower,
    Level_01_Gold,
    Level_01_Map,
    Level_01_Enemies,
    Level_01_AffordTower,
    Level_01A_RelicMode,
    Level_01A_Relic,
    Level_01_SpeedMode,
    Level_02_Startup1,
    Level_02_Startup2,
    Level_02_GameSpeed,
    Level_02_TowerCanUpgrade,
    Level_03_Startup,
    Level_03_BuildIce,
    Level_03_BuildEarth,
    Level_03_BuildRange,
    Level_03_SupportSummary,
    Level_03_Crystal,
    Level_04_Startup,
    Level_04_Power,
    Level_05_Startup,
    Level_05_BuildTrap,
    Level_05_TrapSummary,
    Level_05_Diamond,
    Level_05_FreeMissile,
    Level_05_FreeFreeze,
    Level_05_FreeFireball,
    Level_06_Startup,
    Level_07_Startup,
    Level_08_Startup,
    Level_08_Armored,
    Level_09_Startup,
    Level_10_Startup,
    Level_11_Startup,
    Level_12_Startup,
    Level_13_Startup,
    Level_14_Startup,
    Level_15_Startup,
    Level_19_Startup,
    Level_22_Startup,
    Level_16_Elemental_Ice,
    Level_21_Elemental_Fire,
    Level_27_Elemental_Lightning,
    Level_30_Elemental_Earth,
    Survival_Startup,
    NewEnemy,
};

inline constexpr int TutorialScreenCount = static_cast<int>(TutorialScreen::NewEnemy) + 1;

/// How a screen is shown. Hints leave the battle running; dialogs dim it and stop it once they
/// have grown.
enum class TutorialKind {
    FieldHint,     // a note over the playfield, under the resource bar
    ResourceHint,  // a note hanging from the resource bar or the buttons beside it
    ItemHint,      // a note standing on the item bar
    Dialog,        // a window with a picture, a text and a button
    LargeDialog,   // the same with a larger picture
    EnemyCard,     // the encyclopedia's card of an enemy met for the first time
};

struct TutorialScreenInfo {
    TutorialScreen screen;
    std::string_view name;
    TutorialKind kind;
    /// Where a hint stands in its holder (field hints in the popup, the others beside their bar).
    glm::vec2 at;
    /// Rings the notification as it opens: it comes up while the battle runs, not in answer to a tap.
    bool chimes = false;
};

/// Every screen in the order of the enumeration.
const std::array<TutorialScreenInfo, TutorialScreenCount>& TutorialScreens();
const TutorialScreenInfo& Info(TutorialScreen screen);
std::optional<TutorialScreen> TutorialScreenByName(std::string_view name);
/// Dialogs and the enemy card dim the battle and stop it; hints do not.
bool Dims(TutorialKind kind);

}  // namespace Mox
