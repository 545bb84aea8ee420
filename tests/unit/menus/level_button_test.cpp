/*
 * Checks a single level shield: what it shows for a record, and how it animates from an old record
 * to a new one. The fixture builds one button in a small world of its own and moves time only by
 * frames of a thirtieth of a second. A reveal takes two calls in order: PrepToAnimateLevelData
 * binds the records and settles whether anything was won, then StartAnimation starts the clock
 * with a delay. Play then watches the icons' active switches and returns when each came on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "engine/time.h"
#include "menus/menu/level_button.h"
#include "scenes/menu_builders.h"

namespace {

using Mox::Common::LevelData;

// Makes an unlocked record for level 7; the locked case below uses a default LevelData instead.
LevelData Record(int stars, bool map, bool relic) {
    LevelData data;
    data.LevelNumber = 7;
    data.Unlocked = true;
    data.Stars = stars;
    data.MapFound = map;
    data.Relic = relic;
    return data;
}

class LevelButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Time::Reset();
        button = &scenes::BuildLevelButton(page);
        world.Frame(1.0 / 30);  // the shield settles before the test
    }

    /// Plays the animation, noting when each icon starts to grow in and when the shield lights up.
    std::vector<std::pair<std::string, float>> Play(float seconds) {
        struct Watch {
            const char* name;
            engine::SpriteRenderer* sprite;
            bool seen = false;
        };
        std::vector<Watch> watched = {{"star1", button->StarSprite1}, {"star2", button->StarSprite2},
                                      {"star3", button->StarSprite3}, {"map", button->MapSprite},
                                      {"relic", button->RelicSprite}, {"shield", button->ShimmerShield}};
        // Icons already on before the first frame count as seen, so a star from the old record is
        // not reported as newly won.
        for (Watch& w : watched)
            w.seen = w.sprite->Object().ActiveSelf();
        std::vector<std::pair<std::string, float>> shown;
        for (int frame = 1; frame <= seconds * 30; ++frame) {
            world.Frame(1.0 / 30);
            for (Watch& w : watched) {
                if (w.seen || !w.sprite->Object().ActiveSelf()) continue;
                w.seen = true;
                // Times count from the start of this call in whole frames, so frame 45 is reported
                // as 1.5 seconds.
                shown.emplace_back(w.name, frame / 30.0f);
            }
        }
        return shown;
    }

    // The scene and page below are made from this world as the members are initialised, so it must
    // stay declared before them.
    engine::World world;
    engine::Scene& scene = world.CreateScene("MenuScene");
    engine::SceneObject& page = scene.Create("LevelPage1");
    Mox::LevelButton* button = nullptr;
};

TEST_F(LevelButtonTest, ShowsTheRecordItIsGiven) {
    button->SetLevelData(Record(2, true, false));
    EXPECT_EQ(button->ShieldSprite->SpriteName(), "Menu_LS_Shield");
    EXPECT_EQ(button->LevelNumber->Text(), "7");
    EXPECT_TRUE(button->StarSprite2->Object().ActiveSelf());
    EXPECT_FALSE(button->StarSprite3->Object().ActiveSelf());
    EXPECT_TRUE(button->MapSprite->Object().ActiveSelf());
    EXPECT_FALSE(button->RelicSprite->Object().ActiveSelf());
    EXPECT_EQ(button->BackSprite->SpriteName(), "Menu_LS_Shield_Active");

    // Three stars and the relic are enough for the highlight; the map is missing from this record.
    button->SetLevelData(Record(3, false, true));
    EXPECT_EQ(button->BackSprite->SpriteName(), "Menu_LS_Shield_Highlight") << "a perfect level glows";

    LevelData locked;
    locked.LevelNumber = 8;
    button->SetLevelData(locked);
    EXPECT_EQ(button->ShieldSprite->SpriteName(), "Menu_LS_Locked_2");
    EXPECT_FALSE(button->LevelNumber->Object().ActiveSelf());
    EXPECT_FALSE(button->BackSprite->Object().ActiveSelf());
}

TEST_F(LevelButtonTest, RevealsOnlyWhatTheRunWonInItsOrderAndPace) {
    struct Case {
        LevelData before, after;
        std::vector<std::pair<std::string, float>> shown;  // icon and the second it appears
    };
    const Case cases[] = {
        // Everything at once: half a second apart, the relic holding the stage for a second.
        {Record(0, false, false),
         Record(3, true, true),
         {{"star1", 1.5f}, {"star2", 2}, {"star3", 2.5f}, {"map", 3}, {"relic", 3.5f}, {"shield", 4.5f}}},
        {Record(2, false, true), Record(3, false, true), {{"star3", 1.5f}, {"shield", 2}}},
        {Record(1, false, false), Record(1, true, false), {{"map", 1.5f}}},
        {Record(3, true, true), Record(3, true, true), {}},
        {Record(1, false, false), Record(1, false, false), {}},
    };
    for (const Case& c : cases) {
        // A new button and a reset clock for each case, so no icon or timer is carried over from
        // the last one.
        SetUp();
        button->PrepToAnimateLevelData(c.before, c.after);
        EXPECT_EQ(button->WaitingToAnimate, !c.shown.empty());
        EXPECT_EQ(button->LevelData.Stars, c.after.Stars) << "the new record is bound";
        button->StartAnimation(1.5f);
        const auto shown = Play(7);
        ASSERT_EQ(shown.size(), c.shown.size());
        // Each gap is a step of the timer, a frame at most late.
        float previous = 0, expected = 0;
        // Gaps are compared rather than absolute times, so a lateness of up to a frame per step
        // does not add up. In the first case the shield is due 4.5 - 3.5 = 1 second after the
        // relic, however late the relic itself came; 0.04 is just over one frame of 0.033.
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].first, c.shown[i].first);
            EXPECT_NEAR(shown[i].second - previous, c.shown[i].second - expected, 0.04f) << shown[i].first;
            previous = shown[i].second;
            expected = c.shown[i].second;
        }
        EXPECT_FALSE(button->IsAnimating());
    }
}

TEST_F(LevelButtonTest, AnIconShrinksIntoPlaceAndTheShimmerFades) {
    button->PrepToAnimateLevelData(Record(2, false, true), Record(3, false, true));
    button->StartAnimation(0);
    Play(0.2f);
    engine::SpriteRenderer& star = *button->StarSprite3;
    EXPECT_GT(star.Object().LocalScale().x, 1.5f);
    EXPECT_LT(star.Color.a, 0.5f);
    Play(0.5f);
    EXPECT_EQ(star.Object().LocalScale().x, 1);
    EXPECT_EQ(star.Color.a, 1);
    EXPECT_NE(star.Object().FindDeep("Star_Earned"), nullptr) << "it lands with a burst";
    EXPECT_TRUE(button->ShimmerShield->Object().ActiveSelf());
    // The shimmer comes on half a second after the star, so at 0.7 seconds it has run for about
    // 0.2. Another 3.1 seconds takes it past the end of its fade.
    Play(3.1f);
    EXPECT_FALSE(button->ShimmerShield->Object().ActiveSelf()) << "the shimmer fades over three seconds";
}

}  // namespace
