#pragma once
/// The banner setting and the jeweller bonus. The banner calls themselves drive the shell's ad
/// manager and are defined there.

#include "engine/event.h"

namespace Mox::Common::Utils {

/// Whether the game's own banner and the house banner show; off in this game.
extern bool ShowAds;
/// The first banner waits until the menu's title has played.
extern bool delayBannerAd;
/// Mined diamonds count double in the battle.
extern bool HasJeweller;
extern engine::Event<> HasJewellerChanged;

// Defined with the shell.
void SetShowAds(bool show);
void SetDelayedAdsOff();

}  // namespace Mox::Common::Utils
