#pragma once
/// The controller of the menu scene. It switches between the title and the main menu, shows the
/// six level pages (the survival panel, then the 72 level shields), opens the sub-screens,
/// answers every menu button by the tapped object's name, and starts a level through the loading
/// doors. Back from a level it opens on that level's page, reports what the run opened (a new
/// chapter, survival) or asks for a rating, and then lets the level's shield show what was won.
/// It also answers the back key, the app going to the background and coming back, the news and
/// the sign-in, and keeps the (hidden) offer of diamonds for a video.
///
/// The builder sets every reference; the level shields are made here, from LevelButtonTemplate.

#include <array>
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/routine.h"

namespace engine {
class Button;
class Camera;
class ScreenAnchor;
class SceneObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

class WeatherScript;

namespace Mox {

class BuildScreen;
class InfoScreen;
class LevelButton;
class NewsScreen;
class PopupDialog;
class SettingsScreen;
class TitleScreen;
class UpgradeScreen;

class MenuScreen : public engine::Component {
  public:
    static constexpr int PageCount = 6;
    static constexpr int LevelCount = 72;
    static constexpr int LevelsPerPage = 15;
    /// Page 0 is the survival panel; the last page holds the bonus levels.
    static constexpr int BonusPage = PageCount - 1;

    engine::Camera* MainCamera = nullptr;
    engine::Camera* BackgroundCamera = nullptr;
    TitleScreen* titleScreen = nullptr;
    engine::SceneObject* MainMenu = nullptr;
    /// Makes one level shield under the given page.
    std::function<LevelButton&(engine::SceneObject& page)> LevelButtonTemplate;

    NewsScreen* newsScreen = nullptr;
    SettingsScreen* settingsScreen = nullptr;
    InfoScreen* infoScreen = nullptr;
    UpgradeScreen* upgradeScreen = nullptr;
    BuildScreen* buildScreen = nullptr;
    ::WeatherScript* weatherScript = nullptr;

    PopupDialog* UnlockScreen = nullptr;
    engine::TextLabel* UnlockScreenText = nullptr;
    PopupDialog* RateMeScreen = nullptr;
    PopupDialog* QuitScreen = nullptr;
    engine::SceneObject* VideoOfferButton = nullptr;
    engine::ScreenAnchor* VideoOfferAnchor = nullptr;

    engine::TextLabel* StarsLabel = nullptr;
    engine::TextLabel* StarsLabelOutline = nullptr;
    engine::TextLabel* RelicsLabel = nullptr;
    engine::TextLabel* RelicsLabelOutline = nullptr;
    engine::TextLabel* DiamondsLabel = nullptr;
    engine::TextLabel* DiamondsLabelOutline = nullptr;

    // The survival panel of page 0.
    engine::SceneObject* SurvivalTitle = nullptr;
    engine::SceneObject* SurvivalStats = nullptr;
    engine::TextLabel* SurvivalHighestScore = nullptr;
    engine::TextLabel* SurvivalHighestScoreOutline = nullptr;
    engine::TextLabel* SurvivalHighestScoreLabel = nullptr;
    engine::TextLabel* SurvivalHighestWave = nullptr;
    engine::TextLabel* SurvivalHighestWaveOutline = nullptr;
    engine::TextLabel* SurvivalHighestWaveLabel = nullptr;
    engine::TextLabel* SurvivalLastScore = nullptr;
    engine::TextLabel* SurvivalLastScoreOutline = nullptr;
    engine::TextLabel* SurvivalLastScoreLabel = nullptr;
    engine::SpriteRenderer* SurvivalSmallShield1 = nullptr;
    engine::SpriteRenderer* SurvivalSmallShield2 = nullptr;
    engine::SceneObject* SurvivalUnlockLabel = nullptr;
    engine::SceneObject* SurvivalPlayNowLabel = nullptr;
    engine::SceneObject* SurvivalDescriptionLabel = nullptr;
    engine::SceneObject* MM_Survival = nullptr;
    engine::SceneObject* MM_SurvivalShield = nullptr;

    // The level pages and their navigation.
    std::array<engine::SceneObject*, PageCount> LevelPages{};
    std::array<engine::SpriteRenderer*, PageCount> LevelPageButtons{};
    engine::SceneObject* LevelButtonParent = nullptr;
    engine::SceneObject* LevelNavParent = nullptr;
    engine::SpriteRenderer* NextLevelPageButton = nullptr;
    engine::SpriteRenderer* PrevLevelPageButton = nullptr;
    engine::ScreenAnchor* BottomNav = nullptr;
    engine::SceneObject* NextLevelEffect = nullptr;
    engine::SceneObject* StartHereLabel = nullptr;
    engine::SceneObject* UpgradeAlertSprite = nullptr;
    engine::SceneObject* BuildAlertSprite = nullptr;
    /// The castle button's picture: a tower of the castle in use.
    engine::SpriteRenderer* BuildButtonIcon = nullptr;
    engine::SceneObject* UpgradesAvailableMessageBox = nullptr;
    engine::TextLabel* UpgradesAvailableMessageLabel = nullptr;

    // State.
    int currentLevelPage = -1;
    bool attemptAutoLogin = false;
    bool popupNewsAfterSplash = false;
    bool pressedStart = false;
    LevelButton* levelButtonToAnimate = nullptr;
    bool page2Unlocked = false;
    bool page3Unlocked = false;
    bool page4Unlocked = false;
    bool page5Unlocked = false;
    float LSAnimation_Counter = 0;
    float LSAnimation_StartX = 0;
    float LSAnimation_EndX = 0;

    // Set-up, pages and navigation.
    void CreateLevelButtons();
    void HandleAdsAndSurvivalLock();
    void SetupUpgradesAvailableMessageBox();
    void UpdatePageButton(engine::SpriteRenderer* button, bool enabled, const char* enabledSprite,
                          const char* disabledSprite, bool childIsLabel);
    void UpdateNavButton(engine::SpriteRenderer* button, bool enabled, const char* enabledSprite,
                         const char* disabledSprite);
    void UpdateDiamondsLabel();
    void NavigateToTitleScreen();
    void NavigateToMainMenu();
    void NavigateLevelSelect(int pageNumber, bool logEvent, bool animate);
    void UpdateNextPreviousButtons();
    /// Whether each page may be turned to, the survival panel first.
    std::array<bool, PageCount> PagesUnlocked() const;
    void HandleButtonPressedEvent(engine::Button& source);
    void HandleTitleButton(const std::string& name);
    void HandleMainMenuButton(const std::string& name);
    void OpenBuildScreen();
    void OpenAchievements();
    void HandleLevelButtonPressedEvent(engine::Button& source);
    void HandleSurvivalButton();
    void LoadLevel();
    void HandleLoadingFinishedAnimating();
    void HandleAdSizeChanged();
    void HandleShowAdsChanged(bool showAds);
    bool MainMenuOnShow() const;
    bool TitleOnShow() const;

    // Popups, the back key and the app's comings and goings.
    bool CheckForUnlockScreenPopup(float delay);
    bool CloseUnlockScreen();
    void CloseRateMeLater(const std::string& buttonPressed);
    void CloseRateMeOK();
    void CloseRateMeNever();
    void LogRateMeAction(const std::string& action);
    void QuitGame();
    bool HandleBackButton();
    void PopupScript_PopupClosed_ReadyToAnimateLevelButton();
    void HandlePause(bool isPausing);
    void HandleNewsFinishedLoading(bool popupRequested);
    void HandleTitleFinishedAnimation();
    void HandlePopupButton(engine::Button& source);
    void HandleNewsButton(engine::Button& tile);
    void HandleLoginComplete(bool loginSuccessful, bool showAchievementsUI, bool showLeaderboardUI);

    void HandleSelectedCastleChanged();
    /// Shows a tower of the castle in use on the castle button, standing on the same spot and
    /// as tall whichever castle it is.
    void UpdateBuildButtonIcon();

    // The video offer.
    void UpdateOfferButtons();
    void AdManager_RewardedVideoFinished_MenuScreen(bool rewardEarnt);
    void AdManager_RewardedVideoReadyToShow();
    /// Whether the advertising service has a video ready; the ad manager's answer unless a test
    /// replaces it.
    std::function<bool()> VideoReady;

    /// The zoom the backdrop's camera adds on tall screens, by the screen's height over width.
    static float BackgroundZoomExtra(double screenRatio);
    /// The level page that holds a level number (-1, survival, is page 0).
    static int PageOfLevel(int level);
    /// The page a cold start opens on, by the highest level completed.
    static int PageForProgress(int highestCompleted);

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void WireButtons();
    void Subscribe();
    void HideSubScreens();
    void SetCounters();
    void StartFromLevel();
    void StartCold();
    void ShowResultPopups();
    void StartWaitingButton(float delay);
    void SlideStep(float dt);
    /// On a desktop the mouse wheel turns the level pages as their arrows do, a page a notch,
    /// while the main menu shows with no window over it.
    void TurnPageByWheel();
    bool RateMeDue() const;
    void SaveSoon();
    void OnPopupClosed() { PopupScript_PopupClosed_ReadyToAnimateLevelButton(); }

    std::array<LevelButton*, LevelCount + 1> levelButtons{};
    /// The wheel's turns not yet a whole notch (a fine wheel or a touchpad gives parts of one).
    float wheelTurned = 0;
    bool loadingLevel = false;
};

}  // namespace Mox
