/*
 * Decides when a video may be offered and what a finished one earns, keeping its state in
 * Common::Utils and the player's record. SetVideoOfferCategory stores the allowed run and the
 * wait, DecideToShow checks the run and the cooldown against them, and RecordFinishedVideo
 * advances the run and starts the cooldown.
 */
#include "menus/menu/video_offer.h"

#include <chrono>

#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_analytics.h"
#include "core/utils_progress.h"
#include "core/utils_state.h"
#include "engine/numbers.h"
#include "engine/time.h"

namespace Mox::VideoOffer {

namespace Utils = Common::Utils;

namespace {

struct Tier {
    int fromLevel;
    // A negative value switches off both share bounds of the row, so belowShare is not read
    // either.
    double fromShare;  // of offers watched; -1 for any
    double belowShare;
    int allowedInARow;
    double waitMinutes;
};

// The first row that matches wins.
// clang-format off
constexpr Tier Tiers[] = {
    // from level  from share  below share  in a row  wait (min)
    {18,           0.4,        2.0,         3,        4},
    {18,           0.2,        0.4,         1,        4},
    {11,           -1,         2.0,         1,        15},
    {0,            -1,         2.0,         0,        15},
};
// clang-format on

constexpr int Reward = 50;
constexpr int Milestones[] = {1, 5, 10, 50, 100, 1000};

}  // namespace

void SetVideoOfferCategory(int highestCompletedLevel, double share) {
    // Level 20 with a share of 0.3 fails the first row and takes the second: one video, then 4
    // minutes. With 0.1 it drops to the third row and waits 15. Below level 11 the last row allows
    // no videos at all.
    for (const Tier& tier : Tiers) {
        if (highestCompletedLevel < tier.fromLevel) continue;
        if (tier.fromShare >= 0 && (share < tier.fromShare || share >= tier.belowShare)) continue;
        Utils::VideoOffer_AllowedConsectutiveWatches = tier.allowedInARow;
        Utils::VideoOffer_WaitTime = tier.waitMinutes;
        return;
    }
}

bool DecideToShow(bool alreadyShowing) {
    const bool show = Utils::VideoOffer_ConsectutiveWatches < Utils::VideoOffer_AllowedConsectutiveWatches &&
                      Utils::VideoOffer_EndCooldownTime < engine::Time::Now() && !alreadyShowing;
    // An offer already up makes show false, so one showing is not counted again by later checks.
    if (show && Utils::playerData) ++Utils::playerData->VideoAdOffersCount;
    return show;
}

int RecordFinishedVideo(bool rewardEarnt) {
    if (!rewardEarnt || !Utils::playerData) return 0;
    auto& data = *Utils::playerData;
    ++data.VideoAdOffersWatched;
    ++Utils::VideoOffer_ConsectutiveWatches;
    if (Utils::VideoOffer_ConsectutiveWatches >= Utils::VideoOffer_AllowedConsectutiveWatches) {
        // A ratio of 60 seconds makes the unit minutes, so 4 becomes 240 seconds; the cast then
        // fits the fractional value to the clock's own ticks.
        const auto wait = std::chrono::duration<double, std::ratio<60>>(Utils::VideoOffer_WaitTime);
        Utils::VideoOffer_EndCooldownTime =
            engine::Time::Now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(wait);
    }
    // The flag in the player's record keeps this event to once per player, not once per run.
    if (Utils::VideoOffer_ConsectutiveWatches == 3 && !data.VideoAdOffersWatchedThreeInARow) {
        data.VideoAdOffersWatchedThreeInARow = true;
        Utils::LogEvent("Video Offers - 3 Consecutive", true, true);
    }
    for (int milestone : Milestones) {
        // The total rises by one per video, so an exact match reports a milestone only as it is
        // reached.
        if (data.VideoAdOffersWatched != milestone) continue;
        Utils::LogEvent("Video Offers - Watched " + engine::FormatInt(milestone), "Precent Watched",
                        engine::FormatInt(Utils::GetVideoOffersWatchedPercentRoundedInt()), true, true);
    }
    return Reward;
}

}  // namespace Mox::VideoOffer
