// The windows that end a level, on the real battle scene with the battle's own parts: what they
// show of a result the level saved the moment it ended, and the campaign's close before the last
// victory window.

#include <cstdlib>
#include <glm/common.hpp>
#include <string>
#include <utility>

#include "battle/end/defeat_screen.h"
#include "battle/end/game_complete_script.h"
#include "battle/end/game_over_diamonds.h"
#include "battle/end/game_over_tip.h"
#include "battle/end/survival_screen.h"
#include "battle/end/victory_screen.h"
#include "battle/game_parts.h"
#include "battle/hud/game_ui_script.h"
#include "battle/items/item_bar_script.h"
#include "core/level_data.h"
#include "core/utils_screen.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/fonts.h"
#include "engine/input.h"
#include "engine/localization.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/screen_anchor.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "shell/services/ad_manager.h"
#include "shell/widgets/text_effect_script.h"
#include "unit/battle/battle_fixture.h"
#include "unit/game_text.h"

namespace battle_test {
namespace {

namespace Utils = Mox::Common::Utils;
using Tip = Mox::GameOverTipType;

class EndScreens : public BattleTest {
  protected:
    /// The level with the parts the game itself gives it.
    Mox::GameParts& OpenLevel(int level) {
        Utils::ActiveLevelNumber = level;
        world.LoadScene("GameScene");
        world.ApplySceneChanges();
        game = world.Find("Game")->GetComponent<Mox::Game>();
        Frames(1);
        return *world.Find("Game")->GetComponent<Mox::GameParts>();
    }
    /// The last wave beaten.
    void Win() {
        game->SetEndGame();
        game->ClearEnemies();
        game->CheckIfLastEnemy();
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 30 + 0.5)); }
    Mox::Common::LevelData& Record(int level) { return Utils::playerSave->LevelData[level]; }
    static bool Shown(const engine::SpriteRenderer* sprite) {
        return sprite && sprite->Object().ActiveInHierarchy();
    }
};

TEST_F(EndScreens, TheVictoryWindowRevealsTheStarsEarnedFromAResultAlreadySaved) {
    Mox::GameParts& parts = OpenLevel(1);
    Level().TowersRemaining = 7;  // of 10: two stars
    Win();
    // Saved the moment the field was clear, before any window.
    EXPECT_EQ(Record(1).Stars, 2);
    EXPECT_EQ(Record(1).Attempts_Success, 1);
    Seconds(1.1);
    Mox::VictoryScreen& victory = *parts.victoryScreen;
    ASSERT_TRUE(victory.IsActive());
    EXPECT_EQ(victory.Stars(), 2);
    EXPECT_FALSE(Shown(victory.Star1)) << "the shield grows in first";

    Seconds(2.5);  // shield, pause and both stars
    EXPECT_TRUE(Shown(victory.Star1) && Shown(victory.Star2));
    EXPECT_FALSE(Shown(victory.Star3));
    EXPECT_EQ(victory.Star2->Color.a, 1);
    EXPECT_EQ(victory.Star2->Object().LocalScale().x, 1);
    // No map dug up: its slot waits empty; no relic hunt: no relic slot.
    EXPECT_TRUE(victory.MapBackground->ActiveSelf());
    EXPECT_FALSE(Shown(victory.Map));
    EXPECT_FALSE(victory.RelicBackground->ActiveSelf());
    EXPECT_EQ(Record(1).Attempts_Success, 1) << "the window records nothing more";
    EXPECT_EQ(victory.GameOverTip->currentTip, Tip::Star3);

    // The back key from an end window goes home.
    engine::Input::QueueBack();
    Frames(2);
    EXPECT_TRUE(game->loadingNextScene);
}

// The map and relic row shows while either slot has something to wait for; a win with neither
// closes the window round the stars and the tip, keeping its middle.
TEST_F(EndScreens, TheEndWindowsStandClearOfTheResourceAndItemBarsOnShortAndTallScreens) {
    // Heights are measured from the centre of the view that shows each part.
    const auto fromViewCentre = [](const engine::SceneObject& object, float y) {
        const engine::SceneObject* view = &object;
        while (view && !view->GetComponent<engine::Camera>())
            view = view->Parent();
        if (!view) {
            const auto* pin = object.GetComponent<engine::ScreenAnchor>();
            view = pin && pin->ViewCamera ? &pin->ViewCamera->Object() : nullptr;
        }
        return y - (view ? view->Position().y : 0);
    };
    for (glm::ivec2 screen : {glm::ivec2{600, 960}, glm::ivec2{1080, 2400}}) {
        engine::Screen::Set(screen.x, screen.y);
        Utils::SetScreenSizeAndRatio(static_cast<float>(screen.x), static_cast<float>(screen.y));
        OpenLevel(1);
        Seconds(8);  // the view's flight up the shaft over, so that the pinned bars stand still
        const engine::SceneObject& resources = *world.Find("ResourcesAnchor");
        const float barFoot = fromViewCentre(
            resources, world.Find("ResourcesBackground")->Position().y - Mox::GameUIScript::Height / 2);
        const engine::SceneObject& itemBar = *world.Find("ItemBar");
        const auto& items = *itemBar.GetComponent<Mox::ItemBarScript>();
        const float itemsTop =
            fromViewCentre(itemBar, world.Find("ItemBarOrigin")->Position().y + items.showPosition.y +
                                        items.Background->GetComponent<engine::SpriteRenderer>()->Size.y / 2);
        for (const char* name : {"VictoryPopup", "DefeatPopup", "SurvivalPopup"}) {
            const engine::SceneObject& popup = *world.Find(name);
            const glm::vec2 size = popup.Find("Window")->GetComponent<engine::SpriteRenderer>()->Size;
            const engine::SceneObject& ribbon = *popup.Find("Window/Title");
            const float ribbonHalf = ribbon.GetComponent<engine::SpriteRenderer>()->Size.y / 2;
            const auto& place = popup.WorldTransform();
            const float ribbonTop =
                fromViewCentre(popup, place.Apply({0, ribbon.LocalPosition().y + ribbonHalf}).y);
            const float frameFoot = fromViewCentre(popup, place.Apply({0, -size.y / 2}).y);
            EXPECT_LT(ribbonTop, barFoot) << name << " on a screen " << screen.y << " high";
            EXPECT_GT(frameFoot, itemsTop) << name << " on a screen " << screen.y << " high";
        }
    }
    engine::Screen::Set(600, 960);
    Utils::SetScreenSizeAndRatio(600, 960);
}

TEST_F(EndScreens, AWinWithNoSlotToFillLeavesTheSlotRowOut) {
    struct Layout {
        float height, shield, tip, buttons;
    };
    auto layoutAfterWin = [this](bool mapFound, bool relicWon) {
        Record(1).MapFound = mapFound;
        Record(1).Relic = relicWon;
        Mox::VictoryScreen& victory = *OpenLevel(1).victoryScreen;
        Win();
        Seconds(1.1);
        EXPECT_TRUE(victory.IsActive());
        return std::pair{
            victory.SlotRowHeight,
            Layout{victory.WindowLook->Size.y, victory.ShieldParent->LocalPosition().y,
                   victory.GameOverTip->Object().LocalPosition().y, victory.MenuButton->LocalPosition().y}};
    };
    const auto [row, mapSlot] = layoutAfterWin(false, false);
    const Layout relicSlot = layoutAfterWin(true, false).second;
    const Layout none = layoutAfterWin(true, true).second;
    ASSERT_GT(row, 0);
    EXPECT_EQ(relicSlot.height, mapSlot.height);
    EXPECT_EQ(relicSlot.tip, mapSlot.tip);
    EXPECT_EQ(none.height, mapSlot.height - row);
    EXPECT_EQ(none.shield, mapSlot.shield - row / 2);
    EXPECT_EQ(none.tip, mapSlot.tip + row / 2);
    EXPECT_EQ(none.buttons, mapSlot.buttons + row / 2);
}

TEST_F(EndScreens, TheTipTellsHowToEarnTheNextStarThenOffersSurvival) {
    struct Case {
        int stars;
        bool allowSurvival, seenStarTips, seenDiamond, survivalOpen;
        Tip expected;
    };
    const Case cases[] = {
        {3, true, true, false, true, Tip::Star3},       // before the first diamond: every time
        {3, true, true, true, true, Tip::Survival},     // three stars never tips again
        {0, true, true, true, true, Tip::Survival},     // a defeat, tips seen
        {0, true, false, true, true, Tip::Star1},       // a defeat, the star tip once
        {1, true, false, true, false, Tip::Star2},      // one star: how to earn the second
        {2, false, true, true, true, Tip::Diamonds},    // first win of a chapter's last level
        {-1, false, false, false, true, Tip::Diamonds}  // survival: never a star tip nor survival
    };
    for (const Case& c : cases) {
        auto& save = *Utils::playerSave;
        save.SeenStar1Tip = save.SeenStar2Tip = save.SeenStar3Tip = c.seenStarTips;
        save.SeenDiamond = c.seenDiamond;
        save.Unlocked_Survival = c.survivalOpen;
        EXPECT_EQ(Mox::GameOverTip::GetNextTipType(c.stars, c.allowSurvival), c.expected)
            << c.stars << " stars, survival tip " << c.allowSurvival;
    }
}

TEST_F(EndScreens, AWatchedEndOfLevelVideoPaysItsDiamonds) {
    OpenLevel(1);
    Win();
    Seconds(2);
    auto& data = *Utils::playerData;
    const int before = data.Diamonds;
    Utils::gameState->OfferingVideoAd = true;
    Mox::AdManager::RewardedVideoFinished_EndOfLevel.emit();
    EXPECT_EQ(data.Diamonds, before + 50);
    EXPECT_EQ(data.VideoAdsWatched, 1);
    EXPECT_FALSE(Utils::gameState->OfferingVideoAd);
}

TEST_F(EndScreens, TheLastLevelIsSavedAsItIsWonAndItsVictoryFollowsTheCredits) {
    // A first win and a later one: only a later win offers the replay and the survival tip.
    for (int starsBefore : {0, 2}) {
        SCOPED_TRACE(starsBefore);
        Record(60).Stars = starsBefore;
        Record(60).Attempts_Success = 0;
        Mox::GameParts& parts = OpenLevel(60);
        Win();
        // Closing the game during the credits loses nothing.
        EXPECT_EQ(Record(60).Stars, 3);
        EXPECT_EQ(Record(60).Attempts_Success, 1);
        Seconds(2.6);
        ASSERT_NE(parts.gameCompleteScreen, nullptr);
        Mox::GameCompleteScript& credits = *parts.gameCompleteScreen;
        int starts = 0, skips = 0, ends = 0;
        credits.StartingScroll.connect([&](bool skipped) { ++starts, skips += skipped; });
        credits.Finished.connect([&] { ++ends; });
        Seconds(2);
        EXPECT_FALSE(parts.victoryScreen->IsActive());

        // The back key first offers the skip, then takes it.
        engine::Input::QueueBack();
        Frames(2);
        EXPECT_TRUE(credits.ContinueShowing());
        EXPECT_EQ(ends, 0);
        engine::Input::QueueBack();
        Frames(2);
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(skips, 1);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(credits.Object().ActiveSelf());
        EXPECT_TRUE(parts.victoryScreen->IsActive());
        EXPECT_EQ(parts.victoryScreen->ReplayButton->ActiveSelf(), starsBefore > 0);
        EXPECT_EQ(Record(60).Attempts_Success, 1);
    }
}

TEST_F(EndScreens, TheSkipOfferedDuringTheFadeStandsAboveTheItemBarStillShowing) {
    Mox::GameParts& parts = OpenLevel(60);
    Win();
    Seconds(3.5);  // the fade to black under way, the bar still up
    Mox::GameCompleteScript& credits = *parts.gameCompleteScreen;
    engine::Input::QueueBack();
    Frames(2);
    ASSERT_TRUE(credits.ContinueShowing());
    ASSERT_FALSE(credits.Scrolling());
    // Both are pinned to the foot of one screen: their heights above it compare directly.
    const auto aboveFoot = [](const engine::SceneObject& object, float y) {
        const auto* pin = object.GetComponent<engine::ScreenAnchor>();
        const engine::Camera* view = pin ? pin->ViewCamera : nullptr;
        return view ? y - (view->Object().Position().y - view->HalfExtents().y) : y;
    };
    const engine::SceneObject& itemBar = *world.Find("ItemBar");
    ASSERT_TRUE(itemBar.ActiveInHierarchy());
    const auto& items = *itemBar.GetComponent<Mox::ItemBarScript>();
    const float barTop =
        aboveFoot(itemBar, world.Find("ItemBarOrigin")->Position().y + items.showPosition.y +
                               items.Background->GetComponent<engine::SpriteRenderer>()->Size.y / 2);
    const engine::SceneObject& button = credits.ContinueButton->Object();
    const float buttonFoot =
        aboveFoot(button, button.Position().y - button.GetComponent<engine::SpriteRenderer>()->Size.y / 2);
    EXPECT_GT(buttonFoot, barTop);
}

TEST_F(EndScreens, TheCreditsRunTheirCourseToTheContinueButton) {
    Mox::GameParts& parts = OpenLevel(60);
    Win();
    Seconds(2.6);
    Mox::GameCompleteScript& credits = *parts.gameCompleteScreen;
    int starts = 0, ends = 0;
    credits.StartingScroll.connect([&](bool skipped) { starts += skipped ? 100 : 1; });
    credits.Finished.connect([&] { ++ends; });
    Seconds(15.5);  // to black, both lines and the pause before the credits
    EXPECT_EQ(starts, 1) << "the scroll has started, not skipped";
    EXPECT_TRUE(credits.Scrolling());
    Seconds(40);
    EXPECT_TRUE(credits.ContinueShowing());
    EXPECT_EQ(ends, 0) << "the sequence waits for the player";
    credits.ContinueButton->Clicked.emit(*credits.ContinueButton);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(EndScreens, TheSurvivalScoreCountsUpAndMarksOnlyABetterOne) {
    struct Case {
        double score;
        int best;
        const char* caption;  // the term it shows; tests load no translations
    };
    for (Case c :
         {Case{150, 100, "Label/New_Record"}, Case{150, 150, "Label/Score"}, Case{0.4, 0, "Label/Score"}}) {
        SCOPED_TRACE(c.score);
        Utils::playerData->SurvivalHighestScore = c.best;
        Mox::GameParts& parts = OpenLevel(-1);
        Level().SurvivalScore = c.score;
        Win();
        Seconds(1.05);
        Mox::SurvivalScreen& survival = *parts.survivalScreen;
        ASSERT_TRUE(survival.IsActive());
        EXPECT_EQ(survival.Wave->Text(), "0/20");
        Seconds(1.5);  // the pause and a quarter of the count
        const std::string midway = survival.Score->Text();
        Seconds(2);
        const std::string final = survival.Score->Text();
        EXPECT_EQ(final, c.score >= 1 ? "150" : "0");
        if (c.score >= 1) {
            EXPECT_NE(midway, final) << "still counting after 1.5 s";
        }
        EXPECT_EQ(survival.ScoreLabel->Text(), c.caption);
    }
}

TEST_F(EndScreens, WhatIsDugUpFloatsUpAndTheDugDirtBurstsBothGoBackToThePool) {
    // Won once before and its gold seen, so no lesson or first find stops the battle.
    Record(1).Stars = 1;
    Utils::playerSave->SeenGold = true;
    OpenLevel(1);
    Seconds(4);     // past the opening flight
    Dig("SSESSE");  // the last dig breaks into gold
    Mox::TextEffectScript* shown = nullptr;
    for (engine::SceneObject* object : world.Find("TextEffectParent")->Children())
        if (object->ActiveInHierarchy()) shown = object->GetComponent<Mox::TextEffectScript>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->EffectText->Text().substr(0, 1), "+");
    EXPECT_TRUE(shown->EffectSprite->Object().ActiveSelf());
    int bursts = 0;
    for (engine::SceneObject* object : world.Find("DigEffectParent")->Children())
        bursts += object->ActiveSelf();
    EXPECT_GT(bursts, 0);
    Seconds(4);
    EXPECT_FALSE(shown->Object().ActiveSelf()) << "faded and free for the next";
    for (engine::SceneObject* object : world.Find("DigEffectParent")->Children())
        EXPECT_FALSE(object->ActiveSelf()) << object->Name() << " played out";
}

/// A rectangle in world units, from an object's own corners.
struct Rect {
    glm::vec2 min, max;
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    bool Inside(const Rect& o) const {
        return min.x >= o.min.x && min.y >= o.min.y && max.x <= o.max.x && max.y <= o.max.y;
    }
};

Rect InWorld(const engine::SceneObject& object, glm::vec2 lo, glm::vec2 hi) {
    const auto& t = object.WorldTransform();
    const glm::vec2 a = t.Apply(lo), b = t.Apply(hi);
    return {glm::min(a, b), glm::max(a, b)};
}

Rect TextRect(engine::TextLabel& label) {
    glm::vec2 lo, hi;
    label.Bounds(lo, hi);
    return InWorld(label.Object(), lo, hi);
}

// The diamonds badge beside the shield: its count sits on the badge's dark plate, and its
// caption keeps to the window's paper, off the wooden frame, in every language. The three end
// windows make their badges alike; the victory's stands for them.
TEST_F(EndScreens, TheDiamondsBadgeKeepsItsCountOnItsPlateAndItsCaptionOnThePaper) {
    const std::string root = test::GameText::Folder();
    if (root.empty()) GTEST_SKIP() << "VELLMOOR_CONTENT is not set";
    const test::GameText text(root);
    ASSERT_TRUE(text.Ready()) << text.Error();

    Mox::GameParts& parts = OpenLevel(1);
    Utils::gameState->DiamondsMined = 1234;
    Win();
    Seconds(9);  // the window and the badge grown to their full size
    engine::SceneObject& window = *parts.victoryScreen->Object().FindDeep("Window");
    const glm::vec2 half = window.GetComponent<engine::SpriteRenderer>()->Size / 2.0f;
    constexpr float Frame = 22;  // the window's wooden frame, from its edge to the paper
    const Rect paper = InWorld(window, -half + Frame, half - Frame);
    Mox::GameOverDiamonds& badge = *parts.victoryScreen->GameOverDiamonds;
    const Rect plate = InWorld(*badge.Grow2, {-56, -26}, {56, 6});  // the plate's dark bar
    for (const std::string_view code : test::Catalogues) {
        ASSERT_TRUE(engine::Localization::SetLanguage(code)) << code;
        Frames(1);
        EXPECT_TRUE(TextRect(*badge.DiamondsLabel).Inside(plate)) << code << ": the count leaves its plate";
        engine::TextLabel& caption = *badge.DiamondsCollectedLabel;
        EXPECT_FALSE(caption.LastFit().overflows) << code << ": " << caption.Text();
        EXPECT_TRUE(TextRect(caption).Inside(paper))
            << code << ": " << caption.Text() << " runs onto the frame";
    }
}

// The survival result's caption stands clear above its large score in every language: the
// record's words, in gold like the figures, read as part of the number when they touch it.
TEST_F(EndScreens, TheSurvivalRecordCaptionKeepsClearOfTheScoreInEveryLanguage) {
    const std::string root = test::GameText::Folder();
    if (root.empty()) GTEST_SKIP() << "VELLMOOR_CONTENT is not set";
    const test::GameText text(root);
    ASSERT_TRUE(text.Ready()) << text.Error();

    Utils::playerData->SurvivalHighestScore = 100;
    Mox::GameParts& parts = OpenLevel(-1);
    Level().SurvivalScore = 48210;
    Win();
    Seconds(6);  // the window grown and the score counted up
    Mox::SurvivalScreen& survival = *parts.survivalScreen;
    for (const std::string_view code : test::Catalogues) {
        ASSERT_TRUE(engine::Localization::SetLanguage(code)) << code;
        Frames(1);
        const Rect caption = TextRect(*survival.ScoreLabel), score = TextRect(*survival.Score);
        EXPECT_GE(caption.min.y - score.max.y, 2.0f) << code << ": " << survival.ScoreLabel->Text();
    }
}

// Last in the file: it leaves the English texts loaded, where the tests above read terms. The
// window's two buttons are checked here too, as their captions are laid out in each language.
TEST_F(EndScreens, TheTipsHeadingMessageAndButtonStandApartInTheirBoxInEveryLanguage) {
    const std::string root = test::GameText::Folder();
    if (root.empty()) GTEST_SKIP() << "VELLMOOR_CONTENT is not set";
    const test::GameText text(root);
    ASSERT_TRUE(text.Ready()) << text.Error();

    // On the common screen and on a small one, whose coarser pixels measure words a shade wider.
    for (glm::ivec2 screen : {glm::ivec2{600, 960}, glm::ivec2{480, 800}}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        engine::Screen::Set(screen.x, screen.y);
        Utils::SetScreenSizeAndRatio(static_cast<float>(screen.x), static_cast<float>(screen.y));
        Mox::GameParts& parts = OpenLevel(1);
        Win();
        Seconds(4);  // the window grown to its full size
        // The tips that are only a message, and those that offer a button under a shorter one.
        const char* messages[] = {"GameOverTip/Star1", "GameOverTip/Star2", "GameOverTip/Star3",
                                  "GameOverTip/Diamonds"};
        const std::pair<const char*, const char*> offers[] = {
            {"GameOverTip/Survival", "GameOverTip/Survival_Button"},
            {"GameOverTip/VideoAd", "GameOverTip/VideoAd_Button"},
            {"GameOverTip/VideoAd_50", "GameOverTip/VideoAd_Button"}};
        // All three windows share one tip box: the victory's stands for them.
        Mox::GameOverTip& tip = *parts.victoryScreen->GameOverTip;
        engine::SceneObject& box = *tip.Object().Find("TipPanel");
        const glm::vec2 boxSize = box.GetComponent<engine::SpriteRenderer>()->Size;
        constexpr float Frame = 8;  // the box's rim
        const Rect inside = InWorld(box, -boxSize / 2.0f + Frame, boxSize / 2.0f - Frame);
        auto& heading = *tip.Object().Find("TipTitle")->GetComponent<engine::TextLabel>();
        const auto& button = *tip.TipButton->GetComponent<engine::BoxCollider>();
        const Rect buttonRect = InWorld(*tip.TipButton, -button.Size / 2.0f, button.Size / 2.0f);
        EXPECT_TRUE(buttonRect.Inside(inside));

        // The window's two buttons side by side, whose captions keep one size.
        auto caption = [&](const char* button) -> engine::TextLabel& {
            return *parts.victoryScreen->Object()
                        .FindDeep(button)
                        ->Find("Caption")
                        ->GetComponent<engine::TextLabel>();
        };
        engine::TextLabel& home = caption("VS_MainMenu");
        engine::TextLabel& again = caption("VS_Restart");
        // The defeat's and survival's retry, laid out on their own in their hidden windows.
        auto hiddenCaption = [&](engine::SceneObject& screen, const char* button) -> engine::TextLabel& {
            return *screen.FindDeep(button)->Find("Caption")->GetComponent<engine::TextLabel>();
        };
        engine::TextLabel* retries[] = {&hiddenCaption(parts.defeatScreen->Object(), "DS_Restart"),
                                        &hiddenCaption(parts.survivalScreen->Object(), "SS_Restart")};

        for (const std::string_view code : test::Catalogues) {
            ASSERT_TRUE(engine::Localization::SetLanguage(code)) << code;
            Frames(1);
            EXPECT_EQ(home.LastFit().fontSize, again.LastFit().fontSize)
                << code << ": \"" << home.Text() << "\" and \"" << again.Text() << "\" at two sizes";
            EXPECT_FALSE(home.LastFit().overflows || again.LastFit().overflows) << code;
            // A long caption takes two lines rather than shrink far below a short one's size.
            for (engine::TextLabel* label : {&home, &again, retries[0], retries[1]}) {
                EXPECT_GE(label->LastFit().fontSize, 280) << code << ": \"" << label->Text() << "\"";
                EXPECT_FALSE(label->LastFit().overflows) << code << ": \"" << label->Text() << "\"";
            }
            // Playing the level again, after a win or a loss, is a short word on the green button:
            // a caption broken over two lines reads as two buttons' worth of text beside "Menu".
            for (engine::TextLabel* label : {&again, retries[0], retries[1]})
                EXPECT_EQ(label->LineTexts().size(), 1u) << code << ": \"" << label->Text() << "\"";
            heading.SetTerm("Label/Tip");
            const Rect title = TextRect(heading);
            EXPECT_TRUE(title.Inside(inside)) << code << ": the heading leaves its box";
            for (const char* term : messages) {
                tip.TipBody->SetTerm(term);
                const Rect body = TextRect(*tip.TipBody);
                EXPECT_FALSE(body.Overlaps(title)) << code << " " << term << ": " << tip.TipBody->Text();
                EXPECT_TRUE(body.Inside(inside)) << code << " " << term;
            }
            for (auto [term, caption] : offers) {
                tip.TipAdBody->SetTerm(term);
                tip.TipButtonLabel->SetTerm(caption);
                const Rect body = TextRect(*tip.TipAdBody);
                EXPECT_FALSE(body.Overlaps(title)) << code << " " << term << ": " << tip.TipAdBody->Text();
                EXPECT_FALSE(body.Overlaps(buttonRect))
                    << code << " " << term << ": " << tip.TipAdBody->Text();
                // Squeezed between the heading and the button, the offer still reads at the size of
                // the tips beside it, not a step smaller.
                EXPECT_GE(tip.TipAdBody->LastFit().fontSize, 210)
                    << code << " " << term << ": " << tip.TipAdBody->Text();
                EXPECT_FALSE(tip.TipButtonLabel->LastFit().overflows) << code << " " << caption;
                // The button is small: its caption may give up a sixth of its full size, no more.
                EXPECT_GE(tip.TipButtonLabel->LastFit().fontSize, 210)
                    << code << " " << caption << ": \"" << tip.TipButtonLabel->Text() << "\"";
            }
        }
    }
    engine::Screen::Set(600, 960);
    Utils::SetScreenSizeAndRatio(600, 960);
    engine::Localization::SetLanguage("en-us");
}

}  // namespace
}  // namespace battle_test
