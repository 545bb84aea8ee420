#include "engine/render.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace engine {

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
        bool sameClip = last.clipped == (clip != nullptr) && (!clip || last.clip == *clip);
        if (last.texture == texture && sameClip) return;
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

namespace {

class HeadlessRenderer : public Renderer {
  public:
    HeadlessRenderer(int w, int h) : width(w), height(h) {}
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

bool ReadPng(const std::string& path, Image& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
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
