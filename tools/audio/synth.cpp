// How a sound source becomes a clip. Each layer is played as one or more instances (repeats or
// scattered grains); each instance is rendered as a voice and panned into the mix, and the mix is
// then cut to length or wrapped into a seamless loop.
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "dsp.h"
#include "sound_font.h"
#include "voice.h"

namespace audio {
namespace {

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
