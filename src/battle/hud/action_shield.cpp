#include "battle/hud/action_shield.h"

#include "core/mathfx.h"
#include "engine/scene_object.h"

namespace Mox {

void ActionShield::SetupReadyForPlay(std::string_view text, bool textIsLocaliseKey, TermValues values) {
    nextText = text;
    nextTextIsLocaliseKey = textIsLocaliseKey;
    nextValues = std::move(values);
    nextSpeed = StartPhase.speed;
    nextStartPosition = {StartPhase.fromX, 0, z};
    nextEndPosition = {StartPhase.toX, 0, z};
    ReadyToPlay = true;
}

void ActionShield::Play(bool playStartSound) {
    if (!ReadyToPlay) return;
    ShowBannerText(WaveText, nextText, nextTextIsLocaliseKey, nextValues);
    ShowBannerText(WaveTextOutline, nextText, nextTextIsLocaliseKey, nextValues);
    CurrentState = ActionState::Start;
    ReadyToPlay = false;
    Playing = true;
    startPosition = nextStartPosition;
    endPosition = nextEndPosition;
    speed = nextSpeed;
    counter = 0;
    SetShown(true);
    Place();
    if (playStartSound && PlaySound) PlaySound("WaveTextWhoosh");
}

void ActionShield::Start() {
    const glm::vec3 at = Object().LocalPosition();
    Object().SetLocalPosition({0, at.y, at.z});
    z = -0.001f;
    // A banner played while the level was being laid out has already placed itself.
    if (CurrentState != ActionState::None) return;
    startPosition = {StartPhase.fromX, 0, z};
    if (WaveTranform) WaveTranform->SetLocalPosition(startPosition);
    if (BarsTransform) BarsTransform->SetLocalPosition(-startPosition);
    SetShown(false);
}

void ActionShield::SetShown(bool shown) {
    // Resting off to the sides, the plate and the bars would still peek into a wide screen.
    if (WaveTranform) WaveTranform->SetActive(shown);
    if (BarsTransform) BarsTransform->SetActive(shown);
}

void ActionShield::Update() {
    if (!BannerMoves(CurrentState) || (Held && Held())) return;
    if (FinishLeg(CurrentState, counter, speed)) {
        switch (CurrentState) {
            case ActionState::Middle:
                EnterLeg(*this, MiddlePhase, z);
                break;
            case ActionState::End:
                EnterLeg(*this, EndPhase, z);
                Playing = false;
                // The other banner's queued text follows this one out, without a second whoosh.
                if (LinkedActionShield && LinkedActionShield->ReadyToPlay) LinkedActionShield->Play(false);
                break;
            default:
                counter = 1;
                Place();
                SetShown(false);
                return;
        }
    }
    Place();
}

void ActionShield::Place() {
    // The middle drifts with an ease-out; entry and exit ease in and out.
    const bool middle = CurrentState == ActionState::Middle;
    auto ease = [&](glm::vec3 from, glm::vec3 to) {
        return middle ? Common::Mathfx::Vector3Sinerp(from, to, counter)
                      : Common::Mathfx::Vector3Hermite(from, to, counter);
    };
    if (WaveTranform) WaveTranform->SetLocalPosition(ease(startPosition, endPosition));
    if (BarsTransform) {
        glm::vec3 bars = ease(-startPosition, -endPosition);
        BarsTransform->SetLocalPosition(bars);
    }
}

}  // namespace Mox
