// The battle's answers about its doors and its end: the loading doors opening on the level, the
// floating labels of the level's pool, the three end screens, the campaign's close and what their
// buttons and the back key do.

#include "battle/end/defeat_screen.h"
#include "battle/end/game_complete_script.h"
#include "battle/end/game_over_tip.h"
#include "battle/end/survival_screen.h"
#include "battle/end/victory_screen.h"
#include "battle/game.h"
#include "battle/game_parts.h"
#include "battle/pause/battle_pause.h"
#include "battle/tutorial/level_tutorial.h"
#include "battle/tutorial/tutorial_popup.h"
#include "core/achievement_list.h"
#include "core/game_state.h"
#include "core/object_pool_manager.h"
#include "core/utils_analytics.h"
#include "core/utils_persistent.h"
#include "core/utils_state.h"
#include "engine/camera.h"
#include "engine/localization.h"
#include "engine/scene_object.h"
#include "shell/screens/loading_screen.h"
#include "shell/screens/shared_screens_back_key.h"
#include "shell/services/ad_manager.h"
#include "shell/services/social_utils.h"
#include "shell/widgets/text_effect_script.h"

namespace Mox {

namespace Utils = Common::Utils;

namespace {

using Label = TextEffectScript::EffectType;

/// What each label of the ground shows.
constexpr Label LabelFor(ResourceLabel kind) {
    switch (kind) {
        case ResourceLabel::Gold:
            return Label::Gold;
        case ResourceLabel::GoldAndCrystal:
            return Label::GoldAndCrystal;
        case ResourceLabel::Crystal:
            return Label::Crystal;
        case ResourceLabel::Relic:
            return Label::Relic;
        case ResourceLabel::Diamonds:
            return Label::Diamonds;
        case ResourceLabel::Diamondsx2:
            return Label::Diamondsx2;
        case ResourceLabel::PowerCrystal:
            return Label::PowerCyrstal1;
        case ResourceLabel::Map:
            return Label::Map;
        case ResourceLabel::XP:
            return Label::Text;
    }
    return Label::Text;
}

}  // namespace

void GameParts::OpenDoors() {
    if (auto* doors = Utils::loadingScreen) doors->Hide(true);
}

void GameParts::ShowResourceLabel(ResourceLabel kind, int value1, int value2, glm::vec3 localPosition) {
    auto* pool = Utils::gameState ? Utils::gameState->ObjectPool : nullptr;
    auto* label = pool ? pool->GetAvailableTextEffect<TextEffectScript>() : nullptr;
    if (!label || !TextEffectParent) return;
    // A new tower's starting experience is a number with each language's short word for it.
    std::string text;
    if (kind == ResourceLabel::XP) {
        text = engine::Localization::Translate("Label/XPGained").value_or("+[X]");
        if (auto at = text.find("[X]"); at != std::string::npos) text.replace(at, 3, std::to_string(value1));
    }
    label->Show(LabelFor(kind), value1, value2, text, *TextEffectParent, localPosition);
}

void GameParts::PutAwayLessonForEnd() {
    TutorialPopup* popup = tutorial ? tutorial->popup : nullptr;
    if (popup && popup->IsShowing() && popup->CurrentTutorialScreen != TutorialScreen::None) popup->Close();
    if (game && game->TutorialArrow) game->TutorialArrow->SetActive(false);
}

void GameParts::ShowVictoryScreen() {
    PutAwayLessonForEnd();
    if (victoryScreen) victoryScreen->Show(true, game ? game->starsBeforeResult : 0);
}

void GameParts::ShowDefeatScreen() {
    PutAwayLessonForEnd();
    if (defeatScreen) defeatScreen->Show(true);
}

void GameParts::ShowSurvivalScreen(bool finished) {
    PutAwayLessonForEnd();
    if (survivalScreen) survivalScreen->Show(true, finished, game ? game->survivalBestBeforeResult : 0);
}

void GameParts::ShowCampaignComplete() {
    if (gameCompleteScreen) return;
    if (!gameCompleteTemplate || !OverlayScreens || !screenCamera) {
        // Without the credits the last level still ends in its victory.
        if (game) game->gameCompleteScreen_Finished();
        return;
    }
    gameCompleteScreen = &gameCompleteTemplate(*OverlayScreens);
    gameCompleteScreen->Object().SetLocalPosition({0, 0, 0});
    gameCompleteScreen->StartAnimation(43, *screenCamera);
    if (!game) return;
    gameCompleteScreen->Finished.connect([this] { game->gameCompleteScreen_Finished(); });
    gameCompleteScreen->StartingScroll.connect(
        [this](bool skipped) { game->gameCompleteScreen_StartingScroll(skipped); });
}

void GameParts::ShowDiamondBonus(int amount) {
    // The tip of the end screen that is open; victory first, as only one can be.
    GameOverTip* tip = nullptr;
    if (victoryScreen && victoryScreen->IsActive())
        tip = victoryScreen->GameOverTip;
    else if (survivalScreen && survivalScreen->IsActive())
        tip = survivalScreen->GameOverTip;
    else if (defeatScreen && defeatScreen->IsActive())
        tip = defeatScreen->GameOverTip;
    if (tip) tip->ShowDiamondBonus(amount);
}

bool GameParts::HandleBackButton() {
    // A shared window opened from an end screen (the survival leaderboard) closes before it.
    return SharedScreensTakeBackKey() || CampaignCompleteTakesBack() || TutorialTakesBack() ||
           EndScreenTakesBack();
}

bool GameParts::CampaignCompleteTakesBack() {
    return gameCompleteScreen && gameCompleteScreen->HandleBackButton();
}

bool GameParts::EndScreenTakesBack() {
    const bool open = (victoryScreen && victoryScreen->IsActive()) ||
                      (defeatScreen && defeatScreen->IsActive()) ||
                      (survivalScreen && survivalScreen->IsActive());
    // From an end screen the back key goes to the menu.
    if (open && game) game->LoadNextScene(true);
    return open;
}

void GameParts::ScreenButton(std::string_view name) {
    // The pause screen's own buttons first, then the end screens'.
    if (pause && pause->ScreenButton(name)) return;
    EndScreenButton(name);
}

bool GameParts::EndScreenButton(std::string_view name) {
    if (name == "Tip_VideoAd") {
        PlayGameSound("Button");
        if (Utils::adManager) Utils::adManager->ShowRewardedVideo(AdManager::RewardedVideoType::EndOfLevel);
        for (GameOverTip* tip : {victoryScreen ? victoryScreen->GameOverTip : nullptr,
                                 defeatScreen ? defeatScreen->GameOverTip : nullptr,
                                 survivalScreen ? survivalScreen->GameOverTip : nullptr})
            if (tip) tip->HideButton();
        return true;
    }
    if (name == "SS_LeaderboardButton") {
        PlayGameSound("Button");
        Utils::LogEvent("Show Survival Leaderboard", "Source is Menu", "0", true, true);
        const auto& boards = Utils::LeaderboardList();
        if (auto* social = dynamic_cast<SocialUtils*>(Utils::socialUtils);
            social && boards.count("SurvivalHighScore"))
            social->ShowSpecificLeaderboardUI(true, boards.at("SurvivalHighScore"));
        return true;
    }
    return false;
}

}  // namespace Mox
