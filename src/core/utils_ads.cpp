#include "core/utils_ads.h"

namespace Mox::Common::Utils {

bool ShowAds = false;
bool delayBannerAd = true;
bool HasJeweller = true;
engine::Event<> HasJewellerChanged;

}  // namespace Mox::Common::Utils
