#pragma once
/// Switches for working on the game: test advertising, unlocked levels, screenshots and the like.
/// The set-up turns them all off and the game never turns them on, so the few places that look
/// at them never run for a player; tests set one now and then to reach such a place.

namespace Mox::Common::Utils {

extern bool TestMode;
extern bool BetaMode;
extern bool TestMode_UseTestAds;
extern bool TestMode_HideAd;
extern bool TestMode_ForceShowAd;
extern bool TestMode_ForceShowVideoAds;
extern bool TestMode_ShowFPS;
extern bool TestMode_ClearSaveOnLoad;
extern int TestMode_DebugLevel;
extern int TestMode_3StarLevels;
extern int TestMode_StartDiamonds;
extern bool TestMode_UnlockAll;
extern bool TestMode_StartWithAllUpgradesAndLevelUnlocks;
extern bool TestMode_HideEnemyPopups;
extern bool TestMode_TurnOffTowerUpgradeArrow;
extern bool TestMode_TowerSuperUpgradeXP;
extern bool TestMode_ScreenshotMode;
extern bool TestMode_ScreenshotMode1x;
extern bool TestMode_UnlimitFramerate;

/// Everything off, the counts at their neutral values. The set-up runs it first.
void SwitchDeveloperModesOff();

}  // namespace Mox::Common::Utils
