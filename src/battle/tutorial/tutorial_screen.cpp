#include "battle/tutorial/tutorial_screen.h"

namespace Mox {

namespace {

using S = TutorialScreen;
using K = TutorialKind;

// Hints over the playfield find their own place, away from the arrow; the note on a tower ready
// to upgrade is one of them, since that tower may stand anywhere in the view. Hints by the bars are placed
// in the bar's own units (the resource bar's from its left end, the item bar's from its middle),
// below the resource bar and above the item bar's description, clear of what they speak of.
// The notes that come up while the battle runs, not in answer to a tap, ring: those by the bars
// and the one on a tower ready to upgrade.
constexpr std::array<TutorialScreenInfo, TutorialScreenCount> Screens{{
    {S::None, "None", K::FieldHint, {0, 0}},
    {S::Level_00_DeadEnd, "Level_00_DeadEnd", K::FieldHint, {0, 0}},
    {S::Level_01_Startup, "Level_01_Startup", K::Dialog, {0, 0}},
    {S::Level_01_Digging, "Level_01_Digging", K::FieldHint, {0, 0}},
    {S::Level_01_Towers, "Level_01_Towers", K::Dialog, {0, 0}},
    {S::Level_01_IceTower, "Level_01_IceTower", K::FieldHint, {0, 0}},
    {S::Level_01_FireTower, "Level_01_FireTower", K::FieldHint, {0, 0}},
    {S::Level_01_Gold, "Level_01_Gold", K::Dialog, {0, 0}},
    {S::Level_01_Map, "Level_01_Map", K::Dialog, {0, 0}},
    {S::Level_01_Enemies, "Level_01_Enemies", K::FieldHint, {0, 0}},
    {S::Level_01_AffordTower, "Level_01_AffordTower", K::ResourceHint, {216, -140}, true},
    {S::Level_01A_RelicMode, "Level_01A_RelicMode", K::LargeDialog, {0, 0}},
    {S::Level_01A_Relic, "Level_01A_Relic", K::LargeDialog, {0, 0}},
    {S::Level_01_SpeedMode, "Level_01_SpeedMode", K::Dialog, {0, 0}},
    {S::Level_02_Startup1, "Level_02_Startup1", K::Dialog, {0, 0}},
    {S::Level_02_Startup2, "Level_02_Startup2", K::Dialog, {0, 0}},
    {S::Level_02_GameSpeed, "Level_02_GameSpeed", K::ResourceHint, {346, -140}, true},
    {S::Level_02_TowerCanUpgrade, "Level_02_TowerCanUpgrade", K::FieldHint, {0, 0}, true},
    {S::Level_03_Startup, "Level_03_Startup", K::LargeDialog, {0, 0}},
    {S::Level_03_BuildIce, "Level_03_BuildIce", K::FieldHint, {0, 0}},
    {S::Level_03_BuildEarth, "Level_03_BuildEarth", K::FieldHint, {0, 0}},
    {S::Level_03_BuildRange, "Level_03_BuildRange", K::FieldHint, {0, 0}},
    {S::Level_03_SupportSummary, "Level_03_SupportSummary", K::Dialog, {0, 0}},
    {S::Level_03_Crystal, "Level_03_Crystal", K::Dialog, {0, 0}},
    {S::Level_04_Startup, "Level_04_Startup", K::Dialog, {0, 0}},
    {S::Level_04_Power, "Level_04_Power", K::LargeDialog, {0, 0}},
    {S::Level_05_Startup, "Level_05_Startup", K::LargeDialog, {0, 0}},
    {S::Level_05_BuildTrap, "Level_05_BuildTrap", K::FieldHint, {0, 0}},
    {S::Level_05_TrapSummary, "Level_05_TrapSummary", K::Dialog, {0, 0}},
    {S::Level_05_Diamond, "Level_05_Diamond", K::LargeDialog, {0, 0}},
    {S::Level_05_FreeMissile, "Level_05_FreeMissile", K::ItemHint, {-40, 200}, true},
    {S::Level_05_FreeFreeze, "Level_05_FreeFreeze", K::ItemHint, {-10, 200}, true},
    {S::Level_05_FreeFireball, "Level_05_FreeFireball", K::ItemHint, {20, 200}, true},
    {S::Level_06_Startup, "Level_06_Startup", K::Dialog, {0, 0}},
    {S::Level_07_Startup, "Level_07_Startup", K::Dialog, {0, 0}},
    {S::Level_08_Startup, "Level_08_Startup", K::Dialog, {0, 0}},
    {S::Level_08_Armored, "Level_08_Armored", K::LargeDialog, {0, 0}},
    {S::Level_09_Startup, "Level_09_Startup", K::Dialog, {0, 0}},
    {S::Level_10_Startup, "Level_10_Startup", K::Dialog, {0, 0}},
    {S::Level_11_Startup, "Level_11_Startup", K::Dialog, {0, 0}},
    {S::Level_12_Startup, "Level_12_Startup", K::Dialog, {0, 0}},
    {S::Level_13_Startup, "Level_13_Startup", K::Dialog, {0, 0}},
    {S::Level_14_Startup, "Level_14_Startup", K::LargeDialog, {0, 0}},
    {S::Level_15_Startup, "Level_15_Startup", K::LargeDialog, {0, 0}},
    {S::Level_19_Startup, "Level_19_Startup", K::Dialog, {0, 0}},
    {S::Level_22_Startup, "Level_22_Startup", K::Dialog, {0, 0}},
    {S::Level_16_Elemental_Ice, "Level_16_Elemental_Ice", K::LargeDialog, {0, 0}},
    {S::Level_21_Elemental_Fire, "Level_21_Elemental_Fire", K::LargeDialog, {0, 0}},
    {S::Level_27_Elemental_Lightning, "Level_27_Elemental_Lightning", K::LargeDialog, {0, 0}},
    {S::Level_30_Elemental_Earth, "Level_30_Elemental_Earth", K::LargeDialog, {0, 0}},
    {S::Survival_Startup, "Survival_Startup", K::Dialog, {0, 0}},
    {S::NewEnemy, "NewEnemy", K::EnemyCard, {0, 0}},
}};

// The table must list the screens in the enumeration's order, so that a screen is its index.
constexpr bool InOrder() {
    for (int i = 0; i < TutorialScreenCount; ++i)
        if (static_cast<int>(Screens[i].screen) != i) return false;
    return true;
}
static_assert(InOrder());

}  // namespace

const std::array<TutorialScreenInfo, TutorialScreenCount>& TutorialScreens() {
    return Screens;
}

const TutorialScreenInfo& Info(TutorialScreen screen) {
    return Screens[static_cast<int>(screen)];
}

std::optional<TutorialScreen> TutorialScreenByName(std::string_view name) {
    for (const auto& info : Screens)
        if (info.name == name) return info.screen;
    return std::nullopt;
}

bool Dims(TutorialKind kind) {
    return kind == TutorialKind::Dialog || kind == TutorialKind::LargeDialog ||
           kind == TutorialKind::EnemyCard;
}

}  // namespace Mox
