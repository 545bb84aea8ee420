#pragma once
/// Decodes PNG files from the web. The size in the header is checked before any pixel is
/// decoded, so a small file that claims to be enormous costs nothing.

#include "engine/picture.h"

namespace platform {

class PngDecoder : public engine::PictureDecoder {
  public:
    explicit PngDecoder(int maxWidth = 2048, int maxHeight = 2048)
        : maxWidth(maxWidth), maxHeight(maxHeight) {}
    std::optional<engine::Picture> Decode(std::span<const unsigned char> bytes) const override;

  private:
    int maxWidth;
    int maxHeight;
};

}  // namespace platform
