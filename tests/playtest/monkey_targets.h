#pragma once
// What a player could tap right now: every collider that a tap at its centre would reach, as the
// button system and the battle pick them. A button counts while it is switched on; the battle's
// own layers (its tiles, dig arrows and build ring) count without one, since the battle picks
// them itself.

#include <glm/vec2.hpp>
#include <set>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace playtest {

struct TapTarget {
    std::string name;
    glm::vec2 at;
    /// The window it lies in (the nearest popup above it), or the scene's name.
    std::string screen;
};

/// Live targets, in a stable order (by name, then position) so that a seed replays exactly.
std::vector<TapTarget> LiveTargets();

/// Adds what the player sees now: each open window by its object's name, the title or the level
/// pages, and the moments that have no window of their own ("GameComplete" and its credits, a
/// level button revealing what a run won, the victory window's map and relic).
/// Returns whether the campaign's close is on the screen.
bool AddScreensShown(std::set<std::string>& screens);

/// Whether an object of that name exists anywhere, shown or not.
bool ExistsAnywhere(const std::string& name);
/// The first object of that name anywhere, shown or not; null when there is none.
engine::SceneObject* FindAnywhere(const std::string& name);

/// The world position of every object is a number, in every scene; the first that is not.
const engine::SceneObject* FirstObjectNotANumber();

}  // namespace playtest
