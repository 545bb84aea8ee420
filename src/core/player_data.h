#pragma once
/// The saved player profile: settings, the diamond balance, lifetime statistics, survival
/// records, the rate-me prompt, video offers, news, and which achievements are unlocked. One
/// lives for the whole run; resetting progress keeps it.

#include <string>

#include "core/achievements.h"
#include "core/saved_date.h"
#include "core/serializable_dictionary.h"
#include "core/utils_enums.h"
#include "engine/event.h"

namespace Mox::Common {

class PlayerData {
  public:
    PlayerData();

    /// Records an achievement once, logs it, reports it or shows the notice, and saves.
    void UnlockAchievement(AchievementKey key);
    bool HasAchievement(AchievementKey key) const;
    /// Reports every unlocked achievement to the game service, after a sign-in.
    void PushAllAchievements();

    void AddTotalGoldMined(double amount);
    void AddTotalCrystalMined(double amount);
    void AddTotalPowerCrystalMined(double amount);
    void AddTotalDiamondsMined(double amount);
    void IncrementTowersBuilt(Utils::TowerType type);
    void IncrementSupportBuilt();
    void IncrementTrapsBuilt();
    void IncrementEnemiesKilled();
    int GetTotalTowersBuilt() const;
    int totalEnemiesKilled() const { return _totalEnemiesKilled; }

    int Diamonds = 0;              // kept under its own key, not in the record's text
    int SurvivalHighestScore = 0;  // likewise
    bool PlayMusic = true;
    bool PlaySounds = true;
    bool PlayVibrations = true;
    bool PlayGraphicEffects = true;
    bool HighQualityEffects = true;
    bool OfferVideoAds = true;
    bool TwoTapBuildMenu = true;
    bool UseDigMode = true;
    bool AutoGameHubLogin = true;
    int PrefferedCastle = 0;
    int TimesLoaded = 0;
    int GamesWon = 0;
    int GamesLost = 0;
    int SecondsPlayed = 0;
    bool RequestReview = true;
    bool RequestedReviewOnce = false;
    SavedDate RequestReviewDate;
    std::string licenseID;
    int SurvivalLastScore = 0;
    int SurvivalHighestWave = 0;
    int VideoAdsWatched = 0;
    int VideoAdsIgnored = 0;
    bool VideoAdWatchedFor100 = false;
    int VideoAdOffersWatched = 0;
    int VideoAdOffersCount = 0;
    bool VideoAdOffersWatchedThreeInARow = false;
    int DiamondsSpent = 0;
    std::string DefaultLanguage;
    bool LoggedMissingScreenDPI = false;
    bool LoggedModifiedAdHeight = false;
    bool LoggedCalculatedAdHeight = false;
    int NewsCollectionID = -1;
    bool AllowNewsPopup = true;
    int LastNewsItemDisplayed1 = -1;
    int LastNewsItemDisplayed2 = -1;
    SerializableDictionary<std::string, bool> AchievementUnlocks;
    double _totalGoldMined = 0;
    double _totalCrystalMined = 0;
    double _totalPowerCrystalMined = 0;
    double _totalDiamondsMined = 0;
    int _totalIceTowersBuilt = 0;
    int _totalFireTowersBuilt = 0;
    int _totalLightningTowersBuilt = 0;
    int _totalEarthTowersBuilt = 0;
    int _totalSupportBuilt = 0;
    int _totalTrapsBuilt = 0;
    int _totalEnemiesKilled = 0;

    /// Raised, with no sender, for an unlock made while the game service is signed out.
    engine::Event<const AchievementUnlockedEventArgs&> AchievementUnlocked;
};

}  // namespace Mox::Common
