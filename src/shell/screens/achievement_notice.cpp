/*
 * Queues unlocked achievements and shows them one after another. An unlock signal enters
 * HandleAchievementUnlocked, which starts ShowNextAchievement if nothing is on show; Update then
 * runs slide, hold and fade through three counters and calls ShowNextAchievement again at the end.
 * An empty queue ends the run and hides the object.
 */
#include "shell/screens/achievement_notice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/mathfx.h"
#include "core/player_data.h"
#include "core/utils_state.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "engine/time.h"
#include "shell/services/social_utils.h"

namespace Mox {
namespace {

constexpr glm::vec3 StartPosition{0, 0, 0};
constexpr glm::vec3 EndPosition{0, -160, 0};

}  // namespace

void AchievementScript::Start() {
    // Kept because the fade writes the heading's colour anew each time and may change only its
    // alpha.
    if (Heading) headingColour = Heading->Color;
    Object().SetActive(false);
    glm::vec3 at = Object().LocalPosition();
    Object().SetLocalPosition({0, at.y, at.z});
    lastRealtime = engine::Time::RealtimeSinceStartup();
    if (auto& data = Common::Utils::playerData)
        data->AchievementUnlocked.connect(
            sigc::mem_fun(*this, &AchievementScript::HandleAchievementUnlocked));
    // Signed in, the service reports unlocks and draws nothing; the notice shows them all the same.
    if (auto* social = dynamic_cast<SocialUtils*>(Common::Utils::socialUtils))
        social->UnlockedWhileSignedIn.connect(
            sigc::mem_fun(*this, &AchievementScript::HandleAchievementUnlocked));
}

void AchievementScript::HandleAchievementUnlocked(const Common::AchievementUnlockedEventArgs& e) {
    queue.push_back(e);
    // While a notice shows, the new one just waits; the end of the fade fetches it.
    if (!showing) ShowNextAchievement();
}

void AchievementScript::ShowNextAchievement() {
    if (queue.empty()) {
        showing = false;
        Object().SetActive(false);
        return;
    }
    auto next = queue.front();
    queue.pop_front();
    // All three counters go back to zero together, as Update picks its phase by the first one not
    // yet full.
    slideCounter = holdCounter = fadeCounter = 0;
    alpha = 1;
    Object().SetLocalPosition(StartPosition + glm::vec3{0, 0, Object().LocalPosition().z});
    UpdateTransparencies();
    showing = true;
    Object().SetActive(true);
    if (Icon) Icon->SetSprite("Achievements_" + next.Definition.Key);
    if (NameText) NameText->SetTerm("Achievement/" + next.Definition.Key + "_Name");
    // Restarts the clock, so that time spent hidden is not counted as the first step of the slide.
    lastRealtime = engine::Time::RealtimeSinceStartup();
}

void AchievementScript::UpdateTransparencies() {
    if (Heading) Heading->Color = {headingColour.r, headingColour.g, headingColour.b, alpha};
    if (NameText) NameText->Color = {1, 1, 1, alpha};
    if (Icon) Icon->Color = {1, 1, 1, alpha};
    if (Background) Background->Color = {1, 1, 1, alpha};
}

void AchievementScript::Update() {
    double now = engine::Time::RealtimeSinceStartup();
    float dt = static_cast<float>(now - lastRealtime);
    // Stored before the early return, so idle time does not pile up into one large step.
    lastRealtime = now;
    if (!showing) return;
    if (slideCounter < SlideTime) {
        slideCounter += dt;
        float z = Object().LocalPosition().z;
        glm::vec3 at = Common::Mathfx::Vector3Hermite(StartPosition, EndPosition, slideCounter / SlideTime);
        Object().SetLocalPosition({at.x, at.y, z});
    } else if (holdCounter < HoldTime) {
        holdCounter += dt;
    } else if (fadeCounter < FadeTime) {
        // Capped at FadeTime so that the sine stops at its peak and alpha does not rise again.
        fadeCounter = std::min(fadeCounter + dt, FadeTime);
        // The divisor 4 fits a FadeTime of 2: at 1 second alpha is about 0.29, at 2 seconds the
        // sine is 1 and alpha 0. A different FadeTime needs a different divisor.
        alpha = 1 - std::sin(std::numbers::pi_v<float> * fadeCounter / 4);
        UpdateTransparencies();
        if (fadeCounter >= FadeTime) ShowNextAchievement();
    }
}

}  // namespace Mox
