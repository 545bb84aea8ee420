#pragma once
/// The frame loop of the windowed game: events, one frame of the world, drawing, then sleep
/// until the next frame is due. A hidden window draws nothing and the loop idles; a frame that
/// would look as the picture on the screen does is not drawn.

#include <functional>

namespace engine {
class World;
class Fonts;
}  // namespace engine

namespace platform {

class SdlDisplay;

struct LoopOptions {
    /// Stops after this many frames (0: until the player quits). Used by smoke tests.
    long long maxFrames = 0;
    /// Called before each frame's steps, for example to poll the services.
    std::function<void()> beforeFrame;
    /// Called after each drawn frame, for example to write a screenshot.
    std::function<void(long long frame)> afterFrame;
};

/// Runs until the app quits. Returns the process exit status.
int RunGameLoop(SdlDisplay& display, engine::World& world, engine::Fonts& fonts,
                const LoopOptions& options = {});

}  // namespace platform
