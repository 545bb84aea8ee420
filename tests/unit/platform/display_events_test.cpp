// What the window's events become for the game: going to the background and back, the call to
// draw again, quitting, and the back key.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/input.h"
#include "engine/render.h"
#include "platform/sdl_display.h"

namespace {

// Feeds made-up events to a display through SDL's own queue and watches what the game is told. The
// background state, quit request and input are global, so they are put back after each test.
class DisplayEvents : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must come before the display opens. The last argument, 0, leaves a driver already chosen
        // in the environment alone.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        display = platform::SdlDisplay::Open({200, 200, "events"}, error);
        // Skipping still runs TearDown, which is why Settle checks for a missing display.
        if (!display) GTEST_SKIP() << error;
        display->PumpEvents();  // whatever the window said of itself on opening
        Settle(false);
        listening = engine::App::Paused.connect([this](bool away) { paused.push_back(away); });
    }
    void TearDown() override {
        // Disconnected first, because settling can send Paused again and the slot writes into this
        // fixture.
        listening.disconnect();
        Settle(false);
        engine::App::ResetQuit();
        engine::Input::Reset();
    }

    /// Puts the game in or out of the background, drawn and with nothing asked of it.
    void Settle(bool background) {
        engine::App::SetBackground(background);
        engine::App::ResetQuit();
        // Cleared after the background is set, since that call may itself signal a pause.
        // Presenting an empty frame then answers any pending call to redraw.
        paused.clear();
        if (display) display->Present(engine::DrawList{});
    }
    void Pump(const SDL_Event& event) {
        // SDL wants a pointer it may write through, hence the copy. It returns 1 when the event
        // was queued and 0 when a filter dropped it.
        SDL_Event copy = event;
        ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
        display->PumpEvents();
    }
    static SDL_Event Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    static SDL_Event Key(SDL_Keycode code, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = code;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }

    std::unique_ptr<platform::SdlDisplay> display;
    std::vector<bool> paused;
    sigc::connection listening;
};

TEST_F(DisplayEvents, WindowChangesMoveTheGameToAndFromTheBackground) {
    struct Case {
        const char* name;
        Uint8 event;
        bool backgroundBefore;
        std::vector<bool> paused;
        bool redraw;
        bool quit;
    };
    // The list holds the signals expected, true for going away and false for coming back. Restored
    // and shown begin in the background, as there would otherwise be nothing to return from.
    const Case cases[] = {
        {"minimised", SDL_WINDOWEVENT_MINIMIZED, false, {true}, false, false},
        {"hidden", SDL_WINDOWEVENT_HIDDEN, false, {true}, false, false},
        {"restored", SDL_WINDOWEVENT_RESTORED, true, {false}, true, false},
        {"shown", SDL_WINDOWEVENT_SHOWN, true, {false}, true, false},
        {"uncovered", SDL_WINDOWEVENT_EXPOSED, false, {}, true, false},
        {"resized", SDL_WINDOWEVENT_SIZE_CHANGED, false, {}, true, false},
        {"closed", SDL_WINDOWEVENT_CLOSE, false, {true}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same display serves all rows, so each needs its own starting state.
        Settle(c.backgroundBefore);
        Pump(Window(c.event));
        EXPECT_EQ(paused, c.paused);
        EXPECT_EQ(display->MustRedraw(), c.redraw);
        EXPECT_EQ(engine::App::QuitRequested(), c.quit);
    }

    // The desktop asking the program to end is the window closing.
    Settle(false);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Pump(quit);
    EXPECT_EQ(paused, std::vector<bool>{true});
    EXPECT_TRUE(engine::App::QuitRequested());
}

TEST_F(DisplayEvents, EscapeAndTheDeviceBackKeyAreTheBackKeyOncePerPress) {
    for (SDL_Keycode code : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        Pump(Key(code));
        engine::Input::BeginFrame();
        EXPECT_TRUE(engine::Input::BackPressed()) << code;
        // A held key keeps sending key-down events marked as repeats. Counting them would take the
        // player back several screens for one press.
        Pump(Key(code, true));  // held down
        engine::Input::BeginFrame();
        EXPECT_FALSE(engine::Input::BackPressed()) << code;
    }
    Pump(Key(SDLK_q));
    engine::Input::BeginFrame();
    // SDL's codes for letters are their ASCII values, so SDLK_q is read as 'q'.
    EXPECT_TRUE(engine::Input::KeyPressed('q'));
    EXPECT_FALSE(engine::Input::BackPressed());
}

}  // namespace
