/*
 * Gives every developer switch its neutral value, and one function that restores them all. Those
 * values stand twice, in the initializers and in the reset, so a new switch needs both; left out
 * of the reset, it would keep whatever was last set.
 */
#include "core/utils_developer_switches.h"

namespace Mox::Common::Utils {

bool TestMode = false;
bool BetaMode = false;
bool TestMode_UseTestAds = false;
bool TestMode_HideAd = false;
bool TestMode_ForceShowAd = false;
bool TestMode_ForceShowVideoAds = false;
bool TestMode_ShowFPS = false;
bool TestMode_ClearSaveOnLoad = false;
int TestMode_DebugLevel = 1;
int TestMode_3StarLevels = 0;
int TestMode_StartDiamonds = 0;
bool TestMode_UnlockAll = false;
bool TestMode_StartWithAllUpgradesAndLevelUnlocks = false;
bool TestMode_HideEnemyPopups = false;
bool TestMode_TurnOffTowerUpgradeArrow = false;
bool TestMode_TowerSuperUpgradeXP = false;
bool TestMode_ScreenshotMode = false;
bool TestMode_ScreenshotMode1x = false;
bool TestMode_UnlimitFramerate = false;

// Assigns plain values and raises no event, so it can be run repeatedly.
void SwitchDeveloperModesOff() {
    TestMode = BetaMode = false;
    TestMode_UseTestAds = TestMode_HideAd = TestMode_ForceShowAd = TestMode_ForceShowVideoAds = false;
    TestMode_ShowFPS = TestMode_ClearSaveOnLoad = false;
    // The one switch whose neutral value is neither false nor 0.
    TestMode_DebugLevel = 1;
    TestMode_3StarLevels = 0;
    TestMode_StartDiamonds = 0;
    TestMode_UnlockAll = TestMode_StartWithAllUpgradesAndLevelUnlocks = TestMode_HideEnemyPopups = false;
    TestMode_TurnOffTowerUpgradeArrow = TestMode_TowerSuperUpgradeXP = false;
    TestMode_ScreenshotMode = TestMode_ScreenshotMode1x = TestMode_UnlimitFramerate = false;
}

}  // namespace Mox::Common::Utils
