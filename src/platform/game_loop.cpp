#include "platform/game_loop.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/app.h"
#include "engine/drawable.h"
#include "engine/fonts.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/sprites.h"
#include "platform/memory.h"
#include "platform/sdl_display.h"

namespace platform {

namespace {

// The wall-clock moment of the first picture, so that start-up can be timed from outside against
// the moment the program was launched.
void LogFirstPicture() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const long long us = std::chrono::duration_cast<std::chrono::microseconds>(since).count();
    char line[80];
    std::snprintf(line, sizeof line, "first picture presented at %lld.%06lld", us / 1000000, us % 1000000);
    engine::Log(line);
}

// A picture within these of the one on the screen is not drawn again: drawing costs a software
// rasteriser most of the frame, and at the menu only the clouds move, a sixth of a pixel a frame.
// Still, the window is drawn afresh at least once a second.
constexpr float StillPixels = 0.35f;
constexpr int StillShades = 2;
constexpr std::chrono::seconds LongestStill{1};
// How long after the last atlas page was loaded the heap's free memory goes back to the system.
constexpr std::chrono::seconds TrimAfterLoad{3};

using Clock = std::chrono::steady_clock;

/// Shows each frame's picture unless it looks as the one on the screen and that one is less than
/// a second old.
class Presenter {
  public:
    void Frame(SdlDisplay& display, const engine::DrawList& list, Clock::time_point now) {
        const bool still = presented && !display.MustRedraw() && now - lastPresent < LongestStill &&
                           engine::LooksAlike(display.Shown(), list, StillPixels, StillShades);
        if (still) return;
        display.Present(list);
        lastPresent = now;
        if (!presented) LogFirstPicture();
        presented = true;
    }

  private:
    bool presented = false;
    Clock::time_point lastPresent;
};

/// Gives the heap's free memory back to the system once no atlas page has loaded for a while.
class MemoryTrim {
  public:
    void Frame(Clock::time_point now) {
        if (const int loads = engine::SpriteLibrary::Instance().GroupLoads(); loads != groupLoads) {
            groupLoads = loads;
            due = now + TrimAfterLoad;
        } else if (now >= due) {
            GiveBackFreeMemory();
            due = Clock::time_point::max();
        }
    }

  private:
    int groupLoads = 0;
    Clock::time_point due = Clock::time_point::max();
};

}  // namespace

int RunGameLoop(SdlDisplay& display, engine::World& world, engine::Fonts& fonts, const LoopOptions& options) {
    engine::DrawList list;
    Presenter presenter;
    MemoryTrim trim;
    auto last = Clock::now();
    long long frames = 0;
    bool bootFrame = true;
    while (!engine::App::QuitRequested()) {
        const auto frameLength =
            std::chrono::duration<double>(1.0 / std::max(1, engine::App::TargetFrameRate));
        display.PumpEvents();
        engine::Input::BeginFrame();
        if (options.beforeFrame) options.beforeFrame();
        auto now = Clock::now();
        double elapsed = std::chrono::duration<double>(now - last).count();
        last = now;
        world.Frame(elapsed);
        if (display.Visible()) {
            engine::BuildDrawList(list);
            // The first frame only sets the splash up and draws nothing. Showing that black frame
            // and then waiting out a frame would keep the player's first picture back by a frame
            // and a costly first present, so the next frame follows at once. Only the first: a
            // game that never draws must still sleep between frames.
            const bool skip = bootFrame && list.batches.empty();
            bootFrame = false;
            if (skip) continue;
            presenter.Frame(display, list, now);
            fonts.EndFrame();
            if (options.afterFrame) options.afterFrame(frames);
        }
        trim.Frame(now);
        ++frames;
        if (options.maxFrames > 0 && frames >= options.maxFrames) break;
        // Sleep until the next frame is due; longer while hidden.
        auto due =
            now + std::chrono::duration_cast<Clock::duration>(frameLength * (display.Visible() ? 1 : 4));
        std::this_thread::sleep_until(due);
    }
    engine::App::Quitting.emit();
    return 0;
}

}  // namespace platform
