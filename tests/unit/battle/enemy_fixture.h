#pragma once
// A level in play with a dug tunnel, and enemies made from the real template walking it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include "battle/enemies/enemy_audio.h"
#include "battle/enemies/enemy_script.h"
#include "core/enemy_definitions.h"
#include "core/game_state.h"
#include "core/utils_state.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite_animator.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/trail.h"
#include "scenes/enemy_templates.h"
#include "unit/core/core_fixture.h"

namespace battle_test {

using Mox::EnemyScript;
using Mox::Common::EnemyData;
using Mox::Common::ProjectileData;
using E = Mox::Common::Utils::EnemyType;
using P = Mox::Common::Utils::ProjectileType;

inline constexpr double Frame30 = 1.0 / 30;

/// A ground tile at its column and row, placed as the battle places them.
struct Tile : Mox::Common::GroundTile {
    Tile(int column, int row) {
        X = column;
        Y = row;
    }
    glm::vec3 Position() const override { return {100.0f * X - 200, 242 - 100.0f * Y, 0}; }
    void SetCurrentTower(Mox::TowerScript*) override {}
};

struct RecordingAudio : Mox::EnemyAudio {
    void PlayEnemyKilledSound(E type, int level) override { kills.emplace_back(type, level); }
    void PlaySpeedUp() override { ++speedUps; }
    void PlaySpawnIceBolt() override { ++iceBolts; }
    std::vector<std::pair<E, int>> kills;
    int speedUps = 0;
    int iceBolts = 0;
};

class EnemyFixture : public core_test::CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        Start();
        engine::Time::Reset();
        auto& state = Mox::Common::Utils::gameState;
        state = std::make_unique<Mox::Common::GameState>(Mox::Common::LevelDefinition(5));
        state->random = engine::Random(11);
        // The walk and boss tests read clip names; without the built content they still run.
        if (const char* content = std::getenv("VELLMOOR_CONTENT"))
            engine::ClipLibrary::Instance().Load(std::string(content) + "/clips.txt");
        gameAudio = std::exchange(EnemyScript::Audio, &audio);
    }
    void TearDown() override {
        EnemyScript::Audio = gameAudio;
        Mox::Common::Utils::gameState->ActiveEnemies.clear();
        CoreTest::TearDown();
    }

    Mox::Common::GameState& State() { return *Mox::Common::Utils::gameState; }
    Mox::EnemyAudio* gameAudio = nullptr;

    /// Digs the tunnel through these cells (column, row), from the entry tile to the tunnel end.
    void Dig(std::initializer_list<std::pair<int, int>> cells) {
        tiles.clear();
        State().Path.clear();
        for (auto [column, row] : cells) {
            tiles.push_back(std::make_unique<Tile>(column, row));
            State().Path.push_back(tiles.back().get());
        }
    }
    /// A straight tunnel from the entry down to this row.
    void DigStraight(int rows) {
        tiles.clear();
        State().Path.clear();
        for (int row = 0; row <= rows; ++row) {
            tiles.push_back(std::make_unique<Tile>(2, row));
            State().Path.push_back(tiles.back().get());
        }
    }

    /// An enemy out of the portal at the tunnel end, on the given lane.
    EnemyScript& Spawn(E type, int level, float lane = 0) {
        engine::SceneObject& object = scenes::BuildEnemy(ground);
        world.FlushCreated();
        auto& path = State().Path;
        auto data = std::make_unique<EnemyData>(Mox::Common::EnemyDefinitions::GetEnemyData(
            type, level, path.back()->Position(), path[path.size() - 2]->Position(),
            static_cast<int>(path.size()) - 2, -1, Mox::Common::Utils::EnemyMoveType::Center,
            EnemyData::MovementDirection::North, false, false));
        data->MovementOffset = lane;
        auto& enemy = *object.GetComponent<EnemyScript>();
        enemy.Activate(std::move(data));
        State().ActiveEnemies.push_back(&enemy);
        return enemy;
    }

    void Run(double seconds) {
        const int frames = static_cast<int>(std::lround(seconds / Frame30));
        for (int i = 0; i < frames; ++i)
            world.Frame(Frame30);
    }
    /// Frames until the condition holds; false when it never did within the time.
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        for (double t = 0; t < seconds; t += Frame30) {
            if (condition()) return true;
            world.Frame(Frame30);
        }
        return condition();
    }

    static ProjectileData Shot(double damage, P type = P::None) {
        ProjectileData pd(damage);
        pd.Type = type;
        return pd;
    }

    engine::World world;
    engine::Scene& scene = world.CreateScene("Battle");
    engine::SceneObject& ground = scene.Create("Ground");
    std::vector<std::unique_ptr<Tile>> tiles;
    RecordingAudio audio;
};

}  // namespace battle_test
