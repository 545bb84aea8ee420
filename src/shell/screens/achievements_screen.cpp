/*
 * Builds the column of achievement cards once and then shows or hides it inside a popup. Awake
 * makes a card for each list entry and sets the scroll range; Show refreshes the cards, because
 * unlocks may have come since the last time. During an animation only cards near the window stay
 * active, and the popup's finished signal brings back the rest through ShowAllCards.
 */
#include "shell/screens/achievements_screen.h"

#include <string>

#include "core/achievement_list.h"
#include "engine/button.h"
#include "engine/scene_object.h"
#include "shell/screens/achievement_card_script.h"
#include "shell/widgets/menu_scroll.h"
#include "shell/widgets/popup_dialog.h"

namespace Mox {
namespace {

// The window shows this much of the column below its top.
constexpr float VisibleColumn = 325;

}  // namespace

void AchievementsScreen::Awake() {
    if (PopupScript)
        PopupScript->FinishedAnimating.connect(sigc::mem_fun(*this, &AchievementsScreen::ShowAllCards));
    const int count = static_cast<int>(Common::Utils::AchievementList().size());
    float top = 0;
    // Without a template or a parent no card is made; the other methods then loop over an empty
    // list.
    for (int i = 0; i < count && CardTemplate && AchievementCardParent; ++i) {
        AchievementCardScript& card = CardTemplate(*AchievementCardParent);
        card.Object().SetName("AchievementCard_" + std::to_string(i));
        AchievementCards.push_back(&card);
        card.SetupAchievement(i);
        // Cards hang downwards from the parent, so y is negative: with height 110 the third card
        // lies at -220.
        card.Object().SetLocalPosition({0, -top, 0});
        top += card.Height;
        if (i == count - 1) card.SetAsLastItem(true);
    }
    // The column can move by the part that does not fit: 47 cards of 110 make 5170, less 325
    // leaves 4845.
    if (MenuScrollScript) MenuScrollScript->SetMaxRange(top - VisibleColumn);
    for (auto* button : Buttons)
        button->Clicked.connect(sigc::mem_fun(*this, &AchievementsScreen::OnButton));
}

void AchievementsScreen::Start() {
    glm::vec3 at = Object().LocalPosition();
    Object().SetLocalPosition({0, at.y, at.z});
    if (PopupScript) PopupScript->Hide(false);
}

void AchievementsScreen::Show(bool animate) {
    if (MenuScrollScript) MenuScrollScript->Reset();
    Object().SetActive(true);
    if (PopupScript) PopupScript->Show(animate);
    for (auto* card : AchievementCards)
        card->RefreshAchievement();
    // While the window grows only the cards in view are drawn; the rest follow when it is open.
    if (animate)
        HideCardsOffScreen();
    else
        ShowAllCards();
}

void AchievementsScreen::Hide(bool animate) {
    if (PopupScript) PopupScript->Hide(animate);
    // Culls for the closing animation too; ShowAllCards runs again when the popup reports its end.
    if (animate) HideCardsOffScreen();
}

bool AchievementsScreen::HandleBackButton() {
    // False for a closed window lets the caller offer the key to the next screen.
    if (!PopupScript || !PopupScript->IsActive()) return false;
    Hide(true);
    return true;
}

void AchievementsScreen::ShowAllCards() {
    for (auto* card : AchievementCards)
        card->Show();
}

void AchievementsScreen::HideCardsOffScreen() {
    for (auto* card : AchievementCards)
        card->HideIfOffScreen();
}

void AchievementsScreen::OnButton(engine::Button& button) {
    if (button.Object().Name() == "Achievements_Close") Hide(true);
}

}  // namespace Mox
