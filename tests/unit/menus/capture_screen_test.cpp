/*
 * Drives the screenshot tool without a window or real key presses. A queued key reaches the tool
 * when the world runs a frame; the tool then shifts the anchored bars, hides the listed elements,
 * takes its pictures from StillScreen and writes PNG files to a temporary folder, which the tests
 * read back. The tool's screen, the time scale and TestMode are static state that outlives a test,
 * so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/utils_developer_switches.h"
#include "core/utils_setup.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/screen_anchor.h"
#include "engine/sprites.h"
#include "engine/time.h"
#include "menus/menu/capture_screen_script.h"
#include "unit/temp_folder.h"

namespace {

using Capture = Mox::CaptureScreenScript;
namespace Utils = Mox::Common::Utils;

TEST(CaptureScreen, BarsMoveInwardsFromTheirEdges) {
    // Each axis moves against the sign of its anchor, so the top right corner {1, 1} turns {60,
    // 33} into {-60, -33}, and an x of 0 stays put. The middle row is the exception: with y at 0
    // the shift comes back unchanged, whatever x is.
    const glm::vec2 shift{60, 33};
    const std::pair<glm::vec2, glm::vec2> anchors[] = {
        {{-1, 1}, {60, -33}}, {{0, 1}, {0, -33}}, {{1, 1}, {-60, -33}},  // upper
        {{-1, -1}, {60, 33}}, {{0, -1}, {0, 33}}, {{1, -1}, {-60, 33}},  // lower
        {{-1, 0}, {60, 33}},  {{0, 0}, {60, 33}}, {{1, 0}, {60, 33}},    // middle
    };
    for (auto [point, moved] : anchors)
        EXPECT_EQ(Capture::AnchorShift(point, shift), moved) << point.x << "," << point.y;
    EXPECT_EQ(Capture::ShotPath("/home/digger/shots", "2026-03-01_142530_", "3x4.png"),
              "/home/digger/shots/2026-03-01_142530_3x4.png");
}

/// A screen of twice the reference size, as the 2x sprites draw it.
struct StillScreen : engine::Renderer {
    engine::TextureId CreateTexture(const engine::Image&) override { return 1; }
    void DestroyTexture(engine::TextureId) override {}
    int Width() const override { return 1440; }
    int Height() const override { return 2134; }
    void Present(const engine::DrawList&) override {}
    bool Capture(engine::Image& image) override {
        ++captures;
        image.width = Width();
        image.height = Height();
        // Fills the alpha byte with 90 as well, so the opaque check on the saved file shows that
        // the tool sets alpha itself.
        image.pixels.assign(static_cast<std::size_t>(image.width) * image.height * 4, 90);
        return true;
    }
    int captures = 0;
};

class CaptureScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Input::Reset();
        // The shots' size follows the sprite set; with none loaded they are cut at the large one.
        engine::SpriteLibrary::Instance().Clear();
        Capture::SetScreen(&screen, folder.Path().string());
        auto& bar = scene.Create("TopBar");
        anchor = &bar.AddComponent<engine::ScreenAnchor>();
        anchor->Anchor = {1, 1};
        anchor->Offset = {-10, -48};
        hidden = &scene.Create("Banner");
    }
    void TearDown() override {
        Utils::TestMode = false;
        // The tool was given a pointer to a member of this fixture, so it must be cleared before
        // the fixture is destroyed.
        Capture::SetScreen(nullptr, "");
        engine::Time::SetTimeScale(1);
    }
    Capture& Make() {
        auto& tool = scene.Create("Capture").AddComponent<Capture>();
        tool.anchors = {anchor};
        tool.UIAlwaysHideElements = {hidden};
        world.Frame(1.0 / 30);
        return tool;
    }
    // The key has to be queued before BeginFrame, which makes it part of the input the following
    // world frame sees.
    void Press(char key) {
        engine::Input::QueueKey(key);
        engine::Input::BeginFrame();
        world.Frame(1.0 / 30);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Input::BeginFrame();
            world.Frame(1.0 / 30);
        }
    }
    // The prefix carries the time of the capture, so cutting its 18 characters leaves fixed names
    // to compare. Shots of one shape from different seconds also become a single entry in the set.
    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            names.insert(entry.path().filename().string().substr(18));  // past the time prefix
        return names;
    }

    test::TempFolder folder;
    StillScreen screen;
    engine::World world;
    // Initialised from world, so it must stay declared after it.
    engine::Scene& scene = world.CreateScene("MenuScene");
    engine::ScreenAnchor* anchor = nullptr;
    engine::SceneObject* hidden = nullptr;
};

TEST_F(CaptureScreenTest, TheShippedGameTakesNoPictures) {
    Capture& tool = Make();
    EXPECT_FALSE(tool.Enabled());
    Press('q');
    // More than the six frames a full capture is given in the next test, so a late start would
    // show up too.
    Frames(10);
    EXPECT_EQ(screen.captures, 0);
}

TEST_F(CaptureScreenTest, FiveShapesWithTheBarsMovedThenEverythingAsItWas) {
    Utils::TestMode = true;
    Capture& tool = Make();
    Press('q');
    EXPECT_TRUE(tool.Capturing());
    EXPECT_EQ(engine::Time::TimeScale(), 0) << "the scene holds still";
    EXPECT_FALSE(hidden->ActiveSelf());
    // The bar sits at the top right, so it moves left: -10 - 60 = -70. Its y stays at -48, as this
    // first shape needs no vertical shift.
    EXPECT_EQ(anchor->Offset, glm::vec2(-70, -48));
    Frames(6);
    EXPECT_FALSE(tool.Capturing());
    EXPECT_EQ(screen.captures, 5);
    EXPECT_EQ(Files(), (std::set<std::string>{"9x16.png", "3x5.png", "10x16.png", "2x3.png", "3x4.png"}));
    engine::Image shot;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        // Found by its ending, since the time in front of the name isn't known to the test.
        if (!entry.path().string().ends_with("2x3.png")) continue;
        ASSERT_TRUE(engine::ReadPng(entry.path().string(), shot));
    }
    // 1280 by 1920 is exactly 2:3 and fits inside the 1440 by 2134 screen.
    EXPECT_EQ(shot.width, 1280);
    EXPECT_EQ(shot.height, 1920);
    EXPECT_EQ(shot.pixels[3], 255) << "opaque";
    EXPECT_EQ(anchor->Offset, glm::vec2(-10, -48));
    EXPECT_TRUE(hidden->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1);

    // Without a language cycler "e" is a single pass; a second capture in the same second writes
    // over the first.
    Press('e');
    Frames(6);
    // The counter isn't reset between passes: five from "q" and five from "e".
    EXPECT_EQ(screen.captures, 10);
    EXPECT_EQ(Files().size(), 5u);
}

}  // namespace
