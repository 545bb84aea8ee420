#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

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
    // A label of ten units a character at font size 200 that wraps at the width given and never
    // shrinks, for tests of where lines break.
    TextLabel& WrappingLabel(float width) {
        auto& label = scene.Create("label").AddComponent<TextLabel>();
        world.FlushCreated();
        label.FontSize = 200;
        label.Box = {width, 0};
        label.ShrinkToFit = false;
        return label;
    }
    // A text and the lines it must break into.
    struct LineCase {
        std::string text;
        std::vector<std::string> lines;
    };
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

// A popup waits shrunk to nothing before it grows: its button is not there to be tapped, neither
// where it will stand nor anywhere else.
TEST_F(UiTest, AButtonShrunkToNothingCannotBeTapped) {
    int clicks = 0, round = 0;
    auto& window = scene.Create("window");
    window.SetLocalPosition({50, 80, 0});
    auto& button = MakeButton("ok", 0, &clicks);
    button.Object().SetParent(&window);
    auto& badge = scene.Create("badge");
    badge.SetParent(&window);
    badge.AddComponent<CircleCollider>(40.0f);
    badge.AddComponent<Button>().Clicked.connect([&round](Button&) { ++round; });
    badge.SetLocalPosition({0, -150, 0});
    world.FlushCreated();
    window.SetLocalScale({0, 0, 0});
    for (glm::vec2 at : {glm::vec2{350, 400}, glm::vec2{300, 480}, glm::vec2{350, 550}})
        Tap(at, at);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(round, 0);
    window.SetLocalScale({1, 1, 1});
    Tap({350, 400}, {350, 400});
    Tap({350, 550}, {350, 550});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(round, 1);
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

    // Centred words spread evenly over their lines rather than leave one alone on the last;
    // text set to the left fills each line in turn.
    label.SetText("aaaa bbbb c");
    const float twoLines = label.LastFit().size.y;
    EXPECT_NEAR(label.LastFit().size.x, 60, 1e-3) << "\"aaaa\" over \"bbbb c\"";
    label.SetText("aaaa bbbb cccc");
    EXPECT_NEAR(label.LastFit().size.y, twoLines, 1e-3) << "still two lines, as high as before";
    label.Horizontal = HAlign::Left;
    label.SetText("aaaa bbbb ccc");
    EXPECT_NEAR(label.LastFit().size.x, 90, 1e-3) << "\"aaaa bbbb\" over \"ccc\"";
    label.Horizontal = HAlign::Center;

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

TEST_F(UiTest, ChineseBreaksBetweenAnyTwoCharactersButKeepsPunctuationOnItsSide) {
    // Three characters to a line: a line may end after any character, but never leave closing
    // punctuation to begin the next, nor an opening mark to end one.
    auto& label = WrappingLabel(30);
    label.Horizontal = HAlign::Left;
    std::vector<LineCase> cases{{"甲乙丙丁戊", {"甲乙丙", "丁戊"}}};
    for (const char* closing : {"，", "。", "！", "？", "、", "：", "；", "」", "』", "）"})
        cases.push_back(
            {std::string("甲乙丙") + closing + "丁", {"甲乙", std::string("丙") + closing + "丁"}});
    for (const char* opening : {"「", "『", "（"})
        cases.push_back({std::string("甲乙") + opening + "丙丁", {"甲乙", std::string(opening) + "丙丁"}});
    // A number, with its sign and percent, and a Latin word stay whole on a line of their own.
    cases.push_back({"获得500金币", {"获得", "500", "金币"}});
    cases.push_back({"伤害+30%。", {"伤害", "+30%。"}});
    cases.push_back({"第3/20波", {"第", "3/20", "波"}});
    cases.push_back({"点击OK按钮", {"点击", "OK按", "钮"}});
    for (const LineCase& c : cases) {
        label.SetText(c.text);
        EXPECT_EQ(label.LineTexts(), c.lines) << c.text;
    }
}

TEST_F(UiTest, CentredChineseBreaksBetweenPhrasesWhenTheLinesStayEven) {
    // Ten characters to a line. A break after a full stop or a comma is taken over one inside a
    // phrase, as long as it needs no more lines and leaves no line under 40 % of the longest.
    auto& label = WrappingLabel(100);
    const LineCase cases[] = {
        {"甲乙丙丁戊己。庚辛壬癸", {"甲乙丙丁戊己。", "庚辛壬癸"}},
        {"甲乙丙丁，戊己庚辛壬癸。", {"甲乙丙丁，", "戊己庚辛壬癸。"}},
        {"甲。乙丙丁戊己庚辛壬癸子", {"甲。乙丙丁戊", "己庚辛壬癸子"}},      // "甲。" alone is too short
        {"甲乙丙丁戊己庚辛壬癸子丑", {"甲乙丙丁戊己", "庚辛壬癸子丑"}},      // no phrase mark at all
        {"甲乙丙丁戊己庚辛壬癸子，丑", {"甲乙丙丁戊己庚", "辛壬癸子，丑"}},  // the phrase is too long
        // A phrase too long for a line ends one where a word surely does: after "的", or before
        // a bracket.
        {"甲乙丙丁的戊己庚辛壬癸子丑", {"甲乙丙丁的", "戊己庚辛壬癸子丑"}},
        {"甲乙丙丁戊（己庚辛壬癸子）", {"甲乙丙丁戊", "（己庚辛壬癸子）"}},
        // Three lines and more fall evenly short of the longest rather than filling the first.
        {"甲乙，丙丁，戊己，庚辛，壬癸子丑寅卯辰巳午。",
         {"甲乙，丙丁，", "戊己，庚辛，", "壬癸子丑寅卯辰巳午。"}},
    };
    for (const LineCase& c : cases) {
        label.SetText(c.text);
        EXPECT_EQ(label.LineTexts(), c.lines) << c.text;
    }
    // With room for it in the box, such a phrase may take a line more than the plain wrap; the
    // text's measured block then holds every line, so that it is centred in its box as drawn.
    label.Box = {100, 200};
    label.SetText("甲乙丙丁戊的己庚辛壬癸的子丑寅卯辰");
    ASSERT_EQ(label.LineTexts().size(), 3u);
    glm::vec2 low, high;
    label.Bounds(low, high);
    EXPECT_NEAR(high.y - low.y, 3 * Fonts::Instance()->LineHeight(20), 0.01f);
    EXPECT_NEAR(high.y + low.y, 0, 0.01f);
}

TEST_F(UiTest, CentredChineseTakesAStepOrTwoSmallerRatherThanCutAPhrase) {
    // Ten characters to a line at full size: the eleven of the last phrase fit at 90 %, two steps
    // down, and no further down than that is taken.
    auto& label = WrappingLabel(100);
    label.ShrinkToFit = true;
    label.SetText("甲乙丙丁，戊己庚辛壬癸子丑寅卯。");
    EXPECT_EQ(label.LineTexts(), (std::vector<std::string>{"甲乙丙丁，", "戊己庚辛壬癸子丑寅卯。"}));
    EXPECT_EQ(label.LastFit().fontSize, 180);
    label.SetText("甲乙丙丁，戊己庚辛壬癸子丑寅卯辰。");  // twelve: too long even two steps down
    EXPECT_EQ(label.LastFit().fontSize, 200);
}

TEST_F(UiTest, WrappedTextThatWouldEndOnOneShortWordTakesAnotherDownToIt) {
    // Ten units a character, ten characters to a line: a last line under a quarter of it is
    // given the word before it, unless that would take another line or cannot fit.
    auto& label = WrappingLabel(100);
    const LineCase cases[] = {
        {"aaaa bbbb cc", {"aaaa", "bbbb cc"}},
        {"aaa bbb c d", {"aaa bbb", "c d"}},
        {"aaaa bbbb cccc", {"aaaa bbbb", "cccc"}},
        {"aaaaaaaaa cc", {"aaaaaaaaa", "cc"}},
        {"aaaa bbbb\ncc", {"aaaa bbbb", "cc"}},
        {"aaaa bb +%15 c", {"aaaa bb", "+%15 c"}},  // the sign is not left behind
    };
    for (HAlign align : {HAlign::Left, HAlign::Right})
        for (const LineCase& c : cases) {
            label.Horizontal = align;
            label.SetText(c.text);
            EXPECT_EQ(label.LineTexts(), c.lines) << c.text;
        }
}

TEST_F(UiTest, NoLineStartsWithADashOrAHyphenedWordsShortEndOrEndsOnARussianOneLetterWord) {
    // Ten characters to a line, set to the left.
    auto& label = WrappingLabel(100);
    label.Horizontal = HAlign::Left;
    const LineCase cases[] = {
        {"aaaaaaa bb — cc", {"aaaaaaa", "bb — cc"}},
        {"aaaaaaa bb – cc", {"aaaaaaa", "bb – cc"}},
        {"аааааа в ббб", {"аааааа", "в ббб"}},
        {"ааааа «в» ббб", {"ааааа «в»", "ббб"}},
        {"ааа ббб (в ггг", {"ааа ббб", "(в ггг"}},
        {"ааааа 20\u00a0с бббб", {"ааааа 20\u00a0с", "бббб"}},  // "с" for seconds, bound to its number
        {"aaaaaa a bbb", {"aaaaaa a", "bbb"}},                  // Latin text keeps its breaks
        {"aaa celle-ci", {"aaa", "celle-ci"}},                  // a hyphened word's short last part stays on
        {"aa dites-les", {"aa", "dites-les"}},
        {"aa sous-marins", {"aa sous-", "marins"}},  // a longer one may go to the next line
    };
    for (const LineCase& c : cases) {
        label.SetText(c.text);
        EXPECT_EQ(label.LineTexts(), c.lines) << c.text;
    }
}

/// Fixed-width fonts whose lines come as textures: 1 the fill, 2 the outlined copy.
struct TexturedFonts : Fonts {
    std::unique_ptr<Fonts> fixed = MakeFixedWidthFonts();
    float Width(std::string_view utf8, int px) override { return fixed->Width(utf8, px); }
    float LineHeight(int px) override { return fixed->LineHeight(px); }
    float Ascent(int px) override { return fixed->Ascent(px); }
    bool Covers(char32_t c) override { return fixed->Covers(c); }
    Line Render(std::string_view utf8, int px, int outline) override {
        Line line = fixed->Render(utf8, px, outline);
        line.texture = outline > 0 ? 2 : 1;
        return line;
    }
};

// A shadowed label lays the outlined copy down first, lower right by the shadow's depth and in
// the shadow's colour, then the outline and the fill over it; all fade with the text.
TEST_F(UiTest, AShadowFallsBehindTheOutlinedTextAndFadesWithIt) {
    TexturedFonts fonts;
    Fonts* before = Fonts::Instance();
    Fonts::SetInstance(&fonts);
    auto& label = scene.Create("label").AddComponent<TextLabel>();
    world.FlushCreated();
    label.Outline = 2;
    label.Shadow = 5;
    label.ShadowColor = {0, 0, 0, 0.8f};
    label.Color = {1, 1, 1, 0.5f};
    label.SetText("abc");
    DrawList list;
    DrawContext context{list, camera, 1, {0, 0}, {300, 480}};
    label.Draw(context);
    Fonts::SetInstance(before);

    ASSERT_EQ(list.vertices.size(), 12u);
    // The shadow and the outline share the outlined line's texture, so they go in one batch.
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_EQ(list.batches[0].texture, 2u);
    EXPECT_EQ(list.batches[0].indexCount, 12u);
    EXPECT_EQ(list.batches[1].texture, 1u);
    const Vertex &shadow = list.vertices[0], &outline = list.vertices[4];
    EXPECT_FLOAT_EQ(shadow.x - outline.x, 5);
    EXPECT_FLOAT_EQ(shadow.y - outline.y, 5) << "lower on the screen";
    EXPECT_EQ(shadow.a, std::lround(0.8f * 0.5f * 255));
    EXPECT_EQ(shadow.r, 0);

    label.Shadow = 0;
    DrawList plain;
    DrawContext again{plain, camera, 1, {0, 0}, {300, 480}};
    Fonts::SetInstance(&fonts);
    label.Draw(again);
    Fonts::SetInstance(before);
    EXPECT_EQ(plain.vertices.size(), 8u) << "no shadow: the outline and the fill";
}

TEST_F(UiTest, UpperCaseKnowsTurkishAndCyrillic) {
    EXPECT_EQ(Localization::Upper("straße", "de-de"), "STRAẞE");
    EXPECT_EQ(Localization::Upper("щит и меч", "ru-ru"), "ЩИТ И МЕЧ");
    EXPECT_EQ(Localization::Upper("kilit ılık", "tr-tr"), "KİLİT ILIK");
    EXPECT_EQ(Localization::Upper("kilit", "en-us"), "KILIT");
    EXPECT_EQ(Localization::Upper("çağ öğe", "tr-tr"), "ÇAĞ ÖĞE");
}

}  // namespace
