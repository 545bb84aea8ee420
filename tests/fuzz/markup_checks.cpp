/*
 * Lays a text out in a temporary world with fonts that measure by plain arithmetic, first in a box
 * and then on one line. CheckFit judges each layout, and the first fault found is the one
 * returned.
 */
#include <cmath>
#include <string>

#include "checks.h"
#include "engine/fonts.h"
#include "engine/scene.h"
#include "engine/text_label.h"

namespace fuzz_checks {
namespace {

// Fonts as wide as the stand-in ones, which also note a request for text below one pixel.
class MeasuringFonts : public engine::Fonts {
  public:
    // Half the pixel size per character: five characters at 20 px are 50 wide.
    float Width(std::string_view utf8, int px) override { return Note(px) * 0.5f * Length(utf8); }
    float LineHeight(int px) override { return Note(px) * 1.2f; }
    float Ascent(int px) override { return Note(px) * 0.9f; }
    bool Covers(char32_t c) override { return c != 0xFFFD; }
    Line Render(std::string_view utf8, int px, int) override {
        return {0, static_cast<int>(Width(utf8, px)), static_cast<int>(LineHeight(px)),
                static_cast<int>(Ascent(px))};
    }

    bool unsized = false;  // asked for a size below one pixel

  private:
    float Note(int px) {
        // Stays set once raised, so a single bad request during layout is still seen by CheckFit.
        unsized = unsized || px < 1;
        return static_cast<float>(px);
    }
    static float Length(std::string_view utf8) {
        float n = 0;
        // Counts every byte except UTF-8 continuation bytes, so a two-byte letter adds 1.
        for (unsigned char c : utf8)
            n += (c & 0xC0) != 0x80;
        return n;
    }
};

std::string CheckFit(engine::TextLabel& label, const MeasuringFonts& fonts) {
    const engine::TextLabel::Fit& fit = label.LastFit();
    glm::vec2 min, max;
    label.Bounds(min, max);
    // Needs its own test, since comparisons with NaN are false and would let it pass.
    if (!std::isfinite(min.x) || !std::isfinite(min.y) || !std::isfinite(max.x) || !std::isfinite(max.y))
        return "a label's bounds are not finite";
    if (fit.size.x < 0 || fit.size.y < 0) return "a label of negative size";
    if (fonts.unsized) return "text asked for at no size at all";
    return "";
}

}  // namespace

std::string TextMarkup(std::string_view text) {
    MeasuringFonts fonts;
    engine::Fonts* previous = engine::Fonts::Instance();
    engine::Fonts::SetInstance(&fonts);
    // This scope destroys the world and its label while the measuring fonts are still installed.
    std::string fault;
    {
        engine::World world;
        engine::Scene& scene = world.CreateScene("fuzz");
        auto& label = scene.Create("label").AddComponent<engine::TextLabel>();
        world.FlushCreated();
        label.SetText(text);
        label.Box = {400, 120};  // wraps and shrinks
        fault = CheckFit(label, fonts);
        if (fault.empty()) {
            label.Box = {0, 0};  // one line
            label.UpperCase = true;
            fault = CheckFit(label, fonts);
        }
    }
    // The measuring fonts are a local object, so the global pointer must let go of them before
    // returning.
    engine::Fonts::SetInstance(previous);
    return fault;
}

}  // namespace fuzz_checks
