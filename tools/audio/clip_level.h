#pragma once

#include <string>

#include "audio_buffer.h"

namespace audio {

struct Loudness {
    double peakDb = 0;
    double rmsDb = 0;
};

Loudness Measure(const Buffer& buffer);

/// Brings a finished clip to its level (a peak or an RMS in dBFS) and refuses a clip that is silent
/// or that would clip at that level; the error names `file`.
void SetLevel(Buffer& buffer, bool byRms, double levelDb, const std::string& file);

}  // namespace audio
