#pragma once
/// A second-order low-pass filter over interleaved samples, one state per channel. The mixer's own
/// filter cannot be set to a cutoff in hertz, so the music and the ambience pass through this one
/// on their way to the device. A new cutoff is reached by gliding over the next block of samples,
/// since a jump in the coefficients is heard as a click.

#include <array>
#include <span>

namespace platform {

class LowPassFilter {
  public:
    static constexpr int MaxChannels = 2;

    void SetSampleRate(int sampleRate);
    /// The cutoff the next block glides to; the first one after a reset applies at once.
    void SetCutoff(float hertz);
    /// Clears the remembered samples, for a jump in the track.
    void Reset();
    /// Filters `samples` in place; `channels` is 1 or 2.
    void Process(std::span<float> samples, int channels);

  private:
    struct Coefficients {
        float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    };
    struct ChannelState {
        float z1 = 0, z2 = 0;
    };
    static Coefficients Design(double cutoff, double rate);

    double rate = 44100;
    double current = 22000;
    double target = 22000;
    bool snap = true;
    std::array<ChannelState, MaxChannels> state{};
};

}  // namespace platform
