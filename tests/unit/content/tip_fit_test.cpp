// Every tip of the end windows fits their tip box in every language, at the smallest screen.
// The gallery sees only the tip a picture happens to draw; this lays out all 32.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/camera.h"
#include "engine/fonts.h"
#include "engine/localization.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/text_label.h"
#include "unit/game_text.h"

namespace {

std::string ContentFolder() {
    const std::string root = test::GameText::Folder();
    return root.empty() ? "content" : root;
}

TEST(Tips, EveryTipFitsTheEndWindowsTipBoxInEveryLanguage) {
    const test::GameText text(ContentFolder());
    ASSERT_TRUE(text.Ready()) << text.Error();
    engine::Screen::Set(600, 960);
    {
        engine::World world;
        engine::Scene& scene = world.CreateScene("s");
        scene.Create("camera").AddComponent<engine::Camera>();
        // The tip's body as the end windows build it.
        auto& label = scene.Create("TipBody").AddComponent<engine::TextLabel>();
        world.FlushCreated();
        label.FontSize = 230;
        label.Box = {430, 80};
        for (const std::string_view code : test::Catalogues) {
            ASSERT_TRUE(engine::Localization::SetLanguage(code)) << code;
            for (int i = 1; i <= 32; ++i) {
                char term[16];
                std::snprintf(term, sizeof term, "Tip/Tip_%02d", i);
                label.SetTerm(term);
                const auto& fit = label.LastFit();
                EXPECT_FALSE(fit.overflows) << code << " " << term << ": " << label.Text();
                EXPECT_GE(fit.fontSize, label.MinFontSize) << code << " " << term;
            }
        }
    }
}

}  // namespace
