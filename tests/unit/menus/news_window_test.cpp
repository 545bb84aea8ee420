// The news window as the menu builds it, fetching real pictures from the test's own host.

#include <string>

#include "engine/picture_renderer.h"
#include "engine/text_label.h"
#include "scenes/menu_builders.h"
#include "shell/widgets/popup_dialog.h"
#include "unit/menus/news_fixture.h"

namespace {

using namespace news_test;

TEST_F(NewsTest, TheBuiltWindowShowsEachTilesPictureInPlaceOfItsBuiltInArt) {
    auto& menu = scene->Create("Menu");
    auto& banner = scene->Create("TS_News", &menu);
    banner.AddComponent<engine::SpriteRenderer>("Menu_News_Banner_Alert");
    Mox::NewsScreen& built = scenes::BuildNewsScreen(menu, &banner);
    world.FlushCreated();
    RunFrames(1);
    EXPECT_FALSE(built.IsActive()) << "hidden until opened";

    ServeNews("3:4,9", NewsXml({{.id = 4, .filename = "dig", .baseUrl = Host("/art/")},
                                {.id = 9, .filename = "castle", .baseUrl = Host("/art/")}}));
    Serve("/art/1x/dig_EN-US.png", EncodePng(430, 300));
    Serve("/art/1x/castle_EN-US.png", EncodePng(500, 320));  // larger: its lower left part shows
    built.DownloadAndLoadNews();
    RunUntil([&] { return built.NewsButton1->HasValidItem() && built.NewsButton2->HasValidItem(); });
    built.Show(false);
    EXPECT_TRUE(built.IsActive());
    EXPECT_EQ(banner.GetComponent<engine::SpriteRenderer>()->SpriteName(), "Menu_News_Banner");
    RunUntil([&] { return built.NewsButton1->Loaded && built.NewsButton2->Loaded; });
    ASSERT_TRUE(built.NewsButton1->Loaded && built.NewsButton2->Loaded);
    EXPECT_TRUE(built.CloseButton->ActiveSelf()) << "both pictures in: the window may close";

    for (Mox::NewsButton* tile : {built.NewsButton1.Get(), built.NewsButton2.Get()}) {
        ASSERT_TRUE(tile->DownloadedNews);
        auto* picture = tile->DownloadedNews->GetComponent<engine::PictureRenderer>();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Size(), glm::vec2(430, 300));
        EXPECT_EQ(tile->DownloadedNews->LocalPosition(), tile->DefaultNews->LocalPosition());
        EXPECT_FALSE(tile->DefaultNews->ActiveSelf());
        EXPECT_FALSE(tile->LoadingImage->ActiveSelf());
    }
    // The second picture's top row is the host picture's row 20: its lower left part is shown.
    const auto& cut =
        built.NewsButton2->DownloadedNews->GetComponent<engine::PictureRenderer>()->GetPicture();
    EXPECT_EQ(cut.rgba[1], 20);
}

// With nothing fetched the window shows both small tiles on their built-in art, and each says
// something of its own: two cards with one caption read as a fault.
TEST_F(NewsTest, OfflineTheTwoBuiltInTilesSayDifferentThings) {
    auto& menu = scene->Create("Menu");
    Mox::NewsScreen& built = scenes::BuildNewsScreen(menu, nullptr);
    world.FlushCreated();
    RunFrames(1);
    built.LoadNews();
    built.Show(false);
    RunFrames(1);
    EXPECT_TRUE(built.CloseButton->ActiveSelf());
    auto caption = [](Mox::NewsButton* tile) {
        EXPECT_TRUE(tile->DefaultNews->ActiveInHierarchy());
        return tile->DefaultNews->Find("Caption")->GetComponent<engine::TextLabel>()->Term();
    };
    const std::string one = caption(built.NewsButton1.Get()), two = caption(built.NewsButton2.Get());
    EXPECT_NE(one, two);
    EXPECT_FALSE(built.NewsButtonLarge->Object().ActiveSelf());
}

}  // namespace
