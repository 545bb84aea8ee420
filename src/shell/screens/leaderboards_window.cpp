/*
 * Fills four rows with the player's best scores and leaves showing and hiding to a popup dialog.
 * Awake connects the buttons and Start closes the popup without animation. Show refreshes the rows
 * before the popup appears, so it opens on current figures. One index ties a row together: label,
 * score and panel i belong to key i of Boards.
 */
#include "shell/screens/leaderboards_window.h"

#include <string>

#include "core/achievement_list.h"
#include "engine/button.h"
#include "engine/game_service.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "shell/widgets/popup_dialog.h"

namespace Mox {
namespace {

constexpr glm::vec4 Plain{1, 1, 1, 1};
constexpr glm::vec4 Picked{1.0f, 0.93f, 0.62f, 1};

}  // namespace

void LeaderboardsWindow::Awake() {
    for (auto* button : Buttons)
        button->Clicked.connect(sigc::mem_fun(*this, &LeaderboardsWindow::OnButton));
}

void LeaderboardsWindow::Start() {
    if (PopupScript) PopupScript->Hide(false);
}

void LeaderboardsWindow::Show(bool animate, std::string_view highlight) {
    Refresh(highlight);
    if (PopupScript) PopupScript->Show(animate);
}

void LeaderboardsWindow::Hide(bool animate) {
    if (PopupScript) PopupScript->Hide(animate);
}

bool LeaderboardsWindow::HandleBackButton() {
    if (!PopupScript || !PopupScript->IsActive()) return false;
    Hide(true);
    return true;
}

void LeaderboardsWindow::Refresh(std::string_view highlight) {
    const auto& boards = Common::Utils::LeaderboardList();
    for (int i = 0; i < 4; ++i) {
        // Stays empty when the key is not in the list or no service is set.
        std::optional<long long> best;
        if (auto found = boards.find(Boards[i]); found != boards.end() && Service)
            best = Service->BestScore(found->second.LeaderboardID);
        // A board the player has never posted to shows its name alone, not a zero never scored.
        if (Scores[i]) {
            Scores[i]->Object().SetActive(best.has_value());
            if (best) Scores[i]->SetText(std::to_string(*best));
        }
        if (Names[i]) {
            const glm::vec3 at = Names[i]->Object().LocalPosition();
            // A name sits at y 20 when its score is shown and at 0 when it stands alone.
            Names[i]->Object().SetLocalPosition({at.x, best ? 20.0f : 0.0f, at.z});
        }
        // An empty highlight equals none of the keys, so each panel returns to Plain and an
        // earlier pick is cleared.
        if (Panels[i]) Panels[i]->Color = highlight == Boards[i] ? Picked : Plain;
    }
}

void LeaderboardsWindow::OnButton(engine::Button& button) {
    if (button.Object().Name() == "Leaderboards_Close") Hide(true);
}

}  // namespace Mox
