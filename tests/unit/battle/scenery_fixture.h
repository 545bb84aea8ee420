/*
 * Builds a level's castle and scenery in a small world that tests step by hand. SetUp resets the
 * clock, loads the clips and marks all three castles as owned; a test then calls StartLevel, which
 * makes the global game state before the scenery. Enemies join through that state's list, so Enemy
 * needs StartLevel to have run first.
 */
#pragma once
// A level in play with its castle and scenery built as in the battle, the clips and effects of the
// build loaded, and enemies that only record what hits them.

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "battle/backdrop/game_background_script.h"
#include "core/battle_actors.h"
#include "core/enemy_data.h"
#include "core/projectile_data.h"
#include "core/utils_castle.h"
#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/sprite_animator.h"
#include "engine/time.h"
#include "levels/level_definitions.h"
#include "scenes/scenery_builders.h"
#include "unit/core/core_fixture.h"

namespace scenery_test {

struct TestEnemy : Mox::Common::EnemyActor {
    explicit TestEnemy(glm::vec2 at) : at(at) {}
    bool IsActive() const override { return true; }
    glm::vec3 Position() const override { return {at, 0}; }
    glm::vec2 Position_World2D() const override { return at; }
    void Stun(float duration) override { stunned = duration; }
    const Mox::Common::EnemyData& Record() const override { return record; }
    bool IsGhosting() const override { return false; }
    bool IsShielded() const override { return false; }
    Mox::Common::EnemyData record;
    // Adds up damage and returns false, so this enemy is never reported killed however much it
    // takes. The freeze time is kept for a forced freeze only.
    bool Hit(const Mox::Common::ProjectileData& pd) override {
        damage += pd.Damage;
        if (pd.ForceFreeze) frozen = pd.FreezeDuration;
        return false;
    }
    glm::vec2 at;
    double damage = 0;
    float stunned = 0;
    double frozen = 0;
};

struct TestTile : Mox::Common::GroundTile {
    glm::vec3 Position() const override { return {0, 142, 0}; }
    void SetCurrentTower(Mox::TowerScript*) override {}
};

class SceneryTest : public core_test::CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        Start();
        engine::Time::Reset();
        LoadClipsAndEffects();
        Mox::Common::Utils::HasCastle1 = Mox::Common::Utils::HasCastle2 = Mox::Common::Utils::HasCastle3 =
            true;
    }

    /// A level with the chosen castle, its state made first as the battle makes it.
    void StartLevel(int level, int castle) {
        namespace Utils = Mox::Common::Utils;
        Utils::SetSelectedCastle(castle);
        // A negative level picks survival: StartLevel(-1, 0) plays it, StartLevel(1, 0) plays
        // level 1.
        Utils::gameState = level < 0 ? Mox::Common::LevelDefinitions::GetSurvivalLevel()
                                     : Mox::Common::LevelDefinitions::GetLevel(level);
        // The path points at the fixture's own tile, which puts the entry at (0, 142).
        Utils::gameState->Path.push_back(&entry);
        auto& battle = scene.Create("Battle");
        made = scenes::BuildBattleScenery(battle, nullptr);
        made.background->SetupCastle(castle, nullptr);
        Frames(1);
    }

    // Each frame is 1/30 s, so Frames(150) plays 5 s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Frame(1.0 / 30);
    }

    TestEnemy& Enemy(glm::vec2 at) {
        // The state's list holds raw pointers. Owning each enemy through its own pointer keeps its
        // address fixed when this vector grows.
        enemies.push_back(std::make_unique<TestEnemy>(at));
        Mox::Common::Utils::gameState->ActiveEnemies.push_back(enemies.back().get());
        return *enemies.back();
    }

    engine::World world;
    engine::Scene& scene = world.CreateScene("GameScene");
    scenes::BattleScenery made;
    TestTile entry;
    std::vector<std::unique_ptr<TestEnemy>> enemies;
};

}  // namespace scenery_test
