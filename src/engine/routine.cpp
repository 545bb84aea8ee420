/*
 * Runs chains of coroutines that wait on time, frames, conditions or each other. Awaiters record
 * in the promise what a routine waits for and since which frame. Ready evaluates that record at
 * the innermost end of the chain, and Resume clears it and continues there. A finishing child
 * passes control back to its parent within the same Resume.
 */
#include "engine/routine.h"

#include <exception>

#include "engine/log.h"
#include "engine/time.h"

namespace engine {
namespace {
// A wait of whole frames should not lose a frame to rounding in the accumulated time.
constexpr double Slack = 1e-5;
}  // namespace

// Returning the parent's handle resumes it at once, without waiting for another frame. Its wait
// and child are cleared first, so Innermost no longer descends into the finished child. The
// child's frame stays suspended until its own Routine destroys it.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    Handle parent = h.promise().parent;
    if (!parent) return std::noop_coroutine();
    parent.promise().wait = Wait::None;
    parent.promise().child = nullptr;
    return parent;
}

// The bare throw recovers the exception's type for logging. Nothing is passed on: the routine goes
// to its final suspend, so an awaiting parent continues as if the child had returned.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        LogError(std::string("routine failed: ") + e.what());
    } catch (...) {
        LogError("routine failed");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

void Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    parent.promise().wait = Wait::Child;
    parent.promise().child = child;
    child.promise().parent = parent;
}

Routine::Handle Routine::Innermost() const {
    Handle h = handle;
    while (h && !h.done() && h.promise().wait == Wait::Child && h.promise().child)
        h = h.promise().child;
    return h;
}

bool Routine::Ready() const {
    Handle h = Innermost();
    if (!h || h.done()) return false;
    auto& p = h.promise();
    // WaitForSeconds(0) begun in frame 10 is refused for the rest of frame 10 and is ready in
    // frame 11.
    if (p.wait != Wait::None && Time::FrameCount() <= p.frame)
        return false;  // every wait lasts a frame at least
    switch (p.wait) {
        case Wait::None:
            return true;
        case Wait::ScaledSeconds:
            return Time::ScaledTime() + Slack >= p.until;
        case Wait::RealSeconds:
            return Time::RealtimeSinceStartup() + Slack >= p.until;
        case Wait::NextFrame:
            return Time::FrameCount() > p.frame;
        case Wait::Until:
            return !p.condition || p.condition();
        case Wait::Child:
            return false;
    }
    return false;
}

void Routine::Resume() {
    Handle h = Innermost();
    if (!h || h.done()) return;
    // This comes before resume because the routine may record its next wait while it runs, and a
    // later reset would wipe that out.
    h.promise().wait = Wait::None;
    h.promise().condition = nullptr;
    h.resume();
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::Wait::ScaledSeconds;
    h.promise().until = Time::ScaledTime() + seconds;
    h.promise().frame = Time::FrameCount();
}

void WaitForRealSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::Wait::RealSeconds;
    h.promise().until = Time::RealtimeSinceStartup() + seconds;
    h.promise().frame = Time::FrameCount();
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::Wait::NextFrame;
    h.promise().frame = Time::FrameCount();
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    h.promise().wait = Routine::Wait::Until;
    h.promise().condition = std::move(condition);
    h.promise().frame = Time::FrameCount();
}

}  // namespace engine
