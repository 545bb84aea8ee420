#pragma once
// A level of the battle on a world of its own: the real game scene on a virtual clock, with the
// rest of the level replaced by a recorder of what the ground asked of it.

#include <string>
#include <vector>

#include "battle/battle_parts.h"
#include "battle/camera/mouse_rts.h"
#include "battle/game.h"
#include "battle/ground/fow_script.h"
#include "battle/ground/ground_tile_script.h"
#include "battle/ground/spawn_point_script.h"
#include "core/game_state.h"
#include "core/player_save.h"
#include "core/utils_state.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "scenes/builders.h"
#include "unit/core/core_fixture.h"

namespace battle_test {

struct RecordingParts : Mox::BattleParts {
    struct Label {
        Mox::ResourceLabel kind;
        int value1, value2;
    };
    void ShowTutorialScreen(std::string_view screen) override { screens.emplace_back(screen); }
    void ShowResourceLabel(Mox::ResourceLabel kind, int value1, int value2, glm::vec3) override {
        labels.push_back({kind, value1, value2});
    }
    void UnlockItems() override { ++itemsUnlocked; }
    void Pause() override { ++pauses; }
    void ShowVictoryScreen() override { ++victories; }
    void ShowDefeatScreen() override { ++defeats; }
    void ShowSurvivalScreen(bool finished) override { survivalResults.push_back(finished); }
    void PlayMusic(std::string_view tune) override { music.emplace_back(tune); }
    void DeselectItems() override { ++deselections; }
    void PlayGameSound(std::string_view sound) override { sounds.emplace_back(sound); }
    std::vector<std::string> screens;
    std::vector<Label> labels;
    std::vector<std::string> sounds;
    int itemsUnlocked = 0;
    int pauses = 0;
    int deselections = 0;
    int victories = 0;
    int defeats = 0;
    std::vector<bool> survivalResults;
    std::vector<std::string> music;
};

class BattleTest : public core_test::CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Screen::Set(600, 960);
        Start();
        world.RegisterScene("GameScene", scenes::BuildGameScene);
    }
    void TearDown() override {
        Mox::Common::Utils::ActiveLevelNumber.reset();
        CoreTest::TearDown();
    }

    /// Builds the level's scene; change() may alter the level's state before the grid is laid.
    template <typename Change>
    Mox::Game& Open(int level, Change change) {
        Mox::Common::Utils::ActiveLevelNumber = level;
        world.LoadScene("GameScene");
        world.ApplySceneChanges();
        game = world.Find("Game")->GetComponent<Mox::Game>();
        game->Parts = &parts;
        game->spawnPoint->Parts = &parts;
        change(*Mox::Common::Utils::gameState);
        Frames(1);
        return *game;
    }
    Mox::Game& Open(int level) {
        return Open(level, [](Mox::Common::GameState&) {});
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Input::BeginFrame();
            world.Frame(1.0 / 30);
        }
    }

    Mox::GroundTileScript& Tile(int x, int y) { return *game->GetTile(x, y); }
    Mox::Common::GameState& Level() { return *Mox::Common::Utils::gameState; }

    /// Digs a path of moves from the tunnel's end: 'S' south, 'E' east, 'W' west.
    void Dig(std::string_view moves) {
        for (char move : moves)
            game->DigTile(move == 'E' ? 1 : move == 'W' ? -1 : 0, move == 'S' ? 1 : 0);
    }

    engine::World world;
    RecordingParts parts;
    Mox::Game* game = nullptr;
};

}  // namespace battle_test
