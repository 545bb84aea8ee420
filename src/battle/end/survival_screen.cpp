/*
 * Show copies the result of the run, puts up the tip and arms a count that Update then plays: a
 * short wait, the climbing number, and EndCount. EndCount writes the exact score, reveals a record
 * and starts the diamonds badge, so these come after the climb. The ticking sound begins when the
 * wait runs out and is stopped by EndCount, or by OnDestroy if the window goes first.
 */
#include "battle/end/survival_screen.h"

#include <array>
#include <cmath>
#include <string>

#include "battle/end/game_over_diamonds.h"
#include "battle/end/game_over_tip.h"
#include "core/game_state.h"
#include "core/utils_persistent.h"
#include "core/utils_state.h"
#include "engine/particles.h"
#include "engine/scene_object.h"
#include "engine/text_label.h"
#include "engine/time.h"
#include "shell/services/game_audio_manager.h"
#include "shell/widgets/popup_dialog.h"

namespace Mox {

namespace Utils = Common::Utils;

namespace {

constexpr int SurvivalWaves = 20;
constexpr float PauseBeforeCount = 1;
constexpr float BadgeDelay = 1.25f;
constexpr glm::vec4 White{1, 1, 1, 1};
constexpr glm::vec4 RecordGold{0.95f, 0.8f, 0.45f, 1};

/// Bigger scores count a little longer, never more than two and a half seconds.
struct CountPace {
    int from;
    float speed;  // of the count, per second
};
// Must stay sorted from high to low, as PaceFor takes the first row the score reaches. A score of
// 5000 matches the 1000 row and counts for 1 / 0.45, about 2.2 seconds; a score of 50 takes about
// 1.3.
constexpr std::array<CountPace, 4> CountPaces{{
    {10000, 0.4f},
    {1000, 0.45f},
    {100, 0.5f},
    {0, 0.75f},
}};

float PaceFor(int score) {
    for (const CountPace& pace : CountPaces)
        if (score >= pace.from) return pace.speed;
    return CountPaces.back().speed;
}

GameAudioManager* Audio() {
    return Utils::gameAudioManager;
}

}  // namespace

void SurvivalScreen::Start() {
    if (PopupScript) PopupScript->Hide(false);
}

void SurvivalScreen::OnDestroy() {
    // If the window is destroyed in the middle of the count, EndCount will not come to silence the
    // ticking.
    if (auto* audio = Audio()) audio->StopSurvivalScoreSound();
}

// Needs Utils::gameState to be set, as it is read without a check.
void SurvivalScreen::Show(bool animate, bool /*finished*/, int bestBefore) {
    const Common::GameState& level = *Utils::gameState;
    if (PopupScript) PopupScript->Show(animate);
    if (Wave) Wave->SetText(std::to_string(level.WaveNumber) + "/" + std::to_string(SurvivalWaves));
    finalScore = static_cast<int>(std::nearbyint(level.SurvivalScore));
    if (Score) Score->SetText("0");
    // The count does not wait for the window: a score below one has nothing to count.
    if (level.SurvivalScore >= 1) {
        animateScore = true;
        scoreCounter = 0;
        waitCounter = PauseBeforeCount;
        scoreSpeedMultiplier = PaceFor(finalScore);
    }
    // Equalling the old best is no record. The result is kept for EndCount, and the label is put
    // back to its plain look below, so the record is not given away before the count ends.
    newRecord = bestBefore < finalScore;
    if (ScoreLabel) {
        ScoreLabel->SetTerm("Label/Score");
        ScoreLabel->Color = White;
    }
    // With -1 no star tip fits, and false rules out advertising survival to someone who has just
    // played it; that leaves the video offer or the diamonds tip.
    if (GameOverTip) GameOverTip->ShowTip(-1, false);
}

void SurvivalScreen::Hide(bool animate) {
    if (PopupScript) PopupScript->Hide(animate);
}

bool SurvivalScreen::IsActive() const {
    return PopupScript && PopupScript->IsActive();
}

void SurvivalScreen::Update() {
    if (animateScore) CountUp(engine::Time::DeltaTime());
}

void SurvivalScreen::CountUp(float dt) {
    if (waitCounter > 0) {
        waitCounter -= dt;
        // The frame that uses up the wait starts the sound, and the number begins to climb on the
        // next one.
        if (waitCounter <= 0)
            if (auto* audio = Audio()) audio->PlaySurvivalScoreSound();
        return;
    }
    // The counter is the share of the final score on show: at 0.5, a score of 2500 reads 1250.
    scoreCounter += dt * scoreSpeedMultiplier;
    if (scoreCounter < 1) {
        if (Score)
            Score->SetText(std::to_string(static_cast<int>(std::nearbyint(scoreCounter * finalScore))));
        return;
    }
    EndCount();
}

void SurvivalScreen::EndCount() {
    animateScore = false;
    if (auto* audio = Audio()) {
        audio->StopSurvivalScoreSound();
        audio->PlayMenuSound(GameAudioManager::MenuSoundEffect::LoadingClang);
    }
    if (StarEffect) {
        StarEffect->Object().SetActive(true);
        StarEffect->Play();
    }
    // The last climbing frame stopped short of the full score, so the exact figure is written
    // here.
    if (Score) Score->SetText(std::to_string(finalScore));
    if (newRecord && ScoreLabel) {
        ScoreLabel->SetTerm("Label/New_Record");
        ScoreLabel->Color = RecordGold;
    }
    const int mined = Utils::gameState ? Utils::gameState->DiamondsMined : 0;
    if (mined > 0 && GameOverDiamonds)
        StartRoutine(GameOverDiamonds->PlayDiamondAnimation(BadgeDelay, mined));
}

}  // namespace Mox
