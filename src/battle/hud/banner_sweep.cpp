/*
 * Steps a banner through its three legs frame by frame and hands its text to the label.
 */
#include "battle/hud/banner_sweep.h"

#include "core/game_state.h"
#include "core/utils_state.h"
#include "engine/text_label.h"
#include "engine/time.h"

namespace Mox {

bool BannerMoves(BannerState state) {
    if (state == BannerState::None) return false;
    // Without a game state nothing counts as paused, so the banner still moves.
    return !(Common::Utils::gameState && Common::Utils::gameState->Paused);
}

bool FinishLeg(BannerState& state, float& counter, float speed) {
    counter += engine::Time::DeltaTime() * speed;
    // At speed 2 a leg lasts half a second. The counter stays past 1 until EnterLeg zeroes it.
    if (counter < 1) return false;
    switch (state) {
        case BannerState::Start:
            state = BannerState::Middle;
            break;
        case BannerState::Middle:
            state = BannerState::End;
            break;
        default:
            state = BannerState::None;
            break;
    }
    return true;
}

void ShowBannerText(engine::TextLabel* label, std::string_view text, bool isTerm,
                    const std::vector<std::pair<std::string, std::string>>& values) {
    if (!label) return;
    if (isTerm)
        label->SetTerm(text, values);
    else
        label->SetText(text);
}

}  // namespace Mox
