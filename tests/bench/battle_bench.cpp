// The battle under load: a long tunnel dug through a late level, 25 towers of every kind along it
// and a crowd of enemies that cannot die walking it slowly, so that the towers never stop firing.
// The scene, the content and the atlases are the game's own; only the screen is offscreen.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/enemies/enemy_script.h"
#include "battle/game.h"
#include "battle/ground/ground_tile_script.h"
#include "battle/towers/tower_script.h"
#include "core/enemy_definitions.h"
#include "core/game_state.h"
#include "core/utils_saving.h"
#include "core/utils_state.h"
#include "engine/collider.h"
#include "engine/drawable.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "platform/memory.h"
#include "playtest/harness.h"

namespace {

namespace Utils = Mox::Common::Utils;
using Mox::Common::DigRules::Direction;

constexpr int BenchLevel = 70;  // room for 25 towers beside a 31-tile tunnel
constexpr int TowerCount = 25;

// Made by the first benchmark that needs it and closed before the program ends, while the
// libraries it uses are still there.
std::unique_ptr<playtest::Harness> game;

playtest::Harness& Game() {
    if (!game)
        game = [] {
            engine::SetLogSink([](engine::LogLevel level, std::string_view line) {
                if (level >= engine::LogLevel::Warning)
                    std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
            });
            // One heap for every thread, as in the game. The game also hands free memory back a
            // few seconds after a load, which these back-to-back loads never wait for.
            platform::ShareOneHeap();
            auto made = std::make_unique<playtest::Harness>();
            playtest::Options options;
            // Saves go to memory-backed storage, so that Save measures the game and not the disk.
            options.data = "/dev/shm/vellmoor-bench";
            std::string error;
            if (!made->Start(options, error)) {
                std::fprintf(stderr, "bench: %s\n", error.c_str());
                std::exit(1);
            }
            // A picture opens the offscreen display, so that sprites draw from real atlas pages.
            if (!made->Shot("/dev/shm/vellmoor-bench/first.png", error)) {
                std::fprintf(stderr, "bench: %s\n", error.c_str());
                std::exit(1);
            }
            made->UnlockEverything();
            return made;
        }();
    return *game;
}

Mox::Game& Controller() {
    return *Game().World().Find("Game")->GetComponent<Mox::Game>();
}

// Sweeps from wall to wall and drops two rows at each wall, leaving a row of earth for the
// towers between the sweeps, down to the row above the cavern. Stone and the digging rules bend
// the pattern: where the way ahead is shut it drops early, and where the drop is shut it sweeps
// back, so the tunnel still winds to the bottom.
void DigLongTunnel(Mox::Game& game) {
    auto& level = *Utils::gameState;
    int sweep = 1, drops = 0;
    for (int guard = 0; guard < 300 && game.ActiveEndTile; ++guard) {
        const int x = game.ActiveEndTile->X, y = game.ActiveEndTile->Y;
        if (y + 1 >= level.BossY) break;
        auto open = [&game, x, y](int dx, int dy) {
            const Direction way = dy > 0 ? Direction::South : dx > 0 ? Direction::East : Direction::West;
            return game.CheckTileIsDiggable(x + dx, y + dy, way) == Utils::DiggableType::Diggable;
        };
        const bool atWall = (sweep > 0 && x >= Mox::Game::groundTilesX - 1) || (sweep < 0 && x <= 0);
        if ((drops > 0 || atWall) && open(0, 1)) {
            game.DigTile(0, 1);
            drops = drops > 0 ? drops - 1 : 1;
            if (drops == 0) sweep = -sweep;
        } else {
            if (drops > 0) {  // a drop cut short by stone turns back here
                sweep = -sweep;
                drops = 0;
            }
            if (open(sweep, 0)) {
                game.DigTile(sweep, 0);
            } else if (open(0, 1)) {
                drops = 1;
                game.DigTile(0, 1);
            } else if (open(-sweep, 0)) {
                sweep = -sweep;
                game.DigTile(sweep, 0);
            } else {
                break;
            }
        }
        // No wave is let out: the crowd below is the load.
        level.CurrentEnemySpawnData.clear();
    }
}

void BuildTowers(Mox::Game& game) {
    auto& level = *Utils::gameState;
    int built = 0;
    for (int y = 1; y < Mox::Game::groundTilesY && built < TowerCount; ++y)
        for (int x = 0; x < Mox::Game::groundTilesX && built < TowerCount; ++x) {
            Mox::GroundTileScript* tile = game.GetTile(x, y);
            if (!tile || tile->Dug || tile->HasBuilding() || tile->IsStoneOrLava()) continue;
            level.SetGold(Mox::Common::GameState::MaximumGold);
            game.SelectTile(*tile);
            const auto type = static_cast<Utils::TowerType>(1 + built % 12);
            game.BuyTower(type);
            game.BuyTower(type);  // the second tap, when building takes two
            if (tile->CurrentTower) ++built;
            game.DeselectAll();
        }
}

// Enemies spread along the tunnel, each far too strong to die and slowed to a crawl. They start
// two tiles or more from the castle, so that none escapes while it is measured, and report their
// fate to the controller as the game's own do, so that the list of the living stays true.
void FillTunnel(Mox::Game& game, int count) {
    auto& level = *Utils::gameState;
    const auto& path = level.Path;
    if (path.size() < 4) return;
    for (int i = 0; i < count; ++i) {
        const int k = 2 + static_cast<int>(i % (path.size() - 3));
        auto* enemy = game.enemyTemplate(*game.EnemyParentTransform).GetComponent<Mox::EnemyScript>();
        enemy->EnemyEscaped.connect(sigc::mem_fun(game, &Mox::Game::HandleEnemyEscaped));
        enemy->EnemyKilled.connect(sigc::mem_fun(game, &Mox::Game::HandleEnemyKilled));
        enemy->SpawnEnemy.connect(sigc::mem_fun(game, &Mox::Game::HandleSpawnEnemy));
        const auto type = static_cast<Utils::EnemyType>(1 + i % 8);
        auto data = std::make_unique<Mox::Common::EnemyData>(Mox::Common::EnemyDefinitions::GetEnemyData(
            type, 1 + i % 2, path[k + 1]->Position(), path[k]->Position(), k, -1,
            Utils::EnemyMoveType::Center, Mox::Common::EnemyData::MovementDirection::North, true, false));
        data->Health = data->MaxHealth = 1e12;
        data->Speed *= 0.001;  // still walking, too slowly to reach the castle while measured
        enemy->Activate(std::move(data));
        level.ActiveEnemies.push_back(enemy);
    }
}

// A fresh battle with the tunnel, the towers and `enemies` alive, settled for two seconds.
void PrepareBattle(int enemies) {
    auto& harness = Game();
    harness.StartLevel(BenchLevel);
    harness.Wait(3);  // the opening flight
    Mox::Game& game = Controller();
    DigLongTunnel(game);
    BuildTowers(game);
    FillTunnel(game, enemies);
    harness.Wait(2);
}

// Counters that show the scene stayed under load through the measurement: the enemies still
// alive at its end, the towers built, how many of them fired at all and their volleys per frame.
void FrameUpdate(benchmark::State& state) {
    PrepareBattle(static_cast<int>(state.range(0)));
    const std::vector<Mox::TowerScript*>& towers = Controller().allTowers;
    std::set<const Mox::TowerScript*> fired;
    long long volleys = 0, frames = 0;
    for (auto _ : state) {
        Game().Step(1);
        for (const Mox::TowerScript* tower : towers)
            if (tower->DidFire()) {
                ++volleys;
                fired.insert(tower);
            }
        ++frames;
    }
    state.counters["enemies"] = static_cast<double>(Utils::gameState->ActiveEnemies.size());
    state.counters["towers"] = static_cast<double>(towers.size());
    state.counters["fired"] = static_cast<double>(fired.size());
    state.counters["volleys/f"] = frames > 0 ? static_cast<double>(volleys) / static_cast<double>(frames) : 0;
}
// At least 3 s of measured frames each (over 100 s of play at 100 enemies), as the machine is shared.
BENCHMARK(FrameUpdate)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->MinTime(3);

// The check for triggers that begin and end, run after every fixed step: the towers' ranges over
// the ground and over the crowd, nearly all of them lasting from one check to the next.
void TriggerCheck(benchmark::State& state) {
    PrepareBattle(static_cast<int>(state.range(0)));
    for (auto _ : state)
        engine::Physics::UpdateTriggers();
    state.counters["colliders"] = static_cast<double>(engine::Collider::AllEnabled().size());
}
BENCHMARK(TriggerCheck)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->MinTime(2);

void FrameDrawList(benchmark::State& state) {
    PrepareBattle(static_cast<int>(state.range(0)));
    engine::DrawList list;
    engine::BuildDrawList(list);  // the first picture reads the atlas pages in
    for (auto _ : state) {
        list.Clear();
        engine::BuildDrawList(list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["draw_calls"] = static_cast<double>(list.batches.size());
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
}
BENCHMARK(FrameDrawList)->Arg(100)->Unit(benchmark::kMicrosecond)->MinTime(2);

void Save(benchmark::State& state) {
    PrepareBattle(0);
    for (auto _ : state)
        Utils::Save();
}
BENCHMARK(Save)->Unit(benchmark::kMillisecond);

// From an empty scene with the battle's atlas pages freed: the scene's build, its first frame and
// its first picture's geometry, which reads the atlas pages back in.
void LoadBattleScene(benchmark::State& state) {
    auto& harness = Game();
    harness.World().RegisterScene("Empty", [](engine::Scene&) {});
    for (auto _ : state) {
        state.PauseTiming();
        harness.World().LoadScene("Empty");
        harness.Step(1);
        engine::ReleaseUnusedAssets();
        state.ResumeTiming();
        harness.StartLevel(BenchLevel);
        engine::DrawList list;
        engine::BuildDrawList(list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
}
BENCHMARK(LoadBattleScene)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    game.reset();
    benchmark::Shutdown();
    return 0;
}
