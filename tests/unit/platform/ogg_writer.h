#pragma once
// Writes small Ogg Vorbis files for the audio tests, which have no content of their own.

#include <filesystem>
#include <functional>

namespace test {

/// `sample(frame, channel)` gives each sample in [-1, 1].
void WriteOgg(const std::filesystem::path& path, int channels, int sampleRate, long long frames,
              const std::function<float(long long, int)>& sample);

}  // namespace test
