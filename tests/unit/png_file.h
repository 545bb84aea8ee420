#pragma once
// Pictures for the tests that read them: an RGBA picture made into a PNG file in memory.

#include <png.h>

#include <cstddef>
#include <vector>

namespace test {

/// The PNG file of `rgba`, a picture of width x height pixels, four bytes each, rows top first.
inline std::vector<unsigned char> PngFile(int width, int height, const std::vector<unsigned char>& rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::vector<unsigned char> file(size);
    png_image_write_to_memory(&image, file.data(), &size, 0, rgba.data(), 0, nullptr);
    file.resize(size);
    return file;
}

}  // namespace test
