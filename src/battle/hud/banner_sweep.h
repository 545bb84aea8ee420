#pragma once
/// What the battle's sweeping banners share: a sweep in three legs (in from the left, a slow drift
/// through the middle, out to the right), each eased from one spot to another on a clock that
/// runs from 0 to 1, and the text a banner carries, plain or a term.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class TextLabel;
}  // namespace engine

namespace Mox {

enum class BannerState { None = 0, Start = 1, Middle = 2, End = 3 };

/// One leg of a sweep: where the text goes along x (its bars take the mirror image) and how fast.
struct BannerLeg {
    float fromX, toX;
    float speed;  // 1 / seconds
};

/// Puts a banner at the start of a leg, at depth z.
template <class Banner>
void EnterLeg(Banner& banner, BannerLeg leg, float z) {
    banner.startPosition = {leg.fromX, 0, z};
    banner.endPosition = {leg.toX, 0, z};
    banner.speed = leg.speed;
    banner.counter = 0;
}

/// Whether a banner in this state moves this frame: it is in a sweep and the battle runs.
bool BannerMoves(BannerState state);

/// Runs a banner's clock on by real frame time (the game's speed mode does not hurry banners).
/// True when the leg is over: the state has then moved on to the next, whose leg the caller
/// enters.
bool FinishLeg(BannerState& state, float& counter, float speed);

/// Shows a banner's text, or with isTerm the term in the player's language with its values.
void ShowBannerText(engine::TextLabel* label, std::string_view text, bool isTerm,
                    const std::vector<std::pair<std::string, std::string>>& values = {});

}  // namespace Mox
