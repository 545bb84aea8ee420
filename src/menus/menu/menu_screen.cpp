/*
 * Runs the title, the main menu and its level pages in one scene, swapping them by moving objects
 * in and out of view. Awake wires the buttons and creates the level buttons; Start then opens on
 * the title or, when ActiveLevelNumber holds a value, on the page of the run just played. Taps
 * reach one handler that sorts them by the prefix of the button's name. Page changes meet in
 * NavigateLevelSelect and are finished by SlideStep in Update, while level and survival taps set
 * ActiveLevelNumber and meet in LoadLevel, which copies the old record for the animation on
 * return.
 */
#include "menus/menu/menu_screen.h"

#include <algorithm>
#include <cmath>

#include <sigc++/adaptors/hide.h>

#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_ads.h"
#include "core/utils_analytics.h"
#include "core/utils_castle.h"
#include "core/utils_diamonds.h"
#include "core/utils_enums.h"
#include "core/utils_links.h"
#include "core/utils_persistent.h"
#include "core/utils_scenes.h"
#include "core/utils_screen.h"
#include "core/utils_state.h"
#include "core/utils_text.h"
#include "engine/app.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/numbers.h"
#include "engine/scene.h"
#include "engine/screen_anchor.h"
#include "engine/settings.h"
#include "engine/sprite_renderer.h"
#include "engine/sprites.h"
#include "engine/text_label.h"
#include "engine/time.h"
#include "menus/backdrop/weather_script.h"
#include "menus/castles/build_screen.h"
#include "menus/menu/info_screen.h"
#include "menus/menu/level_button.h"
#include "menus/menu/title_screen.h"
#include "menus/news/news_screen.h"
#include "menus/settings/settings_screen.h"
#include "menus/upgrades/upgrade_screen.h"
#include "shell/screens/achievements_screen.h"
#include "shell/screens/diamonds_received_dialog.h"
#include "shell/screens/help_menu.h"
#include "shell/screens/loading_screen.h"
#include "shell/services/ad_default.h"
#include "shell/services/ad_manager.h"
#include "shell/services/app_services.h"
#include "shell/services/game_audio_manager.h"
#include "shell/services/social_utils.h"
#include "shell/widgets/bounce_script.h"
#include "shell/widgets/popup_dialog.h"

namespace Mox {

namespace Utils = Common::Utils;
using Sound = GameAudioManager::MenuSoundEffect;

namespace {

// Also a mark: TurnPageByWheel compares the menu's x with exactly this value to tell that it is
// out of view.
constexpr float OffScreen = -5000;
constexpr float PageOutOfView = 9999;
// How far a page travels in a slide, and so the spacing between the old page and the new one.
constexpr float SlideDistance = 800;

void PlaySound(Sound sound) {
    if (Utils::gameAudioManager) Utils::gameAudioManager->PlayMenuSound(sound);
}

void Log(std::string_view event) {
    Utils::LogEvent(event, false, true);
}

void SetY(engine::SceneObject* object, float y) {
    if (!object) return;
    const glm::vec3 at = object->LocalPosition();
    object->SetLocalPosition({at.x, y, at.z});
}

// Leaves z alone, so moving a screen does not change what it is drawn in front of.
void SetXY(engine::SceneObject* object, float x, float y) {
    if (!object) return;
    object->SetLocalPosition({x, y, object->LocalPosition().z});
}

void SetActive(engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

/// A counter and its outline twin always read the same.
void SetTwin(engine::TextLabel* label, engine::TextLabel* outline, const std::string& text) {
    if (label) label->SetText(text);
    if (outline) outline->SetText(text);
}

// The saved records are indexed by level number. Without a save, or with a list too short to hold
// the level, it counts as locked.
bool LevelUnlocked(int level) {
    const auto* save = Utils::playerSave.get();
    return save && level < static_cast<int>(save->LevelData.size()) && save->LevelData[level].Unlocked;
}

// Null both when there is no service and when the one installed is of another type, so one test by
// the caller covers both.
SocialUtils* Social() {
    return dynamic_cast<SocialUtils*>(Utils::socialUtils);
}

// Exact comparison works because the screens are placed with SetXY at exactly 0 or at OffScreen.
// This position, not the active flag, is what decides which screen is on show.
bool AtOrigin(const engine::SceneObject* object) {
    if (!object) return false;
    const glm::vec3 at = object->LocalPosition();
    return at.x == 0 && at.y == 0;
}

}  // namespace

// Goes up in steps: a ratio of 1.78 adds nothing, 2.05 adds 0.03 and 2.17 adds 0.13.
float MenuScreen::BackgroundZoomExtra(double ratio) {
    if (ratio < 2.0) return 0;
    if (ratio <= 2.1) return 0.03f;
    return 0.13f;
}

// Fifteen levels to a page: level 15 gives 14 / 15 + 1 = 1 and level 16 gives 15 / 15 + 1 = 2.
// Survival's -1 falls under the first test and lands on page 0, and the bonus levels from 61 on
// share page 5.
int MenuScreen::PageOfLevel(int level) {
    if (level < 1) return 0;
    if (level > 60) return 5;
    return (level - 1) / 15 + 1;
}

int MenuScreen::PageForProgress(int highest) {
    // The page that holds the next level to play; the survival panel once every level has stars.
    if (highest >= LevelCount) return 0;
    // No 1 is taken off here, since the level wanted is the one after highest: with 14 done, level
    // 15 is still on page 1, and with 15 done the result is page 2, where level 16 stands.
    return std::min(highest / 15 + 1, 5);
}

void MenuScreen::Awake() {
    Utils::InGame = false;
    // The time scale is global, so a value left over from a level would also change the speed of
    // the menu's animations.
    engine::Time::SetTimeScale(1);
    if (MainCamera && BackgroundCamera) {
        // The backdrop's camera looks a little closer on tall screens, so the sky fills them.
        const float zoom = std::max(Utils::ZoomFactor, 0.01f);
        // With a zoom factor of 1 and an extra of 0.03 the backdrop is zoomed 1.03 times as much
        // as the main view. The lower limit on the factor keeps the division away from zero.
        BackgroundCamera->Zoom = MainCamera->Zoom * (zoom + BackgroundZoomExtra(Utils::ScreenRatio)) / zoom;
    }
    // A page is open when its first level is. The four flags are read once here and must be set
    // before Start, which uses them for the page dots and, through NavigateLevelSelect, for the
    // arrows.
    page2Unlocked = LevelUnlocked(16);
    page3Unlocked = LevelUnlocked(31);
    page4Unlocked = LevelUnlocked(46);
    page5Unlocked = LevelUnlocked(61);
    Subscribe();
    WireButtons();
    CreateLevelButtons();
}

void MenuScreen::Subscribe() {
    if (titleScreen)
        titleScreen->TitleFinishedAnimation.connect(
            sigc::mem_fun(*this, &MenuScreen::HandleTitleFinishedAnimation));
    AdManager::ShowBannerAdsChanged.connect(sigc::mem_fun(*this, &MenuScreen::HandleShowAdsChanged));
    AdManager::BannerAdSizeChanged.connect(sigc::mem_fun(*this, &MenuScreen::HandleAdSizeChanged));
    AdManager::RewardedVideoFinished_MenuScreen.connect(
        sigc::mem_fun(*this, &MenuScreen::AdManager_RewardedVideoFinished_MenuScreen));
    AdManager::RewardedVideoReadyToShow.connect(
        sigc::mem_fun(*this, &MenuScreen::AdManager_RewardedVideoReadyToShow));
    // Through mem_fun, so that the subscription ends with the menu and a battle's purchase later
    // does not reach it.
    Utils::DiamondsUpdated.connect(sigc::hide(sigc::mem_fun(*this, &MenuScreen::UpdateDiamondsLabel)));
    Utils::SelectedCastleChanged.connect(sigc::mem_fun(*this, &MenuScreen::HandleSelectedCastleChanged));
    engine::App::Paused.connect(sigc::mem_fun(*this, &MenuScreen::HandlePause));
}

void MenuScreen::HandleSelectedCastleChanged() {
    UpdateOfferButtons();
    UpdateBuildButtonIcon();
}

void MenuScreen::UpdateBuildButtonIcon() {
    if (!BuildButtonIcon) return;
    // The castles' towers differ in height and in where their pictures are pinned; each is drawn
    // as tall as the others, standing low on its button, so that its roof rises a little over
    // the button's top and stays under the upgrades hint above it.
    constexpr float IconHeight = 72;
    constexpr float FootY = -28;
    // Castles are counted from 0 but their pictures from 1, so castle 0 uses "Castle_01_Tower-01".
    const std::string sprite = "Castle_0" + std::to_string(Utils::GetSelectedCastle() + 1) + "_Tower-01";
    BuildButtonIcon->SetSprite(sprite);
    const engine::Sprite* picture = engine::SpriteLibrary::Instance().Find(sprite);
    // An unknown picture leaves the icon's scale and place as they were, and the test of the
    // height prevents a division by zero.
    if (!picture || picture->size.y <= 0) return;
    const float scale = IconHeight / picture->size.y;
    engine::SceneObject& icon = BuildButtonIcon->Object();
    const glm::vec3 at = icon.LocalPosition();
    icon.SetLocalScale(scale);
    // Puts the picture's foot at FootY wherever its pivot lies. A picture 144 high with its pivot
    // at 72 is scaled by 0.5 and placed at -28 + 36 = 8, so it reaches from -28 to 44.
    icon.SetLocalPosition({at.x, FootY + (picture->size.y - picture->pivot.y) * scale, at.z});
}

void MenuScreen::WireButtons() {
    for (engine::SceneObject* object : GetWorld().FindAllWithTag("MainMenuButton"))
        if (auto* button = object->GetComponent<engine::Button>())
            button->Clicked.connect(sigc::mem_fun(*this, &MenuScreen::HandleButtonPressedEvent));
}

void MenuScreen::CreateLevelButtons() {
    if (!LevelButtonTemplate) return;
    const auto* save = Utils::playerSave.get();
    const int highest = save ? save->GetHighestLevelCompleted() : 0;
    const auto* original = Utils::currentLevelOriginalData.get();
    bool effectPlaced = false;
    // Counts on across the pages: four pages of fifteen and one of twelve make 72 buttons, and the
    // number ties each button to its saved record.
    int n = 1;
    for (int page = 1; page < PageCount; ++page) {
        if (!LevelPages[page]) continue;
        for (int row = 0; row < 5; ++row) {
            if (page == 5 && row == 0) continue;  // twelve bonus levels leave the top row free
            for (float x : {-140.0f, 0.0f, 140.0f}) {
                LevelButton& button = LevelButtonTemplate(*LevelPages[page]);
                // Columns stand 140 apart and rows 120 apart, going down. On page 5 the rows start
                // at 1, so level 61 stands at y = -120.
                button.Object().SetLocalPosition({x, -120.0f * row, 0});
                button.Object().SetName("LevelButton_" + engine::FormatInt(n));
                Common::LevelData record;
                // A level the save does not hold yet keeps the default record with just its number
                // filled in.
                record.LevelNumber = n;
                if (save && n < static_cast<int>(save->LevelData.size())) record = save->LevelData[n];
                // The original is the copy LoadLevel took before the run. The button with the same
                // number shows that copy first and is remembered, so that ShowResultPopups can
                // start its animation.
                if (original && original->LevelNumber == n) {
                    button.PrepToAnimateLevelData(*original, record);
                    levelButtonToAnimate = &button;
                } else {
                    button.SetLevelData(record);
                }
                if (n == highest + 1 && NextLevelEffect) {
                    // As a child of the button the effect moves and hides with its page. When no
                    // button follows the highest finished level, it is switched off after the
                    // loops.
                    NextLevelEffect->SetParent(&button.Object());
                    NextLevelEffect->SetLocalPosition({0, -10, 1});
                    effectPlaced = true;
                }
                // Looks at the bound record, which is the new one even while the old one is drawn.
                // A locked level is given no handler, so tapping it starts nothing.
                if (button.LevelData.Unlocked)
                    if (auto* tap = button.Object().GetComponent<engine::Button>())
                        tap->Clicked.connect(
                            sigc::mem_fun(*this, &MenuScreen::HandleLevelButtonPressedEvent));
                levelButtons[n] = &button;
                ++n;
            }
        }
    }
    if (!effectPlaced) SetActive(NextLevelEffect, false);
}

void MenuScreen::Start() {
    Utils::VideoOffer_ConsectutiveWatches = 0;
    auto* save = Utils::playerSave.get();
    // A new player has no castle to discover yet, so no marker on the castle button.
    if (save && !save->SeenBuildIceCastle && save->LevelData.size() > 1 && save->LevelData[1].Stars == 0)
        save->SeenBuildIceCastle = true;
    HideSubScreens();
    SetActive(UpgradeAlertSprite, false);
    SetActive(BuildAlertSprite, save && !save->SeenBuildIceCastle);
    if (buildScreen && BuildAlertSprite) buildScreen->BuildMenuAlert = BuildAlertSprite;
    UpdateBuildButtonIcon();
    HandleAdsAndSurvivalLock();
    SetupUpgradesAvailableMessageBox();
    SetActive(VideoOfferButton, false);

    if (auto* social = Social())
        social->LoginComplete.connect(sigc::mem_fun(*this, &MenuScreen::HandleLoginComplete));
    for (PopupDialog* popup : {RateMeScreen, UnlockScreen})
        if (popup) popup->PopupClosed.connect(sigc::mem_fun(*this, &MenuScreen::OnPopupClosed));
    if (auto* root = Utils::persistentObjectsParent)
        if (auto* diamonds = root->GetComponentInChildren<ShopIAPDialog>(true);
            diamonds && diamonds->PopupScript)
            diamonds->PopupScript->PopupClosed.connect(sigc::mem_fun(*this, &MenuScreen::OnPopupClosed));

    // The dot of the survival panel stays open even while survival itself is locked, so the panel
    // can still be looked at. The child it switches is not a label, unlike on the other dots.
    UpdatePageButton(LevelPageButtons[0], true, "Menu_LS_Nav_Page", "Menu_LS_Nav_Page_Locked", false);
    const bool unlocked[PageCount] = {true, true, page2Unlocked, page3Unlocked, page4Unlocked, page5Unlocked};
    for (int i = 1; i < PageCount; ++i)
        UpdatePageButton(LevelPageButtons[i], unlocked[i], "Menu_LS_Nav_Page", "Menu_LS_Nav_Page_Locked",
                         true);
    SetCounters();

    if (newsScreen)
        newsScreen->NewsFinishedLoading.connect(sigc::mem_fun(*this, &MenuScreen::HandleNewsFinishedLoading));
    // Index 1 is the first level, so the size test has to come first. No stars there marks a
    // player who has yet to finish a level.
    SetActive(StartHereLabel, save && save->LevelData.size() > 1 && save->LevelData[1].Stars == 0);

    // Tests whether a value is present, not whether it is zero: survival's -1 counts as a return
    // from a run as well.
    if (Utils::ActiveLevelNumber)
        StartFromLevel();
    else
        StartCold();
    if (Utils::gameAudioManager) Utils::gameAudioManager->PlayMusic(GameAudioManager::MusicTrack::Menu);
}

void MenuScreen::HideSubScreens() {
    // Passing false closes the windows without animation, so none of them is seen leaving as the
    // menu appears.
    if (upgradeScreen) upgradeScreen->Hide(false);
    if (newsScreen) newsScreen->Hide(false);
    if (Utils::loadingScreen) Utils::loadingScreen->Hide(false);
    for (PopupDialog* popup : {UnlockScreen, RateMeScreen, QuitScreen})
        if (popup) popup->Hide(false);
}

void MenuScreen::SetCounters() {
    SetTwin(StarsLabel, StarsLabelOutline, Utils::GetTotalStarsPercentString());
    SetTwin(RelicsLabel, RelicsLabelOutline, Utils::GetTotalRelicsPercentString());
    UpdateDiamondsLabel();
    const auto* data = Utils::playerData.get();
    // Without player data the survival figures keep whatever text they already have; the totals
    // and the diamonds are set regardless.
    if (!data) return;
    SetTwin(SurvivalHighestScore, SurvivalHighestScoreOutline, engine::FormatInt(data->SurvivalHighestScore));
    SetTwin(SurvivalHighestWave, SurvivalHighestWaveOutline, engine::FormatInt(data->SurvivalHighestWave));
    SetTwin(SurvivalLastScore, SurvivalLastScoreOutline, engine::FormatInt(data->SurvivalLastScore));
}

void MenuScreen::StartFromLevel() {
    if (newsScreen) newsScreen->LoadNews();
    // Coming back from a level there is no start button to press. UpdateOfferButtons shows no
    // offer without this flag, so it is set first.
    pressedStart = true;
    UpdateOfferButtons();
    if (Utils::adManager) Utils::adManager->RequestRewardBasedVideo();
    // The page is chosen before the menu is shown because NavigateToMainMenu logs the current
    // page.
    NavigateLevelSelect(PageOfLevel(*Utils::ActiveLevelNumber), false, false);
    NavigateToMainMenu();
    // The doors that closed in the level open on the menu.
    if (Utils::loadingScreen) {
        Utils::loadingScreen->Show(false);
        Utils::loadingScreen->Hide(true);
    }
    if (titleScreen) titleScreen->Animate(false);
    attemptAutoLogin = false;
    ShowResultPopups();
}

void MenuScreen::StartCold() {
    Utils::applicationLogTime = engine::Time::Now();
    if (Utils::adDefault) Utils::adDefault->Hide(false);
    if (newsScreen) newsScreen->DownloadAndLoadNews();
    NavigateToTitleScreen();
    if (titleScreen) titleScreen->Animate(true);
    // Only noted here; the sign-in itself is started by the first Update.
    attemptAutoLogin = Utils::playerData && Utils::playerData->AutoGameHubLogin;
    const auto* save = Utils::playerSave.get();
    NavigateLevelSelect(PageForProgress(save ? save->GetHighestLevelCompleted() : 0), false, false);
}

void MenuScreen::Update() {
    if (attemptAutoLogin) {
        // Cleared before the call, so the sign-in is tried once and not in every frame.
        attemptAutoLogin = false;
        if (auto* social = Social()) social->LoginToGameHub(false, false, false);
    }
    SlideStep(engine::Time::DeltaTime());
    TurnPageByWheel();
    if (engine::Input::BackPressed()) HandleBackButton();
}

void MenuScreen::TurnPageByWheel() {
    // Small steps of a fine wheel add up to a whole one: three steps of 0.4 make 1.2, which turns
    // a single page.
    wheelTurned += engine::Input::Wheel();
    if (std::fabs(wheelTurned) < 1) return;
    // Turned towards the player it goes on to the next page, as a list goes on down.
    const bool next = wheelTurned < 0;
    // Emptied before the tests below, so a turn made while a window is open or a page is sliding
    // is lost instead of taking effect later. The remainder above one step is dropped too.
    wheelTurned = 0;
    if (!MainMenu || MainMenu->LocalPosition().x == OffScreen || PopupDialog::DeepestCover() > 0 ||
        LSAnimation_Counter > 0)
        return;
    engine::SpriteRenderer* arrow = next ? NextLevelPageButton : PrevLevelPageButton;
    const auto* button = arrow ? arrow->Object().GetComponent<engine::Button>() : nullptr;
    if (!button || !button->Enabled()) return;  // that way is locked
    // Goes by the button's name, so the wheel gives the same sound and log entry as a tap on the
    // arrow.
    HandleMainMenuButton(next ? "MM_NextLevelPage" : "MM_PreviousLevelPage");
}

void MenuScreen::SlideStep(float dt) {
    if (LSAnimation_Counter <= 0 || !LevelButtonParent) return;
    // The counter runs from 1 to 0 at two per second, so a slide takes half a second.
    LSAnimation_Counter = std::max(LSAnimation_Counter - dt * 2, 0.0f);
    // The old page was left awake to be seen sliding out; it is put to sleep in the frame in which
    // the slide ends.
    if (LSAnimation_Counter <= 0)
        for (int p = 0; p < PageCount; ++p)
            if (LevelPages[p] && p != currentLevelPage) LevelPages[p]->SetActive(false);
    const float c = std::min(LSAnimation_Counter, 1.0f);
    // Smooths the start and the end of the slide. From a start at 800, a counter of 0.75 gives s =
    // 0.84 and x = 675, 0.5 gives 400 and 0 gives exactly the end.
    const float s = std::clamp(c * c * (3 - 2 * c), 0.0f, 1.0f);
    const glm::vec3 at = LevelButtonParent->LocalPosition();
    LevelButtonParent->SetLocalPosition(
        {LSAnimation_EndX + (LSAnimation_StartX - LSAnimation_EndX) * s, at.y, at.z});
}

// The survival panel and the pages' places for the banner setting.
void MenuScreen::HandleAdsAndSurvivalLock() {
    const bool ads = Utils::ShowAds;
    // The places are fixed values and not steps from the present ones, since this runs again
    // whenever the banner setting changes.
    SetY(LevelButtonParent, ads ? 320 : 290);
    SetY(LevelNavParent, ads ? -245 : -300);
    if (NextLevelPageButton) SetY(&NextLevelPageButton->Object(), ads ? 55 : 45);
    if (PrevLevelPageButton) SetY(&PrevLevelPageButton->Object(), ads ? 55 : 45);
    SetXY(SurvivalTitle, 0, ads ? 0 : 35);
    SetXY(SurvivalStats, 0, ads ? 0 : 20);
    HandleAdSizeChanged();

    const auto* save = Utils::playerSave.get();
    const auto* data = Utils::playerData.get();
    const bool unlocked = save && save->Unlocked_Survival;
    // Three cases follow: with a score the last result is shown; unlocked without a score, the
    // description and the invitation to play; locked, the description and how to unlock it.
    const bool played = unlocked && data && data->SurvivalHighestScore > 0;
    SetActive(SurvivalDescriptionLabel, !played);
    SetActive(SurvivalUnlockLabel, !played && !unlocked);
    SetActive(SurvivalPlayNowLabel, !played && unlocked);
    if (SurvivalLastScoreLabel) SurvivalLastScoreLabel->Object().SetActive(played);
    if (SurvivalLastScore) SurvivalLastScore->Object().SetActive(played);
    if (SurvivalLastScoreOutline) SurvivalLastScoreOutline->Object().SetActive(played);
    for (auto* shield : {SurvivalSmallShield1, SurvivalSmallShield2})
        if (shield)
            shield->SetSprite(unlocked ? "Menu_Survival_Shield_Small" : "Menu_Survival_Shield_Small_Locked");
    const glm::vec4 grey{0.6f, 0.6f, 0.6f, 1};
    for (auto* value : {SurvivalHighestScore, SurvivalHighestWave})
        if (value) value->Color = unlocked ? glm::vec4{1, 1, 1, 1} : grey;
    for (auto* caption : {SurvivalHighestScoreLabel, SurvivalHighestWaveLabel})
        if (caption) caption->Color = unlocked ? glm::vec4{0.694f, 0.882f, 0.224f, 1} : grey;
    if (!unlocked) {
        SetActive(MM_Survival, false);
        if (MM_SurvivalShield)
            if (auto* button = MM_SurvivalShield->GetComponent<engine::Button>()) button->SetEnabled(false);
        if (SurvivalStats) {
            const glm::vec3 at = SurvivalStats->LocalPosition();
            // Taken from the place set near the top of this method, so repeated calls do not add
            // up: y ends at -20 with the banner and at 0 without it.
            SurvivalStats->SetLocalPosition({at.x, at.y - 20, at.z});
        }
    }
}

void MenuScreen::HandleAdSizeChanged() {
    if (BottomNav) BottomNav->Offset = {0, Utils::ShowAds ? AdManager::BannerAdHeight : 25};
}

// The value sent with the signal is not used; the layout reads Utils::ShowAds.
void MenuScreen::HandleShowAdsChanged(bool) {
    HandleAdsAndSurvivalLock();
}

void MenuScreen::SetupUpgradesAvailableMessageBox() {
    const auto* save = Utils::playerSave.get();
    const char* term = nullptr;
    if (save) {
        const int starsSpent = save->TotalStars - save->AvailableStars;
        const int relicsSpent = save->TotalRelics - save->AvailableRelics;
        // The first match wins. After the tutorial, a player with 25 stars of which 12 are left
        // has spent 13 and gets the hint about stars. With 30 stars and 10 left, 20 are spent, so
        // that hint is over and the relics are looked at instead.
        if (save->AvailableStars >= 1 && !save->CompletedUpgradeScreenTutorial)
            term = "Upgrade/Tutorial_UpgradesAvailable";
        else if (save->AvailableStars >= 10 && starsSpent <= 19)
            term = "Upgrade/Tutorial_UpgradesAvailable_Stars";
        else if (save->AvailableRelics >= 6 && relicsSpent <= 9)
            term = "Upgrade/Tutorial_UpgradesAvailable_Relics";
    }
    SetActive(UpgradesAvailableMessageBox, term != nullptr);
    if (term && UpgradesAvailableMessageLabel) UpgradesAvailableMessageLabel->SetTerm(term);
}

void MenuScreen::UpdatePageButton(engine::SpriteRenderer* dot, bool enabled, const char* enabledSprite,
                                  const char* disabledSprite, bool childIsLabel) {
    if (!dot) return;
    dot->SetSprite(enabled ? enabledSprite : disabledSprite);
    if (auto* button = dot->Object().GetComponent<engine::Button>()) button->SetEnabled(enabled);
    // Switches just the first child of the wanted kind: one with a text label when childIsLabel is
    // set, else one without. Other children are left as they are.
    for (engine::SceneObject* child : dot->Object().Children()) {
        const bool isLabel = child->GetComponent<engine::TextLabel>() != nullptr;
        if (isLabel == childIsLabel) {
            child->SetActive(enabled);
            break;
        }
    }
}

void MenuScreen::UpdateNavButton(engine::SpriteRenderer* arrow, bool enabled, const char* enabledSprite,
                                 const char* disabledSprite) {
    if (!arrow) return;
    arrow->SetSprite(enabled ? enabledSprite : disabledSprite);
    if (auto* button = arrow->Object().GetComponent<engine::Button>()) button->SetEnabled(enabled);
}

void MenuScreen::UpdateNextPreviousButtons() {
    // Both arrows start open, and a case closes one only when the page it leads to is locked. The
    // pages form a ring, so going back from 0 depends on page 5, while page 5 leads on to the
    // survival panel, which needs no unlocking.
    bool previous = true, next = true;
    switch (currentLevelPage) {
        case 0:
            previous = page5Unlocked;
            break;
        case 1:
            next = page2Unlocked;
            break;
        case 2:
            next = page3Unlocked;
            break;
        case 3:
            previous = page2Unlocked;
            next = page4Unlocked;
            break;
        case 4:
            previous = page3Unlocked;
            next = page5Unlocked;
            break;
        case 5:
            previous = page4Unlocked;
            break;
        default:
            break;
    }
    UpdateNavButton(PrevLevelPageButton, previous, "Menu_LS_Nav_Left", "Menu_LS_Nav_Locked");
    UpdateNavButton(NextLevelPageButton, next, "Menu_LS_Nav_Right", "Menu_LS_Nav_Locked");
}

void MenuScreen::UpdateDiamondsLabel() {
    const int diamonds = Utils::playerData ? Utils::playerData->Diamonds : 0;
    SetTwin(DiamondsLabel, DiamondsLabelOutline, engine::FormatInt(diamonds));
}

void MenuScreen::NavigateToTitleScreen() {
    // Both screens are moved and not merely switched off, because MainMenuOnShow and TitleOnShow
    // go by the position.
    SetXY(MainMenu, OffScreen, OffScreen);
    if (titleScreen) {
        SetXY(&titleScreen->Object(), 0, 0);
        titleScreen->Object().SetActive(true);
    }
    // The main menu's bars are pinned to the screen's edges and would follow the view wherever
    // the menu stands, so out of view it is also put to sleep.
    SetActive(MainMenu, false);
    Utils::LogEvent("View Title", false, true);
}

void MenuScreen::NavigateToMainMenu() {
    if (titleScreen) SetXY(&titleScreen->Object(), OffScreen, OffScreen);
    SetXY(MainMenu, 0, 0);
    SetActive(MainMenu, true);
    // A title still fading in keeps running out of view, so that it can say when it is done.
    if (titleScreen && !titleScreen->Animating()) titleScreen->Object().SetActive(false);
    Utils::LogEvent("View Level Select - Page " + engine::FormatInt(currentLevelPage), false, true);
    SetActive(UpgradeAlertSprite, upgradeScreen && upgradeScreen->CanAffordUpgrades());
    if (UpgradeAlertSprite && UpgradeAlertSprite->ActiveSelf())
        if (auto* bounce = UpgradeAlertSprite->GetComponent<BounceScript>()) bounce->ResetPosition();
    if (BuildAlertSprite && BuildAlertSprite->ActiveSelf())
        if (auto* bounce = BuildAlertSprite->GetComponent<BounceScript>()) bounce->ResetPosition();
}

bool MenuScreen::MainMenuOnShow() const {
    return AtOrigin(MainMenu);
}

bool MenuScreen::TitleOnShow() const {
    return titleScreen && AtOrigin(&titleScreen->Object());
}

void MenuScreen::NavigateLevelSelect(int pageNumber, bool logEvent, bool animate) {
    // A tap during a slide is dropped. A change without animation is let through and ends the
    // slide by clearing its counter.
    if (animate && LSAnimation_Counter > 0) return;
    if (pageNumber == currentLevelPage) return;
    // Wraps around the six pages: 6 becomes 0 and -1 becomes 5, so the arrows can simply add or
    // take away one.
    const int index = pageNumber > PageCount - 1 ? 0 : pageNumber < 0 ? PageCount - 1 : pageNumber;
    const int oldPage = currentLevelPage;
    for (int p = 0; p < PageCount; ++p) {
        if (!LevelPages[p] || p == index) continue;
        const glm::vec3 at = LevelPages[p]->LocalPosition();
        LevelPages[p]->SetLocalPosition({PageOutOfView, at.y, at.z});
        // Only the pages on show run and draw; the one sliding out stays awake until it is gone.
        LevelPages[p]->SetActive(animate && p == oldPage);
    }
    if (LevelPages[index]) {
        SetXY(LevelPages[index], 0, LevelPages[index]->LocalPosition().y);
        LevelPages[index]->SetActive(true);
    }
    if (animate && LevelButtonParent) {
        LSAnimation_Counter = 1;
        LSAnimation_EndX = 0;
        // Compares the number asked for, before wrapping. From page 5 to 6, which is shown as page
        // 0, the slide still goes forwards; the wrapped index would send it backwards.
        LSAnimation_StartX = oldPage < pageNumber ? SlideDistance : -SlideDistance;
        // Going forwards, the parent jumps to 800 and the old page to -800 within it, so the old
        // page stays where it was on screen while the new one waits at the side. As SlideStep
        // brings the parent to 0, both move together.
        SetXY(LevelButtonParent, LSAnimation_StartX, LevelButtonParent->LocalPosition().y);
        // The old page rides along from where it stood while the new one slides in.
        if (oldPage >= 0 && oldPage < PageCount && LevelPages[oldPage])
            SetXY(LevelPages[oldPage], -LSAnimation_StartX, LevelPages[oldPage]->LocalPosition().y);
    } else {
        LSAnimation_Counter = 0;
        if (LevelButtonParent) SetXY(LevelButtonParent, 0, LevelButtonParent->LocalPosition().y);
    }
    for (int p = 0; p < PageCount; ++p) {
        engine::SpriteRenderer* dot = LevelPageButtons[p];
        if (!dot) continue;
        auto* button = dot->Object().GetComponent<engine::Button>();
        // The dots of locked pages keep the locked picture that Start gave them.
        if (button && !button->Enabled()) continue;
        dot->SetSprite(p == index ? "Menu_LS_Nav_Page_Active" : "Menu_LS_Nav_Page");
    }
    currentLevelPage = index;
    // Works from currentLevelPage, so it has to follow the assignment above.
    UpdateNextPreviousButtons();
    if (weatherScript) weatherScript->ChangeWeather(animate, index);
    if (logEvent) Utils::LogEvent("View Level Select - Page " + engine::FormatInt(index), false, true);
}

void MenuScreen::HandleButtonPressedEvent(engine::Button& source) {
    // Every button's name starts with the screen it stands on; the windows' buttons go to the
    // popups' half of the menu.
    const std::string& name = source.Object().Name();
    if (name.rfind("TS_", 0) == 0)
        HandleTitleButton(name);
    else if (name.rfind("MM_", 0) == 0)
        HandleMainMenuButton(name);
    else
        HandlePopupButton(source);
}

void MenuScreen::HandleTitleButton(const std::string& name) {
    if (name == "TS_StartButton") {
        PlaySound(Sound::Button);
        // Allows video offers from now on, and is set before UpdateOfferButtons, which would
        // otherwise show none.
        pressedStart = true;
        NavigateToMainMenu();
        UpdateOfferButtons();
    } else if (name == "TS_Settings") {
        Log("View Title Settings");
        if (settingsScreen) settingsScreen->Show(true);
    } else if (name == "TS_Info") {
        Log("View Title Info");
        if (infoScreen) infoScreen->Show(true);
    } else if (name == "TS_News") {
        PlaySound(Sound::ButtonPage);
        Log("View Title News");
        if (newsScreen) newsScreen->Show(false);
    } else if (name == "TS_Facebook" || name == "TS_Twitter") {
        if (const auto* settings = Services().settings)
            Utils::OpenURL("Title", name == "TS_Facebook" ? settings->facebookUrl : settings->twitterUrl);
    }
}

void MenuScreen::HandleMainMenuButton(const std::string& name) {
    if (name == "MM_Back") {
        PlaySound(Sound::ButtonSmall);
        NavigateToTitleScreen();
    } else if (name.size() == 8 && name.rfind("MM_Page", 0) == 0 && name[7] >= '0' && name[7] <= '5') {
        PlaySound(Sound::ButtonSmall);
        // The last character was checked to be a digit from 0 to 5, so "MM_Page3" gives page 3.
        NavigateLevelSelect(name[7] - '0', true, true);
    } else if (name == "MM_NextLevelPage") {
        PlaySound(Sound::Button);
        // May ask for a page past the last one; NavigateLevelSelect does the wrapping.
        NavigateLevelSelect(currentLevelPage + 1, true, true);
    } else if (name == "MM_PreviousLevelPage") {
        PlaySound(Sound::Button);
        NavigateLevelSelect(currentLevelPage - 1, true, true);
    } else if (name == "MM_Survival" || name == "MM_SurvivalShield") {
        PlaySound(Sound::Button);
        HandleSurvivalButton();
    } else if (name == "MM_Upgrades") {
        PlaySound(Sound::Button);
        Log("View Level Select Upgrades");
        if (upgradeScreen) upgradeScreen->Show();
    } else if (name == "MM_Build") {
        PlaySound(Sound::Button);
        OpenBuildScreen();
    } else if (name == "MM_Help") {
        PlaySound(Sound::Button);
        Log("View Level Select Encyclopedia");
        if (Utils::helpScreen) Utils::helpScreen->Show(true);
    } else if (name == "MM_Achievements") {
        PlaySound(Sound::Button);
        OpenAchievements();
    } else if (name == "MM_Leaderboards") {
        Utils::LogEvent("Show Survival Leaderboard", "Source is Menu", "1", true, true);
        if (auto* social = Social()) social->ShowLeaderboardUI(true);
    } else if (name == "MM_Settings") {
        Log("View Level Select Settings");
        if (settingsScreen) settingsScreen->Show(true);
    }
}

void MenuScreen::OpenBuildScreen() {
    // The first visit greets the player before the castles show.
    auto* save = Utils::playerSave.get();
    if (save && !save->SeenBuildWelcome) {
        // Marked as seen at once, so the greeting comes up a single time. It borrows the unlock
        // window, and with no unlock flag set, closing that window leaves the level page as it is.
        save->SeenBuildWelcome = true;
        if (UnlockScreenText) UnlockScreenText->SetTerm("Build/Welcome");
        if (UnlockScreen) UnlockScreen->Show(true, 0.2f);
    }
    if (buildScreen) buildScreen->Show(true);
    Log("View Level Select Build");
}

void MenuScreen::OpenAchievements() {
    // A player signed in to the game service sees its own list; anyone else sees the game's.
    auto* social = Social();
    const bool signedIn = social && social->IsLoggedIntoGameHub();
    Utils::LogEvent("View Level Select Achievements", "Page Launched", signedIn ? "GameHub" : "In-Game",
                    false, true);
    if (signedIn)
        social->ShowAchievementsUI(false);
    else if (Utils::achievementsScreen)
        Utils::achievementsScreen->Show(true);
}

void MenuScreen::HandleLevelButtonPressedEvent(engine::Button& source) {
    auto* button = source.Object().GetComponent<LevelButton>();
    if (!button) return;
    // Set before LoadLevel, which reads it. It is kept through the run, so that the menu can open
    // on this level's page afterwards.
    Utils::ActiveLevelNumber = button->LevelData.LevelNumber;
    LoadLevel();
}

void MenuScreen::HandleSurvivalButton() {
    // Stands for survival: LoadLevel keeps no record for it, and PageOfLevel turns it into page 0
    // on return.
    Utils::ActiveLevelNumber = -1;
    LoadLevel();
}

void MenuScreen::LoadLevel() {
    if (loadingLevel) return;  // a second tap while the doors close starts nothing more
    const int level = Utils::ActiveLevelNumber.value_or(-1);
    const auto* save = Utils::playerSave.get();
    // Survival and levels without a saved record drop the old copy, so an earlier level is not
    // animated on return. For others the record is copied, because the one in the save may change
    // during the run and CreateLevelButtons needs both states to compare.
    if (level == -1 || !save || level >= static_cast<int>(save->LevelData.size()))
        Utils::currentLevelOriginalData.reset();
    else
        Utils::currentLevelOriginalData = std::make_unique<Common::LevelData>(save->LevelData[level]);
    // Without a loading screen there is no signal to wait for, so the scene is changed right away.
    if (!Utils::loadingScreen) {
        HandleLoadingFinishedAnimating();
        return;
    }
    loadingLevel = true;
    // Connected before the doors are shown, so the signal cannot be missed even if it came at
    // once. The flag set above keeps a second tap from connecting the handler twice.
    Utils::loadingScreen->LoadingFinishedAnimating.connect(
        sigc::mem_fun(*this, &MenuScreen::HandleLoadingFinishedAnimating));
    Utils::loadingScreen->Show(true);
}

void MenuScreen::HandleLoadingFinishedAnimating() {
    Utils::ChangeScene(Utils::Scenes::PreGame, false);
}

}  // namespace Mox
