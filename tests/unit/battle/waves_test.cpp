// The waves on the real battle scene: enemies let out through the portal, what their kills pay,
// what their escapes cost the castle, and how the level ends and is written to the progress.

#include <memory>

#include "battle/building/build_menu.h"
#include "battle/building/support_script.h"
#include "battle/enemies/enemy_ragdoll_script.h"
#include "battle/enemies/enemy_script.h"
#include "battle/towers/tower_script.h"
#include "core/enemy_spawn_data.h"
#include "core/player_save.h"
#include "engine/scene_object.h"
#include "unit/battle/battle_fixture.h"

namespace battle_test {
namespace {

using E = Mox::Common::Utils::EnemyType;
using EndState = Mox::Common::GameState::EndGameState;
using Mox::EnemyScript;
using Mox::Common::EnemySpawnData;

// Fixture for tests that control what is on the field. A test usually calls OpenDug, queues its
// groups through Group or Release, and then settles an enemy's fate through Kill, Escape or one of
// the game's own handlers. References to enemies are kept across frames, while positions in
// ActiveEnemies shift as enemies come and go.
class WavesTest : public BattleTest {
  protected:
    /// Level 1 with the tunnel dug two rows down, no wave of its own open, and no gates.
    void OpenDug(int level = 1) {
        // The callback edits the level's definition: its own groups are all put at ground level 0.
        // Together with the clearing after the dig, this leaves a test with only the groups it
        // queues itself.
        Open(level, [](Mox::Common::GameState& state) {
            for (auto& group : state.LevelDefinition.EnemySpawns)
                group.GroundLevel = 0;
        });
        Dig("SS");
        // Comes after Dig, so that whatever opening and digging have queued is gone before a test
        // adds a group.
        Level().CurrentEnemySpawnData.clear();
        Level().GateActive = false;
    }
    /// A group the test owns, already due.
    EnemySpawnData& Group(std::string_view code, int count, float interval, std::string_view lanes = "C") {
        groups.push_back(std::make_unique<EnemySpawnData>(0, code, count, 0, interval, lanes));
        Level().CurrentEnemySpawnData.push_back(groups.back().get());
        return *groups.back();
    }
    // The index must be that of a living enemy, since at() throws past the end. It is a position
    // at this moment, not an identity: after a death the same index can mean another enemy.
    EnemyScript& Enemy(size_t i) { return *dynamic_cast<EnemyScript*>(Level().ActiveEnemies.at(i)); }
    /// Lets one enemy of this code out and hands it back.
    EnemyScript& Release(std::string_view code) {
        // One enemy that is already due needs a single frame to come out. New enemies are
        // appended, so the last entry is the one just released, provided no other group is still
        // letting enemies out.
        Group(code, 1, 1);
        Frames(1);
        return Enemy(Level().ActiveEnemies.size() - 1);
    }
    // The damage is far beyond any health here, and it goes through the ordinary Hit, so
    // splitting, the body, the kill count and the check for victory all follow as they do in play.
    void Kill(EnemyScript& enemy) { enemy.Hit(Mox::Common::ProjectileData(1e9)); }
    // Calls the escape handler directly, so the enemy need not walk the path first. The strength
    // is the event's own and does not come from the enemy's code.
    void Escape(EnemyScript& enemy, int strength) {
        game->HandleEnemyEscaped(enemy, Mox::Common::EnemyEscapedEventArgs(strength));
    }
    Mox::Common::LevelData& Record(int level) { return Mox::Common::Utils::playerSave->LevelData[level]; }

    // Owns the groups, because the level's list takes raw pointers. Each sits in its own
    // allocation, so growing this vector does not move a group the level still points to.
    std::vector<std::unique_ptr<EnemySpawnData>> groups;
};

TEST_F(WavesTest, AGroupReleasesAtMostOneEnemyAFrameAndCarriesTheRestOver) {
    OpenDug();
    Group("Weak1", 3, 0.2f);
    // With an interval of 0.2 s, enemies fall due at 0, 0.2 and 0.4 s. The two short frames that
    // follow add far less than another interval, so their enemies can only come from the backlog.
    world.Frame(1.0 / 3);  // the longest frame, 0.5 s of game time: three are due, one comes out
    EXPECT_EQ(Level().ActiveEnemies.size(), 1u);
    Frames(1);
    EXPECT_EQ(Level().ActiveEnemies.size(), 2u);
    Frames(1);
    EXPECT_EQ(Level().ActiveEnemies.size(), 3u);
    // Used up: the group is gone and the portal closes.
    EXPECT_TRUE(Level().CurrentEnemySpawnData.empty());
    // A used-up group does not arm the end by itself while the boss row is still closed.
    EXPECT_FALSE(Level().EndGame);
}

TEST_F(WavesTest, GroupsDueTogetherComeOutFromTheLastToTheFirst) {
    OpenDug();
    Group("Weak1", 1, 1);
    Group("Norm1", 1, 1);
    // The limit of one enemy a frame holds for each group, not for the portal: two groups that are
    // due give two enemies in this one frame, and ActiveEnemies keeps the order of their release.
    Frames(1);
    ASSERT_EQ(Level().ActiveEnemies.size(), 2u);
    EXPECT_EQ(Enemy(0).Data->Type, E::Normal);
    EXPECT_EQ(Enemy(1).Data->Type, E::Weak);
    // Each walks from the tunnel's end towards the tile above it.
    EXPECT_EQ(Enemy(0).Data->PathIndex, static_cast<int>(Level().Path.size()) - 2);
}

TEST_F(WavesTest, LanesAlternateAndSwapSidesOnceTheBossRowIsOpen) {
    OpenDug();
    // Runs one group of five on an emptied field and notes the side of each enemy by the sign of
    // its offset. The interval is shorter than a frame, so five frames bring out all five.
    auto sides = [&](bool opposite) {
        Level().ActiveEnemies.clear();
        Level().SpawnOppositeSide = opposite;
        Group("Weak1", 5, 0.01f, "L-R");
        Frames(5);
        std::vector<bool> right;
        for (auto* actor : Level().ActiveEnemies)
            right.push_back(dynamic_cast<EnemyScript*>(actor)->Data->MovementOffset > 0);
        return right;
    };
    const std::vector<bool> plain = sides(false);
    // The size is checked out here because a gtest ASSERT returns void and cannot stand in a
    // lambda that returns a vector. The loops below index by this size.
    ASSERT_EQ(plain.size(), 5u);
    // Compares neighbours instead of naming a side, so the test does not depend on which lane
    // comes first.
    for (size_t i = 1; i < plain.size(); ++i)
        EXPECT_NE(plain[i], plain[i - 1]) << i;
    std::vector<bool> swapped = sides(true);
    ASSERT_EQ(swapped.size(), 5u);
    for (size_t i = 0; i < plain.size(); ++i)
        EXPECT_NE(plain[i], swapped[i]) << i;
}

TEST_F(WavesTest, TheBossRowsWaveArmsTheEndAsItsLastEnemyLeavesThePortal) {
    OpenDug();
    // With no end tile left, the group's last release arms the end. EndGame only says that the
    // final wave is all out; EndState stays None until the field is decided.
    game->ActiveEndTile = nullptr;  // the cavern has been broken into
    Group("Weak1", 2, 0.01f);
    Frames(1);
    EXPECT_FALSE(Level().EndGame);
    Frames(1);
    EXPECT_TRUE(Level().EndGame);
    EXPECT_EQ(Level().ActiveEnemies.size(), 2u);
    EXPECT_EQ(Level().EndState, EndState::None);  // they are still walking
}

TEST_F(WavesTest, ASplitterBreaksIntoTwoLowerHalvesDownToTheFirstLevel) {
    OpenDug();
    // Four kills in all: the level 3 splitter, one of its level 2 halves, and that half's two
    // level 1 halves. The other level 2 half is the one left at the end.
    Kill(Release("Split3"));
    ASSERT_EQ(Level().ActiveEnemies.size(), 2u);
    EXPECT_EQ(Enemy(0).Data->Level, 2);
    EXPECT_GT(Enemy(0).Data->FireballImmuneCounter, 0);
    EXPECT_NE(Enemy(0).Data->MovementOffset, Enemy(1).Data->MovementOffset);
    Kill(Enemy(0));
    ASSERT_EQ(Level().ActiveEnemies.size(), 3u);
    // The higher index goes first, so that removing it leaves index 1 pointing at the other level
    // 1 half.
    Kill(Enemy(2));  // level 1: nothing left of it
    Kill(Enemy(1));
    EXPECT_EQ(Level().ActiveEnemies.size(), 1u);
    EXPECT_EQ(Level().EnemiesKilled, 4);
}

TEST_F(WavesTest, TheBodyOfAKillLandsInTheTunnelOnTheEarthBelow) {
    OpenDug();
    game->HandleEnemyArmorDropped(std::nullopt, {0, 0}, 0, 0,
                                  Mox::Common::ObjectPoolManager::EffectType::None);
    EnemyScript& enemy = Release("Weak1");
    Kill(enemy);
    // Four seconds at thirty frames a second, time for the body to fall and come to rest.
    Frames(4 * 30);
    auto* body = game->EnemyParentTransform->GetComponentInChildren<Mox::EnemyRagdollScript>(true);
    ASSERT_NE(body, nullptr);
    ASSERT_FALSE(body->Object().IsDestroyed());
    // Held up by the solid tile under the tunnel's end (2, 3), not fallen off the field.
    const float floor = Tile(2, 4).Object().Position().y + 50;
    // A body that slipped through the earth would be far below the lower bound after four seconds;
    // the upper bound catches one left hanging in the air.
    EXPECT_GT(body->Object().Position().y, floor - 5);
    EXPECT_LT(body->Object().Position().y, floor + 100);
    EXPECT_NEAR(body->Object().Position().x, Tile(2, 3).Object().Position().x, 50);
}

TEST_F(WavesTest, AKillPaysItsGoldWithTheRelicAndSupportBonuses) {
    struct Case {
        bool relic, support, supportUpgrade, survival;
        double gold, score;
    };
    // The relic adds 10% and the support 20%, or 30% with its upgrade. The two multiply: 100 x 1.1
    // x 1.3 = 143, where adding them would give 140. The survival score counts the bare 100,
    // without the relic's share.
    const Case cases[] = {
        {false, false, false, false, 100, 0}, {true, false, false, false, 110, 0},
        {false, true, false, false, 120, 0},  {true, true, true, false, 143, 0},
        {true, false, false, true, 110, 100},
    };
    OpenDug();
    auto& save = *Mox::Common::Utils::playerSave;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        save.EnemyGoldBonus = c.relic;
        save.SupportGoldBonus1 = c.supportUpgrade;
        Level().SurvivalMode = c.survival;
        Level().SurvivalScore = 0;
        EnemyScript& enemy = Release("Weak1");
        // The event is made by hand and given to the handler, so the base is exactly 100 whatever
        // a Weak1 is worth. The handler also has to take the enemy off the field, which the last
        // check of the loop relies on.
        Mox::Common::EnemyKilledEventArgs args;
        args.GoldValue = 100;
        args.ApplySupportBonus = c.support;
        args.Data = enemy.Data.get();
        const double before = Level().Gold();
        game->HandleEnemyKilled(enemy, args);
        EXPECT_NEAR(Level().Gold() - before, c.gold, 1e-9);
        EXPECT_EQ(Level().SurvivalScore, c.score);
        EXPECT_TRUE(Level().ActiveEnemies.empty());
    }
}

TEST_F(WavesTest, AnIceBoltPaysCrystalUnlessItsDeathWinsTheLevel) {
    OpenDug();
    // The order matters: SetEndGame arms the end for good, so the plain kill has to come first.
    for (bool last : {false, true}) {
        SCOPED_TRACE(last);
        EnemyScript& bolt = Release("Weak1");
        // Only the data is relabelled after the release, so a plain walker dies by the ice bolt's
        // rules.
        bolt.Data->Type = E::IceBolt;
        bolt.Data->Level = 2;
        if (last) game->SetEndGame();
        const int before = Level().Crystal();
        Kill(bolt);
        EXPECT_EQ(Level().Crystal() - before, last ? 0 : 10);
        EXPECT_EQ(Level().EndState, last ? EndState::BossKilled : EndState::None);
    }
}

TEST_F(WavesTest, OnlyTheFirstAttemptReportsTheFrameRateAtTheFinalWave) {
    OpenDug(8);
    game->SetEndGame();
    const auto* fps = sessionSink.Find("FPS");
    ASSERT_NE(fps, nullptr);
    EXPECT_EQ(fps->parameters.at(0).first, "End Final Wave (8)");
    ASSERT_NE(sessionSink.Find("Device FPS (8)"), nullptr);
    EXPECT_EQ(sessionSink.Find("Device FPS (8)")->parameters.size(), 3u);

    sessionSink.events.clear();
    // Disarmed again, so that the silence of the second call is owed to the attempt count and not
    // to an end that was already armed.
    Level().EndGame = false;
    Record(8).Attempts = 2;
    game->SetEndGame();
    EXPECT_EQ(sessionSink.Find("FPS"), nullptr);
    EXPECT_EQ(sessionSink.Find("Device FPS (8)"), nullptr);
}

TEST_F(WavesTest, TheFirstAttemptAlsoReportsTheFrameRateAsTheFinalWaveOpens) {
    Open(1);
    Frames(40);
    Dig("SSESSWWWSSS");
    // Nothing reported up to here, so the event found below belongs to the dig into the cavern.
    EXPECT_EQ(sessionSink.Find("FPS"), nullptr);
    game->DigTile(0, 1);  // into the boss cavern
    const auto* fps = sessionSink.Find("FPS");
    ASSERT_NE(fps, nullptr);
    EXPECT_EQ(fps->parameters.at(0).first, "Start Final Wave (1)");
    EXPECT_EQ(fps->parameters.at(0).second, "30");  // the fixture's frames are a thirtieth of a second
}

TEST_F(WavesTest, LeavingALostLevelCountsNoQuit) {
    OpenDug();
    Level().TowersRemaining = 1;
    // Strength 1 against one tower loses the level at once, and the failure is recorded with it.
    // No frame runs before the click, so the defeat screen cannot have opened yet.
    Escape(Release("Weak1"), 1);
    // The pause screen's menu button in the moment before the defeat screen opens.
    auto& button = world.ActiveScene()->Create("PS_MainMenu");
    button.SetLayer(engine::Layers::Get("GUIButton"));
    game->ButtonClick(button);
    EXPECT_EQ(Record(1).Attempts_Fail, 1);
    EXPECT_EQ(Record(1).Attempts_Quit, 0);
}

TEST_F(WavesTest, GatesTakeAnyBlowThenTowersFallByTheEnemysStrength) {
    OpenDug();
    Level().GateActive = Level().Gate2Active = true;
    Level().TowersRemaining = 7;
    // A gate swallows the whole blow, whatever its strength, and Gate2Active goes before
    // GateActive. Two blows of 4 therefore leave all 7 towers; the third makes it 7 - 4 = 3.
    Escape(Release("Tough3"), 4);
    EXPECT_FALSE(Level().Gate2Active);
    EXPECT_TRUE(Level().GateActive);
    Escape(Release("Tough3"), 4);
    EXPECT_FALSE(Level().GateActive);
    EXPECT_EQ(Level().TowersRemaining, 7);
    Escape(Release("Tough3"), 4);
    EXPECT_EQ(Level().TowersRemaining, 3);
    EXPECT_EQ(Level().EndState, EndState::None);
    // Four more with three left: the castle falls, never below nothing, and the level is lost.
    Escape(Release("Tough3"), 4);
    EXPECT_EQ(Level().TowersRemaining, 0);
    EXPECT_EQ(Level().EndState, EndState::StonesZero);
    // 45 frames are 1.5 s, still within the music; 20 more make about 2.2 s, past it.
    Frames(45);
    EXPECT_EQ(parts.defeats, 0);  // two seconds of music first
    Frames(20);
    EXPECT_EQ(parts.defeats, 1);
    EXPECT_EQ(Record(1).Attempts_Fail, 1);
    EXPECT_EQ(Record(1).Stars, 0);
}

TEST_F(WavesTest, TheLevelIsWonWhenTheLastEnemyOfTheLastWaveIsKilled) {
    OpenDug();
    EnemyScript& first = Release("Weak1");
    EnemyScript& last = Release("Weak1");
    game->SetEndGame();
    // The end is armed, but one enemy still walks, so this kill decides nothing.
    Kill(first);
    EXPECT_EQ(Level().EndState, EndState::None);
    Kill(last);
    EXPECT_EQ(Level().EndState, EndState::BossKilled);
    // 25 frames are about 0.83 s; with 6 more it is just over one second.
    Frames(25);
    EXPECT_EQ(parts.victories, 0);  // a second of the victory tune first
    Frames(6);
    EXPECT_EQ(parts.victories, 1);
    EXPECT_EQ(Record(1).Stars, 3);
    EXPECT_EQ(Record(1).Attempts_Success, 1);
    EXPECT_TRUE(Record(2).Unlocked);
}

TEST_F(WavesTest, TheLastEnemyBreakingAGateStillWinsTheLevel) {
    OpenDug();
    Level().TowersRemaining = 5;  // half the castle left: two stars
    Level().GateActive = true;
    EnemyScript& last = Release("Weak1");
    game->SetEndGame();
    // The gate takes the blow, so no tower is lost, and the enemy leaves the field. An emptied
    // field wins however its last enemy went.
    Escape(last, 1);
    EXPECT_EQ(Level().EndState, EndState::BossKilled);
    Frames(31);
    EXPECT_EQ(parts.victories, 1);
    EXPECT_EQ(Record(1).Stars, 2);
}

TEST_F(WavesTest, AWonLevelStaysWonAndALostOneStaysLost) {
    OpenDug();
    Level().TowersRemaining = 1;
    EnemyScript& first = Release("Weak1");
    EnemyScript& second = Release("Weak1");
    game->SetEndGame();
    Escape(first, 1);  // the last tower goes: lost
    Kill(second);      // the field is clear, but it stays a defeat
    EXPECT_EQ(Level().EndState, EndState::StonesZero);
    // Longer than both the one second before a victory screen and the two before a defeat, so a
    // wrongly opened victory would show up here.
    Frames(70);
    EXPECT_EQ(parts.victories, 0);
    EXPECT_EQ(parts.defeats, 1);
}

TEST_F(WavesTest, TheFinalBossThroughTheGatesTakesTheWholeCastle) {
    OpenDug(60);
    Level().GateActive = Level().Gate2Active = true;
    EnemyScript& boss = Release("Final1");
    // Level 60 registers this enemy as the final boss on release. That is why an escape of
    // strength 1 takes both gates and every tower, and arms the end without SetEndGame.
    EXPECT_EQ(Level().FinalBoss, &boss);
    Escape(boss, 1);
    EXPECT_FALSE(Level().GateActive || Level().Gate2Active);
    EXPECT_EQ(Level().TowersRemaining, 0);
    EXPECT_EQ(Level().EndState, EndState::StonesZero);
    EXPECT_TRUE(Level().EndGame);
}

TEST_F(WavesTest, ABossShotTakesDownATowerInReachAsASaleThatPaysNothing) {
    auto& save = *Mox::Common::Utils::playerSave;
    save.Unlocked_DamageSupport = true;
    save.TowerUpgrades[0].StackBonus = true;  // ice towers strengthen each other
    OpenDug();
    Level().tutorial01_ShowDigHelp = Level().tutorial01_BuildIceTower = false;
    Level().SetGold(5000);
    Level().SetCrystal(5000);
    EnemyScript& boss = Release("Destroy1");     // at the tunnel's end, (2, 3)
    game->HandleDestroyTower(boss, 150, false);  // nothing in reach: the attack is lost
    // Gives an attack that was merely delayed time to land; the crater must not appear even then.
    Frames(60);
    EXPECT_FALSE(Tile(1, 3).hasCrater);

    // One purchase takes two calls of buy: two ice towers built this way count as two, not four,
    // in the stacking bonus of 0.02 each.
    auto build = [&](int x, int y, auto buy) {
        game->SelectTile(Tile(x, y));
        buy();
        buy();
    };
    build(1, 3, [&] { game->BuyTower(Mox::Common::Utils::TowerType::IceBolt); });
    build(0, 1, [&] { game->BuyTower(Mox::Common::Utils::TowerType::IceBolt); });
    build(1, 2, [&] { game->BuySupport(Mox::Common::Utils::SupportType::Damage); });
    Mox::TowerScript* far = Tile(0, 1).CurrentTower;
    Mox::SupportScript* support = Tile(1, 2).CurrentSupport;
    ASSERT_TRUE(far && support && Tile(1, 3).CurrentTower);
    // The support at (1, 2) stands directly above the tower at (1, 3), so their bridge is on its
    // south side and has to vanish with that tower.
    ASSERT_TRUE(support->BridgeShown(Mox::SupportScript::Side::South));
    ASSERT_DOUBLE_EQ(far->StackingBonusPercentage, 0.04);  // two ice towers
    const double gold = Level().Gold();

    game->SelectTile(Tile(1, 3));                // the player is looking at the tower as the shot comes
    game->HandleDestroyTower(boss, 150, false);  // only the tower beside the boss is in reach
    Frames(40);
    EXPECT_TRUE(Tile(1, 3).hasCrater);
    EXPECT_EQ(Tile(1, 3).CurrentTower, nullptr);
    EXPECT_EQ(Tile(0, 1).CurrentTower, far);
    // The support still stands but is not counted in this list; only the far tower is left in it.
    EXPECT_EQ(game->allTowers.size(), 1u);
    EXPECT_FALSE(support->BridgeShown(Mox::SupportScript::Side::South));
    EXPECT_DOUBLE_EQ(far->StackingBonusPercentage, 0.02) << "the lost tower no longer counts";
    EXPECT_FALSE(game->buildMenu->IsActive());
    EXPECT_EQ(Level().Gold(), gold);
}

TEST_F(WavesTest, AnIceCreaturesDeathFreezesTheTowersAroundIt) {
    OpenDug();
    Level().tutorial01_ShowDigHelp = Level().tutorial01_BuildIceTower = false;
    Level().SetGold(5000);
    for (auto [x, y] : {std::pair{1, 3}, std::pair{0, 1}}) {
        game->SelectTile(Tile(x, y));
        game->BuyTower(Mox::Common::Utils::TowerType::Fire);
        game->BuyTower(Mox::Common::Utils::TowerType::Fire);
    }
    ASSERT_TRUE(Tile(1, 3).CurrentTower && Tile(0, 1).CurrentTower);
    EnemyScript& elemental = Release("Weak1");  // at the tunnel's end, (2, 3)
    // Changed before the kill, because the death is handled by the type the data holds at that
    // moment. Only one frame has passed since the release, so it dies close to the tunnel's end.
    elemental.Data->Type = E::IceElemental;
    Kill(elemental);
    EXPECT_TRUE(Tile(1, 3).CurrentTower->IsFrozen()) << "a tile away: inside the blast";
    EXPECT_FALSE(Tile(0, 1).CurrentTower->IsFrozen()) << "two tiles up and two across: outside";
}

TEST_F(WavesTest, TheIcePalacesFallenGateSlowsWhatWalksThroughIt) {
    OpenDug();
    // Set before the gates fall, since it is the fall of this castle's main gate that leaves the
    // fog.
    Level().GameCastle = 3;
    Level().GateActive = Level().Gate2Active = true;
    Escape(Release("Weak1"), 1);  // the outer gate
    Escape(Release("Weak1"), 1);  // the main gate, which leaves its fog
    ASSERT_FALSE(Level().GateActive || Level().Gate2Active);
    EnemyScript& walker = Release("Weak1");
    bool slowed = false;
    // At most 30 seconds of walking, ending early once the enemy is gone. The flag keeps a
    // slowdown seen in any one frame, even if it has worn off later.
    for (int frame = 0; frame < 900 && walker.IsActive(); ++frame) {
        Frames(1);
        slowed = slowed || walker.Data->SlowDownStrong == 0.65;
    }
    EXPECT_TRUE(slowed) << "it walked into the castle through the fog without feeling the cold";
}

TEST_F(WavesTest, LeavingTheLevelClearsTheField) {
    OpenDug();
    EnemyScript& first = Release("Weak1");
    Release("Norm1");
    game->ClearEnemies();
    EXPECT_TRUE(Level().ActiveEnemies.empty());
    EXPECT_FALSE(first.IsActive());
}

TEST_F(WavesTest, AfterTheFinalBossFallsTheLevelWaitsForTheLastOfItsBolts) {
    OpenDug(60);
    EnemyScript& boss = Release("Final1");
    EnemyScript& bolt = Release("Weak1");
    bolt.Data->Type = E::IceBolt;
    // The boss's death arms the end by itself, but the bolt is still on the field, so the level
    // stays undecided.
    Kill(boss);
    EXPECT_TRUE(Level().EndGame);
    EXPECT_EQ(Level().EndState, EndState::None);
    Level().GateActive = true;
    Escape(bolt, 1);  // into the gate, which takes it: the field is clear
    EXPECT_EQ(Level().EndState, EndState::BossKilled);
    EXPECT_GT(Level().TowersRemaining, 0);
}

TEST_F(WavesTest, AFinalBossOutsideTheLastLevelIsAnyEnemy) {
    OpenDug(5);
    EnemyScript& boss = Release("Final1");
    // Outside level 60 the boss is not registered, so its death does not arm the end.
    EXPECT_EQ(Level().FinalBoss, nullptr);
    Kill(boss);
    EXPECT_FALSE(Level().EndGame);
}

TEST_F(WavesTest, ASurvivalRunLostToEscapesStillEndsToTheVictoryTune) {
    // Level -1 opens a survival run. Its loss goes to the survival results, marked false, and not
    // to the defeat screen.
    OpenDug(-1);
    Level().TowersRemaining = 1;
    Level().SurvivalScore = 1234.5;
    Escape(Release("Weak1"), 1);
    EXPECT_EQ(parts.music.back(), "Victory");
    Frames(31);
    ASSERT_EQ(parts.survivalResults.size(), 1u);
    EXPECT_FALSE(parts.survivalResults[0]);
    EXPECT_EQ(parts.defeats, 0);
    // The score is kept as a whole number: 1234.5 becomes 1234, not 1235.
    EXPECT_EQ(Mox::Common::Utils::playerData->SurvivalLastScore, 1234);
}

}  // namespace
}  // namespace battle_test
