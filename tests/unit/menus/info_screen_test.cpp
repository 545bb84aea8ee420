#include <set>
#include <string>

#include "core/player_data.h"
#include "engine/button.h"
#include "engine/settings.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "menus/menu/info_screen.h"
#include "scenes/menu_builders.h"
#include "shell/services/app_services.h"
#include "shell/widgets/menu_scroll.h"
#include "shell/widgets/popup_dialog.h"
#include "unit/shell/shell_fixture.h"

namespace {

class InfoScreenTest : public shell_test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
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
    EXPECT_EQ(pictures.size(), 4u);
}

}  // namespace
