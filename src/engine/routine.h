#pragma once
/// Routines: C++20 coroutines that a component owns. A routine runs at once up to its first wait,
/// then the world resumes it between Update and LateUpdate when its wait is over. It ends when it
/// returns, or when its component is disabled, deactivated or destroyed.
///
///     Routine Blink() {
///         co_await WaitForSeconds(0.5f);
///         ...
///     }
///     StartRoutine(Blink());
///
/// A routine may await another routine; name it first (g++ 12 mishandles temporaries inside a
/// co_await expression, so awaiting an unnamed routine does not compile):
///
///     auto opening = OpenDoors();
///     co_await opening;

#include <coroutine>
#include <functional>

namespace engine {

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class Wait { None, ScaledSeconds, RealSeconds, NextFrame, Until, Child };

    struct promise_type {
        Wait wait = Wait::None;
        double until = 0;
        long long frame = 0;
        std::function<bool()> condition;
        Handle child;   // the routine this one awaits
        Handle parent;  // the routine awaiting this one

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Done() const { return !handle || handle.done(); }

    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        void await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() & { return {handle}; }
    ChildAwaiter operator co_await() && = delete;

    /// The innermost routine of the chain that this one heads: the one whose wait counts.
    Handle Innermost() const;
    /// True when the innermost routine's wait is over.
    bool Ready() const;
    void Resume();

  private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

/// Waits in scaled time: stands still while the time scale is 0.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits in real time, also while the game is paused.
struct WaitForRealSeconds {
    explicit WaitForRealSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits until the condition holds; it is checked once a frame.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
