/*
 * Measures lines of text and draws them into textures with two font files. Text is cut into runs
 * by face: Width adds up the runs' widths, while Render draws them in white, merges them into one
 * picture on a shared baseline and caches the result by text, size and outline. Fonts are opened
 * on demand through Get and stay open until the object goes. Render stamps a line with the frame
 * counter, and EndFrame advances that counter and drops lines left unused, so it has to run once a
 * frame. Cached textures belong to the current renderer.
 */
#include "platform/ttf_fonts.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/localization.h"
#include "engine/log.h"

namespace platform {
namespace {

// Counted in EndFrame calls. The sweep runs every 30th frame, so a line goes 151 to 180 frames
// after its last use.
constexpr long long KeepFrames = 150;

// The first range also takes in Japanese kana, and the third full-width punctuation, so these go
// to the second face even where the main one has them.
bool IsChinese(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

}  // namespace

std::unique_ptr<TtfFonts> TtfFonts::Open(const std::string& folder, std::string& error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("cannot start the font renderer: ") + TTF_GetError();
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it. On a later failure the pointer's
    // destructor closes whatever was opened.
    auto fonts = std::unique_ptr<TtfFonts>(new TtfFonts());
    fonts->paths[Main] = folder + "/Lato-Black.ttf";
    fonts->paths[Second] = folder + "/wqy-microhei.ttf";
    // Checked before opening so that the error can name the absent file.
    for (auto& path : fonts->paths)
        if (!std::filesystem::exists(path)) {
            error = "missing font " + path;
            return nullptr;
        }
    // Size 30 without outline is also what FaceFor and Covers use for glyph lookups, so after this
    // those calls find both fonts already open.
    if (!fonts->Get(Main, 30, 0) || !fonts->Get(Second, 30, 0)) {
        error = std::string("cannot read the fonts: ") + TTF_GetError();
        return nullptr;
    }
    return fonts;
}

// A renderer still set here must be alive, since the cached textures are handed back to it.
TtfFonts::~TtfFonts() {
    for (auto& [key, cached] : lines)
        if (cached.line.texture && renderer) renderer->DestroyTexture(cached.line.texture);
    for (auto& [key, font] : open)
        TTF_CloseFont(font);
}

// The old renderer must still be alive at this call. The cache is emptied even when there was
// none, because lines made without a renderer hold texture 0 and would go on being returned
// undrawn.
void TtfFonts::SetRenderer(engine::Renderer* value) {
    for (auto& [key, cached] : lines)
        if (cached.line.texture && renderer) renderer->DestroyTexture(cached.line.texture);
    lines.clear();
    renderer = value;
}

// Sizes are clamped first, so 600 and 512 share one font. A failed open returns null and is not
// remembered, so the next call tries again.
TTF_Font* TtfFonts::Get(Face face, int pixelSize, int outline) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_tuple(static_cast<int>(face), pixelSize, outline);
    if (auto it = open.find(key); it != open.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(paths[face].c_str(), pixelSize);
    if (!font) return nullptr;
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // The outline is a setting of the font itself, which is why it is part of the key: changing it
    // on a shared font would alter plain text too.
    if (outline > 0) TTF_SetFontOutline(font, outline);
    open[key] = font;
    return font;
}

TtfFonts::Face TtfFonts::FaceFor(char32_t c) {
    if (IsChinese(c)) return Second;
    TTF_Font* main = Get(Main, 30, 0);
    // Code points above 0xFFFF go to the second face without asking the main one.
    if (c > 0xFFFF || !TTF_GlyphIsProvided32(main, static_cast<Uint32>(c))) return Second;
    return Main;
}

namespace {
/// Splits text into runs that one face draws.
template <typename FaceOf>
std::vector<std::pair<int, std::string>> Runs(std::string_view utf8, FaceOf faceOf) {
    std::vector<std::pair<int, std::string>> runs;
    std::u32string cps = engine::DecodeUtf8(utf8);
    for (char32_t c : cps) {
        int face = faceOf(c);
        // A new run starts only where the face changes: Latin, Chinese, Latin gives three runs,
        // and empty text gives none.
        if (runs.empty() || runs.back().first != face) runs.emplace_back(face, std::string());
        runs.back().second += engine::EncodeUtf8(std::u32string_view(&c, 1));
    }
    return runs;
}

/// One run drawn by its face, white on clear, and how far its top stands above the baseline.
struct Piece {
    SDL_Surface* surface;
    int ascent;
};

/// Lays the runs side by side on one baseline, `ascent` below the top, into one picture.
engine::Image Compose(const std::vector<Piece>& pieces, int width, int height, int ascent, int outline) {
    engine::Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
    int x = 0;
    for (const auto& p : pieces) {
        // With a line ascent of 28, a run of ascent 24 starts at row 4, which puts both baselines
        // on row 28.
        int top = ascent - p.ascent;
        SDL_LockSurface(p.surface);
        for (int row = 0; row < p.surface->h; ++row) {
            int y = top + row;
            if (y < 0 || y >= height) continue;
            // Rows are stepped by pitch, since SDL may pad them beyond width times 4 bytes.
            auto* src = static_cast<const std::uint8_t*>(p.surface->pixels) + row * p.surface->pitch;
            auto* dst = image.pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            // Every run is white, so where two overlap the stronger coverage wins.
            const int bytes = std::min(p.surface->w, width - x) * 4;
            for (int i = 0; i < bytes; ++i)
                dst[i] = std::max(dst[i], src[i]);
        }
        SDL_UnlockSurface(p.surface);
        // Must match the width summed in Render: runs 40 and 30 wide with outline 2 start at 0 and
        // 36 and fill 66.
        x += p.surface->w - 2 * outline;
    }
    return image;
}

}  // namespace

float TtfFonts::Width(std::string_view utf8, int pixelSize) {
    float total = 0;
    for (auto& [face, text] : Runs(utf8, [this](char32_t c) { return FaceFor(c); })) {
        int w = 0, h = 0;
        if (TTF_Font* f = Get(static_cast<Face>(face), pixelSize, 0);
            f && TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0)
            total += w;
    }
    return total;
}

// Taken from the main face whatever the text holds, so line spacing does not shift with the
// script. Without a font, size 30 gives 36.
float TtfFonts::LineHeight(int pixelSize) {
    TTF_Font* f = Get(Main, pixelSize, 0);
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : pixelSize * 1.2f;
}

float TtfFonts::Ascent(int pixelSize) {
    TTF_Font* f = Get(Main, pixelSize, 0);
    return f ? static_cast<float>(TTF_FontAscent(f)) : pixelSize * 0.9f;
}

bool TtfFonts::Covers(char32_t c) {
    if (c == U' ' || c == U'\n') return true;
    if (c > 0xFFFF) return false;
    for (Face face : {Main, Second})
        if (TTF_Font* f = Get(face, 30, 0); f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)))
            return true;
    return false;
}

// The cache keeps ownership of the returned texture. Callers should ask again each frame they
// draw, as this refreshes lastUsed and keeps the texture alive.
engine::Fonts::Line TtfFonts::Render(std::string_view utf8, int pixelSize, int outline) {
    auto key = std::make_tuple(std::string(utf8), pixelSize, outline);
    if (auto it = lines.find(key); it != lines.end()) {
        it->second.lastUsed = frame;
        return it->second.line;
    }
    // Each run is drawn by its face, on one baseline, into one image.
    std::vector<Piece> pieces;
    int width = 0, ascent = 0, descent = 0;
    for (auto& [face, text] : Runs(utf8, [this](char32_t c) { return FaceFor(c); })) {
        TTF_Font* f = Get(static_cast<Face>(face), pixelSize, outline);
        if (!f) continue;
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) continue;
        // On little-endian machines this format lies in memory as R, G, B, A, the four-byte order
        // Compose copies.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(s);
        if (!rgba) continue;
        // The outlined glyphs stand one outline lower in their image than the plain ones; the
        // outlined face's own ascent counts the outline twice, so the plain face's is taken.
        TTF_Font* plain = outline > 0 ? Get(static_cast<Face>(face), pixelSize, 0) : f;
        int a = (plain ? TTF_FontAscent(plain) : TTF_FontAscent(f)) + outline;
        pieces.push_back({rgba, a});
        // An outlined run carries the outline on both sides; the next run's left outline overlaps
        // it, so the outlined line stays as far from the plain one as one outline, whatever the runs.
        width += rgba->w - (pieces.size() > 1 ? 2 * outline : 0);
        ascent = std::max(ascent, a);
        // Tallest part above and deepest part below are tracked apart: ascent 28 of height 36
        // beside ascent 24 of height 38 gives 28 + 14 = 42, more than either run.
        descent = std::max(descent, rgba->h - a);
    }
    Line line{0, width, ascent + descent, ascent};
    if (renderer && width > 0 && line.height > 0)
        line.texture = renderer->CreateTexture(Compose(pieces, width, line.height, ascent, outline));
    for (auto& p : pieces)
        SDL_FreeSurface(p.surface);
    // Stored even when nothing was drawn, so a text that fails is not rasterised again every
    // frame.
    lines[key] = {line, frame};
    return line;
}

void TtfFonts::EndFrame() {
    ++frame;
    if (frame % 30 != 0) return;
    for (auto it = lines.begin(); it != lines.end();) {
        if (frame - it->second.lastUsed > KeepFrames) {
            if (it->second.line.texture && renderer) renderer->DestroyTexture(it->second.line.texture);
            // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
            it = lines.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
