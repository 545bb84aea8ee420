/*
 * Tests the timed widgets of the shell: a popup window that scales open over a dimming blocker,
 * the loading doors, the choice of loading tip, and counters that fade beneath a popup. The
 * fixtures build small object trees, wire them to the component and record its events. Tests then
 * run fixed 30-a-second frames and look at positions, scales and alphas part way and at the end.
 * Some set the time scale to zero, as these animations must not depend on game time.
 */
#include <string>
#include <vector>

#include "core/player_save.h"
#include "core/utils_persistent.h"
#include "core/utils_state.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "shell/screens/loading_screen.h"
#include "shell/widgets/fade_under_windows.h"
#include "shell/widgets/popup_dialog.h"
#include "unit/shell/shell_fixture.h"

namespace {

using namespace shell_test;
namespace Utils = Mox::Common::Utils;

struct PopupTest : ShellTest {
    void SetUp() override {
        ShellTest::SetUp();
        popup.MainBackground = &window;
        popup.BlockingBackground = &blocker;
        popup.FinishedAnimating.connect([this] { events.push_back("finished"); });
        popup.PopupClosed.connect([this] { events.push_back("closed"); });
        world.FlushCreated();
        // Starts the tests from a closed popup; a plain hide raises no event, so the list is still
        // empty.
        popup.Hide(false);
    }
    engine::SceneObject& root = scene.Create("popup");
    Mox::PopupDialog& popup = root.AddComponent<Mox::PopupDialog>();
    engine::SceneObject& window = scene.Create("window", &root);
    engine::SpriteRenderer& blocker = scene.Create("blocker", &root).AddComponent<engine::SpriteRenderer>();
    std::vector<std::string> events;
};

TEST_F(PopupTest, GrowsOnRealTimeEvenWhenTheGameIsPaused) {
    // ShellTest::TearDown puts the time scale back to 1.
    engine::Time::SetTimeScale(0);
    popup.Show(true);
    EXPECT_TRUE(popup.IsActive());
    EXPECT_EQ(window.LocalScale().x, 0);
    Run(0.1);
    EXPECT_GT(window.LocalScale().x, 0.2f);
    EXPECT_LT(window.LocalScale().x, 1);
    // The blocker's alpha is half the window's scale, so it darkens in step with the growth and
    // ends at 0.5.
    EXPECT_FLOAT_EQ(blocker.Color.a, window.LocalScale().x * 0.5f);
    Run(0.2);
    EXPECT_EQ(window.LocalScale(), glm::vec3(1, 1, 1));
    EXPECT_FLOAT_EQ(blocker.Color.a, 0.5f);
    EXPECT_EQ(events, std::vector<std::string>{"finished"});
}

TEST_F(PopupTest, AnimatedCloseStaysActiveUntilItsLastFrameAndRaisesBothEventsInOrder) {
    popup.Show(false);
    EXPECT_EQ(window.LocalScale(), glm::vec3(1, 1, 1));
    popup.Hide(true);
    // Six frames in, the close is still running; three more finish it. Hiding the object at the
    // start would cut the animation off.
    Run(0.2);
    EXPECT_TRUE(popup.IsActive());
    EXPECT_TRUE(events.empty());
    Run(0.1);
    EXPECT_FALSE(popup.IsActive());
    EXPECT_FALSE(blocker.Object().ActiveSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"finished", "closed"}));
}

TEST_F(PopupTest, ADelayedOpenWaitsWithAClearBlockerAndPlainShowsAndHidesRaiseNothing) {
    popup.Show(true, 1);
    // After 27 of the 30 frames of delay nothing shows yet, but the blocker's object is already
    // active. The next 15 frames cover the rest of the delay and the whole growth.
    Run(0.9);
    EXPECT_EQ(window.LocalScale().x, 0);
    EXPECT_EQ(blocker.Color.a, 0);
    EXPECT_TRUE(blocker.Object().ActiveSelf());
    Run(0.5);
    EXPECT_EQ(window.LocalScale().x, 1);

    // Drops the "finished" of the animated open, so what follows tests the plain hide and show
    // alone.
    events.clear();
    popup.Hide(false);
    popup.Show(false);
    // Gives a late event time to turn up.
    Run(0.5);
    EXPECT_TRUE(events.empty());
}

struct DoorsTest : ShellTest {
    void SetUp() override {
        ShellTest::SetUp();
        doors.Top = &top;
        doors.Bottom = &bottom;
        doors.BlockingLayer = &blocking;
        doors.LoadingFinishedAnimating.connect([this] { ++finished; });
        world.FlushCreated();
        Step();
    }
    engine::SceneObject& root = scene.Create("doors");
    Mox::LoadingScreen& doors = root.AddComponent<Mox::LoadingScreen>();
    engine::SceneObject& top = scene.Create("top", &root);
    engine::SceneObject& bottom = scene.Create("bottom", &root);
    engine::SceneObject& blocking = scene.Create("blocking", &root);
    int finished = 0;
};

TEST_F(DoorsTest, AClosingRaisesItsEventOnceAfterTheDoorsHaveBeenShutForAMoment) {
    engine::Time::SetTimeScale(0);
    doors.Show(true);
    EXPECT_GT(top.LocalPosition().y, 600);
    EXPECT_EQ(bottom.LocalPosition().y, -top.LocalPosition().y);
    // The doors have met by 1.05 seconds, yet the event comes only between 2.15 and 2.35 seconds
    // after Show. The two seconds after that would reveal a repeat.
    Run(1.05);
    EXPECT_EQ(top.LocalPosition().y, 0);
    // The doors give the next scene normal time as they meet.
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    Run(1.1);
    EXPECT_EQ(finished, 0);
    Run(0.2);
    EXPECT_EQ(finished, 1);
    Run(2);
    EXPECT_EQ(finished, 1);
}

TEST_F(DoorsTest, OpeningNeverRaisesTheEventAndAPlainHideCancelsAClosing) {
    doors.Show(false);
    doors.Hide(true);
    // The opening holds the doors shut at first: at 0.4 seconds the top one has not moved, and by
    // 1.7 seconds it is off the screen.
    Run(0.4);
    EXPECT_EQ(top.LocalPosition().y, 0);
    Run(1.3);
    EXPECT_FALSE(doors.IsAnimating());
    EXPECT_GT(top.LocalPosition().y, 600);
    EXPECT_FALSE(blocking.ActiveSelf());

    doors.Show(true);
    Run(0.5);
    doors.Hide(false);
    // Half a second into a closing, the plain hide ends it; three more seconds go well past the
    // moment its event would have come.
    Run(3);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(root.ActiveSelf());
}

TEST(DoorDistance, FollowsTheScreensProportions) {
    struct Case {
        double ratio;
        float distance;
    };
    // The distance goes in steps rather than in proportion: 1.78 still gives 620 while 1.8 gives
    // 695, and the next step lies between 2.0 and 2.1.
    for (Case c :
         {Case{1.33, 620}, Case{1.78, 620}, Case{1.8, 695}, Case{2.0, 695}, Case{2.1, 790}, Case{2.17, 790}})
        EXPECT_EQ(Mox::LoadingScreen::OffScreenPositionFor(c.ratio), c.distance) << c.ratio;
}

TEST_F(ShellTest, TipsTakeTurnsExceptForLevelEightAndTheThirdStartInARow) {
    auto& save = *Utils::playerSave;
    struct Case {
        std::optional<int> level;
        // The save as it stands before the call; tipAfter and lastAfter are what the call must
        // leave in it.
        int last, secondLast, tip;
        const char* term;
        int tipAfter, lastAfter;
    };
    // The rotation shows the tip after the stored one and stores it: 7 gives Tip_08 and 8, and 32
    // wraps to Tip_01 and 1. The two special tips leave the stored number at 4, so the rotation
    // resumes where it was. The repeat tip also sets LastLevelPlayed to 0, which breaks the row so
    // that the next start does not count as a repeat again.
    const Case cases[] = {
        {1, 0, 0, 0, "Tip/Tip_01", 1, 0},      // a new record starts the rotation
        {1, 0, 0, 32, "Tip/Tip_01", 1, 0},     // and it wraps after the last
        {2, 0, 0, 7, "Tip/Tip_08", 8, 0},      // the rotation passes through tip 8 too
        {8, 3, 5, 4, "Tip/Tip_08", 4, 3},      // level 8 always explains its trick
        {5, 5, 5, 4, "Tip/Tip_30", 4, 0},      // the third start in a row of one level
        {8, 8, 8, 4, "Tip/Tip_30", 4, 0},      // which comes before level 8's own tip
        {-1, -1, -1, 4, "Tip/Tip_05", 5, -1},  // survival never counts as a repeat
        {{}, 0, 0, 9, "Tip/Tip_10", 10, 0},    // nothing chosen yet
    };
    for (const Case& c : cases) {
        Utils::ActiveLevelNumber = c.level;
        save.LastLevelPlayed = c.last;
        save.SecondLastLevelPlayed = c.secondLast;
        save.LastTipMessage = c.tip;
        EXPECT_EQ(Mox::LoadingScreen::NextTipTerm(), c.term)
            << c.term << " for level " << c.level.value_or(0);
        EXPECT_EQ(save.LastTipMessage, c.tipAfter);
        EXPECT_EQ(save.LastLevelPlayed, c.lastAfter);
    }
    // The level number is a global and would otherwise leak into later tests.
    Utils::ActiveLevelNumber.reset();
}

}  // namespace

// The menu's counters fade with the window that opens over them and come back when it is gone.
TEST_F(PopupTest, ThingsUnderAWindowFadeAsItGrowsAndReturnWhenItCloses) {
    // The bar stands outside the popup's tree and is never handed the popup; the fade has to find
    // open windows by itself.
    auto& bar = scene.Create("bar");
    bar.AddComponent<Mox::FadeUnderWindows>();
    auto& icon = scene.Create("icon", &bar).AddComponent<engine::SpriteRenderer>();
    icon.Color.a = 0.8f;
    auto& value = scene.Create("value", &bar).AddComponent<engine::TextLabel>();
    world.FlushCreated();
    Run(0.05);
    EXPECT_FLOAT_EQ(icon.Color.a, 0.8f);

    popup.Show(true);
    Run(0.1);
    const float cover = window.LocalScale().x;
    ASSERT_GT(cover, 0.2f);
    ASSERT_LT(cover, 1);
    // The fade multiplies the alpha the icon was built with: at a cover of 0.5 it would show 0.4.
    // That built value must be kept, or the icon could not return to 0.8.
    EXPECT_NEAR(icon.Color.a, 0.8f * (1 - cover), 1e-4f);
    Run(0.3);
    EXPECT_EQ(icon.Color.a, 0);
    EXPECT_EQ(value.Color.a, 0);
    // The rim and shadow are drawn at the text's alpha; their own stay as built, or they would
    // fade twice as fast as the text.
    EXPECT_FLOAT_EQ(value.OutlineColor.a, 1);

    popup.Hide(true);
    Run(0.4);
    EXPECT_FALSE(popup.IsActive());
    EXPECT_FLOAT_EQ(icon.Color.a, 0.8f);
    EXPECT_FLOAT_EQ(value.Color.a, 1);
    EXPECT_FLOAT_EQ(value.ShadowColor.a, 0.55f);

    // A window inside a hidden screen covers nothing.
    popup.Show(false);
    root.SetActive(false);
    Run(0.05);
    EXPECT_FLOAT_EQ(icon.Color.a, 0.8f);
}
