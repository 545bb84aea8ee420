/*
 * Encodes a waveform given by a callback as Vorbis and writes it to disk as a single Ogg stream.
 * The three header packets go out first; then samples pass in chunks through the encoder, which
 * yields packets, and the stream, which gathers packets into pages. A closing write of zero
 * samples makes the encoder give up what it still holds. A file that cannot be opened or a format
 * the encoder refuses ends in an exception.
 */
#include "unit/platform/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace test {

void WriteOgg(const std::filesystem::path& path, int channels, int sampleRate, long long frames,
              const std::function<float(long long, int)>& sample) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) throw std::runtime_error("cannot write " + path.string());

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, sampleRate, 0.6f) != 0)
        throw std::runtime_error("vorbis setup");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flush, unlike pageout, ends a page even when it is not full. Vorbis in Ogg needs its audio
    // to begin on a fresh page after the headers.
    while (ogg_stream_flush(&stream, &page) != 0) {
        std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), out);
        std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), out);
    }

    // Empties the encoder as far as it can go: a block may give several packets, and a packet may
    // complete no page or more than one. A page not yet full stays in the stream for a later call.
    const auto drain = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), out);
                    std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), out);
                }
            }
        }
    };
    constexpr long long Chunk = 1024;
    for (long long done = 0; done < frames; done += Chunk) {
        // The last chunk may be short: 2500 frames go in as 1024, 1024 and 452.
        const int n = static_cast<int>(std::min(Chunk, frames - done));
        // The encoder lends one array per channel for this chunk, so it is asked for again each
        // time round.
        float** buffer = vorbis_analysis_buffer(&dsp, n);
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c)
                buffer[c][i] = sample(done + i, c);
        vorbis_analysis_wrote(&dsp, n);
        drain();
    }
    // Zero samples mark the end of the stream; without this the final blocks would stay inside the
    // encoder.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page) != 0) {
        std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), out);
        std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), out);
    }

    // Torn down in the reverse order of setup, because the block refers to the encoder state and
    // that state to the info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    std::fclose(out);
}

}  // namespace test
