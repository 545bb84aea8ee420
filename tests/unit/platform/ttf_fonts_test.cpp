// Outlined lines against plain ones, on the fonts the game ships.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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

}  // namespace
