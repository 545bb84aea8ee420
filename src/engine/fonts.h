#pragma once
/// Measuring and rasterising text lines. The platform layer implements it over TrueType fonts,
/// choosing a font per run of script (Latin and Cyrillic, or Chinese) since no font holds both.
/// Lines are rendered white and tinted when drawn; fill and outline are separate textures.

#include <memory>
#include <string_view>

#include "engine/render.h"

namespace engine {

class Fonts {
  public:
    virtual ~Fonts() = default;

    /// Width in pixels of one line of text at a pixel size.
    virtual float Width(std::string_view utf8, int pixelSize) = 0;
    /// Distance from one baseline to the next, in pixels.
    virtual float LineHeight(int pixelSize) = 0;
    /// Height above the baseline, in pixels.
    virtual float Ascent(int pixelSize) = 0;
    /// Whether any of the fonts has a glyph for the code point.
    virtual bool Covers(char32_t codePoint) = 0;

    struct Line {
        TextureId texture = 0;
        int width = 0, height = 0;  // pixels, including the outline
        /// Pixels from the image's top down to the line's baseline, the outline included. A line
        /// drawn by a face taller than the main one (Chinese) has its baseline lower in the image.
        int ascent = 0;
    };
    /// The rendered line, cached. outlinePixels 0 renders the fill.
    virtual Line Render(std::string_view utf8, int pixelSize, int outlinePixels) = 0;
    /// Called once a frame: lines not drawn for a while are freed.
    virtual void EndFrame() {}

    static Fonts* Instance();
    static void SetInstance(Fonts* fonts);
};

/// Fonts that measure every character as half its size wide and render nothing: for tests of
/// layout that need no font files.
std::unique_ptr<Fonts> MakeFixedWidthFonts();

}  // namespace engine
