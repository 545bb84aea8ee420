#pragma once
/// The game service's leaderboards as this game shows them: the player's best on each of the
/// four boards, in a window, the asked-for board picked out. Opened from the menu and the
/// survival results while signed in.

#include <string_view>
#include <vector>

#include "engine/component.h"

namespace engine {
class Button;
class GameService;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace Mox {

class PopupDialog;

class LeaderboardsWindow : public engine::Component {
  public:
    /// The four boards, top to bottom.
    static constexpr const char* Boards[] = {"SurvivalHighScore", "EnemiesKilled", "RelicsCollected",
                                             "StarsCollected"};

    engine::GameService* Service = nullptr;
    PopupDialog* PopupScript = nullptr;
    /// Per board: its score text and the panel that is lit when that board was asked for.
    engine::TextLabel* Names[4] = {};
    engine::TextLabel* Scores[4] = {};
    engine::SpriteRenderer* Panels[4] = {};
    std::vector<engine::Button*> Buttons;

    /// Shows every board's best; highlight names one board by its key, or none.
    void Show(bool animate, std::string_view highlight = {});
    void Hide(bool animate);
    bool HandleBackButton();
    void Refresh(std::string_view highlight);

    void Awake() override;
    void Start() override;

  private:
    void OnButton(engine::Button& button);
};

}  // namespace Mox
