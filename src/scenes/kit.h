#pragma once
/// The kit every screen is built from: windows, panels, ribbons, buttons and outlined labels in
/// the game's one look, so that a screen's builder reads like a list of what is on it. Sizes are
/// design units; font sizes are tenths of a unit.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <initializer_list>
#include <string_view>

namespace engine {
class Button;
class Camera;
class SceneObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace Mox {
class MenuScroll;
class PopupDialog;
}  // namespace Mox

namespace kit {

enum class Colour { Green, Grey, Blue, Red };

/// The colours of the look.
inline constexpr glm::vec4 Ink{0.169f, 0.102f, 0.122f, 1};  // outlines and dark text
inline constexpr glm::vec4 Paper{0.992f, 0.945f, 0.839f, 1};
inline constexpr glm::vec4 White{1, 1, 1, 1};
inline constexpr glm::vec4 Gold{1.0f, 0.914f, 0.541f, 1};

/// A framed wooden window with a paper face, nine-sliced to its size.
engine::SceneObject& Window(engine::SceneObject& parent, std::string_view name, glm::vec2 size);
/// A plain panel inside a window: paper or dark.
engine::SceneObject& Panel(engine::SceneObject& parent, std::string_view name, glm::vec2 size,
                           bool dark = false);
/// The red ribbon with its title term, laid across the top edge of a window of this size.
engine::SceneObject& Ribbon(engine::SceneObject& parent, std::string_view term, float width,
                            glm::vec2 window);

/// A label showing a term (or, with literal, the text itself), white with a dark outline unless
/// told otherwise.
engine::TextLabel& Label(engine::SceneObject& parent, std::string_view name, std::string_view term,
                         int fontSize, glm::vec2 box, bool literal = false);
/// Dark text without outline, for paper.
engine::TextLabel& InkLabel(engine::SceneObject& parent, std::string_view name, std::string_view term,
                            int fontSize, glm::vec2 box);

/// A coloured button with a caption; its object has the given name, so that taps dispatch on it.
engine::Button& TextButton(engine::SceneObject& parent, std::string_view name, std::string_view term,
                           Colour colour, glm::vec2 size = {220, 80});
/// Text buttons that stand side by side show their captions at one size, the largest at which
/// each still fits its button; the holder carries the rule.
void MatchCaptions(engine::SceneObject& holder, std::initializer_list<engine::Button*> buttons);
/// A button that is a single picture, for example a close cross; it sinks when pressed.
engine::Button& IconButton(engine::SceneObject& parent, std::string_view name, std::string_view sprite);

/// A modal window: a dark blocker over the whole screen that stops taps, and the framed window
/// with its ribbon title, grown and shrunk by the popup. Its content goes under `window`; the
/// window's top edge is at size.y / 2.
struct PopupParts {
    Mox::PopupDialog& popup;
    engine::SceneObject& window;
};
PopupParts Popup(engine::SceneObject& parent, std::string_view name, glm::vec2 size,
                 std::string_view titleTerm);

/// A round close cross on a window's top-right corner.
engine::Button& CloseButton(engine::SceneObject& window, std::string_view name, glm::vec2 windowSize);

/// A slim bar at x beside a scrolling list's band, from top down by height, that follows the
/// list's scroll.
void ScrollBar(engine::SceneObject& parent, Mox::MenuScroll& scroll, float x, float top, float height);

/// An empty object on its parent's layer, at a place in the parent's units.
engine::SceneObject& Node(engine::SceneObject& parent, std::string_view name, glm::vec3 at);

/// A scrolling list inside a window: a band of the window, clipped to its inner width, in which a
/// column of cards scrolls, with its scroll bar at the right. `top` is the column's height with
/// its first card's top on show, `band` how much of the column the window shows, `offset` where
/// the band stands in the window.
struct ScrollingList {
    engine::SceneObject& cards;
    Mox::MenuScroll& scroll;
};
ScrollingList ScrollList(engine::SceneObject& window, glm::vec2 windowSize, float offset, float top,
                         float band);

/// A picture.
engine::SpriteRenderer& Picture(engine::SceneObject& parent, std::string_view name, std::string_view sprite,
                                glm::vec2 at = {0, 0}, float z = 0);

/// Scales a picture evenly to the largest size that fits inside a box, so that one drawn in
/// another shape shows whole and undistorted, centred where the picture stands; returns the scale.
float FitInside(engine::SpriteRenderer& picture, glm::vec2 box);

}  // namespace kit
