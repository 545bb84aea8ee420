#pragma once

#include <string>

#include "audio_buffer.h"

namespace audio {

// The sound font renders to WAV and the encoder reads WAV, so this is the only format handled here.
// Reading accepts 16, 24 and 32-bit integer PCM and 32-bit float, plain or extensible headers.
Buffer ReadWav(const std::string& path);
void WriteWav(const std::string& path, const Buffer& buffer);

}  // namespace audio
