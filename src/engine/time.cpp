/*
 * Advances the shared clock: real time takes the whole frame, scaled time only the capped, scaled
 * step.
 */
#include "engine/time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double realSeconds) {
    realSeconds = std::max(0.0, realSeconds);
    state.realtime += realSeconds;
    state.unscaledDelta = static_cast<float>(std::min<double>(realSeconds, MaximumDeltaTime));
    state.delta = state.unscaledDelta * state.timeScale;
    state.scaledTime += state.delta;
    ++state.frameCount;
}

void Time::Reset() {
    // Carried across the wipe, so a replaced calendar survives a reset.
    auto calendar = std::move(state.calendar);
    state = State{};
    state.calendar = std::move(calendar);
}

}  // namespace engine
