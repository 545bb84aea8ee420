#pragma once
/// A second-order low-pass filter over interleaved samples, one state per channel. The mixer's own
/// filter cannot be set to a cutoff in hertz, so the music and the ambience pass through this one
/// on their way to the device.

#include <array>
#include <span>

namespace platform {

class LowPassFilter {
  public:
    static constexpr int MaxChannels = 2;

    void SetCutoff(float hertz, int sampleRate);
    /// Clears the remembered samples, for a jump in the track.
    void Reset() { state = {}; }
    /// Filters `samples` in place; `channels` is 1 or 2.
    void Process(std::span<float> samples, int channels);

  private:
    struct Coefficients {
        float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    };
    struct ChannelState {
        float z1 = 0, z2 = 0;
    };
    Coefficients k;
    std::array<ChannelState, MaxChannels> state{};
};

}  // namespace platform
