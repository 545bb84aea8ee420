// Outlined lines against plain ones, on the fonts the game ships.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ttf_fonts.h"

namespace {

std::string FontFolder() {
    const char* root = std::getenv("VELLMOOR_CONTENT");
    return std::string(root ? root : "content") + "/fonts";
}

// A line that switches faces (Chinese with a Latin digit) is drawn in runs. Its outlined image
// must be one outline wider on each side than the plain one, as for a single run, or the outline
// drifts off its letters after every change of face.
TEST(TtfFonts, AnOutlinedLineIsOneOutlineWiderWhateverItsRuns) {
    std::string error;
    {
        auto fonts = platform::TtfFonts::Open(FontFolder(), error);
        ASSERT_NE(fonts, nullptr) << error;
        for (const char* text : {"Vellmoor",
                                 "\xE7\xAC\xAC"
                                 "1\xE9\x97\x9C",
                                 "A\xE6\x98\x9F"
                                 "B\xE3\x80\x82"
                                 "C"}) {
            for (int outline : {1, 2, 3}) {
                const int plain = fonts->Render(text, 30, 0).width;
                EXPECT_EQ(fonts->Render(text, 30, outline).width, plain + 2 * outline)
                    << text << " outline " << outline;
            }
        }
    }
    TTF_Quit();
}

/// Keeps the last image it is handed, for looking at a rendered line's pixels.
struct KeepingRenderer : engine::Renderer {
    engine::Image last;
    engine::TextureId CreateTexture(const engine::Image& image) override {
        last = image;
        return 1;
    }
    void DestroyTexture(engine::TextureId) override {}
    int Width() const override { return 600; }
    int Height() const override { return 960; }
    void Present(const engine::DrawList&) override {}
    bool Capture(engine::Image&) override { return false; }
};

/// The lowest row of the image that holds any ink, counted from its top.
int LowestInk(const engine::Image& image) {
    for (int row = image.height - 1; row >= 0; --row)
        for (int x = 0; x < image.width; ++x)
            if (image.pixels[(static_cast<std::size_t>(row) * image.width + x) * 4 + 3] > 128) return row;
    return -1;
}

// Chinese comes from the second face, which rises higher above its baseline than the main one.
// Each rendered line tells where its baseline lies in its image, so that a Chinese line placed
// by it stands on the same baseline as a Latin one, instead of sinking by the faces' difference.
TEST(TtfFonts, EveryLineTellsWhereItsBaselineLiesInItsImage) {
    std::string error;
    {
        auto fonts = platform::TtfFonts::Open(FontFolder(), error);
        ASSERT_NE(fonts, nullptr) << error;
        KeepingRenderer renderer;
        fonts->SetRenderer(&renderer);
        constexpr int Size = 60;
        // How far below the baseline a line's ink ends: capitals on it, give or take a pixel or
        // two; the Chinese signs for sun and eye up to a tenth of the size below it, as the face
        // draws them.
        struct Case {
            const char* text;
            int least, most;
        };
        for (const Case& c : {Case{"HE", -2, 2}, Case{"\xE6\x97\xA5\xE7\x9B\xAE", 0, Size / 10},
                              Case{"H\xE6\x97\xA5", 0, Size / 10}}) {
            for (int outline : {0, 3}) {
                const engine::Fonts::Line line = fonts->Render(c.text, Size, outline);
                // The outline reaches one outline below the glyphs.
                const int below = LowestInk(renderer.last) + 1 - outline - line.ascent;
                EXPECT_GE(below, c.least) << c.text << " outline " << outline;
                EXPECT_LE(below, c.most) << c.text << " outline " << outline;
            }
        }
        fonts->SetRenderer(nullptr);
    }
    TTF_Quit();
}

}  // namespace
