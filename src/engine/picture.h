#pragma once
/// A picture decoded from a file the game downloaded (a news tile), ready to become a texture.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows top to bottom, four bytes a pixel, not premultiplied
};

class PictureDecoder {
  public:
    virtual ~PictureDecoder() = default;
    /// nullopt for a broken file or one larger than the decoder accepts.
    virtual std::optional<Picture> Decode(std::span<const unsigned char> bytes) const = 0;
};

}  // namespace engine
