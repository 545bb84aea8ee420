/*
 * Checks the comparison that decides whether a new draw list looks different enough from the one
 * on screen to be drawn. A small list of two quads is built twice, one copy is changed in a single
 * way, and LooksAlike must give the expected answer for a tolerance of 0.35 pixels and 2 colour
 * shades. A second test moves the picture slowly over several frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/render.h"

using namespace engine;

namespace {

// Two quads, the second clipped: enough to change each kind of thing the comparison looks at.
DrawList TwoQuads() {
    DrawList list;
    list.clearR = 10;
    // A null clip leaves the batch unclipped. Vertices 0 to 3 belong to this quad and 4 to 7 to
    // the next, which the cases below rely on.
    list.UseTexture(1, nullptr);
    list.Quad({{0, 0, 0, 0, 255, 255, 255, 255},
               {10, 0, 1, 0, 255, 255, 255, 255},
               {10, 10, 1, 1, 255, 255, 255, 255},
               {0, 10, 0, 1, 255, 255, 255, 255}});
    const PixelRect clip{0, 0, 50, 50};
    list.UseTexture(2, &clip);
    list.Quad({{20, 20, 0, 0, 100, 100, 100, 200},
               {30, 20, 1, 0, 100, 100, 100, 200},
               {30, 30, 1, 1, 100, 100, 100, 200},
               {20, 30, 0, 1, 100, 100, 100, 200}});
    return list;
}

TEST(DrawListTest, LooksAlikeOnlyWithinTheTolerances) {
    struct Case {
        const char* change;
        std::function<void(DrawList&)> apply;
        bool alike;
    };
    // Each tolerance is tried from both sides: 0.3 against 0.5 pixels, and 2 against 3 shades. NaN
    // needs its own case because every ordered comparison with it is false, so a test for "too far
    // apart" would let it pass.
    const Case cases[] = {
        {"nothing", [](DrawList&) {}, true},
        {"a corner a third of a pixel over", [](DrawList& l) { l.vertices[5].x += 0.3f; }, true},
        {"a corner half a pixel over", [](DrawList& l) { l.vertices[5].y -= 0.5f; }, false},
        {"a corner off to nowhere", [](DrawList& l) { l.vertices[0].x = std::nanf(""); }, false},
        {"a colour two shades lighter", [](DrawList& l) { l.vertices[4].g += 2; }, true},
        {"a colour three shades darker", [](DrawList& l) { l.vertices[4].a -= 3; }, false},
        {"the next frame of an animation", [](DrawList& l) { l.vertices[1].u = 0.5f; }, false},
        {"another texture", [](DrawList& l) { l.batches[0].texture = 3; }, false},
        {"another clip", [](DrawList& l) { l.batches[1].clip.w = 40; }, false},
        {"another background", [](DrawList& l) { l.clearB = 1; }, false},
        {"a blur", [](DrawList& l) { l.blurBefore = 1, l.blurAmount = 0.5f; }, false},
        {"a quad more",
         [](DrawList& l) {
             l.Quad({l.vertices[4], l.vertices[5], l.vertices[6], l.vertices[7]});
         },
         false},
        {"the corners joined otherwise", [](DrawList& l) { std::swap(l.indices[0], l.indices[1]); }, false},
    };
    const DrawList shown = TwoQuads();
    for (const Case& c : cases) {
        // A fresh list for each case, so that changes do not add up.
        DrawList next = TwoQuads();
        c.apply(next);
        EXPECT_EQ(LooksAlike(shown, next, 0.35f, 2), c.alike) << c.change;
    }
}

TEST(DrawListTest, SlowDriftIsMeasuredFromThePictureShown) {
    // A sixth of a pixel a frame never crosses the tolerance from one frame to the next, but the
    // comparison is with what the screen shows, so the third frame is drawn.
    DrawList shown = TwoQuads();
    DrawList next = shown;
    int drawn = 0;
    for (int frame = 1; frame <= 9; ++frame) {
        for (Vertex& v : next.vertices)
            v.x += 1.0f / 6;
        if (!LooksAlike(shown, next, 0.35f, 2)) {
            // The reference moves only when a frame is drawn. The distance grows 0.17, 0.33, 0.5
            // and crosses 0.35 on frames 3, 6 and 9; copying on every frame would hold it at 0.17
            // and draw nothing.
            shown = next;
            ++drawn;
        }
    }
    EXPECT_EQ(drawn, 3);
}

}  // namespace
