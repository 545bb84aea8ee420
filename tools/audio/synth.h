#pragma once

#include "audio_buffer.h"
#include "sound_source.h"

#include <string>

namespace audio {

/// Renders a sound source to samples, before levelling. Looping sounds come out exactly `length`
/// long and wrap seamlessly: what rings past the end is mixed onto the start, and beds that span
/// the whole clip are crossfaded across the seam.
/// Where layers of sound-font notes come from, and where their renders are made.
struct SynthSettings {
    std::string soundFont;
    std::string workPrefix;
};

Buffer Synthesise(const SoundSource& source, const SynthSettings& settings = {});

}  // namespace audio
