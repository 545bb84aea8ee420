// How a layer becomes samples. Each layer is played as one or more instances (repeats or scattered
// grains), and each instance is a voice: oscillator or noise, through the layer's filters, shaped by
// its envelope and modulations, then panned into the mix.
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "dsp.h"
#include "sound_font.h"

namespace audio {
namespace {

/// One play of a layer: where it starts and how this play differs from the written layer.
struct Instance {
    double start = 0;
    double pitchFactor = 1;
    double gain = 1;
    double pan = 0;
};

/// Everything about a layer's timing that depends on the clip it sits in.
struct Timing {
    double duration = 0;  // seconds one instance sounds
    bool bed = false;     // spans a looping clip from end to end
    double period = 0;    // modulations repeat with this period (the loop), or 0
};

constexpr double BedCrossfade = 1.0;  // seconds, shortened for very short loops

double CrossfadeLength(const SoundSource& source) {
    return std::min(BedCrossfade, source.length / 4);
}

Timing TimingOf(const SoundSource& source, const Layer& layer) {
    Timing timing;
    timing.period = source.loop ? source.length : 0;
    if (layer.duration > 0) {
        timing.duration = layer.duration;
    } else if (layer.hasEnvelope) {
        timing.duration = layer.attack + layer.hold + layer.release;
    } else {
        timing.duration = source.length - layer.start;
        timing.bed = source.loop && layer.start == 0 && layer.scatter == 0 && layer.repeat == 1;
        if (timing.bed) timing.duration += CrossfadeLength(source);
    }
    return timing;
}

/// Scattered grains spread over the given span; by default over the whole loop, or, in a one-shot,
/// over as much of the clip as lets every grain finish before the end.
double ScatterSpan(const SoundSource& source, const Layer& layer, const Timing& timing) {
    if (layer.scatterSpan > 0) return layer.scatterSpan;
    if (source.loop) return source.length;
    return std::max(0.0, source.length - layer.start - timing.duration);
}

std::vector<Instance> InstancesOf(const SoundSource& source, const Layer& layer, const Timing& timing,
                                  std::mt19937& random) {
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_real_distribution<double> anywhere(0, ScatterSpan(source, layer, timing));
    const int count = layer.scatter > 0 ? layer.scatter : layer.repeat;
    std::vector<Instance> instances;
    for (int i = 0; i < count; ++i) {
        Instance it;
        it.start = layer.start + (layer.scatter > 0 ? anywhere(random) : i * layer.interval);
        it.start += layer.jitterTime * unit(random);
        if (!source.loop) it.start = std::clamp(it.start, 0.0, source.length);
        it.pitchFactor = std::pow(2.0, layer.jitterSemitones * unit(random) / 12);
        it.gain = DbToGain(layer.gainDb + layer.jitterDb * unit(random));
        it.pan = layer.randomPan ? 0.8 * unit(random) : layer.pan;
        instances.push_back(it);
    }
    return instances;
}

double Envelope(const Layer& layer, const Timing& timing, double t) {
    if (timing.bed && !layer.hasEnvelope) return 1;
    const double attack = layer.attack;
    const double release = layer.release;
    const double hold = layer.hold >= 0 ? layer.hold : std::max(0.0, timing.duration - attack - release);
    if (t < attack) return t / attack;
    if (t < attack + hold) return 1;
    if (t < attack + hold + release) return std::pow(1 - (t - attack - hold) / release, layer.curve);
    return 0;
}

double SweepAt(const Sweep& sweep, double progress, bool linear) {
    progress = std::clamp(progress, 0.0, 1.0);
    if (linear) return sweep.from + (sweep.to - sweep.from) * progress;
    return sweep.from * std::pow(sweep.to / sweep.from, progress);
}

/// Snaps a rate to a whole number of cycles per loop, so the loop does not break a tremolo or a
/// drone's phase.
double Periodic(double rate, double period) {
    if (period <= 0 || rate <= 0) return rate;
    return std::max(1.0, std::round(rate * period)) / period;
}

/// The raw source of one voice: an oscillator, one of the noises or a note from the sound font.
class Generator {
  public:
    Generator(const Layer& layer, std::uint32_t seed, const std::vector<float>* sampled)
        : layer(layer), random(seed), sparkChance(layer.density / SampleRate), sampled(sampled) {}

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
                const double half = phase + 0.5 - std::floor(phase + 0.5);
                out = (phase < 0.5 ? 1 : -1) + PolyBlep(phase, step) - PolyBlep(half, step);
                break;
            }
            case Wave::Noise:
                out = White();
                break;
            case Wave::Pink: {
                const double w = White();
                pink[0] = 0.99765 * pink[0] + w * 0.0990460;
                pink[1] = 0.96300 * pink[1] + w * 0.2965164;
                pink[2] = 0.57000 * pink[2] + w * 1.0526913;
                out = (pink[0] + pink[1] + pink[2] + w * 0.1848) * 0.25;
                break;
            }
            case Wave::Brown:
                brown = (brown + 0.02 * White()) / 1.02;
                out = brown * 3.5;
                break;
            case Wave::Crackle:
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
        if (timing.bed) pitch.from = pitch.to = Periodic(pitch.from, timing.period);
    }

    float Sample(std::size_t n) {
        const double t = static_cast<double>(n) / SampleRate;
        const double progress = t / timing.duration;
        if (n % FilterUpdateFrames == 0) UpdateFilters(t, progress);
        double x = generator.Next(Frequency(t), SweepAt(layer.fmIndex, progress, true));
        for (Biquad& filter : filters)
            x = filter.Process(x);
        if (driveNorm > 0) x = std::tanh(layer.drive * x) / driveNorm;
        return static_cast<float>(x * Amplitude(t));
    }

  private:
    static constexpr std::size_t FilterUpdateFrames = 16;  // cutoffs move slowly next to the signal

    void UpdateFilters(double t, double progress) {
        const double sway = layer.driftRate > 0 ? std::pow(2.0, layer.driftOctaves * drift.At(t)) : 1;
        for (std::size_t f = 0; f < filters.size(); ++f) {
            const Filter& filter = layer.filters[f];
            filters[f].Set(static_cast<Biquad::Kind>(filter.kind),
                           SweepAt(filter.cutoff, progress, false) * sway, filter.q);
        }
    }

    double Frequency(double t) const {
        double frequency = SweepAt(pitch, t / glide, layer.linearGlide) * instance.pitchFactor;
        if (layer.vibratoRate > 0)
            frequency *= std::pow(2.0, layer.vibratoCents / 1200 * std::sin(Tau * vibratoRate * t));
        return frequency;
    }

    double Amplitude(double t) const {
        double amplitude = Envelope(layer, timing, t) * instance.gain;
        if (layer.tremoloRate > 0)
            amplitude *= 1 - layer.tremoloDepth * (0.5 + 0.5 * std::sin(Tau * tremoloRate * t));
        if (layer.wobbleRate > 0) amplitude *= 1 - layer.wobbleDepth * (0.5 + 0.5 * wobble.At(t));
        return amplitude;
    }

    const Layer& layer;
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

std::vector<float> RenderVoice(const Layer& layer, const Timing& timing, const Instance& instance,
                               std::uint32_t seed, const std::vector<float>* sampled) {
    Voice voice(layer, timing, instance, seed, sampled);
    std::vector<float> out(static_cast<std::size_t>(timing.duration * SampleRate));
    for (std::size_t n = 0; n < out.size(); ++n)
        out[n] = voice.Sample(n);
    return out;
}

/// The clip being built, long enough for everything that rings past the end; folded at the end.
struct Mix {
    Buffer extended;
    Buffer noiseBeds;  // uncorrelated across the seam: crossfaded at equal power
    Buffer toneBeds;   // periodic, so the same on both sides: crossfaded linearly

    void Add(Buffer& into, const std::vector<float>& voice, std::size_t at, int channel, double gain) {
        const std::size_t need = at + voice.size();
        if (into.Frames() < need) into.samples.resize(need * into.channels);
        for (std::size_t n = 0; n < voice.size(); ++n)
            into.At(at + n, channel) += static_cast<float>(voice[n] * gain);
    }
};

bool IsSampled(const Layer& layer) {
    return layer.wave == Wave::Note || layer.wave == Wave::Drum;
}

/// Renders a layer's note once; every instance of the layer plays this render.
std::vector<float> NoteOf(const SoundSource& source, const Layer& layer, std::size_t index,
                          const SynthSettings& settings) {
    Note note{layer.program, layer.key, layer.velocity, layer.wave == Wave::Drum, 0.3};
    if (layer.duration > 0)
        note.seconds = layer.duration;
    else if (layer.hasEnvelope)
        note.seconds = layer.attack + std::max(0.0, layer.hold);
    const std::string font = settings.soundFont.empty() ? DefaultSoundFont : settings.soundFont;
    const std::string prefix =
        (settings.workPrefix.empty() ? std::string("/tmp/vellmoor_audio") : settings.workPrefix) + ".note" +
        std::to_string(index);
    return RenderNote(note, font, prefix, source.file);
}

void MixLayer(const SoundSource& source, const Layer& layer, std::size_t index, const SynthSettings& settings,
              Mix& mix) {
    std::mt19937 random(source.seed * 7919u + static_cast<std::uint32_t>(index) * 104729u + 17u);
    Timing timing = TimingOf(source, layer);
    std::vector<float> note;
    if (IsSampled(layer)) {
        // The voice lasts as long as the note rings, longer still when jitter may lower it.
        note = NoteOf(source, layer, index, settings);
        timing.bed = false;
        timing.duration =
            static_cast<double>(note.size()) / SampleRate * std::pow(2.0, layer.jitterSemitones / 12);
    }
    const std::vector<float>* sampled = IsSampled(layer) ? &note : nullptr;
    const bool tonal = layer.wave <= Wave::Square;
    Buffer& into = !timing.bed ? mix.extended : tonal ? mix.toneBeds : mix.noiseBeds;
    for (const Instance& instance : InstancesOf(source, layer, timing, random)) {
        const std::size_t at = static_cast<std::size_t>(std::max(0.0, instance.start) * SampleRate);
        const std::uint32_t seed = static_cast<std::uint32_t>(random());
        if (source.channels == 1) {
            mix.Add(into, RenderVoice(layer, timing, instance, seed, sampled), at, 0, 1);
        } else if (layer.wide) {
            mix.Add(into, RenderVoice(layer, timing, instance, seed, sampled), at, 0, std::sqrt(0.5));
            mix.Add(into, RenderVoice(layer, timing, instance, seed + 1, sampled), at, 1, std::sqrt(0.5));
        } else {
            const std::vector<float> voice = RenderVoice(layer, timing, instance, seed, sampled);
            const double angle = (instance.pan + 1) * std::numbers::pi / 4;
            mix.Add(into, voice, at, 0, std::cos(angle));
            mix.Add(into, voice, at, 1, std::sin(angle));
        }
    }
}

void CrossfadeBed(const Buffer& bed, std::size_t fade, bool equalPower, Buffer& out) {
    const std::size_t frames = out.Frames();
    for (std::size_t n = 0; n < std::min(frames, bed.Frames()); ++n) {
        const bool seam = n < fade && frames + n < bed.Frames();
        const double x = seam ? static_cast<double>(n) / fade : 1;
        const double in = equalPower ? std::sin(x * std::numbers::pi / 2) : x;
        const double away = equalPower ? std::cos(x * std::numbers::pi / 2) : 1 - x;
        for (int c = 0; c < out.channels; ++c) {
            double v = bed.At(n, c) * in;
            if (seam) v += bed.At(frames + n, c) * away;
            out.At(n, c) += static_cast<float>(v);
        }
    }
}

/// Wraps the mix into exactly `length` seconds: one-shot sounds that ring past the end add onto the
/// start, as they would when the clip plays again; beds crossfade from their overrun into their start.
Buffer FoldLoop(const SoundSource& source, const Mix& mix) {
    const std::size_t frames = static_cast<std::size_t>(source.length * SampleRate);
    const std::size_t fade = static_cast<std::size_t>(CrossfadeLength(source) * SampleRate);
    Buffer out{source.channels, std::vector<float>(frames * source.channels)};
    for (std::size_t n = 0; n < mix.extended.Frames(); ++n)
        for (int c = 0; c < source.channels; ++c)
            out.At(n % frames, c) += mix.extended.At(n, c);
    CrossfadeBed(mix.noiseBeds, fade, true, out);
    CrossfadeBed(mix.toneBeds, fade, false, out);
    return out;
}

/// Cuts a one-shot sound to its length with a few milliseconds of fade, so it never ends on a click.
Buffer TrimOneShot(const SoundSource& source, Mix& mix) {
    constexpr double EndFade = 0.005;
    const std::size_t frames = static_cast<std::size_t>(source.length * SampleRate);
    Buffer out = std::move(mix.extended);
    out.samples.resize(frames * source.channels);
    const std::size_t fade = static_cast<std::size_t>(EndFade * SampleRate);
    for (std::size_t n = 0; n < fade && n < frames; ++n)
        for (int c = 0; c < source.channels; ++c)
            out.At(frames - 1 - n, c) *= static_cast<float>(n) / fade;
    return out;
}

}  // namespace

Buffer Synthesise(const SoundSource& source, const SynthSettings& settings) {
    Mix mix{{source.channels, {}}, {source.channels, {}}, {source.channels, {}}};
    for (std::size_t i = 0; i < source.layers.size(); ++i)
        MixLayer(source, source.layers[i], i, settings, mix);
    return source.loop ? FoldLoop(source, mix) : TrimOneShot(source, mix);
}

}  // namespace audio
