// The news window as the menu builds it, fetching real pictures from the test's own host.

#include <cstdlib>
#include <string>

#include "engine/collider.h"
#include "engine/picture_renderer.h"
#include "engine/sprites.h"
#include "engine/text_label.h"
#include "scenes/kit.h"
#include "scenes/menu_builders.h"
#include "shell/widgets/popup_dialog.h"
#include "unit/menus/news_fixture.h"
#include "unit/sprite_cover.h"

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

// The built-in pictures are drawn in their tiles' shapes and fill them evenly scaled; a picture of
// another shape in a tile's place shows whole and centred, never squashed to the tile.
TEST_F(NewsTest, TilePicturesKeepTheirProportions) {
    const char* content = std::getenv("VELLMOOR_CONTENT");
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(engine::SpriteLibrary::Instance().Load(std::string(content) + "/atlas", "1x"));
    auto& menu = scene->Create("Menu");
    Mox::NewsScreen& built = scenes::BuildNewsScreen(menu, nullptr);
    for (Mox::NewsButton* tile :
         {built.NewsButton1.Get(), built.NewsButton2.Get(), built.NewsButtonLarge.Get()}) {
        SCOPED_TRACE(tile->Object().Name());
        auto* picture = tile->DefaultNews->Find("Picture")->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(picture->GetSprite(), nullptr);
        const glm::vec3 scale = picture->Object().LocalScale();
        EXPECT_FLOAT_EQ(scale.x, scale.y) << "the picture is stretched";
        const glm::vec2 shown = picture->NaturalSize() * glm::vec2(scale);
        const glm::vec2 size = tile->Object().GetComponent<engine::BoxCollider>()->Size;
        EXPECT_NEAR(shown.x, size.x, 1) << "drawn in another shape than its tile";
        EXPECT_NEAR(shown.y, size.y, 1) << "drawn in another shape than its tile";
    }

    auto& square = kit::Picture(scene->Create("Tile"), "Picture", "Menu_News_Banner", {215, 150});
    ASSERT_NE(square.GetSprite(), nullptr);
    kit::FitInside(square, {430, 300});
    const test::Box covered = test::Covered(square);
    EXPECT_NEAR(covered.high.y - covered.low.y, 300, 0.5f);
    EXPECT_NEAR(covered.high.x - covered.low.x, 300, 0.5f) << "a square picture stays square";
    EXPECT_NEAR(covered.low.x + covered.high.x, 430, 0.5f) << "centred across the tile";
    EXPECT_NEAR(covered.low.y + covered.high.y, 300, 0.5f);
}

}  // namespace
