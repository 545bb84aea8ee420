// The controller's taps and leaving the level.

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/scene_object.h"
#include "unit/battle/battle_fixture.h"

namespace battle_test {
namespace {

class ControllerTest : public BattleTest {
  protected:
    /// A pause-screen button of the given name, in front of the ground at the screen's centre.
    engine::SceneObject& GuiButton(const char* name) {
        auto& button = world.ActiveScene()->Create(name);
        button.SetLayer(engine::Layers::Get("GUIButton"));
        button.AddComponent<engine::BoxCollider>(glm::vec2{100, 100});
        button.SetPosition({0, game->mainCamera->Object().Position().y, -50});
        return button;
    }
    void Tap() {
        engine::Input::QueuePress({300, 480});
        Frames(1);
        engine::Input::QueueRelease({300, 480});
        Frames(1);
    }
};

TEST_F(ControllerTest, TheMenuButtonWhileLeavingIsIgnoredAndSoIsTheBackKey) {
    Open(1);
    // The doors never finish closing here, so the level stays in the leaving state.
    struct SlowDoors : RecordingParts {
        void CloseDoors(std::function<void()>) override { ++closings; }
        int closings = 0;
    } doors;
    game->Parts = &doors;
    GuiButton("PS_MainMenu");
    Tap();
    Tap();
    EXPECT_TRUE(game->loadingNextScene);
    EXPECT_EQ(doors.closings, 1);
    EXPECT_EQ(Mox::Common::Utils::playerSave->LevelData[1].Attempts_Quit, 1);
    engine::Input::QueueBack();
    Frames(1);
    EXPECT_EQ(doors.pauses, 0);
}

TEST_F(ControllerTest, DuringTheOpeningFlightOnlyThePauseAndItsScreenAnswer) {
    Open(1);
    Frames(14);  // the flight starts after 0.45 s
    ASSERT_TRUE(game->cameraScrollScript->autoScrollLocked);
    auto& ring = GuiButton("IceButton");
    ring.SetLayer(engine::Layers::Get("GameButton"));
    Tap();
    EXPECT_EQ(parts.deselections, 0);
    ring.SetActive(false);
    GuiButton("GameMenu_PauseButton");
    Tap();
    EXPECT_EQ(parts.pauses, 1);
}

TEST_F(ControllerTest, AReleaseOverAnotherObjectOrOverNothingPressedDoesNothing) {
    Open(1);
    Frames(120);  // past the opening flight
    ASSERT_FALSE(game->cameraScrollScript->autoScrollLocked);
    GuiButton("GameMenu_PauseButton");
    engine::Input::QueuePress({300, 480});
    Frames(1);
    engine::Input::QueueRelease({300, 100});
    Frames(1);
    EXPECT_EQ(parts.pauses, 0);
    // A release with nothing pressed deselects everything.
    engine::Input::QueuePress({300, 100});
    Frames(1);
    engine::Input::QueueRelease({300, 100});
    Frames(1);
    EXPECT_EQ(parts.deselections, 1);
}

TEST_F(ControllerTest, AGreyArrowDoesNothingAndARedOneDigs) {
    Open(2);  // east of the start leads into a pocket
    Frames(120);
    auto& point = game->spawnPoint->Object();
    game->ButtonClick(*point.FindDeep("DigEastButton"));
    EXPECT_EQ(game->ActiveEndTile, &Tile(2, 1));
    EXPECT_EQ(parts.deselections, 0);
    game->ButtonClick(*point.FindDeep("DigSouthButton"));
    EXPECT_EQ(game->ActiveEndTile, &Tile(2, 2));
}

TEST_F(ControllerTest, TheFirstAttemptOfALevelIsReportedAndEveryAttemptCounted) {
    Open(3);
    EXPECT_EQ(Mox::Common::Utils::playerSave->LevelData[3].Attempts, 1);
    EXPECT_NE(engineSink.Find("Level Started - 003"), nullptr);
}

}  // namespace
}  // namespace battle_test
