#pragma once
/// Measures the frame rate of a level, four samples a second, for the analytics events. The
/// battle's component feeds it each frame's scaled time and shows it only in developer modes.

#include <string>

namespace Mox::Common {

class FrameRate {
  public:
    static constexpr float updateRate = 4;

    /// One frame of scaled time; true when a new sample was taken.
    bool Update(float deltaTime);
    std::string GetFPS() const;
    std::string GetFPSToNearest15() const;
    float fps = 0;

  private:
    int frames = 0;
    float accumulated = 0;
};

}  // namespace Mox::Common
