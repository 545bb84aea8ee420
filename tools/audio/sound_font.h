#pragma once

#include <string>

#include "audio_buffer.h"

namespace audio {

constexpr const char* DefaultSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

/// Refuses a sound font that is missing or is not one; the synthesiser would render silence.
void CheckSoundFont(const std::string& path);

/// Plays a MIDI file through the sound font to stereo samples. `source` is the file blamed for a
/// failure; `dry` leaves out the synthesiser's reverb and chorus.
Buffer RenderMidi(const std::string& midiPath, const std::string& soundFont, const std::string& wavPath,
                  const std::string& source, bool dry);

/// The first line of a program's output that contains one of `markers`, or an empty string.
std::string FirstComplaint(const std::string& output, const std::vector<std::string>& markers);

/// One note of one General MIDI instrument (or of the drum kit), held for `seconds`.
struct Note {
    int program = 0;
    int key = 60;
    int velocity = 100;
    bool drum = false;
    double seconds = 0.5;
};

/// Renders a single note, mono, from its attack until its ringing dies away.
std::vector<float> RenderNote(const Note& note, const std::string& soundFont, const std::string& workPrefix,
                              const std::string& source);

}  // namespace audio
