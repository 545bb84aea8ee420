#pragma once
/// Reads an Ogg Vorbis file a piece at a time, as float samples interleaved by channel.

#include <filesystem>
#include <memory>
#include <vector>

namespace platform {

class OggReader {
  public:
    /// nullptr when the file is missing or is not Ogg Vorbis.
    static std::unique_ptr<OggReader> Open(const std::filesystem::path& path);
    ~OggReader();
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    long long TotalFrames() const { return totalFrames; }

    /// Appends up to `frames` frames to `out`; returns how many came, 0 at the end.
    long long Read(long long frames, std::vector<float>& out);
    /// Moves to a frame, clamped into the file. False when the file cannot seek.
    bool Seek(long long frame);

  private:
    struct File;
    explicit OggReader(std::unique_ptr<File> file);

    std::unique_ptr<File> file;
    int channels = 0;
    int sampleRate = 0;
    long long totalFrames = 0;
};

}  // namespace platform
