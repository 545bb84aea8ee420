#pragma once
/// The rest of the level as the ground sees it: the enemies, the buildings, the item bar, the
/// tutorial, the pause screen, the sounds and the loading doors. The
/// controller reaches all of them through this one interface; each method does nothing here, so a
/// level can already be dug and scrolled while those pieces are still missing, and each piece
/// takes over its methods when it joins the battle.

#include <functional>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/utils_enums.h"

namespace Mox {

class GroundTileScript;
class TowerScript;

/// What a floating label shows where a resource is dug up.
/// XP is the experience a new tower starts with, rising from its tile.
enum class ResourceLabel {
    Gold,
    GoldAndCrystal,
    Crystal,
    Relic,
    Diamonds,
    Diamondsx2,
    PowerCrystal,
    Map,
    XP
};

class BattleParts {
  public:
    virtual ~BattleParts() = default;

    /// The upgrade lesson waits for this newly built tower to earn its first upgrade.
    virtual void WatchTowerUpgrade(TowerScript& /*tower*/) {}

    /// The dark fortress fires a damage missile up from the entry tile.
    virtual void LaunchCastleMissile() {}
    virtual void UpdateAllowRepair() {}
    virtual void LogItemUsageAndSpend() {}

    // Full-screen overlays: the white flash of a castle hit, the frost of the ice palace.
    virtual void FlashScreen() {}
    virtual void ShowFrost() {}

    // The end screens. The result is already recorded and saved when they open.
    virtual void ShowVictoryScreen() {}
    virtual void ShowDefeatScreen() {}
    virtual void ShowSurvivalScreen(bool /*finished*/) {}
    /// After the last level: the credits, which call back when they start scrolling and end.
    virtual void ShowCampaignComplete() {}
    /// The tip line of the open end screen shows the diamonds a video earned.
    virtual void ShowDiamondBonus(int /*amount*/) {}

    // The item bar.
    virtual void ShowItemBar() {}
    virtual void HideItemBar() {}
    virtual void DeselectItems() {}
    virtual void UpdateItemAffordability() {}
    virtual void UpdateAllowMissiles() {}
    virtual void UnlockItems() {}
    /// A tap on an item ("Item_Missile" and the rest) or on the power-orb button.
    virtual void UseItem(std::string_view /*name*/) {}
    /// The fifth level's lesson offers one attack item at no cost at a time: the offer is
    /// withdrawn from all of them, then made for one.
    virtual void MakeNothingFree() {}
    virtual void MakeItemFree(Common::Utils::ItemType /*item*/) {}

    /// The floating label where a resource is dug up.
    virtual void ShowResourceLabel(ResourceLabel /*kind*/, int /*value1*/, int /*value2*/,
                                   glm::vec3 /*localPosition*/) {}

    // The tutorial's screens, by their names.
    virtual void HandleLevelSpecifics() {}
    virtual void ShowTutorialScreen(std::string_view /*screen*/) {}
    virtual bool TutorialScreenShowing(std::string_view /*screen*/) const { return false; }
    virtual void CloseTutorialScreen() {}

    /// The screens over the level offer the back key first: the campaign's end, the
    /// encyclopedia, the achievements, the tutorial and the end screens. True when one took it.
    virtual bool HandleBackButton() { return false; }

    // The pause screen.
    virtual void Pause() {}
    virtual void Unpause() {}
    /// The player's own pause, with its screen open. While it is, the back key only resumes (or
    /// closes what the screen opened over itself), and no tutorial screen that closes beneath it
    /// may set the battle running again.
    virtual bool PauseScreenOpen() const { return false; }
    /// The back key while the pause screen is open: the encyclopedia or the achievements opened
    /// from it close, or else the battle resumes. False when the pause screen is not open.
    virtual bool HandleBackButtonWhilePaused() { return false; }
    /// The pause screen's own buttons: sound and music, tips, the encyclopedia, the achievements;
    /// and the end screens' leaderboard and video buttons.
    virtual void ScreenButton(std::string_view /*name*/) {}
    virtual void ShakeCamera(float /*multiplier*/) {}

    /// The tutorial's lessons that follow the digging: called before each dig with its target.
    virtual void HandleDigTutorial(int /*column*/, int /*row*/, bool /*south*/) {}
    /// After the cavern is broken into.
    virtual void HandleBossDigTutorial() {}

    // Sound and music, by their names.
    virtual void PlayGameSound(std::string_view /*sound*/) {}
    virtual void PrepareMusic(std::string_view /*tune*/) {}
    virtual void PlayEnvironmentSound(int /*levelNumber*/) {}
    virtual void AdjustEnvironmentEffect(float /*viewY*/) {}
    virtual void PlayMusic(std::string_view /*tune*/) {}
    virtual void UnpauseMusic() {}
    /// The game goes to the background (true) or comes back.
    virtual void AppPaused(bool /*paused*/) {}
    virtual void StopEnvironmentEffects() {}
    virtual void ForceStopLoopingSounds() {}
    virtual void FadeEnvironmentSound() {}

    /// The loading doors. Closing calls done once they have shut; without doors, at once.
    /// Closes the loading doors; the level hears of their end from the loading screen itself, so
    /// `done` runs only when there are no doors to close.
    virtual void CloseDoors(std::function<void()> done);
    virtual void OpenDoors() {}
};

}  // namespace Mox
