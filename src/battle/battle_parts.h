#pragma once
/// The rest of the level as the ground sees it: the enemies, the buildings, the item bar, the
/// tutorial, the pause screen, the sounds and the loading doors. The
/// controller reaches all of them through this one interface; each method does nothing here, so a
/// level can already be dug and scrolled while those pieces are still missing, and each piece
/// takes over its methods when it joins the battle.

#include <functional>
#include <string_view>

#include <glm/vec3.hpp>

namespace Mox {

class GroundTileScript;

/// What a floating label shows where a resource is dug up.
enum class ResourceLabel { Gold, GoldAndCrystal, Crystal, Relic, Diamonds, Diamondsx2, PowerCrystal, Map };

class BattleParts {
  public:
    virtual ~BattleParts() = default;

    // Building: the selection of tiles and the build menu.
    virtual void SelectTile(GroundTileScript& /*tile*/) {}
    virtual void DeselectTiles() {}
    virtual void HidePowerOrbSelectionMode() {}
    virtual bool BuildMenuOpen() const { return false; }
    virtual void UpdateBuildMenuAffordability() {}
    /// A mined power orb with its relic upgrade: every tower gains experience.
    virtual void GiveTowersPowerOrbXP() {}

    /// A tap on a button of the build ring ("IceButton", "SellButton" and the rest); a tower whose
    /// element the level locks has been filtered out already.
    virtual void BuildMenuButton(std::string_view /*name*/) {}

    // Enemies: the per-frame release of a wave through the portal, and clearing the field.
    virtual void SpawnEnemies() {}
    virtual void ClearEnemies() {}

    // The item bar.
    virtual void ShowItemBar() {}
    virtual void HideItemBar() {}
    virtual void DeselectItems() {}
    virtual void UpdateItemAffordability() {}
    virtual void UpdateAllowMissiles() {}
    virtual void UnlockItems() {}
    /// A tap on an item ("Item_Missile" and the rest) or on the power-orb button.
    virtual void UseItem(std::string_view /*name*/) {}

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
    /// The pause screen's own buttons: sound and music, tips, the encyclopedia, the achievements;
    /// and the end screens' leaderboard and video buttons.
    virtual void ScreenButton(std::string_view /*name*/) {}
    virtual void ShakeCamera(float /*multiplier*/) {}

    /// The tutorial's lessons that follow the digging: called before each dig with its target.
    virtual void HandleDigTutorial(int /*column*/, int /*row*/, bool /*south*/) {}
    /// After the cavern is broken into.
    virtual void HandleBossDigTutorial() {}
    /// After every move of the tunnel's end: the towers turn to face the new path.
    virtual void UpdateTowerIdlePositions() {}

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

    /// The loading doors. Closing calls done once they have shut; without doors, at once.
    virtual void CloseDoors(std::function<void()> done) { done(); }
    virtual void OpenDoors() {}
};

}  // namespace Mox
