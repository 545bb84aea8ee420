#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

#include "audio_buffer.h"

namespace audio {

constexpr double Tau = 2 * std::numbers::pi;

inline double DbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}
inline double GainToDb(double gain) {
    return 20.0 * std::log10(std::max(gain, 1e-12));
}

/// A second-order filter after the well-known cookbook formulas; cutoff and q may change per block.
class Biquad {
  public:
    enum class Kind { LowPass, HighPass, BandPass };

    void Set(Kind kind, double cutoff, double q) {
        cutoff = std::clamp(cutoff, 10.0, SampleRate * 0.45);
        const double w = Tau * cutoff / SampleRate;
        const double alpha = std::sin(w) / (2 * q);
        const double c = std::cos(w);
        double b0 = 0, b1 = 0, b2 = 0;
        switch (kind) {
            case Kind::LowPass:
                b0 = b2 = (1 - c) / 2;
                b1 = 1 - c;
                break;
            case Kind::HighPass:
                b0 = b2 = (1 + c) / 2;
                b1 = -(1 + c);
                break;
            case Kind::BandPass:  // peak gain 1 at the centre, whatever the q
                b0 = alpha;
                b2 = -alpha;
                break;
        }
        const double a0 = 1 + alpha;
        nb0 = b0 / a0, nb1 = b1 / a0, nb2 = b2 / a0, na1 = -2 * c / a0, na2 = (1 - alpha) / a0;
    }

    double Process(double x) {
        const double y = nb0 * x + nb1 * x1 + nb2 * x2 - na1 * y1 - na2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }

  private:
    double nb0 = 1, nb1 = 0, nb2 = 0, na1 = 0, na2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

/// Slow, smooth and bounded random motion (-1 to 1) for wind gusts and swaying filters. With a
/// period it repeats exactly, so looping ambiences stay seamless.
class Wander {
  public:
    Wander(double rate, double period, std::mt19937& random) {
        constexpr double Spread[] = {1.0, 1.618, 2.414};
        std::uniform_real_distribution<double> phase(0, Tau);
        for (int i = 0; i < 3; ++i) {
            double f = rate * Spread[i];
            if (period > 0) f = std::max(1.0, std::round(f * period)) / period;
            frequency[i] = f;
            offset[i] = phase(random);
        }
    }
    double At(double t) const {
        double v = 0;
        for (int i = 0; i < 3; ++i)
            v += std::sin(Tau * frequency[i] * t + offset[i]) / (i + 1);
        return std::clamp(v / 1.4, -1.0, 1.0);
    }

  private:
    double frequency[3] = {};
    double offset[3] = {};
};

/// A correction that takes the corner off a hard-edged waveform's jump, so saws and squares do not
/// fold harmonics back into the audible range.
inline double PolyBlep(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

}  // namespace audio
