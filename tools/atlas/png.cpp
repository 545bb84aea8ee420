#include "atlas/png.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace atlas {
namespace {

// Fast deflate: pages are rebuilt on every art change and the size difference is small.
constexpr int kCompression = 2;

void Encode(const Image& image, png_structp png, png_infop info) {
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, kCompression);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, image.At(0, y));
    png_write_end(png, nullptr);
}

template <typename Setup>
void Write(const Image& image, Setup&& setup) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("out of memory for a PNG");
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("PNG encoding failed");
    }
    setup(png);
    Encode(image, png, info);
    png_destroy_write_struct(&png, &info);
}

}  // namespace

void WritePng(const std::string& path, const Image& image) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) throw std::runtime_error(path + ": cannot be written");
    Write(image, [&](png_structp png) { png_init_io(png, file.get()); });
    if (std::ferror(file.get())) throw std::runtime_error(path + ": write failed");
}

std::vector<unsigned char> EncodePng(const Image& image) {
    std::vector<unsigned char> bytes;
    Write(image, [&](png_structp png) {
        png_set_write_fn(
            png, &bytes,
            [](png_structp p, png_bytep data, png_size_t length) {
                auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(p));
                out->insert(out->end(), data, data + length);
            },
            nullptr);
    });
    return bytes;
}

}  // namespace atlas
