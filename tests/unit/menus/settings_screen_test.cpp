// The settings window: its toggles, the languages and their keeping between runs, the back key
// and the reset of progress.
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/level_data.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_analytics.h"
#include "core/utils_saving.h"
#include "core/utils_scenes.h"
#include "core/utils_state.h"
#include "engine/localization.h"
#include "engine/sprite_renderer.h"
#include "engine/sprites.h"
#include "engine/text_label.h"
#include "menus/settings/settings_screen.h"
#include "scenes/menu_screens.h"
#include "shell/services/game_languages.h"
#include "shell/widgets/popup_dialog.h"
#include "unit/game_text.h"
#include "unit/menus/menu_screens_fixture.h"
#include "unit/sprite_cover.h"

namespace {

using namespace menu_screens_test;
namespace Utils = Mox::Common::Utils;

// Builds the settings window over the general menu fixture and works it by tapping named buttons,
// then checks the player data, the store, the sprites and the logged events. A toggle acts at once
// on the player data, and a chosen language is stored at once but reported only on closing.
// Closing also starts a delayed save, whereas a confirmed reset saves immediately. Language, scene
// loader and player records are global, so the fixture and the tests put back what they replace.
struct SettingsTest : MenuScreensTest {
    void SetUp() override {
        MenuScreensTest::SetUp();
        Mox::StartGameLanguages(&store);
        screen = &scenes::BuildSettingsScreen(*menu);
        Settle();
        screen->Show(false);
        Step();
        // Drops what building and opening the window logged, so the tests can compare whole lists
        // of events.
        sessionSink.events.clear();
    }
    void TearDown() override {
        // Both services are global and must go before the next test. The reset test's scene loader
        // holds a reference to a local vector that no longer exists by the time this runs.
        Utils::SetLanguageService({});
        Utils::SetSceneLoader({}, {});
        MenuScreensTest::TearDown();
    }
    // Flattens the parameters of all events with this name into "key=value" texts in the order
    // they were logged. Two events with one parameter each give two entries, and none gives an
    // empty list.
    std::vector<std::string> Events(std::string_view name) const {
        std::vector<std::string> values;
        for (const auto& event : sessionSink.events)
            if (event.name == name)
                for (const auto& [key, value] : event.parameters)
                    values.push_back(key + "=" + value);
        return values;
    }
    const std::string& Face(std::string_view button) const {
        return Named(button).GetComponent<engine::SpriteRenderer>()->SpriteName();
    }
    // Follows the global pointer on each call, so it reaches the current record even if the object
    // behind it has been replaced.
    Mox::Common::PlayerData& Data() { return *Utils::playerData; }

    Mox::SettingsScreen* screen = nullptr;
};

TEST_F(SettingsTest, EachToggleFlipsItsSettingAndIconAndTellsAnalytics) {
    struct Case {
        const char* button;
        // A pointer to member lets one loop read a different flag of the player data for each
        // button.
        bool Mox::Common::PlayerData::*flag;
        const char* parameter;
        std::function<bool()> shownOn;  // what the window shows for the setting
    };
    const Case cases[] = {
        {"Settings_ToggleSound", &Mox::Common::PlayerData::PlaySounds, "Play Sounds",
         [&] { return screen->SoundSprite->SpriteName() == "Menu_Icon_Sound_On"; }},
        {"Settings_ToggleMusic", &Mox::Common::PlayerData::PlayMusic, "Play Music",
         [&] { return screen->MusicSprite->SpriteName() == "Menu_Icon_Music_On"; }},
        {"Settings_ToggleVibrate", &Mox::Common::PlayerData::PlayVibrations, "Play Vibrations",
         [&] { return screen->VibrateSprite->SpriteName() == "Menu_Icon_Vibrate_On"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The setting has to start switched on, because the events below are expected as False
        // first and True second.
        ASSERT_TRUE(Data().*c.flag);
        Tap(c.button);
        EXPECT_FALSE(Data().*c.flag);
        EXPECT_FALSE(c.shownOn());
        Tap(c.button);
        EXPECT_TRUE(Data().*c.flag);
        EXPECT_TRUE(c.shownOn());
        EXPECT_EQ(Events("Settings"),
                  (std::vector<std::string>{std::string(c.parameter) + "=Menu Settings: False",
                                            std::string(c.parameter) + "=Menu Settings: True"}));
        sessionSink.events.clear();
    }
}

TEST_F(SettingsTest, TheVideoAndEffectsTogglesStayOutOfReachAndKeepTheirValues) {
    // Switched off by hand, so that opening the window again would be caught if it restored the
    // setting.
    Data().OfferVideoAds = false;
    screen->Show(false);
    EXPECT_FALSE(screen->VideoAdToggleButton->ActiveSelf());
    EXPECT_FALSE(screen->EffectsToggleButton->ActiveSelf());
    EXPECT_FALSE(Data().OfferVideoAds);
    EXPECT_TRUE(Data().HighQualityEffects);
    // Reached from code, they still work as toggles.
    screen->ToggleEffects();
    EXPECT_FALSE(Data().HighQualityEffects);
    EXPECT_FALSE(screen->CheckedSprite_Effects->ActiveSelf());
}

TEST_F(SettingsTest, EveryLanguageButtonNamesItsLanguageInItsOwnWords) {
    // German is chosen so that the English button is read under a foreign language: it must still
    // say "English" and not a translation of it.
    Tap("Settings_Language_German");
    ASSERT_EQ(engine::Localization::Language(), "de-de");
    const std::pair<const char*, const char*> names[] = {
        {"Settings_Language_English", "English"},
        {"Settings_Language_German", "Deutsch"},
        {"Settings_Language_Russian", "Русский"},
        {"Settings_Language_ChineseTraditional", "繁體中文"}};
    for (const auto& [button, own] : names) {
        auto* caption = Named(button).Find("Caption")->GetComponent<engine::TextLabel>();
        EXPECT_EQ(caption->Text(), own) << button;
    }
}

// The ten names stand side by side in two columns: none may shrink far below the others, or it
// reads as the odd one out.
TEST_F(SettingsTest, EveryLanguagesNameFitsItsButtonAtNearlyFullSize) {
    const test::GameText text(test::GameText::Folder());
    // Stops with the load error before any caption is measured, since fits taken without the
    // game's text would mean nothing.
    ASSERT_TRUE(text.Ready()) << text.Error();
    for (const std::string_view code : test::Catalogues) {
        ASSERT_TRUE(engine::Localization::SetLanguage(code)) << code;
        // Every name is tried under every catalogue, because the fitted size is checked for each
        // loaded language and not just for the name's own.
        for (const Mox::GameLanguage& language : Mox::GameLanguages) {
            const std::string button = Mox::SettingsScreen::LanguageButtonName(language.name);
            auto& caption = *Named(button).Find("Caption")->GetComponent<engine::TextLabel>();
            caption.SetTerm(language.ownName);
            // LastFit gives the size the caption was really drawn at, after shrinking to its
            // button. A caption made for size 300 may go down to 255 and no further.
            EXPECT_GE(caption.LastFit().fontSize, caption.FontSize * 85 / 100)
                << code << " " << button << ": " << caption.Text();
        }
    }
    // The language is global, so it is put back for whatever runs next.
    engine::Localization::SetLanguage("en-us");
}

TEST_F(SettingsTest, ChoosingALanguageMovesTheHighlightAndIsReportedOnClosing) {
    // Stands for a device language that has not been reported yet. The first close after a change
    // reports it and empties the field, which is why the second change logs no such event.
    Data().DefaultLanguage = "English (United States)";
    EXPECT_EQ(Face("Settings_Language_English"), "Menu_Button_Blue");
    Tap("Settings_Language_French");
    EXPECT_EQ(Utils::CurrentLanguage(), Utils::LANG_FRENCH);
    EXPECT_EQ(Face("Settings_Language_French"), "Menu_Button_Blue");
    EXPECT_EQ(Face("Settings_Language_English"), "Menu_Button_Grey");
    Tap("Settings_Close");
    EXPECT_EQ(Events("Language - Changed"), std::vector<std::string>{"Selected Language=French (France)"});
    EXPECT_EQ(Events("Language - Default Changed"),
              std::vector<std::string>{"Original Language=English (United States)"});
    EXPECT_EQ(Data().DefaultLanguage, "");

    // A second change is reported, the device's language only the once; going there and back is
    // no change at all.
    sessionSink.events.clear();
    // The language in use when the window opens is what closing compares with. French is that
    // starting point here, so Italian counts as a change.
    screen->Show(false);
    Tap("Settings_Language_Italian");
    Tap("Settings_Close");
    EXPECT_EQ(Events("Language - Changed"), std::vector<std::string>{"Selected Language=Italian"});
    EXPECT_TRUE(Events("Language - Default Changed").empty());
    sessionSink.events.clear();
    screen->Show(false);
    Tap("Settings_Language_Spanish");
    // Back at the language the window was opened with, so closing finds no difference although two
    // buttons were tapped.
    Tap("Settings_Language_Italian");
    Tap("Settings_Close");
    EXPECT_TRUE(Events("Language - Changed").empty());
}

TEST_F(SettingsTest, TheChosenLanguageOpensTheNextRun) {
    Tap("Settings_Language_Turkish");
    // The choice is stored as the language's name, not its code, and without waiting for the
    // window to close.
    EXPECT_EQ(store.GetString(Mox::LanguageKey), std::optional<std::string>("Turkish"));
    // The next run starts on the same store, with whatever texts the machine loads first.
    ASSERT_TRUE(engine::Localization::SetLanguage("en-us"));
    // English was loaded just before this, so Turkish can only come back from the stored name.
    Mox::StartGameLanguages(&store);
    EXPECT_EQ(engine::Localization::Language(), "tr-tr");
    EXPECT_EQ(Utils::CurrentLanguage(), Utils::LANG_TURKISH);

    // An unknown name changes nothing and is not kept.
    Utils::SetCurrentLanguage("Klingon");
    // The text, the current language and the stored name have to stay in step, so a name that is
    // not in the list must leave all of them as they were.
    EXPECT_EQ(engine::Localization::Language(), "tr-tr");
    EXPECT_EQ(store.GetString(Mox::LanguageKey), std::optional<std::string>("Turkish"));
}

TEST_F(SettingsTest, TheBackKeyClosesTheResetQuestionFirstThenTheWindow) {
    Tap("Settings_ResetProgress");
    Run(0.5);
    ASSERT_TRUE(screen->resetScreen->IsActive());
    // Each press closes one layer and returns true. The question lies over the window and goes
    // first; once both are closed the key is not used and the result is false.
    EXPECT_TRUE(screen->HandleBackButton());
    Run(0.5);
    EXPECT_FALSE(screen->resetScreen->IsActive());
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_TRUE(screen->HandleBackButton());
    Run(0.5);
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_FALSE(screen->HandleBackButton());
}

// The question's buttons stand on the paper, clear of the window's thick wooden frame.
TEST_F(SettingsTest, TheResetQuestionsButtonsStayInsideItsFrame) {
    const char* content = std::getenv("VELLMOOR_CONTENT");
    // Checked before use, because building a std::string from a null pointer is undefined.
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(engine::SpriteLibrary::Instance().Load(std::string(content) + "/atlas", "1x"));
    Tap("Settings_ResetProgress");
    Run(0.5);
    constexpr float Frame = 20;
    // The sprites have to be loaded by now, since the covered boxes are measured from them.
    const test::Box window =
        test::Covered(*screen->resetScreen->MainBackground->GetComponent<engine::SpriteRenderer>());
    for (const char* name : {"Settings_Reset_OK", "Settings_Reset_Cancel"}) {
        const test::Box button = test::Covered(*Named(name).GetComponent<engine::SpriteRenderer>());
        // Each edge must lie at least the frame's 20 units inside the window. If the window's left
        // edge were at 100, a button could start at 120 at the earliest.
        EXPECT_GE(button.low.x, window.low.x + Frame) << name;
        EXPECT_LE(button.high.x, window.high.x - Frame) << name;
        EXPECT_GE(button.low.y, window.low.y + Frame) << name;
        EXPECT_LE(button.high.y, window.high.y - Frame) << name;
    }
    // Their captions, kept at one size, read near the size they were made for in every
    // language, the longest "keep playing" included.
    const test::GameText text(test::GameText::Folder());
    ASSERT_TRUE(text.Ready()) << text.Error();
    for (const std::string_view code : test::Catalogues) {
        ASSERT_TRUE(engine::Localization::SetLanguage(code)) << code;
        // Lets a step pass after the change of language, so that the fit read below belongs to the
        // new text.
        Step();
        for (const char* name : {"Settings_Reset_OK", "Settings_Reset_Cancel"}) {
            engine::TextLabel& caption = *Named(name).Find("Caption")->GetComponent<engine::TextLabel>();
            EXPECT_GE(caption.LastFit().fontSize, 280) << code << ": " << caption.Text();
        }
    }
    engine::Localization::SetLanguage("en-us");
}

TEST_F(SettingsTest, ClosingSavesAFewTenthsOfASecondLater) {
    Data().PlaySounds = false;
    screen->Hide(true);
    Run(0.2);
    // After 0.2 seconds the change must not be in the store, and after 0.4 it must be, so the
    // delay lies between the two. A missing key reads as empty text and counts as not yet saved.
    EXPECT_EQ(store.GetString("PlayerData").value_or("").find("<PlaySounds>false"), std::string::npos);
    Run(0.2);
    EXPECT_NE(store.GetString("PlayerData").value_or("").find("<PlaySounds>false"), std::string::npos);
}

TEST_F(SettingsTest, ConfirmingTheResetStartsTheCampaignOverAndKeepsTheRest) {
    std::vector<std::string> loaded;
    // Notes the scene's name instead of loading it, so the test stays in its own scene and can
    // count the loads.
    Utils::SetSceneLoader([&](std::string_view name, bool) { loaded.emplace_back(name); }, {});
    auto& save = *Utils::playerSave;
    // Progress and player data are both moved away from a fresh start. The reset must undo the
    // level and the stars and leave the diamonds and the music setting alone.
    save.LevelData[2].Unlocked = true;
    save.LevelData[1].Stars = 3;
    save.AvailableStars = save.TotalStars = 3;
    Data().Diamonds = 120;
    Data().PlayMusic = false;
    Utils::ActiveLevelNumber = 4;
    // Puts the three stars into the store first; otherwise the last check would pass without the
    // reset having written anything.
    Utils::Save();

    Tap("Settings_ResetProgress");
    Run(0.5);
    Tap("Settings_Reset_Cancel");
    Run(0.5);
    EXPECT_TRUE(Utils::playerSave->LevelData[2].Unlocked) << "cancelling keeps everything";
    // Declining is reported too, and it is the only event so far.
    EXPECT_EQ(Events("Settings"), std::vector<std::string>{"Reset Game=No"});

    Tap("Settings_ResetProgress");
    Run(0.5);
    Tap("Settings_Reset_OK");
    // Read anew through the global pointer, because the reset may put another object behind it and
    // the earlier reference would then be stale.
    const auto& fresh = *Utils::playerSave;
    // A fresh campaign has its first level open, so the reset must not simply lock everything.
    EXPECT_TRUE(fresh.LevelData[1].Unlocked);
    EXPECT_FALSE(fresh.LevelData[2].Unlocked);
    EXPECT_EQ(fresh.TotalStars, 0);
    EXPECT_EQ(Data().Diamonds, 120);
    EXPECT_FALSE(Data().PlayMusic);
    // The level that was active belongs to the discarded progress, so none may stay selected.
    EXPECT_FALSE(Utils::ActiveLevelNumber.has_value());
    // Only the confirmed reset goes back to the splash scene, and it does so once; the cancelled
    // one has added no entry.
    EXPECT_EQ(loaded, std::vector<std::string>{"SplashScene"});
    // No Run follows the confirming tap, so the delayed save that closing uses cannot be what
    // cleared the stars from the store.
    EXPECT_EQ(store.GetString("PlayerSave").value_or("").find("<Stars>3"), std::string::npos)
        << "the fresh progress is saved at once";
}

}  // namespace
