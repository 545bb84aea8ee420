/*
 * Keeps the defeat popup closed from the start until Show opens it, then adds the tip and, if any
 * diamonds were mined, starts the badge's routine.
 */
#include "battle/end/defeat_screen.h"

#include "battle/end/game_over_diamonds.h"
#include "battle/end/game_over_tip.h"
#include "core/game_state.h"
#include "core/utils_state.h"
#include "shell/widgets/popup_dialog.h"

namespace Mox {

namespace {
constexpr float BadgeDelay = 1.25f;
}

void DefeatScreen::Start() {
    if (PopupScript) PopupScript->Hide(false);
}

void DefeatScreen::Show(bool animate) {
    if (PopupScript) PopupScript->Show(animate);
    // Without a game state this counts as 0, so the window still opens with its tip but no badge.
    const int mined = Common::Utils::gameState ? Common::Utils::gameState->DiamondsMined : 0;
    if (mined > 0 && GameOverDiamonds)
        StartRoutine(GameOverDiamonds->PlayDiamondAnimation(BadgeDelay, mined));
    // A defeat counts as no star, and there is always survival to try.
    if (GameOverTip) GameOverTip->ShowTip(0, true);
}

void DefeatScreen::Hide(bool animate) {
    if (PopupScript) PopupScript->Hide(animate);
}

bool DefeatScreen::IsActive() const {
    return PopupScript && PopupScript->IsActive();
}

}  // namespace Mox
