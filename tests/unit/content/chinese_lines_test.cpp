// Every text of the two Chinese catalogues, wrapped in narrow and wide boxes with the game's own
// fonts: a line breaks between any two characters, but none begins with closing punctuation, none
// ends with an opening mark, and no number or Latin word is cut in two.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/camera.h"
#include "engine/localization.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/text_label.h"
#include "unit/game_text.h"

namespace {

constexpr std::u32string_view Closing = U"，。！？、：；」』）”’》】…—·%";
constexpr std::u32string_view Opening = U"「『（“‘《【";

bool LatinOrDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'.' ||
           c == U'%';
}

TEST(ChineseLines, NoLineBeginsWithClosingPunctuationNorEndsWithAnOpeningMarkNorCutsAWord) {
    const std::string folder = test::GameText::Folder();
    if (folder.empty()) GTEST_SKIP() << "VELLMOOR_CONTENT is not set";
    const test::GameText text(folder);
    ASSERT_TRUE(text.Ready()) << text.Error();
    engine::Screen::Set(600, 960);
    engine::World world;
    engine::Scene& scene = world.CreateScene("s");
    scene.Create("camera").AddComponent<engine::Camera>();
    auto& label = scene.Create("label").AddComponent<engine::TextLabel>();
    world.FlushCreated();
    label.FontSize = 240;
    label.ShrinkToFit = false;
    label.Horizontal = engine::HAlign::Left;
    int wrapped = 0;
    for (const char* code : {"zh-cn", "zh-tw"}) {
        ASSERT_TRUE(engine::Localization::SetLanguage(code)) << code;
        for (const std::string& term : engine::Localization::Terms())
            for (float width : {110.0f, 230.0f}) {
                label.Box = {width, 0};
                label.SetTerm(term);
                const auto lines = label.LineTexts();
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    const std::u32string line = engine::DecodeUtf8(lines[i]);
                    if (line.empty()) continue;
                    if (i > 0 && Closing.find(line.front()) != Closing.npos)
                        ADD_FAILURE() << code << " " << term << " at " << width << ": line " << i << " \""
                                      << lines[i] << "\"";
                    if (i + 1 < lines.size() && Opening.find(line.back()) != Opening.npos)
                        ADD_FAILURE() << code << " " << term << " at " << width << ": line " << i << " \""
                                      << lines[i] << "\"";
                    const std::u32string next = i + 1 < lines.size() ? engine::DecodeUtf8(lines[i + 1]) : U"";
                    // Two lines that run on in the text without a space were cut within a word.
                    if (!next.empty() && LatinOrDigit(line.back()) && LatinOrDigit(next.front()) &&
                        label.Text().find(lines[i] + lines[i + 1]) != std::string::npos)
                        ADD_FAILURE() << code << " " << term << " at " << width << ": \"" << lines[i]
                                      << "\" cut from \"" << lines[i + 1] << "\"";
                }
                wrapped += lines.size() > 1;
            }
    }
    EXPECT_GT(wrapped, 1000) << "the boxes are narrow enough to wrap most texts";
}

}  // namespace
