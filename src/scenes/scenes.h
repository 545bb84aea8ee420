#pragma once
/// Every scene of the game, by name, with the builder that lays it out.

namespace engine {
class World;
}

namespace scenes {

/// The scene the program opens first.
inline constexpr const char* BootScene = "BootScene";

void RegisterScenes(engine::World& world);

}  // namespace scenes
