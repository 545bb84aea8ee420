/*
 * Plays a timed sequence as a chain of flags that Update steps once a frame: a step fades its part
 * in, clears its own flag and raises the next, and waitTimer holds the chain between some steps.
 * Nothing moves until StartAnimation raises the first flag. The credits' scroll runs beside the
 * chain on a flag of its own, and its height, not a timer, starts the closing fade. The button or
 * the back key can end it all early through Hide, which makes sure listeners hear StartingScroll
 * before Finished.
 */
#include "battle/end/game_complete_script.h"

#include <algorithm>

#include "core/utils_ads.h"
#include "core/utils_persistent.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/scene_object.h"
#include "engine/screen_anchor.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "engine/time.h"
#include "shell/services/ad_manager.h"
#include "shell/services/game_audio_manager.h"

namespace Mox {

namespace Utils = Common::Utils;

namespace {

constexpr float FadeSpeed = 0.3f;  // each fade takes about 3.3 s
constexpr float PauseAfterFirstLine = 0.5f;
constexpr float PauseBeforeCredits = 4;
/// Where the credits are high enough that the last of them fades and the way on appears.
constexpr float FadeOutY = 1650;

void SetAlpha(engine::TextLabel* label, float alpha) {
    if (!label) return;
    // The rim is drawn at the text's alpha: it fades with it.
    label->Color.a = alpha;
}

/// Adds to a fade counter and reports whether it reached the end, where it stops at exactly 1.
bool Advance(float& counter, float dt) {
    counter = std::min(1.0f, counter + FadeSpeed * dt);
    return counter >= 1;
}

GameAudioManager* Audio() {
    return Utils::gameAudioManager;
}

}  // namespace

void GameCompleteScript::Awake() {
    if (BackgroundButton)
        BackgroundButton->Clicked.connect([this](engine::Button&) {
            // A tap elsewhere on the screen just brings the button up; leaving takes a second,
            // deliberate tap on the button itself.
            if (!ContinueShowing()) ShowContinueButton(false);
        });
    if (ContinueButton) ContinueButton->Clicked.connect([this](engine::Button&) { Hide(); });
}

void GameCompleteScript::Start() {
    // Start sets the looks and leaves the flags and counters alone, so a StartAnimation that came
    // before it still plays.
    if (ContinueButton) ContinueButton->Object().SetActive(false);
    if (ContinueButtonLabel) ContinueButtonLabel->SetTerm("Label/Skip");
    if (Background) Background->Color = {0, 0, 0, 0};
    SetAlpha(FadeText1Label, 0);
    SetAlpha(FadeText2Label, 0);
    SetCreditLabelsColour(1, 1, 1, 0);
}

// Meant for one call per object: the banner's height is added to the offset, and the fade counters
// are not rewound. scrollTime must be above zero, as StepScroll divides by it.
void GameCompleteScript::StartAnimation(float scrollTime, engine::Camera& camera) {
    if (ContinueButtonAnchor) {
        ContinueButtonAnchor->ViewCamera = &camera;
        // Clear of the banner while banners show.
        ContinueButtonAnchor->Offset.y += Utils::ShowAds ? AdManager::BannerAdHeight : 0;
    }
    textScrollTime = scrollTime;
    fadeInFull = true;
    if (auto* audio = Audio()) audio->FadeOutMusic(0.33f);
}

bool GameCompleteScript::ContinueShowing() const {
    return ContinueButton && ContinueButton->Object().ActiveSelf();
}

void GameCompleteScript::ShowContinueButton(bool finished) {
    if (!ContinueButton) return;
    ContinueButton->Object().SetActive(true);
    // When the skip button is already up, this turns the same button into the way on; the label
    // never goes back to the skip text.
    if (finished) {
        if (ContinueButtonLabel) ContinueButtonLabel->SetTerm("Label/Continue");
        if (auto* sprite = ContinueButton->Object().GetComponent<engine::SpriteRenderer>())
            sprite->Color = {1, 1, 1, 1};
    }
}

void GameCompleteScript::RaiseStartingScroll(bool skipped) {
    // Set before the event goes out, so a listener that calls Hide from inside it does not raise
    // it again.
    StartingScrollEventFired = true;
    StartingScroll.emit(skipped);
}

void GameCompleteScript::Hide() {
    if (!StartingScrollEventFired) RaiseStartingScroll(true);
    Finished.emit();
    Object().SetActive(false);
}

// Works like the taps: the first press shows the button, the next one leaves. False is returned
// just while the screen is inactive, so the press is left to the caller.
bool GameCompleteScript::HandleBackButton() {
    if (!Object().ActiveInHierarchy()) return false;
    if (ContinueShowing())
        Hide();
    else
        ShowContinueButton(false);
    return true;
}

void GameCompleteScript::SetCreditLabelsColour(float r, float g, float b, float a) {
    for (engine::TextLabel* label : CreditsLabels) {
        if (!label) continue;
        label->Color = {r, g, b, a};
    }
}

void GameCompleteScript::SetBackgroundAlpha(float alpha) {
    if (Background) Background->Color = {0, 0, 0, alpha};
}

void GameCompleteScript::Update() {
    const float dt = engine::Time::DeltaTime();
    StepPhase(dt);
    // Comes after the phase step, so the scroll moves in the same frame that raises textScroll,
    // while a fade out raised by the scroll begins a frame later.
    if (textScroll) StepScroll(dt);
}

void GameCompleteScript::StepPhase(float dt) {
    // Tested ahead of the flags, so a pause holds back the next fade but not the scroll.
    if (waitTimer > 0) {
        waitTimer -= dt;
    } else if (fadeInFull) {
        const bool done = Advance(fadeCounter, dt);
        SetBackgroundAlpha(fadeCounter);
        if (done) fadeInFull = false, fadeText1 = true;
    } else if (fadeText1) {
        const bool done = Advance(textCounter1, dt);
        SetAlpha(FadeText1Label, textCounter1);
        if (done) fadeText1 = false, fadeText2 = true, waitTimer = PauseAfterFirstLine;
    } else if (fadeText2) {
        const bool done = Advance(textCounter2, dt);
        SetAlpha(FadeText2Label, textCounter2);
        if (done) fadeText2 = false, fadeCredits = true, waitTimer = PauseBeforeCredits;
    } else if (fadeCredits) {
        // A counter still at zero marks the start of this step. The test has to stay above
        // Advance, which moves the counter off zero.
        if (textCounter3 == 0) {
            textScroll = true;
            if (auto* audio = Audio()) audio->PlayMusic(GameAudioManager::MusicTrack::Credits);
            RaiseStartingScroll(false);
        }
        const bool done = Advance(textCounter3, dt);
        SetCreditLabelsColour(1, 1, 1, textCounter3);
        // The cover clears to half, so the climb back to the castle shows behind the names.
        SetBackgroundAlpha(1 - 0.5f * textCounter3);
        if (done) fadeCredits = false;
    } else if (fadeOutFull) {
        // StepScroll has set the counter back to 1. The cover starts at 0.5 * 1, just where the
        // credits' fade in left it, so there is no jump.
        fadeCounter -= FadeSpeed * dt;
        SetCreditLabelsColour(1, 1, 1, std::max(0.0f, fadeCounter));
        SetBackgroundAlpha(0.5f * std::max(0.0f, fadeCounter));
        if (fadeCounter <= 0) {
            // Finished is not raised here: the screen stays open until the button or the back key
            // calls Hide.
            fadeOutFull = textScroll = false;
            fadeCounter = 0;
            if (TextScrollParent) TextScrollParent->SetActive(false);
        }
    }
}

// The height follows time in a straight line. With the default 0 to 1880 over 43 seconds, FadeOutY
// is passed at 1650 / 1880 of the way, after about 37.7 seconds. textEndY has to reach FadeOutY,
// or the fade out and the continue button would not come.
void GameCompleteScript::StepScroll(float dt) {
    textScrollCounter += dt / textScrollTime;
    const float t = std::clamp(textScrollCounter, 0.0f, 1.0f);
    const float y = textStartY + (textEndY - textStartY) * t;
    if (TextScrollParent) {
        const glm::vec3 at = TextScrollParent->LocalPosition();
        TextScrollParent->SetLocalPosition({0, y, at.z});
    }
    // The flag lets the lines below run once, while the credits keep moving as they fade.
    if (fadeOutFull || y < FadeOutY) return;
    fadeOutFull = true;
    fadeCounter = 1;
    ShowContinueButton(true);
    if (auto* audio = Audio()) audio->FadeOutMusic(0.25f);
}

}  // namespace Mox
