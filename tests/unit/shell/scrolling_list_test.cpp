/*
 * Feeds queued pointer and wheel input to a MenuScroll and checks where its column comes to rest.
 * The helpers queue an event and run one frame, so a drag is a Press, some Moves and a Release in
 * that order. Dragging, flinging, wheel glides and scrolling to a range all move the same column,
 * held between 415 and 415 plus the range.
 */
#include <cmath>

#include "engine/camera.h"
#include "engine/drawable.h"
#include "engine/input.h"
#include "shell/widgets/menu_scroll.h"
#include "unit/shell/shell_fixture.h"

namespace {

using namespace shell_test;

// The test screen is 1920 pixels tall, so a pixel of drag moves the column half a unit.
struct ScrollTest : ShellTest {
    void SetUp() override {
        ShellTest::SetUp();
        column.SetLocalPosition({0, 415, 0});
        // With a range of 1000 the column may travel from 415 to 1415.
        scroll.SetMaxRange(1000);
        world.FlushCreated();
        Step();
    }
    float Y() const { return column.LocalPosition().y; }
    void Press(float y) {
        engine::Input::QueuePress({300, y});
        Step();
    }
    void Move(float y) {
        engine::Input::QueueMove({300, y});
        Step();
    }
    void Wheel(float notches, float y = 500) {
        // The pointer is moved first because the wheel acts on what lies under it.
        engine::Input::QueueMove({300, y});
        engine::Input::QueueWheel(notches);
        Step();
    }
    // Runs its own frame instead of Step, so that a test can choose the frame's length, even zero.
    void Release(float y, double frame = Frame) {
        engine::Input::QueueRelease({300, y});
        engine::Input::BeginFrame();
        world.Frame(frame);
    }
    engine::SceneObject& column = scene.Create("column");
    Mox::MenuScroll& scroll = column.AddComponent<Mox::MenuScroll>();
};

TEST_F(ScrollTest, ATapIsNoDragAndLeavesTheColumnWhereItWas) {
    Press(500);
    // Five pixels are too few to count as a drag, so the column must not follow at all.
    Move(495);
    EXPECT_FALSE(scroll.UserIsScrolling);
    Release(495);
    Run(0.5);
    EXPECT_EQ(Y(), 415);
    EXPECT_FALSE(scroll.IsFlinging());
}

TEST_F(ScrollTest, DraggingFollowsThePointerAndStopsHardAtBothEnds) {
    Press(800);
    Move(700);  // up by 100 pixels: the content rises 50 units
    EXPECT_TRUE(scroll.UserIsScrolling);
    EXPECT_FLOAT_EQ(Y(), 465);
    Move(1200);
    EXPECT_FLOAT_EQ(Y(), 415) << "no pulling past the top";
    // The moves run down to -2900, 4100 pixels above the last one; at half a unit a pixel that is
    // 2050 units, twice the range.
    for (float y = 1100; y > -3000; y -= 100)
        Move(y);
    EXPECT_FLOAT_EQ(Y(), 1415) << "nor past the end";
    Release(-2900);
    EXPECT_FALSE(scroll.UserIsScrolling);
}

TEST_F(ScrollTest, AFlickCarriesOnAndSlowsToRestWithinHalfASecond) {
    Press(900);
    Move(880);
    Move(800);
    const float atRelease = Y();
    // The release itself travels 100 pixels in one frame, which gives the fling its speed.
    Release(700);
    EXPECT_TRUE(scroll.IsFlinging());
    Run(0.25);
    const float midway = Y();
    EXPECT_GT(midway, atRelease);
    Run(0.3);
    EXPECT_FALSE(scroll.IsFlinging());
    const float rest = Y();
    Run(0.5);
    EXPECT_EQ(Y(), rest);
}

TEST_F(ScrollTest, AReleaseInAFrameWithoutTimeHasNoSpeedToFlingWith) {
    Press(900);
    Move(800);
    // Speed is distance over time, and a frame of zero length would make it infinite; one such
    // value would spoil the position for good.
    Release(600, 0);
    EXPECT_FALSE(scroll.IsFlinging());
    EXPECT_TRUE(std::isfinite(Y()));
    Run(0.5);
    EXPECT_TRUE(std::isfinite(Y()));
}

TEST_F(ScrollTest, ShrinkingTheRangePullsTheColumnBackAndNoRangeLocksIt) {
    column.SetLocalPosition({0, 900, 0});
    scroll.SetMaxRange(200);
    // 415 plus 200 is 615, and the column is pulled there within the call, before any frame runs.
    EXPECT_EQ(Y(), 615);
    // A negative range counts as none: both ends meet at 415 and the 300-pixel drag below moves
    // nothing.
    scroll.SetMaxRange(-50);
    EXPECT_EQ(scroll.MaxYPosition, scroll.MinYPosition);
    Press(900);
    Move(600);
    EXPECT_EQ(Y(), 415);
}

TEST_F(ScrollTest, BringingARangeIntoViewMovesOnlyWhenItLiesOutside) {
    scroll.MoveToShowRange(-100, -300);
    EXPECT_EQ(Y(), 415) << "already in view";
    scroll.MoveToShowRange(-900, -1100);
    // At 415 the range's lower end would sit at 415 - 1100 = -685, below the visible edge at 415 -
    // 650 = -235. The column rises by the missing 450 to 865, no further than needed.
    EXPECT_EQ(Y(), 415 - 650 + 1100);
    // From 865 the start of the list is out of view above, so the column glides back to its top,
    // still moving after 0.1 seconds and there by 0.3.
    scroll.QuickScrollToShowRange(0, -130);
    Run(0.1);
    EXPECT_GT(Y(), 415);
    Run(0.2);
    EXPECT_FLOAT_EQ(Y(), 415);
}

TEST_F(ScrollTest, TheWheelGlidesTheColumnANotchAtATimeAndStopsAtItsEnds) {
    Wheel(-1);  // turned towards the player: further down the list
    EXPECT_GT(Y(), 415);
    EXPECT_LT(Y(), 515) << "it glides rather than jumps";
    Run(0.3);
    // One notch is 100 units, so the four notches below lead from 515 to 915.
    EXPECT_FLOAT_EQ(Y(), 515);

    // Turns in quick succession add up, including two in one frame.
    Wheel(-2);
    engine::Input::QueueWheel(-1);
    Wheel(-1);
    Run(0.3);
    EXPECT_FLOAT_EQ(Y(), 915);

    Wheel(-40);
    Run(0.3);
    EXPECT_FLOAT_EQ(Y(), 1415) << "no further than a drag goes";
    // NaN spreads through any sum it enters, so it has to be dropped before it reaches the target.
    Wheel(std::nanf(""));
    Wheel(0.5f);
    Run(0.3);
    EXPECT_FLOAT_EQ(Y(), 1365) << "a fine wheel's half notch; a broken reading is ignored";
    Wheel(40);
    Run(0.3);
    EXPECT_FLOAT_EQ(Y(), 415) << "nor above the top";

    scroll.AutoScroll(0);
    Run(0.5);
    Wheel(1);
    Run(0.5);
    EXPECT_FLOAT_EQ(Y(), 415) << "the wheel stops a roll of credits as a finger does";
}

TEST_F(ScrollTest, WithAGrabAreaOnlyADragBegunInsideItMovesTheColumn) {
    // A 960-unit camera on the 960-pixel screen: the area spans screen rows 180 to 580.
    scene.Create("camera").AddComponent<engine::Camera>();
    auto& area = scene.Create("area").AddComponent<engine::ClipRegion>();
    // Screen rows count downwards from the top, so a height y lies at row 480 - y: 300 is row 180
    // and -100 is row 580.
    area.Min = {-300, -100};
    area.Max = {300, 300};
    scroll.GrabArea = &area;
    world.FlushCreated();

    // Where the press lands decides for the whole drag; row 800 is outside, so passing through the
    // area later changes nothing.
    Press(800);  // below the area, on what would be a panel under the list
    Move(500);   // into the area and on upwards, still held
    Move(200);
    EXPECT_FALSE(scroll.UserIsScrolling);
    Release(200);
    Run(0.5);
    EXPECT_EQ(Y(), 415) << "a drag begun outside moves nothing, nor flings on release";

    Press(500);
    // A drag still counts half a unit a pixel although this camera shows one unit a pixel: 100
    // pixels give 465.
    Move(400);
    EXPECT_TRUE(scroll.UserIsScrolling);
    EXPECT_FLOAT_EQ(Y(), 465);
    Move(900);  // leaving the area does not drop a drag already under way
    EXPECT_FLOAT_EQ(Y(), 415);
    Release(900);

    Wheel(-1, 800);
    Run(0.3);
    EXPECT_FLOAT_EQ(Y(), 415) << "the wheel turns only the list under the pointer";
    Wheel(-1, 300);
    Run(0.3);
    EXPECT_FLOAT_EQ(Y(), 515);
}

}  // namespace
