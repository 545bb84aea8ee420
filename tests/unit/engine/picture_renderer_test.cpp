/*
 * Checks that a PictureRenderer turns raw pixels into one texture and one quad, and that the
 * texture lives no longer than its picture or the display it was made on. Each test runs a
 * one-scene world through Draw, which steps a frame and then collects the draw list, while
 * CountingDisplay records the textures made and freed. The display is shared by all renderers, so
 * the fixture sets it before each test and clears it afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/camera.h"
#include "engine/picture_renderer.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/time.h"

namespace {

using namespace engine;

/// A display that keeps what it is asked to make and free.
struct CountingDisplay : Renderer {
    TextureId CreateTexture(const Image& image) override {
        made.push_back(image);
        live.push_back(next);
        return next++;
    }
    void DestroyTexture(TextureId texture) override { freed.push_back(texture); }
    int Width() const override { return 600; }
    int Height() const override { return 960; }
    void Present(const DrawList&) override {}
    bool Capture(Image&) override { return false; }

    std::vector<Image> made;
    // An id stays in live after it is freed, so comparing freed with live asks whether everything
    // made was given back.
    std::vector<TextureId> live, freed;
    TextureId next = 100;
};

/// Four by two pixels, each a different colour, rows top to bottom.
Picture Tiny() {
    Picture picture;
    picture.width = 4;
    picture.height = 2;
    // Red runs 0, 30, up to 210, which still fits a byte, so swapped pixels or rows would show in
    // the comparison.
    for (int i = 0; i < 8; ++i)
        picture.rgba.insert(picture.rgba.end(), {static_cast<std::uint8_t>(i * 30), 0, 0, 255});
    return picture;
}

class PictureRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        Screen::Set(600, 960);
        auto& eye = scene.Create("camera").AddComponent<Camera>();
        // Half of the screen's 960 pixels, so one world unit is one pixel and the origin lies at
        // pixel (300, 480).
        eye.OrthoSize = 480;
        PictureRenderer::SetDisplay(&first);
    }
    // Runs before the fixture's members are destroyed, so the display is unset while it still
    // exists.
    void TearDown() override { PictureRenderer::SetDisplay(nullptr); }
    DrawList Draw() {
        world.Frame(1.0 / 30);
        DrawList list;
        BuildDrawList(list);
        return list;
    }

    CountingDisplay first, second;
    World world;
    Scene& scene = world.CreateScene("s");
};

TEST_F(PictureRendererTest, DrawsThePictureFromItsLowerLeftCornerAtItsScale) {
    auto& object = scene.Create("Picture");
    object.SetLocalPosition({10, 20, 0});
    auto& picture = object.AddComponent<PictureRenderer>();
    picture.SetPicture(Tiny(), 2);
    // The scale counts pixels to a unit: 4 by 2 pixels at 2 give 2 by 1 units.
    EXPECT_EQ(picture.Size(), glm::vec2(2, 1));

    DrawList list = Draw();
    ASSERT_EQ(first.made.size(), 1u);
    EXPECT_EQ(first.made[0].width, 4);
    EXPECT_EQ(first.made[0].pixels, Tiny().rgba);
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].texture, first.live[0]);
    ASSERT_EQ(list.vertices.size(), 4u);
    // Top-left, top-right, bottom-right, bottom-left; the screen's y grows downwards.
    const Vertex& topLeft = list.vertices[0];
    const Vertex& bottomRight = list.vertices[2];
    EXPECT_FLOAT_EQ(bottomRight.x - topLeft.x, 2);
    EXPECT_FLOAT_EQ(bottomRight.y - topLeft.y, 1);
    EXPECT_FLOAT_EQ(list.vertices[3].x, 300 + 10);
    EXPECT_FLOAT_EQ(list.vertices[3].y, 480 - 20);
    EXPECT_FLOAT_EQ(topLeft.v, 0) << "the picture's top row at the top";

    Draw();
    EXPECT_EQ(first.made.size(), 1u) << "made once, drawn every frame";
}

TEST_F(PictureRendererTest, TexturesAreFreedWithTheirPictureAndMadeAgainOnANewDisplay) {
    auto& object = scene.Create("Picture");
    auto& picture = object.AddComponent<PictureRenderer>();
    picture.SetPicture(Tiny(), 1);
    Draw();
    ASSERT_EQ(PictureRenderer::LiveTextures(), 1);

    PictureRenderer::SetDisplay(&second);
    // Freed during the switch itself, with no frame in between.
    EXPECT_EQ(first.freed, first.live) << "the old display frees what it made";
    Draw();
    ASSERT_EQ(second.made.size(), 1u);

    picture.SetPicture(Tiny(), 1);  // a new picture replaces the texture
    Draw();
    EXPECT_EQ(second.freed.size(), 1u);
    Destroy(object);
    // Destruction waits for the frame's end, so the count can drop only after this.
    Draw();
    EXPECT_EQ(second.freed.size(), 2u);
    EXPECT_EQ(PictureRenderer::LiveTextures(), 0);

    PictureRenderer::SetDisplay(nullptr);
    auto& headless = scene.Create("Headless").AddComponent<PictureRenderer>();
    headless.SetPicture(Tiny(), 1);
    EXPECT_TRUE(Draw().batches.empty()) << "without a display nothing is drawn";
}

}  // namespace
