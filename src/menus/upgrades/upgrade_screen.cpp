/*
 * Turns taps on tabs, nodes and panel buttons into changes of the saved upgrades and balances,
 * then redraws nodes, lines and counters. Awake connects the buttons and BindNodes the tree nodes,
 * which has to happen before a page is shown or asked for affordable nodes. The selected node
 * drives the bottom panel: handlers set a request and a hide flag, and the next Update picks the
 * height and slides there. Undoing makes two passes over one shared list, marking first and
 * refunding after, so that a question can stand between them.
 */
#include "menus/upgrades/upgrade_screen.h"

#include <algorithm>
#include <string>

#include "core/mathfx.h"
#include "core/player_save.h"
#include "core/tower_upgrades.h"
#include "core/utils_analytics.h"
#include "core/utils_progress.h"
#include "core/utils_saving.h"
#include "core/utils_state.h"
#include "core/utils_text.h"
#include "engine/button.h"
#include "engine/input.h"
#include "engine/particles.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "engine/time.h"
#include "menus/upgrades/skill_button.h"
#include "menus/upgrades/skill_button_group.h"
#include "menus/upgrades/upgrade_screen_tutorial.h"
#include "shell/services/game_audio_manager.h"
#include "shell/widgets/menu_scroll.h"
#include "shell/widgets/popup_dialog.h"

namespace Mox {
namespace {

namespace Utils = Common::Utils;
using Category = Utils::SkillCategory;
using Sound = GameAudioManager::MenuSoundEffect;

struct Page {
    const char* tab;     // the tab's object name
    const char* sprite;  // its picture; "_Active" is added for the page on show
    const char* name;    // the tree's name in analytics
};

// The order must match SkillCategory: BindNodes casts a page number to a category, and
// AnalyticsValue indexes this table by one.
constexpr std::array<Page, UpgradeScreen::PageCount> Pages{{
    {"US_IceButton", "Menu_Upgrade_Tab_Ice", "Ice"},
    {"US_FireButton", "Menu_Upgrade_Tab_Fire", "Fire"},
    {"US_LightningButton", "Menu_Upgrade_Tab_Lightning", "Lightning"},
    {"US_EarthButton", "Menu_Upgrade_Tab_Earth", "Earth"},
    {"US_RelicButton", "Menu_Upgrade_Tab_Relic", "Relic"},
}};
constexpr int FirePage = 1;
constexpr int RelicPage = 4;

// How far each page scrolls, before and after the bonus levels add their nodes.
constexpr float ElementRange = 335, ElementRangeBonus = 395;
constexpr float RelicRange = 425, RelicRangeBonus = 545;

// The upgrade panel's heights (put away: PanelHidden), open for a description of growing height.
constexpr float PanelQuestion = -175;
struct PanelStep {
    float textBelow;
    float height;
};
// Ascending, as the first match wins: a text 94 high gives -175, one of 95 gives -145, one of 130
// gives -115, and from 145 on none matches and PanelTallest applies.
constexpr PanelStep PanelSteps[] = {{95, -175}, {120, -145}, {145, -115}};
constexpr float PanelTallest = -100;
// The slide counter runs from 1 to 0, so a slide takes 1 / 5 = 0.2 seconds.
constexpr float PanelSlidePerSecond = 5;

// A press counts as a tap when it was short and hardly moved.
constexpr float TapTravel = 20;

/// Until the first relic is won, the relic tree is recalled once as each of these levels opens.
struct RelicReminder {
    int level;
    bool Common::PlayerSave::*seen;
};
// In rising level order, since Show takes the first one due.
constexpr RelicReminder RelicReminders[] = {{6, &Common::PlayerSave::SeenRelicReminder1},
                                            {11, &Common::PlayerSave::SeenRelicReminder2},
                                            {16, &Common::PlayerSave::SeenRelicReminder3}};

constexpr glm::vec4 CaptionOn{1, 1, 1, 1};
constexpr glm::vec4 CaptionOff{0.4f, 0.4f, 0.4f, 1};

Common::PlayerSave& Save() {
    return *Utils::playerSave;
}

// Gives the saved tree a node writes to, or null when the node's index lies outside the list;
// callers have to test for that before they touch a balance.
Common::TowerUpgrades* TreeOf(const SkillButton& button) {
    auto& trees = Save().TowerUpgrades;
    if (button.towerUpgradeIndex < 0 || button.towerUpgradeIndex >= static_cast<int>(trees.size()))
        return nullptr;
    return &trees[button.towerUpgradeIndex];
}

// Relic index 7 gives "Relic - 07". The definition is dereferenced unchecked, so callers pass
// nodes that have one.
std::string AnalyticsValue(const SkillButton& button) {
    const auto& definition = *button.SkillDefinition;
    return std::string(Pages[static_cast<int>(definition.SkillCategory)].name) + " - " +
           Utils::ZeroPadInt(definition.SkillIndex, 2);
}

void Activate(engine::Button* button, bool active) {
    if (button) button->Object().SetActive(active);
}

void SetX(engine::SceneObject& object, float x) {
    glm::vec3 at = object.LocalPosition();
    object.SetLocalPosition({x, at.y, at.z});
}

// Without a tutorial the step is 0, so a test against 2, 3 or 4 doubles as the null check for the
// call that follows it.
int TutorialStep(const UpgradeScreenTutorial* tutorial) {
    return tutorial ? tutorial->CurrentTutorialScreen : 0;
}

}  // namespace

void UpgradeScreen::Awake() {
    for (auto* tab : Tabs)
        if (tab) tab->Clicked.connect(sigc::mem_fun(*this, &UpgradeScreen::HandleTab));
    // Wraps a handler without arguments for a signal that passes its button, and skips buttons
    // that were not set. The handler runs on this screen, which therefore has to outlive the
    // connection.
    auto bind = [this](engine::Button* button, void (UpgradeScreen::*handler)()) {
        if (button) button->Clicked.connect([this, handler](engine::Button&) { (this->*handler)(); });
    };
    bind(PurchaseSkillButton, &UpgradeScreen::HandlePurchase);
    bind(UndoSkillButton, &UpgradeScreen::HandleUndo);
    bind(IncrementSkillButton, &UpgradeScreen::HandleIncrement);
    bind(DecrementSkillButton, &UpgradeScreen::HandleDecrement);
    bind(MultiUndoYesButton, &UpgradeScreen::HandleMultiUndoYes);
    bind(MultiUndoNoButton, &UpgradeScreen::HandleMultiUndoNo);
    bind(backgroundButton, &UpgradeScreen::HandleBackground);
}

void UpgradeScreen::Start() {
    InstantHideUpgradePanel();
    HideDescriptionPanel();
    HideMultiUndoPanel();
    BindNodes();
    UpdateCounters();
    glm::vec3 at = Object().LocalPosition();
    Object().SetLocalPosition({0, 0, at.z});
    Hide(false);
}

// The menu may ask about its marker in its first frame, before this screen's own first steps.
void UpgradeScreen::BindNodes() {
    if (nodesBound) return;
    // Start, Show and CanAffordUpgrades each call this method. A second run would connect the taps
    // again, and one tap would then be handled twice.
    nodesBound = true;
    for (int page = 0; page < PageCount; ++page)
        if (Groups[page]) Groups[page]->SetupGroup(static_cast<Category>(page));
    // Every node, page by page in index order, so that marking follows the trees' own order.
    AllSkillButtons.clear();
    for (auto* group : Groups) {
        if (!group) continue;
        for (SkillButton* node : group->SkillButtons) {
            // Leaves out the nulls SetupGroup keeps for absent nodes, so loops over
            // AllSkillButtons need no test.
            if (!node) continue;
            AllSkillButtons.push_back(node);
            if (auto* button = node->Object().GetComponent<engine::Button>())
                button->Clicked.connect([this, node](engine::Button&) { HandleSkillButton(*node); });
        }
    }
}

void UpgradeScreen::Update() {
    TrackPointer();
    MoveUpgradePanel();
    if (PanelHint) {
        const bool empty = !(DescriptionPanel && DescriptionPanel->ActiveSelf()) &&
                           !(MultiUndoPanel && MultiUndoPanel->ActiveSelf());
        if (PanelHint->ActiveSelf() != empty) PanelHint->SetActive(empty);
    }
}

// Measures a press for ValidMouseClick: the first held frame resets the figures, later ones add
// time and vertical travel, the release frame keeps them, and the first idle frame clears them.
// Sideways movement does not count.
void UpgradeScreen::TrackPointer() {
    const bool held = engine::Input::PointerHeld();
    const float height = static_cast<float>(engine::Screen::Height()) - engine::Input::PointerPosition().y;
    if (held && !mouseHolding) {
        mouseHolding = true;
        mousePreviousY = height;
        mouseScrollDistance = 0;
        mouseHoldTime = 0;
    } else if (held) {
        mouseHoldTime += engine::Time::DeltaTime();
        mouseScrollDistance += mousePreviousY - height;
        mousePreviousY = height;
    } else if (mouseHolding) {
        // The release's taps still read the gesture.
        mouseHolding = false;
    } else {
        mouseScrollDistance = 0;
        mouseHoldTime = 0;
    }
}

// The limits on travel are exclusive: 19 either way is a tap, 20 is not, while a hold of exactly
// the threshold still is. With no press on record both figures are 0, so a handler called directly
// passes.
bool UpgradeScreen::ValidMouseClick() const {
    return mouseHoldTime <= mouseHoldTimeThreshold && mouseScrollDistance > -TapTravel &&
           mouseScrollDistance < TapTravel;
}

// Handles a pending request to choose a height, then advances the slide. Waiting for this step
// lets handlers set the flags and the text in either order before the text is measured.
void UpgradeScreen::MoveUpgradePanel() {
    if (testUpgradePanelPosition) {
        testUpgradePanelPosition = false;
        float target = PanelTallest;
        if (hideUpgradePanel) {
            target = PanelHidden;
        } else if (MultiUndoPanel && MultiUndoPanel->ActiveSelf()) {
            target = PanelQuestion;
        } else if (UpgradeDescription) {
            glm::vec2 low, high;
            UpgradeDescription->Bounds(low, high);
            const float text = high.y - low.y;
            for (const PanelStep& step : PanelSteps) {
                if (text < step.textBelow) {
                    target = step.height;
                    break;
                }
            }
        }
        // The old target becomes the start: with -480 before and -145 now, the slide runs from one
        // to the other. An equal target starts no new slide.
        upgradePanelStartPosition = upgradePanelEndPosition;
        if (target != upgradePanelEndPosition) upgradePanelCounter = 1;
        upgradePanelEndPosition = target;
    }
    if (upgradePanelCounter <= 0 || !background) return;
    // Clamped at 0, so a long frame ends the slide instead of overshooting: a frame of 0.02 s
    // takes off 0.1, one of 0.3 s would take off 1.5.
    upgradePanelCounter =
        std::max(0.0f, upgradePanelCounter - PanelSlidePerSecond * engine::Time::DeltaTime());
    glm::vec3 at = background->LocalPosition();
    // The target is passed first because the counter falls: 1 stands for the start of the slide
    // and 0 for its end.
    const float y =
        Common::Mathfx::Hermite(upgradePanelEndPosition, upgradePanelStartPosition, upgradePanelCounter);
    background->SetLocalPosition({at.x, y, at.z});
}

// Resets the view before choosing a message: nodes bound, page 0, fresh node looks, then the bonus
// parts. A visit starts the walk-through or a relic reminder, not both.
void UpgradeScreen::Show() {
    BindNodes();
    SelectPage(0);
    RefreshAllButtons();
    for (auto* group : Groups)
        if (group) group->UpdateUnlockableUpgrades();

    auto& save = Save();
    // The walk-through includes a purchase, so it waits until there is a star. Scrolling is locked
    // meanwhile; HandlePurchase or the back key releases it.
    if (!save.CompletedUpgradeScreenTutorial && save.AvailableStars >= 1) {
        if (tutorial) tutorial->ShowMessage1();
        if (scrollScript) scrollScript->SetLocked(true);
    } else if (save.TotalRelics != 0) {
        if (tutorial) tutorial->Hide();
    } else {
        // At most one reminder shows per visit: with levels 6 and 11 both open and neither seen,
        // this visit marks 6 and a later one can mark 11.
        bool* due = nullptr;
        for (const RelicReminder& reminder : RelicReminders) {
            if (save.LevelData[reminder.level].Unlocked && !(save.*reminder.seen)) {
                due = &(save.*reminder.seen);
                break;
            }
        }
        if (due) {
            *due = true;
            // Also counts as the relic introduction, so that HandleTab does not show its own
            // message afterwards.
            save.SeenRelicUpgrades = true;
            if (tutorial) tutorial->ShowRelicTipMessage();
        } else if (tutorial) {
            tutorial->Hide();
        }
    }
    if (popupScript) popupScript->Show(true);
}

// Leaves the selection and the undo marks as they are; the next Show clears them through
// SelectPage.
void UpgradeScreen::Hide(bool animate) {
    if (popupScript) popupScript->Hide(animate);
    StartRoutine(Utils::Save(0.3f));
}

bool UpgradeScreen::IsOpen() const {
    return popupScript && popupScript->IsActive();
}

bool UpgradeScreen::HandleBackButton() {
    if (!IsOpen()) return false;
    // The back key leaves even in the middle of the walk-through, which belongs to this screen:
    // left standing, its message and blocker would cover the menu with nothing to tap.
    // Unfinished, it starts again at the next visit.
    if (tutorial) tutorial->Hide();
    if (scrollScript) scrollScript->SetLocked(false);
    Hide(true);
    return true;
}

// May run before Start, hence the bind: unbound groups have empty lists, and the answer would be
// no.
bool UpgradeScreen::CanAffordUpgrades() {
    BindNodes();
    for (const auto* group : Groups)
        if (group && group->HasUpgradeAvailableToPurchase()) return true;
    return false;
}

// Shows one page and drops the selection, as the selected node may sit on a page that is now
// hidden.
void UpgradeScreen::SelectPage(int pageNumber) {
    selectedPage = pageNumber;
    if (scrollScript) {
        const bool bonus = Utils::BonusChapter1Unlocked();
        const bool relic = pageNumber == RelicPage;
        scrollScript->SetMaxRange(relic ? (bonus ? RelicRangeBonus : RelicRange)
                                        : (bonus ? ElementRangeBonus : ElementRange));
        scrollScript->Reset();
    }
    for (int page = 0; page < PageCount; ++page) {
        if (auto* tab = Tabs[page])
            if (auto* look = tab->Object().GetComponent<engine::SpriteRenderer>())
                look->SetSprite(std::string(Pages[page].sprite) + (page == pageNumber ? "_Active" : ""));
        if (Groups[page]) Groups[page]->Object().SetActive(page == pageNumber);
    }
    UpdateCounters();
    DeselectSkillButton();
    // Has to follow DeselectSkillButton, which asks for a slide: this cancels that request and
    // puts the panel away at once.
    InstantHideUpgradePanel();
}

void UpgradeScreen::HandleTab(engine::Button& tab) {
    if (!ValidMouseClick()) return;
    const std::string& name = tab.Object().Name();
    int page = -1;
    for (int i = 0; i < PageCount; ++i)
        if (name == Pages[i].tab) page = i;
    if (page < 0) return;
    PlayMenuEffect(Sound::ButtonSmall);
    SelectPage(page);
    if (page == FirePage && TutorialStep(tutorial) == 2) tutorial->ShowMessage3();
    // Waits for step 0, so the relic message cannot cut into a walk-through step.
    if (page == RelicPage && !Save().SeenRelicUpgrades && TutorialStep(tutorial) == 0) {
        Save().SeenRelicUpgrades = true;
        if (tutorial) tutorial->ShowRelicMessage();
    }
}

void UpgradeScreen::HandleBackground() {
    if (!ValidMouseClick()) return;
    PlayMenuEffect(Sound::WindowClose);
    DeselectSkillButton();
}

void UpgradeScreen::HandleSkillButton(SkillButton& node) {
    if (!ValidMouseClick()) return;
    PlayMenuEffect(Sound::WindowOpen);
    // While the walk-through points at the first node, only that node answers.
    if (TutorialStep(tutorial) == 3) {
        if (node.SkillIndex() != 0) return;
        tutorial->ShowMessage4();
    }
    if (SelectedSkillButton) SelectedSkillButton->SetSelected(false);
    SelectedSkillButton = &node;
    node.SetSelected(true);
    // Drops the marks of an undo question left open for the previous node; they would otherwise be
    // counted with the next undo.
    HideMultiUndoPanel();
    ShowSkillDescription();
    if (scrollScript) {
        const float y = node.Object().LocalPosition().y;
        scrollScript->QuickScrollToShowRange(y - 270, y - 355);
    }
}

// Does nothing without a selection, so a repeated call asks for no second slide. Otherwise the
// panel slides away, and HideMultiUndoPanel removes the marks of an unanswered undo.
void UpgradeScreen::DeselectSkillButton() {
    if (!SelectedSkillButton) return;
    testUpgradePanelPosition = true;
    hideUpgradePanel = true;
    SelectedSkillButton->SetSelected(false);
    SelectedSkillButton = nullptr;
    HideDescriptionPanel();
    HideMultiUndoPanel();
}

// Fills the panel for the selected node and shows the buttons that apply. A normal node offers buy
// or undo; an incremental one may offer both steps, one or neither.
void UpgradeScreen::ShowSkillDescription() {
    if (!SelectedSkillButton || !SelectedSkillButton->SkillDefinition) return;
    SkillButton& node = *SelectedSkillButton;
    testUpgradePanelPosition = true;
    hideUpgradePanel = false;
    if (DescriptionPanel) DescriptionPanel->SetActive(true);
    for (auto* button : {PurchaseSkillButton, UndoSkillButton, IncrementSkillButton, DecrementSkillButton})
        Activate(button, false);
    const std::string& key = node.SkillDefinition->SkillLocaliseKey;
    if (UpgradeTitle) UpgradeTitle->SetTerm(key + "_Name");
    if (UpgradeDescription) UpgradeDescription->SetTerm(key + "_Desc");
    const bool canBuy = !node.Locked() && node.Affordable();
    // Ownership is tested too: an owned node may fail canBuy, yet has nothing to explain.
    const bool blocked = !node.SkillDefinition->Incremental && !node.Purchased() && !canBuy;
    if (BuyBlockedLabel) {
        BuyBlockedLabel->Object().SetActive(blocked);
        // A missing earlier node is named first: with it bought the balance may well suffice.
        if (blocked)
            BuyBlockedLabel->SetTerm(node.Locked()  ? "Upgrade/NeedsPrevious"
                                     : node.isSkull ? "Upgrade/NeedsRelics"
                                                    : "Upgrade/NeedsStars");
    }
    if (!node.SkillDefinition->Incremental) {
        if (!node.Purchased()) {
            Activate(PurchaseSkillButton, true);
            if (PurchaseSkillButton) EnabledUpgradeButton(*PurchaseSkillButton, canBuy);
        } else {
            Activate(UndoSkillButton, true);
        }
    } else {
        Activate(IncrementSkillButton, canBuy);
        Activate(DecrementSkillButton, node.Purchased());
    }
}

void UpgradeScreen::EnabledUpgradeButton(engine::Button& button, bool enable) {
    button.Interactable = enable;
    if (auto* face = button.Object().GetComponent<engine::SpriteRenderer>()) {
        face->SetSprite(enable ? "Menu_Button_Green" : "Menu_Button_Grey");
        button.PressedSprite = enable ? "Menu_Button_Green_Pressed" : "Menu_Button_Grey_Pressed";
    }
    if (auto* caption = button.Object().GetComponentInChildren<engine::TextLabel>(true))
        caption->Color = enable ? CaptionOn : CaptionOff;
}

// Takes the price and records the ownership together, then redraws. With 7 stars, a node costing 3
// leaves 4.
void UpgradeScreen::HandlePurchase() {
    SkillButton* node = SelectedSkillButton;
    // A locked node is refused here too, not only by its greyed button.
    if (!node || !node->SkillDefinition || !node->Affordable() || node->Purchased() || node->Locked()) return;
    auto& save = Save();
    const auto& definition = *node->SkillDefinition;
    const bool relic = node->isSkull;
    if (relic) {
        save.AvailableRelics -= definition.SkillCost;
        save.SetRelicUpgradeByIndex(definition.SkillIndex, true);
    } else if (auto* tree = TreeOf(*node)) {
        // The tree is looked up before the stars are taken, so a node without one costs nothing.
        save.AvailableStars -= definition.SkillCost;
        tree->SetByIndex(definition.SkillIndex, true);
    } else {
        return;
    }
    PlayUpgradeEffect(node->Object());
    PlayMenuEffect(Sound::Upgrade);
    RefreshAllButtons();
    UpdateCounters();
    Utils::LogEvent("Upgrade Actions", "Skill Purchased", AnalyticsValue(*node), false, true);
    DeselectSkillButton();
    // A star purchase at step 4 completes the walk-through: the flag keeps Show from starting it
    // again, and it is saved at once instead of at closing.
    if (!relic && TutorialStep(tutorial) == 4) {
        save.CompletedUpgradeScreenTutorial = true;
        tutorial->ShowMessage5();
        if (scrollScript) scrollScript->SetLocked(false);
        Utils::Save();
    }
}

// One effect object is shared and moved under the bought node. The local position is set after the
// new parent, to which it is relative.
void UpgradeScreen::PlayUpgradeEffect(engine::SceneObject& parent) {
    if (!UpgradeEffect) return;
    auto& effect = UpgradeEffect->Object();
    effect.SetParent(&parent);
    // Just in front of the node; any further and it would show through the windows above it.
    effect.SetLocalPosition({0, 0, -0.01f});
    effect.SetActive(true);
    UpgradeEffect->Play();
}

void UpgradeScreen::HandleUndo() {
    PlayMenuEffect(Sound::Button);
    ResetUpgrade(true);
}

// Marks the selected node with its dependants and either undoes them or asks. With testFirst a
// lone node is undone at once and a larger set waits for an answer. Without it, as from
// HandleMultiUndoYes, the earlier marks are still there; Flag skips marked nodes, so the list
// gains no duplicates.
void UpgradeScreen::ResetUpgrade(bool testFirst) {
    SkillButton* node = SelectedSkillButton;
    if (!node || !node->SkillDefinition) return;
    const bool relic = node->isSkull;
    if (relic)
        FlagRelicUpgradesForReset(*node);
    else
        FlagTowerUpgradesForReset(*node);
    if (!testFirst || FlaggedForDeleteButtons.size() == 1) {
        if (relic)
            ResetFlaggedRelicUpgrades();
        else
            ResetFlaggedTowerUpgrades();
        PlayMenuEffect(Sound::WindowClose);
    }
    // The list is empty after an undo, and also when the node was not owned and nothing was
    // marked.
    if (FlaggedForDeleteButtons.empty()) {
        DeselectSkillButton();
    } else {
        // Others build on this node: ask before undoing them all.
        HideDescriptionPanel();
        if (MultiUndoPanel) MultiUndoPanel->SetActive(true);
        // The count includes the selected node: with two dependants it says 3.
        if (MultiUndoTitle)
            MultiUndoTitle->SetTerm("Label/UndoMultipleUpgrades",
                                    {{"[X]", std::to_string(FlaggedForDeleteButtons.size())}});
        testUpgradePanelPosition = true;
        hideUpgradePanel = false;
    }
    RefreshAllButtons();
    UpdateCounters();
}

// Needs the category as well as the index, because indexes start at 0 on each page. An index
// without a node counts as unmarked.
bool UpgradeScreen::IsSkillButtonFlaggedForDelete(Category category, int skillIndex) const {
    for (const SkillButton* node : AllSkillButtons)
        if (node->SkillDefinition && node->SkillDefinition->SkillCategory == category &&
            node->SkillIndex() == skillIndex)
            return node->FlaggedForDelete();
    return false;
}

void UpgradeScreen::FlagTowerUpgradesForReset(SkillButton& button) {
    Flag(button, false);
}

void UpgradeScreen::FlagRelicUpgradesForReset(SkillButton& button) {
    Flag(button, true);
}

// Marks the owned nodes that would be left with nothing to build on, deepest first, and the node
// itself last. A node with two prerequisites stays while its other one is owned and unmarked.
void UpgradeScreen::Flag(SkillButton& button, bool relic) {
    if (!button.SkillDefinition || !button.Purchased()) return;
    const Category category = button.SkillDefinition->SkillCategory;
    const int index = button.SkillIndex();
    // True when a prerequisite no longer holds a node up: there is none (-1), it is not owned, or
    // it is marked.
    auto gone = [&](int prerequisite) {
        if (prerequisite == -1) return true;
        const bool owned = relic ? Save().GetRelicUpgradeByIndex(prerequisite)
                                 : TreeOf(button) && TreeOf(button)->GetByIndex(prerequisite);
        return !owned || IsSkillButtonFlaggedForDelete(category, prerequisite);
    };
    for (SkillButton* other : AllSkillButtons) {
        if (!other->SkillDefinition || other->SkillDefinition->SkillCategory != category) continue;
        // Skipping marked nodes keeps the list free of duplicates and ends the recursion even
        // where prerequisites form a loop.
        if (!other->Purchased() || other->FlaggedForDelete()) continue;
        const int first = other->SkillDefinition->SkillPrerequisite1;
        const int second = other->SkillDefinition->SkillPrerequisite2;
        // Say 1 and 2 build on 0, and 3 builds on 1 or 2. From 0, node 1 is marked first and 3
        // stays because 2 still holds it; then 2 is marked, its recursion finds 1 marked too and
        // takes 3. The list becomes 1, 2, 3, 0.
        const bool dependant = (first == index && gone(second)) || (second == index && gone(first));
        if (!dependant) continue;
        // Marked before the recursion, whose tests read the marks.
        other->SetFlaggedForDelete(true);
        FlaggedForDeleteButtons.push_back(other);
        Flag(*other, relic);
    }
    // A recursive call arrives with its node already marked, so this applies to the node the undo
    // started from.
    if (!button.FlaggedForDelete()) {
        button.SetFlaggedForDelete(true);
        FlaggedForDeleteButtons.push_back(&button);
    }
}

void UpgradeScreen::ResetFlaggedTowerUpgrades() {
    ResetFlagged(false);
}

void UpgradeScreen::ResetFlaggedRelicUpgrades() {
    ResetFlagged(true);
}

// Empties the list from its end, so the node the undo started from goes first. Costs go back in
// full to the balance they came from: marked nodes costing 1, 2 and 2 stars return 5.
void UpgradeScreen::ResetFlagged(bool relic) {
    auto& save = Save();
    while (!FlaggedForDeleteButtons.empty()) {
        SkillButton* node = FlaggedForDeleteButtons.back();
        const auto& definition = *node->SkillDefinition;
        if (relic) {
            save.SetRelicUpgradeByIndex(definition.SkillIndex, false);
            save.AvailableRelics += definition.SkillCost;
        } else if (auto* tree = TreeOf(*node)) {
            tree->SetByIndex(definition.SkillIndex, false);
            save.AvailableStars += definition.SkillCost;
        }
        Utils::LogEvent("Upgrade Actions", "Skill Undo", AnalyticsValue(*node), false, true);
        node->SetFlaggedForDelete(false);
        FlaggedForDeleteButtons.pop_back();
    }
}

void UpgradeScreen::HandleMultiUndoYes() {
    PlayMenuEffect(Sound::Button);
    ResetUpgrade(false);
    DeselectSkillButton();
}

void UpgradeScreen::HandleMultiUndoNo() {
    PlayMenuEffect(Sound::Button);
    // Removes the marks but keeps the node selected, so that its description can come back.
    HideMultiUndoPanel();
    ShowSkillDescription();
}

void UpgradeScreen::HandleIncrement() {
    StepIncremental(1);
}

void UpgradeScreen::HandleDecrement() {
    StepIncremental(-1);
}

// An incremental node is bought a point at a time: up while the stars last, down while any
// point is owned.
void UpgradeScreen::StepIncremental(int step) {
    SkillButton* node = SelectedSkillButton;
    if (!node || !node->SkillDefinition || !node->SkillDefinition->Incremental) return;
    if (!(step > 0 ? node->Affordable() : node->Purchased())) return;
    auto* tree = TreeOf(*node);
    if (!tree) return;
    PlayMenuEffect(Sound::Button);
    // The sign of step covers both ways: at cost 2, a step up takes 2 stars and a step down
    // returns 2.
    Save().AvailableStars -= step * node->SkillDefinition->SkillCost;
    tree->UnlockDamageBonus1 += step;
    RefreshAllButtons();
    UpdateCounters();
}

// Nodes before lines, as a line takes its colour from the state of its end nodes.
void UpgradeScreen::RefreshAllButtons() {
    for (SkillButton* node : AllSkillButtons)
        node->RefreshButton();
    RefreshAllLines();
}

void UpgradeScreen::RefreshAllLines() {
    for (auto* group : Groups)
        if (group) group->UpdateLines();
}

void UpgradeScreen::UpdateCounters() {
    const std::string stars = std::to_string(Save().AvailableStars);
    const std::string relics = std::to_string(Save().AvailableRelics);
    if (AvailableStarsLabel) AvailableStarsLabel->SetText(stars);
    if (AvailableRelicsLabel) AvailableRelicsLabel->SetText(relics);
    // The longer number decides for both labels, which keeps them alike: 120 stars and 7 relics
    // use the three-digit layout for each.
    if (stars.size() >= 3 || relics.size() >= 3)
        UpdateCounterPosition(20, -18);
    else if (stars.size() == 2 || relics.size() == 2)
        UpdateCounterPosition(15, -18);
    else
        UpdateCounterPosition(13, -22);
}

void UpgradeScreen::UpdateCounterPosition(float parentX, float childX) {
    for (auto* label : {AvailableStarsLabel, AvailableRelicsLabel}) {
        if (!label) continue;
        SetX(label->Object(), childX);
        if (auto* parent = label->Object().Parent()) SetX(*parent, parentX);
    }
}

// Skips the slide: drops a pending request and sets both ends of the slide to PanelHidden, so that
// the next opening starts from there.
void UpgradeScreen::InstantHideUpgradePanel() {
    testUpgradePanelPosition = false;
    hideUpgradePanel = true;
    upgradePanelStartPosition = upgradePanelEndPosition = PanelHidden;
    upgradePanelCounter = 0;
    if (!background) return;
    glm::vec3 at = background->LocalPosition();
    background->SetLocalPosition({at.x, PanelHidden, at.z});
}

void UpgradeScreen::HideDescriptionPanel() {
    if (DescriptionPanel) DescriptionPanel->SetActive(false);
    for (auto* button : {PurchaseSkillButton, UndoSkillButton, IncrementSkillButton, DecrementSkillButton})
        Activate(button, false);
}

// Cancels an undo by unmarking its nodes, then recolours the lines to match. ResetUpgrade hides
// just the description while it asks, since this would take the marks away.
void UpgradeScreen::HideMultiUndoPanel() {
    while (!FlaggedForDeleteButtons.empty()) {
        FlaggedForDeleteButtons.back()->SetFlaggedForDelete(false);
        FlaggedForDeleteButtons.pop_back();
    }
    RefreshAllLines();
    if (MultiUndoPanel) MultiUndoPanel->SetActive(false);
}

}  // namespace Mox
