// The player's pause: what it stops and restores, when it is refused, the back key, the tips'
// pages and the switches on its screen.

#include <string>
#include <utility>

#include "battle/hud/game_ui_script.h"
#include "battle/pause/pause_screen.h"
#include "core/utils_persistent.h"
#include "engine/app.h"
#include "engine/localization.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "shell/screens/help_menu.h"
#include "shell/widgets/popup_dialog.h"
#include "unit/battle/battle_fixture.h"
#include "unit/game_text.h"

namespace battle_test {
namespace {

namespace Utils = Mox::Common::Utils;

class PauseTest : public BattleTest {
  protected:
    /// The first level with the scene's own parts, past its opening flight.
    void Play() {
        Utils::ActiveLevelNumber = 1;
        // Won once before, so the level opens without its lessons.
        Utils::playerSave->LevelData[1].Stars = 1;
        world.LoadScene("GameScene");
        world.ApplySceneChanges();
        game = world.Find("Game")->GetComponent<Mox::Game>();
        screen = world.Find("PauseScreen")->GetComponent<Mox::PauseScreen>();
        Frames(120);
    }
    void Tap(const char* name) { game->ButtonClick(*world.Find(name)); }
    void Back() {
        engine::Input::QueueBack();
        Frames(1);
    }
    bool Running() const { return !Utils::gameState->Paused && engine::Time::TimeScale() == 1; }
    std::string PauseButton() const { return game->GameUI->GameMenu_PauseButton->SpriteName(); }

    Mox::PauseScreen* screen = nullptr;
};

TEST_F(PauseTest, PauseStopsTheBattleAndResumeStartsItAgain) {
    Play();
    Tap("GameMenu_PauseButton");
    EXPECT_TRUE(Level().Paused);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_EQ(PauseButton(), "Interface_Button_Pause_Active");
    // The window grows on real time while the battle stands still.
    Frames(10);
    EXPECT_TRUE(screen->PopupScript->IsActive());
    Tap("PS_Resume");
    EXPECT_TRUE(Running());
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_EQ(PauseButton(), "Interface_Button_Pause");
    // Resuming a running battle changes nothing.
    Tap("PS_Resume");
    EXPECT_TRUE(Running());
}

TEST_F(PauseTest, AnEndedOrAlreadyStoppedLevelCannotBePaused) {
    Play();
    Level().EndState = Mox::Common::GameState::EndGameState::BossKilled;
    Tap("GameMenu_PauseButton");
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_TRUE(Running());

    // A tutorial dialog has stopped the level: the pause waits for it to close.
    Level().EndState = Mox::Common::GameState::EndGameState::None;
    Level().Paused = true;
    Tap("GameMenu_PauseButton");
    EXPECT_FALSE(screen->IsOpen());
}

TEST_F(PauseTest, AWindowPutAwayStopsTheLevelUntilThePlayerResumesIt) {
    Play();
    engine::App::SetBackground(true);
    Frames(30);
    EXPECT_TRUE(Level().Paused);
    EXPECT_TRUE(screen->IsOpen());
    engine::App::SetBackground(false);
    Frames(30);
    EXPECT_TRUE(Level().Paused) << "the player resumes, not the window's return";
    Tap("PS_Resume");
    EXPECT_TRUE(Running());

    // An ended level stays as it is.
    Level().EndState = Mox::Common::GameState::EndGameState::BossKilled;
    engine::App::SetBackground(true);
    engine::App::SetBackground(false);
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_TRUE(Running());
}

TEST_F(PauseTest, ThePauseScreenTakesTheBackKeyBeforeAHintBeneathIt) {
    Open(1);
    // A tutorial hint that would close on the back key and set the battle running.
    struct HintUnderPause : RecordingParts {
        bool HandleBackButtonWhilePaused() override {
            if (!pauseOpen) return false;
            pauseOpen = false;
            ++resumes;
            return true;
        }
        bool HandleBackButton() override {
            ++hintClosings;
            return true;
        }
        bool pauseOpen = true;
        int resumes = 0, hintClosings = 0;
    } parts;
    game->Parts = &parts;
    Back();
    EXPECT_EQ(parts.resumes, 1);
    EXPECT_EQ(parts.hintClosings, 0);
    // Once the battle runs the hint gets the key.
    Back();
    EXPECT_EQ(parts.hintClosings, 1);
}

TEST_F(PauseTest, TheBackKeyAndResumeFindThePauseWhateverClearedTheStop) {
    Play();
    Tap("GameMenu_PauseButton");
    // Something beneath the window (a tutorial screen closing) set the battle running.
    Level().Paused = false;
    engine::Time::SetTimeScale(1);
    Tap("PS_Resume");
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_EQ(PauseButton(), "Interface_Button_Pause");

    // The back key pauses and resumes.
    Back();
    EXPECT_TRUE(screen->IsOpen());
    Back();
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_TRUE(Running());
}

TEST_F(PauseTest, TheEncyclopediaOverThePauseClosesFirstAndKeepsItsTapsToItself) {
    Play();
    Tap("GameMenu_PauseButton");
    Tap("PS_Help");
    Frames(10);
    ASSERT_TRUE(Utils::helpScreen->PopupScript->IsActive());
    // The window's buttons are out of reach beneath the encyclopedia.
    EXPECT_FALSE(screen->Buttons->ActiveSelf());
    Back();
    Frames(10);
    EXPECT_FALSE(Utils::helpScreen->PopupScript->IsActive());
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_TRUE(screen->Buttons->ActiveSelf());
    Back();
    EXPECT_TRUE(Running());
}

TEST_F(PauseTest, TheTipsTurnOverAtBothEnds) {
    Play();
    struct Case {
        int saved;
        const char* button;  // null: the page as the screen opens
        int shown;
    };
    const Case cases[] = {
        {0, nullptr, 1},           {5, nullptr, 5},      {32, "PS_NextTip", 1},
        {1, "PS_PreviousTip", 32}, {7, "PS_NextTip", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        Utils::playerSave->LastTipMessage = c.saved;
        screen->Show(false);
        if (c.button) Tap(c.button);
        EXPECT_EQ(Utils::playerSave->LastTipMessage, c.shown);
        const std::string page = std::to_string(c.shown);
        EXPECT_EQ(screen->TipTitle->Text(), engine::Localization::Text("Label/Tip") + " " + page + "/32");
        EXPECT_EQ(screen->TipText->Term(), "Tip/Tip_" + std::string(c.shown < 10 ? "0" : "") + page);
    }
}

// The captions under the tips read near the size they were made for in every language; the
// pair at the foot keeps one size, which their longest ("Recommencer") once held far down.
TEST_F(PauseTest, TheButtonsCaptionsReadNearTheirSizeInEveryLanguage) {
    const test::GameText text(test::GameText::Folder());
    if (!text.Ready()) GTEST_SKIP() << text.Error();
    Play();
    screen->Show(false);
    for (const std::string_view code : test::Catalogues) {
        ASSERT_TRUE(engine::Localization::SetLanguage(code)) << code;
        Frames(1);
        for (const char* name : {"PS_Resume", "PS_Restart", "PS_MainMenu"}) {
            auto& caption = *world.Find(name)->Find("Caption")->GetComponent<engine::TextLabel>();
            EXPECT_GE(caption.LastFit().fontSize, 280) << code << ": " << caption.Text();
        }
    }
    engine::Localization::SetLanguage("en-us");
}

TEST_F(PauseTest, TheSwitchesFlipTheirSettingAndPicture) {
    Play();
    Tap("GameMenu_PauseButton");
    struct Case {
        const char* button;
        bool Mox::Common::PlayerData::*setting;
        engine::SpriteRenderer* Mox::PauseScreen::*sprite;
        const char* picture;
        const char* parameter;
    };
    const Case cases[] = {
        {"PS_Music", &Mox::Common::PlayerData::PlayMusic, &Mox::PauseScreen::MusicSprite, "Menu_Icon_Music",
         "Play Music"},
        {"PS_Sound", &Mox::Common::PlayerData::PlaySounds, &Mox::PauseScreen::SoundSprite, "Menu_Icon_Sound",
         "Play Sounds"},
        {"PS_Vibrate", &Mox::Common::PlayerData::PlayVibrations, &Mox::PauseScreen::VibrateSprite,
         "Menu_Icon_Vibrate", "Play Vibrations"},
    };
    auto& settings = *Utils::playerData;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(settings.*c.setting);
        sessionSink.events.clear();
        Tap(c.button);
        EXPECT_FALSE(settings.*c.setting);
        EXPECT_EQ((screen->*c.sprite)->SpriteName(), std::string(c.picture) + "_Off");
        const auto* logged = sessionSink.Find("Settings");
        ASSERT_NE(logged, nullptr);
        EXPECT_EQ(logged->parameters.back(),
                  std::make_pair(std::string(c.parameter), std::string("Pause Screen: False")));
        Tap(c.button);
        EXPECT_TRUE(settings.*c.setting);
        EXPECT_EQ((screen->*c.sprite)->SpriteName(), std::string(c.picture) + "_On");
    }
}

}  // namespace
}  // namespace battle_test
