/*
 * Tests the atlas tool from its parts up to whole runs: packing, PNG output and the parsing of
 * attributes, sheets and clips, then Build over small SVG and clip files. Faults come back in
 * different forms: the attribute parsers return an empty result, the sheet and clip readers throw
 * ContentError, and Build returns a list of messages that is empty on success. Random input uses
 * fixed seeds, so a failure repeats. The build tests work under root_, with art as the input and
 * out or icons as the output, and clear it before and after.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "atlas/build.h"
#include "atlas/clips.h"
#include "atlas/error.h"
#include "atlas/pack.h"
#include "atlas/png.h"
#include "atlas/sheet.h"
#include "engine/render.h"

namespace {

namespace fs = std::filesystem;

// Both rectangles are grown by pad on all sides, so neighbours need twice the pad between them.
// With pad 2, one at x 2 and 10 wide reaches 14; a neighbour at 16 also begins at 14 and is clear,
// one at 15 begins at 13 and overlaps. The comparisons are strict, so touching padding is allowed.
bool Overlap(const atlas::Placement& a, atlas::Size sa, const atlas::Placement& b, atlas::Size sb, int pad) {
    if (a.page != b.page) return false;
    return a.x - pad < b.x + sb.w + pad && b.x - pad < a.x + sa.w + pad && a.y - pad < b.y + sb.h + pad &&
           b.y - pad < a.y + sa.h + pad;
}

TEST(AtlasPack, PaddedRectanglesStayOnTheirPagesAndNeverOverlap) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(1, 180);
    std::vector<atlas::Size> sizes;
    for (int i = 0; i < 400; ++i)
        sizes.push_back({side(random), side(random)});
    sizes.push_back({508, 12});  // exactly a page wide with its padding
    constexpr int kPad = 2, kMax = 512;
    const auto packing = atlas::Pack(sizes, kPad, kMax);

    // Placements are matched to sizes by index, so the loops below rely on equal counts and on the
    // input order being kept.
    ASSERT_EQ(packing.placements.size(), sizes.size());
    EXPECT_GT(packing.pages.size(), 1u) << "this much art cannot fit one 512 page";
    for (const auto& page : packing.pages) {
        EXPECT_LE(page.w, kMax);
        EXPECT_LE(page.h, kMax);
    }
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const auto& p = packing.placements[i];
        const auto& page = packing.pages.at(p.page);
        // A placement is the corner of the art, not of its padding, so the padding is checked on
        // the near sides here and on the far sides below.
        EXPECT_GE(p.x, kPad);
        EXPECT_GE(p.y, kPad);
        EXPECT_LE(p.x + sizes[i].w + kPad, page.w);
        EXPECT_LE(p.y + sizes[i].h + kPad, page.h);
        for (std::size_t j = i + 1; j < sizes.size(); ++j) {
            // Fatal, because 401 rectangles make 80,200 pairs and one bad placement could report a
            // great many of them.
            ASSERT_FALSE(Overlap(p, sizes[i], packing.placements[j], sizes[j], kPad)) << i << " and " << j;
        }
    }
    // One pixel wider than the widest that fits: 509 + 2 + 2 is 513, past the limit of 512, so
    // Pack must throw instead of placing it.
    EXPECT_THROW(atlas::Pack({{509, 10}}, kPad, kMax), std::length_error);
}

// The pages are read back by the game's own PNG reader, which checks every checksum.
TEST(AtlasPng, PagesReadBackExactly) {
    std::mt19937 random(3);
    // The process id keeps two runs at the same time from writing the same file.
    const fs::path path = fs::temp_directory_path() / ("atlas_png_" + std::to_string(::getpid()) + ".png");
    for (const auto& [w, h] : {std::pair{1, 1}, {37, 5}, {300, 41}}) {
        atlas::Image image(w, h);
        // Mixes noise, at every seventh byte, with long runs of equal values, so both kinds of
        // data go through the compression. The cast wraps: the largest image has 300 * 41 * 4 =
        // 49,200 bytes, and near its end 49,199 / 97 = 507 is stored as 251.
        for (std::size_t i = 0; i < image.rgba.size(); ++i)
            image.rgba[i] = static_cast<std::uint8_t>(i % 7 == 0 ? random() : i / 97);
        atlas::WritePng(path.string(), image);
        engine::Image back;
        ASSERT_TRUE(engine::ReadPng(path.string(), back)) << w << "x" << h;
        EXPECT_EQ(back.width, w);
        EXPECT_EQ(back.height, h);
        EXPECT_TRUE(back.pixels == image.rgba) << w << "x" << h;
    }
    fs::remove(path);
}

TEST(AtlasAttributes, ParseStrictly) {
    EXPECT_EQ(atlas::ParseFour("-45 -45 90 90"), (std::array<double, 4>{-45, -45, 90, 90}));
    EXPECT_EQ(atlas::ParseFour(" 1,2, 3.5 4 "), (std::array<double, 4>{1, 2, 3.5, 4}));
    // One broken rule apiece: nothing, too few, too many, a trailing unit, words, and a value that
    // is not finite. The last needs a refusal of its own, since common number parsers accept
    // "nan".
    for (const char* bad : {"", "1 2 3", "1 2 3 4 5", "1 2 3 4px", "a b c d", "1 2 3 nan"}) {
        EXPECT_FALSE(atlas::ParseFour(bad)) << bad;
    }

    // Two spaces between the entries count as one separator, and the entries keep their order.
    const auto derived = atlas::ParseDerive("shadow:A-Shadow  frozen:A-Ice");
    ASSERT_TRUE(derived);
    ASSERT_EQ(derived->size(), 2u);
    EXPECT_EQ((*derived)[1].name, "A-Ice");
    EXPECT_EQ((*derived)[1].filter, atlas::Filter::kFrozen);
    // In turn: nothing, a filter without a colon, a filter without a name, and an unknown filter.
    for (const char* bad : {"", "shadow", "shadow:", "blur:A"})
        EXPECT_FALSE(atlas::ParseDerive(bad)) << bad;
}

// Gives the body a valid root, a group and a shared circle, so that any fault a test provokes lies
// in the body alone.
std::string SheetWith(const std::string& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg' data-group='battle'><defs><circle id='dot' "
           "r='4'/></defs>" +
           body + "</svg>";
}

TEST(AtlasSheet, FramesCarryTheirPoseAndSharedDefinitions) {
    const auto sheet = atlas::ReadSheet(
        "units.svg",
        SheetWith("<g id='Bug' data-box='-10 -10 20 20' data-frames='2' data-derive='shadow:Bug-S'>"
                  "<use href='#dot' transform='translate(1 0)' data-pose='rotate(5); rotate(-5)'/></g>"
                  "<rect width='4' height='4'/>"));  // no id: a guide, not a sprite
    // The group yields its plain sprite first and then one drawing per frame, while the rect
    // yields none: 1 + 2 = 3. The plain one has two outputs, itself and its shadow. Index 2 is
    // therefore the second frame, which takes the second pose of the list, rotate(-5).
    ASSERT_EQ(sheet.drawings.size(), 3u);
    EXPECT_EQ(sheet.group, "battle");
    EXPECT_EQ(sheet.drawings[0].outputs.size(), 2u);
    EXPECT_EQ(sheet.drawings[2].outputs[0].name, "Bug_F2");
    // The shared circle has to travel inside the drawing, or the reference to it would have
    // nothing to resolve to.
    EXPECT_NE(sheet.drawings[0].svg.find("id=\"dot\""), std::string::npos);
    EXPECT_EQ(sheet.drawings[0].svg.find("rotate("), std::string::npos) << "the plain sprite has no pose";
    // The pose follows the element's own transform, so the turn is made about the element's origin
    // and the shift is applied afterwards.
    EXPECT_NE(sheet.drawings[2].svg.find("translate(1 0) rotate(-5)"), std::string::npos);
}

TEST(AtlasSheet, ReportsTheFileTheSpriteAndTheFault) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Messages read file, sprite, fault, with "sheet" in the sprite's place when the fault is in
    // the document itself. In the slice case the borders 6 and 6 add up to 12, more than the box
    // of 10.
    const Case cases[] = {
        {"<svg data-group='battle'><g id='A'", "units.svg: sheet: does not parse"},
        {"<svg xmlns='http://www.w3.org/2000/svg'/>", "units.svg: sheet: root <svg> has no data-group"},
        {SheetWith("<g id='A'/>"), "units.svg: A: no data-box"},
        {SheetWith("<g id='A B' data-box='0 0 10 10'/>"), "units.svg: A B: id holds a space"},
        {SheetWith("<g id='A' data-box='0 0 0 10'/>"), "units.svg: A: data-box"},
        {SheetWith("<g id='A' data-box='0 0 10 10' data-slice='6 0 6 0'/>"), "units.svg: A: data-slice"},
        {SheetWith("<g id='A' data-box='0 0 10 10' data-frames='0'/>"), "units.svg: A: data-frames"},
        {SheetWith("<g id='A' data-box='0 0 10 10' data-frames='3'><g data-pose='a;b'/></g>"),
         "units.svg: A: data-pose has 2 entries for 3 frames"},
    };
    for (const auto& c : cases) {
        try {
            atlas::ReadSheet("units.svg", c.text);
            // Reached only when nothing was thrown. An exception of another type passes the catch
            // below and fails the test as well.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const atlas::ContentError& e) {
            // Compares the beginning only, so a message may go on with further detail.
            EXPECT_TRUE(std::string(e.what()).starts_with(c.message)) << e.what();
        }
    }
}

TEST(AtlasClips, MalformedLinesAndUnknownFramesAreErrors) {
    // The comment and the blank line are skipped, and formatting gives back the two clip lines
    // unchanged, the fractional rate included.
    const auto clips = atlas::ReadClips("u.clips", "# walk cycles\n\nWalk 12 loop A B\nHit 8.5 once A\n");
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(atlas::FormatClips(clips), "Walk 12 loop A B\nHit 8.5 once A\n");
    // In turn: no frames, a rate of zero, a rate that is not a number, and an unknown mode.
    for (const char* bad : {"Walk 12 loop\n", "Walk 0 loop A\n", "Walk fast loop A\n", "Walk 12 twice A\n"}) {
        EXPECT_THROW(atlas::ReadClips("u.clips", bad), atlas::ContentError) << bad;
    }

    auto twice = clips;
    twice.push_back(clips[1]);
    // Only A is known as a sprite, so Walk fails on B. Hit uses A alone, which leaves its second
    // definition as its one fault. Both are returned together, not thrown at the first.
    const auto errors = atlas::CheckClips(twice, {"A"});
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "u.clips: Walk: frame \"B\" names no sprite");
    EXPECT_EQ(errors[1], "u.clips: Hit: clip also defined in u.clips");
}

// A whole run over a small art folder in a temporary directory.
class AtlasBuild : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("atlas_test_" + std::to_string(::getpid()));
        // A folder left by an interrupted run with the same process id would otherwise add its
        // files to this one.
        fs::remove_all(root_);
        fs::create_directories(root_ / "art");
    }
    void TearDown() override { fs::remove_all(root_); }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before Run reads it.
        std::ofstream(root_ / "art" / name) << text;
    }
    std::vector<std::string> Run() {
        return atlas::Build({(root_ / "art").string(), (root_ / "out").string()});
    }
    // A file that is missing reads as an empty string, so a comparison with the expected text
    // fails.
    std::string Read(const std::string& name) {
        std::ifstream in(root_ / "out" / name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path root_;
};

TEST_F(AtlasBuild, WritesBothSetsAndExtrudesTiles) {
    Write("ground.svg",
          SheetWith("<rect id='Tile' data-box='0 0 8 8' data-tile='' width='8' height='8' fill='#f00'/>"
                    "<g id='Orb' data-box='-5 -5 10 10' data-slice='2 2 2 2'><use href='#dot'/></g>"));
    Write("ground.clips", "Pulse 10 loop Orb Tile\n");
    ASSERT_EQ(Run(), std::vector<std::string>{});

    EXPECT_EQ(Read("clips.txt"), "Pulse 10 loop Orb Tile\n");
    // The box starts at -5 and is 10 wide, which puts the pivot 5 in; at twice the scale that
    // gives size 20, pivot 10 and borders of 4.
    const std::string two = Read("atlas/battle@2x.atlas");
    EXPECT_NE(two.find("sprite Orb 0 "), std::string::npos);
    EXPECT_NE(two.find(" 20 20 10 10 4 4 4 4\n"), std::string::npos)
        << two;  // size, pivot and borders doubled

    // The tile's red runs on into its padding on every side; the orb's padding stays clear.
    int w = 0, h = 0, n = 0;
    // Asks for four channels whatever the file stores; the pixel lookup below depends on that
    // stride.
    unsigned char* page = stbi_load((root_ / "out/atlas/battle@1x_0.png").c_str(), &w, &h, &n, 4);
    ASSERT_TRUE(page);
    const std::string one = Read("atlas/battle@1x.atlas");
    int tx = 0, ty = 0, ox = 0, oy = 0;
    // The literal 0 in the pattern is the page, so a count of 2 also confirms that the sprite lies
    // on the page loaded above.
    ASSERT_EQ(std::sscanf(one.substr(one.find("sprite Orb")).c_str(), "sprite Orb 0 %d %d", &ox, &oy), 2);
    ASSERT_EQ(std::sscanf(one.substr(one.find("sprite Tile")).c_str(), "sprite Tile 0 %d %d", &tx, &ty), 2);
    const auto pixel = [&](int x, int y) { return page + (static_cast<std::size_t>(y) * w + x) * 4; };
    // The tile covers tx to tx + 7, so tx - 2 and tx + 9 are both the second pixel outside it; the
    // three points test a corner, the right side and the bottom.
    for (auto [x, y] : {std::pair{tx - 2, ty - 2}, {tx + 9, ty + 4}, {tx + 3, ty + 9}}) {
        EXPECT_EQ(pixel(x, y)[0], 255) << x << "," << y;
        EXPECT_EQ(pixel(x, y)[3], 255) << x << "," << y;
    }
    EXPECT_EQ(pixel(ox - 1, oy + 5)[3], 0);
    stbi_image_free(page);
}

TEST_F(AtlasBuild, CollectsEveryFaultAcrossSheets) {
    Write("a.svg", SheetWith("<circle id='Same' data-box='-5 -5 10 10' r='4'/>"
                             "<circle id='Blank' data-box='-5 -5 10 10' r='4' fill='none'/>"));
    Write("b.svg", SheetWith("<circle id='Same' data-box='-5 -5 10 10' r='4'/>"));
    Write("b.clips", "Spin 10 loop Same Gone\n");
    const auto errors = Run();
    // Searches the whole list, so the test does not depend on the order in which faults are
    // reported.
    const auto has = [&](const std::string& text) {
        return std::any_of(errors.begin(), errors.end(),
                           [&](const std::string& e) { return e.find(text) != e.npos; });
    };
    EXPECT_TRUE(has("b.svg: Same: name also used in")) << ::testing::PrintToString(errors);
    EXPECT_TRUE(has("a.svg: Blank: renders fully transparent"));
    EXPECT_TRUE(has("b.clips: Spin: frame \"Gone\" names no sprite"));
    // One fault is enough to hold back the output, so a failed run leaves no clip list behind.
    EXPECT_FALSE(fs::exists(root_ / "out/clips.txt"));
}

TEST_F(AtlasBuild, RendersTheIconAtEachSizeAndRefusesAWrongOne) {
    atlas::Options options{(root_ / "art").string(), "", "", 1, (root_ / "icons").string()};
    // The sprite's name is left at its default for the first run. Wide is not square, yet it
    // raises no fault until it is chosen as the icon.
    options.icon_sizes = {16, 48};
    options.icon_file = "game";
    Write("icon.svg", SheetWith("<circle id='AppIcon' data-box='-5 -5 10 10' r='4'/>"
                                "<circle id='Wide' data-box='-10 -5 20 10' r='4'/>"));
    ASSERT_EQ(atlas::Build(options), std::vector<std::string>{});
    for (const int size : options.icon_sizes) {
        const std::string side = std::to_string(size);
        int w = 0, h = 0, n = 0;
        // Reads only the header, which is enough for the size.
        ASSERT_TRUE(stbi_info((root_ / "icons" / (side + "x" + side) / "apps/game.png").c_str(), &w, &h, &n));
        EXPECT_EQ(w, size);
        EXPECT_EQ(h, size);
    }
    EXPECT_FALSE(fs::exists(root_ / "out")) << "the icon run leaves the atlases alone";

    for (const auto& [sprite, fault] : {std::pair{"Wide", "icon.svg: Wide: an icon must be square"},
                                        {"Gone", "icon: Gone: no such sprite"}}) {
        options.icon_sprite = sprite;
        const auto errors = atlas::Build(options);
        // Two sizes are still requested, so a count of one means the fault is reported once and
        // not once per size.
        ASSERT_EQ(errors.size(), 1u) << sprite;
        EXPECT_NE(errors[0].find(fault), std::string::npos) << errors[0];
    }
}

}  // namespace
