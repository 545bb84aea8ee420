/*
 * Runs the game's registered scenes from boot and checks what survives as the menu and a level
 * replace one another. Leave starts a hand-over from whichever scene is active, Run gives it
 * frames to finish, and Loaded tells which scenes remain. The persistent objects are shared by
 * both sides: they must move along rather than be built again, except after a change to the splash
 * scene, which drops them.
 */
#include <string>
#include <vector>

#include "battle/game.h"
#include "core/game_state.h"
#include "core/utils_persistent.h"
#include "core/utils_scenes.h"
#include "core/utils_state.h"
#include "engine/camera.h"
#include "engine/scene.h"
#include "levels/level_definitions.h"
#include "menus/menu/menu_screen.h"
#include "scenes/scenes.h"
#include "shell/start/loader_script.h"
#include "unit/shell/shell_fixture.h"

namespace {

using namespace shell_test;
namespace Utils = Mox::Common::Utils;

class HandOverTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The scenes must be registered before the boot scene is loaded; two seconds, 60 frames,
        // then take the boot through to the menu.
        RegisterTheGame();
        world.LoadScene(scenes::BootScene);
        Run(2);
    }
    void TearDown() override {
        world.LoadScene("SplashScene");
        // Applies the change here, as no further frame runs, so the game's scenes go while the
        // scene loader and the core state are still in place.
        world.ApplySceneChanges();
        Utils::SetSceneLoader(nullptr);
        ShellTest::TearDown();
    }

    // Keeps the world's order, which the tests rely on: a pre-scene comes before the scene it
    // leads to. The fixture's own "test" scene is left out.
    std::vector<std::string> Loaded() const {
        std::vector<std::string> names;
        for (auto& s : world.Scenes())
            if (s->Name() != "test") names.push_back(s->Name());
        return names;
    }
    /// Leaves the scene shown: the menu into level 1 as its level shield does, the level as its
    /// controller does.
    void Leave(Utils::Scenes target) {
        for (auto* root : world.ActiveScene()->Roots()) {
            if (auto* menu = root->GetComponent<Mox::MenuScreen>();
                menu && target == Utils::Scenes::PreGame) {
                // LoadLevel takes no argument, so the level is chosen through this global first.
                Utils::ActiveLevelNumber = 1;
                return menu->LoadLevel();
            }
            if (auto* game = root->GetComponent<Mox::Game>())
                return game->LoadNextScene(target == Utils::Scenes::PreMenu);
        }
        // FAIL returns from the function it stands in, which GoogleTest allows only where the
        // return type is void.
        FAIL() << "nothing in " << world.ActiveScene()->Name() << " can leave it";
    }
    int Sets() const { return static_cast<int>(world.FindAllWithTag("PersistentObjects").size()); }
};

TEST_F(HandOverTest, MenuAndLevelTakeTurnsAroundOnePersistentSet) {
    EXPECT_EQ(Loaded(), std::vector<std::string>{"MenuScene"});
    EXPECT_EQ(Count("Loading Persistent Objects"), 1);
    auto* set = Utils::persistentObjectsParent;
    // Two rounds of two hand-overs give the four "NOT Loading" messages counted below, while the
    // plain message stays at the one from boot.
    for (int round = 0; round < 2; ++round) {
        Leave(Utils::Scenes::PreGame);
        Run(3);
        EXPECT_EQ(Loaded(), (std::vector<std::string>{"GamePreScene", "GameScene"}));
        Leave(Utils::Scenes::PreMenu);
        Run(3);
        EXPECT_EQ(Loaded(), (std::vector<std::string>{"MenuPreScene", "MenuScene"}));
        EXPECT_EQ(Utils::gameState, nullptr) << "the pre-scene drops the level just left";
    }
    EXPECT_EQ(Count("Loading Persistent Objects"), 1);
    EXPECT_EQ(Count("NOT Loading Persistent Objects"), 4);
    EXPECT_EQ(Sets(), 1);
    EXPECT_EQ(Utils::persistentObjectsParent, set);
    EXPECT_EQ(Utils::mainCamera->Object().Parent(), nullptr);
    // The set must follow into the active scene, or it would be unloaded along with the scene
    // being left.
    EXPECT_EQ(&Utils::persistentObjectsParent->GetScene(), world.ActiveScene());
}

// Between the scene that goes and the one that comes the pre-scene has the screen for a frame or
// two: a camera must see it, or that frame is drawn black instead of the closed doors.
TEST_F(HandOverTest, EveryFrameOfTheHandOverIsSeenByACamera) {
    // The order matters: the test starts in the menu, so the level has to be entered before it can
    // be left.
    for (Utils::Scenes target : {Utils::Scenes::PreGame, Utils::Scenes::PreMenu}) {
        const std::string arrival = target == Utils::Scenes::PreGame ? "GameScene" : "MenuScene";
        Leave(target);
        bool passedThePreScene = false;
        // The cap of 300 frames is ten seconds, so a hand-over that never arrives fails instead of
        // hanging.
        for (int frame = 0; frame < 300; ++frame) {
            // Run rounds to whole frames: 1/30 of a second times 30 plus 0.5 is cut to one step.
            Run(Frame);
            const std::vector<std::string> loaded = Loaded();
            passedThePreScene |= loaded.front().find("PreScene") != std::string::npos;
            EXPECT_FALSE(engine::Camera::All().empty()) << "frame " << frame << " on the way to " << arrival;
            if (passedThePreScene && loaded.back() == arrival) break;
        }
        EXPECT_TRUE(passedThePreScene);
        // Once the new scene is up, only its own cameras look at it.
        for (const engine::Camera* camera : engine::Camera::All())
            EXPECT_EQ(camera->Object().GetScene().Name(), arrival) << camera->Object().Name();
        Run(3);
    }
}

TEST_F(HandOverTest, AResetOfProgressLosesTheSetWithTheMenuAndTheNextMenuBuildsAFreshOne) {
    // One frame is enough to lose the set and null the shared pointers; the next two seconds lead
    // back to the menu, where the message is logged a second time.
    Utils::ChangeScene(Utils::Scenes::Splash, false);
    Step();
    EXPECT_EQ(Utils::persistentObjectsParent, nullptr);
    EXPECT_EQ(Utils::loadingScreen, nullptr);
    EXPECT_EQ(Sets(), 0);
    Run(2);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"MenuScene"});
    EXPECT_EQ(Count("Loading Persistent Objects"), 2);
    EXPECT_EQ(Sets(), 1);
    // The fresh set takes the hand-over as the first one did.
    Leave(Utils::Scenes::PreGame);
    Run(3);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"GamePreScene", "GameScene"}));
    EXPECT_EQ(Sets(), 1);
}

}  // namespace
