#include "platform/low_pass_filter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace {

/// Energy above `hertz` as a share of all, over a mono signal, by a plain discrete Fourier
/// transform. The Hann window keeps the tone's own energy from leaking up the spectrum.
double ShareAbove(const std::vector<float>& signal, double hertz, double rate) {
    const std::size_t n = signal.size();
    double high = 0, all = 0;
    for (std::size_t k = 1; k < n / 2; ++k) {
        std::complex<double> x;
        for (std::size_t i = 0; i < n; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(n - 1));
            x += hann * signal[i] * std::polar(1.0, -2 * std::numbers::pi * double(k * i) / double(n));
        }
        all += std::norm(x);
        if (k * rate / n > hertz) high += std::norm(x);
    }
    return high / all;
}

// The ambience's cutoff follows the camera every frame. A tone below every cutoff must pass
// through that sweep clean: a jump in the filter would be heard as clicks, which spread energy
// up the whole spectrum.
TEST(LowPassFilterTest, SweepingTheCutoffDoesNotClick) {
    constexpr int Rate = 44100;
    constexpr int FrameSamples = Rate / 30;
    platform::LowPassFilter filter;
    filter.SetSampleRate(Rate);
    filter.SetCutoff(400);
    std::vector<float> out;
    long long t = 0;
    float cutoff = 400;
    for (int frame = 0; frame < 12; ++frame, cutoff *= 1.3f) {  // the camera rising to the surface
        filter.SetCutoff(cutoff);
        std::vector<float> samples(FrameSamples);
        for (float& s : samples)
            s = 0.5f * std::sin(2 * std::numbers::pi_v<float> * 110 * float(t++) / Rate);
        filter.Process(samples, 1);
        out.insert(out.end(), samples.begin(), samples.end());
    }
    // Away from the start, where the filter itself settles.
    const std::vector<float> window(out.begin() + 4096, out.begin() + 4096 + 4096);
    EXPECT_LT(ShareAbove(window, 5000, Rate), 1e-7);
}

}  // namespace
