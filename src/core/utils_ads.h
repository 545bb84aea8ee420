#pragma once
/// The banner setting. The banner calls themselves drive the shell's ad manager and are defined
/// there.

namespace Mox::Common::Utils {

/// Whether the game's own banner and the house banner show; off in this game.
extern bool ShowAds;
/// The first banner waits until the menu's title has played.
extern bool delayBannerAd;

// Defined with the shell.
void SetShowAds(bool show);
void SetDelayedAdsOff();

}  // namespace Mox::Common::Utils
