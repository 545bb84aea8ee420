#pragma once
/// The encyclopedia: a window with six categories (towers, resources, supports, traps, enemies,
/// items), each a scrolling list of cards that open when tapped. The 69 cards are made once and
/// refilled from the saved progress whenever a list opens. Lives in the persistent set and runs
/// on real time, so the pause screen can open it too.

#include <functional>
#include <string_view>
#include <vector>

#include "core/utils_enums.h"
#include "engine/component.h"

namespace engine {
class Button;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace Mox {

class HelpCardScript;
class MenuScroll;
class PopupDialog;

class HelpMenu : public engine::Component {
  public:
    std::function<HelpCardScript&(engine::SceneObject& parent)> Template_HelpCard;
    MenuScroll* MenuScrollScript = nullptr;
    PopupDialog* PopupScript = nullptr;
    engine::SceneObject* HelpMainMenuParent = nullptr;
    engine::SceneObject* HelpCardParent = nullptr;
    engine::TextLabel* HeaderTitle = nullptr;
    engine::SceneObject* HelpBackButton = nullptr;
    /// The window's buttons: the six categories, "Help_Back" and "Help_Close".
    std::vector<engine::Button*> Buttons;

    using CardList = std::vector<HelpCardScript*>;
    CardList TowerHelpCards, TrapHelpCards, SupportHelpCards, EnemyHelpCards, ResourceHelpCards,
        ItemHelpCards;

    void Show(bool animate);
    void Hide(bool animate);
    bool HandleBackButton();
    void ShowEnemyHelp();
    void ShowEnemyHelp(Common::Utils::EnemyType enemyType, int enemyLevel);
    void ShowMainMenu();
    void ShowHelpCards(std::string_view localiseKey, CardList& list);
    void SelectHelpCard(int index, bool forceSelect);
    void RefreshTowerCards();
    void RefreshResourceCards();
    void RefreshSupportCards();
    void RefreshTrapCards();
    void RefreshEnemyCards();
    void RefreshItemCards();
    void HideCardsOffScreen();
    void ShowAllCards();
    void HandleButtonPressedEvent(engine::Button& source);

    /// The list on show, or null at the category menu.
    const CardList* Current() const { return CurrentHelpCards; }
    /// Lays the column out again now rather than at the end of the frame.
    void LayOut();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

  private:
    void InstantiateHelpCard(int index, CardList& list);
    engine::SceneObject* GetClickedObject() const;

    CardList* CurrentHelpCards = nullptr;
    bool layingOutItems = false;
    float mouseHoldTime = 0;
    engine::SceneObject* leftMouseDownObject = nullptr;
    int JustSelectedIndex = -1;
    double lastUpdateTime = 0;
};

}  // namespace Mox
