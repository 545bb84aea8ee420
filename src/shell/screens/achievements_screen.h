#pragma once
/// The game's own list of all 47 achievements, locked ones grey, in a window that scrolls. The
/// menu and the pause screen open it; while signed in to the game service it is also that
/// service's achievements view. Lives in the persistent set.

#include <functional>
#include <vector>

#include "engine/component.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace Mox {

class AchievementCardScript;
class MenuScroll;
class PopupDialog;

class AchievementsScreen : public engine::Component {
  public:
    /// Makes one card under the given parent.
    std::function<AchievementCardScript&(engine::SceneObject& parent)> CardTemplate;
    MenuScroll* MenuScrollScript = nullptr;
    PopupDialog* PopupScript = nullptr;
    engine::SceneObject* AchievementCardParent = nullptr;
    /// The buttons of the screen ("Achievements_Close"); the builder lists them.
    std::vector<engine::Button*> Buttons;

    void Show(bool animate);
    void Hide(bool animate);
    bool HandleBackButton();
    void ShowAllCards();
    void HideCardsOffScreen();

    const std::vector<AchievementCardScript*>& Cards() const { return AchievementCards; }

    void Awake() override;
    void Start() override;

  private:
    void OnButton(engine::Button& button);

    std::vector<AchievementCardScript*> AchievementCards;
};

}  // namespace Mox
