/*
 * Fills one card of the list from the achievement at its index and draws it locked or unlocked by
 * the player's data. SetupAchievement must come first, since it stores the definition that the
 * later refreshes read. The screen that owns the cards then refreshes, shows or culls them.
 */
#include "shell/screens/achievement_card_script.h"

#include "core/achievement_list.h"
#include "core/player_data.h"
#include "core/utils_state.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"

namespace Mox {
namespace {

constexpr glm::vec4 UnlockedBorder{0.95f, 0.8f, 0.45f, 1};
constexpr glm::vec4 LockedBorder{0.71f, 0.67f, 0.63f, 1};
// Cards further than this from the window's middle are not drawn.
constexpr float ShownBand = 500;

}  // namespace

void AchievementCardScript::SetupAchievement(int index) {
    const auto& list = Common::Utils::AchievementList();
    // An index outside the list leaves the card untouched; with Index still -1 a refresh does
    // nothing.
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    Index = index;
    Definition = list[index];
    if (CardTitle) CardTitle->SetTerm("Achievement/" + Definition.Key + "_Name");
    if (AchievementDescription) AchievementDescription->SetTerm("Achievement/" + Definition.Key + "_Desc");
    RefreshAchievement();
}

bool AchievementCardScript::IsUnlocked() const {
    const auto& data = Common::Utils::playerData;
    if (!data || Index < 0) return false;
    // An achievement without an entry in the player's data counts as locked.
    const bool* unlocked = data->AchievementUnlocks.TryGetValue(Definition.Key);
    return unlocked && *unlocked;
}

void AchievementCardScript::RefreshAchievement() {
    if (Index < 0) return;
    bool unlocked = IsUnlocked();
    if (CardIcon) CardIcon->SetSprite("Achievements_" + Definition.Key + (unlocked ? "" : "_Grey"));
    if (IconBorder) IconBorder->Color = unlocked ? UnlockedBorder : LockedBorder;
}

void AchievementCardScript::HideIfOffScreen() {
    float parentY = Object().Parent() ? Object().Parent()->LocalPosition().y : 0;
    float top = parentY + Object().LocalPosition().y;
    // Above the window the card's lower edge counts, below it the upper one. With height 110 a top
    // at 600 stays, as 490 is within 500, while 620 is hidden.
    Object().SetActive(!(top < -ShownBand || top - Height > ShownBand));
}

void AchievementCardScript::Show() {
    Object().SetActive(true);
}

void AchievementCardScript::Hide() {
    Object().SetActive(false);
}

void AchievementCardScript::SetAsLastItem(bool /*lastItem*/) {
    // The flag lets the template run once, however often this is called.
    if (hasBorder || !BorderTemplate) return;
    hasBorder = true;
    BorderTemplate(Object());
}

}  // namespace Mox
