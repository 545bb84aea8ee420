#include "platform/low_pass_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {
// The cutoff glides in steps this many frames apart.
constexpr std::size_t GlideStep = 32;
}  // namespace

void LowPassFilter::SetSampleRate(int sampleRate) {
    rate = sampleRate > 0 ? sampleRate : 44100;
}

void LowPassFilter::SetCutoff(float hertz) {
    // Near the Nyquist frequency the coefficients blow up, and nothing up there is audible
    // anyway, so the cutoff stops a little short of it.
    target = std::clamp<double>(hertz, 10.0, 0.45 * rate);
    if (snap) current = target;
}

void LowPassFilter::Reset() {
    state = {};
    snap = true;
    current = target;
}

LowPassFilter::Coefficients LowPassFilter::Design(double cutoff, double rate) {
    // Butterworth response (Q = 1/sqrt 2).
    const double w0 = 2 * std::numbers::pi * cutoff / rate;
    const double cosW = std::cos(w0);
    const double alpha = std::sin(w0) / std::numbers::sqrt2;  // sin(w0) / (2 Q)
    const double a0 = 1 + alpha;
    Coefficients k;
    k.b0 = static_cast<float>((1 - cosW) / 2 / a0);
    k.b1 = static_cast<float>((1 - cosW) / a0);
    k.b2 = k.b0;
    k.a1 = static_cast<float>(-2 * cosW / a0);
    k.a2 = static_cast<float>((1 - alpha) / a0);
    return k;
}

void LowPassFilter::Process(std::span<float> samples, int channels) {
    channels = std::clamp(channels, 1, MaxChannels);
    snap = false;
    const std::size_t width = static_cast<std::size_t>(channels);
    const std::size_t frames = samples.size() / width;
    const std::size_t steps = std::max<std::size_t>(1, (frames + GlideStep - 1) / GlideStep);
    // Even steps in pitch, not in hertz: the ear hears the octaves.
    const double ratio = std::pow(target / current, 1.0 / static_cast<double>(steps));
    for (std::size_t step = 0; step < steps; ++step) {
        current = step + 1 == steps ? target : current * ratio;
        const Coefficients k = Design(current, rate);
        const std::size_t end = std::min(frames, (step + 1) * GlideStep) * width;
        for (std::size_t i = step * GlideStep * width; i < end; ++i) {
            ChannelState& s = state[i % width];
            // Transposed direct form II: two remembered values per channel.
            const float x = samples[i];
            const float y = k.b0 * x + s.z1;
            s.z1 = k.b1 * x - k.a1 * y + s.z2;
            s.z2 = k.b2 * x - k.a2 * y;
            samples[i] = y;
        }
    }
}

}  // namespace platform
