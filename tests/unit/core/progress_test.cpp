/*
 * Covers what the game remembers between levels: stars, relics, unlocks, lifetime counters,
 * achievements and upgrade trees. Tests call the save and player records reached through the
 * globals, then look at the stored values and at two recorders, one for analytics events and one
 * for the game service. The fixture installs its fake service after the common start-up and
 * removes it before the common clean-up. Many tests set a counter just below a threshold first, so
 * that a single call crosses it.
 */
#include <limits>

#include "core/utils_persistent.h"
#include "core/utils_state.h"
#include "unit/core/core_fixture.h"

namespace {

using namespace Mox::Common;
using core_test::CoreTest;

// Records calls instead of contacting a service. It starts signed out, so a test that expects
// achievement reports has to set the flag itself.
struct FakeGameService : GameServiceAccess {
    bool IsLoggedIntoGameHub() const override { return signedIn; }
    void UnlockAchievement(const AchievementDefinition& definition) override {
        reported.push_back(definition.Key);
    }
    void SumbitLeaderboardScore(const LeaderboardDefinition& board, int score) override {
        scores.emplace_back(board.Name, score);
    }
    bool signedIn = false;
    std::vector<std::string> reported;
    std::vector<std::pair<std::string, int>> scores;
};

class Progress : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        Start();
        Utils::socialUtils = &service;
    }
    void TearDown() override {
        // The global is a plain pointer to a member of this fixture, so it is cleared before the
        // fixture and its service go away.
        Utils::socialUtils = nullptr;
        CoreTest::TearDown();
    }
    PlayerSave& save() { return *Utils::playerSave; }
    PlayerData& data() { return *Utils::playerData; }
    // Searches from the newest event backwards, so repeated events of one name give the latest.
    // The result points into the sink's own list: read it before causing further events. It is
    // null when no such event was sent.
    const engine::EventParameters* LastEvent(std::string_view name) const {
        for (auto i = sessionSink.events.rbegin(); i != sessionSink.events.rend(); ++i) {
            if (i->name == name) return &i->parameters;
        }
        return nullptr;
    }
    static bool HasKey(const engine::EventParameters* parameters, std::string_view key) {
        // An event that was never sent counts as lacking the key, so the check fails cleanly
        // instead of reading through null.
        if (parameters == nullptr) return false;
        for (const auto& [k, v] : *parameters) {
            if (k == key) return true;
        }
        return false;
    }
    FakeGameService service;
};

TEST_F(Progress, ANewRecord) {
    EXPECT_TRUE(save().LevelData[1].Unlocked);
    EXPECT_FALSE(save().LevelData[2].Unlocked);
    EXPECT_TRUE(save().SeenWeak1);
    ASSERT_EQ(save().TowerUpgrades.size(), 4u);
    // Trees are found by position, and index 2 must be Lightning: other tests and the saved data
    // address trees by number.
    EXPECT_EQ(save().TowerUpgrades[2].SkillCategory, Utils::SkillCategory::Lightning);
    EXPECT_EQ(save().TowerUpgrades[2].SkillCount, 16);
    EXPECT_FALSE(save().Unlocked_Survival);
    EXPECT_EQ(save().GetHighestLevelCompleted(), 0);
}

TEST_F(Progress, FirstWinOfLevelTenOpensSurvivalOnce) {
    save().SaveNormalModeVictory(10, 1, false, 0, 2);
    EXPECT_TRUE(save().Unlocked_Survival);
    EXPECT_TRUE(Utils::UnlockSurvival);
    EXPECT_TRUE(save().LevelData[11].Unlocked);
    // Clearing the announcement flag by hand lets the second win show that it is not raised again
    // once survival is open.
    Utils::UnlockSurvival = false;
    save().SaveNormalModeVictory(10, 2, false, 0, 2);
    EXPECT_FALSE(Utils::UnlockSurvival);
    // Only the improvement is added: 1 star and then 2 on the same level make 2 in total, not 3.
    EXPECT_EQ(save().TotalStars, 2);
    EXPECT_EQ(save().AvailableStars, 2);
    save().SaveNormalModeVictory(10, 1, false, 0, 2);  // worse: the best stays
    EXPECT_EQ(save().LevelData[10].Stars, 2);
    EXPECT_EQ(save().TotalStars, 2);
}

TEST_F(Progress, StarAchievementsOneAtATime) {
    // 89 + 3 = 92 steps over 90 without landing on it, so the check must look for a crossing
    // rather than an equal value. The same goes for 178 + 3 = 181 further down.
    save().TotalStars = 89;
    save().SaveNormalModeVictory(5, 3, false, 0, 2);
    EXPECT_TRUE(data().HasAchievement(AchievementKey::Stars_90));
    EXPECT_FALSE(data().HasAchievement(AchievementKey::Stars_180));
    save().TotalStars = 178;
    save().SaveNormalModeVictory(6, 3, false, 0, 2);
    EXPECT_TRUE(data().HasAchievement(AchievementKey::Stars_180));
}

TEST_F(Progress, APerfectWinWithTheRelic) {
    save().SaveNormalModeVictory(7, 3, true, 2, 2);
    const LevelData& level = save().LevelData[7];
    EXPECT_TRUE(level.Relic && level.Perfected && level.MapFound);
    EXPECT_EQ(save().TotalRelics, 1);
    EXPECT_EQ(save().AvailableRelics, 1);
    EXPECT_TRUE(data().HasAchievement(AchievementKey::Relic_1));
    EXPECT_TRUE(Utils::lastResult_GotRelic);
    EXPECT_EQ(Utils::lastResult_Stars, 3);
    const auto* collection = LastEvent("Level Progress - Collection");
    // One perfect first win reaches several milestones together, and all of these keys must appear
    // in the same event.
    for (auto key : {"Finished", "Finished - 3 Stars", "Finished - Relic", "Completed", "Perfected"}) {
        EXPECT_TRUE(HasKey(collection, key)) << key;
    }
    // A level without relic pieces counts its relic as found.
    save().SaveNormalModeVictory(8, 3, false, 0, 0);
    EXPECT_TRUE(save().LevelData[8].Perfected);
    // The thirtieth relic, and only it, unlocks its achievement.
    save().TotalRelics = 29;
    // Finding 1 of 1 pieces is enough for the relic, even though the third argument is false, and
    // takes the total from 29 to 30.
    save().SaveNormalModeVictory(9, 1, false, 1, 1);
    EXPECT_TRUE(data().HasAchievement(AchievementKey::Relic_30));
    EXPECT_EQ(service.reported.size(), 0u);  // signed out: notices, no reports
}

TEST_F(Progress, DefeatsAndQuitsCountOnly) {
    save().SaveNormalModeDefeat(3, 1, 2);
    // The last argument marks a restart. It is counted as a quit but named "Restart" in the event,
    // where the end state has to be the first parameter.
    save().SaveNormalModeQuit(3, 0, 2, true);
    const LevelData& level = save().LevelData[3];
    EXPECT_EQ(level.Attempts_Fail, 1);
    EXPECT_EQ(level.Attempts_Quit, 1);
    EXPECT_EQ(level.Stars, 0);
    // Neither a defeat nor a quit opens the next level.
    EXPECT_FALSE(save().LevelData[4].Unlocked);
    EXPECT_EQ(LastEvent("Level Results 003")->front(),
              (std::pair<std::string, std::string>{"End State", "Restart"}));
}

TEST_F(Progress, SurvivalResults) {
    Utils::gameState = std::make_unique<GameState>(LevelDefinition(-1));
    data().SurvivalHighestScore = 5000;
    Utils::gameState->SurvivalScore = 1234.5;
    Utils::gameState->WaveNumber = 12;
    save().SaveSurvivalScore(1234, false, false, Utils::gameState.get());
    EXPECT_EQ(data().SurvivalLastScore, 1234);  // the half rounds to even
    // The two records are independent: 1234 does not beat the stored 5000, while wave 12 still
    // becomes the highest wave.
    EXPECT_EQ(data().SurvivalHighestScore, 5000);
    EXPECT_EQ(data().SurvivalHighestWave, 12);
    // The score goes to the leaderboard even though the fake service is signed out, unlike
    // achievement reports.
    EXPECT_EQ(service.scores.front(), (std::pair<std::string, int>{"Survival High Score", 1234}));

    // Here no game state is passed. The event is still sent, under its Quit keys and without a
    // play time, and the 900 does not replace the last score.
    save().SaveSurvivalScore(900, false, true, nullptr);  // left from the pause screen
    EXPECT_EQ(data().SurvivalLastScore, 1234);
    const auto* results = LastEvent("Survival Results 01");
    EXPECT_TRUE(HasKey(results, "Score Quit"));
    EXPECT_TRUE(HasKey(results, "Wave Quit"));
    EXPECT_FALSE(HasKey(results, "Level Play Time"));
}

TEST_F(Progress, FirstSightsOfEnemies) {
    // A level 1 spawner is not announced and leaves no trace. The first sight comes at level 2,
    // although the flag it sets ends in 1.
    EXPECT_FALSE(save().UpdateSeenEnemies(Utils::EnemyType::Spawner, 1));
    EXPECT_TRUE(save().UpdateSeenEnemies(Utils::EnemyType::Spawner, 2));
    EXPECT_TRUE(save().SeenSpawner1);
    EXPECT_FALSE(save().UpdateSeenEnemies(Utils::EnemyType::Spawner, 2));
    // Weak 1 is marked as seen in a new record, so meeting it is never news.
    EXPECT_FALSE(save().UpdateSeenEnemies(Utils::EnemyType::Weak, 1));
    EXPECT_TRUE(save().UpdateSeenEnemies(Utils::EnemyType::Destroyer, 4));
    EXPECT_FALSE(save().UpdateSeenEnemies(Utils::EnemyType::IceBolt, 1));
}

TEST_F(Progress, AchievementsUnlockOnceAndReachTheServiceOrTheNotice) {
    int notices = 0;
    auto subscription =
        data().AchievementUnlocked.connect([&](const AchievementUnlockedEventArgs&) { ++notices; });
    // Start-up may already have written to the store, so flushes are compared with this starting
    // count.
    const int flushes = store.FlushCount();
    data().UnlockAchievement(AchievementKey::MaxHitDamage);
    data().UnlockAchievement(AchievementKey::MaxHitDamage);
    // The repeated unlock does nothing at all: one notice and one write to the store for the two
    // calls.
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(store.FlushCount(), flushes + 1);
    EXPECT_TRUE(service.reported.empty());

    service.signedIn = true;
    data().UnlockAchievement(AchievementKey::FullPotential);
    // When signed in, the service is told instead of the player, so the notice count stays at 1.
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(service.reported, std::vector<std::string>{"FullPotential"});
    service.reported.clear();
    data().PushAllAchievements();
    // Pushing everything also delivers MaxHitDamage, which was earned while signed out. The order
    // is not that of unlocking, as FullPotential came second.
    EXPECT_EQ(service.reported, (std::vector<std::string>{"FullPotential", "MaxHitDamage"}));
    // The handler refers to a local counter, while the player data lives on until clean-up, so the
    // link is cut before the counter goes out of scope.
    subscription.disconnect();
}

TEST_F(Progress, LifetimeCountersCrossTheirThresholdsExactly) {
    // The threshold applies to all basic towers together: 99 fire towers and 1 ice tower make 100.
    data()._totalFireTowersBuilt = 99;
    data().IncrementTowersBuilt(Utils::TowerType::IceBolt);
    EXPECT_TRUE(data().HasAchievement(AchievementKey::BuildTower_100));
    data().IncrementTowersBuilt(Utils::TowerType::Rapid);
    EXPECT_EQ(data().GetTotalTowersBuilt(), 100);  // an advanced kind bought outright counts nowhere
    // A single addition that lands on 100000 unlocks the 10000 step and not the higher one.
    data().AddTotalGoldMined(100000);
    EXPECT_TRUE(data().HasAchievement(AchievementKey::Gold_10000));
    EXPECT_FALSE(data().HasAchievement(AchievementKey::Gold_100000));
    // 48 + 1 = 49 must not unlock it and 50 must, which catches a limit that is off by one in
    // either direction.
    data()._totalSupportBuilt = 48;
    data().IncrementSupportBuilt();
    EXPECT_FALSE(data().HasAchievement(AchievementKey::BuildSupport_50));
    data().IncrementSupportBuilt();
    EXPECT_TRUE(data().HasAchievement(AchievementKey::BuildSupport_50));
}

TEST_F(Progress, CountersFromADamagedSaveStopAtTheTopInsteadOfWrapping) {
    // Adding 1 to the largest int is undefined behaviour in C++ and in practice tends to turn a
    // counter negative, so increments have to stop at this value.
    constexpr int top = std::numeric_limits<int>::max();
    LevelData& level = save().LevelData[5];
    level.Attempts_Fail = level.Attempts_Quit = level.Attempts_Success = top;
    save().SurvivalSuccess = top;
    // Two tower counters are at the top at once, so their sum would overflow as well: the total
    // needs its own limit besides the one on each increment.
    data()._totalIceTowersBuilt = data()._totalFireTowersBuilt = top;
    data()._totalSupportBuilt = data()._totalTrapsBuilt = data()._totalEnemiesKilled = top;
    Utils::gameState = std::make_unique<GameState>(LevelDefinition(-1));
    Utils::gameState->SurvivalScore = 10;

    save().SaveNormalModeDefeat(5, 0, 1);
    save().SaveNormalModeQuit(5, 0, 1, false);
    save().SaveNormalModeVictory(5, 1, false, 0, 1);
    save().SaveSurvivalScore(10, true, false, Utils::gameState.get());
    data().IncrementTowersBuilt(Utils::TowerType::IceBolt);
    data().IncrementSupportBuilt();
    data().IncrementTrapsBuilt();
    data().IncrementEnemiesKilled();

    // The level is held by reference, so these are the stored values after the saves, not copies
    // taken before them.
    for (int counter : {level.Attempts_Fail, level.Attempts_Quit, level.Attempts_Success,
                        save().SurvivalSuccess, data()._totalIceTowersBuilt, data()._totalSupportBuilt,
                        data()._totalTrapsBuilt, data()._totalEnemiesKilled, data().GetTotalTowersBuilt()})
        EXPECT_EQ(counter, top);
}

// Node numbers do not mean the same in each tree: 14 is a cost bonus for ice but an XP bonus for
// earth, and 15 is damage for ice but range for fire.
TEST_F(Progress, UpgradeTreesByNodeIndex) {
    TowerUpgrades& ice = save().TowerUpgrades[0];
    TowerUpgrades& earth = save().TowerUpgrades[3];
    ice.SetByIndex(14, true);
    earth.SetByIndex(14, true);
    ice.SetByIndex(15, true);
    save().TowerUpgrades[1].SetByIndex(15, true);
    EXPECT_TRUE(ice.CostBonus3 && earth.XPBonus3 && ice.DamageBonus3 && save().TowerUpgrades[1].RangeBonus3);
    EXPECT_EQ(ice.GetSkillDefinition(14)->SkillLocaliseKey, "Upgrade/Ice_CostBonus3");
    // Valid nodes run from 0 to 15, and a number past the end gives an empty result.
    EXPECT_FALSE(ice.GetSkillDefinition(16).has_value());
    EXPECT_EQ(ice.GetSkillDefinition(5)->SkillPrerequisite2, 4);

    TowerUpgrades fresh(Utils::SkillCategory::Fire);
    fresh.SetByIndex(0, true);
    fresh.SetByIndex(1, true);
    fresh.SetByIndex(2, true);
    // For the same three nodes this total is 5, while the tree count below is 3, so the two cannot
    // be swapped for one another.
    EXPECT_EQ(fresh.GetTotalPointsSpent(), 5);
    // The assignment replaces the whole fire tree, including node 15 set earlier, so the count of
    // 3 comes from the new nodes alone.
    save().TowerUpgrades[1] = fresh;
    EXPECT_EQ(save().GetTotalPointsInTowerTree(Utils::SkillCategory::Fire), 3);
    // Relic is a skill category without a tower tree. Callers must check for -1 before using the
    // result as an index.
    EXPECT_EQ(PlayerSave::GetTowerUpgradeIndex(Utils::SkillCategory::Relic), -1);

    // Every relic node owns the flag its text names.
    save().SetRelicUpgradeByIndex(4, true);
    EXPECT_TRUE(save().SupportXPBonus1);
    EXPECT_FALSE(save().SupportDamageBonus1);
    save().SetRelicUpgradeByIndex(9, true);
    EXPECT_TRUE(save().SupportDamageBonus1);
    EXPECT_EQ(PlayerSave::GetRelicUpgradeDefinitionByIndex(9)->SkillLocaliseKey,
              "Upgrade/Relic_SupportDamageBonus1");
    // The relic nodes end at 24. Reading node 25 gives false, writing it is ignored and its
    // definition is empty.
    EXPECT_FALSE(save().GetRelicUpgradeByIndex(25));
    save().SetRelicUpgradeByIndex(25, true);
    EXPECT_FALSE(PlayerSave::GetRelicUpgradeDefinitionByIndex(25).has_value());

    int elementStars = 0;
    for (int i = 0; i < 16; ++i)
        elementStars += ice.GetSkillDefinition(i)->SkillCost;
    int relics = 0;
    for (int i = 0; i < 25; ++i)
        relics += PlayerSave::GetRelicUpgradeDefinitionByIndex(i)->SkillCost;
    // The ice tree costs 54 stars, and 216 is that sum taken four times, once for each tree. A
    // price change in the ice tree or among the 25 relic nodes shows up here.
    EXPECT_EQ(elementStars * 4, 216);
    EXPECT_EQ(relics, 72);
}

TEST_F(Progress, ModifiersReadTheTrees) {
    // These are the base values before any upgrade is bought: gold is unchanged, while the support
    // XP and orb speed bonuses do not start from zero.
    EXPECT_EQ(save().GetEnemyGoldModifier(), 1.0);
    EXPECT_EQ(save().GetSupportXPBonus(), 0.5);
    EXPECT_EQ(save().GetPowerOrbSpeedBonus(), 1.3f);
    TowerUpgrades& lightning = save().TowerUpgrades[2];
    lightning.RangeBonus1 = lightning.RangeBonus2 = lightning.RangeBonus3 = true;
    // The expected value is written as a sum on purpose. Floating-point results are compared
    // exactly, and 0.1 + 0.1 + 0.1 is not quite 0.3.
    EXPECT_EQ(save().GetRangeModifier(2), 0.10f + 0.15f + 0.10f);
    lightning.DamageBonus1 = lightning.DamageBonus2 = lightning.DamageBonus3 = true;
    EXPECT_EQ(save().GetDamageModifier(2), 0.1 + 0.1 + 0.1);
    save().GoldMiningBonus1 = save().GoldMiningBonus2 = true;
    // Both nodes together give half of 50, which is 25. The first alone gives a fifth, 10, so the
    // second is worth the remaining 15.
    EXPECT_EQ(save().GetExtraGoldMined(50), 25);
    save().GoldMiningBonus2 = false;
    EXPECT_EQ(save().GetExtraGoldMined(50), 10);
    EXPECT_TRUE(!save().HasAdvancedUpgrade(Utils::TowerType::Earth));
    // The second advanced node of tree 3 stands for Concussion. A basic kind such as Earth has no
    // advanced upgrade of its own.
    save().TowerUpgrades[3].AdvancedTower2 = true;
    EXPECT_TRUE(save().HasAdvancedUpgrade(Utils::TowerType::Concussion));

    Utils::gameState = std::make_unique<GameState>(LevelDefinition(1));
    save().TowerUpgrades[0].StartingXPBonus = true;
    // The bonus goes to the first ice tower of a level: a built count of 1 earns it and 2 no
    // longer does.
    Utils::gameState->iceBuilt = 1;
    EXPECT_TRUE(save().GiveStartingXP(Utils::TowerType::IceBolt));
    Utils::gameState->iceBuilt = 2;
    EXPECT_FALSE(save().GiveStartingXP(Utils::TowerType::IceBolt));
    EXPECT_FALSE(save().GiveStartingXP(Utils::TowerType::FrostBolt));
}

}  // namespace
