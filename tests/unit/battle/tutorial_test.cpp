// The in-level tutorial on the real battle scene with its real parts: what each level opens with,
// the lesson's gifts, and how its screens hold and release the battle.

#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/building/build_menu.h"
#include "battle/camera/mouse_rts.h"
#include "battle/game_parts.h"
#include "battle/hud/action_shield.h"
#include "battle/towers/tower_script.h"
#include "battle/tutorial/level_tutorial.h"
#include "battle/tutorial/tutorial_popup.h"
#include "battle/tutorial/tutorial_screen.h"
#include "core/utils_persistent.h"
#include "core/utils_screen.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/screen.h"
#include "engine/screen_anchor.h"
#include "engine/sprite_renderer.h"
#include "engine/sprites.h"
#include "engine/text_label.h"
#include "shell/services/game_audio_manager.h"
#include "unit/battle/battle_fixture.h"
#include "unit/game_text.h"
#include "unit/sprite_cover.h"

namespace battle_test {
namespace {

using Mox::TutorialScreen;
namespace Utils = Mox::Common::Utils;

class TutorialTest : public BattleTest {
  protected:
    /// Opens the level with the scene's own parts, so that the tutorial answers.
    Mox::Game& OpenReal(int level) {
        Utils::ActiveLevelNumber = level;
        world.LoadScene("GameScene");
        world.ApplySceneChanges();
        game = world.Find("Game")->GetComponent<Mox::Game>();
        Frames(1);
        popup = game->Object().GetComponent<Mox::LevelTutorial>()->popup;
        return *game;
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 30) + 1); }
    Mox::LevelTutorial& Lessons() { return *game->Object().GetComponent<Mox::LevelTutorial>(); }
    /// Opens every lesson screen of the given kinds in every language, one at a time on a level
    /// past its opening flight, and hands each to `check` with the language and the screen's object.
    template <class Check>
    void EveryScreenInEveryLanguage(std::initializer_list<Mox::TutorialKind> kinds, Check check) {
        const test::GameText text(test::GameText::Folder());
        ASSERT_TRUE(text.Ready()) << text.Error();
        OpenReal(17);
        Frames(120);  // past the opening flight
        for (const std::string_view code : test::Catalogues) {
            ASSERT_TRUE(engine::Localization::SetLanguage(code)) << code;
            for (const Mox::TutorialScreenInfo& info : Mox::TutorialScreens()) {
                if (info.screen == TutorialScreen::None ||
                    std::find(kinds.begin(), kinds.end(), info.kind) == kinds.end())
                    continue;
                popup->ShowScreen(info.screen);
                Frames(1);
                const engine::SceneObject* screen = nullptr;
                for (engine::SceneObject* root : game->Object().GetScene().Roots())
                    if ((screen = root->FindDeep(info.name))) break;
                ASSERT_NE(screen, nullptr) << info.name;
                check(code, info, *screen);
                popup->Close();
                Seconds(0.5f);
            }
        }
        engine::Localization::SetLanguage("en-us");
    }
    Mox::TutorialPopup* popup = nullptr;
};

/// The item bar as the free-item lesson sees it.
struct FreeItemsRecorder : Mox::BattleParts {
    void MakeNothingFree() override { offers.push_back("none"); }
    void MakeItemFree(Utils::ItemType item) override {
        offers.push_back(item == Utils::ItemType::Missile  ? "missile"
                         : item == Utils::ItemType::Freeze ? "freeze"
                                                           : "fireball");
    }
    std::vector<std::string> offers;
};

TEST_F(TutorialTest, EachLevelOpensWithItsScreenAndUnlocksOnce) {
    struct Case {
        int level;
        const char* screen;
        bool Mox::Common::PlayerSave::*unlock;
    };
    using P = Mox::Common::PlayerSave;
    const Case cases[] = {
        {1, "Level_01_Startup", nullptr},
        {2, "Level_02_Startup1", &P::Unlocked_Lightning},
        {3, "Level_03_Startup", &P::Unlocked_RangeSupport},
        {5, "Level_05_Startup", &P::Unlocked_FreezeMine},
        {13, "Level_13_Startup", &P::Unlocked_StickyMine},
        {16, "Level_16_Elemental_Ice", nullptr},
        {17, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        OpenReal(c.level);
        EXPECT_EQ(game->startupScreen, c.screen);
        if (c.unlock) {
            EXPECT_TRUE(Utils::playerSave.get()->*c.unlock);
        }
    }
    // A level won once plays without its lessons.
    Utils::playerSave->LevelData[1].Stars = 2;
    OpenReal(1);
    EXPECT_EQ(game->startupScreen, "");
}

TEST_F(TutorialTest, TheSupportLessonGivesItsCrystalOnlyTheFirstTime) {
    OpenReal(3);
    EXPECT_TRUE(Utils::playerSave->Unlocked_Crystal);
    const int first = Level().Crystal();
    EXPECT_GE(first, 100);
    // Played again without a win: the lesson runs again, the gift is not added a second time.
    OpenReal(3);
    EXPECT_EQ(Level().Crystal(), first);
    EXPECT_EQ(game->startupScreen, "Level_03_Startup");
}

TEST_F(TutorialTest, TheTrapLessonMakesUpTheCrystalOfItsTrap) {
    OpenReal(5);
    Level().SetCrystal(0);
    popup->ShowScreen(TutorialScreen::Level_05_Startup);
    game->Parts->CloseTutorialScreen();
    EXPECT_TRUE(Level().tutorial05_BuildTrap);
    EXPECT_GE(Level().Crystal(), 40);
    EXPECT_EQ(game->ActiveEndTile, game->GetTile(2, 2));
}

TEST_F(TutorialTest, TheFifthLevelOffersOneFreeItemAtATimeAsTheTunnelGoesDown) {
    OpenReal(5);
    FreeItemsRecorder bar;
    Lessons().parts = &bar;
    Lessons().HandleDigTutorial(1, 10, false);
    EXPECT_TRUE(bar.offers.empty()) << "only digs south count";
    Lessons().HandleDigTutorial(1, 10, true);
    Seconds(2.2f);
    EXPECT_EQ(popup->CurrentTutorialScreen, TutorialScreen::Level_05_FreeMissile);
    // The next row withdraws the missile at once, used or not, and offers the freeze a moment later.
    Lessons().HandleDigTutorial(1, 11, true);
    EXPECT_EQ(bar.offers, (std::vector<std::string>{"none", "missile", "none"}));
    Seconds(2.2f);
    // The fireball waits for the wave to come up: 25 s of the level's time, at its 1.5 x speed.
    Lessons().HandleDigTutorial(1, 12, true);
    Seconds(16);
    EXPECT_EQ(bar.offers.back(), "none");
    Seconds(1);
    EXPECT_EQ(bar.offers,
              (std::vector<std::string>{"none", "missile", "none", "freeze", "none", "fireball"}));
    EXPECT_EQ(popup->CurrentTutorialScreen, TutorialScreen::Level_05_FreeFireball);
}

TEST_F(TutorialTest, TheSecondLevelShowsTheSpeedButtonOnceAtRowFive) {
    OpenReal(2);
    Lessons().HandleDigTutorial(3, 4, true);
    EXPECT_FALSE(popup->IsShowing());
    Lessons().HandleDigTutorial(3, 5, true);
    EXPECT_EQ(popup->CurrentTutorialScreen, TutorialScreen::Level_02_GameSpeed);
    EXPECT_FALSE(Level().tutorial02_ShowGameSpeed);
    // Taking the hint puts it away; the speed button leaves any other note where it is.
    Seconds(0.4f);
    game->ButtonClick(*world.Find("GameMenu_SpeedButton"));
    EXPECT_TRUE(Level().speedMode);
    EXPECT_EQ(popup->CurrentTutorialScreen, TutorialScreen::None);
    popup->ShowScreen(TutorialScreen::Level_02_TowerCanUpgrade);
    game->ButtonClick(*world.Find("GameMenu_SpeedButton"));
    game->ButtonClick(*world.Find("GameMenu_SpeedButton"));
    EXPECT_EQ(popup->CurrentTutorialScreen, TutorialScreen::Level_02_TowerCanUpgrade);
    // A player already in speed mode needs no hint, and the step is over either way.
    OpenReal(2);
    Level().speedMode = true;
    Lessons().HandleDigTutorial(3, 5, true);
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_FALSE(Level().tutorial02_ShowGameSpeed);
}

TEST_F(TutorialTest, NotesThatComeUpWhileTheBattleRunsRingTheNotification) {
    OpenReal(2);
    Frames(120);
    auto* audio = Utils::gameAudioManager;
    ASSERT_NE(audio, nullptr);
    const struct {
        TutorialScreen screen;
        const char* sound;
    } cases[] = {
        {TutorialScreen::Level_02_TowerCanUpgrade, "SE_Notification"},
        {TutorialScreen::Level_01_AffordTower, "SE_Notification"},
        {TutorialScreen::Level_05_FreeMissile, "SE_Notification"},
        // A lesson's own note answers the player's tap and only opens like any window.
        {TutorialScreen::Level_01_IceTower, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Mox::Info(c.screen).name);
        popup->ShowScreen(c.screen);
        const engine::AudioSource* last = audio->LastPlayed();
        ASSERT_NE(last, nullptr);
        if (c.sound)
            EXPECT_EQ(last->Clip()->Name(), c.sound);
        else
            EXPECT_NE(last->Clip()->Name(), "SE_Notification");
        popup->Close();
        Seconds(0.5f);
    }
}

TEST_F(TutorialTest, TheFirstTowerReadyToUpgradeStartsTheUpgradeLesson) {
    OpenReal(2);
    Frames(120);  // past the opening flight, which lets no ring button through
    Level().SetGold(5000);
    Mox::GroundTileScript& first = Tile(1, 1);
    Mox::GroundTileScript& second = Tile(3, 1);
    for (Mox::GroundTileScript* tile : {&first, &second}) {
        game->SelectTile(*tile);
        game->BuyTower(Utils::TowerType::IceBolt);
        game->BuyTower(Utils::TowerType::IceBolt);
        ASSERT_NE(tile->CurrentTower, nullptr);
    }
    first.CurrentTower->GiveBonusXP(1000);
    EXPECT_TRUE(Level().tutorial02_UpgradeATower);
    EXPECT_EQ(Level().tutorial02_UpgradeATowerPosition, first.Object().Position());
    EXPECT_EQ(popup->CurrentTutorialScreen, TutorialScreen::Level_02_TowerCanUpgrade);
    ASSERT_TRUE(game->TutorialArrow->ActiveSelf());
    // A second tower ready later finds the lesson under way.
    Level().tutorial02_UpgradeATowerPosition = {};
    second.CurrentTower->GiveBonusXP(1000);
    EXPECT_EQ(Level().tutorial02_UpgradeATowerPosition, glm::vec3{});
}

TEST_F(TutorialTest, TheArrowMovesIntoTheRingWithItsWordAndBackToTheTileWithout) {
    OpenReal(1);
    Frames(120);
    popup->Close();  // the opening dialog holds the battle, and the bounce with it
    Level().tutorial01_BuildIceTower = true;
    engine::SceneObject& arrow = *game->TutorialArrow;
    engine::SceneObject& sprite = *arrow.Find("ArrowSprite");
    auto* word = arrow.GetComponentInChildren<engine::TextLabel>(true);
    ASSERT_NE(word, nullptr);
    Mox::GroundTileScript& tile = Tile(2, 2);
    const glm::vec3 at = tile.Object().Position();

    game->DeselectTiles();
    Frames(5);  // the arrow bounces meanwhile
    ASSERT_NE(sprite.LocalPosition(), glm::vec3{});
    game->SelectTile(tile);
    EXPECT_FLOAT_EQ(arrow.Position().x, at.x - 139);
    EXPECT_FLOAT_EQ(arrow.Position().y, at.y + 108);
    EXPECT_EQ(sprite.LocalPosition(), glm::vec3(-28, 28, 0));  // its swing starts over
    EXPECT_TRUE(word->Object().ActiveSelf());
    EXPECT_EQ(word->Term(), "Tutorial/Arrow_TapToSelectTower");
    // Through its swing the arrow's picture keeps clear of the ice button it points at and of the
    // fire button beside it.
    for (const char* name : {"IceButton", "FireButton"}) {
        const engine::SceneObject* button = world.Find(name);
        ASSERT_NE(button, nullptr) << name;
        float nearest = 1e9f;
        for (int frame = 0; frame < 20; ++frame) {
            Frames(1);
            const glm::vec3 d = sprite.Position() - button->Position();
            nearest = std::min(nearest, std::hypot(d.x, d.y));
        }
        // A ring button's radius and half the arrow's picture.
        EXPECT_GT(nearest, 28 + 30) << name;
        // The word, level with the arrow's tail, keeps off the buttons too.
        glm::vec2 lo, hi;
        word->Bounds(lo, hi);
        const auto& t = word->Object().WorldTransform();
        const glm::vec2 a = t.Apply(lo), b = t.Apply(hi), centre = button->Position();
        const glm::vec2 closest = glm::clamp(centre, glm::min(a, b), glm::max(a, b));
        EXPECT_GT(glm::length(centre - closest), 28.0f) << name << ": under the word";
    }
    game->SelectTile(tile);

    game->DeselectTiles();
    EXPECT_FLOAT_EQ(arrow.Position().x, at.x + 20);
    EXPECT_FLOAT_EQ(arrow.Position().y, at.y + 10);
    EXPECT_FALSE(word->Object().ActiveSelf());
}

TEST_F(TutorialTest, ALongerWordBesideTheArrowWrapsAwayFromTheButtonBelowIt) {
    const test::GameText text(test::GameText::Folder());
    ASSERT_TRUE(text.Ready()) << text.Error();
    OpenReal(1);
    Frames(120);
    popup->Close();
    // The fire lesson: the arrow comes to the button from the upper right, its word stands to its
    // left, and the button lies below the word.
    Level().tutorial01_BuildFireTower = true;
    game->SelectTile(Tile(2, 4));
    Seconds(1);  // the ring has grown to its full size
    auto* word = game->TutorialArrow->GetComponentInChildren<engine::TextLabel>(true);
    ASSERT_NE(word, nullptr);
    ASSERT_TRUE(word->Object().ActiveInHierarchy());
    auto lowerEdge = [&] {
        glm::vec2 lo, hi;
        word->Bounds(lo, hi);
        return word->Object().WorldTransform().Apply(lo).y;
    };
    ASSERT_TRUE(engine::Localization::SetLanguage("en-us"));
    word->SetTerm("Tutorial/Arrow_TapToSelectTower");
    const float oneLine = lowerEdge();
    ASSERT_EQ(word->LineTexts().size(), 1u);
    // German, French, Russian and others need two lines for one of the words; the second one
    // must go up, not down onto the button.
    for (const std::string_view code : test::Catalogues) {
        ASSERT_TRUE(engine::Localization::SetLanguage(code)) << code;
        for (const char* term : {"Tutorial/Arrow_TapToSelectTower", "Tutorial/Arrow_TapAgainToBuild"}) {
            word->SetTerm(term);
            EXPECT_GE(lowerEdge(), oneLine - 1)
                << code << " " << term << ": " << word->LineTexts().size() << " lines";
        }
    }
    engine::Localization::SetLanguage("en-us");
}

TEST_F(TutorialTest, TheArrowsWordCoversNoButtonOfTheRing) {
    constexpr float TowerHalfWidth = 45;  // a built tower's picture, frame included
    const test::GameText text(test::GameText::Folder());
    ASSERT_TRUE(text.Ready()) << text.Error();
    OpenReal(1);
    Frames(120);
    popup->Close();
    // The ice lesson's arrow comes from the upper left, the fire lesson's from the upper right,
    // with the ice tower the lesson had built standing above the word.
    struct Case {
        bool Mox::Common::GameState::*step;
        int column, row;
    };
    const Case cases[] = {{&Mox::Common::GameState::tutorial01_BuildIceTower, 2, 2},
                          {&Mox::Common::GameState::tutorial01_BuildFireTower, 2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        game->DeselectTiles();
        Level().*c.step = true;
        game->SelectTile(Tile(c.column, c.row));
        Seconds(1);  // the ring has grown to its full size
        auto* word = game->TutorialArrow->GetComponentInChildren<engine::TextLabel>(true);
        ASSERT_NE(word, nullptr);
        ASSERT_TRUE(word->Object().ActiveInHierarchy());
        std::vector<const engine::CircleCollider*> ringButtons;
        auto collect = [&](auto& self, const engine::SceneObject& object) -> void {
            if (!object.ActiveInHierarchy()) return;
            if (auto* circle = object.GetComponent<engine::CircleCollider>()) ringButtons.push_back(circle);
            for (const engine::SceneObject* child : object.Children())
                self(self, *child);
        };
        collect(collect, game->buildMenu->Object());
        ASSERT_GE(ringButtons.size(), 8u);
        for (const std::string_view code : test::Catalogues) {
            ASSERT_TRUE(engine::Localization::SetLanguage(code)) << code;
            for (const char* term : {"Tutorial/Arrow_TapToSelectTower", "Tutorial/Arrow_TapAgainToBuild"}) {
                word->SetTerm(term);
                // Two lines at the size of the English, rather than one shrunk to two thirds.
                EXPECT_GE(word->LastFit().fontSize, 230) << code << " " << term;
                EXPECT_FALSE(word->LastFit().overflows) << code << " " << term;
                glm::vec2 lo, hi;
                word->Bounds(lo, hi);
                const auto& toWorld = word->Object().WorldTransform();
                const glm::vec2 a = toWorld.Apply(lo), b = toWorld.Apply(hi);
                const glm::vec2 low = glm::min(a, b), high = glm::max(a, b);
                for (const engine::CircleCollider* circle : ringButtons) {
                    const glm::vec2 centre = circle->WorldCentre();
                    const float gap = glm::distance(glm::clamp(centre, low, high), centre);
                    EXPECT_GT(gap, circle->WorldRadius())
                        << code << " " << term << " over " << circle->Object().Name();
                }
                if (Mox::TowerScript* tower = Tile(2, 2).CurrentTower) {
                    const glm::vec2 centre = tower->Object().Position();
                    EXPECT_GT(glm::distance(glm::clamp(centre, low, high), centre), TowerHalfWidth)
                        << code << " " << term << " over the ice tower";
                }
            }
        }
        if (c.step == &Mox::Common::GameState::tutorial01_BuildIceTower) {
            engine::Localization::SetLanguage("en-us");
            game->BuyTower(Utils::TowerType::IceBolt);
            game->BuyTower(Utils::TowerType::IceBolt);
            ASSERT_NE(Tile(2, 2).CurrentTower, nullptr);
        }
        Level().*c.step = false;
    }
    engine::Localization::SetLanguage("en-us");
}

TEST_F(TutorialTest, ADialogStopsTheBattleOnceGrownAndReleasesOnlyItsOwnStop) {
    OpenReal(17);
    popup->ShowScreen(TutorialScreen::Level_01_Gold, 0.5f);
    Seconds(0.6f);
    EXPECT_FALSE(Level().Paused) << "the delay runs before it grows";
    Seconds(0.3f);
    EXPECT_TRUE(Level().Paused);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    // Another dialog in its place grows although the battle stands, and keeps it stopped.
    popup->ShowScreen(TutorialScreen::NewEnemy);
    Seconds(0.3f);
    EXPECT_EQ(popup->Scale(), 1);
    EXPECT_TRUE(Level().Paused);
    // A hint replacing it gives the battle back at once.
    popup->ShowScreen(TutorialScreen::Level_01_AffordTower);
    EXPECT_FALSE(Level().Paused);
    EXPECT_EQ(engine::Time::TimeScale(), 1);

    // The pause screen holds the battle: neither a hint, nor a close, nor the back key release it.
    Level().Paused = true;
    engine::Time::SetTimeScale(0);
    popup->ShowScreen(TutorialScreen::Level_01_Digging);
    EXPECT_FALSE(game->Parts->HandleBackButton()) << "the back key belongs to the pause screen";
    popup->Close();
    EXPECT_TRUE(Level().Paused);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
}

// A wave announced as a lesson's window opens (the map's, found on a row that starts a wave)
// waits off screen behind it and sweeps in once it has gone; a note leaves the banner running.
TEST_F(TutorialTest, AWaveBannerWaitsForTheLessonsWindowToClose) {
    OpenReal(17);
    Mox::ActionShield& banner = *game->ActionShield_Wave;
    const auto plateX = [&] { return banner.WaveTranform->LocalPosition().x; };
    popup->ShowScreen(TutorialScreen::Level_01_Map);
    banner.SetupReadyForPlay("Label/Wave_Final", true);
    banner.Play(false);
    const float offScreen = plateX();
    Seconds(1.5f);
    EXPECT_EQ(plateX(), offScreen) << "it would slide by unseen under the window";
    popup->Close();
    Seconds(0.5f);
    EXPECT_GT(plateX(), offScreen);

    popup->ShowScreen(TutorialScreen::Level_01_AffordTower);
    const float before = plateX();
    Seconds(0.2f);
    EXPECT_NE(plateX(), before) << "a note stops nothing";
}

TEST_F(TutorialTest, TheBackKeyInThePauseScreenResumesAndLeavesTheHint) {
    OpenReal(1);
    Seconds(3);  // past the opening flight
    game->Parts->CloseTutorialScreen();
    ASSERT_EQ(popup->CurrentTutorialScreen, TutorialScreen::Level_01_Digging);
    game->Parts->Pause();
    ASSERT_TRUE(game->Parts->PauseScreenOpen());
    engine::Input::QueueBack();
    Frames(1);
    EXPECT_FALSE(game->Parts->PauseScreenOpen());
    EXPECT_FALSE(Level().Paused);
    EXPECT_EQ(popup->CurrentTutorialScreen, TutorialScreen::Level_01_Digging);
    // And a hint that closes while the pause screen is open leaves it holding the battle.
    game->Parts->Pause();
    popup->Close();
    EXPECT_TRUE(Level().Paused);
    EXPECT_TRUE(game->Parts->PauseScreenOpen());
}

// A note's words stay in its dark box at a readable size in every language: the gallery sees
// only the notes its pictures happen to reach.
TEST_F(TutorialTest, EveryNoteFitsItsWordsInEveryLanguage) {
    using Mox::TutorialKind;
    EveryScreenInEveryLanguage(
        {TutorialKind::FieldHint, TutorialKind::ResourceHint, TutorialKind::ItemHint},
        [](std::string_view code, const Mox::TutorialScreenInfo& info, const engine::SceneObject& note) {
            auto* words = note.Find("Text")->GetComponent<engine::TextLabel>();
            ASSERT_NE(words, nullptr) << info.name;
            EXPECT_FALSE(words->LastFit().overflows) << code << " " << info.name << ": " << words->Text();
            // A note of three lines is as easy to read as its neighbours of one or two: the
            // note grows to its words rather than the words shrinking into it.
            EXPECT_GE(words->LastFit().fontSize, words->FontSize * 9 / 10)
                << code << " " << info.name << ": " << words->Text();
        });
}

// The wave banner sweeps across the upper field while a note may stand there: the notes by the
// resource bar and over the top of the field keep above its bars in every language, however far
// their words make them grow.
TEST_F(TutorialTest, TheWaveBannerPassesBelowTheNotesAtTheTop) {
    using Mox::TutorialKind;
    // Heights from the centre of the view that shows each: the notes and the banner hang from
    // views of their own.
    const auto fromViewCentre = [](const engine::SceneObject& object, float y) {
        for (const engine::SceneObject* up = &object; up; up = up->Parent()) {
            if (up->GetComponent<engine::Camera>()) return y - up->Position().y;
            const auto* pin = up->GetComponent<engine::ScreenAnchor>();
            if (pin && pin->ViewCamera) return y - pin->ViewCamera->Object().Position().y;
        }
        return y;
    };
    const auto edge = [&](const engine::SceneObject& sprite, float side) {
        const float half = sprite.GetComponent<engine::SpriteRenderer>()->Size.y / 2 * sprite.LossyScale().y;
        return fromViewCentre(sprite, sprite.Position().y + side * half);
    };
    for (glm::ivec2 screen : {glm::ivec2{600, 960}, glm::ivec2{768, 1024}, glm::ivec2{1080, 2400}}) {
        engine::Screen::Set(screen.x, screen.y);
        Utils::SetScreenSizeAndRatio(static_cast<float>(screen.x), static_cast<float>(screen.y));
        EveryScreenInEveryLanguage(
            {TutorialKind::FieldHint, TutorialKind::ResourceHint},
            [&](std::string_view code, const Mox::TutorialScreenInfo& info, const engine::SceneObject& note) {
                if (info.kind == TutorialKind::FieldHint && note.Parent() != popup->FieldHintTop) return;
                const float barsTop = edge(*game->ActionShield_Wave->BarsTransform, 1);
                const float noteFoot = edge(*note.Find("Note"), -1);
                EXPECT_GE(noteFoot, barsTop + 4)
                    << code << " " << info.name << " on a screen " << screen.y << " high";
            });
    }
    engine::Screen::Set(600, 960);
    Utils::SetScreenSizeAndRatio(600, 960);
}

// A lesson window's words keep a margin from its picture above them and from its button below,
// however many lines they take in a language.
TEST_F(TutorialTest, EveryDialogsWordsStandClearOfItsPictureAndButton) {
    using Mox::TutorialKind;
    EveryScreenInEveryLanguage(
        {TutorialKind::Dialog, TutorialKind::LargeDialog},
        [](std::string_view code, const Mox::TutorialScreenInfo& info, const engine::SceneObject& screen) {
            const engine::SceneObject* picture = screen.Find("Picture");
            const engine::SceneObject* button = screen.Parent()->Find("TutorialCloseButton");
            auto* words = screen.Find("Text")->GetComponent<engine::TextLabel>();
            ASSERT_TRUE(picture && button && words) << info.name;
            glm::vec2 low, high;
            words->Bounds(low, high);
            const float y = words->Object().LocalPosition().y;
            const float pictureFoot =
                picture->LocalPosition().y - picture->GetComponent<engine::SpriteRenderer>()->Size.y / 2;
            const float buttonTop = button->LocalPosition().y + 42;
            EXPECT_GE(pictureFoot - (y + high.y), 8) << code << " " << info.name << ": " << words->Text();
            EXPECT_GE(y + low.y - buttonTop, 8) << code << " " << info.name << ": " << words->Text();
        });
}

// A lesson's title on its ribbon reads at close to the ribbon's own size in every language: a
// long translation shrunk to three quarters looks like a different, lesser heading.
TEST_F(TutorialTest, EveryLessonsTitleFitsItsRibbonInEveryLanguage) {
    using Mox::TutorialKind;
    EveryScreenInEveryLanguage(
        {TutorialKind::Dialog, TutorialKind::LargeDialog},
        [](std::string_view code, const Mox::TutorialScreenInfo& info, const engine::SceneObject& screen) {
            const engine::SceneObject* title = screen.FindDeep("TitleLabel");
            ASSERT_NE(title, nullptr) << info.name;
            auto& words = *title->GetComponent<engine::TextLabel>();
            EXPECT_FALSE(words.LastFit().overflows) << code << " " << info.name;
            EXPECT_GE(words.LastFit().fontSize, words.FontSize * 85 / 100)
                << code << " " << info.name << ": " << words.Text();
        });
}

// A lesson's picture shows a piece of the shaft as the level draws it: its tiles stay inside the
// picture's well, off the rim, and a dug tile, drawn open in its middle, lies on the tunnel's
// floor, or the tunnel reads as a hole in the picture.
TEST_F(TutorialTest, TheShaftInTheLessonsPicturesIsDrawnAsInTheLevel) {
    constexpr float Rim = 8;  // the dark panel's rim, in its own units
    const char* content = std::getenv("VELLMOOR_CONTENT");
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(engine::SpriteLibrary::Instance().Load(std::string(content) + "/atlas", "1x"));
    OpenReal(17);
    Frames(120);  // past the opening flight
    int tunnels = 0;
    for (const Mox::TutorialScreenInfo& info : Mox::TutorialScreens()) {
        if (info.kind != Mox::TutorialKind::Dialog && info.kind != Mox::TutorialKind::LargeDialog) continue;
        popup->ShowScreen(info.screen);
        Seconds(0.5f);  // fully grown
        const engine::SceneObject* screen = nullptr;
        for (engine::SceneObject* root : game->Object().GetScene().Roots())
            if ((screen = root->FindDeep(info.name))) break;
        ASSERT_NE(screen, nullptr) << info.name;
        const engine::SceneObject* picture = screen->FindDeep("Picture");
        ASSERT_NE(picture, nullptr) << info.name;
        const test::Box frame = test::Covered(*picture->GetComponent<engine::SpriteRenderer>());
        const glm::vec2 rim = Rim * glm::vec2(picture->LossyScale());
        std::vector<const engine::SceneObject*> floors;
        for (const engine::SceneObject* part : picture->Children())
            if (part->Name() == "TunnelFloor") floors.push_back(part);
        for (const engine::SceneObject* part : picture->Children()) {
            const auto* tile = part->GetComponent<engine::SpriteRenderer>();
            if (part->Name() != "Tile" || !tile) continue;
            const glm::vec3 at = part->LocalPosition();
            const test::Box covered = test::Covered(*tile);
            EXPECT_TRUE(covered.low.x >= frame.low.x + rim.x - 0.5f &&
                        covered.high.x <= frame.high.x - rim.x + 0.5f &&
                        covered.low.y >= frame.low.y + rim.y - 0.5f &&
                        covered.high.y <= frame.high.y - rim.y + 0.5f)
                << info.name << ": the tile at " << at.x << "," << at.y << " reaches over the rim";
            if (!tile->SpriteName().starts_with("Dirt_Tunnel-")) continue;
            ++tunnels;
            const bool floored =
                std::any_of(floors.begin(), floors.end(), [&](const engine::SceneObject* floor) {
                    const glm::vec3 under = floor->LocalPosition();
                    return glm::distance(glm::vec2(under), glm::vec2(at)) < 0.5f && under.z > at.z;
                });
            EXPECT_TRUE(floored) << info.name << ": the tunnel at " << at.x << "," << at.y << " has no floor";
        }
        popup->Close();
        Seconds(0.5f);
    }
    EXPECT_GT(tunnels, 0);
}

TEST_F(TutorialTest, NotesStandClearOfTheOpenBuildRing) {
    OpenReal(17);
    Frames(120);  // past the opening flight
    auto labelShown = [](engine::SceneObject* holder) {
        return holder && holder->GetComponentInChildren<engine::TextLabel>() != nullptr;
    };
    // A note by the resource bar makes way while the ring is open, and comes back when it closes.
    popup->ShowScreen(TutorialScreen::Level_01_AffordTower);
    Seconds(0.4f);
    ASSERT_TRUE(labelShown(popup->ResourceBarTutorialParent));
    game->SelectTile(Tile(2, 2));
    Frames(1);
    EXPECT_FALSE(labelShown(popup->ResourceBarTutorialParent));
    game->DeselectAll();
    Frames(1);
    EXPECT_TRUE(labelShown(popup->ResourceBarTutorialParent));
    // A note over the field takes the half of the view away from the ring, wherever the arrow is.
    popup->ShowScreen(TutorialScreen::Level_03_BuildRange);
    Seconds(0.4f);
    game->TutorialArrow->SetActive(false);
    // With the view at the top of the shaft, the first row lies in its upper half, the fifth in
    // its lower one.
    for (int row : {1, 5}) {
        Mox::GroundTileScript& tile = Tile(1, row);
        game->SelectTile(tile);
        Frames(2);
        ASSERT_TRUE(game->buildMenu->IsActive()) << "row " << row;
        const float ring = tile.Object().Position().y;
        const float top = std::abs(popup->FieldHintTop->Position().y - ring);
        const float bottom = std::abs(popup->FieldHintBottom->Position().y - ring);
        const bool onTop = labelShown(popup->FieldHintTop);
        EXPECT_EQ(onTop, top > bottom) << "row " << row;
        EXPECT_NE(onTop, labelShown(popup->FieldHintBottom));
        game->DeselectAll();
    }
}

TEST_F(TutorialTest, NoDialogOpensOnceTheLevelIsDecided) {
    OpenReal(17);
    Level().EndState = Mox::Common::GameState::EndGameState::StonesZero;
    game->Parts->ShowTutorialScreen("NewEnemy");
    Seconds(0.5f);
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_FALSE(Level().Paused);
    // Nor does one that was waiting to grow when the level was decided.
    OpenReal(17);
    popup->ShowScreen(TutorialScreen::Level_04_Startup, 0.5f);
    Level().EndState = Mox::Common::GameState::EndGameState::BossKilled;
    Seconds(1);
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_FALSE(Level().Paused);
}

TEST_F(TutorialTest, TheDialogButtonWorksDuringAForcedScroll) {
    OpenReal(17);
    popup->ShowScreen(TutorialScreen::Level_04_Startup);
    Seconds(0.4f);
    ASSERT_TRUE(Level().Paused);
    game->cameraScrollScript->ForcedAutoScroll(0, -300, 0.75f);
    game->ButtonClick(*popup->CloseButton_XL1);
    EXPECT_FALSE(Level().Paused);
    EXPECT_EQ(popup->CurrentTutorialScreen, TutorialScreen::None);
}

TEST_F(TutorialTest, TheBackKeyClosesAScreenAsItsButtonWould) {
    OpenReal(1);
    popup->ShowScreen(TutorialScreen::Level_01_Startup);
    Seconds(0.4f);
    ASSERT_TRUE(game->Parts->HandleBackButton());
    EXPECT_TRUE(Level().tutorial01_ShowDigHelp);
    EXPECT_EQ(popup->CurrentTutorialScreen, TutorialScreen::Level_01_Digging);
    EXPECT_FALSE(Level().Paused);
}

TEST_F(TutorialTest, TheEnemyCardKeepsToTheMiddleOfTheViewThroughItsCloseAndNextOpening) {
    OpenReal(17);
    engine::SceneObject& card = *popup->NewEnemy;
    engine::SceneObject* holder = card.Parent();
    auto fromView = [&] { return card.Position().y - game->mainCamera->Object().Position().y; };
    popup->ShowScreen(TutorialScreen::NewEnemy);
    Seconds(0.4f);
    const float opened = fromView();
    // Closing clears the screen at once while the card shrinks: it must not be taken for a note
    // over the field and moved under the notes' holder by the top or bottom bar.
    popup->Close();
    Frames(1);
    EXPECT_EQ(card.Parent(), holder);
    Seconds(0.5f);
    game->cameraScrollScript->MoveToPositionInstant(-400);
    popup->ShowScreen(TutorialScreen::NewEnemy);
    Seconds(0.4f);
    EXPECT_EQ(card.Parent(), holder);
    EXPECT_NEAR(fromView(), opened, 0.5f);
}

// The lessons on the first rows move the camera a little way down: far enough to bring their
// tiles clear of the hint at the bottom, never so far that the castle leaves the top of the view.
TEST_F(TutorialTest, TheFirstRowsLessonsKeepTheCastleAndTheirTileInSight) {
    const struct {
        int level;
        TutorialScreen closed;
        TutorialScreen lesson;
    } cases[] = {
        {1, TutorialScreen::Level_01_Towers, TutorialScreen::Level_01_IceTower},
        {3, TutorialScreen::Level_03_Startup, TutorialScreen::Level_03_BuildIce},
        {5, TutorialScreen::Level_05_Startup, TutorialScreen::Level_05_BuildTrap},
    };
    // The resource bar and the castle's gate beneath it take this much of the view's top.
    constexpr float BarAndGate = 170;
    // The view of a 600x960 screen, whatever an earlier test left behind.
    const float zoom = std::exchange(Utils::ZoomFactor, 1.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        OpenReal(c.level);
        Seconds(3);  // the opening flight back up to the castle
        popup->ShowScreen(c.closed);
        Seconds(0.5f);
        game->Parts->CloseTutorialScreen();
        Seconds(1.5f);
        ASSERT_EQ(popup->CurrentTutorialScreen, c.lesson);
        const float top = game->mainCamera->Object().Position().y + game->mainCamera->HalfExtents().y;
        const engine::SceneObject* gate = world.Find("CastleGate");
        ASSERT_NE(gate, nullptr);
        EXPECT_LT(gate->Position().y, top - BarAndGate) << "the castle's gate is out of sight";
        ASSERT_TRUE(game->TutorialArrow->ActiveInHierarchy());
        // The hint takes the bottom, away from the arrow, and the tile stands a tile above it.
        const float arrow = game->TutorialArrow->Position().y;
        const float hintTop = popup->FieldHintBottom->Position().y + 45;
        EXPECT_GT(arrow - 100, hintTop);
        EXPECT_LT(arrow, top - BarAndGate / 2) << "the arrow is under the resource bar";
    }
    Utils::ZoomFactor = zoom;
}

// A level can end while a lesson's note is up (the gold note of the first level stays until the
// next tower): the end screen takes its place, and neither the note nor the arrow is left over it.
TEST_F(TutorialTest, AnEndScreenPutsAwayTheLessonsNoteAndArrow) {
    const struct {
        const char* screen;
        void (*open)(Mox::BattleParts&);
    } ends[] = {
        {"victory", [](Mox::BattleParts& parts) { parts.ShowVictoryScreen(); }},
        {"defeat", [](Mox::BattleParts& parts) { parts.ShowDefeatScreen(); }},
        {"survival", [](Mox::BattleParts& parts) { parts.ShowSurvivalScreen(false); }},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.screen);
        OpenReal(1);
        popup->ShowScreen(TutorialScreen::Level_01_AffordTower);
        game->MoveTutorialArrow(game->GetTile(2, 2)->Object().Position(), 0, 0, true);
        Seconds(0.5f);
        ASSERT_TRUE(popup->IsShowing());
        ASSERT_TRUE(game->TutorialArrow->ActiveSelf());
        end.open(*game->Parts);
        Seconds(1);
        EXPECT_FALSE(popup->IsShowing());
        EXPECT_FALSE(game->TutorialArrow->ActiveSelf());
    }
}

}  // namespace
}  // namespace battle_test
