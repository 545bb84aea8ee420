/*
 * Counts frames until more than a quarter second has gathered, then divides them by that time.
 */
#include "core/frame_rate.h"

#include "engine/numbers.h"

namespace Mox::Common {

bool FrameRate::Update(float deltaTime) {
    ++frames;
    accumulated += deltaTime;
    const float period = 1 / updateRate;
    if (accumulated <= period) return false;
    fps = frames / accumulated;
    frames = 0;
    accumulated -= period;
    return true;
}

std::string FrameRate::GetFPS() const {
    return engine::FormatInt(engine::RoundToInt(fps));
}

// Cuts lie halfway between steps: 37.4 reads 30, 37.5 reads 45. Before the first sample it reads
// 15.
std::string FrameRate::GetFPSToNearest15() const {
    if (fps < 22.5f) return "15";
    if (fps < 37.5f) return "30";
    if (fps < 52.5f) return "45";
    return "60";
}

}  // namespace Mox::Common
