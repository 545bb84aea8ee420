/*
 * Drives the shell's small animated components inside a real scene and checks them part way, at
 * their end and under a paused level. A test builds objects, flushes the newly created ones, lets
 * time pass with Step or Run, then reads back position, scale, colour or the active flag. Timings
 * sit just before or just after a computed end, so a change of speed shows up as a failure. The
 * level state and the InGame flag are globals that outlive a test, so they have to be put back
 * before the next one starts.
 */
#include "core/game_state.h"
#include "core/utils_castle.h"
#include "core/utils_state.h"
#include "engine/camera.h"
#include "engine/handle.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "levels/level_definitions.h"
#include "shell/widgets/blur_controller.h"
#include "shell/widgets/bounce_script.h"
#include "shell/widgets/camera_shake.h"
#include "shell/widgets/circle_timer_script.h"
#include "shell/widgets/fade_all_children_script.h"
#include "shell/widgets/flash_script.h"
#include "shell/widgets/grow_in_script.h"
#include "shell/widgets/horizontal_scroll_script.h"
#include "shell/widgets/matched_captions.h"
#include "shell/widgets/scale_script.h"
#include "shell/widgets/scroll_script.h"
#include "shell/widgets/sparkle_script.h"
#include "shell/widgets/text_effect_script.h"
#include "shell/widgets/text_fade_up_script.h"
#include "unit/game_text.h"
#include "unit/shell/shell_fixture.h"

namespace {

using namespace shell_test;
namespace Utils = Mox::Common::Utils;

struct WidgetTest : ShellTest {
    // The state is dropped before the base fixture tears down; left in place, a level paused by
    // one test would hold the animations of the next.
    void TearDown() override {
        Utils::gameState.reset();
        ShellTest::TearDown();
    }
    // Flushes at once, so the returned component can be driven straight away. A component whose
    // sibling, child or fields must be there before the flush is put together by hand instead, as
    // the fade, the flash and the blur are. The scene owns the object; the reference is good only
    // while that object lives.
    template <typename T>
    T& Make(const char* name = "widget") {
        auto& widget = scene.Create(name).AddComponent<T>();
        world.FlushCreated();
        return widget;
    }
    // Loads level 1 anew on each call, replacing whatever state there was, because the flag needs
    // a state to live in. Tests resume by clearing Paused on that same state.
    void Pause() {
        Utils::gameState = Mox::Common::LevelDefinitions::GetLevel(1);
        Utils::gameState->Paused = true;
    }
};

TEST_F(WidgetTest, AShakeEndsExactlyAtHomeAndHoldsWhileTheLevelIsPaused) {
    auto& shake = Make<Mox::CameraShake>();
    shake.Shake(5);
    shake.Shake(1);  // ignored: the first one runs
    Step();
    EXPECT_NE(shake.Object().LocalPosition(), glm::vec3(0, 0, 0));
    Pause();
    // Taken while the object is off its home, so the comparison after a second cannot pass merely
    // because the shake was over.
    const glm::vec3 held = shake.Object().LocalPosition();
    Run(1);
    EXPECT_EQ(shake.Object().LocalPosition(), held);
    Utils::gameState->Paused = false;
    // 4 / 15 is about 0.267 s, so 0.3 s covers the whole shake even without the step taken before
    // the pause. Home is compared exactly: the end must set the position, not just come near it.
    Run(0.3);  // four legs at 15 a second
    EXPECT_FALSE(shake.IsShaking());
    EXPECT_EQ(shake.Object().LocalPosition(), glm::vec3(0, 0, 0));
}

TEST_F(WidgetTest, GrowthReversesFromWhereItIsAndAScaleOutHidesAtItsEnd) {
    auto& grow = Make<Mox::GrowInScript>();
    grow.GrowIn();
    Run(0.5);
    const float half = grow.CurrentScale();
    EXPECT_NEAR(half, 0.5f, 0.05f);
    grow.ShrinkOut();
    Step();
    // A shrink that restarted from full size would fail this bound, and one that jumped to nothing
    // would fail the next.
    EXPECT_LT(grow.CurrentScale(), half);
    EXPECT_GT(grow.CurrentScale(), 0.4f);

    auto& pop = Make<Mox::ScaleScript>("menu");
    // The duration is the time for a whole unit of scale, so 0.3 of it takes 0.075 s.
    pop.ScaleOut(1, 0.7f, 0.25f, true);
    // 0.033 s lies inside the 0.075 s, so the object still shows; the further 0.1 s goes past the
    // end.
    Run(1.0 / 30);
    EXPECT_TRUE(pop.Object().ActiveSelf());
    Run(0.1);
    EXPECT_FALSE(pop.Object().ActiveSelf());
    EXPECT_FLOAT_EQ(pop.Object().LocalScale().x, 0.7f);
}

TEST_F(WidgetTest, ColourFadesFollowTheLevelsPaceAndStopWhilePaused) {
    auto& veil = scene.Create("veil");
    // The sprite sits on a child while the fade sits on the parent, so the colour has to be
    // carried down the hierarchy.
    auto& sprite = scene.Create("frost", &veil).AddComponent<engine::SpriteRenderer>();
    auto& fade = veil.AddComponent<FadeAllChildrenScript>();
    world.FlushCreated();
    Utils::gameState = Mox::Common::LevelDefinitions::GetLevel(1);
    fade.Fade({1, 1, 1, 1}, {1, 1, 1, 0}, 10, true);
    // The duration of 10 runs at a pace of 1.5 and so lasts about 6.67 s. This stops at about 6.17
    // s, with half a second of fading left.
    Run(10 / 1.5 - 0.5);
    EXPECT_GT(sprite.Color.a, 0);
    Utils::gameState->Paused = true;
    // Longer than the half second that was left, so a fade that ignored the pause would be over by
    // the check.
    Run(2);
    EXPECT_TRUE(fade.IsFading());
    Utils::gameState->Paused = false;
    Run(1);
    EXPECT_FALSE(fade.IsFading());
    EXPECT_EQ(sprite.Color.a, 0);
    EXPECT_FALSE(veil.ActiveSelf());
}

TEST_F(WidgetTest, RewardLabelsSayWhatWasWonAndGoBackToThePoolAfterFading) {
    auto& parent = scene.Create("tile");
    auto& label = Make<Mox::TextEffectScript>("label");
    auto& text = scene.Create("text", &label.Object()).AddComponent<engine::TextLabel>();
    label.EffectText = &text;
    struct Case {
        Mox::TextEffectScript::EffectType type;
        int value;
        const char* shown;
    };
    using T = Mox::TextEffectScript::EffectType;
    // Covers the sign rule: an amount above zero gets a plus, zero and negative amounts are
    // printed as they are. The doubled type shows the 7 it is given, not 14. One label serves all
    // the cases, so a new Show must replace the text of the one before.
    for (Case c : {Case{T::Gold, 12, "+12"}, Case{T::Diamonds, 0, "0"}, Case{T::Diamonds, -5, "-5"},
                   Case{T::Diamondsx2, 7, "+7"}}) {
        label.Show(c.type, c.value, parent, {10, 20, 5});
        EXPECT_EQ(text.Text(), c.shown);
        EXPECT_EQ(label.Object().LocalPosition().z, 0) << "the depth is the parent's";
    }
    // Times count from the last Show: at 1 s the label has risen above its start at 20 and is
    // still opaque, at 1.75 s it is half faded, at 2.6 s it is hidden.
    Run(1);
    EXPECT_GT(label.Object().LocalPosition().y, 20);
    EXPECT_EQ(label.Alpha(), 1);
    Run(0.75);
    EXPECT_NEAR(text.Color.a, 0.5f, 0.05f);
    // With the text near half alpha, this product equals the text's alpha only if the outline's
    // own alpha is 1.
    EXPECT_FLOAT_EQ(text.Color.a * text.OutlineColor.a, text.Color.a) << "the rim fades as the amount does";
    Run(0.85);
    EXPECT_FALSE(label.Object().ActiveSelf());

    // A label the pool grows and shows in one step, before its first step has run, stays up.
    auto& fresh = scene.Create("fresh").AddComponent<Mox::TextEffectScript>();
    fresh.Show(T::Gold, 3, parent, {0, 0, 0});
    world.FlushCreated();
    EXPECT_TRUE(fresh.Object().ActiveSelf());
}

TEST_F(WidgetTest, SparklesKeepToResourceTilesAndDriftingCloudsWrapAround) {
    auto& gold = Make<Mox::SparkleScript>("gold");
    gold.SetupPositions(Utils::TileType::Gold);
    EXPECT_EQ(gold.SpotOne(), glm::vec3(8, 12, 0));
    auto& stone = Make<Mox::SparkleScript>("stone");
    // The object is expected to be destroyed, which would leave the reference dangling; the handle
    // can still be asked and then reads false.
    engine::Handle<engine::SceneObject> stoneObject(&stone.Object());
    stone.SetupPositions(Utils::TileType::Stone);
    Step();
    EXPECT_FALSE(stoneObject) << "a tile without a resource has nothing to sparkle";

    auto& cloud = Make<HorizontalScrollScript>("cloud");
    // The reset values are read after a first step has run.
    Step();
    EXPECT_EQ(cloud.ResetEndPoint, 540);
    EXPECT_EQ(cloud.ResetJumpDistance, 1080);
    // One unit short of the end. Drifting past 540 and jumping back by 1080 lands near -540, and
    // the bound of -500 leaves room for the drift that follows.
    cloud.Object().SetLocalPosition({539, 0, 0});
    Run(0.1);
    EXPECT_LT(cloud.Object().LocalPosition().x, -500);
}

TEST_F(WidgetTest, EasedMovesAddUpAndTheCircleTimerStopsWhenEmpty) {
    auto& mover = Make<Mox::ScrollScript>("panel");
    mover.ScrollVertical(100, 0.2f, Mox::ScrollScript::ScrollType::EaseOut);
    // Outlasts the 0.2 s move, so the second scroll starts from a finished one. The sum must be
    // exactly 200, with no remainder left by the easing.
    Run(0.3);
    mover.ScrollVertical(100, 0.2f, Mox::ScrollScript::ScrollType::EaseInAndOut);
    Run(0.3);
    EXPECT_EQ(mover.Object().LocalPosition().y, 200);
    // Zero duration applies within the call, as no step runs before the check. The target is
    // absolute: the 200 already scrolled does not add to it.
    mover.ScrollToPosition({5, 5, 0}, 0, Mox::ScrollScript::ScrollType::EaseIn);
    EXPECT_EQ(mover.Object().LocalPosition(), glm::vec3(5, 5, 0));

    auto& timer = Make<Mox::CircleTimerScript>("timer");
    Run(2.5);
    EXPECT_NEAR(timer.Angle(), 0, 3);
    Run(2.2);
    EXPECT_EQ(timer.Angle(), -180);
}

TEST_F(WidgetTest, FlashesAndRisingTextsEndByThemselvesAndBouncesHoldOnlyInAPausedLevel) {
    auto& screen = scene.Create("flash");
    // The flash is handed no sprite; it works on the one that shares its object.
    auto& white = screen.AddComponent<engine::SpriteRenderer>();
    auto& flash = screen.AddComponent<Mox::FlashScript>();
    world.FlushCreated();
    flash.Activate();
    EXPECT_FLOAT_EQ(white.Color.a, 0.75f);
    // From 0.75 to 0.25 in half a second is one unit of alpha a second, so the flash is over at
    // 0.75 s and the next run, ending at 0.8 s, finds it hidden.
    Run(0.5);
    EXPECT_NEAR(white.Color.a, 0.25f, 0.04f);
    Run(0.3);
    EXPECT_FALSE(flash.Object().ActiveSelf());

    auto& words = scene.Create("words");
    words.AddComponent<engine::TextLabel>();
    auto& rising = words.AddComponent<Mox::TextFadeUpScript>();
    world.FlushCreated();
    engine::Handle<engine::SceneObject> alive(&words);
    rising.Setup(scene.Create("tile"), {0, 0, 0}, "+3");
    Run(2.4);
    EXPECT_TRUE(alive);
    Run(0.3);
    EXPECT_FALSE(alive);

    auto& arrow = Make<Mox::BounceScript>("arrow");
    arrow.BounceY = true;
    arrow.Activate();
    Step();
    Pause();
    // Paused stays set through both halves and only InGame changes, which shows that the hold
    // needs the two together.
    Utils::InGame = false;
    const float outside = arrow.Object().LocalPosition().y;
    Run(0.5);
    EXPECT_NE(arrow.Object().LocalPosition().y, outside) << "a popup's pause outside a level stops nothing";
    Utils::InGame = true;
    const float held = arrow.Object().LocalPosition().y;
    Run(0.5);
    EXPECT_EQ(arrow.Object().LocalPosition().y, held);
    // TearDown above resets the level state but not this flag, so the test lowers it itself.
    Utils::InGame = false;
}

TEST_F(WidgetTest, TheBlurGrowsOnItsCameraOverASecondAndCanBeSwitchedOff) {
    auto& camera = scene.Create("camera").AddComponent<engine::Camera>();
    auto& panel = scene.Create("panel");
    // A height other than zero shows that the blur shifts the panel relative to where it stands:
    // 40 becomes 39 while it is on, and 40 again when it is off.
    panel.SetPosition({0, 40, 0});
    auto& blur = scene.Create("blur").AddComponent<Mox::BlurController>();
    blur.Blur = &camera;
    blur.BlurSize = 10;
    blur.ParentObject = &panel;
    world.FlushCreated();

    blur.ShowBlur(true);
    Run(0.5);
    EXPECT_NEAR(camera.Blur, 0.5f, 0.05f);
    Run(0.6);
    EXPECT_FLOAT_EQ(camera.Blur, 1);

    blur.SetEnabled(false);
    EXPECT_EQ(camera.Blur, 0);
    EXPECT_EQ(panel.Position().y, 40);
    blur.SetEnabled(true);
    EXPECT_FLOAT_EQ(camera.Blur, 1) << "switched back on at the size it had";
    EXPECT_EQ(panel.Position().y, 39);

    // No time passes before the check, so with false the change has to be immediate.
    blur.HideBlur(false);
    EXPECT_EQ(camera.Blur, 0) << "a size of 3 is sharp";
}

TEST_F(WidgetTest, CaptionsSideBySideShareTheSmallestFitOfThoseOnShow) {
    const std::string root = test::GameText::Folder();
    // No content folder skips the test, while a folder that cannot be loaded fails it at the Ready
    // check.
    if (root.empty()) GTEST_SKIP() << "VELLMOOR_CONTENT is not set";
    const test::GameText text(root);
    ASSERT_TRUE(text.Ready()) << text.Error();
    auto caption = [&](const char* name, const char* words) -> engine::TextLabel& {
        auto& label = scene.Create(name).AddComponent<engine::TextLabel>();
        label.SetText(words);
        // Both captions ask for the same size in the same box, so only their words decide which
        // one has to shrink.
        label.FontSize = 320;
        label.Box = {150, 50};
        return label;
    };
    engine::TextLabel& shortOne = caption("Short", "Menu");
    engine::TextLabel& longOne = caption("Long", "Play it once more");
    auto& rule = scene.Create("Row").AddComponent<Mox::MatchedCaptions>();
    rule.Add(shortOne);
    rule.Add(longOne);
    world.FlushCreated();
    Step();
    const int shrunk = longOne.LastFit().fontSize;
    // Fatal on purpose: if nothing shrank, both sizes would be 320 and the later checks could not
    // tell sharing from its absence.
    ASSERT_LT(shrunk, 320) << "the long caption must shrink for this test";
    EXPECT_EQ(shortOne.LastFit().fontSize, shrunk);
    EXPECT_FALSE(longOne.LastFit().overflows);

    longOne.Object().SetActive(false);  // a button the window leaves out
    Step();
    EXPECT_EQ(shortOne.LastFit().fontSize, 320) << "a hidden caption makes no one smaller";
    longOne.Object().SetActive(true);
    Step();
    EXPECT_EQ(shortOne.LastFit().fontSize, shrunk);
    // The shared size must not be written over the 320 that was asked for, or neither caption
    // could grow back once the words are short.
    longOne.SetText("Again");  // as after a change of language
    Step();
    EXPECT_EQ(shortOne.LastFit().fontSize, 320);
    EXPECT_EQ(longOne.LastFit().fontSize, 320) << "a caption grows back to its own size";
}

}  // namespace
