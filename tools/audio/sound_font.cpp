/*
 * Turns MIDI into samples by running fluidsynth on files and reading back the WAV it writes. A
 * single note takes the longer path: the font is checked, a tiny MIDI file is built in memory and
 * written out, RenderMidi plays it without effects, and the stereo result is averaged to mono and
 * trimmed. Failures surface as RenderError, carrying either the font's path or the source the
 * caller wants blamed.
 */
#include "sound_font.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "run_program.h"
#include "wav_file.h"

namespace audio {
namespace {

constexpr int TicksPerQuarter = 480;
constexpr double SecondsPerTick = 0.5 / TicksPerQuarter;  // at the 120 beats a minute written below

// Writes a MIDI variable-length number: seven bits a byte, highest group first, with the top bit
// set on all but the last byte. The groups come out lowest first, so they are stored and then
// emitted backwards. 480 is 3 * 128 + 96 and becomes 0x83 0x60. Five bytes hold any 32-bit value.
void PutVariable(std::vector<unsigned char>& out, std::uint32_t value) {
    unsigned char bytes[5];
    int n = 0;
    do {
        bytes[n++] = value & 0x7F;
        value >>= 7;
    } while (value != 0);
    while (n-- > 0)
        out.push_back(static_cast<unsigned char>(bytes[n] | (n > 0 ? 0x80 : 0)));
}

void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

/// A one-track MIDI file holding just this note.
std::vector<unsigned char> NoteMidi(const Note& note) {
    // Channels count from zero here, so 9 is General MIDI's percussion channel 10; there the key
    // picks the drum, and no program change is sent.
    const unsigned char channel = note.drum ? 9 : 0;
    std::vector<unsigned char> track = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20};  // 500000 us a beat
    if (!note.drum)
        track.insert(track.end(), {0x00, static_cast<unsigned char>(0xC0 | channel),
                                   static_cast<unsigned char>(note.program)});
    track.insert(track.end(),
                 {0x00, static_cast<unsigned char>(0x90 | channel), static_cast<unsigned char>(note.key),
                  static_cast<unsigned char>(note.velocity)});
    // The note-off's delay is the note's length in ticks: 0.5 seconds gives 480.
    PutVariable(track, static_cast<std::uint32_t>(std::lround(note.seconds / SecondsPerTick)));
    track.insert(track.end(),
                 {static_cast<unsigned char>(0x80 | channel), static_cast<unsigned char>(note.key), 0});
    track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});

    // Header of six bytes: format 0, one track, then the ticks per quarter note. The track length
    // that follows must count the finished track, so the track is built first.
    std::vector<unsigned char> file = {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, TicksPerQuarter >> 8, TicksPerQuarter & 0xFF,
        'M', 'T', 'r', 'k'};
    Put32(file, static_cast<std::uint32_t>(track.size()));
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

}  // namespace

void CheckSoundFont(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char head[12] = {};
    in.read(head, sizeof head);
    // A file shorter than twelve bytes also fails the read and is refused.
    if (!in || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "sfbk", 4) != 0)
        throw RenderError{path, "the sound font is missing or is not a sound font"};
}

std::string FirstComplaint(const std::string& output, const std::vector<std::string>& markers) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        for (const std::string& marker : markers)
            if (line.find(marker) != std::string::npos) return line;
    return {};
}

Buffer RenderMidi(const std::string& midiPath, const std::string& soundFont, const std::string& wavPath,
                  const std::string& source, bool dry) {
    int rc = 0;
    const std::string effects = dry ? " -R 0 -C 0" : "";
    const std::string output =
        RunProgram("fluidsynth -ni -q -g 0.4 -r 44100" + effects + " -o audio.file.format=float -F " +
                       Quote(wavPath) + " " + Quote(soundFont) + " " + Quote(midiPath),
                   wavPath + ".log", rc);
    const std::string complaint = FirstComplaint(output, {"error", "Error"});
    // Either sign of failure is enough, since an error may be printed even though the exit code is
    // zero.
    if (rc != 0 || !complaint.empty()) throw RenderError{source, "fluidsynth: " + complaint};
    Buffer render = ReadWav(wavPath);
    std::remove(wavPath.c_str());
    if (render.channels != 2) throw RenderError{source, "the sound font render is not stereo"};
    return render;
}

std::vector<float> RenderNote(const Note& note, const std::string& soundFont, const std::string& workPrefix,
                              const std::string& source) {
    CheckSoundFont(soundFont);
    const std::string midiPath = workPrefix + ".mid";
    const std::vector<unsigned char> midi = NoteMidi(note);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // fluidsynth opens it.
    std::ofstream(midiPath, std::ios::binary).write(reinterpret_cast<const char*>(midi.data()), midi.size());
    const Buffer render = RenderMidi(midiPath, soundFont, workPrefix + ".wav", source, true);
    std::remove(midiPath.c_str());

    std::vector<float> mono(render.Frames());
    float peak = 0;
    for (std::size_t n = 0; n < mono.size(); ++n) {
        mono[n] = 0.5f * (render.At(n, 0) + render.At(n, 1));
        peak = std::max(peak, std::abs(mono[n]));
    }
    if (peak <= 0) throw RenderError{source, "the note renders silent (is that program in the sound font?)"};
    // Drops the end that lies more than 80 dB below the peak. The peak is above zero here, so
    // trimming stops at the loudest sample at the latest.
    while (!mono.empty() && std::abs(mono.back()) < peak * 1e-4f)
        mono.pop_back();
    return mono;
}

}  // namespace audio
