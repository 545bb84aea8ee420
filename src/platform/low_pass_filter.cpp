#include "platform/low_pass_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

void LowPassFilter::SetCutoff(float hertz, int sampleRate) {
    // Butterworth response (Q = 1/sqrt 2). Near the Nyquist frequency the coefficients blow up, and
    // nothing up there is audible anyway, so the cutoff stops a little short of it.
    const double rate = sampleRate > 0 ? sampleRate : 44100;
    const double cutoff = std::clamp<double>(hertz, 10.0, 0.45 * rate);
    const double w0 = 2 * std::numbers::pi * cutoff / rate;
    const double cosW = std::cos(w0);
    const double alpha = std::sin(w0) / std::numbers::sqrt2;  // sin(w0) / (2 Q)
    const double a0 = 1 + alpha;
    k.b0 = static_cast<float>((1 - cosW) / 2 / a0);
    k.b1 = static_cast<float>((1 - cosW) / a0);
    k.b2 = k.b0;
    k.a1 = static_cast<float>(-2 * cosW / a0);
    k.a2 = static_cast<float>((1 - alpha) / a0);
}

void LowPassFilter::Process(std::span<float> samples, int channels) {
    channels = std::clamp(channels, 1, MaxChannels);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        ChannelState& s = state[i % channels];
        // Transposed direct form II: two remembered values per channel.
        const float x = samples[i];
        const float y = k.b0 * x + s.z1;
        s.z1 = k.b1 * x - k.a1 * y + s.z2;
        s.z2 = k.b2 * x - k.a2 * y;
        samples[i] = y;
    }
}

}  // namespace platform
