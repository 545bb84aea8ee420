/*
 * Builds every card once at start-up, hidden, then shows one category's list at a time and turns
 * taps into opened or closed cards. A category button opens its list and refills its cards, and
 * the layout waits for LateUpdate so that it measures the refilled cards. CurrentHelpCards ties
 * the parts together: the back button, tap handling and layout all work on the list it points to,
 * and it is null at the category menu. Taps are recognised in Update by pressing and releasing on
 * the same object, whose name carries the card's position in the list.
 */
#include "shell/screens/help_menu.h"

#include <charconv>
#include <string>

#include "core/game_state.h"
#include "core/utils_analytics.h"
#include "core/utils_persistent.h"
#include "core/utils_state.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/input.h"
#include "engine/scene_object.h"
#include "engine/text_label.h"
#include "engine/time.h"
#include "shell/screens/encyclopedia_entries.h"
#include "shell/screens/help_card_script.h"
#include "shell/services/game_audio_manager.h"
#include "shell/widgets/menu_scroll.h"
#include "shell/widgets/popup_dialog.h"

namespace Mox {
namespace {

namespace Utils = Common::Utils;
namespace E = Encyclopedia;
using Sound = GameAudioManager::MenuSoundEffect;

// Height of the column that fits in the window, in the same units as the card heights. LayOut
// subtracts it from the total to get how far the list can scroll.
constexpr float VisibleColumn = 325;
// Seconds of real time. A press held this long or longer no longer counts as a tap.
constexpr float LongPress = 0.5f;
constexpr const char* CardPrefix = "HelpCard_";

}  // namespace

// A card's position in its list equals its entry's position in the matching table, and the refresh
// methods rely on that to pair the two.
void HelpMenu::Awake() {
    for (std::size_t i = 0; i < E::Towers.size(); ++i)
        InstantiateHelpCard(static_cast<int>(i), TowerHelpCards);
    for (std::size_t i = 0; i < E::Resources.size(); ++i)
        InstantiateHelpCard(static_cast<int>(i), ResourceHelpCards);
    for (std::size_t i = 0; i < E::Supports.size(); ++i)
        InstantiateHelpCard(static_cast<int>(i), SupportHelpCards);
    for (std::size_t i = 0; i < E::Traps.size(); ++i)
        InstantiateHelpCard(static_cast<int>(i), TrapHelpCards);
    for (std::size_t i = 0; i < E::Enemies.size(); ++i)
        InstantiateHelpCard(static_cast<int>(i), EnemyHelpCards);
    for (int i = 0; i < E::ItemCount; ++i)
        InstantiateHelpCard(i, ItemHelpCards);
    for (auto* button : Buttons)
        button->Clicked.connect(sigc::mem_fun(*this, &HelpMenu::HandleButtonPressedEvent));
    // Runs after the lists are filled, because only then is the last card known. A list stays
    // empty when the template or the parent is not set, so back() needs the check.
    for (CardList* list : {&ResourceHelpCards, &TowerHelpCards, &SupportHelpCards, &TrapHelpCards,
                           &EnemyHelpCards, &ItemHelpCards})
        if (!list->empty()) list->back()->SetAsLastItem();
}

void HelpMenu::Start() {
    const glm::vec3 at = Object().LocalPosition();
    Object().SetLocalPosition({0, at.y, at.z});
    lastUpdateTime = engine::Time::RealtimeSinceStartup();
    if (PopupScript) PopupScript->Hide(false);
}

void HelpMenu::InstantiateHelpCard(int index, CardList& list) {
    if (!Template_HelpCard || !HelpCardParent) return;
    HelpCardScript& card = Template_HelpCard(*HelpCardParent);
    // The same name occurs once per category, so the number only means something together with
    // CurrentHelpCards.
    card.Object().SetName(CardPrefix + std::to_string(index));
    card.Object().SetActive(false);
    list.push_back(&card);
}

// Showing ---------------------------------------------------------------------------------------

void HelpMenu::Show(bool animate) {
    Object().SetActive(true);
    if (PopupScript) PopupScript->Show(animate);
    ShowMainMenu();
}

// Leaves CurrentHelpCards as it is; the next Show goes through ShowMainMenu, which closes the
// list.
void HelpMenu::Hide(bool animate) {
    if (PopupScript) PopupScript->Hide(animate);
    if (animate) HideCardsOffScreen();
}

// Goes back one level per press, from a card list to the categories and from there to a closed
// window. Returns false when the window is not open, so the caller can tell that the press was not
// used.
bool HelpMenu::HandleBackButton() {
    if (!PopupScript || !PopupScript->IsActive()) return false;
    if (HelpCardParent && HelpCardParent->ActiveSelf())
        ShowMainMenu();
    else
        Hide(true);
    return true;
}

void HelpMenu::ShowMainMenu() {
    if (HeaderTitle) HeaderTitle->SetTerm("Label/Encyclopedia");
    if (CurrentHelpCards) {
        // Cards are collapsed without animation before they are hidden, so the list does not
        // reopen with a card left expanded.
        for (auto* card : *CurrentHelpCards) {
            card->Select(false, false);
            card->Hide();
        }
        CurrentHelpCards = nullptr;
    }
    JustSelectedIndex = -1;  // a card tapped in the list just closed has nothing left to scroll to
    if (HelpCardParent) HelpCardParent->SetActive(false);
    if (HelpMainMenuParent) HelpMainMenuParent->SetActive(true);
    if (HelpBackButton) HelpBackButton->SetActive(false);
}

// Keeps a pointer to the list, so it must be one that outlives the call, such as the member lists.
// Only requests a layout, which leaves callers time to refill the cards first.
void HelpMenu::ShowHelpCards(std::string_view localiseKey, CardList& list) {
    if (MenuScrollScript) MenuScrollScript->Reset();
    if (HeaderTitle) HeaderTitle->SetTerm(localiseKey);
    if (HelpBackButton) HelpBackButton->SetActive(true);
    CurrentHelpCards = &list;
    for (auto* card : list)
        card->Show();
    if (HelpCardParent) HelpCardParent->SetActive(true);
    if (HelpMainMenuParent) HelpMainMenuParent->SetActive(false);
    Object().SetActive(true);
    layingOutItems = true;
}

void HelpMenu::ShowEnemyHelp() {
    if (Utils::gameState)
        ShowEnemyHelp(Utils::gameState->NewlySeenEnemy, Utils::gameState->NewlySeenEnemyLevel);
}

// The list must be opened first, since SelectHelpCard works on CurrentHelpCards, and refilled
// before the search compares kind and level. Without a match the list stays open with no card
// selected.
void HelpMenu::ShowEnemyHelp(Utils::EnemyType enemyType, int enemyLevel) {
    ShowHelpCards("Label/Enemies", EnemyHelpCards);
    RefreshEnemyCards();
    for (auto* card : EnemyHelpCards) {
        if (card->EnemyType == enemyType && card->EnemyLevel == enemyLevel) {
            SelectHelpCard(card->Index, true);
            return;
        }
    }
}

// Filling ---------------------------------------------------------------------------------------

void HelpMenu::RefreshTowerCards() {
    for (std::size_t i = 0; i < TowerHelpCards.size(); ++i)
        TowerHelpCards[i]->Setup(static_cast<int>(i), E::Towers[i].type);
}

void HelpMenu::RefreshResourceCards() {
    for (std::size_t i = 0; i < ResourceHelpCards.size(); ++i)
        ResourceHelpCards[i]->Setup(static_cast<int>(i), E::Resources[i].type);
}

void HelpMenu::RefreshSupportCards() {
    for (std::size_t i = 0; i < SupportHelpCards.size(); ++i)
        SupportHelpCards[i]->Setup(static_cast<int>(i), E::Supports[i].type);
}

void HelpMenu::RefreshTrapCards() {
    for (std::size_t i = 0; i < TrapHelpCards.size(); ++i)
        TrapHelpCards[i]->Setup(static_cast<int>(i), E::Traps[i].type);
}

void HelpMenu::RefreshEnemyCards() {
    for (std::size_t i = 0; i < EnemyHelpCards.size(); ++i)
        EnemyHelpCards[i]->Setup(static_cast<int>(i), E::Enemies[i].type, E::Enemies[i].level, false);
}

void HelpMenu::RefreshItemCards() {
    // The item kinds 1 to 5 show the five entries of the item table.
    for (std::size_t i = 0; i < ItemHelpCards.size(); ++i)
        ItemHelpCards[i]->Setup(static_cast<int>(i), static_cast<Utils::ItemType>(i + 1));
}

void HelpMenu::HideCardsOffScreen() {
    if (CurrentHelpCards)
        for (auto* card : *CurrentHelpCards)
            card->HideIfOffScreen();
}

void HelpMenu::ShowAllCards() {
    if (CurrentHelpCards)
        for (auto* card : *CurrentHelpCards)
            card->Show();
}

// Taps ------------------------------------------------------------------------------------------

void HelpMenu::HandleButtonPressedEvent(engine::Button& source) {
    struct Category {
        const char* button;
        const char* header;
        CardList HelpMenu::*list;
        void (HelpMenu::*refresh)();
        const char* page;
    };
    // Each row ties a button's object name to its header, list, refresh method and analytics page.
    // A new category needs a row here as well as its button in Buttons.
    static constexpr Category Categories[] = {
        {"Help_Towers", "Label/Defense_Towers", &HelpMenu::TowerHelpCards, &HelpMenu::RefreshTowerCards,
         "Defense Towers"},
        {"Help_Resources", "Label/Resources", &HelpMenu::ResourceHelpCards, &HelpMenu::RefreshResourceCards,
         "Resources"},
        {"Help_Support", "Label/Support_Towers", &HelpMenu::SupportHelpCards, &HelpMenu::RefreshSupportCards,
         "Support Towers"},
        {"Help_Traps", "Label/Traps", &HelpMenu::TrapHelpCards, &HelpMenu::RefreshTrapCards, "Traps"},
        {"Help_Enemies", "Label/Enemies", &HelpMenu::EnemyHelpCards, &HelpMenu::RefreshEnemyCards, "Enemies"},
        {"Help_Items", "Label/Items", &HelpMenu::ItemHelpCards, &HelpMenu::RefreshItemCards, "Items"},
    };
    const std::string& name = source.Object().Name();
    for (const auto& category : Categories) {
        if (name != category.button) continue;
        PlayMenuEffect(Sound::Button);
        ShowHelpCards(category.header, this->*category.list);
        (this->*category.refresh)();
        Utils::LogEvent("Encyclopedia Details", "Page", category.page, false, true);
        return;
    }
    if (name == "Help_Back") {
        PlayMenuEffect(Sound::ButtonSmall);
        ShowMainMenu();
    } else if (name == "Help_Close") {
        Hide(true);
    }
}

// Returns null when there is no camera or when nothing on the clickable layer lies under the
// pointer.
engine::SceneObject* HelpMenu::GetClickedObject() const {
    if (!Utils::mainCamera) return nullptr;
    const unsigned mask = engine::Layers::Mask(engine::Layers::Get("ClickableObject"));
    engine::Collider* hit = engine::Physics::Pick(*Utils::mainCamera, engine::Input::PointerPosition(), mask);
    return hit ? &hit->Object() : nullptr;
}

// A tap toggles the card, while forceSelect opens it even if it is already selected. A card with
// HasSeen false plays the opening sound but stays shut.
void HelpMenu::SelectHelpCard(int index, bool forceSelect) {
    if (!CurrentHelpCards || index < 0 || index >= static_cast<int>(CurrentHelpCards->size())) return;
    HelpCardScript& card = *(*CurrentHelpCards)[index];
    if (!forceSelect && card.Selected) {
        PlayMenuEffect(Sound::WindowClose);
        card.Select(false, true);
    } else {
        PlayMenuEffect(Sound::WindowOpen);
        if (card.HasSeen) {
            card.Selected = true;
            // A card already at full height has nothing to grow. Otherwise UpdatingHeight also
            // makes LayOut run again each frame, so the cards below move along with it.
            if (card.Height != card.ExpandedHeight) {
                card.UpdatingHeight = true;
                card.GrowCounter = 0;
            }
        }
    }
    JustSelectedIndex = index;
    layingOutItems = true;
}

void HelpMenu::Update() {
    const double now = engine::Time::RealtimeSinceStartup();
    if (engine::Input::PointerPressed()) {
        mouseHoldTime = 0;
        if (!leftMouseDownObject) leftMouseDownObject = GetClickedObject();
    } else if (engine::Input::PointerReleased()) {
        const bool dragged = MenuScrollScript && MenuScrollScript->UserIsScrolling;
        // A tap needs all of these: no scrolling, a short hold, and a release over the object
        // first pressed. Held for 0.3 seconds it counts, for 0.6 it does not.
        if (!dragged && mouseHoldTime < LongPress && leftMouseDownObject &&
            GetClickedObject() == leftMouseDownObject) {
            const std::string& name = leftMouseDownObject->Name();
            if (name.rfind(CardPrefix, 0) == 0) {
                int index = 0;
                const char* first = name.data() + std::char_traits<char>::length(CardPrefix);
                const char* last = name.data() + name.size();
                auto [end, error] = std::from_chars(first, last, index);
                // The whole rest of the name must be a number: "HelpCard_12" selects card 12,
                // while "HelpCard_" and "HelpCard_3x" are ignored.
                if (error == std::errc() && end == last) SelectHelpCard(index, false);
            }
        }
        leftMouseDownObject = nullptr;
        // A negative value stops the hold timer until the next press.
        mouseHoldTime = -1;
    } else if (mouseHoldTime >= 0) {
        mouseHoldTime += static_cast<float>(now - lastUpdateTime);
    }
    lastUpdateTime = now;
}

void HelpMenu::LateUpdate() {
    if (layingOutItems && CurrentHelpCards) LayOut();
}

void HelpMenu::LayOut() {
    if (!CurrentHelpCards) return;
    // Cleared before the loop, because any card still changing height sets it again for the next
    // frame.
    layingOutItems = false;
    float y = 0;
    for (auto* card : *CurrentHelpCards) {
        // Cards stack downwards from zero. Heights of 130, 180 and 130 put them at 0, -130 and
        // -310, for a total of 440 and a scroll range of 440 - 325 = 115.
        card->Object().SetLocalPosition({0, -y, 0});
        if (card->UpdatingHeight) layingOutItems = true;
        y += card->Height;
    }
    if (JustSelectedIndex >= 0 && JustSelectedIndex < static_cast<int>(CurrentHelpCards->size()) &&
        MenuScrollScript) {
        HelpCardScript& card = *(*CurrentHelpCards)[JustSelectedIndex];
        if (card.Selected) {
            const float top = card.Object().LocalPosition().y;
            // Uses the full expanded height rather than the current one, so the scroll already
            // makes room for a card that is still growing. A card at -130 that expands to 180 asks
            // for -130 to -310.
            MenuScrollScript->MoveToShowRange(top, top - card.ExpandedHeight);
        }
    }
    // Forgotten after one pass, so the repeated layouts during growth do not request the scroll
    // again.
    JustSelectedIndex = -1;
    if (MenuScrollScript) MenuScrollScript->SetMaxRange(y - VisibleColumn);
}

}  // namespace Mox
