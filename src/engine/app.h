#pragma once
/// The life of the program as the game sees it: going to the background and coming back, and
/// the request to quit. The platform layer raises these; the game saves on them.

#include "engine/event.h"

namespace engine {

class App {
  public:
    /// The window was minimised, hidden or is being closed (true), or came back (false).
    static inline Event<bool> Paused;
    /// The program is about to end.
    static inline Event<> Quitting;

    static void SetBackground(bool value) {
        if (background == value) return;
        background = value;
        Paused.emit(value);
    }
    /// Asks the program to end after this frame.
    static void Quit() { quitRequested = true; }
    static bool QuitRequested() { return quitRequested; }
    static void ResetQuit() { quitRequested = false; }

    static inline int TargetFrameRate = 30;

  private:
    static inline bool background = false;
    static inline bool quitRequested = false;
};

}  // namespace engine
