/*
 * Turns WAV files into float buffers and back. Reading loads the whole file, walks its chunks and
 * decodes the first data chunk by the width and tag noted from the format chunk, which must
 * therefore come earlier. Writing puts a fixed 44-byte header in front of 32-bit float samples.
 * Header fields are assembled byte by byte, lowest first, and both directions report failure by
 * throwing RenderError with the path.
 */
#include "wav_file.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace audio {
namespace {

std::uint32_t Read32(const unsigned char* p) {
    // The top byte is made unsigned before the shift, as it may reach the sign bit of an int.
    return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t Read16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

struct Format {
    int tag = 0;
    int channels = 0;
    int bits = 0;
};

float DecodeSample(const unsigned char* p, const Format& format) {
    switch (format.bits) {
        case 16:
            return static_cast<std::int16_t>(Read16(p)) / 32768.0f;
        case 24: {
            // The three bytes go to the top of the word, so the sign lands in bit 31 and the
            // 32-bit divisor fits: bytes 00 00 80 give -1.
            std::int32_t v = static_cast<std::int32_t>(p[0] << 8 | p[1] << 16 | std::uint32_t(p[2]) << 24);
            return static_cast<float>(v / 2147483648.0);
        }
        // ReadWav lets only 32-bit samples get this far, as float or as integer.
        default:
            if (format.tag == 3) {
                float f;
                std::memcpy(&f, p, 4);
                return f;
            }
            return static_cast<float>(static_cast<std::int32_t>(Read32(p)) / 2147483648.0);
    }
}

void Put32(std::ofstream& out, std::uint32_t v) {
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.write(b, 4);
}
void Put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {char(v), char(v >> 8)};
    out.write(b, 2);
}

}  // namespace

Buffer ReadWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(&bytes[8], "WAVE", 4) != 0)
        throw RenderError{path, "not a WAV file (was anything rendered?)"};
    Format format;
    Buffer buffer;
    // The condition guarantees a whole chunk header, a four-byte name and a four-byte size, before
    // either is read.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const unsigned char* chunk = &bytes[at];
        std::size_t size = Read32(chunk + 4);
        std::size_t body = at + 8;
        size = std::min(size, bytes.size() - body);  // renderers that stop early leave the size unset
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            format.tag = Read16(&bytes[body]);
            format.channels = Read16(&bytes[body + 2]);
            format.bits = Read16(&bytes[body + 14]);
            // An extensible header keeps the real tag in the first two bytes of its sub-format, 24
            // bytes into the chunk.
            if (format.tag == 0xFFFE && size >= 26) format.tag = Read16(&bytes[body + 24]);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The format is still all zeros if no format chunk came first, so that case is refused
            // here as well.
            if (format.channels < 1 || (format.tag != 1 && format.tag != 3) ||
                (format.bits != 16 && format.bits != 24 && format.bits != 32))
                throw RenderError{path, "unsupported WAV sample format"};
            const std::size_t width = format.bits / 8;
            buffer.channels = format.channels;
            buffer.samples.resize(size / width);
            for (std::size_t i = 0; i < buffer.samples.size(); ++i)
                buffer.samples[i] = DecodeSample(&bytes[body + i * width], format);
            // Drops an incomplete last frame: 7 stereo samples become 6.
            buffer.samples.resize(buffer.Frames() * buffer.channels);
            return buffer;
        }
        // Chunks are padded to an even length, so a body of 5 bytes is followed by one to skip.
        at = body + size + (size & 1);
    }
    throw RenderError{path, "WAV file holds no samples"};
}

void WriteWav(const std::string& path, const Buffer& buffer) {
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(buffer.samples.size() * 4);
    out.write("RIFF", 4);
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data header, then the samples.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 3);  // IEEE float: the encoder takes it, and nothing is clipped on the way
    Put16(out, static_cast<std::uint16_t>(buffer.channels));
    Put32(out, SampleRate);
    Put32(out, SampleRate * 4 * buffer.channels);
    Put16(out, static_cast<std::uint16_t>(4 * buffer.channels));
    Put16(out, 32);
    out.write("data", 4);
    Put32(out, dataBytes);
    out.write(reinterpret_cast<const char*>(buffer.samples.data()), dataBytes);
    // A stream that failed stays failed, so this also catches a file that could not be opened.
    if (!out) throw RenderError{path, "could not write the file"};
}

}  // namespace audio
