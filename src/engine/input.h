#pragma once
/// The pointer (mouse or touch) and the back key, as the game sees them during one frame.
/// The platform layer or the playtest driver queues what happened; each frame takes at most one
/// press or release from the queue, so a tap that came and went between two frames still counts.

#include <glm/vec2.hpp>

namespace engine {

class Input {
  public:
    /// The pointer went down this frame.
    static bool PointerPressed();
    /// The pointer came up this frame.
    static bool PointerReleased();
    /// The pointer is down.
    static bool PointerHeld();
    /// Screen pixels of the game's screen, origin top-left.
    static glm::vec2 PointerPosition();
    /// The back key (Escape) went down this frame.
    static bool BackPressed();
    /// A letter key ('a' to 'z') went down this frame; only the developer's tools read them.
    static bool KeyPressed(char letter);
    /// Notches the mouse wheel turned this frame, positive away from the player (to see what lies
    /// above), negative towards them; 0 on a touch screen. A fine wheel gives parts of a notch.
    static float Wheel();

    // Feeding input: screen pixels.
    static void QueuePress(glm::vec2 at);
    static void QueueRelease(glm::vec2 at);
    static void QueueMove(glm::vec2 to);
    static void QueueBack();
    static void QueueKey(char letter);
    static void QueueWheel(float notches);

    /// Takes this frame's input from the queue. Called by the frame loop only.
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
