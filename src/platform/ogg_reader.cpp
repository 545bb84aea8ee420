#include "platform/ogg_reader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace platform {

struct OggReader::File {
    OggVorbis_File vorbis{};
    ~File() { ov_clear(&vorbis); }
};

std::unique_ptr<OggReader> OggReader::Open(const std::filesystem::path& path) {
    auto file = std::make_unique<File>();
    // A failed open leaves the handle cleared, so clearing it again in ~File is harmless.
    if (ov_fopen(path.c_str(), &file->vorbis) != 0) return nullptr;
    const vorbis_info* info = ov_info(&file->vorbis, -1);
    const long long total = ov_pcm_total(&file->vorbis, -1);
    if (!info || info->channels < 1 || info->channels > 2 || total <= 0) return nullptr;

    auto reader = std::unique_ptr<OggReader>(new OggReader(std::move(file)));
    reader->channels = info->channels;
    reader->sampleRate = static_cast<int>(info->rate);
    reader->totalFrames = total;
    return reader;
}

OggReader::OggReader(std::unique_ptr<File> file) : file(std::move(file)) {}
OggReader::~OggReader() = default;

long long OggReader::Read(long long frames, std::vector<float>& out) {
    long long got = 0;
    int holes = 0;
    while (got < frames) {
        float** pcm = nullptr;
        int section = 0;
        const int want = static_cast<int>(std::min<long long>(frames - got, 4096));
        const long n = ov_read_float(&file->vorbis, &pcm, want, &section);
        if (n == OV_HOLE && ++holes <= 8) continue;  // a damaged page: skip it, the sound goes on
        if (n <= 0) break;                           // the end, or a file that cannot be read further
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c)
                out.push_back(pcm[c][i]);
        got += n;
    }
    return got;
}

bool OggReader::Seek(long long frame) {
    return ov_pcm_seek(&file->vorbis, std::clamp<long long>(frame, 0, totalFrames)) == 0;
}

}  // namespace platform
