/*
 * Exercises the state of a single level: starting resources, purchases, wave opening, splash
 * damage, boss paths and play time. Many tests build a GameState of their own as a local, while
 * the upgrades it reads come from the global save that Start sets up, so these are changed before
 * the state is constructed. Where the code under test looks at the level in play, the state is
 * installed in Utils::gameState instead. Fake enemies and tiles are linked in by pointer and
 * record what is done to them.
 */
#include "core/battle_actors.h"
#include "core/enemy_data.h"
#include "core/utils_castle.h"
#include "engine/time.h"
#include "unit/core/core_fixture.h"

namespace {

using namespace Mox::Common;
using core_test::CoreTest;

class LevelState : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        Start();
    }
};

TEST_F(LevelState, StartingResourcesFollowTheUpgradesAndTheSavedMap) {
    PlayerSave& save = *Utils::playerSave;
    save.GoldBonus1 = save.GoldBonus2 = save.TreasureMapGold = true;
    save.LevelData[4].MapFound = true;
    GameState hunt(LevelDefinition(4));
    EXPECT_EQ(hunt.Gold(), 450);
    EXPECT_TRUE(hunt.RelicMode);
    EXPECT_TRUE(hunt.MapAlreadyCollected);
    GameState survival(LevelDefinition(-1));
    EXPECT_EQ(survival.Gold(), 350);
    EXPECT_TRUE(survival.SurvivalMode);
    EXPECT_FALSE(survival.RelicMode || survival.MapAlreadyCollected);

    // Same save, but without the crystal unlock the level starts with none.
    EXPECT_EQ(GameState(LevelDefinition(1)).Crystal(), 0);
    save.Unlocked_Crystal = save.CrystalBonus1 = true;
    EXPECT_EQ(GameState(LevelDefinition(1)).Crystal(), 200);
}

TEST_F(LevelState, CastlesTradeTowersForGates) {
    struct Case {
        int castle, towers;
        bool secondGate;
    };
    for (auto [castle, towers, secondGate] : {Case{2, 7, true}, Case{1, 8, false}, Case{0, 10, false}}) {
        // The castle must be selected before the state is constructed, because the tower allowance
        // and the gates are settled at that point.
        Utils::SetSelectedCastle(castle);
        GameState state(LevelDefinition(1));
        EXPECT_EQ(state.GameCastle, castle);
        EXPECT_EQ(state.TowersRemaining, towers);
        EXPECT_EQ(state.TowersRemainingMax, towers);
        EXPECT_TRUE(state.GateActive);
        EXPECT_EQ(state.Gate2Active, secondGate);
    }
}

TEST_F(LevelState, ResourcesAreCappedAndPurchasesRefuseDebt) {
    GameState state(LevelDefinition(1));
    state.SetGold(12000);
    EXPECT_EQ(state.Gold(), 9999);
    // Only the upper end is limited: gold stops at 9999 but may go below zero. Refusing debt is
    // left to BuyTower.
    state.SetGold(-5);
    EXPECT_EQ(state.Gold(), -5);
    std::vector<int> orbs;
    auto subscription = state.PowerOrbsUpdated.connect([&](int value) { orbs.push_back(value); });
    state.SetPowerCrystals(150);
    EXPECT_EQ(state.PowerCrystals(), 99);
    // The signal carries the value that was asked for, 150, although only 99 is stored.
    EXPECT_EQ(orbs, std::vector{150});

    state.SetGold(120);
    EXPECT_FALSE(state.BuyTower(Utils::TowerType::IceBolt, 130));
    EXPECT_EQ(state.Gold(), 120);
    EXPECT_EQ(state.iceBuilt, 0);
    EXPECT_TRUE(state.BuyTower(Utils::TowerType::IceBolt, 100));
    EXPECT_EQ(state.iceBuilt, 1);
    state.SellTower(Utils::TowerType::LongBolt, 50);  // the same tower, upgraded since
    EXPECT_EQ(state.iceBuilt, 0);
    // 120 - 100 for the purchase + 50 for the sale = 70. The refused purchase at 130 took nothing
    // and counted no tower.
    EXPECT_EQ(state.Gold(), 70);
}

TEST_F(LevelState, WavesOpenInReverseOrderWithTheirDelayAndBonusesOnce) {
    LevelDefinition level(1);
    level.EnemySpawns.emplace_back(3, "Weak1", 4, 0.0f, 1.0f, "-C-");
    level.EnemySpawns.emplace_back(3, "Weak2", 10, 2.0f, 1.0f, "L--");
    level.EnemySpawns.emplace_back(5, "Weak1", 4, 0.0f, 1.0f, "-C-");
    Utils::gameState = std::make_unique<GameState>(std::move(level));
    GameState& state = *Utils::gameState;  // the bonuses are those of the level in play
    state.skullEnemyCountBonus = 1;
    // Groups of depth 3 exist, but the state has not reached that depth, so nothing opens.
    EXPECT_FALSE(state.SetNextEnemyData(3.5f));
    state.EnemySpawnGroundLevel = 3;
    ASSERT_TRUE(state.SetNextEnemyData(3.5f));
    ASSERT_EQ(state.CurrentEnemySpawnData.size(), 2u);
    // The list holds pointers into the level's own EnemySpawns, the later entry first. Changes
    // made on opening therefore stay in the level definition, as the second opening below shows.
    EXPECT_EQ(state.CurrentEnemySpawnData[0], &state.LevelDefinition.EnemySpawns[1]);
    EXPECT_EQ(state.CurrentEnemySpawnData[0]->EnemyCount, 12);
    // The group's own wait of 2 plus the delay of 3.5. Opening it again adds another 3.5, giving
    // 9, while the count stays at 12.
    EXPECT_EQ(state.CurrentEnemySpawnData[0]->EnemySpawnWaitTime, 5.5f);

    // Opened again at the same depth: delayed again, but its bonuses are not applied twice.
    state.CurrentEnemySpawnData.clear();
    state.SetNextEnemyData(3.5f);
    EXPECT_EQ(state.LevelDefinition.EnemySpawns[1].EnemyCount, 12);
    EXPECT_EQ(state.LevelDefinition.EnemySpawns[1].EnemySpawnWaitTime, 9.0f);

    // A depth without groups still reports the groups that are releasing.
    state.EnemySpawnGroundLevel = 4;
    EXPECT_TRUE(state.SetNextEnemyData(3.5f));
    state.CurrentEnemySpawnData.clear();
    EXPECT_FALSE(state.SetNextEnemyData(3.5f));
}

struct FakeEnemy : EnemyActor {
    FakeEnemy(float x, float y, double health) : at(x, y), health(health) {}
    bool IsActive() const override { return active; }
    glm::vec3 Position() const override { return {at.x, at.y, 0}; }
    glm::vec2 Position_World2D() const override { return at; }
    void Stun(float duration) override { stunned = duration; }
    const EnemyData& Record() const override { return data; }
    bool IsGhosting() const override { return false; }
    bool IsShielded() const override { return false; }
    // Records the damage as received, after any reduction by the caller, and returns true only for
    // the hit that brings health to zero or below. From then on the enemy reports itself inactive.
    bool Hit(const ProjectileData& pd) override {
        hits.push_back(pd.Damage);
        force = pd.ExplosionForce.has_value();
        health -= pd.Damage;
        if (health > 0) return false;
        active = false;
        return true;
    }
    glm::vec2 at;
    double health;
    EnemyData data;
    bool active = true;
    float stunned = 0;
    bool force = false;
    std::vector<double> hits;
};

TEST_F(LevelState, SplashDamageFallsOffAroundItsTarget) {
    GameState state(LevelDefinition(1));
    // Distances from the blast are 0, 50 (a 3-4-5 triangle), exactly the radius of 150, and just
    // beyond it.
    FakeEnemy target(0, 0, 1000), near(30, 40, 1000), edge(150, 0, 1000), outside(151, 0, 1000);
    state.ActiveEnemies = {&target, &near, &edge, &outside};
    ProjectileData pd(100);
    state.DealSplashDamage({0, 0}, 150, pd, 2, true, &target);
    EXPECT_EQ(target.hits, std::vector{100.0});
    // The enemy at 50 and the one at 150 take the same half share, so the reduction is flat and
    // does not grow with distance. The radius itself still counts as inside.
    EXPECT_EQ(near.hits, std::vector{50.0});
    EXPECT_EQ(edge.hits, std::vector{50.0});
    EXPECT_TRUE(outside.hits.empty());
    EXPECT_EQ(near.stunned, 2);
    EXPECT_TRUE(near.force);
    // The reduced damage must not leak into the caller's projectile, which is used again below.
    EXPECT_EQ(pd.Damage, 100);

    Utils::playerSave->TowerUpgrades[3].Special1 = true;
    near.hits.clear();
    state.DealSplashDamage({0, 0}, 150, pd, 0, true, nullptr);
    // The upgrade raises the splash share from 50 to 65 percent.
    EXPECT_EQ(near.hits, std::vector{65.0});
}

TEST_F(LevelState, TenKillsInOneBlastUnlockTheirAchievement) {
    for (int count : {9, 10}) {
        // Unlocks live in the global player data, not in the state, so they are cleared before
        // each round.
        Utils::playerData->AchievementUnlocks.Clear();
        GameState state(LevelDefinition(1));
        // With 1 health each, even a reduced share of the 10 damage kills. The vector is built at
        // full size before addresses are taken, so the pointers stay valid.
        std::vector<FakeEnemy> enemies(count, FakeEnemy(0, 0, 1));
        for (auto& enemy : enemies)
            state.ActiveEnemies.push_back(&enemy);
        ProjectileData pd(10);
        state.DealSplashDamage({0, 0}, 10, pd, 0, false, nullptr);
        EXPECT_EQ(Utils::playerData->HasAchievement(AchievementKey::SplashDamageKills_10), count == 10);
    }
}

struct Tile : GroundTile {
    void SetCurrentTower(Mox::TowerScript*) override {}
    glm::vec3 Position() const override { return {0, 0, 0}; }
};

TEST_F(LevelState, BossPathsDepthsAndPlayTime) {
    GameState state(LevelDefinition(1));
    Tile entry, end;
    state.Path = {&entry, &end};
    // The number of points depends on the column of the path's last tile: fewest from the middle,
    // more towards either side. Column 5 lies outside the shaft and comes last, right after a path
    // of 7 points, which shows that an old path is emptied and not kept.
    for (auto [column, points] : {std::pair{2, 4u}, {1, 6u}, {3, 6u}, {0, 7u}, {4, 7u}, {5, 0u}}) {
        end.X = column;
        state.CreateBossPath({10, 20, 3});
        EXPECT_EQ(state.BossPath.size(), points) << column;
        if (points > 0) {
            EXPECT_EQ(state.BossPath.back(), glm::vec3(10, 20, 3));
        }
    }
    EXPECT_EQ(state.GetPreviousTileInPath(&end), &entry);
    EXPECT_EQ(state.GetPreviousTileInPath(&entry), nullptr);

    EXPECT_FLOAT_EQ(state.GetEnemyZIndex(false, false), -0.0005f);
    EXPECT_FLOAT_EQ(state.GetEnemyZIndex(false, false), -0.001f);
    // Each call moves 0.0005 further, so that enemies do not share a depth. This third call
    // continues the same count, 0.0015, and the flag adds 0.25.
    EXPECT_FLOAT_EQ(state.GetEnemyZIndex(true, false), -0.2515f);

    auto now = std::chrono::system_clock::from_time_t(1'700'000'000);
    engine::Time::SetCalendar([&] { return now; });
    state.SecondsPlayedTime = now;
    now += std::chrono::milliseconds(2500);
    state.UpdateSecondsPlayed();
    EXPECT_EQ(state.SecondsPlayed, 2);
    now += std::chrono::milliseconds(3500);
    // 2.5 s and 3.5 s make 6. Although SecondsPlayed showed 2, the half second was not lost;
    // adding truncated parts would give 5.
    EXPECT_EQ(state.GetTotalGameTime(), 6);
    // The calendar's lambda refers to the local variable now, so it is removed before that goes
    // out of scope.
    engine::Time::SetCalendar(nullptr);
}

}  // namespace
