// The display's blur, measured on a sharp edge between white and black: the softened band widens
// with the amount asked for, step by step rather than in two jumps, and nothing drawn after the
// blurred part is softened.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render.h"
#include "platform/sdl_display.h"

namespace {

constexpr int Size = 200;

void WhiteRect(engine::DrawList& list, float x0, float y0, float x1, float y1,
               const engine::PixelRect* clip = nullptr) {
    list.UseTexture(0, clip);
    const std::uint8_t w = 255;
    list.Quad({{x0, y0, 0, 0, w, w, w, w},
               {x1, y0, 0, 0, w, w, w, w},
               {x1, y1, 0, 0, w, w, w, w},
               {x0, y1, 0, 0, w, w, w, w}});
}

/// Pixels of the row whose red lies strictly between a tenth and nine tenths of white.
int SoftPixels(const engine::Image& image, int row) {
    int soft = 0;
    for (int x = 0; x < image.width; ++x) {
        const int red = image.pixels[(static_cast<std::size_t>(row) * image.width + x) * 4];
        if (red > 25 && red < 230) ++soft;
    }
    return soft;
}

TEST(DisplayBlur, TheEdgeSoftensSteadilyWithTheAmountAndOnlyBehindTheBlur) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    auto display = platform::SdlDisplay::Open({Size, Size, "blur"}, error);
    if (!display) GTEST_SKIP() << error;

    int previous = -1;
    for (float amount : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        engine::DrawList list;
        WhiteRect(list, 0, 0, Size / 2.0f, Size / 2.0f);  // behind the blur
        list.blurBefore = list.batches.size();
        list.blurAmount = amount;
        // In front of it; a clip of the whole screen makes it a batch of its own.
        const engine::PixelRect whole{0, 0, Size, Size};
        WhiteRect(list, 0, Size / 2.0f, Size / 2.0f, Size, &whole);
        display->Present(list);
        engine::Image image;
        ASSERT_TRUE(display->Capture(image));
        const int soft = SoftPixels(image, Size / 4);
        if (amount == 0)
            EXPECT_LE(soft, 1) << "no blur leaves the edge sharp";
        else
            EXPECT_GT(soft, previous) << "at " << amount;
        previous = soft;
        EXPECT_LE(SoftPixels(image, 3 * Size / 4), 1) << "what is drawn after the blur stays sharp";
    }
}

}  // namespace
