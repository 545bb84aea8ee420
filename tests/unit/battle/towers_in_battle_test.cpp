// Towers against real enemies on the real battle scene: a stream of runners walks past one tower
// beside a straight tunnel, and the tower must keep its pace and land every shot it fires, at
// either game speed.

#include <map>
#include <memory>
#include <vector>

#include "battle/enemies/enemy_script.h"
#include "battle/towers/projectile_script.h"
#include "battle/towers/tower_script.h"
#include "core/enemy_spawn_data.h"
#include "core/player_save.h"
#include "core/utils_towers.h"
#include "unit/battle/battle_fixture.h"

namespace battle_test {
namespace {

namespace Utils = Mox::Common::Utils;
using Utils::TowerType;

class TowersInBattle : public BattleTest {
  protected:
    struct Outcome {
        double volleys = 0;
        double damage = 0;
        double secondsWithPrey = 0;  // game time with an enemy inside the tower's reach
        int released = 0;
    };

    /// Twenty runners past one new tower; they are made too tough to die, so that every shot
    /// the tower fires has a living target and shows in the damage they take.
    Outcome Run(TowerType type, bool speedMode) {
        auto& save = *Utils::playerSave;
        save.Unlocked_TowerUpgrades = save.Unlocked_Lightning = save.Unlocked_Earth = true;
        Open(1, [](Mox::Common::GameState& level) {
            level.tutorial01_ShowDigHelp = level.tutorial01_BuildIceTower = false;
            level.SetGold(5000);
            for (auto& group : level.LevelDefinition.EnemySpawns)
                group.GroundLevel = 99;  // the level's own waves stay shut
        });
        Frames(120);
        Dig("SSSSS");
        Level().CurrentEnemySpawnData.clear();
        Level().GateActive = false;
        Level().TowersRemaining = 1000;
        Level().speedMode = speedMode;
        game->SelectTile(Tile(1, 3));
        game->BuyTower(type);
        game->BuyTower(type);
        tower = Tile(1, 3).CurrentTower;
        if (tower == nullptr) return {};
        group = std::make_unique<Mox::Common::EnemySpawnData>(0, "Fast1", 20, 0, 1.3f, "LCR");
        Level().CurrentEnemySpawnData.push_back(group.get());

        Outcome out;
        std::map<const Mox::EnemyScript*, double> health;
        for (int frame = 0; frame < 30 * 200; ++frame) {
            Frames(1);
            std::map<const Mox::EnemyScript*, double> now;
            for (auto* actor : Level().ActiveEnemies) {
                auto* enemy = dynamic_cast<Mox::EnemyScript*>(actor);
                auto& data = *enemy->Data;
                // An address may be reused by a later enemy; the key marks the ones seen.
                if (data.LocalisationKey != "seen") {
                    data.LocalisationKey = "seen";
                    data.Health = data.MaxHealth = 1e6;
                    ++out.released;
                } else if (health.count(enemy)) {
                    out.damage += health[enemy] - data.Health;
                }
                now[enemy] = data.Health;
            }
            health = std::move(now);
            for (auto& prey : tower->PotentialEnemies) {
                if (prey.Get() != nullptr && prey->IsActive()) {
                    out.secondsWithPrey += 1.0 / 30 * Level().SpeedModifier();
                    break;
                }
            }
            if (out.released == 20 && Level().ActiveEnemies.empty()) break;
        }
        // Nothing upgrades the experience: each volley earns exactly its base share.
        double perVolley = tower->XPPerSecond * tower->CoolDownTime;
        if (type == TowerType::Fire) perVolley *= 1.04;
        if (type == TowerType::Lightning) perVolley *= 1.02;
        out.volleys = tower->XP / perVolley;
        return out;
    }

    Mox::TowerScript* tower = nullptr;
    std::unique_ptr<Mox::Common::EnemySpawnData> group;
};

TEST_F(TowersInBattle, EveryBasicTowerKeepsItsPaceAndLandsEveryShotAtBothSpeeds) {
    struct Case {
        TowerType type;
        int targets;  // enemies one volley may strike
    };
    for (const Case c : {Case{TowerType::IceBolt, 1}, Case{TowerType::Fire, 1}, Case{TowerType::Lightning, 2},
                         Case{TowerType::Earth, 1}}) {
        for (const bool speedMode : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "kind " << static_cast<int>(c.type) << " speed mode " << speedMode);
            TearDown();
            SetUp();
            const Outcome out = Run(c.type, speedMode);
            ASSERT_NE(tower, nullptr);
            ASSERT_EQ(out.released, 20);
            // One volley per cooldown of game time while anything is in reach, whatever the speed;
            // a turret turning to the next runner loses a little of it.
            const double expected = out.secondsWithPrey / tower->CoolDownTime;
            EXPECT_GT(expected, 8);
            EXPECT_LE(out.volleys, expected + 1);
            EXPECT_GE(out.volleys, expected * 0.92 - 1);
            // No shot is lost on the way: every volley's roll (and, for the earth, at most its
            // splash on the neighbours) reaches the enemies.
            const double low = Utils::GetTowerLowDamage(c.type, 1);
            const double high = Utils::GetTowerHighDamage(c.type, 1);
            const double mean = out.damage / out.volleys;
            EXPECT_GE(mean, low * 0.95);
            EXPECT_LE(mean, high * c.targets * (c.type == TowerType::Earth ? 3 : 1));
        }
    }
}

TEST_F(TowersInBattle, ShotsFlyOverTheLastWavesOfALongLevel) {
    // Each enemy out of the portal stands in front of the one before; after a long level's worth
    // of them (more than the longest survival run lets out), a file of flyers passes a fire tower.
    Utils::playerSave->Unlocked_TowerUpgrades = true;
    Open(1, [](Mox::Common::GameState& level) {
        level.tutorial01_ShowDigHelp = level.tutorial01_BuildIceTower = false;
        level.SetGold(5000);
        for (auto& group : level.LevelDefinition.EnemySpawns)
            group.GroundLevel = 99;
    });
    Frames(120);
    Dig("SSSSS");
    Level().CurrentEnemySpawnData.clear();
    Level().GateActive = false;
    Level().TowersRemaining = 1000;
    for (int i = 0; i < 1200; ++i)
        Level().GetEnemyZIndex(false, false);
    game->SelectTile(Tile(1, 3));
    game->BuyTower(TowerType::Fire);
    game->BuyTower(TowerType::Fire);
    ASSERT_NE(Tile(1, 3).CurrentTower, nullptr);
    group = std::make_unique<Mox::Common::EnemySpawnData>(0, "Fast1", 8, 0, 1.0f, "LCR");
    Level().CurrentEnemySpawnData.push_back(group.get());

    engine::SceneObject* shots = world.Find("Projectiles");
    ASSERT_NE(shots, nullptr);
    int seen = 0;
    for (int frame = 0; frame < 30 * 40 && seen < 20; ++frame) {
        Frames(1);
        std::vector<Mox::ProjectileScript*> flying;
        shots->GetComponentsInChildren(flying);
        for (auto* shot : flying) {
            const float z = shot->ProjectileSprite->Object().Position().z;
            for (auto* actor : Level().ActiveEnemies) {
                auto* enemy = dynamic_cast<Mox::EnemyScript*>(actor);
                EXPECT_LT(z, enemy->EnemySprite->Object().Position().z) << "a shot over a body";
                EXPECT_LT(z, enemy->HealthBar->Object().Position().z) << "a shot over a bar";
                ++seen;
            }
        }
    }
    EXPECT_GT(seen, 0) << "no shot flew while the flyers were out";
}

}  // namespace
}  // namespace battle_test
