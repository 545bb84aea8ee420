#include "battle/hud/action_text_script.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/mathfx.h"
#include "core/utils_state.h"
#include "engine/scene_object.h"
#include "engine/text_label.h"
#include "engine/time.h"

namespace Mox {

namespace {

void ShowText(engine::TextLabel* label, std::string_view text, bool isTerm) {
    if (!label) return;
    if (isTerm)
        label->SetTerm(text);
    else
        label->SetText(text);
}

}  // namespace

void ActionTextScript::Play(std::string_view text, bool textIsLocaliseKey) {
    ShowText(WaveText, text, textIsLocaliseKey);
    ShowText(WaveTextShadow, text, textIsLocaliseKey);
    CurrentState = ActionState::Start;
    startPosition = {-640, 0, 0};
    endPosition = {-30, 0, 0};
    counter = 0;
    speed = 2;
    Place(startPosition);
}

void ActionTextScript::Start() {
    const glm::vec3 at = Object().LocalPosition();
    Object().SetLocalPosition({0, at.y, at.z});
}

void ActionTextScript::Update() {
    if (CurrentState == ActionState::None) return;
    if (Common::Utils::gameState && Common::Utils::gameState->Paused) return;
    counter += engine::Time::DeltaTime() * speed;
    if (counter >= 1) {
        switch (CurrentState) {
            case ActionState::Start:
                CurrentState = ActionState::Middle;
                startPosition = {-30, 0, 0};
                endPosition = {30, 0, 0};
                speed = 1;
                counter = 0;
                break;
            case ActionState::Middle:
                CurrentState = ActionState::End;
                startPosition = {30, 0, 0};
                endPosition = {640, 0, 0};
                speed = 2;
                counter = 0;
                break;
            default:
                // The exit ends where its last frame left the label.
                CurrentState = ActionState::None;
                return;
        }
    }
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
