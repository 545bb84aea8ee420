#pragma once
// A board of the small effect widgets at work, laid over whatever scene is showing: the scene
// behind blurs, and on a window in front a glow breathes, a ring turns, an arrow bounces, a
// creature squashes, a diamond grows in, a glint flares and a reward label rises and fades.

namespace engine {
class World;
}

namespace playtest {

/// Builds the board in the active scene; false when there is no scene or camera to lay it over.
bool BuildWidgetBoard(engine::World& world);

}  // namespace playtest
