/*
 * Slides a text label through an entry, a middle and an exit leg while its bars take the mirrored
 * position. Play starts the entry at once, replacing any text still on its way, and Update carries
 * it through the remaining legs.
 */
#include "battle/hud/action_text_script.h"

#include <algorithm>

#include "core/mathfx.h"
#include "engine/scene_object.h"

namespace Mox {

void ActionTextScript::Play(std::string_view text, bool textIsLocaliseKey) {
    ShowBannerText(WaveText, text, textIsLocaliseKey);
    ShowBannerText(WaveTextShadow, text, textIsLocaliseKey);
    CurrentState = ActionState::Start;
    EnterLeg(*this, StartLeg, 0);
    Place(startPosition);
}

void ActionTextScript::Start() {
    const glm::vec3 at = Object().LocalPosition();
    Object().SetLocalPosition({0, at.y, at.z});
}

void ActionTextScript::Update() {
    if (!BannerMoves(CurrentState)) return;
    // FinishLeg has already moved CurrentState on, so each case names the leg about to begin.
    if (FinishLeg(CurrentState, counter, speed)) {
        switch (CurrentState) {
            case ActionState::Middle:
                EnterLeg(*this, MiddleLeg, 0);
                break;
            case ActionState::End:
                EnterLeg(*this, EndLeg, 0);
                break;
            default:
                // The exit ends where its last frame left the label.
                return;
        }
    }
    // The middle leg moves at a steady pace; entry and exit go through Sinerp instead.
    if (CurrentState == ActionState::Middle)
        Place(startPosition + (endPosition - startPosition) * std::clamp(counter, 0.0f, 1.0f));
    else
        Place(Common::Mathfx::Vector3Sinerp(startPosition, endPosition, counter));
}

void ActionTextScript::Place(glm::vec3 at) {
    if (ActionLabel) ActionLabel->SetLocalPosition(at);
    if (ActionBars) ActionBars->SetLocalPosition(-at);
}

}  // namespace Mox
