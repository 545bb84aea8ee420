/*
 * Defines the banner switches: ads start off, the first banner delayed.
 */
#include "core/utils_ads.h"

namespace Mox::Common::Utils {

bool ShowAds = false;
bool delayBannerAd = true;

}  // namespace Mox::Common::Utils
