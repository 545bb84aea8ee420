/*
 * Follows sprites from an atlas on disk to the finished draw list, and checks that picking agrees
 * with what is drawn. The fixture writes a tiny atlas, loads it into the shared sprite library and
 * offers a 600 x 960 headless screen, on which the world origin falls at pixel (300, 480). Tests
 * create objects, call FlushCreated so that they join the world, and then build a draw list or
 * pick. The library and the log are shared state, so they are restored afterwards.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/drawable.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/sprite_renderer.h"
#include "engine/sprites.h"
#include "engine/time.h"

using namespace engine;

namespace {

/// A two-sprite atlas on disk: "Red" 10 x 10 units with a centred pivot, "Frame" sliced 8 units.
struct DrawingTest : ::testing::Test {
    // Tests run side by side in separate processes: each needs a folder of its own.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vellmoor-drawing-test-" + std::to_string(::getpid()));
    std::unique_ptr<Renderer> renderer = MakeHeadlessRenderer(600, 960);
    World world;

    void SetUp() override {
        Time::Reset();
        Screen::Set(600, 960);
        std::filesystem::create_directories(folder);
        Image page{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255)};
        ASSERT_TRUE(WritePng(page, (folder / "test@1x_0.png").string()));
        std::ofstream atlas(folder / "test@1x.atlas");
        // After the name come the page, the position on it, the size, the pivot and four border
        // widths.
        atlas << "page 0 test@1x_0.png 64 64\n"
                 "sprite Red 0 0 0 10 10 5 5 0 0 0 0\n"
                 "sprite Frame 0 16 0 32 32 16 16 8 8 8 8\n";
        // Closed before loading, so that the buffered text is really in the file.
        atlas.close();
        ASSERT_TRUE(SpriteLibrary::Instance().Load(folder.string(), "1x"));
        SpriteLibrary::Instance().SetRenderer(renderer.get());
    }
    void TearDown() override {
        // The library is a singleton and outlives this fixture: it must let go of the renderer
        // before that member is destroyed.
        SpriteLibrary::Instance().SetRenderer(nullptr);
        SpriteLibrary::Instance().Clear();
        std::filesystem::remove_all(folder);
    }

    // References into world, initialised in the order of declaration, so world has to stay above
    // them and scene above camera.
    Scene& scene = world.CreateScene("s");
    Camera& camera = [this]() -> Camera& {
        auto& c = scene.Create("camera").AddComponent<Camera>();
        return c;
    }();

    SceneObject& Sprite(const char* name, glm::vec3 at, const char* sprite = "Red") {
        auto& o = scene.Create(name);
        o.SetLocalPosition(at);
        o.AddComponent<SpriteRenderer>(sprite);
        o.AddComponent<BoxCollider>(glm::vec2{10, 10});
        return o;
    }
};

TEST_F(DrawingTest, SmallerDepthDrawsInFrontAndIsPickedEvenByTinySteps) {
    auto& back = Sprite("back", {0, 0, 1000.0f});
    auto& parent = scene.Create("parent");
    parent.SetLocalPosition({0, 0, 999.0f});
    // Near 1000 neighbouring floats are about 0.00006 apart, so a depth summed in float would
    // round to 1000 and tie with "back". The order must survive parents without that loss.
    auto& front = Sprite("front", {0, 0, 0.99999f});  // 999.99999 in all: in front of "back" by 0.00001
    front.SetParent(&parent);
    auto& nearer = Sprite("nearer", {0, 0, 0.99998f});  // and this one in front of both
    nearer.SetParent(&parent);
    world.FlushCreated();

    DrawList list;
    BuildDrawList(list);
    ASSERT_EQ(list.vertices.size(), 12u);
    // One batch: all share the page. The order of quads is back to front.
    EXPECT_EQ(list.batches.size(), 1u);
    auto pick = Physics::Pick(camera, {300, 480}, ~0u);
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(&pick->Object(), &nearer);
    (void)back;
    // The quad drawn last is the nearest: move it and see the last quad follow.
    nearer.SetLocalPosition({100, 0, 0.99998f});
    // The last corner of a quad is on its left side, hence the 5 taken off half the 10-unit width.
    BuildDrawList(list);
    EXPECT_NEAR(list.vertices.back().x, 300 + 100 - 5, 1e-3);
    EXPECT_EQ(&Physics::Pick(camera, {300, 480}, ~0u)->Object(), &front);
}

TEST_F(DrawingTest, InactiveAndDisabledThingsNeitherDrawNorPick) {
    auto& a = Sprite("a", {0, 0, 0});
    world.FlushCreated();
    a.SetActive(false);
    DrawList list;
    BuildDrawList(list);
    EXPECT_TRUE(list.vertices.empty());
    EXPECT_EQ(Physics::Pick(camera, {300, 480}, ~0u), nullptr);
    a.SetActive(true);
    // Only the renderer is switched off. The collider is a component of its own and can still be
    // picked, unlike on an inactive object.
    a.GetComponent<SpriteRenderer>()->SetEnabled(false);
    BuildDrawList(list);
    EXPECT_TRUE(list.vertices.empty());
    EXPECT_NE(Physics::Pick(camera, {300, 480}, ~0u), nullptr);
}

TEST_F(DrawingTest, SlicedSpritesKeepTheirBordersAndClipRegionsClip) {
    auto& window = Sprite("window", {0, 0, 0}, "Frame");
    auto& r = *window.GetComponent<SpriteRenderer>();
    r.Mode = SpriteMode::Sliced;
    r.Size = {200, 100};
    auto& list = scene.Create("list");
    auto& region = list.AddComponent<ClipRegion>();
    region.Min = {-50, -50};
    region.Max = {50, 50};
    window.SetParent(&list);
    world.FlushCreated();
    DrawList draw;
    BuildDrawList(draw);
    ASSERT_EQ(draw.vertices.size(), 36u);  // nine quads
    float minX = 1e9, maxX = -1e9;
    for (auto& v : draw.vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
    }
    // The full 200 although the region is 100 wide: vertices are not cut, the clip travels with
    // the batch.
    EXPECT_NEAR(maxX - minX, 200, 1e-3);
    // The corner quad keeps the 8-unit border whatever the size.
    EXPECT_NEAR(draw.vertices[1].x - draw.vertices[0].x, 8, 1e-3);
    ASSERT_TRUE(draw.batches[0].clipped);
    // The region runs from -50 to 50 around the screen centre: 300 - 50 = 250 and 480 - 50 = 430.
    EXPECT_EQ(draw.batches[0].clip, (PixelRect{250, 430, 100, 100}));
}

TEST_F(DrawingTest, AtlasPagesLoadWhenDrawnAndGoWhenNothingUsesThem) {
    auto& library = SpriteLibrary::Instance();
    // Loading the atlas in SetUp read no page group yet; the first draw list that needs one does.
    EXPECT_EQ(library.LoadedGroupCount(), 0);
    auto& a = Sprite("a", {0, 0, 0});
    world.FlushCreated();
    DrawList list;
    BuildDrawList(list);
    EXPECT_EQ(library.LoadedGroupCount(), 1);
    a.SetActive(false);
    ReleaseUnusedAssets();
    EXPECT_EQ(library.LoadedGroupCount(), 1) << "an inactive sprite still holds its group";
    world.Destroy(a);
    // The frame lets the destroyed sprite go before unused groups are looked for.
    world.Frame(1.0 / 30);
    ReleaseUnusedAssets();
    EXPECT_EQ(library.LoadedGroupCount(), 0);
}

TEST_F(DrawingTest, MissingSpriteIsLoggedOnceAndDrawsNothing) {
    // Clears what was already logged, or an earlier report of the same name could hide this one.
    ResetLogOnce();
    auto old = SetLogSink([](LogLevel, std::string_view) {});
    Sprite("a", {0, 0, 0}, "NoSuchSprite");
    Sprite("b", {0, 0, 0}, "NoSuchSprite");
    world.FlushCreated();
    DrawList list;
    BuildDrawList(list);
    // Put back before the checks, so that their outcome cannot leave the log silent.
    SetLogSink(old);
    EXPECT_TRUE(list.vertices.empty());
    EXPECT_EQ(MissingContentCount(), 1);
    ResetLogOnce();
}

}  // namespace
