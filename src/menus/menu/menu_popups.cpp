// The menu's popups after a level, the quit question, the back key, the app's trips to the
// background, the news and sign-in hooks and the video offer.

#include <chrono>

#include "core/player_data.h"
#include "core/player_save.h"
#include "core/saved_date.h"
#include "core/utils_ads.h"
#include "core/utils_analytics.h"
#include "core/utils_developer_switches.h"
#include "core/utils_diamonds.h"
#include "core/utils_links.h"
#include "core/utils_persistent.h"
#include "core/utils_progress.h"
#include "core/utils_saving.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "engine/app.h"
#include "engine/button.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/scene_object.h"
#include "engine/screen_anchor.h"
#include "engine/text_label.h"
#include "engine/time.h"
#include "menus/castles/build_screen.h"
#include "menus/menu/info_screen.h"
#include "menus/menu/level_button.h"
#include "menus/menu/menu_screen.h"
#include "menus/menu/title_screen.h"
#include "menus/menu/video_offer.h"
#include "menus/news/news_button.h"
#include "menus/news/news_screen.h"
#include "menus/settings/settings_screen.h"
#include "menus/upgrades/upgrade_screen.h"
#include "shell/screens/diamonds_received_dialog.h"
#include "shell/screens/shared_screens_back_key.h"
#include "shell/services/ad_manager.h"
#include "shell/services/game_audio_manager.h"
#include "shell/services/social_utils.h"
#include "shell/widgets/popup_dialog.h"

namespace Mox {

namespace Utils = Common::Utils;

namespace {

// How long the app must have been in the background before a return fetches the news again.
constexpr auto NewsRefreshAfter = std::chrono::minutes(10);
constexpr auto RateMeAgainAfter = std::chrono::hours(24 * 7);
// Half an hour of play in total must be passed before the rating question can come up.
constexpr int RateMeAfterSeconds = 1800;

// A missing popup counts as closed, which spares the callers a test of their own.
bool Open(const PopupDialog* popup) {
    return popup && popup->IsActive();
}

}  // namespace

// Shows one popup at most, and an unlock message goes before the rating question. While either is
// shown the level button's animation is left waiting, so that its reveal is not played behind a
// window; only when there is nothing to show is it started from here.
void MenuScreen::ShowResultPopups() {
    if (CheckForUnlockScreenPopup(1)) return;
    if (Utils::BetaMode) return;
    if (RateMeDue()) {
        if (RateMeScreen) RateMeScreen->Show(true, 1);
        return;
    }
    StartWaitingButton(1.5f);
}

bool MenuScreen::RateMeDue() const {
    const auto* data = Utils::playerData.get();
    if (!data || !data->RequestReview || data->SecondsPlayed <= RateMeAfterSeconds) return false;
    // The question is kept for a good moment: after a survival run, which has the number -1, after
    // three stars or after a relic. A level finished with two stars and no relic does not ask.
    const bool worthIt =
        Utils::ActiveLevelNumber == -1 || Utils::lastResult_Stars == 3 || Utils::lastResult_GotRelic;
    // CloseRateMeLater moves this date a week ahead, which holds the question back until then.
    return worthIt && engine::Time::Now() > data->RequestReviewDate.ToTimePoint();
}

void MenuScreen::StartWaitingButton(float delay) {
    if (!levelButtonToAnimate || !levelButtonToAnimate->WaitingToAnimate) return;
    levelButtonToAnimate->StartAnimation(delay);
    // The button is forgotten once started, so the closing of a later popup finds nothing to
    // start.
    levelButtonToAnimate = nullptr;
}

void MenuScreen::PopupScript_PopupClosed_ReadyToAnimateLevelButton() {
    StartWaitingButton(0.2f);
}

// The order of the table is the order of importance: with several flags set, only the first
// message is shown. The flags are just read here; they are cleared in CloseUnlockScreen when the
// player closes the window.
bool MenuScreen::CheckForUnlockScreenPopup(float delay) {
    const std::pair<bool, const char*> unlocks[] = {
        {Utils::UnlockChapter2, "Unlock/Chapter2"},
        {Utils::UnlockChapter3, "Unlock/Chapter3"},
        {Utils::UnlockChapter4, "Unlock/Chapter4"},
        {Utils::UnlockChapter5, "Unlock/Chapter5"},
        {Utils::UnlockSurvival, "Unlock/Survival"},
        {Utils::UnlockSurvivalReminder, "Unlock/SurvivalReminder"},
    };
    for (const auto& [set, term] : unlocks) {
        if (!set) continue;
        if (UnlockScreenText) UnlockScreenText->SetTerm(term);
        if (UnlockScreen) UnlockScreen->Show(true, delay);
        return true;
    }
    return false;
}

// Does nothing and returns false when the window is closed, so the back key can go on to the next
// one. Otherwise it clears one flag and slides to the page that was unlocked, page 0 being
// survival and pages 2 to 5 the chapters.
bool MenuScreen::CloseUnlockScreen() {
    if (!Open(UnlockScreen)) return false;
    UnlockScreen->Hide(true);
    const std::pair<bool*, int> pages[] = {
        {&Utils::UnlockSurvival, 0}, {&Utils::UnlockChapter2, 2}, {&Utils::UnlockChapter3, 3},
        {&Utils::UnlockChapter4, 4}, {&Utils::UnlockChapter5, 5},
    };
    for (const auto& [flag, page] : pages) {
        if (!*flag) continue;
        *flag = false;
        NavigateLevelSelect(page, false, true);
        return true;
    }
    // Reached when no unlock was announced: the window held the survival reminder or the greeting
    // that OpenBuildScreen puts into it. Neither moves the player to another page.
    Utils::UnlockSurvivalReminder = false;
    return true;
}

void MenuScreen::SaveSoon() {
    // Hands the save to a routine so the popup's handler can return at once. QuitGame uses the
    // plain call instead, since it cannot count on later frames.
    StartRoutine(Utils::Save(0.3f));
}

// The close button, the back key and the "later" button all end here and differ just in the action
// that is logged. RequestReview stays set, so the question returns once the week is over.
void MenuScreen::CloseRateMeLater(const std::string& buttonPressed) {
    if (RateMeScreen) RateMeScreen->Hide(true);
    if (Utils::playerData)
        Utils::playerData->RequestReviewDate =
            Common::SavedDate::FromLocal(engine::Time::Now() + RateMeAgainAfter);
    LogRateMeAction(buttonPressed);
    SaveSoon();
}

void MenuScreen::CloseRateMeOK() {
    if (RateMeScreen) RateMeScreen->Hide(true);
    // Ends the question for good, as RateMeDue gives up when this is false. CloseRateMeNever does
    // the same without opening the review page.
    if (Utils::playerData) Utils::playerData->RequestReview = false;
    LogRateMeAction("OK");
    Utils::ReviewGame();
    SaveSoon();
}

void MenuScreen::CloseRateMeNever() {
    if (RateMeScreen) RateMeScreen->Hide(true);
    if (Utils::playerData) Utils::playerData->RequestReview = false;
    LogRateMeAction("Never");
    SaveSoon();
}

void MenuScreen::LogRateMeAction(const std::string& action) {
    auto* data = Utils::playerData.get();
    // Has to be worked out before the next line sets the mark, or the first answer would be logged
    // as a repeated one. Without player data the answer is logged as repeated.
    const bool first = data && !data->RequestedReviewOnce;
    if (data) data->RequestedReviewOnce = true;
    Utils::LogEvent(first ? "Rate Me Dialog - First Ask" : "Rate Me Dialog - Multiple Ask", "Action", action,
                    true, true);
}

void MenuScreen::QuitGame() {
    Utils::LogEvent("Application Quit", false, true);
    Utils::Save();
    engine::App::Quit();
}

// Asks the windows in a fixed order and stops at the first one that used the key, so one press
// closes one thing. With no window open, the key leads from the main menu to the title and there
// to the quit question. False tells the caller that nothing took the key.
bool MenuScreen::HandleBackButton() {
    if (Open(RateMeScreen)) {
        CloseRateMeLater("Cancel");
        return true;
    }
    if (CloseUnlockScreen()) return true;
    if (newsScreen && newsScreen->HandleBackButton()) return true;
    if (buildScreen && buildScreen->HandleBackButton()) return true;
    if (settingsScreen && settingsScreen->HandleBackButton()) return true;
    if (infoScreen && infoScreen->HandleBackButton()) return true;
    // The encyclopedia, the achievements, the leaderboards and the diamonds dialog.
    if (SharedScreensTakeBackKey()) return true;
    if (upgradeScreen && upgradeScreen->HandleBackButton()) {
        // Stars or relics may have been spent in there, so the hint over the button is worked out
        // again.
        SetupUpgradesAvailableMessageBox();
        return true;
    }
    if (MainMenuOnShow()) {
        NavigateToTitleScreen();
        return true;
    }
    if (TitleOnShow() && QuitScreen) {
        // On the title the key works as a switch: a second press takes the question away again.
        if (QuitScreen->IsActive())
            QuitScreen->Hide(true);
        else
            QuitScreen->Show(true);
        return true;
    }
    return false;
}

void MenuScreen::HandlePause(bool isPausing) {
    const auto now = engine::Time::Now();
    if (isPausing) {
        // The time is kept in shared state for the return to compare with. After 12 minutes away
        // the news is fetched again, after 5 it is not.
        Utils::applicationPausedTime = now;
    } else if (now > Utils::applicationPausedTime + NewsRefreshAfter && newsScreen) {
        newsScreen->DownloadAndLoadNews();
    }
    // With music switched off by the player, neither the pause nor the return touches it.
    if (Utils::playerData && Utils::playerData->PlayMusic && Utils::gameAudioManager) {
        if (isPausing)
            Utils::gameAudioManager->PauseMusicOnAppExit();
        else
            Utils::gameAudioManager->UnpauseMusicOnAppEntry();
    }
    Utils::LogSecondsPlayed(isPausing);
}

void MenuScreen::HandleNewsFinishedLoading(bool popupRequested) {
    if (!popupRequested) return;
    // News that arrives while the title is still animating is not shown over it; the flag makes
    // HandleTitleFinishedAnimation open it at the end.
    if (titleScreen && titleScreen->Animating())
        popupNewsAfterSplash = true;
    else if (newsScreen)
        newsScreen->Show(true);
}

void MenuScreen::HandleTitleFinishedAnimation() {
    Utils::SetDelayedAdsOff();
    // A player who was quick to reach the main menu left the title awake out of view, because
    // NavigateToMainMenu does not stop a running animation. Now that it is over, the title can
    // sleep.
    if (MainMenuOnShow() && titleScreen) titleScreen->Object().SetActive(false);
    if (!popupNewsAfterSplash) return;
    popupNewsAfterSplash = false;
    if (newsScreen) newsScreen->Show(true);
}

// Receives the taps whose names start with neither "TS_" nor "MM_". A name not listed here does
// nothing.
void MenuScreen::HandlePopupButton(engine::Button& source) {
    const std::string& name = source.Object().Name();
    if (name == "US_Close") {
        if (upgradeScreen) upgradeScreen->Hide(true);
        // The visit may have changed what the player can pay for, so both the mark and the hint
        // are brought up to date.
        if (UpgradeAlertSprite)
            UpgradeAlertSprite->SetActive(upgradeScreen && upgradeScreen->CanAffordUpgrades());
        SetupUpgradesAvailableMessageBox();
    } else if (name == "NS_CloseButton") {
        if (newsScreen) newsScreen->Hide(true);
    } else if (name == "NS_NewsButton1" || name == "NS_NewsButton2" || name == "NS_NewsButtonLarge") {
        HandleNewsButton(source);
    } else if (name == "Unlock_OK") {
        CloseUnlockScreen();
    } else if (name == "RateMe_OK") {
        CloseRateMeOK();
    } else if (name == "RateMe_Later") {
        CloseRateMeLater("Later");
    } else if (name == "RateMe_Never") {
        CloseRateMeNever();
    } else if (name == "RateMe_Close") {
        CloseRateMeLater("Cancel");
    } else if (name == "QuitScreen_Yes") {
        QuitGame();
    } else if (name == "QuitScreen_No" || name == "QuitScreen_Close") {
        if (QuitScreen) QuitScreen->Hide(true);
    } else if (name == "VideoOfferButton") {
        if (Utils::adManager) Utils::adManager->ShowRewardedVideo(AdManager::RewardedVideoType::MenuScreen);
    }
}

void MenuScreen::HandleNewsButton(engine::Button& tile) {
    auto* button = tile.Object().GetComponent<NewsButton>();
    if (!button) return;
    const Common::NewsItem& item = button->GetNewsItem();
    // A web link goes before a link within the game. The latter is compared in capitals under a
    // fixed language, so that neither its spelling in small letters nor the player's language
    // matters.
    if (!item.URLLink.empty()) {
        Utils::OpenURL("News", item.URLLink);
    } else if (engine::Localization::Upper(item.InGameLink, "en-us") == "FEEDBACK") {
        Utils::EmailFeedback();
    }
    // Logged for each tile that carries a news item, even when it had no link to open.
    Utils::LogEvent("News Item Clicked", "ID", engine::FormatInt(item.ID), true, true);
}

void MenuScreen::HandleLoginComplete(bool loginSuccessful, bool showAchievementsUI, bool showLeaderboardUI) {
    auto* social = dynamic_cast<SocialUtils*>(Utils::socialUtils);
    if (!loginSuccessful || !social) return;
    // Opens the list whose request led to the sign-in; if both were asked for, the achievements
    // win.
    if (showAchievementsUI)
        social->ShowAchievementsUI(false);
    else if (showLeaderboardUI)
        social->ShowLeaderboardUI(false);
}

void MenuScreen::UpdateOfferButtons() {
    bool show = false;
    // VideoReady, when set, answers in place of the ad manager; without either, no video counts as
    // ready.
    const bool ready =
        VideoReady ? VideoReady() : Utils::adManager && Utils::adManager->IsRewardedVideoReady();
    const double share = Utils::GetVideoOffersWatchedPercent();
    // No offer is made before the player has left the title with the start button or come back
    // from a level, both of which set pressedStart.
    if (pressedStart && ready) {
        if (Utils::TestMode && Utils::TestMode_ForceShowVideoAds) {
            show = true;
        } else {
            if (VideoOfferAnchor) VideoOfferAnchor->Offset.y = -190;
            const auto* save = Utils::playerSave.get();
            // The category is settled from the player's progress and the share of offers watched
            // before the decision is asked for. The test switch above skips both steps.
            VideoOffer::SetVideoOfferCategory(save ? save->GetHighestLevelCompleted() : 0, share);
            show = VideoOffer::DecideToShow(VideoOfferButton && VideoOfferButton->ActiveSelf());
        }
    }
    if (VideoOfferButton) VideoOfferButton->SetActive(show);
    const auto* data = Utils::playerData.get();
    engine::Log("GetVideoOffersWatchedPercent: " + engine::FormatShortest(share));
    engine::Log("VideoAdOffersCount: " + engine::FormatInt(data ? data->VideoAdOffersCount : 0));
    engine::Log("VideoAdOffersWatched: " + engine::FormatInt(data ? data->VideoAdOffersWatched : 0));
}

void MenuScreen::AdManager_RewardedVideoFinished_MenuScreen(bool rewardEarnt) {
    // Hidden before UpdateOfferButtons runs below, so that the next decision is told that no offer
    // is on show.
    if (VideoOfferButton) VideoOfferButton->SetActive(false);
    if (const int diamonds = VideoOffer::RecordFinishedVideo(rewardEarnt); diamonds > 0) {
        Utils::AddDiamonds(diamonds, true);
        if (auto* root = Utils::persistentObjectsParent)
            if (auto* dialog = root->GetComponentInChildren<ShopIAPDialog>(true))
                dialog->ShowSuccessVideoDiamonds(diamonds);
    }
    UpdateOfferButtons();
}

void MenuScreen::AdManager_RewardedVideoReadyToShow() {
    UpdateOfferButtons();
}

}  // namespace Mox
