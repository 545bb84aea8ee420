/*
 * Moves two doors by a small state machine that Update steps with real time. Show and Hide set the
 * starting state; Update then spends any wait, runs counter up to DoorSeconds through MoveDoors,
 * and either switches the object off (opening) or passes to HoldShut (closing). The value position
 * is each door's distance from the centre: 0 is shut, offScreenPosition is open. Only an animated
 * closing ends in LoadingFinishedAnimating.
 */
#include "shell/screens/loading_screen.h"

#include <algorithm>
#include <string>

#include "core/player_save.h"
#include "core/utils_ads.h"
#include "core/utils_developer_switches.h"
#include "core/utils_persistent.h"
#include "core/utils_screen.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "core/utils_text.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "engine/scene_object.h"
#include "engine/text_label.h"
#include "engine/time.h"
#include "shell/services/game_audio_manager.h"

namespace Mox {
namespace {

namespace Utils = Common::Utils;

constexpr float DoorSeconds = 1;
constexpr float ShutSeconds = 1.25f;
constexpr float OpeningWait = 0.5f;
// Seconds into a closing. At 0.95 the easing gives 0.9025 * 1.1 = 0.993, so under one percent of
// the way is left and the doors look shut.
constexpr float ClangAt = 0.95f;

}  // namespace

// A 16:9 screen (1.78) gives 620, a 2:1 screen 695 and a 19.5:9 screen (2.17) 790. The bounds
// themselves fall to the wider class: exactly 1.8 gives 695.
float LoadingScreen::OffScreenPositionFor(double screenRatio) {
    if (screenRatio < 1.8) return 620;
    if (screenRatio < 2.1) return 695;
    return 790;
}

void LoadingScreen::Awake() {
    glm::vec3 at = Object().LocalPosition();
    Object().SetLocalPosition({0, at.y, at.z});
}

void LoadingScreen::Start() {
    if (BetaLabel) BetaLabel->SetActive(Utils::BetaMode);
    offScreenPosition = OffScreenPositionFor(Utils::ScreenRatio);
    // Gives the first Update a starting point; measured from 0, its step would span the whole time
    // since launch.
    lastUpdateTime = engine::Time::RealtimeSinceStartup();
}

void LoadingScreen::Show(bool animate) {
    if (BlockingLayer) BlockingLayer->SetActive(true);
    SetupTipAndLabels(animate);
    raiseEventCounter = 0;
    if (animate) {
        animating = true;
        opening = false;
        counter = 0;
        // Restarts the clock so that time passed since the last Update does not count as the first
        // step of the closing.
        lastUpdateTime = engine::Time::RealtimeSinceStartup();
        position = offScreenPosition;
        PlaceDoors();
        Object().SetActive(true);
        PlayMenuEffect(GameAudioManager::MenuSoundEffect::LoadingWoosh);
    } else {
        animating = false;
        position = 0;
        PlaceDoors();
        Object().SetActive(true);
    }
}

void LoadingScreen::Hide(bool animate) {
    if (BlockingLayer) BlockingLayer->SetActive(false);
    raiseEventCounter = 0;
    if (!animate) {
        animating = false;
        Object().SetActive(false);
        return;
    }
    animating = true;
    opening = true;
    waitCounter = OpeningWait;
    counter = 0;
    lastUpdateTime = engine::Time::RealtimeSinceStartup();
    // An opening starts from shut doors, wherever they stood before.
    position = 0;
    PlaceDoors();
    Object().SetActive(true);
}

void LoadingScreen::Update() {
    double now = engine::Time::RealtimeSinceStartup();
    // Measured before the idle check, so lastUpdateTime stays current while nothing moves.
    deltaTime = static_cast<float>(now - lastUpdateTime);
    lastUpdateTime = now;
    if (!animating) return;

    // The wait uses up its whole frame: the sound plays on the frame that ends it, and the doors
    // first move on the next.
    if (waitCounter > 0) {
        waitCounter -= deltaTime;
        if (waitCounter <= 0 && opening) PlayMenuEffect(GameAudioManager::MenuSoundEffect::LoadingWoosh);
        return;
    }
    // Reached by a closing alone, since a finished opening has already cleared animating.
    if (counter >= DoorSeconds) {
        HoldShut();
        return;
    }
    counter += deltaTime;
    if (counter >= DoorSeconds) {
        counter = DoorSeconds;
        if (opening) {
            // Fully open, the doors stand off the screen; nothing of them needs drawing.
            animating = false;
            position = offScreenPosition;
            PlaceDoors();
            Object().SetActive(false);
            return;
        }
        // The hold is counted from the next Update; this frame still goes on to MoveDoors, which
        // puts the doors at exactly 0.
        raiseEventCounter = ShutSeconds;
    }
    MoveDoors();
}

void LoadingScreen::HoldShut() {
    if (raiseEventCounter <= 0) return;
    raiseEventCounter -= deltaTime;
    if (raiseEventCounter > 0) return;
    // Cleared before the event goes out, so a listener that calls Show or Hide keeps the state it
    // sets.
    animating = false;
    // The shared screens leave this scene's camera before the scene goes.
    Utils::ResetPersisentObjects();
    LoadingFinishedAnimating.emit();
}

void LoadingScreen::MoveDoors() {
    float t = std::clamp(counter, 0.0f, 1.0f);
    // Smoothstep: slow at both ends. At t = 0.25 it gives 0.0625 * 2.5 = 0.156, so with 620 an
    // opening door stands at about 97 and a closing one at about 523.
    float eased = t * t * (3 - 2 * t);
    if (opening) {
        position = offScreenPosition * eased;
        PlaceDoors();
        return;
    }
    position = offScreenPosition * (1 - eased);
    PlaceDoors();
    if (counter >= ClangAt && counter - deltaTime < ClangAt) {
        // A closing started from the pause screen gives the next scene normal time.
        engine::Time::SetTimeScale(1);
        if (DustEffect) {
            DustEffect->Object().SetActive(true);
            DustEffect->Play();
        }
        PlayMenuEffect(GameAudioManager::MenuSoundEffect::LoadingClang);
    }
}

void LoadingScreen::PlaceDoors() {
    if (Top) Top->SetLocalPosition({0, position, Top->LocalPosition().z});
    if (Bottom) Bottom->SetLocalPosition({0, -position, Bottom->LocalPosition().z});
}

// Reads the save without a null check, so the save must exist; SetupTipAndLabels tests it first.
// Only the last branch moves the rotation on, so the two special tips do not use up a turn.
std::string LoadingScreen::NextTipTerm() {
    auto& save = *Utils::playerSave;
    const auto& level = Utils::ActiveLevelNumber;
    std::string term;
    if (level && *level != -1 && save.LastLevelPlayed == *level && save.SecondLastLevelPlayed == *level) {
        // A third start in a row of the same level gets the word of encouragement.
        term = "Tip/Tip_30";
        // Breaks the match, so the next call does not give the same encouragement again unless the
        // save has been updated to match.
        save.LastLevelPlayed = 0;
    } else if (level && *level == 8) {
        term = "Tip/Tip_08";
    } else {
        save.LastTipMessage += 1;
        // Past the last tip the rotation returns to 1, as does a saved number below 1.
        if (save.LastTipMessage > Utils::NumberOfTipMessages || save.LastTipMessage < 1)
            save.LastTipMessage = 1;
        term = "Tip/Tip_" + Utils::ZeroPadInt(save.LastTipMessage, 2);
    }
    engine::Log("Loading: " + (level ? std::to_string(*level) : std::string()) +
                " | Last: " + std::to_string(save.LastLevelPlayed) +
                " | 2nd Last: " + std::to_string(save.SecondLastLevelPlayed));
    return term;
}

void LoadingScreen::SetupTipAndLabels(bool loadNewTip) {
    if (!TipLabel) return;
    float h = Utils::AdjustedScreenHeight;
    float banner = Utils::ShowAds ? 90.0f : 0.0f;
    glm::vec3 at = TipLabel->Object().LocalPosition();
    // With h = 1000 and no ads, y is (500 + 60 - 240) * -0.5 - 240 = -400. The 90 units for a
    // banner make it -355, lifting the tip by half the banner's height.
    TipLabel->Object().SetLocalPosition({at.x, (h * 0.5f + 60 - 240 - banner) * -0.5f - 240, at.z});
    if (loadNewTip && Utils::playerSave) TipLabel->SetTerm(NextTipTerm());
}

}  // namespace Mox
