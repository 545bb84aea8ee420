#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace audio {

enum class Wave { Sine, Triangle, Saw, Square, Noise, Pink, Brown, Crackle, Note, Drum };
enum class FilterKind { LowPass, HighPass, BandPass };
enum class LevelKind { Peak, Rms };

/// A value that moves from one end to the other over a layer's sound (or over `time` seconds of it).
struct Sweep {
    double from = 0;
    double to = 0;
    bool Moves() const { return from != to; }
};

struct Filter {
    FilterKind kind = FilterKind::LowPass;
    Sweep cutoff;
    double q = 0.707;
};

/// One voice of a sound: an oscillator or a noise, shaped by an envelope and filters, played once,
/// repeated at an interval or scattered over the clip.
struct Layer {
    int line = 0;
    Wave wave = Wave::Sine;
    Sweep pitch{440, 440};
    double glide = -1;  // seconds the pitch sweep takes; below zero: the whole layer
    bool linearGlide = false;
    double start = 0;
    double duration = -1;  // below zero: to the end of the sound
    double attack = 0.002, hold = -1, release = 0.002, curve = 1;
    bool hasEnvelope = false;
    std::vector<Filter> filters;
    double gainDb = 0;
    double pan = 0;
    bool randomPan = false;
    bool wide = false;
    double fmRatio = 0;
    Sweep fmIndex;
    double tremoloRate = 0, tremoloDepth = 0;
    double vibratoRate = 0, vibratoCents = 0;
    double wobbleRate = 0, wobbleDepth = 0;
    double driftRate = 0, driftOctaves = 0;
    int repeat = 1;
    double interval = 0;
    int scatter = 0;
    double scatterSpan = -1;  // seconds the grains spread over; below zero: all the room there is
    double jitterTime = 0, jitterSemitones = 0, jitterDb = 0;
    double drive = 0;
    double density = 200;
    int program = 0, key = 60, velocity = 100;  // a note or drum from the sound font
};

/// A whole effect or ambience as written in a `.sound` file.
struct SoundSource {
    std::string file;
    int channels = 1;
    double length = 0;
    bool loop = false;
    LevelKind level = LevelKind::Peak;
    double levelDb = -6;
    std::uint32_t seed = 1;
    std::vector<Layer> layers;
};

/// Reads a sound source; a mistake throws RenderError naming the file, the line and the problem.
SoundSource ParseSoundSource(const std::string& text, const std::string& file);

}  // namespace audio
