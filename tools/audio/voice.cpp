// One voice of a sound: a generator through the layer's filters, shaped by its envelope and moved
// by its modulations, sample by sample.
#include "voice.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "audio_buffer.h"
#include "dsp.h"

namespace audio {
namespace {

// Gives the level from 0 to 1 at `t` seconds. A negative hold stands for whatever the attack and
// release leave over. With a duration of 2, attack 0.1 and release 0.5, the hold is 1.4; at 1.75 s
// the release is half done, and a curve of 2 gives 0.25. An attack or release of zero is never
// divided by, because its range of `t` is empty.
double Envelope(const Layer& layer, const Timing& timing, double t) {
    // A bed runs across the loop's seam, so it keeps full level unless the layer asks for an
    // envelope.
    if (timing.bed && !layer.hasEnvelope) return 1;
    const double attack = layer.attack;
    const double release = layer.release;
    const double hold = layer.hold >= 0 ? layer.hold : std::max(0.0, timing.duration - attack - release);
    if (t < attack) return t / attack;
    if (t < attack + hold) return 1;
    if (t < attack + hold + release) return std::pow(1 - (t - attack - hold) / release, layer.curve);
    return 0;
}

// The default path moves by equal ratios in equal times: from 100 to 400 it passes 200 halfway.
// That needs a nonzero start and ends of the same sign, so a value that may be zero, such as the
// FM index, takes the linear path.
double SweepAt(const Sweep& sweep, double progress, bool linear) {
    progress = std::clamp(progress, 0.0, 1.0);
    if (linear) return sweep.from + (sweep.to - sweep.from) * progress;
    return sweep.from * std::pow(sweep.to / sweep.from, progress);
}

/// Snaps a rate to a whole number of cycles per loop, so the loop does not break a tremolo or a
/// drone's phase.
double Periodic(double rate, double period) {
    // A rate of 0.3 over a 4 s loop makes 1.2 cycles, rounded to 1, so it becomes 0.25. The floor
    // of one cycle keeps a very slow rate from rounding to a standstill.
    if (period <= 0 || rate <= 0) return rate;
    return std::max(1.0, std::round(rate * period)) / period;
}

/// The raw source of one voice: an oscillator, one of the noises or a note from the sound font.
class Generator {
  public:
    // Density counts sparks per second, so dividing by the sample rate gives the chance for one
    // sample. `sampled` may be null only for waves other than Note and Drum.
    Generator(const Layer& layer, std::uint32_t seed, const std::vector<float>* sampled)
        : layer(layer), random(seed), sparkChance(layer.density / SampleRate), sampled(sampled) {}

    // Makes one sample and then advances the phase, which counts cycles and stays from 0 up to 1.
    // For Note and Drum, `frequency` is a playback speed and not a pitch in hertz.
    double Next(double frequency, double fmIndex) {
        const double step = frequency / SampleRate;
        double out = 0;
        switch (layer.wave) {
            case Wave::Sine:
                out = std::sin(Tau * phase + fmIndex * std::sin(Tau * modPhase));
                modPhase += step * layer.fmRatio;
                modPhase -= std::floor(modPhase);
                break;
            case Wave::Triangle:
                out = 4 * std::abs(phase - 0.5) - 1;
                break;
            case Wave::Saw:
                out = 2 * phase - 1 - PolyBlep(phase, step);
                break;
            case Wave::Square: {
                // A square jumps twice per cycle. `half` is the phase moved by half a cycle, so it
                // wraps exactly where the wave falls and lets the second PolyBlep smooth that edge
                // too.
                const double half = phase + 0.5 - std::floor(phase + 0.5);
                out = (phase < 0.5 ? 1 : -1) + PolyBlep(phase, step) - PolyBlep(half, step);
                break;
            }
            case Wave::Noise:
                out = White();
                break;
            case Wave::Pink: {
                const double w = White();
                // Three low-pass filters with long, middling and short memory share one white
                // sample; their sum falls off with frequency roughly as pink noise does.
                pink[0] = 0.99765 * pink[0] + w * 0.0990460;
                pink[1] = 0.96300 * pink[1] + w * 0.2965164;
                pink[2] = 0.57000 * pink[2] + w * 1.0526913;
                out = (pink[0] + pink[1] + pink[2] + w * 0.1848) * 0.25;
                break;
            }
            case Wave::Brown:
                // The division pulls the random walk back towards zero, so it cannot leave the
                // range -1 to 1.
                brown = (brown + 0.02 * White()) / 1.02;
                out = brown * 3.5;
                break;
            case Wave::Crackle:
                // A new spark replaces one that is still fading. Its strength is 0.2 to 1, with
                // either sign.
                if (Unit() < sparkChance) spark = (0.2 + 0.8 * Unit()) * (Unit() < 0.5 ? -1 : 1);
                spark *= 0.9985 - 0.004 * Unit();
                out = spark * (0.5 + 0.5 * White());
                break;
            case Wave::Note:
            case Wave::Drum:
                out = Sampled(frequency);
                break;
        }
        phase += step;
        phase -= std::floor(phase);
        return out;
    }

  private:
    /// Reads the note at `rate` times its own speed, between samples by straight lines.
    double Sampled(double rate) {
        // At position 2.25 the result is three quarters of sample 2 and one quarter of sample 3. A
        // rate of 2 sounds an octave higher and ends in half the time; past the last pair there is
        // silence.
        const auto i = static_cast<std::size_t>(readAt);
        const double within = readAt - static_cast<double>(i);
        readAt += rate;
        if (i + 1 >= sampled->size()) return 0;
        return (*sampled)[i] * (1 - within) + (*sampled)[i + 1] * within;
    }

    double Unit() { return std::uniform_real_distribution<double>(0, 1)(random); }
    double White() { return 2 * Unit() - 1; }

    const Layer& layer;
    std::mt19937 random;
    double sparkChance;
    double phase = 0, modPhase = 0;
    double pink[3] = {};
    double brown = 0;
    double spark = 0;
    const std::vector<float>* sampled;
    double readAt = 0;
};

/// One instance of a layer being played: the generator, its filters and the modulations that
/// move pitch, cutoff and amplitude over the voice's life.
class Voice {
  public:
    // Members are initialised in the order they are declared, so `random` must stay declared ahead
    // of `wobble` and `drift`. The generator gets a changed seed so that its noise does not repeat
    // the modulations' random sequence.
    Voice(const Layer& layer, const Timing& timing, const Instance& instance, std::uint32_t seed,
          const std::vector<float>* sampled)
        : layer(layer),
          timing(timing),
          instance(instance),
          random(seed),
          generator(layer, seed ^ 0x9e3779b9u, sampled),
          filters(layer.filters.size()),
          wobble(layer.wobbleRate, timing.period, random),
          drift(layer.driftRate, timing.period, random),
          tremoloRate(Periodic(layer.tremoloRate, timing.period)),
          vibratoRate(Periodic(layer.vibratoRate, timing.period)),
          glide(layer.glide > 0 ? layer.glide : timing.duration),
          pitch(layer.pitch),
          driveNorm(layer.drive > 0 ? std::tanh(layer.drive) : 0) {
        // A bed holds one pitch, since a glide would end on a different one from where the loop
        // starts again.
        if (timing.bed) pitch.from = pitch.to = Periodic(pitch.from, timing.period);
    }

    // Call with `n` rising by one from 0: the generator and filters carry state from sample to
    // sample, and n = 0 is what first sets the filters.
    float Sample(std::size_t n) {
        const double t = static_cast<double>(n) / SampleRate;
        const double progress = t / timing.duration;
        if (n % FilterUpdateFrames == 0) UpdateFilters(t, progress);
        double x = generator.Next(Frequency(t), SweepAt(layer.fmIndex, progress, true));
        for (Biquad& filter : filters)
            x = filter.Process(x);
        // Dividing by tanh(drive) keeps a full-scale input at full scale. The envelope comes
        // afterwards, so a fade changes loudness and not the amount of distortion.
        if (driveNorm > 0) x = std::tanh(layer.drive * x) / driveNorm;
        return static_cast<float>(x * Amplitude(t));
    }

  private:
    static constexpr std::size_t FilterUpdateFrames = 16;  // cutoffs move slowly next to the signal

    void UpdateFilters(double t, double progress) {
        const double sway = layer.driftRate > 0 ? std::pow(2.0, layer.driftOctaves * drift.At(t)) : 1;
        for (std::size_t f = 0; f < filters.size(); ++f) {
            const Filter& filter = layer.filters[f];
            // The cast needs both filter enums to give the same kinds the same values.
            filters[f].Set(static_cast<Biquad::Kind>(filter.kind),
                           SweepAt(filter.cutoff, progress, false) * sway, filter.q);
        }
    }

    double Frequency(double t) const {
        double frequency = SweepAt(pitch, t / glide, layer.linearGlide) * instance.pitchFactor;
        // Vibrato is in cents, 1200 to the octave: 50 cents swings the frequency by about 3
        // percent either way.
        if (layer.vibratoRate > 0)
            frequency *= std::pow(2.0, layer.vibratoCents / 1200 * std::sin(Tau * vibratoRate * t));
        return frequency;
    }

    double Amplitude(double t) const {
        double amplitude = Envelope(layer, timing, t) * instance.gain;
        // Tremolo only ever lowers the level: a depth of 0.4 moves it between 0.6 and 1.
        if (layer.tremoloRate > 0)
            amplitude *= 1 - layer.tremoloDepth * (0.5 + 0.5 * std::sin(Tau * tremoloRate * t));
        if (layer.wobbleRate > 0) amplitude *= 1 - layer.wobbleDepth * (0.5 + 0.5 * wobble.At(t));
        return amplitude;
    }

    const Layer& layer;
    // These are references, so the caller's timing and instance must outlive the voice.
    const Timing& timing;
    const Instance& instance;
    std::mt19937 random;
    Generator generator;
    std::vector<Biquad> filters;
    Wander wobble, drift;
    double tremoloRate, vibratoRate, glide;
    Sweep pitch;
    double driveNorm;
};

}  // namespace

// Start and pan are not applied here and remain the caller's work. A zero duration gives an empty
// result before anything divides by it.
std::vector<float> RenderVoice(const Layer& layer, const Timing& timing, const Instance& instance,
                               std::uint32_t seed, const std::vector<float>* sampled) {
    Voice voice(layer, timing, instance, seed, sampled);
    std::vector<float> out(static_cast<std::size_t>(timing.duration * SampleRate));
    for (std::size_t n = 0; n < out.size(); ++n)
        out[n] = voice.Sample(n);
    return out;
}

}  // namespace audio
