#pragma once

#include <cstdint>
#include <vector>

#include "sound_source.h"

namespace audio {

/// One play of a layer: where it starts and how this play differs from the written layer.
struct Instance {
    double start = 0;
    double pitchFactor = 1;
    double gain = 1;
    double pan = 0;
};

/// Everything about a layer's timing that depends on the clip it sits in.
struct Timing {
    double duration = 0;  // seconds one instance sounds
    bool bed = false;     // spans a looping clip from end to end
    double period = 0;    // modulations repeat with this period (the loop), or 0
};

/// Renders one instance of a layer as mono samples; `sampled` holds the layer's note from the
/// sound font, or is null.
std::vector<float> RenderVoice(const Layer& layer, const Timing& timing, const Instance& instance,
                               std::uint32_t seed, const std::vector<float>* sampled);

}  // namespace audio
