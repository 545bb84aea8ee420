/*
 * Parses the line-based text of a sound into a SoundSource. Each line is stripped of its comment,
 * split into words and given to a LineReader, which hands out words and numbers in order and
 * throws on the first mistake with the file and line. The first word decides where the line goes:
 * header lines fill the source itself, a layer line opens a new layer, and any other keyword
 * changes the layer opened last. Checks that involve several properties wait until the whole text
 * has been read.
 */
#include "sound_source.h"

#include <charconv>
#include <sstream>
#include <unordered_map>

#include "audio_buffer.h"

namespace audio {
namespace {

constexpr std::pair<const char*, Wave> WaveNames[] = {
    {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"saw", Wave::Saw},     {"square", Wave::Square},
    {"noise", Wave::Noise}, {"pink", Wave::Pink},         {"brown", Wave::Brown}, {"crackle", Wave::Crackle},
    {"note", Wave::Note},   {"drum", Wave::Drum},
};

constexpr std::pair<const char*, FilterKind> FilterNames[] = {
    {"lowpass", FilterKind::LowPass},
    {"highpass", FilterKind::HighPass},
    {"bandpass", FilterKind::BandPass},
};

// Relies on the order of the Wave enum, where the four pitched oscillators come first. A new wave
// placed before Square would count as tonal and be made to take a frequency; synth.cpp makes the
// same comparison.
bool IsTonal(Wave wave) {
    return wave <= Wave::Square;
}

/// Walks the words of one line and reports mistakes with the file and line they are on.
class LineReader {
  public:
    LineReader(const std::string& file, int line, std::vector<std::string> words)
        : file(file), line(line), words(std::move(words)) {}

    bool AtEnd() const { return next >= words.size(); }
    const std::string& Peek() const { return words[next]; }
    std::string Word(const char* what) {
        // The message quotes the previous word, so one must already have been read when the words
        // run out. ParseSoundSource skips empty lines, so its first call finds a word.
        if (AtEnd()) Fail(std::string("expected ") + what + " after '" + words[next - 1] + "'");
        return words[next++];
    }
    double Number(const char* what, double low, double high) {
        std::string word = Word(what);
        double value = 0;
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be a number: '3s' stops at the 's' and is refused. Both limits of
        // the range are themselves allowed.
        if (error != std::errc() || end != word.data() + word.size())
            Fail(std::string("expected ") + what + ", found '" + word + "'");
        if (value < low || value > high)
            Fail(std::string(what) + " " + word + " is outside " + Format(low) + " to " + Format(high));
        return value;
    }
    // Consumes the word only when it matches, so callers can test for an optional word and leave
    // anything else for the next read or for ExpectEnd.
    bool Accept(const char* word) {
        if (AtEnd() || words[next] != word) return false;
        ++next;
        return true;
    }
    // Reads '800 > 200' as a sweep from 800 to 200, while a lone '800' sets both ends alike and so
    // does not move. The '>' needs spaces around it, because words are split only at whitespace.
    Sweep SweepOf(const char* what, double low, double high) {
        Sweep sweep;
        sweep.from = sweep.to = Number(what, low, high);
        if (Accept(">")) sweep.to = Number(what, low, high);
        return sweep;
    }
    void ExpectEnd() {
        if (!AtEnd()) Fail("unexpected '" + words[next] + "'");
    }
    // Being noreturn lets Lookup end on a call to it without returning a value.
    [[noreturn]] void Fail(const std::string& what) const {
        throw RenderError{file, "line " + std::to_string(line) + ": " + what};
    }

  private:
    static std::string Format(double v) {
        std::ostringstream out;
        out << v;
        return out.str();
    }
    // Held by reference, so the string passed in must outlive the reader.
    const std::string& file;
    int line;
    std::vector<std::string> words;
    std::size_t next = 0;
};

template <typename T, std::size_t N>
T Lookup(const std::pair<const char*, T> (&table)[N], const std::string& name, LineReader& reader,
         const char* what) {
    for (const auto& [key, value] : table)
        if (name == key) return value;
    reader.Fail(std::string("unknown ") + what + " '" + name + "'");
}

void ReadHeader(LineReader& in, const std::string& key, SoundSource& source) {
    if (key == "sound") {
        std::string channels = in.Word("mono or stereo");
        if (channels != "mono" && channels != "stereo")
            in.Fail("expected mono or stereo, found '" + channels + "'");
        source.channels = channels == "mono" ? 1 : 2;
        source.length = in.Number("length in seconds", 0.01, 120);
        source.loop = in.Accept("loop");
    } else if (key == "level") {
        std::string kind = in.Word("peak or rms");
        if (kind != "peak" && kind != "rms") in.Fail("expected peak or rms, found '" + kind + "'");
        source.level = kind == "peak" ? LevelKind::Peak : LevelKind::Rms;
        source.levelDb = in.Number("level in dBFS", -60, -0.5);
    } else {
        // The limit of 4e9 keeps the value within 32 bits; a fraction is cut off.
        source.seed = static_cast<std::uint32_t>(in.Number("seed", 0, 4e9));
    }
}

// What follows the wave depends on its kind. Tonal waves need a frequency or sweep, 'note 40 60
// 90' gives program, key and velocity, and 'drum 38' gives a key and keeps the default velocity of
// 100. The other noises take nothing more.
void ReadLayerStart(LineReader& in, Layer& layer) {
    layer.wave = Lookup(WaveNames, in.Word("a wave"), in, "wave");
    if (IsTonal(layer.wave)) layer.pitch = in.SweepOf("frequency in Hz", 1, 20000);
    if (layer.wave == Wave::Note) layer.program = static_cast<int>(in.Number("General MIDI program", 0, 127));
    if (layer.wave == Wave::Note || layer.wave == Wave::Drum) {
        layer.pitch = {1, 1};  // sampled: played at its own pitch, which jitter and vibrato still bend
        layer.key = static_cast<int>(in.Number("MIDI key", 0, 127));
        if (!in.AtEnd()) layer.velocity = static_cast<int>(in.Number("velocity", 1, 127));
    }
}

// Properties may come in any order. Repeating one overwrites its earlier values, except for
// filters, which add up in the order written.
void ReadLayerProperty(LineReader& in, const std::string& key, Layer& layer) {
    if (key == "at") {
        layer.start = in.Number("start in seconds", 0, 120);
    } else if (key == "for") {
        layer.duration = in.Number("duration in seconds", 0.001, 120);
    } else if (key == "env") {
        layer.attack = in.Number("attack in seconds", 0, 60);
        layer.hold = in.Number("hold in seconds", 0, 120);
        layer.release = in.Number("release in seconds", 0, 60);
        if (!in.AtEnd()) layer.curve = in.Number("release curve", 0.1, 20);
        // Without a 'for' line, the envelope also sets the layer's length: 'env 0.01 0.2 0.5'
        // lasts 0.71 seconds.
        layer.hasEnvelope = true;
    } else if (key == "glide") {
        layer.glide = in.Number("glide time in seconds", 0.001, 120);
        layer.linearGlide = in.Accept("linear");
    } else if (key == "lowpass" || key == "highpass" || key == "bandpass") {
        Filter filter{Lookup(FilterNames, key, in, "filter"), in.SweepOf("cutoff in Hz", 10, 20000)};
        if (in.Accept("q")) filter.q = in.Number("filter q", 0.1, 40);
        layer.filters.push_back(filter);
    } else if (key == "gain") {
        layer.gainDb = in.Number("gain in dB", -80, 24);
    } else if (key == "pan") {
        layer.randomPan = in.Accept("random");
        if (!layer.randomPan) layer.pan = in.Number("pan from -1 to 1", -1, 1);
    } else if (key == "wide") {
        layer.wide = true;
    } else if (key == "fm") {
        layer.fmRatio = in.Number("modulator ratio", 0.01, 32);
        layer.fmIndex = in.SweepOf("modulation index", 0, 50);
    } else if (key == "tremolo") {
        layer.tremoloRate = in.Number("tremolo rate in Hz", 0.01, 200);
        layer.tremoloDepth = in.Number("tremolo depth from 0 to 1", 0, 1);
    } else if (key == "vibrato") {
        layer.vibratoRate = in.Number("vibrato rate in Hz", 0.01, 50);
        layer.vibratoCents = in.Number("vibrato depth in cents", 0, 2400);
    } else if (key == "wobble") {
        layer.wobbleRate = in.Number("wobble rate in Hz", 0.01, 50);
        layer.wobbleDepth = in.Number("wobble depth from 0 to 1", 0, 1);
    } else if (key == "drift") {
        layer.driftRate = in.Number("drift rate in Hz", 0.01, 50);
        layer.driftOctaves = in.Number("drift in octaves", 0, 6);
    } else if (key == "repeat") {
        layer.repeat = static_cast<int>(in.Number("repeat count", 1, 1000));
        if (!in.Accept("every")) in.Fail("expected 'every' after the repeat count");
        // 'repeat 4 every 0.5' plays at 0, 0.5, 1 and 1.5 seconds after the layer's start, before
        // any jitter.
        layer.interval = in.Number("interval in seconds", 0.001, 60);
    } else if (key == "scatter") {
        layer.scatter = static_cast<int>(in.Number("scatter count", 1, 2000));
        // Without 'within' the span stays below zero, and the synthesiser works it out from the
        // clip's length.
        if (in.Accept("within")) layer.scatterSpan = in.Number("scatter span in seconds", 0.001, 120);
    } else if (key == "jitter") {
        layer.jitterTime = in.Number("time jitter in seconds", 0, 60);
        layer.jitterSemitones = in.Number("pitch jitter in semitones", 0, 48);
        layer.jitterDb = in.Number("gain jitter in dB", 0, 40);
    } else if (key == "drive") {
        layer.drive = in.Number("drive", 0, 50);
    } else if (key == "density") {
        layer.density = in.Number("density per second", 0.1, 20000);
    } else {
        in.Fail("unknown property '" + key + "'");
    }
}

// Compares properties with each other, which is possible only once all of a layer's lines are in.
void CheckLayer(const SoundSource& source, const Layer& layer, LineReader& in) {
    if (layer.start >= source.length) in.Fail("the layer starts after the sound has ended");
    if (layer.scatter > 0 && layer.repeat > 1) in.Fail("a layer is either scattered or repeated, not both");
    // With neither, TimingOf would stretch each grain to the end of the sound, and in a one-shot
    // ScatterSpan would leave no room to spread them.
    if (layer.scatter > 0 && layer.duration < 0 && !layer.hasEnvelope)
        in.Fail("a scattered layer needs 'for' or 'env' to give each grain its length");
    for (const Filter& f : layer.filters)
        if (std::max(f.cutoff.from, f.cutoff.to) >= SampleRate * 0.45)
            in.Fail("filter cutoff too close to Nyquist");
}

std::vector<std::string> Words(const std::string& line) {
    // With no '#' in the line, find returns npos and substr keeps the whole line.
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

}  // namespace

SoundSource ParseSoundSource(const std::string& text, const std::string& file) {
    SoundSource source;
    source.file = file;
    std::istringstream lines(text);
    int lineNumber = 0;
    std::vector<int> layerLines;
    for (std::string line; std::getline(lines, line);) {
        // Counted before blank lines are skipped, so that reported numbers match the text.
        ++lineNumber;
        std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        LineReader in(file, lineNumber, words);
        std::string key = in.Word("a keyword");
        if (key == "sound" || key == "level" || key == "seed") {
            if (!source.layers.empty()) in.Fail("'" + key + "' belongs before the first layer");
            ReadHeader(in, key, source);
        } else if (key == "layer") {
            // A 'sound' line sets at least 0.01 seconds, so a length of zero means none has been
            // read yet.
            if (source.length <= 0) in.Fail("the 'sound' line must come first");
            // The line is kept so that the later checks can point at where the layer began.
            source.layers.emplace_back().line = lineNumber;
            ReadLayerStart(in, source.layers.back());
        } else {
            if (source.layers.empty()) in.Fail("'" + key + "' outside a layer");
            ReadLayerProperty(in, key, source.layers.back());
        }
        // Catches leftover words for every kind of line, so the readers above need not look for
        // them.
        in.ExpectEnd();
    }
    if (source.length <= 0) throw RenderError{file, "no 'sound' line"};
    if (source.layers.empty()) throw RenderError{file, "no layers"};
    for (const Layer& layer : source.layers) {
        // This reader has no words; it serves only to report failures at the layer's own line.
        LineReader in(file, layer.line, {});
        CheckLayer(source, layer, in);
    }
    return source;
}

}  // namespace audio
