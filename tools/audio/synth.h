#pragma once

#include "audio_buffer.h"
#include "sound_source.h"

namespace audio {

/// Renders a sound source to samples, before levelling. Looping sounds come out exactly `length`
/// long and wrap seamlessly: what rings past the end is mixed onto the start, and beds that span
/// the whole clip are crossfaded across the seam.
Buffer Synthesise(const SoundSource& source);

}  // namespace audio
