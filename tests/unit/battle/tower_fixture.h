/*
 * Sets up a seeded world with a game state and an object pool, then lets tests add enemies and
 * towers and step frames. Enemy registers each target in the state's active list, Tower builds and
 * activates a tower on its own tile, and Run moves the world on. Hits come back to the fake
 * enemies, which keep them for the test to read.
 */
#pragma once
// Towers in play without the controller: a world with the shot and ground-area pools, fake
// enemies with the collider of a real one, and towers built from their template.

#include <deque>
#include <memory>
#include <vector>

#include "battle/towers/tower_script.h"
#include "core/battle_actors.h"
#include "core/enemy_data.h"
#include "core/game_state.h"
#include "core/object_pool_manager.h"
#include "core/projectile_data.h"
#include "engine/collider.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "scenes/tower_templates.h"
#include "unit/core/core_fixture.h"

namespace tower_test {

using namespace Mox::Common;
using Mox::TowerScript;
using Utils::TowerType;

/// An enemy that stands where it is put and records every hit.
struct FakeEnemy : engine::Component, EnemyActor {
    // Counts as active only while its own flag is set and its object is active in the scene, so a
    // test can take it out of play by clearing the flag.
    bool IsActive() const override { return active && Object().ActiveInHierarchy(); }
    glm::vec3 Position() const override { return Object().LocalPosition(); }
    glm::vec2 Position_World2D() const override {
        const glm::vec3 p = Object().Position();
        return {p.x, p.y};
    }
    void Stun(float duration) override { stunned = duration; }
    // Records the hit before taking off health and returns true once health is zero or less. With
    // the default 1000, a hit of 50 leaves 950 and returns false; a hit of 1000 returns true and
    // makes the enemy inactive.
    bool Hit(const ProjectileData& pd) override {
        hits.push_back(pd);
        data.Health -= pd.Damage;
        if (data.Health > 0) return false;
        active = false;
        return true;
    }
    const EnemyData& Record() const override { return data; }
    bool IsGhosting() const override { return ghosting; }
    bool IsShielded() const override { return shielded; }
    // Sums the damage of the recorded hits, so it can exceed the health the enemy started with.
    double Damage() const {
        double sum = 0;
        for (const ProjectileData& pd : hits)
            sum += pd.Damage;
        return sum;
    }

    EnemyData data;
    std::vector<ProjectileData> hits;
    bool active = true;
    bool ghosting = false;
    bool shielded = false;
    float stunned = 0;
};

struct FakeTile : GroundTile {
    explicit FakeTile(glm::vec3 at) : at(at) {}
    glm::vec3 Position() const override { return at; }
    void SetCurrentTower(TowerScript* tower) override { built = tower; }
    glm::vec3 at;
    TowerScript* built = nullptr;
};

class TowerTest : public core_test::CoreTest {
  protected:
    static constexpr double Frame = 1.0 / 30.0;  // 0.05 game seconds at normal speed
    /// Every enemy's collider: it adds to a tower's reach.
    static constexpr float EnemyRadius = 10;

    void SetUp() override {
        CoreTest::SetUp();
        engine::Time::Reset();
        // Seeded before anything is built, so every random choice from there on repeats between
        // runs. TearDown lifts the seed again, so it does not carry over into other tests.
        engine::Random::SeedAll(7);
        Start();
        Utils::gameState = std::make_unique<GameState>(LevelDefinition(1));
        auto& manager = scene.Create("GameObjectPool").AddComponent<ObjectPoolManager>();
        manager.Template_Projectile = scenes::BuildProjectileTemplate;
        manager.Template_BurnTile = scenes::BuildGroundAreaTemplate;
        shots.SetLocalPosition({0, 0, -0.5f});  // shots fly over towers and enemies
        manager.ProjectileTransformParent = &shots;
        // Both parents and templates are set before the new objects are flushed and before the
        // game state is given the pool.
        manager.BurnTransformParent = &battle;
        world.FlushCreated();
        pool = &manager;
        Utils::gameState->ObjectPool = pool;
    }
    void TearDown() override {
        engine::Random::UnseedAll();
        CoreTest::TearDown();
    }

    GameState& State() { return *Utils::gameState; }

    // Needs the game state made in SetUp. The high default health lets an enemy outlast several
    // shots; tests that count many volleys pass far more.
    FakeEnemy& Enemy(float x, float y, int pathIndex = 5, double health = 1000) {
        engine::SceneObject& object = scene.Create("Enemy", &battle);
        object.SetTag("Enemy");
        object.SetLocalPosition({x, y, 0});
        auto& enemy = object.AddComponent<FakeEnemy>();
        object.AddComponent<engine::CircleCollider>(EnemyRadius);
        enemy.data.PathIndex = pathIndex;
        enemy.data.Health = health;
        State().ActiveEnemies.push_back(&enemy);
        return enemy;
    }

    TowerScript& Tower(TowerType type, float x = 0, float y = 0) {
        // The tower is given the tile's address. A deque keeps its elements in place when more are
        // added at the end, where a vector could move them and leave earlier towers with dead
        // pointers.
        FakeTile& tile = tiles.emplace_back(glm::vec3(x, y, 0));
        engine::SceneObject& object = scenes::BuildTowerTemplate(battle);
        world.FlushCreated();
        auto& tower = *object.GetComponent<TowerScript>();
        tower.Activate(type, &tile, &battle);
        return tower;
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            world.Frame(Frame);
    }
    // Keeps the list's order and length, so a test can compare the result directly with the
    // enemies it expects.
    static std::vector<EnemyActor*> Actors(const std::vector<Mox::EnemyRef>& list) {
        std::vector<EnemyActor*> out;
        for (const Mox::EnemyRef& entry : list)
            out.push_back(entry.Get());
        return out;
    }
    /// The shots of the pool now in flight.
    std::vector<engine::SceneObject*> ShotsInFlight() const {
        std::vector<engine::SceneObject*> out;
        for (engine::SceneObject* child : shots.Children()) {
            // Shots resting in the pool stay children of the same parent but are inactive, so only
            // active ones count as flying.
            if (child->ActiveSelf()) out.push_back(child);
        }
        return out;
    }

    // The order of these members matters: the scene is made from the world, and battle and shots
    // from the scene, each while the fixture is constructed.
    engine::World world;
    engine::Scene& scene = world.CreateScene("GameScene");
    engine::SceneObject& battle = scene.Create("Battle");
    engine::SceneObject& shots = scene.Create("Shots", &battle);
    ObjectPoolManager* pool = nullptr;
    std::deque<FakeTile> tiles;
};

}  // namespace tower_test
