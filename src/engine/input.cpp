#include "engine/input.h"

#include <cmath>
#include <deque>
#include <string>

namespace engine {
namespace {

enum class Kind { Press, Release, Move, Back, Key, Wheel };
struct Event {
    Kind kind;
    glm::vec2 at;
    char letter = 0;
    float notches = 0;
};
struct State {
    bool pressed = false, released = false, held = false, back = false;
    float wheel = 0;
    std::string letters;  // the letter keys that went down this frame
    glm::vec2 position{-1, -1};
    std::deque<Event> queue;
};
State state;

}  // namespace

bool Input::PointerPressed() {
    return state.pressed;
}
bool Input::PointerReleased() {
    return state.released;
}
bool Input::PointerHeld() {
    return state.held;
}
glm::vec2 Input::PointerPosition() {
    return state.position;
}
bool Input::BackPressed() {
    return state.back;
}
bool Input::KeyPressed(char letter) {
    return state.letters.find(letter) != std::string::npos;
}
float Input::Wheel() {
    return state.wheel;
}

void Input::QueuePress(glm::vec2 at) {
    state.queue.push_back({Kind::Press, at});
}
void Input::QueueRelease(glm::vec2 at) {
    state.queue.push_back({Kind::Release, at});
}
void Input::QueueMove(glm::vec2 to) {
    // Moves in a row collapse into the last one.
    if (!state.queue.empty() && state.queue.back().kind == Kind::Move)
        state.queue.back().at = to;
    else
        state.queue.push_back({Kind::Move, to});
}
void Input::QueueBack() {
    state.queue.push_back({Kind::Back, {}});
}

void Input::QueueKey(char letter) {
    if (letter >= 'a' && letter <= 'z') state.queue.push_back({Kind::Key, {}, letter});
}

void Input::QueueWheel(float notches) {
    // A wheel event that is not a number (a broken driver) or says nothing is dropped here, so
    // that nothing that scrolls by it ever sees one.
    if (!std::isfinite(notches) || notches == 0) return;
    state.queue.push_back({Kind::Wheel, {}, 0, notches});
}

void Input::BeginFrame() {
    state.pressed = state.released = state.back = false;
    state.wheel = 0;
    state.letters.clear();
    bool changedButton = false;
    while (!state.queue.empty()) {
        Event e = state.queue.front();
        bool isButton = e.kind == Kind::Press || e.kind == Kind::Release;
        if (isButton && changedButton) break;  // one press or release a frame
        state.queue.pop_front();
        switch (e.kind) {
            case Kind::Press:
                state.position = e.at;
                if (!state.held) state.pressed = true;
                state.held = true;
                changedButton = true;
                break;
            case Kind::Release:
                state.position = e.at;
                if (state.held) state.released = true;
                state.held = false;
                changedButton = true;
                break;
            case Kind::Move:
                state.position = e.at;
                break;
            case Kind::Back:
                state.back = true;
                break;
            case Kind::Key:
                state.letters += e.letter;
                break;
            case Kind::Wheel:
                // All the turns that came since the last frame add up.
                state.wheel += e.notches;
                break;
        }
    }
}

void Input::Reset() {
    state = State{};
}

}  // namespace engine
