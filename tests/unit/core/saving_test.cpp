/*
 * Runs the game's start, save and load against the fixture's store and checks what ends up in
 * memory, in the store and in the log. Start acts as a launch, and calling it again in the same
 * test acts as a restart that sees just what was stored. The profile, the campaign save, the
 * diamond balance and the best survival score have separate keys, so the tests damage one and
 * check what happens to the others. Out-of-range values are put right during loading. The later
 * tests cover saves that run after a delay and the developer switches.
 */
#include "core/saved_records.h"
#include "core/utils_developer_switches.h"
#include "core/utils_diamonds.h"
#include "core/utils_saving.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "unit/core/core_fixture.h"

namespace {

using namespace Mox::Common;
using core_test::CoreTest;

class Saving : public CoreTest {};

// An empty store is a normal first start, not a failed load, so the failure message must be
// absent. Loading already counts this start, which makes TimesLoaded 1.
TEST_F(Saving, FirstStartWritesNewRecordsOnce) {
    Start();
    EXPECT_EQ(Utils::playerData->TimesLoaded, 1);
    EXPECT_FALSE(Logged("PLAYER SAVE FILE FAILED TO LOAD"));
    // All four keys go out in one flush.
    EXPECT_EQ(store.FlushCount(), 1);
    for (auto key :
         {Utils::PlayerSaveKey, Utils::PlayerDataKey, Utils::DiamondsKey, Utils::SurvivalHighestScoreKey}) {
        EXPECT_TRUE(store.HasKey(key)) << key;
    }
    EXPECT_TRUE(Logged("Game Saved"));
}

TEST_F(Saving, ProgressSurvivesARestart) {
    Start();
    Utils::playerSave->LevelData[1].Stars = 2;
    Utils::playerData->PrefferedCastle = 2;
    // The true flag makes this call save, and that save also carries the star and castle changes
    // made before it. There is no other Save before the restart.
    Utils::AddDiamonds(750, true);
    Start();
    EXPECT_EQ(Utils::playerSave->LevelData[1].Stars, 2);
    EXPECT_EQ(Utils::playerData->Diamonds, 750);
    EXPECT_EQ(Utils::playerData->TimesLoaded, 2);
    // The 750 came back from its own key; the profile text still holds an empty element.
    EXPECT_NE(store.GetString(Utils::PlayerDataKey)->find("  <Diamonds />"), std::string::npos);
}

TEST_F(Saving, UnreadableRecordIsKeptAsideAndReplaced) {
    // The word "many" cannot be read as a number, and that one element makes the whole save
    // unreadable.
    store.SetString(Utils::PlayerSaveKey, "<PlayerSave><TotalStars>many</TotalStars></PlayerSave>");
    store.SetString(Utils::PlayerDataKey, "not xml");
    store.SetInt(Utils::DiamondsKey, 500);
    store.SetInt(Utils::SurvivalHighestScoreKey, 4200);
    store.Flush();
    Start();
    EXPECT_TRUE(Logged("PLAYER SAVE FILE FAILED TO LOAD"));
    EXPECT_TRUE(Logged("PLAYER DATA FILE FAILED TO LOAD"));
    // The original text must survive unchanged under a second key, because the main key is written
    // again with a new record.
    EXPECT_EQ(store.GetString("PlayerSave.Unreadable"),
              "<PlayerSave><TotalStars>many</TotalStars></PlayerSave>");
    EXPECT_EQ(store.GetString("PlayerData.Unreadable"), "not xml");
    EXPECT_EQ(Utils::playerSave->TotalStars, 0);
    // The balance and the best score have their own keys, still good.
    EXPECT_EQ(Utils::playerData->Diamonds, 500);
    EXPECT_EQ(Utils::playerData->SurvivalHighestScore, 4200);
    EXPECT_EQ(store.GetInt(Utils::DiamondsKey), 500);
}

// Differs from the unreadable profile above, where the balance of 500 was kept. With no profile
// stored at all, a balance found alone is dropped and its key overwritten with 0.
TEST_F(Saving, WithoutAProfileTheBalanceStartsAtZero) {
    store.SetInt(Utils::DiamondsKey, 500);
    store.Flush();
    Start();
    EXPECT_EQ(Utils::playerData->Diamonds, 0);
    EXPECT_EQ(store.GetInt(Utils::DiamondsKey), 0);
}

// Stores records that are well formed but hold sizes and numbers outside the game's tables, then
// restarts. Reading accepts them, so it is the load that must correct them before other code uses
// them as indexes.
TEST_F(Saving, StoredValuesCannotReachPastTheTables) {
    Start();
    PlayerSave shortSave;
    shortSave.LevelData.resize(3);
    shortSave.TowerUpgrades.resize(1);
    shortSave.TowerUpgrades[0].SkillCount = 90;
    shortSave.LastTipMessage = 4000;
    shortSave.TotalStars = shortSave.AvailableStars = 2147483647;
    shortSave.LevelData[2].Stars = 9;
    PlayerData data;
    data.PrefferedCastle = 9;
    store.SetString(Utils::PlayerSaveKey, Utils::SerializeObject(shortSave));
    store.SetString(Utils::PlayerDataKey, Utils::SerializeObject(data));
    // This is 1099511627776, far beyond an int, so the stored number has to be limited before it
    // is narrowed.
    store.SetInt(Utils::DiamondsKey, 1LL << 40);
    store.Flush();
    Start();
    // The three stored levels are filled up to 500, and each added entry gets its own index as
    // number, so the last one is 499.
    ASSERT_EQ(Utils::playerSave->LevelData.size(), 500u);
    EXPECT_EQ(Utils::playerSave->LevelData[499].LevelNumber, 499);
    ASSERT_EQ(Utils::playerSave->TowerUpgrades.size(), 4u);
    EXPECT_EQ(Utils::playerSave->TowerUpgrades[3].SkillCategory, Utils::SkillCategory::Earth);
    // The stored 90 is cut to the 16 skills of a tree.
    EXPECT_EQ(Utils::playerSave->TowerUpgrades[0].SkillCount, 16);
    // A tip number out of range goes back to 0 and is not cut to the nearest valid one; the castle
    // below is treated the same way.
    EXPECT_EQ(Utils::playerSave->LastTipMessage, 0);
    // The stored 9 is cut to 3, the most a level can hold. That corrected 3 is also what the total
    // in the next check adds up to.
    EXPECT_EQ(Utils::playerSave->LevelData[2].Stars, 3);
    EXPECT_EQ(Utils::playerSave->TotalStars, 3) << "no more stars than the levels hold";
    EXPECT_EQ(Utils::playerData->PrefferedCastle, 0);
    EXPECT_EQ(Utils::playerData->Diamonds, Utils::MaximumAllowedDiamonds);
    // A level beyond the shortened array is still a level the game can open.
    GameState state(LevelDefinition(72));
    EXPECT_FALSE(state.MapAlreadyCollected);
}

TEST_F(Saving, DamagedTotalsFollowTheLevelsThroughAVictoryAndARestart) {
    // No level is stored here, so the levels come back new and without stars. Totals of 5,
    // 460178935 and 70 have nothing behind them and must drop to 0.
    store.SetString(Utils::PlayerSaveKey,
                    "<PlayerSave><AvailableStars>5</AvailableStars><TotalStars>460178935</TotalStars>"
                    "<TotalRelics>70</TotalRelics></PlayerSave>");
    store.Flush();
    Start();
    EXPECT_EQ(Utils::playerSave->TotalStars, 0);
    EXPECT_EQ(Utils::playerSave->AvailableStars, 0);
    EXPECT_EQ(Utils::playerSave->TotalRelics, 0);
    Utils::playerSave->SaveNormalModeVictory(1, 3, false, 1, 1);
    Utils::Save();
    // The load checks the totals against the levels again. They stay at 3 stars and 1 relic
    // because the victory was recorded in the level as well; totals raised alone would return to
    // 0.
    Start();
    EXPECT_EQ(Utils::playerSave->TotalStars, 3);
    EXPECT_EQ(Utils::playerSave->AvailableStars, 3);
    EXPECT_EQ(Utils::playerSave->TotalRelics, 1);
}

TEST_F(Saving, AFailedWriteKeepsTheEarlierSaveWhole) {
    Start();
    // A copy of the stored text, taken before anything changes, to compare with after the failed
    // write.
    const std::string before = *store.GetString(Utils::PlayerSaveKey);
    // Starting already logged "Game Saved", which would spoil the check below.
    log.clear();
    Utils::playerSave->TotalStars = 99;
    Utils::playerData->Diamonds = 42;
    store.SetFailing(true);
    EXPECT_FALSE(Utils::Save());
    EXPECT_FALSE(Logged("Game Saved"));
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(store.GetString(Utils::PlayerSaveKey), before);
    EXPECT_EQ(store.GetInt(Utils::DiamondsKey), 0);
    // The failure did not undo the changes in memory, so the next save that works writes the 42.
    store.SetFailing(false);
    EXPECT_TRUE(Utils::Save());
    EXPECT_EQ(store.GetInt(Utils::DiamondsKey), 42);
}

TEST_F(Saving, DiamondBalanceIsBoundedAndAnnounced) {
    Start();
    std::vector<int> announced;
    // The handler holds a reference to the local vector, so it has to be disconnected before the
    // test ends.
    auto subscription = Utils::DiamondsUpdated.connect([&](int change) { announced.push_back(change); });
    const int flushes = store.FlushCount();

    // A change of zero still saves when asked to, but listeners hear nothing.
    Utils::AddDiamonds(0, true);
    EXPECT_EQ(store.FlushCount(), flushes + 1);
    EXPECT_TRUE(announced.empty());

    Utils::playerData->Diamonds = 30;
    // Taking 50 from 30 stops at 0, yet the full 50 counts as spent.
    Utils::AddDiamonds(-50, false);
    EXPECT_EQ(Utils::playerData->Diamonds, 0);
    EXPECT_EQ(Utils::playerData->DiamondsSpent, 50);
    Utils::playerData->Diamonds = Utils::MaximumAllowedDiamonds - 5;
    Utils::AddDiamonds(10, false);
    EXPECT_EQ(Utils::playerData->Diamonds, Utils::MaximumAllowedDiamonds);
    // Listeners get the amount asked for, not the amount applied: -50 though 30 were there, and 10
    // though 5 fitted.
    EXPECT_EQ(announced, (std::vector{-50, 10}));
    // The balance reaches its key even though the last call did not ask for a save.
    EXPECT_EQ(store.GetInt(Utils::DiamondsKey), Utils::MaximumAllowedDiamonds);
    subscription.disconnect();
}

TEST_F(Saving, SpendingUnlocksOneBandAtATime) {
    Start();
    struct Case {
        int spentBefore, spend;
        bool low, high;
    };
    // 1490 + 20 = 1510 passes 1500 and unlocks the low one. 14990 + 20 = 15010 passes 15000 and
    // unlocks the high one alone. 1000 + 20000 = 21000 passes both marks in one step, but the low
    // one is all it gives.
    for (auto [spentBefore, spend, low, high] :
         {Case{1490, 20, true, false}, Case{14990, 20, false, true}, Case{1000, 20000, true, false}}) {
        Utils::playerData->AchievementUnlocks.Clear();
        Utils::playerData->DiamondsSpent = spentBefore;
        // Large enough for the biggest spend of 20000, so the lower limit of the balance plays no
        // part.
        Utils::playerData->Diamonds = 100000;
        Utils::AddDiamonds(-spend, false);
        EXPECT_EQ(Utils::playerData->HasAchievement(AchievementKey::DiamondSpender_1500), low) << spentBefore;
        EXPECT_EQ(Utils::playerData->HasAchievement(AchievementKey::DiamondSpender_15000), high)
            << spentBefore;
    }
}

}  // namespace

namespace {

// An empty component, needed because a routine is started on a component and ends with it.
struct Screen : engine::Component {};

TEST_F(Saving, ADelayedSaveDiesWithTheScreenThatAskedForIt) {
    Start();
    engine::Time::Reset();
    engine::World world;
    engine::Scene& scene = world.CreateScene("MenuScene");
    auto& settings = scene.Create("Settings").AddComponent<Screen>();
    auto& castle = scene.Create("Castle picker").AddComponent<Screen>();
    world.FlushCreated();
    const int flushes = store.FlushCount();
    settings.StartRoutine(Utils::Save(0.3f));
    castle.StartRoutine(Utils::Save(0.3f));
    // Both saves are due after 0.3 seconds. At 0.2 neither has run, at 0.4 the one from the
    // settings has, and the one started on the deactivated object must never add a second flush.
    castle.Object().SetActive(false);  // closed before its save was due
    world.Frame(0.2);
    EXPECT_EQ(store.FlushCount(), flushes);
    world.Frame(0.2);
    EXPECT_EQ(store.FlushCount(), flushes + 1);
    world.Frame(0.2);
    EXPECT_EQ(store.FlushCount(), flushes + 1);
}

TEST_F(Saving, DeveloperSwitchesClearTheSaveAndLendABalanceOnlyInTestMode) {
    Start();
    Utils::playerSave->LevelData[1].Stars = 3;
    Utils::AddDiamonds(40, true);
    // Sets the switches just before loading and turns them off right after. They are shared by the
    // whole program, so a switch left on would change later loads.
    const auto reload = [](bool testMode) {
        Utils::TestMode = testMode;
        Utils::TestMode_ClearSaveOnLoad = true;
        Utils::TestMode_StartDiamonds = 5000;
        Utils::Load();
        Utils::SwitchDeveloperModesOff();
    };
    reload(false);  // the switches do nothing outside test mode
    EXPECT_EQ(Utils::playerSave->LevelData[1].Stars, 3);
    EXPECT_EQ(Utils::playerData->Diamonds, 40);

    reload(true);
    EXPECT_EQ(Utils::playerSave->LevelData[1].Stars, 0);
    // The profile was cleared along with the save, so this load counts as the first one again.
    EXPECT_EQ(Utils::playerData->TimesLoaded, 1);
    EXPECT_EQ(Utils::playerData->Diamonds, 5000);
    EXPECT_EQ(store.GetInt(Utils::DiamondsKey), 0);  // the lent balance is not saved by the load
}

}  // namespace
