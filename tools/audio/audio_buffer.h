#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace audio {

constexpr int SampleRate = 44100;

/// Interleaved float samples at the game's one sample rate. Every clip passes through one of these
/// between synthesis or the sound font and the encoder.
struct Buffer {
    int channels = 1;
    std::vector<float> samples;

    std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    float& At(std::size_t frame, int channel) { return samples[frame * channels + channel]; }
    float At(std::size_t frame, int channel) const { return samples[frame * channels + channel]; }
};

/// A failure with the file it concerns; the renderer prints it and exits non-zero.
struct RenderError {
    std::string file;
    std::string what;
};

}  // namespace audio
