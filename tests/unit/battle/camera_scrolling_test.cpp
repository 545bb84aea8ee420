// The camera rig: its limits, drags that may still be taps, eased and forced scrolls.

#include <gtest/gtest.h>

#include "battle/camera/mouse_rts.h"
#include "core/utils_ads.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "shell/services/ad_manager.h"

namespace {

struct CameraTest : ::testing::Test {
    void SetUp() override {
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Screen::Set(600, 960);
        camera.OrthoSize = 480;
        rts.ViewCamera = &camera;
        rts.MaxYPosition = -1000;
        rts.locked = false;
        Frames(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Input::BeginFrame();
            world.Frame(1.0 / 30);
        }
    }
    float Y() const { return rig.Position().y; }
    /// Presses at screen row y0 and holds while moving to y1 over the given frames.
    void Hold(float y0, float y1, int frames) {
        engine::Input::QueueMove({300, y0});
        engine::Input::QueuePress({300, y0});
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            engine::Input::QueueMove({300, y0 + (y1 - y0) * i / frames});
            Frames(1);
        }
    }
    void Release(float y) {
        engine::Input::QueueRelease({300, y});
        Frames(1);
    }

    engine::World world;
    engine::Scene& scene = world.CreateScene("s");
    engine::SceneObject& rig = scene.Create("CameraController");
    engine::Camera& camera = scene.Create("Main Camera", &rig).AddComponent<engine::Camera>();
    Mox::MouseRts& rts = rig.AddComponent<Mox::MouseRts>();
};

TEST_F(CameraTest, TheViewStaysBetweenItsLimitsHoweverItIsMoved) {
    rts.MoveToPositionInstant(5000);
    EXPECT_EQ(Y(), 160);
    rts.MoveToPositionInstant(-5000);
    EXPECT_EQ(Y(), -1000);
    // A fling glides on the way the finger went, and stops at the limit however hard it was.
    rts.MoveToPositionInstant(-700);
    Hold(600, 300, 4);
    Release(300);
    ASSERT_TRUE(rts.IsGliding());
    Frames(30);
    EXPECT_EQ(Y(), -1000);
    Hold(100, 180, 4);
    Release(180);
    Frames(30);
    EXPECT_GT(Y(), -1000 + 80);
}

TEST_F(CameraTest, ASmallMoveWithinTheFirstSecondIsStillATap) {
    Hold(500, 508, 3);
    EXPECT_FALSE(rts.UserIsScrolling);
    EXPECT_EQ(Y(), 0);
    Release(508);
    // Twelve pixels scroll the full twelve at once, measured from the press.
    Hold(500, 488, 1);
    EXPECT_TRUE(rts.UserIsScrolling);
    EXPECT_FLOAT_EQ(Y(), -12);
    Release(488);
    // A drag of three frames is too short to glide on.
    EXPECT_FALSE(rts.IsGliding());
}

TEST_F(CameraTest, AutoScrollBringsAPointIntoViewAboveTheBottomMargin) {
    rts.AutoScroll(100, 0.5f);  // already between the margins
    EXPECT_FALSE(rts.IsAutoScrolling());
    rts.AutoScroll(-1000, 0.5f);
    Frames(20);
    EXPECT_FALSE(rts.IsAutoScrolling());
    // The point ends 260 units above the view's bottom edge (the ease may stop a hair short).
    EXPECT_NEAR(Y() - rts.ScreenOffset(), -1000 - 260, 5);
}

TEST_F(CameraTest, ABannerAlongTheBottomRaisesTheMarginItKeepsFree) {
    Mox::Common::Utils::ShowAds = true;
    Mox::AdManager::BannerAdHeight = 90;
    Mox::AdManager::ShowBannerAdsChanged.emit(true);
    rts.AutoScroll(-1000, 0.5f);
    Frames(20);
    EXPECT_NEAR(Y() - rts.ScreenOffset(), -1000 - 350, 5);
    // Once the banner goes the margin shrinks back at the next change.
    Mox::Common::Utils::ShowAds = false;
    Mox::AdManager::ShowBannerAdsChanged.emit(false);
    EXPECT_EQ(rts.autoScrollScreenOffsetBottomAdjustment, 260);
}

TEST_F(CameraTest, AForcedScrollLocksInputAndReportsItsEndOnce) {
    int finished = 0;
    rts.ForcedScrollFinished.connect([&] { ++finished; });
    rts.ForcedAutoScroll(-800, 0, 1);
    rts.AutoScroll(-2000, 0.1f);  // ignored meanwhile
    Hold(500, 300, 5);            // so is a drag
    EXPECT_TRUE(rts.autoScrollLocked);
    Frames(30);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(rts.autoScrollLocked);
    EXPECT_NEAR(Y(), 0, 1);
}

TEST_F(CameraTest, TheWheelGlidesTheViewWithinItsLimitsButNotDuringAForcedFlight) {
    auto wheel = [&](float notches) {
        engine::Input::QueueWheel(notches);
        Frames(1);
    };
    rts.MoveToPositionInstant(-500);
    wheel(-1);  // towards the player: down the shaft
    wheel(-1);
    Frames(10);
    EXPECT_NEAR(Y(), -500 - 2 * rts.WheelNotchDistance, 1e-3);
    wheel(-30);
    Frames(10);
    EXPECT_EQ(Y(), -1000);
    wheel(30);
    Frames(10);
    EXPECT_EQ(Y(), 160);

    rts.ForcedAutoScroll(160, -400, 0.5f);
    wheel(-5);
    Frames(30);
    EXPECT_NEAR(Y(), -400, 1) << "a scripted flight keeps its course";
}

}  // namespace
