/*
 * Gathers quads and triangles into batches, compares two such lists, and moves RGBA images to and
 * from PNG files. UseTexture opens a batch and Quad or Triangle extends the last one, so a texture
 * has to be chosen before a shape is added. ReadPng first tries a short path for plain 8-bit RGBA
 * files, which joins the compressed chunks, inflates them in one call and undoes the row filters;
 * whatever that path does not read goes to libpng.
 */
#include "engine/render.h"

#include <png.h>

#include <libdeflate.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace engine {

// The clear colour is kept; only the shapes and the blur settings are reset.
void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    blurBefore = 0;
    blurAmount = 0;
}

void DrawList::UseTexture(TextureId texture, const PixelRect* clip) {
    if (!batches.empty()) {
        const DrawBatch& last = batches.back();
        // Clips are compared by value and copied into the batch, so equal rectangles at different
        // addresses still share one batch.
        bool sameClip = last.clipped == (clip != nullptr) && (!clip || last.clip == *clip);
        if (last.texture == texture && sameClip) return;
        // A batch that received no shapes is dropped, so switching textures without drawing leaves
        // nothing behind.
        if (last.indexCount == 0) batches.pop_back();
    }
    DrawBatch batch;
    batch.texture = texture;
    batch.firstIndex = static_cast<std::uint32_t>(indices.size());
    if (clip) {
        batch.clipped = true;
        batch.clip = *clip;
    }
    batches.push_back(batch);
}

// The corners go round the outline, and the quad is cut along the diagonal from corner 0 to corner
// 2: with base 8 the indices are 8, 9, 10 and 8, 10, 11.
void DrawList::Quad(const Vertex (&corners)[4]) {
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners, corners + 4);
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        indices.push_back(base + i);
    batches.back().indexCount += 6;
}

void DrawList::Triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    for (std::uint32_t i : {0u, 1u, 2u})
        indices.push_back(base + i);
    batches.back().indexCount += 3;
}

// Textures, clips, indices, blur and clear colour must match exactly; only vertex positions and
// colours have some leeway. The cheap comparisons come first, and equal sizes are what let the
// loops index both lists.
bool LooksAlike(const DrawList& shown, const DrawList& next, float pixels, int shades) {
    if (shown.vertices.size() != next.vertices.size() || shown.indices != next.indices ||
        shown.batches.size() != next.batches.size() || shown.blurBefore != next.blurBefore ||
        shown.blurAmount != next.blurAmount || shown.clearR != next.clearR || shown.clearG != next.clearG ||
        shown.clearB != next.clearB)
        return false;
    for (std::size_t i = 0; i < shown.batches.size(); ++i) {
        const DrawBatch &a = shown.batches[i], &b = next.batches[i];
        if (a.texture != b.texture || a.firstIndex != b.firstIndex || a.indexCount != b.indexCount ||
            a.clipped != b.clipped || (a.clipped && !(a.clip == b.clip)))
            return false;
    }
    // With shades at 2, 250 and 252 are alike but 250 and 253 are not.
    auto near = [shades](std::uint8_t a, std::uint8_t b) { return std::abs(int{a} - int{b}) <= shades; };
    for (std::size_t i = 0; i < shown.vertices.size(); ++i) {
        const Vertex &a = shown.vertices[i], &b = next.vertices[i];
        // Written as "not within" so that a NaN coordinate counts as a difference. Texture
        // coordinates get no leeway.
        if (a.u != b.u || a.v != b.v || !(std::abs(a.x - b.x) <= pixels) ||
            !(std::abs(a.y - b.y) <= pixels) || !near(a.r, b.r) || !near(a.g, b.g) || !near(a.b, b.b) ||
            !near(a.a, b.a))
            return false;
    }
    return true;
}

namespace {

class HeadlessRenderer : public Renderer {
  public:
    HeadlessRenderer(int w, int h) : width(w), height(h) {}
    // Ids start at 1, because callers such as PictureRenderer take 0 to mean that no texture was
    // made.
    TextureId CreateTexture(const Image&) override { return ++next; }
    void DestroyTexture(TextureId) override {}
    int Width() const override { return width; }
    int Height() const override { return height; }
    void Present(const DrawList&) override {}
    bool Capture(Image&) override { return false; }

  private:
    int width, height;
    TextureId next = 0;
};

}  // namespace

std::unique_ptr<Renderer> MakeHeadlessRenderer(int width, int height) {
    return std::make_unique<HeadlessRenderer>(width, height);
}

bool WritePng(const Image& image, const std::string& path) {
    // libpng reads as many bytes as the width and height imply, so the buffer must match them
    // exactly: 2 by 3 pixels need 24 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        return false;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr) != 0;
}

namespace {

// PNG stores its numbers with the highest byte first: 0, 0, 1, 2 reads as 258.
std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Picks whichever of left (a), above (b) and above left (c) lies nearest to a + b - c. For 10, 20
// and 12 the estimate is 18, so 20 is chosen. Ties go to a, then b; the format fixes that order,
// and another would decode wrong pixels.
int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes the per-row filters of an 8-bit RGBA picture, row by row into the image.
bool Unfilter(const unsigned char* raw, Image& image) {
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    image.pixels.resize(stride * image.height);
    // The row above the first one counts as all zeros, which the null pointer stands for.
    const unsigned char* up = nullptr;
    for (int y = 0; y < image.height; ++y) {
        // Each raw row has its filter byte in front: at width 2 the stride is 8 and rows start at
        // 0, 9 and 18.
        const unsigned char* in = raw + y * (stride + 1);
        unsigned char* out = image.pixels.data() + y * stride;
        const unsigned char filter = *in++;
        switch (filter) {
            case 0:
                std::memcpy(out, in, stride);
                break;
            case 1:
                // The left neighbour is four bytes back, one whole pixel, and has already been
                // restored in out, so bytes must be handled in order. Sums wrap at 256: 250 + 10
                // becomes 4.
                for (std::size_t i = 0; i < stride; ++i)
                    out[i] = static_cast<unsigned char>(in[i] + (i >= 4 ? out[i - 4] : 0));
                break;
            case 2:
                for (std::size_t i = 0; i < stride; ++i)
                    out[i] = static_cast<unsigned char>(in[i] + (up ? up[i] : 0));
                break;
            case 3:
                // The two neighbours are added as ints before halving, so 255 and 254 average to
                // 254 with no wrap in between.
                for (std::size_t i = 0; i < stride; ++i)
                    out[i] = static_cast<unsigned char>(
                        in[i] + (((i >= 4 ? out[i - 4] : 0) + (up ? up[i] : 0)) >> 1));
                break;
            case 4:
                for (std::size_t i = 0; i < stride; ++i)
                    out[i] = static_cast<unsigned char>(
                        in[i] + Paeth(i >= 4 ? out[i - 4] : 0, up ? up[i] : 0, i >= 4 && up ? up[i - 4] : 0));
                break;
            default:
                return false;
        }
        up = out;
    }
    return true;
}

// The atlas pages are plain 8-bit RGBA without interlacing: those are read here with one call
// to a fast inflater. Anything else is left to libpng.
enum class Fast { Read, NotPlain, Broken };

// May leave image partly filled when the result is not Read; the caller has to reset it.
Fast ReadPlainRgbaPng(const std::string& path, Image& image) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Fast::Broken;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), {});
    static constexpr unsigned char Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The least a file needs here is the 8-byte signature and a 25-byte header chunk: length 4,
    // type 4, data 13 and checksum 4.
    if (bytes.size() < 8 + 25 || std::memcmp(bytes.data(), Signature, 8) != 0) return Fast::NotPlain;
    std::vector<unsigned char> idat;
    bool header = false;
    // A chunk has 12 bytes around its data. The loop condition ensures that many remain, so the
    // subtraction in the length check cannot wrap below zero.
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t length = BigEndian32(&bytes[at]);
        if (length > bytes.size() - at - 12) return Fast::Broken;
        const unsigned char* type = &bytes[at + 4];
        const unsigned char* data = &bytes[at + 8];
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (length != 13) return Fast::Broken;
            image.width = static_cast<int>(BigEndian32(data));
            image.height = static_cast<int>(BigEndian32(data + 4));
            // 8 bits, RGBA, deflate, adaptive filters, no interlacing.
            if (data[8] != 8 || data[9] != 6 || data[10] != 0 || data[11] != 0 || data[12] != 0)
                return Fast::NotPlain;
            // Sizes above the int range turn negative and are refused too. The upper limit keeps
            // the raw size near 1.07 billion bytes, which fits std::size_t.
            if (image.width <= 0 || image.height <= 0 || image.width > 16384 || image.height > 16384)
                return Fast::Broken;
            header = true;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // The chunks are pieces of one zlib stream, cut at arbitrary places, so they are
            // joined before inflating.
            idat.insert(idat.end(), data, data + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        at += 12 + length;
    }
    if (!header) return Fast::Broken;
    // Left uninitialised: the inflater fills every byte or the read fails.
    const std::size_t rawSize = (static_cast<std::size_t>(image.width) * 4 + 1) * image.height;
    const std::unique_ptr<unsigned char[]> raw(new unsigned char[rawSize]);
    std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    std::size_t produced = 0;
    // Output too long for the buffer makes the inflater fail, and output too short shows in
    // produced; without that second test Unfilter would read bytes never written.
    if (!inflater ||
        libdeflate_zlib_decompress(inflater.get(), idat.data(), idat.size(), raw.get(), rawSize, &produced) !=
            LIBDEFLATE_SUCCESS ||
        produced != rawSize)
        return Fast::Broken;
    return Unfilter(raw.get(), image) ? Fast::Read : Fast::Broken;
}

}  // namespace

// Adding 127 before the division rounds to nearest: 200 at alpha 128 becomes 100. Opaque pixels
// would come out unchanged and are skipped. The flag keeps a second call from darkening the image
// again.
void Premultiply(Image& image) {
    if (image.premultiplied) return;
    unsigned char* p = image.pixels.data();
    for (std::size_t i = 0, n = image.pixels.size(); i + 3 < n; i += 4) {
        const unsigned a = p[i + 3];
        if (a == 255) continue;
        p[i] = static_cast<unsigned char>((p[i] * a + 127) / 255);
        p[i + 1] = static_cast<unsigned char>((p[i + 1] * a + 127) / 255);
        p[i + 2] = static_cast<unsigned char>((p[i + 2] * a + 127) / 255);
    }
    image.premultiplied = true;
}

bool ReadPng(const std::string& path, Image& image) {
    // What the fast reader does not take, libpng reads or refuses with its own checks.
    if (ReadPlainRgbaPng(path, image) == Fast::Read) return true;
    // Discards any size or pixels the fast reader left behind.
    image = Image{};
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
    // Asks libpng to convert whatever the file holds to 8-bit RGBA. It has to be set before
    // PNG_IMAGE_SIZE, which works from the format.
    png.format = PNG_FORMAT_RGBA;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return false;
    }
    return true;
}

}  // namespace engine
