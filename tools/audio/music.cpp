/*
 * Turns an ABC tune into a buffer of samples. RenderTune reads the bar length and loop length from
 * the text, has abc2midi convert the tune, and renders the resulting MIDI through the sound font.
 * For a looping tune, the length of the MIDI is checked against the loop before rendering, and
 * whatever sounds past the loop is then mixed onto its start. A tune without a loop has its quiet
 * tail trimmed instead.
 */
#include "music.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>

#include "dsp.h"
#include "run_program.h"
#include "sound_font.h"
#include "wav_file.h"

namespace audio {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RenderError{path, "cannot be read"};
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string MakeMidi(const std::string& abcPath, const std::string& midiPath) {
    int rc = 0;
    const std::string output =
        RunProgram("abc2midi " + Quote(abcPath) + " -o " + Quote(midiPath), midiPath + ".log", rc);
    // Bar-length warnings matter: a voice that is a beat short drifts against the others.
    const std::string complaint = FirstComplaint(output, {"Error", "Warning", "error"});
    // Output that contains a complaint fails the render even when the exit code is 0.
    if (rc != 0 || !complaint.empty())
        throw RenderError{abcPath, complaint.empty() ? "abc2midi failed" : complaint};
    // Opened at the end, so tellg gives the file size.
    std::ifstream midi(midiPath, std::ios::binary | std::ios::ate);
    if (!midi || midi.tellg() < 32) throw RenderError{abcPath, "abc2midi wrote no music"};
    return midiPath;
}

// Reads a big-endian number; `at` throws std::out_of_range if the file is cut short.
std::uint32_t Big(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = v << 8 | b.at(at + i);
    return v;
}

// Reads a MIDI variable-length number, seven bits a byte, with the high bit set on all but the
// last, and moves `at` past it. The bytes 0x81 0x48 give 1 * 128 + 72 = 200.
std::uint32_t ReadVariable(const std::vector<unsigned char>& b, std::size_t& at) {
    std::uint32_t v = 0;
    unsigned char byte = 0;
    do {
        byte = b.at(at++);
        v = v << 7 | (byte & 0x7F);
    } while (byte & 0x80);
    return v;
}

/// Walks one track's events to its end; returns its length in ticks and notes the first tempo.
std::uint64_t TrackTicks(const std::vector<unsigned char>& b, std::size_t at, std::size_t end,
                         double& tempo) {
    std::uint64_t ticks = 0;
    unsigned char status = 0;
    while (at < end) {
        ticks += ReadVariable(b, at);
        // A byte below 0x80 here is already data: the event reuses the previous status, so nothing
        // is consumed.
        if (b.at(at) & 0x80) status = b.at(at++);
        if (status == 0xFF) {
            const unsigned char type = b.at(at++);
            const std::uint32_t length = ReadVariable(b, at);
            // The event holds microseconds per quarter note, so 500000 becomes 0.5 s. `tempo` is
            // shared by all tracks, and once it is set later tempo events are ignored.
            if (type == 0x51 && tempo <= 0) tempo = Big(b, at, 3) / 1e6;
            if (type == 0x2F) break;
            at += length;
        } else if (status == 0xF0 || status == 0xF7) {
            at += ReadVariable(b, at);
        } else {
            const unsigned char kind = status & 0xF0;
            // Program change and channel pressure carry one data byte, the other channel messages
            // two; a wrong count would misread every event after it.
            at += (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
        }
    }
    return ticks;
}

/// A tune that plays once ends where its ringing has died away, with a short fade.
void TrimTail(Buffer& render) {
    constexpr double FloorBelowPeakDb = 60;
    constexpr double EndFade = 0.05;
    float peak = 0;
    for (float s : render.samples)
        peak = std::max(peak, std::abs(s));
    const float floor = peak * static_cast<float>(DbToGain(-FloorBelowPeakDb));
    std::size_t end = render.Frames();
    // Tests the last and the first channel of the final frame, so a stereo frame goes only when
    // both sides are below the floor, a thousandth of the peak.
    while (end > 0 && std::abs(render.samples[end * render.channels - 1]) < floor &&
           std::abs(render.samples[(end - 1) * render.channels]) < floor)
        --end;
    render.samples.resize(end * render.channels);
    // The fade covers at most 2205 frames, fewer if the clip is shorter; the last frame is
    // multiplied by 0.
    const std::size_t fade = std::min(end, static_cast<std::size_t>(EndFade * SampleRate));
    for (std::size_t n = 0; n < fade; ++n)
        for (int c = 0; c < render.channels; ++c)
            render.At(end - 1 - n, c) *= static_cast<float>(n) / fade;
}

}  // namespace

void CheckLoopLength(const std::string& abcPath, double seconds, const TuneTiming& timing) {
    // The converter does not check the first bar (it may be a pickup), so a short first bar, a
    // miscounted loop or a missing closing rest would all shift the cut unnoticed.
    const double bars = seconds / timing.barSeconds;
    // The converter lets the last track run on by a few ticks; a real mistake is a whole note value.
    constexpr double ToleranceBars = 1.0 / 16;
    // An 8-bar loop must measure 9 bars: 8.95 passes, being 0.05 off, while 8.75 is refused.
    if (std::abs(bars - (timing.loopBars + 1)) > ToleranceBars) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "the voices last %.2f bars; a %d-bar loop needs %d with its closing bar of rest", bars,
                      timing.loopBars, timing.loopBars + 1);
        throw RenderError{abcPath, text};
    }
}

TuneTiming ReadTuneTiming(const std::string& abc, const std::string& file) {
    std::smatch m;
    const std::regex meter(R"(^M:\s*(\d+)/(\d+))", std::regex::multiline);
    const std::regex tempo(R"(^Q:\s*(\d+)/(\d+)\s*=\s*(\d+))", std::regex::multiline);
    const std::regex loop(R"(^%%loop-bars\s+(\S+))", std::regex::multiline);
    TuneTiming timing;
    if (!std::regex_search(abc, m, meter)) throw RenderError{file, "no M: line with a meter such as 4/4"};
    // `m` is reused by the next search, so its numbers are taken out first.
    const double barWholes = std::stod(m[1]) / std::stod(m[2]);
    if (!std::regex_search(abc, m, tempo)) throw RenderError{file, "no Q: line of the form Q:1/4=96"};
    const double beatWholes = std::stod(m[1]) / std::stod(m[2]);
    const double bpm = std::stod(m[3]);
    if (bpm <= 0 || beatWholes <= 0 || barWholes <= 0) throw RenderError{file, "meter or tempo is zero"};
    // For M:4/4 and Q:1/4=96 a bar is 1 / 0.25 = 4 beats, and 4 * 60 / 96 = 2.5 s.
    timing.barSeconds = barWholes / beatWholes * 60 / bpm;
    if (std::regex_search(abc, m, loop)) {
        const std::string bars = m[1];
        // The digit test comes first because std::stoi alone would accept "8x" as 8.
        if (bars.find_first_not_of("0123456789") != std::string::npos || std::stoi(bars) < 1)
            throw RenderError{file, "%%loop-bars needs a whole number of bars, found '" + bars + "'"};
        timing.loopBars = std::stoi(bars);
    }
    return timing;
}

double MidiSeconds(const std::string& midiPath) {
    std::ifstream in(midiPath, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
    if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd")
        throw RenderError{midiPath, "not a MIDI file"};
    const std::uint32_t division = Big(b, 12, 2);
    // With the high bit clear, the division is the number of ticks in a quarter note, which the
    // result below relies on.
    if (division == 0 || division & 0x8000)
        throw RenderError{midiPath, "MIDI timing in frames is not supported"};
    double tempo = 0;  // seconds a beat
    std::uint64_t longest = 0;
    // Steps from chunk to chunk by declared length, starting after the header; chunks other than
    // MTrk are skipped.
    for (std::size_t at = 8 + Big(b, 4, 4); at + 8 <= b.size();) {
        const std::size_t length = Big(b, at + 4, 4);
        if (std::string(b.begin() + at, b.begin() + at + 4) == "MTrk")
            longest = std::max(longest, TrackTicks(b, at + 8, std::min(b.size(), at + 8 + length), tempo));
        at += 8 + length;
    }
    // The longest track sets the length, at one tempo throughout: 1920 ticks at 480 a beat and 0.5
    // s make 2 s. Without a tempo event, MIDI's default of 0.5 s a beat applies.
    return static_cast<double>(longest) / division * (tempo > 0 ? tempo : 0.5);
}

// Adds each frame at its position modulo the loop length, so with 1000 frames, frame 1020 is mixed
// onto frame 20. `frames` must not be zero.
Buffer FoldTail(const Buffer& render, std::size_t frames) {
    Buffer loop{render.channels, std::vector<float>(frames * render.channels)};
    for (std::size_t n = 0; n < render.Frames(); ++n)
        for (int c = 0; c < render.channels; ++c)
            loop.At(n % frames, c) += render.At(n, c);
    return loop;
}

Buffer RenderTune(const std::string& abcPath, const std::string& soundFont, const std::string& workPrefix) {
    CheckSoundFont(soundFont);
    const TuneTiming timing = ReadTuneTiming(ReadFile(abcPath), abcPath);
    const std::string midi = MakeMidi(abcPath, workPrefix + ".mid");
    if (timing.loopBars > 0) CheckLoopLength(abcPath, MidiSeconds(midi), timing);
    Buffer render = RenderMidi(midi, soundFont, workPrefix + ".wav", abcPath, false);
    // If a step above throws, this file stays behind under `workPrefix`.
    std::remove(midi.c_str());
    if (timing.loopBars == 0) {
        TrimTail(render);
        return render;
    }
    const double loopSeconds = timing.loopBars * timing.barSeconds;
    // Eight bars of 2.5 s make 20 s, or 882000 frames; rounding keeps a tiny floating-point
    // shortfall from dropping one.
    const auto frames = static_cast<std::size_t>(std::llround(loopSeconds * SampleRate));
    // FoldTail would leave silence at the end of the loop if the render were shorter than it.
    if (render.Frames() < frames)
        throw RenderError{abcPath,
                          "the tune is shorter than its " + std::to_string(timing.loopBars) + " loop bars"};
    return FoldTail(render, frames);
}

}  // namespace audio
