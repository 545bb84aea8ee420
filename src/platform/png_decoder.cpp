/*
 * Turns PNG bytes into RGBA pixels with libpng's simplified API, in two stages: the header is read
 * and checked against the limits, then the pixels are decoded. A refusal at either stage logs a
 * warning and returns nullopt.
 */
#include "platform/png_decoder.h"

#include <png.h>

#include <string>

#include "engine/log.h"

namespace platform {

std::optional<engine::Picture> PngDecoder::Decode(std::span<const unsigned char> bytes) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        engine::LogWarning(std::string("Picture refused: ") + image.message);
        return std::nullopt;
    }
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(maxWidth) ||
        image.height > static_cast<png_uint_32>(maxHeight)) {
        engine::LogWarning("Picture refused: " + std::to_string(image.width) + "x" +
                           std::to_string(image.height) + " is larger than allowed");
        // The header read succeeded and finish_read will not run, so the image must be freed here.
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    engine::Picture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    // PNG_IMAGE_SIZE depends on the format set above: at four bytes a pixel, 100x50 needs 20000
    // bytes.
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
        engine::LogWarning(std::string("Picture refused: ") + image.message);
        return std::nullopt;  // finish_read frees the image on failure
    }
    return picture;
}

}  // namespace platform
