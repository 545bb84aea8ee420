#include "atlas/png.h"

#include <libdeflate.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace atlas {
namespace {

// The pages are most of the installed game, so they get the strongest deflate there is. Flat
// shaded art with wide empty margins deflates best unfiltered: on our pages every row filter
// made the files larger, by about a sixth in all. The strongest level costs a few seconds per
// art change, spread over the worker threads.
constexpr int kCompression = 12;

void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

void Chunk(std::vector<unsigned char>& out, const char (&type)[5], const std::vector<unsigned char>& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, libdeflate_crc32(0, out.data() + start, out.size() - start));
}

// Every row starts with its filter byte; 0 leaves the row as it is.
std::vector<unsigned char> Rows(const Image& image) {
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    std::vector<unsigned char> rows;
    rows.reserve((stride + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        rows.push_back(0);
        rows.insert(rows.end(), image.At(0, y), image.At(0, y) + stride);
    }
    return rows;
}

std::vector<unsigned char> Deflate(const std::vector<unsigned char>& raw) {
    std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(
        libdeflate_alloc_compressor(kCompression), &libdeflate_free_compressor);
    if (!compressor) throw std::runtime_error("out of memory for a PNG");
    std::vector<unsigned char> packed(libdeflate_zlib_compress_bound(compressor.get(), raw.size()));
    const std::size_t n =
        libdeflate_zlib_compress(compressor.get(), raw.data(), raw.size(), packed.data(), packed.size());
    if (n == 0) throw std::runtime_error("PNG encoding failed");
    packed.resize(n);
    return packed;
}

}  // namespace

std::vector<unsigned char> EncodePng(const Image& image) {
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> out(std::begin(kSignature), std::end(kSignature));
    std::vector<unsigned char> header;
    Put32(header, static_cast<std::uint32_t>(image.width));
    Put32(header, static_cast<std::uint32_t>(image.height));
    // 8 bits per channel, RGBA, deflate, the standard filter method (every row here uses none), no interlace.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", Deflate(Rows(image)));
    Chunk(out, "IEND", {});
    return out;
}

void WritePng(const std::string& path, const Image& image) {
    const std::vector<unsigned char> bytes = EncodePng(image);
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) throw std::runtime_error(path + ": cannot be written");
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
        std::fflush(file.get()) != 0)
        throw std::runtime_error(path + ": write failed");
}

}  // namespace atlas
