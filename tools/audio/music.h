#pragma once

#include <string>

#include "audio_buffer.h"

namespace audio {

/// Timing a tune declares in its header: the bar length from M: and Q:, and from a `%%loop-bars N`
/// line how many bars make up the loop (0: the tune plays once).
struct TuneTiming {
    double barSeconds = 0;
    int loopBars = 0;
};

TuneTiming ReadTuneTiming(const std::string& abc, const std::string& file);

/// Refuses a looping tune whose music (of `seconds`) is not its loop plus one closing bar of rest.
void CheckLoopLength(const std::string& abcPath, double seconds, const TuneTiming& timing);

/// Renders an ABC tune through the sound font. A looping tune is cut at exactly its loop length with
/// everything that rings on afterwards mixed onto its start; a tune that plays once keeps its tail.
Buffer RenderTune(const std::string& abcPath, const std::string& soundFont, const std::string& workPrefix);

/// How long a MIDI file plays, in seconds, to the end of its longest track. Tempo changes after
/// the first are not followed: looping tunes keep one tempo.
double MidiSeconds(const std::string& midiPath);

/// Folds a render into a loop of `frames` frames: the tail past the cut is added onto the start.
Buffer FoldTail(const Buffer& render, std::size_t frames);

}  // namespace audio
