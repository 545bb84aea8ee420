#pragma once
/// The upgrade screen of the menu: five pages of skill trees (ice, fire, lightning and earth,
/// bought with stars, and the relic tree, bought with relics). The player selects a node to read
/// its name and description in a panel that slides up from the bottom, buys it, or undoes it for
/// a full refund; undoing a node that others build on asks first and then undoes those too. The
/// screen only changes the owned nodes and the two balances in the saved progress; the battle
/// reads what they do from there.
///
/// The builder sets every reference and lists the buttons; the menu opens the screen with Show,
/// closes it on "US_Close" and asks CanAffordUpgrades for its marker.

#include <array>
#include <vector>

#include "core/utils_enums.h"
#include "engine/component.h"

namespace engine {
class Button;
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace Mox {

class MenuScroll;
class PopupDialog;
class SkillButton;
class SkillButtonGroup;
class UpgradeScreenTutorial;

class UpgradeScreen : public engine::Component {
  public:
    static constexpr int PageCount = 5;
    /// The bottom panel's height when put away: its top just below the window's lower edge,
    /// where the window's clip hides it.
    static constexpr float PanelHidden = -480;

    PopupDialog* popupScript = nullptr;
    /// "US_Close"; the menu answers it, since closing also updates its own markers.
    engine::Button* CloseButton = nullptr;
    MenuScroll* scrollScript = nullptr;
    engine::Button* backgroundButton = nullptr;
    /// The panel at the bottom; only its local height changes.
    engine::SceneObject* background = nullptr;
    UpgradeScreenTutorial* tutorial = nullptr;
    /// Ice, fire, lightning, earth and relic, by page.
    std::array<engine::Button*, PageCount> Tabs{};
    engine::SceneObject* DescriptionPanel = nullptr;
    engine::SceneObject* MultiUndoPanel = nullptr;
    /// What the bottom panel says while it holds neither.
    engine::SceneObject* PanelHint = nullptr;
    engine::Button* PurchaseSkillButton = nullptr;
    engine::Button* IncrementSkillButton = nullptr;
    engine::Button* DecrementSkillButton = nullptr;
    engine::Button* UndoSkillButton = nullptr;
    engine::Button* MultiUndoYesButton = nullptr;
    engine::Button* MultiUndoNoButton = nullptr;
    engine::TextLabel* MultiUndoTitle = nullptr;
    engine::ParticleSystem* UpgradeEffect = nullptr;
    int selectedPage = 0;
    std::array<SkillButtonGroup*, PageCount> Groups{};
    engine::TextLabel* AvailableStarsLabel = nullptr;
    engine::TextLabel* AvailableRelicsLabel = nullptr;
    engine::TextLabel* UpgradeTitle = nullptr;
    engine::TextLabel* UpgradeDescription = nullptr;
    /// Under a greyed buy button: why the node cannot be bought yet.
    engine::TextLabel* BuyBlockedLabel = nullptr;
    SkillButton* SelectedSkillButton = nullptr;
    std::vector<SkillButton*> AllSkillButtons;
    std::vector<SkillButton*> FlaggedForDeleteButtons;

    bool mouseHolding = false;
    float mouseHoldTime = 0;
    float mouseScrollDistance = 0;
    float mousePreviousY = 0;
    float mouseHoldTimeThreshold = 0.8f;

    bool testUpgradePanelPosition = false;
    bool hideUpgradePanel = true;
    float upgradePanelStartPosition = PanelHidden;
    float upgradePanelEndPosition = PanelHidden;
    float upgradePanelCounter = 0;

    /// Opens on the ice page with nothing selected.
    void Show();
    /// Closes the window; the progress is saved 0.3 s later either way.
    void Hide(bool animate);
    bool HandleBackButton();
    bool IsOpen() const;
    /// Whether any page has a node that can be bought now; the menu's upgrade marker follows it.
    bool CanAffordUpgrades();

    void SelectPage(int pageNumber);
    void RefreshAllButtons();
    void RefreshAllLines();
    void DeselectSkillButton();
    void ShowSkillDescription();
    void ResetUpgrade(bool testFirst);
    void UpdateCounters();
    void UpdateCounterPosition(float parentX, float childX);
    void PlayUpgradeEffect(engine::SceneObject& parent);
    void EnabledUpgradeButton(engine::Button& button, bool enable);
    void InstantHideUpgradePanel();
    void HideDescriptionPanel();
    void HideMultiUndoPanel();
    /// Whether the press now ending was a tap rather than a scroll or a long hold.
    bool ValidMouseClick() const;
    bool IsSkillButtonFlaggedForDelete(Common::Utils::SkillCategory category, int skillIndex) const;
    void FlagTowerUpgradesForReset(SkillButton& button);
    void FlagRelicUpgradesForReset(SkillButton& button);
    void ResetFlaggedTowerUpgrades();
    void ResetFlaggedRelicUpgrades();

    /// What a tap on each does; the buttons call them, and so may a test.
    void HandleTab(engine::Button& tab);
    void HandleSkillButton(SkillButton& node);
    void HandleBackground();
    void HandlePurchase();
    void HandleUndo();
    void HandleIncrement();
    void HandleDecrement();
    void StepIncremental(int step);
    void HandleMultiUndoYes();
    void HandleMultiUndoNo();

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void BindNodes();
    void TrackPointer();
    void MoveUpgradePanel();
    void Flag(SkillButton& button, bool relic);
    void ResetFlagged(bool relic);

    bool nodesBound = false;
};

}  // namespace Mox
