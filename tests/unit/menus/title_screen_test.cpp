/*
 * Steps a real title screen through a small world frame by frame to check how the splash hands
 * over to the title. The fixture counts each firing of the finished signal. The tests play the
 * animation with Animate(true) or skip it with Animate(false), run the world for a stretch of
 * seconds, then look at visibility, alpha and that count. Successive Run calls add up within a
 * test, so each check holds for the time elapsed since Animate.
 */
#include <gtest/gtest.h>

#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "menus/menu/title_screen.h"
#include "scenes/menu_builders.h"

namespace {

class TitleScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Time::Reset();
        title = &scenes::BuildTitleScreen(root, {300, 480});
        title->TitleFinishedAnimation.connect([this] { ++finished; });
        world.FlushCreated();
    }
    void Run(double seconds, double frame = 1.0 / 30) {
        // The small tolerance keeps rounding in the summed t from adding a frame: 2.1 s at 1/30 is
        // 63 frames, not 64.
        for (double t = 0; t < seconds - 1e-6; t += frame)
            world.Frame(frame);
    }
    static bool Shown(const engine::SpriteRenderer* sprite) { return sprite->Object().ActiveInHierarchy(); }

    engine::World world;
    engine::Scene& scene = world.CreateScene("MenuScene");
    engine::SceneObject& root = scene.Create("Menu");
    Mox::TitleScreen* title = nullptr;
    int finished = 0;
};

TEST_F(TitleScreenTest, TheSplashGivesWayToTheTitleAndSaysSoOnce) {
    title->Animate(true);
    EXPECT_TRUE(title->Animating());
    EXPECT_FALSE(Shown(title->PlayButton));
    Run(2.1);
    EXPECT_LE(title->SplashBackgroundSprite->Color.a, 0) << "the backdrop is gone after 2 s";
    EXPECT_TRUE(Shown(title->SplashSprite));
    Run(2);
    EXPECT_FALSE(Shown(title->SplashSprite)) << "the splash is gone after 4 s";
    EXPECT_TRUE(Shown(title->PlayButton));
    EXPECT_TRUE(Shown(title->SettingsSprite));
    EXPECT_LT(title->Logo->Color.a, 1);
    EXPECT_EQ(finished, 0);
    Run(1.7);
    EXPECT_EQ(finished, 1) << "done about 5.6 s in";
    EXPECT_FALSE(title->Animating());
    EXPECT_TRUE(title->TitleFinishedAnimating);
    EXPECT_FLOAT_EQ(title->Logo->Color.a, 1);
    Run(2);
    EXPECT_EQ(finished, 1);
    // The title's other icons are never part of it.
    for (auto* icon : {title->InfoSprite, title->NewsSprite, title->FacebookSprite, title->TwitterSprite})
        EXPECT_FALSE(Shown(icon));
}

TEST_F(TitleScreenTest, LongFramesStillEndOnlyWhenEveryTrackHasEnded) {
    title->Animate(true);
    // Ten frames of a third of a second make about 3.33 s here and 6.67 s after the next run, on
    // either side of the 5.6 s end.
    Run(3.3, 1.0 / 3);  // the longest frames the game steps
    EXPECT_EQ(finished, 0);
    Run(3.3, 1.0 / 3);
    EXPECT_EQ(finished, 1);
}

TEST_F(TitleScreenTest, SkippedOnTheWayBackFromALevel) {
    title->Animate(false);
    Run(8);
    EXPECT_TRUE(title->TitleFinishedAnimating);
    EXPECT_FALSE(title->Animating());
    EXPECT_FALSE(Shown(title->SplashSprite));
    // Nothing of the splash is left over the title, which a later visit shows as it stands.
    EXPECT_FALSE(Shown(title->SplashBackgroundSprite));
    EXPECT_TRUE(Shown(title->Logo));
    EXPECT_TRUE(Shown(title->PlayButton));
    EXPECT_EQ(finished, 0) << "nothing to announce";
}

}  // namespace
