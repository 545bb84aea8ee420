#pragma once
/// The one source of time. The frame loop advances it; tests replace the real clock and the
/// calendar so that a run is repeatable.

#include <chrono>
#include <functional>

namespace engine {

namespace detail {
struct TimeState {
    float delta = 0;
    float unscaledDelta = 0;
    double scaledTime = 0;
    double realtime = 0;
    float timeScale = 1;
    long long frameCount = 0;
    std::function<std::chrono::system_clock::time_point()> calendar;
};
}  // namespace detail

class Time {
  public:
    /// Seconds of the last frame, multiplied by the time scale and capped after a stall.
    static float DeltaTime() { return state.delta; }
    /// Seconds of the last frame before scaling (still capped).
    static float UnscaledDeltaTime() { return state.unscaledDelta; }
    /// Scaled seconds since start: what waits and physics follow.
    static double ScaledTime() { return state.scaledTime; }
    /// Real seconds since start-up, unaffected by the time scale.
    static double RealtimeSinceStartup() { return state.realtime; }
    static float TimeScale() { return state.timeScale; }
    static void SetTimeScale(float scale) { state.timeScale = scale < 0 ? 0 : scale; }
    static long long FrameCount() { return state.frameCount; }

    static constexpr float FixedDeltaTime = 0.02f;
    /// The longest frame the game steps at once; a longer stall is cut to this.
    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

    /// Local wall-clock time, for dates in saved records.
    static std::chrono::system_clock::time_point Now() {
        return state.calendar ? state.calendar() : std::chrono::system_clock::now();
    }
    /// Replaces the calendar (nullptr restores the real one).
    static void SetCalendar(std::function<std::chrono::system_clock::time_point()> calendar) {
        state.calendar = std::move(calendar);
    }

    /// Starts a new frame that lasted realSeconds. Called by the frame loop only.
    static void BeginFrame(double realSeconds);
    /// Back to the moment of start-up, scale 1.
    static void Reset();

  private:
    using State = detail::TimeState;
    static inline State state;
};

}  // namespace engine
