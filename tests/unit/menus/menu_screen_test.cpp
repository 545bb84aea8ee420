/*
 * Plays through the whole menu scene, from the title and level pages to popups, windows, news and
 * quitting. ColdStart boots through the splash with progress set by the test, while ReturnFrom
 * opens the menu as it is after a level. Tests then tap buttons by name, run time forward and read
 * the menu's own members. Several layout tests load the real atlas and compare boxes in world
 * units or screen pixels, and one reads rendered pixels. Language, calendar, selected castle and
 * quit request live outside the scene and outlast it.
 */
#include <array>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <glm/common.hpp>

#include "core/utils_castle.h"
#include "core/utils_diamonds.h"
#include "core/utils_persistent.h"
#include "engine/app.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/drawable.h"
#include "engine/input.h"
#include "engine/localization.h"
#include "engine/render.h"
#include "engine/screen.h"
#include "engine/sprite_renderer.h"
#include "engine/sprites.h"
#include "engine/text_label.h"
#include "engine/time.h"
#include "menus/castles/build_screen.h"
#include "menus/news/news_button.h"
#include "menus/news/news_screen.h"
#include "menus/settings/settings_screen.h"
#include "menus/upgrades/upgrade_screen.h"
#include "shell/screens/achievements_screen.h"
#include "shell/screens/help_menu.h"
#include "shell/screens/loading_screen.h"
#include "shell/widgets/popup_dialog.h"
#include "unit/battle/picture_display.h"
#include "unit/game_text.h"
#include "unit/menus/menu_fixture.h"
#include "unit/sprite_cover.h"

namespace {

using namespace menu_test;
using namespace std::chrono_literals;

// These are static calculations, so no menu is built. Pages 1 to 4 hold 15 levels each and page 5
// holds levels 61 to 72. PageForProgress goes by the level after the highest one: 44 leads to
// level 45 on page 3, 15 to level 16 on page 2, and 72 has no successor, so it gives the survival
// page 0.
TEST(MenuPages, ProgressChoosesThePageAndLevelsFindTheirs) {
    // The cold start opens where the next level is, the survival panel once all have stars.
    const std::pair<int, int> progress[] = {{0, 1},  {14, 1}, {15, 2}, {44, 3},
                                            {59, 4}, {60, 5}, {71, 5}, {72, 0}};
    for (auto [highest, page] : progress)
        EXPECT_EQ(Mox::MenuScreen::PageForProgress(highest), page) << highest;
    // Here the level itself is looked up, with no step to the next, so 15 stays on page 1. The
    // number -1 is no numbered level and gives the survival page.
    const std::pair<int, int> levels[] = {{-1, 0}, {1, 1},  {15, 1}, {16, 2},
                                          {45, 3}, {46, 4}, {61, 5}, {72, 5}};
    for (auto [level, page] : levels)
        EXPECT_EQ(Mox::MenuScreen::PageOfLevel(level), page) << level;
    // Both limits belong to the middle band: 2.0 already gets 0.03, 2.1 still does, and 2.11 gets
    // 0.13.
    const std::pair<double, float> zooms[] = {{1.99, 0}, {2.0, 0.03f}, {2.1, 0.03f}, {2.11, 0.13f}};
    for (auto [ratio, extra] : zooms)
        EXPECT_FLOAT_EQ(Mox::MenuScreen::BackgroundZoomExtra(ratio), extra) << ratio;
}

TEST_F(MenuTest, ANewPlayerStartsOnTheTitleAndFindsLevelOneMarked) {
    ColdStart();
    Mox::MenuScreen& menu = *Menu();
    EXPECT_TRUE(menu.TitleOnShow());
    EXPECT_FALSE(menu.MainMenuOnShow());
    EXPECT_EQ(menu.currentLevelPage, 1);
    EXPECT_TRUE(Save().SeenBuildIceCastle) << "no castle marker for a new player";
    EXPECT_FALSE(menu.BuildAlertSprite->ActiveSelf());

    Play();
    EXPECT_TRUE(menu.MainMenuOnShow());
    EXPECT_TRUE(menu.StartHereLabel->ActiveSelf());
    EXPECT_EQ(menu.NextLevelEffect->Parent(), &Shield(1).Object());
    EXPECT_FALSE(menu.VideoOfferButton->ActiveSelf()) << "no video is ever ready";
    // Only open shields start a level: the second is locked.
    Tap("LevelButton_2");
    // Tap raises Clicked directly, past any touch handling, so it is the click's handler that has
    // to turn the locked level down. No active level number means nothing was started.
    EXPECT_FALSE(Utils::ActiveLevelNumber.has_value());
    EXPECT_EQ(Shield(2).ShieldSprite->SpriteName(), "Menu_LS_Locked_2");
    EXPECT_FALSE(Shield(2).LevelNumber->Object().ActiveSelf());
}

TEST_F(MenuTest, EveryLevelWonOpensOnTheSurvivalPanelWithoutTheNextLevelMarker) {
    ColdStart([this] {
        // Won also marks the level after the last as unlocked, here 73; the marker must stay off
        // even so.
        Won(72);
        Save().Unlocked_Survival = true;
    });
    EXPECT_EQ(Menu()->currentLevelPage, 0);
    EXPECT_FALSE(Menu()->NextLevelEffect->ActiveSelf());
    EXPECT_EQ(Shield(61).Object().LocalPosition(), glm::vec3(-140, -120, 0))
        << "page 5 leaves its top row free";
}

TEST_F(MenuTest, PagesWrapAroundAndSlideOneAtATime) {
    // Sixty wins make level 61 the next, so the menu opens on page 5, the last one, and one step
    // forward wraps to page 0.
    ColdStart([this] { Won(60); });
    Mox::MenuScreen& menu = *Menu();
    Play();
    ASSERT_EQ(menu.currentLevelPage, 5);
    Tap("MM_NextLevelPage");
    EXPECT_EQ(menu.currentLevelPage, 0);
    EXPECT_EQ(menu.LSAnimation_StartX, 800) << "the survival panel comes in from the right";
    Tap("MM_Page3");  // during the slide: ignored
    EXPECT_EQ(menu.currentLevelPage, 0);
    Run(0.6);
    EXPECT_EQ(menu.LSAnimation_Counter, 0);
    EXPECT_EQ(menu.LevelButtonParent->LocalPosition().x, 0);
    EXPECT_FALSE(menu.LevelPages[5]->ActiveSelf()) << "pages out of view sleep";

    Tap("MM_PreviousLevelPage");
    EXPECT_EQ(menu.currentLevelPage, 5);
    EXPECT_EQ(menu.LSAnimation_StartX, -800);
    Run(0.6);
    // An unchanged count of logged events stands for a tap that did nothing; the page number alone
    // would be 5 either way.
    const std::size_t events = sessionSink.events.size();
    Tap("MM_Page5");
    EXPECT_EQ(sessionSink.events.size(), events) << "the page on show is not shown again";
}

TEST_F(MenuTest, ArrowsAndTheWheelStopAtLockedPages) {
    // Twenty wins put the next level, 21, on page 2; page 3 starts with level 31 and is still
    // locked.
    ColdStart([this] { Won(20); });
    Mox::MenuScreen& menu = *Menu();
    Play();
    ASSERT_EQ(menu.currentLevelPage, 2);
    auto* next = menu.NextLevelPageButton->Object().GetComponent<engine::Button>();
    EXPECT_FALSE(next->Enabled()) << "page 3 is locked";
    EXPECT_EQ(menu.NextLevelPageButton->SpriteName(), "Menu_LS_Nav_Locked");

    // The wheel turns a page a notch as the arrows do, and no further than they go.
    auto wheel = [&](float notches) {
        engine::Input::QueueWheel(notches);
        Step();
    };
    // Negative notches turn forward, positive ones back. This one is blocked by the locked page 3
    // and must not be remembered, or the two halves below would only cancel it and no page would
    // turn.
    wheel(-1);
    EXPECT_EQ(menu.currentLevelPage, 2);
    wheel(0.5f);
    EXPECT_EQ(menu.currentLevelPage, 2) << "half a notch is not yet a page";
    wheel(0.5f);
    EXPECT_EQ(menu.currentLevelPage, 1);
    wheel(-1);
    EXPECT_EQ(menu.currentLevelPage, 1) << "not while a page slides in";
    Run(0.6);
    Tap("MM_Achievements");
    Run(1);
    wheel(-1);
    EXPECT_EQ(menu.currentLevelPage, 1) << "nor under a window";
    Tap("Achievements_Close");
    Run(1);
    wheel(-1);
    EXPECT_EQ(menu.currentLevelPage, 2);
    Run(0.6);
    Tap("MM_Page0");
    Run(0.6);
    // The arrow back from page 0 would wrap to page 5, which twenty wins leave as locked as page
    // 4.
    EXPECT_FALSE(menu.PrevLevelPageButton->Object().GetComponent<engine::Button>()->Enabled())
        << "page 0 wraps back only to an open page 5";
    EXPECT_FALSE(menu.LevelPageButtons[4]->Object().GetComponent<engine::Button>()->Enabled());
}

// The gold ring of the page on show must be seen round the survival page's shield, which
// stands on its dot, as round the numbers of the others.
TEST_F(MenuTest, TheSurvivalPageDotShowsItsRingWhenThatPageIsOnShow) {
    // The picture display is opened before the menu starts. Broken content fails the test, while
    // any other reason for having no picture only skips it.
    battle_pictures::PictureDisplay picture;
    const std::string why = picture.Open("page dots");
    ASSERT_FALSE(picture.ContentFailed()) << why;
    if (!why.empty()) GTEST_SKIP() << why;
    ColdStart([this] {
        Won(60);
        Save().Unlocked_Survival = true;
    });
    Mox::MenuScreen& menu = *Menu();
    Play();
    // Level with the shield's middle, from just inside its picture's edge to a little past it,
    // on either side: where the ring shows if it stands round the shield.
    const engine::SpriteRenderer& dot = *menu.LevelPageButtons[0];
    const test::Box shield =
        test::Covered(*dot.Object().Find("Icon")->GetComponent<engine::SpriteRenderer>());
    const float y = (shield.low.y + shield.high.y) / 2;
    // Counts the sides of the shield, 0 to 2, where a gold pixel turns up. A failed capture gives
    // -1, which matches neither expected count.
    auto sidesWithGold = [&] {
        engine::Image image;
        if (!picture.Capture(image)) return -1;
        auto gold = [&](float x) {
            const glm::vec2 at = menu.MainCamera->WorldToScreen({x, y});
            const auto* p =
                &image.pixels[(static_cast<int>(at.y) * image.width + static_cast<int>(at.x)) * 4];
            // Pixels are four bytes each, row after row. Gold here means strong red, middling
            // green and little blue, so white or grey cannot pass: blue must stay under 90 while
            // red is over 200.
            return p[0] > 200 && p[1] > 110 && p[1] < 220 && p[2] < 90;
        };
        int sides = 0;
        for (float edge : {shield.low.x, shield.high.x}) {
            const float outwards = edge < shield.high.x ? -1.0f : 1.0f;
            bool found = false;
            // Negative distances lie inside the shield's edge and positive ones outside. With the
            // left edge at x = 100, the samples run from 101.5 to 96 in steps of half a unit and
            // stop at the first gold.
            for (float d = -1.5f; d <= 4 && !found; d += 0.5f)
                found = gold(edge + outwards * d);
            sides += found ? 1 : 0;
        }
        return sides;
    };
    Tap("MM_Page0");
    Run(0.6);
    EXPECT_EQ(sidesWithGold(), 2) << "on the survival page";
    Tap("MM_Page1");
    Run(0.6);
    EXPECT_EQ(sidesWithGold(), 0) << "on page 1";
}

TEST_F(MenuTest, SurvivalPanelFollowsItsLockAndItsScores) {
    const test::GameText text(test::GameText::Folder());
    ASSERT_TRUE(text.Ready()) << text.Error();
    struct Case {
        bool unlocked;
        int best;
        bool playButton, lockText, lastScore;
        const char* shield;
    };
    // The flags after the score stand for play button, lock text and last score. A locked panel
    // shows the lock text, an unlocked one without a score offers play, and a best score such as
    // 5200 replaces the offer with the last score.
    const Case cases[] = {
        {false, 0, false, true, false, "Menu_Survival_Shield_Small_Locked"},
        {true, 0, true, false, false, "Menu_Survival_Shield_Small"},
        {true, 5200, false, false, true, "Menu_Survival_Shield_Small"},
    };
    for (const Case& c : cases) {
        ColdStart([&] {
            Save().Unlocked_Survival = c.unlocked;
            Data().SurvivalHighestScore = c.best;
        });
        Mox::MenuScreen& menu = *Menu();
        EXPECT_EQ(menu.MM_Survival->ActiveSelf(), c.unlocked) << c.unlocked << c.best;
        EXPECT_EQ(menu.SurvivalPlayNowLabel->ActiveSelf(), c.playButton);
        EXPECT_EQ(menu.SurvivalUnlockLabel->ActiveSelf(), c.lockText);
        EXPECT_EQ(menu.SurvivalLastScore->Object().ActiveSelf(), c.lastScore);
        EXPECT_EQ(menu.SurvivalSmallShield1->SpriteName(), c.shield);
        EXPECT_EQ(menu.MM_SurvivalShield->GetComponent<engine::Button>()->Enabled(), c.unlocked);
        EXPECT_FLOAT_EQ(menu.SurvivalHighestScore->Color.r, c.unlocked ? 1 : 0.6f);

        // The lines over and under the statistics keep their laid-out boxes, descenders and
        // all, off the plate by about their outline's width; the plate's place follows the lock.
        const auto& plate = *menu.SurvivalStats->Find("Plate")->GetComponent<engine::SpriteRenderer>();
        const float plateMiddle = plate.Object().Position().y;
        // Half the plate's own height, scaled into world units so that it can be set against
        // positions: a height of 100 at a scale of 0.5 gives 25.
        const float plateHalf = plate.Size.y / 2 * plate.Object().LossyScale().y;
        // Gives the label's lower and upper edge in world units, packed as x and y of one vector.
        // So x below is the bottom of a line above the plate, and y further down is the top of the
        // description.
        const auto span = [](engine::SceneObject& object) {
            auto& label = *object.GetComponent<engine::TextLabel>();
            glm::vec2 low, high;
            label.Bounds(low, high);
            const auto& place = object.WorldTransform();
            return glm::vec2{place.Apply(low).y, place.Apply(high).y};
        };
        constexpr float Air = 3;
        for (engine::SceneObject* over : {menu.SurvivalPlayNowLabel, menu.SurvivalUnlockLabel}) {
            // With a score on show neither line is active, so there is nothing over the plate to
            // measure.
            if (over->ActiveSelf()) {
                EXPECT_GE(span(*over).x, plateMiddle + plateHalf + Air)
                    << over->Name() << " sits on the plate";
            }
        }
        if (menu.SurvivalDescriptionLabel->ActiveSelf()) {
            EXPECT_LE(span(*menu.SurvivalDescriptionLabel).y, plateMiddle - plateHalf - Air)
                << "the description hangs from the plate";
        }
    }
}

TEST_F(MenuTest, TheCastlesWelcomeComesOnceAndTheUpgradesCloseRefreshesTheHint) {
    ColdStart([this] {
        Won(3);
        Save().AvailableStars = Save().TotalStars = 9;
    });
    Mox::MenuScreen& menu = *Menu();
    Play();
    EXPECT_EQ(menu.UpgradesAvailableMessageLabel->Term(), "Upgrade/Tutorial_UpgradesAvailable");
    Tap("MM_Build");
    Run(0.6);
    EXPECT_TRUE(menu.UnlockScreen->IsActive());
    EXPECT_EQ(menu.UnlockScreenText->Term(), "Build/Welcome");
    // The seen flag is kept in the save, not in the screen, so it still holds when the castles
    // open again below.
    EXPECT_TRUE(Save().SeenBuildWelcome);
    Tap("Unlock_OK");
    Tap("Build_Close");
    Run(0.6);
    Tap("MM_Build");
    Run(0.6);
    EXPECT_FALSE(menu.UnlockScreen->IsActive()) << "the welcome comes once";
    Tap("Build_Close");
    Run(0.6);

    // Spending is the upgrade screen's; on its close the hint reads the progress again.
    Tap("MM_Upgrades");
    Run(0.6);
    // Both values are set by hand in place of a real purchase, while the upgrade screen is open.
    // The hint can only take them in on the close, so a hidden hint shows that the save was read
    // again.
    Save().CompletedUpgradeScreenTutorial = true;
    Save().AvailableStars = 2;
    Tap("US_Close");
    EXPECT_FALSE(menu.UpgradesAvailableMessageBox->ActiveSelf());
}

// The castle button shows a tower of the castle in use, whichever it is and however it became
// the one in use, each as tall as the others and standing on the same spot.
TEST_F(MenuTest, TheCastleButtonShowsATowerOfTheCastleInUse) {
    // Real pictures are needed, since the test compares their sizes. The content folder comes from
    // the environment, and its absence fails the test rather than skipping it.
    const char* content = std::getenv("VELLMOOR_CONTENT");
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(engine::SpriteLibrary::Instance().Load(std::string(content) + "/atlas", "1x"));
    // Chosen before the menu starts, so the icon has to pick up a choice already made; the changes
    // in the loop reach it while it is on show. Castle numbers count from 0 and picture names from
    // 01, so 2 gives Castle_03.
    ColdStart([] { Utils::SetSelectedCastle(2); });
    Mox::MenuScreen& menu = *Menu();
    ASSERT_NE(menu.BuildButtonIcon, nullptr);
    EXPECT_EQ(menu.BuildButtonIcon->SpriteName(), "Castle_03_Tower-01") << "the saved choice at start";
    Play();
    float foot = 0, height = 0;
    // Castle 0 must stay first: its box sets the foot and height that the others are measured
    // against.
    for (int castle : {0, 3, 1, 2}) {
        Utils::SetSelectedCastle(castle);
        Step();
        EXPECT_EQ(menu.BuildButtonIcon->SpriteName(), "Castle_0" + std::to_string(castle + 1) + "_Tower-01");
        const test::Box box = test::Covered(*menu.BuildButtonIcon);
        if (castle == 0) {
            foot = box.low.y;
            height = box.high.y - box.low.y;
        }
        EXPECT_NEAR(box.low.y, foot, 1) << castle;
        EXPECT_NEAR(box.high.y - box.low.y, height, 1) << castle;
    }
    Utils::ResetSelectedCastle();
}

// The hint that stars wait to be spent lies in the gap between the page dots and the bar of
// buttons: the castle button's tower, of any castle, stays under it, and its line fits the strip
// with room at both ends in every language; so do the survival page's lock and play-now lines.
TEST_F(MenuTest, TheUpgradesHintStandsClearOfTheTowerAndTheMenusLinesReadInEveryLanguage) {
    const char* content = std::getenv("VELLMOOR_CONTENT");
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(engine::SpriteLibrary::Instance().Load(std::string(content) + "/atlas", "1x"));
    const test::GameText text(test::GameText::Folder());
    ASSERT_TRUE(text.Ready()) << text.Error();
    ColdStart([this] {
        Won(3);
        Save().AvailableStars = Save().TotalStars = 9;
    });
    Mox::MenuScreen& menu = *Menu();
    Play();
    ASSERT_TRUE(menu.UpgradesAvailableMessageBox->ActiveInHierarchy());
    const test::Box strip = test::Covered(
        *menu.UpgradesAvailableMessageBox->Find("Plate")->GetComponent<engine::SpriteRenderer>());
    const test::Box dots =
        test::Covered(*world.Find("PageDotsPlate")->GetComponent<engine::SpriteRenderer>());
    constexpr float Air = 2;
    // World y grows upwards: the dots lie above the strip and the tower below it, each at least 2
    // units away.
    EXPECT_LE(strip.high.y + Air, dots.low.y) << "the strip reaches the page dots";
    for (int castle : {0, 1, 2, 3}) {
        Utils::SetSelectedCastle(castle);
        Step();
        EXPECT_LE(test::Covered(*menu.BuildButtonIcon).high.y + Air, strip.low.y)
            << "castle " << castle << ": its tower reaches the strip";
    }
    Utils::ResetSelectedCastle();
    // The survival page's lock and play-now lines read near their size too.
    for (engine::SceneObject* object : {menu.SurvivalUnlockLabel, menu.SurvivalPlayNowLabel})
        for (const std::string_view code : test::Catalogues) {
            ASSERT_TRUE(engine::Localization::SetLanguage(code)) << code;
            auto& page = *object->GetComponent<engine::TextLabel>();
            // LastFit holds the size after fitting to the box, so 0.8 lets a line set at 250 drop
            // to 200 and no lower.
            EXPECT_GE(page.LastFit().fontSize, 0.8f * page.FontSize) << code << ": " << page.Text();
        }
    engine::TextLabel& line = *menu.UpgradesAvailableMessageLabel;
    for (const std::string_view code : test::Catalogues) {
        ASSERT_TRUE(engine::Localization::SetLanguage(code)) << code;
        // The label is given each of the three hints by hand, because one state of progress brings
        // up only one of them.
        for (const char* term :
             {"Upgrade/Tutorial_UpgradesAvailable", "Upgrade/Tutorial_UpgradesAvailable_Stars",
              "Upgrade/Tutorial_UpgradesAvailable_Relics"}) {
            line.SetTerm(term);
            EXPECT_FALSE(line.LastFit().overflows) << code << ": " << line.Text();
            EXPECT_GE(line.LastFit().fontSize, 180) << code << ": " << line.Text();
            // Twenty-four units are kept free in all, 12 at each end for a centred line. The
            // overflow check alone would let the text touch both ends.
            EXPECT_LE(line.LastFit().size.x, strip.high.x - strip.low.x - 24) << code << ": " << line.Text();
        }
    }
    engine::Localization::SetLanguage("en-us");
}

/// Where a picture lies in screen pixels, through the camera of its own layer.
test::Box OnScreen(const engine::SpriteRenderer& look) {
    test::Box box = test::Covered(look);
    engine::Camera* camera = engine::Camera::ForLayer(look.Object().Layer());
    // The screen's y axis may run against the world's, so the corners are sorted again below;
    // otherwise low and high could swap and the overlap and bounds checks would read wrongly.
    const glm::vec2 a = camera->WorldToScreen(box.low), b = camera->WorldToScreen(box.high);
    return test::Box{glm::min(a, b), glm::max(a, b)};
}

/// The bright middle of the sun or moon, its disc and the inner glow around it, on screen: the
/// glow's outer ring is faint enough to lie behind a button.
test::Box BrightMiddle(const engine::SpriteRenderer& look) {
    const test::Box whole = OnScreen(look);
    const glm::vec2 middle = (whole.low + whole.high) / 2.0f;
    // The reach goes to both sides of the middle, so a fifth of the size keeps the central two
    // fifths: a picture from 0 to 100 gives 30 to 70.
    const glm::vec2 reach = (whole.high - whole.low) * 0.2f;
    return {middle - reach, middle + reach};
}

// The castle of the scenery stands whole in sight on every shape of screen, and no button of
// the title or of the level pages (shields, arrows, page dots) covers any of it. The sun keeps
// its bright middle clear of the same buttons: behind a shield its glow reads as a highlight.
TEST_F(MenuTest, TheDistantCastleAndTheSunStandClearOfTheMenusButtons) {
    const char* content = std::getenv("VELLMOOR_CONTENT");
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(engine::SpriteLibrary::Instance().Load(std::string(content) + "/atlas", "1x"));
    const test::GameText text(test::GameText::Folder());
    ASSERT_TRUE(text.Ready()) << text.Error();
    const glm::ivec2 screens[] = {{600, 960}, {720, 960}, {600, 1000}, {600, 1067}, {600, 1200}, {600, 1400}};
    for (glm::ivec2 size : screens) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        engine::Screen::Set(size.x, size.y);
        ColdStart();
        Run(4);
        engine::SceneObject* castleObject = world.Find("DistantCastle");
        ASSERT_NE(castleObject, nullptr);
        const auto& castleLook = *castleObject->GetComponent<engine::SpriteRenderer>();
        const test::Box play =
            OnScreen(*world.Find("TS_StartButton")->GetComponent<engine::SpriteRenderer>());
        EXPECT_FALSE(OnScreen(castleLook).Overlaps(play)) << "under the title's play button";
        engine::SceneObject* sunObject = world.Find("MenuBackdrop")->FindDeep("Sun");
        ASSERT_NE(sunObject, nullptr);
        const auto& sunLook = *sunObject->GetComponent<engine::SpriteRenderer>();
        EXPECT_FALSE(BrightMiddle(sunLook).Overlaps(play)) << "the sun under the title's play button";
        Tap("TS_StartButton");
        Run(1);
        // Measured again after the title has gone, since the earlier box belongs to the title's
        // view and the scenery may stand elsewhere now.
        const test::Box castle = OnScreen(castleLook);
        EXPECT_GE(castle.low.x, 0);
        EXPECT_GE(castle.low.y, 0);
        EXPECT_LE(castle.high.x, size.x);
        EXPECT_LE(castle.high.y, size.y);
        std::vector<const engine::SpriteRenderer*> buttons;
        for (int level = 1; level <= 15; ++level)
            buttons.push_back(Shield(level).ShieldSprite);
        Mox::MenuScreen& menu = *Menu();
        buttons.push_back(menu.PrevLevelPageButton);
        buttons.push_back(menu.NextLevelPageButton);
        buttons.push_back(world.Find("PageDotsPlate")->GetComponent<engine::SpriteRenderer>());
        const test::Box sun = BrightMiddle(sunLook);
        for (const engine::SpriteRenderer* button : buttons) {
            EXPECT_FALSE(castle.Overlaps(OnScreen(*button))) << button->Object().Name();
            EXPECT_FALSE(sun.Overlaps(OnScreen(*button))) << "the sun behind " << button->Object().Name();
        }
        // The survival page's words under its statistics keep clear of it too, in the longest
        // languages.
        Tap("MM_Page0");
        Run(1);
        // The words are measured by their laid-out bounds, taken through the label's transform and
        // then its layer's camera, so they can be compared with the castle in pixels.
        auto& words = *world.Find("SurvivalDescriptionLabel")->GetComponent<engine::TextLabel>();
        for (const char* code : {"en-us", "de-de", "ru-ru", "zh-cn"}) {
            ASSERT_TRUE(engine::Localization::SetLanguage(code));
            Run(0.1);
            glm::vec2 low, high;
            words.Bounds(low, high);
            const auto& place = words.Object().WorldTransform();
            engine::Camera* camera = engine::Camera::ForLayer(words.Object().Layer());
            const glm::vec2 a = camera->WorldToScreen(place.Apply(low));
            const glm::vec2 b = camera->WorldToScreen(place.Apply(high));
            EXPECT_FALSE(OnScreen(castleLook).Overlaps({glm::min(a, b), glm::max(a, b)})) << code;
            EXPECT_FALSE(words.LastFit().overflows) << code;
        }
        // Leaving for the splash ends this menu before the next size is set. The references taken
        // above die with the scene, so each pass looks everything up again.
        world.LoadScene("SplashScene");
        world.ApplySceneChanges();
    }
}

// A tall window over the level pages hides each shield whole or not at all: on a tall screen no
// row of shields pokes out over its title.
TEST_F(MenuTest, ATallWindowHidesTheShieldsWholeOnEveryScreen) {
    const char* content = std::getenv("VELLMOOR_CONTENT");
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(engine::SpriteLibrary::Instance().Load(std::string(content) + "/atlas", "1x"));
    struct Case {
        const char* button;
        std::function<Mox::PopupDialog*()> window;
    };
    // The windows are given as functions because no menu exists yet at this point and a new one is
    // built for each height; a stored pointer would be null or stale.
    const Case cases[] = {
        {"MM_Upgrades", [this] { return Menu()->upgradeScreen->popupScript; }},
        {"MM_Build", [this] { return Menu()->buildScreen->popupScript; }},
        {"MM_Help", [] { return Utils::helpScreen->PopupScript; }},
        {"MM_Achievements", [] { return Utils::achievementsScreen->PopupScript; }},
    };
    for (int height : {960, 1400}) {
        engine::Screen::Set(600, height);
        ColdStart();
        Play();
        Run(1);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.button) + " " + std::to_string(height));
            Tap(c.button);
            Run(1);
            Mox::PopupDialog* popup = c.window();
            ASSERT_TRUE(popup && popup->IsActive());
            // The window with its title ribbon, which stands out over its top edge.
            test::Box window = OnScreen(*popup->MainBackground->GetComponent<engine::SpriteRenderer>());
            if (engine::SceneObject* ribbon = popup->MainBackground->Find("Title")) {
                const test::Box title = OnScreen(*ribbon->GetComponent<engine::SpriteRenderer>());
                window = {glm::min(window.low, title.low), glm::max(window.high, title.high)};
            }
            for (int level = 1; level <= 15; ++level) {
                const engine::SpriteRenderer& look = *Shield(level).ShieldSprite;
                // A shield switched off is hidden whole, one of the accepted outcomes. The others
                // must lie fully inside the window's box or fully outside it.
                if (!look.Object().ActiveInHierarchy()) continue;
                const test::Box shield = OnScreen(look);
                const bool inside = shield.low.x >= window.low.x && shield.high.x <= window.high.x &&
                                    shield.low.y >= window.low.y && shield.high.y <= window.high.y;
                EXPECT_TRUE(inside || !shield.Overlaps(window)) << "level " << level;
            }
            popup->Hide(false);
            Run(0.5);
        }
        EXPECT_TRUE(Shield(1).ShieldSprite->Object().ActiveInHierarchy()) << "back once the windows close";
        world.LoadScene("SplashScene");
        world.ApplySceneChanges();
    }
}

TEST_F(MenuTest, ALevelShieldStartsItsLevelThroughTheDoors) {
    ColdStart();
    Play();
    Tap("LevelButton_1");
    ASSERT_EQ(Utils::ActiveLevelNumber, 1);
    // The record is kept as it was before the play, here with 0 stars, so that the menu can later
    // tell what the run has won.
    ASSERT_NE(Utils::currentLevelOriginalData, nullptr);
    EXPECT_EQ(Utils::currentLevelOriginalData->LevelNumber, 1);
    EXPECT_EQ(Utils::currentLevelOriginalData->Stars, 0);
    Tap("LevelButton_1");  // a second tap while the doors close starts nothing more
    Run(3);
    EXPECT_EQ(world.ActiveScene()->Name(), "GameScene");
    Utils::AddDiamonds(5, false);  // the menu that is gone no longer listens
    Step();
}

// Each visit to the menu leaves the events that outlive it as it found them, so a diamond
// bought in a later level reaches no menu that is gone.
TEST_F(MenuTest, AMenuLeftBehindKeepsNoSubscriptions) {
    ColdStart();
    const auto leave = [&] {
        world.LoadScene("SplashScene");
        world.ApplySceneChanges();
        return std::array{Utils::DiamondsUpdated.size(), Utils::SelectedCastleChanged.size(),
                          engine::App::Paused.size()};
    };
    // The baseline is taken after a first visit, so listeners that the boot added for good count
    // on both sides. A menu that stayed connected would add to the count with its second visit,
    // and the two would differ.
    const auto afterFirst = leave();
    world.LoadScene("MenuScene");
    Step();
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(leave(), afterFirst);
    Utils::AddDiamonds(5, false);
}

TEST_F(MenuTest, TheFirstWinOfAChapterOpensItsPageAfterThePopup) {
    ColdStart([this] { Won(14); });
    // A copy, not a reference: the victory on the next line changes the stored record, and
    // ReturnFrom needs the one from before. Level 15 is the last of page 1, so winning it sets
    // UnlockChapter2.
    const Mox::Common::LevelData before = Save().LevelData[15];
    Save().SaveNormalModeVictory(15, 3, false, 0, 3);
    ASSERT_TRUE(Utils::UnlockChapter2);
    ReturnFrom(15, before);
    Mox::MenuScreen& menu = *Menu();
    EXPECT_TRUE(menu.MainMenuOnShow());
    EXPECT_EQ(menu.currentLevelPage, 1);
    EXPECT_TRUE(Shield(15).WaitingToAnimate);
    EXPECT_FALSE(Shield(15).StarSprite1->Object().ActiveSelf()) << "the shield shows the record from before";
    Run(0.9);
    EXPECT_EQ(menu.UnlockScreen->MainBackground->LocalScale().x, 0) << "the popup waits a second";
    Run(0.5);
    ASSERT_TRUE(menu.UnlockScreen->IsActive());
    EXPECT_EQ(menu.UnlockScreenText->Term(), "Unlock/Chapter2");

    Tap("Unlock_OK");
    EXPECT_EQ(menu.currentLevelPage, 2);
    EXPECT_FALSE(Utils::UnlockChapter2);
    EXPECT_TRUE(Shield(15).WaitingToAnimate) << "the shield waits for the popup to be gone";
    // The half second lets the popup close and releases the shield; the next 0.3 takes it past its
    // first star.
    Run(0.5);
    EXPECT_FALSE(Shield(15).WaitingToAnimate);
    Run(0.3);
    EXPECT_TRUE(Shield(15).StarSprite1->Object().ActiveSelf());
}

TEST_F(MenuTest, UnlockPopupsTurnToThePageTheyAnnounce) {
    struct Case {
        bool* flag;
        int level;
        const char* term;
        int page;
    };
    // Winning level 10 leads to the survival page although that level sits on page 1. The reminder
    // after level 72 leaves the menu on page 5, that level's own page.
    const Case cases[] = {
        {&Utils::UnlockSurvival, 10, "Unlock/Survival", 0},
        {&Utils::UnlockSurvivalReminder, 72, "Unlock/SurvivalReminder", 5},
    };
    for (const Case& c : cases) {
        ColdStart([&] { Won(c.level); });
        *c.flag = true;
        // The flag goes up only after the cold start, so the first menu cannot use it up. The
        // record passed in equals the saved one, so the shield has nothing to animate.
        ReturnFrom(c.level, Save().LevelData[c.level]);
        Run(1.5);
        ASSERT_TRUE(Menu()->UnlockScreen->IsActive()) << c.term;
        EXPECT_EQ(Menu()->UnlockScreenText->Term(), c.term);
        Back();  // the back key closes it as the button does
        EXPECT_FALSE(*c.flag);
        EXPECT_EQ(Menu()->currentLevelPage, c.page) << c.term;
    }
}

TEST_F(MenuTest, TheRateMePopupComesOnlyAfterAGoodRunAndWaitsAWeekWhenPutOff) {
    struct Case {
        int level;
        int stars;
        bool relic;
        bool asks;
    };
    // Two stars without a relic are too little; a third star or a relic is enough. The last row is
    // the survival case, level -1 with no stars recorded, which asks as well.
    const Case cases[] = {
        {3, 2, false, false}, {3, 3, false, true}, {3, 2, true, true}, {-1, -1, false, true}};
    for (const Case& c : cases) {
        ColdStart([this] { Won(5); });
        Data().SecondsPlayed = 2000;
        Utils::lastResult_Stars = c.stars;
        Utils::lastResult_GotRelic = c.relic;
        ReturnFrom(c.level, Save().LevelData[3]);
        Run(1.5);
        EXPECT_EQ(Menu()->RateMeScreen->IsActive(), c.asks) << c.level << " " << c.stars << " " << c.relic;
    }
    // Put off: no question for a week, then again.
    Back();
    Run(0.5);
    EXPECT_FALSE(Menu()->RateMeScreen->IsActive());
    EXPECT_TRUE(SessionLogged("Rate Me Dialog - First Ask"));
    // Both later times are counted from this moment: one minute short of seven days must stay
    // silent, one minute past must ask again.
    const auto asked = engine::Time::Now();
    for (auto later : {std::chrono::hours(24 * 7) - 1min, std::chrono::hours(24 * 7) + 1min}) {
        engine::Time::SetCalendar([=] { return asked + later; });
        ReturnFrom(-1, {});
        Run(1.5);
        EXPECT_EQ(Menu()->RateMeScreen->IsActive(), later > std::chrono::hours(24 * 7));
    }
    engine::Time::SetCalendar(nullptr);
}

TEST_F(MenuTest, TheBackKeyClosesThingsInTurnThenAsksToQuit) {
    ColdStart();
    Mox::MenuScreen& menu = *Menu();
    Play();
    Tap("MM_Settings");
    Run(0.5);
    Tap("Settings_ResetProgress");
    Run(0.5);
    ASSERT_TRUE(menu.settingsScreen->resetScreen->IsActive());
    // The question lies over the settings, so the first press must take the question alone and
    // leave the settings open.
    Back();  // the reset question
    Run(0.5);
    EXPECT_FALSE(menu.settingsScreen->resetScreen->IsActive());
    EXPECT_TRUE(menu.settingsScreen->IsOpen());
    Back();  // the settings
    Run(0.5);
    EXPECT_FALSE(menu.settingsScreen->IsOpen());
    EXPECT_TRUE(menu.MainMenuOnShow());
    Back();
    EXPECT_TRUE(menu.TitleOnShow());
    Back();
    Run(0.5);
    EXPECT_TRUE(menu.QuitScreen->IsActive());
    Back();
    Run(0.5);
    EXPECT_FALSE(menu.QuitScreen->IsActive());

    // The encyclopedia, a shared screen, takes its turn too.
    Play();
    Tap("MM_Help");
    Run(0.5);
    Back();
    Run(0.5);
    EXPECT_TRUE(menu.MainMenuOnShow());
    // The first press goes from the level pages to the title, the second asks to quit.
    Back();
    Back();
    Run(0.5);
    Tap("QuitScreen_Yes");
    EXPECT_TRUE(engine::App::QuitRequested());
    engine::App::ResetQuit();
}

TEST_F(MenuTest, ANewsTileOpensItsLinkOrTheFeedbackMail) {
    ColdStart();
    Mox::NewsScreen& news = *Menu()->newsScreen;
    news.Show(false);
    Run(0.5);
    struct Case {
        const char* tile;
        Mox::Common::NewsItem item;
        const char* opens;  // the start of the address opened, or nothing
    };
    // A web link is opened as it stands, the in-game word Feedback opens a mail, and SHOP opens
    // nothing on the device.
    const Case cases[] = {
        {"NS_NewsButton1",
         {.ID = 4, .URLLink = "https://news.vellmoor.example/4"},
         "https://news.vellmoor.example/4"},
        {"NS_NewsButton2", {.ID = 5, .InGameLink = "Feedback"}, "mailto:"},
        {"NS_NewsButton2", {.ID = 6, .InGameLink = "SHOP"}, nullptr},
    };
    for (const Case& c : cases) {
        auto* tile = world.Find(c.tile)->GetComponent<Mox::NewsButton>();
        // The item is put straight into the tile, so the test does not depend on what the news
        // load has delivered.
        tile->newsItem = c.item;
        device.opened.clear();
        Tap(c.tile);
        if (c.opens) {
            ASSERT_EQ(device.opened.size(), 1u) << c.tile;
            EXPECT_TRUE(device.opened[0].starts_with(c.opens)) << device.opened[0];
        } else {
            EXPECT_TRUE(device.opened.empty());
        }
        const auto* clicked = sessionSink.Find("News Item Clicked");
        ASSERT_NE(clicked, nullptr);
    }
}

TEST_F(MenuTest, ComingBackFromTheBackgroundFetchesTheNewsAfterTenMinutes) {
    ColdStart();
    int selections = 0;
    Menu()->newsScreen->NewsFinishedLoading.connect([&](bool) { ++selections; });
    const auto left = engine::Time::Now();
    // Nine and eleven minutes lie on either side of the ten-minute limit. Both start from the same
    // moment, with the calendar set back to it before the app goes into the background.
    for (auto away : {9min, 11min}) {
        engine::Time::SetCalendar([=] { return left; });
        engine::App::SetBackground(true);
        engine::Time::SetCalendar([=] { return left + away; });
        // Taken after leaving and before coming back, so loads from the start of the menu or from
        // the first pass do not count.
        const int before = selections;
        engine::App::SetBackground(false);
        Run(0.2);
        EXPECT_EQ(selections - before, away > 10min ? 1 : 0) << away.count();
    }
    engine::Time::SetCalendar(nullptr);
}

}  // namespace
