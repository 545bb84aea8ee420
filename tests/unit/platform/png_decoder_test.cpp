/*
 * Builds PNG files in memory and checks what the decoder returns or refuses. One helper encodes a
 * patterned picture; another rewrites the size in such a file and repairs the header's checksum,
 * so that a refusal has to come from the size and not from a damaged header. The limits passed to
 * the decoder are tried exactly at 64 and one beyond.
 */
#include "platform/png_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "unit/png_file.h"

namespace {

std::vector<unsigned char> EncodePng(int width, int height) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width * height * 4));
    for (std::size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = static_cast<unsigned char>(i * 7);
    return test::PngFile(width, height, rgba);
}

// The CRC that PNG chunks carry, worked bit by bit. Negating the low bit gives a mask of all ones
// or all zeros, which applies the polynomial without a branch.
std::uint32_t Crc32(const unsigned char* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

/// A well-formed file whose header claims a size it does not have.
std::vector<unsigned char> Claiming(std::uint32_t width, std::uint32_t height) {
    auto file = EncodePng(2, 2);
    auto put = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            file[at + std::size_t(i)] = static_cast<unsigned char>(v >> (24 - 8 * i));
    };
    put(16, width);  // after the signature, the header chunk's length and name
    put(20, height);
    // The header's checksum covers its 4-byte name and 13 bytes of data, 17 from offset 12, and is
    // stored right after them at 29.
    put(29, Crc32(&file[12], 17));
    return file;
}

TEST(PngDecoderTest, DecodesToRgbaRows) {
    const auto picture = platform::PngDecoder().Decode(EncodePng(3, 2));
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 3);
    EXPECT_EQ(picture->height, 2);
    ASSERT_EQ(picture->rgba.size(), 24u);
    // Byte 5 is the green of the second pixel, and the pattern puts 5 * 7 = 35 there.
    EXPECT_EQ(picture->rgba[5], 35);
}

TEST(PngDecoderTest, RefusesBrokenAndOversizedPictures) {
    const platform::PngDecoder decoder(64, 64);
    const auto good = EncodePng(8, 8);
    // Twenty bytes take away the 12-byte end chunk and reach into the chunk before it.
    const std::vector<unsigned char> truncated(good.begin(), good.begin() + long(good.size()) - 20);
    const std::vector<unsigned char> text = {'<', 'h', 't', 'm', 'l', '>'};

    EXPECT_FALSE(decoder.Decode(truncated).has_value());
    EXPECT_FALSE(platform::PngDecoder().Decode(Claiming(100000, 100000)).has_value())
        << "refused from the header, before forty gigabytes are set aside";
    // 8 by 8 is within the limit of 64, so only the pixel data, made for 2 by 2, can give this
    // file away.
    EXPECT_FALSE(decoder.Decode(Claiming(8, 8)).has_value()) << "the pixels do not match the header";
    EXPECT_FALSE(decoder.Decode(text).has_value());
    EXPECT_FALSE(decoder.Decode({}).has_value());
    EXPECT_FALSE(decoder.Decode(EncodePng(65, 8)).has_value()) << "wider than allowed";
    EXPECT_FALSE(decoder.Decode(EncodePng(8, 65)).has_value()) << "taller than allowed";
    EXPECT_TRUE(decoder.Decode(EncodePng(64, 64)).has_value());
}

}  // namespace
