#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/drawable.h"
#include "engine/fonts.h"
#include "engine/input.h"
#include "engine/localization.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/text_label.h"
#include "engine/time.h"

using namespace engine;

namespace {

struct UiTest : ::testing::Test {
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        Screen::Set(600, 960);
    }
    World world;
    Scene& scene = world.CreateScene("s");
    Camera& camera = scene.Create("camera").AddComponent<Camera>();

    Button& MakeButton(const char* name, float z, int* clicks) {
        auto& o = scene.Create(name);
        o.SetLocalPosition({0, 0, z});
        o.AddComponent<BoxCollider>(glm::vec2{100, 60});
        auto& b = o.AddComponent<Button>();
        b.Clicked.connect([clicks](Button&) { ++*clicks; });
        return b;
    }
    void Tap(glm::vec2 at, glm::vec2 releaseAt) {
        Input::QueuePress(at);
        Input::QueueRelease(releaseAt);
        for (int i = 0; i < 2; ++i) {
            Input::BeginFrame();
            world.Frame(1.0 / 30);
        }
    }
};

TEST_F(UiTest, AButtonClicksOnlyWhenPressAndReleaseLandOnItUncovered) {
    int clicks = 0, blocked = 0;
    MakeButton("play", 0, &clicks);
    world.FlushCreated();
    Tap({300, 480}, {300, 480});
    EXPECT_EQ(clicks, 1);
    Tap({300, 480}, {300, 800});  // slid off before letting go
    EXPECT_EQ(clicks, 1);

    // A popup's blocker in front swallows the tap, although it is no button.
    auto& blocker = scene.Create("blocker");
    blocker.SetLocalPosition({0, 0, -5});
    blocker.AddComponent<BoxCollider>(glm::vec2{600, 960});
    world.FlushCreated();
    Tap({300, 480}, {300, 480});
    EXPECT_EQ(clicks, 1);
    blocker.SetActive(false);
    auto& front = MakeButton("front", -1, &blocked);
    world.FlushCreated();
    Tap({300, 480}, {300, 480});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(blocked, 1);
    front.Interactable = false;
    Tap({300, 480}, {300, 480});
    EXPECT_EQ(blocked, 1) << "a switched-off button still covers what is behind it";
}

TEST_F(UiTest, AButtonScrolledOutOfItsClipCannotBeTapped) {
    int clicks = 0;
    auto& window = scene.Create("window");
    auto& clip = window.AddComponent<ClipRegion>();
    clip.Min = {-300, -100};
    clip.Max = {300, 100};
    auto& button = MakeButton("card", 0, &clicks);
    button.Object().SetParent(&window);
    world.FlushCreated();
    Tap({300, 480}, {300, 480});
    EXPECT_EQ(clicks, 1);
    button.Object().SetLocalPosition({0, 150, 0});  // scrolled up under the window's edge
    Tap({300, 330}, {300, 330});
    EXPECT_EQ(clicks, 1);
    clip.SetEnabled(false);
    Tap({300, 330}, {300, 330});
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, LabelsWrapShrinkAndFollowMarkup) {
    // Fixed-width fonts: each character is half its size wide, so a size-20 line fits 10 per 100 units.
    auto& o = scene.Create("label");
    auto& label = o.AddComponent<TextLabel>();
    world.FlushCreated();
    label.FontSize = 200;
    label.MinFontSize = 100;
    label.Box = {100, 100};
    label.SetText("aaaa bbbb cccc");
    EXPECT_EQ(label.LastFit().fontSize, 200);
    EXPECT_FALSE(label.LastFit().overflows);
    EXPECT_NEAR(label.LastFit().size.x, 90, 1e-3) << "two words on the first line, the third wrapped";

    label.SetText("aaaaaaaaaaaaaaaaaaaa");  // one word of 20: too wide until size 10
    EXPECT_EQ(label.LastFit().fontSize, 100);
    EXPECT_FALSE(label.LastFit().overflows);
    label.SetText("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
    EXPECT_TRUE(label.LastFit().overflows) << "never shrinks below the smallest size";

    label.Box = {0, 0};
    label.SetText("99<size=-70>%</size>");
    EXPECT_NEAR(label.LastFit().size.x, 2 * 10 + 6.5f, 1e-3) << "the percent sign at size 13";

    // Sizes past either end are held at the largest (1000 units) or the smallest (1 unit), each
    // character half its size wide; an absurd number once overflowed into the smallest.
    const std::pair<const char*, float> extremes[] = {
        {"<size=+2147483647>a<size=+20>b", 1000},
        {"<size=1e308>a</size><size=-1e308>b", 500.5f},
        {"<size=nan>a<size=99999999999%>b", 10 + 500},
    };
    for (const auto& [markup, width] : extremes) {
        label.SetText(markup);
        EXPECT_NEAR(label.LastFit().size.x, width, 1e-3) << markup;
    }
}

TEST_F(UiTest, UpperCaseKnowsTurkishAndCyrillic) {
    EXPECT_EQ(Localization::Upper("straße", "de-de"), "STRAẞE");
    EXPECT_EQ(Localization::Upper("щит и меч", "ru-ru"), "ЩИТ И МЕЧ");
    EXPECT_EQ(Localization::Upper("kilit ılık", "tr-tr"), "KİLİT ILIK");
    EXPECT_EQ(Localization::Upper("kilit", "en-us"), "KILIT");
    EXPECT_EQ(Localization::Upper("çağ öğe", "tr-tr"), "ÇAĞ ÖĞE");
}

}  // namespace
