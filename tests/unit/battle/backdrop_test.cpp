#include "battle/backdrop/game_background_script.h"

#include <cstdlib>
#include <string>

#include "battle/hud/game_ui_script.h"
#include "core/castle_designs.h"
#include "core/game_state.h"
#include "core/utils_state.h"
#include "engine/sprite_animator.h"
#include "engine/sprite_renderer.h"
#include "engine/sprites.h"
#include "shell/widgets/background_stars.h"
#include "unit/battle/scenery_fixture.h"
#include "unit/sprite_cover.h"

namespace {

using scenery_test::SceneryTest;
namespace Utils = Mox::Common::Utils;

class BackdropTest : public SceneryTest {};

TEST_F(BackdropTest, EachLevelTakesItsChaptersLookLightAndWind) {
    const struct {
        int level;
        int chapter;
        float fps;
        glm::vec4 tint;
    } cases[] = {
        {-1, 0, 15, {1, 0.91f, 0.87f, 1}},  {15, 1, 15, {1, 1, 1, 1}},
        {16, 2, 30, {1, 0.93f, 0.87f, 1}},  {60, 4, 30, {0.85f, 0.9f, 1, 1}},
        {61, 5, 15, {0.7f, 0.6f, 0.7f, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        StartLevel(c.level, 0);
        GameBackgroundScript& background = *made.background;
        EXPECT_EQ(background.Sky->SpriteName(), "Background_Sky-0" + std::to_string(c.chapter));
        EXPECT_EQ(background.SwitchSprites[0]->SpriteName().back(), '0' + c.chapter);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(background.ChapterEffects[i]->Object().ActiveSelf() &&
                          background.ChapterEffects[i]->IsAlive(),
                      i == c.chapter);
        EXPECT_EQ(background.Flags[0]->FramesPerSecond, c.fps);
        const glm::vec4 tower = background.TintSprites[0]->Color;
        EXPECT_NEAR(tower.g, c.tint.g, 1e-4);
        EXPECT_NEAR(background.TowerSmokeEffects[0]->Settings.colorStart.b, c.tint.b, 1e-4);
        const bool stars = background.CloudGroup1->Parent()->Find("BackgroundStars") != nullptr;
        EXPECT_EQ(stars, c.chapter == 5);
        // The windy chapter's smoke is its own effect.
        EXPECT_EQ(background.TowerSmokeEffects[0]->Settings.gravity.x > 20, c.chapter == 2);
    }
}

TEST_F(BackdropTest, CloudsDriftInGameTimeStopWhilePausedAndWrapRound) {
    StartLevel(1, 0);
    engine::SceneObject& clouds = *made.background->CloudGroup1;
    clouds.SetLocalPosition({0, 300, 997.5f});
    Frames(30);  // one second at the normal speed of 1.5
    EXPECT_NEAR(clouds.LocalPosition().x, 4.5f, 0.01f);
    Utils::gameState->Paused = true;
    Frames(30);
    EXPECT_NEAR(clouds.LocalPosition().x, 4.5f, 0.01f);
    Utils::gameState->Paused = false;
    Utils::gameState->speedMode = true;
    Frames(30);
    EXPECT_NEAR(clouds.LocalPosition().x, 15, 0.01f);
    clouds.SetLocalPosition({799.9f, 300, 997.5f});
    Frames(1);
    EXPECT_NEAR(clouds.LocalPosition().x, 799.9f + 0.35f - 1600, 0.01f);
}

TEST(BackdropSky, TallerScreensGetATallerSky) {
    EXPECT_EQ(GameBackgroundScript::SkyHeightFor(1.6), 850);
    EXPECT_EQ(GameBackgroundScript::SkyHeightFor(1.8), 850);
    EXPECT_EQ(GameBackgroundScript::SkyHeightFor(2.0), 910);
    EXPECT_EQ(GameBackgroundScript::SkyHeightFor(2.2), 1000);
}

TEST_F(BackdropTest, StarsFadeFromNothingToTheirOwnBrightnessAndBack) {
    engine::SceneObject& field = scene.Create("Stars");
    auto& stars = field.AddComponent<BackgroundStars>();
    for (float alpha : {0.4f, 1.0f}) {
        auto& star = scene.Create("Star", &field).AddComponent<engine::SpriteRenderer>();
        star.Color.a = alpha;
        stars.Stars.push_back(&star);
    }
    stars.FadeIn();  // already shown: nothing happens
    EXPECT_FALSE(stars.fadeIn);
    stars.FadeOut();  // asked for before the first frame
    Frames(9);
    EXPECT_NEAR(stars.Stars[0]->Color.a, 0.4f * (1 - 1.75f * 0.3f), 0.01f);
    Frames(10);
    EXPECT_EQ(stars.Stars[1]->Color.a, 0);
    EXPECT_FALSE(stars.fadeOut);
    stars.FadeIn();
    Frames(1);
    EXPECT_NEAR(stars.Stars[1]->Color.a, 1.75f / 30, 0.01f);
    Frames(20);
    EXPECT_FLOAT_EQ(stars.Stars[0]->Color.a, 0.4f);
    EXPECT_FLOAT_EQ(stars.Stars[1]->Color.a, 1);
}

// With the view at its highest on the shortest screen, every castle's flags fly in sight: those
// under the resource bar's span below its lower edge, the others below the view's top. The rows
// stand where the castle's design puts them.
TEST_F(BackdropTest, AtTheHighestViewEveryFlagFliesInSight) {
    const char* content = std::getenv("VELLMOOR_CONTENT");
    ASSERT_TRUE(engine::SpriteLibrary::Instance().Load(std::string(content) + "/atlas", "1x"));
    constexpr float ViewTop = 160 + 480;
    // The bar hangs 40 below the view's top; it runs from 10 in from the left edge to its right cap.
    constexpr float BarBottom = ViewTop - 40 - Mox::GameUIScript::Height / 2;
    constexpr float BarLeft = -290, BarRight = -300 + 204 + Mox::GameUIScript::CampaignWidth + 20;
    // A flag's picture keeps a little room above its cloth for the waving.
    constexpr float Room = 4;
    for (int castle = 0; castle < 4; ++castle) {
        SCOPED_TRACE(castle);
        StartLevel(1, castle);
        for (int i = 0; i < Mox::Common::GetCastleDesign(castle).towerCount; ++i) {
            const test::Box flag =
                test::Covered(*made.background->Flags[i]->Object().GetComponent<engine::SpriteRenderer>());
            const bool underBar = flag.high.x > BarLeft && flag.low.x < BarRight;
            EXPECT_LE(flag.high.y, (underBar ? BarBottom : ViewTop) + Room) << "flag " << i;
        }
    }
}

}  // namespace
