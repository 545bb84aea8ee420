/*
 * Drives the info screen alone, without the rest of the menu, and checks its credits, links and
 * text sizes. The fixture puts its own settings into the shared services, builds the screen in a
 * bare scene and steps it once, so each test starts with a built but closed screen. Tests then
 * open it, let time run and read back positions, opened addresses and label fits. The language is
 * shared state as well, so the test that changes it sets it back to US English.
 */
#include <set>
#include <string>

#include "core/player_data.h"
#include "engine/button.h"
#include "engine/localization.h"
#include "engine/settings.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "menus/menu/info_screen.h"
#include "scenes/menu_builders.h"
#include "shell/services/app_services.h"
#include "shell/widgets/menu_scroll.h"
#include "shell/widgets/popup_dialog.h"
#include "unit/game_text.h"
#include "unit/shell/shell_fixture.h"

namespace {

class InfoScreenTest : public shell_test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The copy is taken before the settings pointer is swapped in. TearDown puts it back first
        // thing, so the services do not go on pointing at this fixture's settings once the fixture
        // is gone.
        saved = Services();
        Services().settings = &settings;
        Mox::Common::Utils::playerData->licenseID = "48151623";
        info = &scenes::BuildInfoScreen(scene.Create("Menu"));
        Step();
    }
    void TearDown() override {
        Services() = saved;
        ShellTest::TearDown();
    }
    void Tap(const char* name) {
        auto* button = info->Object().FindDeep(name)->GetComponent<engine::Button>();
        button->Clicked.emit(*button);
        Step();
    }
    float CreditsY() const { return info->menuScroll->Object().LocalPosition().y; }

    engine::Settings settings;
    AppServices saved;
    Mox::InfoScreen* info = nullptr;
};

TEST_F(InfoScreenTest, CreditsStartAtTheTopEachTimeAndStopAtATap) {
    EXPECT_FALSE(info->IsOpen());
    EXPECT_EQ(info->VersionLabel->Text(), "v1.3.6.0");
    EXPECT_EQ(info->InstallID->Term(), "Info/Install");

    const float top = info->menuScroll->MinYPosition;
    // The second pass begins with credits that rolled for two seconds in the first, so it fails if
    // opening does not bring them back to the top. The tolerance of 1 leaves room for the roll of
    // the single step.
    for (int opening = 0; opening < 2; ++opening) {
        info->Show(true);
        Step();
        EXPECT_NEAR(CreditsY(), top, 1) << "opening " << opening;
        Run(2);
        EXPECT_GT(CreditsY(), top) << "the credits roll by themselves";
        info->Hide(false);
    }
    info->Show(true);
    Run(1);
    Tap("Info_WebsiteLink");
    EXPECT_EQ(device.opened.back(), settings.websiteUrl);
    const float stopped = CreditsY();
    Run(1);
    EXPECT_FLOAT_EQ(CreditsY(), stopped);

    EXPECT_TRUE(info->HandleBackButton());
    Run(0.5);
    EXPECT_FALSE(info->IsOpen());
    EXPECT_FALSE(info->HandleBackButton()) << "nothing open: the key passes on";
}

// The links to our pages elsewhere lead to four different places, so no two may look alike.
TEST_F(InfoScreenTest, EachLinkToOurPagesHasAPictureOfItsOwn) {
    std::set<std::string> pictures;
    for (const char* name : {"Info_Facebook", "Info_Twitter", "Info_TwitterAnselm", "Info_TwitterTamsin"}) {
        const auto* look = info->Object().FindDeep(name)->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(look, nullptr) << name;
        EXPECT_FALSE(look->SpriteName().empty()) << name;
        pictures.insert(look->SpriteName());
    }
    // The set merges equal names, so two links sharing a picture would leave three entries. An
    // empty name would still count as one, hence the separate check in the loop.
    EXPECT_EQ(pictures.size(), 4u);
}

// The links read as one block at one size, and in no language does the longest of them, nor the
// install number's line, shrink the block far below the size it has in the others.
TEST_F(InfoScreenTest, TheLinksAndTheInstallNumberReadAtAFairSizeInEveryLanguage) {
    const test::GameText text(test::GameText::Folder());
    if (!text.Ready()) GTEST_SKIP() << text.Error();
    info->Show(false);
    const char* links[] = {"Info_RateUs", "Info_WebsiteLink", "Info_SupportForum", "Info_PrivacyPolicy",
                           "Info_TermsOfService"};
    for (const std::string_view code : test::Catalogues) {
        ASSERT_TRUE(engine::Localization::SetLanguage(code)) << code;
        Step();
        for (const char* link : links) {
            auto& caption =
                *info->Object().FindDeep(link)->Find("Caption")->GetComponent<engine::TextLabel>();
            EXPECT_GE(caption.LastFit().fontSize, 220) << code << ": " << caption.Text();
        }
        EXPECT_GE(info->InstallID->LastFit().fontSize, 190) << code << ": " << info->InstallID->Text();
        EXPECT_FALSE(info->InstallID->LastFit().overflows) << code;
    }
    engine::Localization::SetLanguage("en-us");
}

}  // namespace
