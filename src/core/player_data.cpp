#include "core/player_data.h"

#include "core/counting.h"
#include "engine/numbers.h"
#include "engine/random.h"

namespace Mox::Common {

PlayerData::PlayerData() {
    // An install number of eight digits, shown on the information screen.
    engine::Random random;
    licenseID = engine::FormatInt(random.Range(10000001, 100000000));
}

int PlayerData::GetTotalTowersBuilt() const {
    return SumOfCounts(
        {_totalIceTowersBuilt, _totalFireTowersBuilt, _totalLightningTowersBuilt, _totalEarthTowersBuilt});
}

}  // namespace Mox::Common
