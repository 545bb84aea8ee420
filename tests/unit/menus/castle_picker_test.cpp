// The castle picker: paging round the four castles, the newest castle's first showing, and what
// selecting a castle changes.
#include <cstdlib>
#include <string>
#include <vector>

#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_castle.h"
#include "core/utils_state.h"
#include "engine/localization.h"
#include "engine/particles.h"
#include "engine/sprite_animator.h"
#include "engine/sprite_renderer.h"
#include "engine/sprites.h"
#include "engine/text_label.h"
#include "menus/castles/build_screen.h"
#include "scenes/menu_screens.h"
#include "shell/widgets/popup_dialog.h"
#include "unit/game_text.h"
#include "unit/menus/menu_screens_fixture.h"
#include "unit/sprite_cover.h"

namespace {

using namespace menu_screens_test;
namespace Utils = Mox::Common::Utils;

// Builds the picker on the menu scene with castles 1 to 3 owned and the selection reset to castle
// 0. The pages follow the castle index: 0 Default, 1 Dwarf, 2 Dark, 3 Freeze. Tests that aren't
// about the newest castle set SeenBuildIceCastle before Open, so that the picker starts on page 0.
struct CastlePickerTest : MenuScreensTest {
    void SetUp() override {
        MenuScreensTest::SetUp();
        Utils::HasCastle1 = Utils::HasCastle2 = Utils::HasCastle3 = true;
        Utils::ResetSelectedCastle();
        screen = &scenes::BuildCastlePicker(*menu);
        screen->BuildMenuAlert = &scene.Create("BuildAlertSprite");
        Settle();
    }
    void Open() {
        screen->Show(false);
        Step();
    }
    // Half a second of running time lets the closing finish before a test looks at its effects.
    void Close() {
        Tap("Build_Close");
        Run(0.5);
    }
    const std::string& TitleTerm() const { return screen->Title->Term(); }
    // True when the label, the grey sprite and the disabled script all agree. A false result
    // therefore means that at least one of them differs, not that the button is fully back to its
    // selectable look.
    bool SelectShowsActive() const {
        return screen->SelectButtonLabel->Term() == "Label/Active" &&
               screen->SelectButton->SpriteName() == "Menu_Button_Grey" &&
               !screen->SelectButtonScript->Interactable;
    }

    Mox::BuildScreen* screen = nullptr;
};

TEST_F(CastlePickerTest, TheNewestCastleOpensFirstWithItsBadgeUntilAClosingTheyHaveSeen) {
    // Closing without the player seeing it, as the menu does at its start, records nothing.
    screen->Hide(false);
    Open();
    EXPECT_EQ(screen->index, 3);
    EXPECT_EQ(TitleTerm(), "Build/Castle_Freeze_Title");
    EXPECT_TRUE(screen->NewItemBadge->ActiveSelf());
    EXPECT_EQ(screen->TowerCount->Text(), "7 castle towers");
    // Next on the last page wraps from 3 to 0. The badge belongs to the newest castle's page, so
    // it goes as soon as that page is left.
    Tap("Build_Next");
    EXPECT_EQ(TitleTerm(), "Build/Castle_Default_Title");
    EXPECT_FALSE(screen->NewItemBadge->ActiveSelf());
    // Unlike the Hide(false) above, this closing goes through the player's own button, so it marks
    // the castle as seen and turns the menu's alert off.
    Close();
    EXPECT_TRUE(Utils::playerSave->SeenBuildIceCastle);
    EXPECT_FALSE(screen->BuildMenuAlert->ActiveSelf());

    // From now on the picker opens where the player left it, and the badge is gone for good.
    Open();
    // Page 0 was showing at the last closing. One step back from there wraps to 3, which brings up
    // the newest castle again, this time without a badge.
    EXPECT_EQ(screen->index, 0);
    Tap("Build_Prev");
    EXPECT_EQ(screen->index, 3);
    EXPECT_FALSE(screen->NewItemBadge->ActiveSelf());
}

TEST_F(CastlePickerTest, PagesWrapRoundBothWaysAndShowEachCastlesTowers) {
    Utils::playerSave->SeenBuildIceCastle = true;
    Open();
    // Both lists begin with page 1, because Next is tapped before the first comparison; the fourth
    // tap wraps to page 0.
    const char* titles[] = {"Build/Castle_Dwarf_Title", "Build/Castle_Dark_Title",
                            "Build/Castle_Freeze_Title", "Build/Castle_Default_Title"};
    const char* towers[] = {"8 castle towers", "7 castle towers", "7 castle towers", "10 castle towers"};
    for (int step = 0; step < 4; ++step) {
        Tap("Build_Next");
        EXPECT_EQ(TitleTerm(), titles[step]);
        EXPECT_EQ(screen->TowerCount->Text(), towers[step]);
    }
    Tap("Build_Prev");
    EXPECT_EQ(TitleTerm(), "Build/Castle_Freeze_Title");
}

TEST_F(CastlePickerTest, OnlyTheSelectButtonChangesTheCastleAndTheCastleInUseCannotBeSelectedAgain) {
    Utils::playerSave->SeenBuildIceCastle = true;
    int changes = 0;
    // The handler holds a reference to the local counter, so it is disconnected before the test
    // ends.
    auto counting = Utils::SelectedCastleChanged.connect([&] { ++changes; });
    Open();
    EXPECT_TRUE(SelectShowsActive()) << "castle 0 is in use from the start";
    Tap("Build_Select");
    // Tapping Select on the castle in use must not even announce a change, or listeners would
    // react to nothing.
    EXPECT_EQ(changes, 0);

    // Two pages on from castle 0 is castle 2, the one Select should take.
    Tap("Build_Next");
    Tap("Build_Next");
    EXPECT_EQ(Utils::GetSelectedCastle(), 0) << "paging selects nothing";
    EXPECT_FALSE(SelectShowsActive());
    Tap("Build_Select");
    EXPECT_EQ(Utils::GetSelectedCastle(), 2);
    // The choice must also reach the player data, not just the value GetSelectedCastle returns.
    EXPECT_EQ(Utils::playerData->PrefferedCastle, 2);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(SelectShowsActive());
    Tap("Build_Prev");
    EXPECT_FALSE(SelectShowsActive());

    // A castle the game lacks cannot be taken: the one in use stays, with no celebration.
    Utils::HasCastle1 = false;
    // The successful selection above may have left stars in the air. Stop ends the emission and
    // Clear removes what is still flying, so any star alive after the next tap would come from the
    // refused one.
    screen->StarEffect->Stop();
    screen->StarEffect->Clear();
    Tap("Build_Select");
    EXPECT_EQ(Utils::GetSelectedCastle(), 2);
    EXPECT_FALSE(SelectShowsActive());
    EXPECT_FALSE(screen->StarEffect->IsAlive());
    Utils::HasCastle1 = true;
    counting.disconnect();
}

TEST_F(CastlePickerTest, TheBackKeyClosesAnOpenPickerAndEveryCloseSaves) {
    // A closed picker reports the back key as not handled.
    EXPECT_FALSE(screen->HandleBackButton());
    Open();
    // Changed while the picker is open, so finding it in the stored text afterwards proves that
    // closing wrote the save.
    Utils::playerSave->SeenBuildWelcome = true;
    EXPECT_TRUE(screen->HandleBackButton());
    Run(0.5);
    EXPECT_FALSE(screen->IsOpen());
    // A missing entry becomes an empty string, so the search fails as an ordinary test failure.
    EXPECT_NE(store.GetString("PlayerSave").value_or("").find("<SeenBuildWelcome>true"), std::string::npos);
}

// Each castle stands whole inside the stage's frame, the tips of its flags included.
TEST_F(CastlePickerTest, EveryCastleStandsInsideTheStage) {
    const char* content = std::getenv("VELLMOOR_CONTENT");
    // Must stop the test here, since building a std::string from a null pointer is undefined.
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(engine::SpriteLibrary::Instance().Load(std::string(content) + "/atlas", "1x"));
    ASSERT_TRUE(engine::ClipLibrary::Instance().Load(std::string(content) + "/clips.txt"));
    Utils::playerSave->SeenBuildIceCastle = true;
    Open();
    Step();
    const auto& sky = *Named("Sky").GetComponent<engine::SpriteRenderer>();
    // Measured once before paging: the sky is the fixed frame that all four castles are held
    // against.
    const test::Box frame = test::Covered(sky);
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(TitleTerm());
        std::vector<engine::SpriteRenderer*> parts;
        Named("CastleHolder").GetComponentsInChildren(parts);
        for (const engine::SpriteRenderer* part : parts) {
            // A part without a sprite covers nothing, so it has no box to compare.
            if (part->GetSprite() == nullptr) continue;
            const test::Box box = test::Covered(*part);
            // The top and both sides are compared; the lower edge is not part of this check.
            EXPECT_LE(box.high.y, frame.high.y) << part->SpriteName() << " rises above the frame";
            EXPECT_GE(box.low.x, frame.low.x) << part->SpriteName();
            EXPECT_LE(box.high.x, frame.high.x) << part->SpriteName();
        }
        Tap("Build_Next");
        Step();
    }
}

// A number stays on the line of what it counts: "et 1 / porte" at a line's end reads as a sum.
TEST_F(CastlePickerTest, NoLineOfACastlesTextEndsOnANumberInAnyLanguage) {
    const std::string root = test::GameText::Folder();
    if (root.empty()) GTEST_SKIP() << "VELLMOOR_CONTENT is not set";
    const test::GameText text(root);
    ASSERT_TRUE(text.Ready()) << text.Error();
    Utils::playerSave->SeenBuildIceCastle = true;
    Open();
    for (const std::string_view code : test::Catalogues) {
        ASSERT_TRUE(engine::Localization::SetLanguage(code)) << code;
        for (int page = 0; page < 4; ++page) {
            // Paging after the language change also refreshes the text. Starting on page 0, four
            // taps show 1, 2, 3 and 0, so each language covers every castle and hands the next one
            // the same starting page.
            Tap("Build_Next");
            Step();
            // These are the lines as the label breaks them, so the result depends on its width and
            // font size as well as on the translation.
            for (const std::string& line : screen->Description->LineTexts())
                EXPECT_FALSE(!line.empty() && line.back() >= '0' && line.back() <= '9')
                    << code << " " << TitleTerm() << ": \"" << line << "\"";
        }
    }
    // The language is global, so it is set back for the tests that follow.
    engine::Localization::SetLanguage("en-us");
}

}  // namespace
