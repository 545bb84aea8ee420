#pragma once
/// What a frame hands to the screen: a list of textured triangles in screen pixels, grouped into
/// batches that share a texture and a clip rectangle. Colours are premultiplied, so a vertex with
/// alpha 0 adds light without breaking its batch. The platform layer draws the list.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

using TextureId = std::uint32_t;  // 0 is "no texture": plain colour

struct Vertex {
    float x, y;  // screen pixels, origin top-left
    float u, v;
    std::uint8_t r, g, b, a;  // premultiplied
};

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

struct DrawBatch {
    TextureId texture = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    bool clipped = false;
    PixelRect clip;
};

struct DrawList {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawBatch> batches;
    /// Everything in batches before this index is seen blurred, by this much (0 = sharp, 1 = heavy).
    std::size_t blurBefore = 0;
    float blurAmount = 0;
    /// The colour behind everything.
    std::uint8_t clearR = 0, clearG = 0, clearB = 0;

    void Clear();
    /// Starts a batch unless the last one has the same texture and clip.
    void UseTexture(TextureId texture, const PixelRect* clip);
    /// Appends a quad; corners in order top-left, top-right, bottom-right, bottom-left.
    void Quad(const Vertex (&corners)[4]);
    void Triangle(const Vertex& a, const Vertex& b, const Vertex& c);
};

/// Whether the second list would show the eye the picture the first one shows: the same triangles
/// from the same textures, clips and texture coordinates, the same blur and background, no corner
/// moved by more than `pixels` and no colour channel changed by more than `shades`. Something
/// drifting slowly crosses the tolerance after a few frames and is drawn then, in its new place.
bool LooksAlike(const DrawList& shown, const DrawList& next, float pixels, int shades);

/// An image in memory, RGBA, rows top to bottom; straight alpha unless marked premultiplied.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    bool premultiplied = false;
};

/// Multiplies the colours by their alpha, in place; does nothing to an image already so.
void Premultiply(Image& image);

bool WritePng(const Image& image, const std::string& path);
bool ReadPng(const std::string& path, Image& image);

/// The platform's drawing surface.
class Renderer {
  public:
    virtual ~Renderer() = default;
    /// Uploads an image; the renderer premultiplies one with straight alpha. Returns 0 on failure.
    virtual TextureId CreateTexture(const Image& image) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    /// Size of the game's screen in pixels (the letterboxed area inside the window).
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// Draws the list into the back buffer and shows it.
    virtual void Present(const DrawList& list) = 0;
    /// Reads back what the last Present drew.
    virtual bool Capture(Image& image) = 0;
};

/// A renderer that draws nothing, for running the game without a screen. Its size is fixed.
std::unique_ptr<Renderer> MakeHeadlessRenderer(int width, int height);

}  // namespace engine
