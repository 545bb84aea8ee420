/*
 * Chooses a tip, records the choice and lays out the line for it. The choice rests on state shared
 * through Utils: the saved seen flags, the list of tips shown so far and whether the last video
 * was watched. ShowTip writes that state back, so one screen's tip shapes the next one's. Plain
 * tips and button tips use separate texts, and showing one kind hides the other. After a paid
 * video, ShowDiamondBonus clears the offer and Update grows the reward in.
 */
#include "battle/end/game_over_tip.h"

#include <string>

#include "core/game_state.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_analytics.h"
#include "core/utils_persistent.h"
#include "engine/localization.h"
#include "engine/particles.h"
#include "engine/scene_object.h"
#include "engine/text_label.h"
#include "engine/time.h"
#include "shell/services/ad_manager.h"

namespace Mox {

namespace Utils = Common::Utils;
using Tip = GameOverTipType;

namespace {

/// Real seconds after one video before the next is offered.
constexpr double VideoPause = 45;

bool VideoOfferAllowed() {
    const auto* data = Utils::playerData.get();
    if (!data || !data->OfferVideoAds || !Utils::adManager || !Utils::adManager->IsRewardedVideoReady())
        return false;
    // A video that finished at 100 s keeps offers away until 145 s.
    if (engine::Time::RealtimeSinceStartup() < Utils::TimeLastVideoAdFinished + VideoPause) return false;
    // Three offers in a row that were let go: give the player a rest from them.
    const auto& shown = Utils::LastGameOverTipsShown;
    const auto count = shown.size();
    // The count is tested first, so the indexes below cannot run under zero.
    const bool threeOffers = count >= 3 && shown[count - 1] == Tip::VideoAd &&
                             shown[count - 2] == Tip::VideoAd && shown[count - 3] == Tip::VideoAd;
    // The watched flag speaks for the latest offer alone, so watching the third video lets a
    // fourth offer follow. Otherwise another tip is shown, and as that breaks the run of three,
    // the offer may return after it.
    return !(threeOffers && !Utils::WatchedLastVideoAd);
}

/// The star tip for a result: until the first diamond it shows every time, afterwards each once.
Tip StarTip(int starRating) {
    // Not checked here: GetNextTipType has already returned if there is no save.
    const auto& save = *Utils::playerSave;
    const bool diamond = save.SeenDiamond;
    switch (starRating) {
        case 0:
            return save.SeenStar1Tip && diamond ? Tip::None : Tip::Star1;
        case 1:
            return save.SeenStar2Tip && diamond ? Tip::None : Tip::Star2;
        case 2:
            return save.SeenStar3Tip && diamond ? Tip::None : Tip::Star3;
        // Three stars have no next star to explain, but until a diamond has been seen the third
        // star's tip is shown all the same.
        case 3:
            return diamond ? Tip::None : Tip::Star3;
        // A survival run's -1 ends here, which leaves the choice to the later tips.
        default:
            return Tip::None;
    }
}

}  // namespace

void GameOverTip::Awake() {
    if (VideoDiamondsParent) VideoDiamondsParent->SetActive(false);
}

// Changes nothing, so it can be asked without showing a tip. The first match wins, and None is
// never returned: with no save or nothing better to say, the answer is Diamonds.
Tip GameOverTip::GetNextTipType(int starRating, bool allowSurvivalTip) {
    if (!Utils::playerSave) return Tip::Diamonds;
    if (Tip star = StarTip(starRating); star != Tip::None) return star;
    if (VideoOfferAllowed()) return Tip::VideoAd;
    if (allowSurvivalTip && Utils::playerSave->Unlocked_Survival) return Tip::Survival;
    return Tip::Diamonds;
}

void GameOverTip::ShowTip(int starRating, bool allowSurvivalTip) {
    currentTip = GetNextTipType(starRating, allowSurvivalTip);
    // Both writes have to follow the choice, which reads them. If the watched flag were cleared
    // first, three offers in a row would count as let go even when the last video had been
    // watched.
    Utils::LastGameOverTipsShown.push_back(currentTip);
    Utils::WatchedLastVideoAd = false;
    auto* save = Utils::playerSave.get();
    // The seen flags go out with the next save: the level's own on leaving it.
    switch (currentTip) {
        case Tip::Star1:
            ShowNormalTip("GameOverTip/Star1");
            if (save) save->SeenStar1Tip = true;
            break;
        case Tip::Star2:
            ShowNormalTip("GameOverTip/Star2");
            if (save) save->SeenStar2Tip = true;
            break;
        case Tip::Star3:
            ShowNormalTip("GameOverTip/Star3");
            if (save) save->SeenStar3Tip = true;
            break;
        case Tip::Survival:
            ShowButtonTip("GameOverTip/Survival", "Tip_Survival", "GameOverTip/Survival_Button");
            Utils::LogEvent("Game Over Tip - Survival Offered", true, true);
            break;
        case Tip::VideoAd: {
            // This picks the wording alone; the amount shown after the video is whatever the
            // caller hands to ShowDiamondBonus.
            const bool hundred = Utils::playerData && Utils::playerData->VideoAdWatchedFor100;
            ShowButtonTip(hundred ? "GameOverTip/VideoAd" : "GameOverTip/VideoAd_50", "Tip_VideoAd",
                          "GameOverTip/VideoAd_Button");
            if (Utils::gameState) Utils::gameState->OfferingVideoAd = true;
            break;
        }
        case Tip::Diamonds:
        case Tip::None:
            ShowNormalTip("GameOverTip/Diamonds");
            break;
    }
}

void GameOverTip::ShowNormalTip(std::string_view localiseKey) {
    if (TipBody) {
        TipBody->SetTerm(localiseKey);
        TipBody->Object().SetActive(true);
    }
    if (TipAdBody) TipAdBody->Object().SetActive(false);
    if (TipButton) TipButton->SetActive(false);
}

void GameOverTip::ShowButtonTip(std::string_view localiseKey, std::string_view buttonName,
                                std::string_view buttonLocaliseKey) {
    if (TipBody) TipBody->Object().SetActive(false);
    if (TipAdBody) {
        TipAdBody->SetTerm(localiseKey);
        TipAdBody->Object().SetActive(true);
    }
    if (TipButton) {
        TipButton->SetActive(true);
        TipButton->SetName(std::string(buttonName));
    }
    if (TipButtonLabel) TipButtonLabel->SetTerm(buttonLocaliseKey);
}

void GameOverTip::HideButton() {
    if (TipButton) TipButton->SetActive(false);
}

// Expects a button tip on screen. It hides that tip's text and button but not TipBody, which
// ShowButtonTip has already put away.
void GameOverTip::ShowDiamondBonus(int diamonds) {
    if (TipAdBody) TipAdBody->Object().SetActive(false);
    HideButton();
    if (!VideoDiamondsParent) return;
    // Shrunk before it is switched on, so it does not flash up at full size.
    VideoDiamondsParent->SetLocalScale({0, 0, 1});
    VideoDiamondsParent->SetActive(true);
    // Without a translation the word is empty and the label still shows the number.
    const std::string word = engine::Localization::Translate("Shop/Diamonds").value_or("");
    if (VideoDiamondsLabel) VideoDiamondsLabel->SetText("+" + std::to_string(diamonds) + " " + word);
    if (Diamonds_PE) {
        Diamonds_PE->Object().SetActive(true);
        Diamonds_PE->Play();
    }
    growCounter = 0;
    animateVideoDiamonds = true;
}

void GameOverTip::Update() {
    if (!animateVideoDiamonds || !VideoDiamondsParent) return;
    // Growing at 3 per second takes a third of a second; the last step sets the scale to exactly
    // 1, however far the counter overshot.
    growCounter += 3 * engine::Time::DeltaTime();
    if (growCounter < 1) {
        VideoDiamondsParent->SetLocalScale({growCounter, growCounter, 1});
    } else {
        VideoDiamondsParent->SetLocalScale({1, 1, 1});
        animateVideoDiamonds = false;
    }
}

}  // namespace Mox
