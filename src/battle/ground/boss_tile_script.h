#pragma once
/// The roof of the boss cavern across the bottom of the shaft. It has no tiles: digging south from
/// the last ground row breaks the roof above the tunnel's end and lets the final wave in.

#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "engine/component.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Mox {

class BossTileScript : public engine::Component {
  public:
    int Y = 0;
    engine::SpriteRenderer* DugSprite = nullptr;
    /// One roof piece per column, west to east.
    std::array<engine::SceneObject*, 5> Roof{};
    engine::SceneObject* BackgroundRow0_Dark = nullptr;
    engine::SceneObject* BackgroundRow1_Light = nullptr;
    engine::SceneObject* BackgroundRow2_Dark = nullptr;
    engine::SceneObject* BackgroundRow3_Light = nullptr;

    void Start() override;
    void SetY(int y);
    void SetRoofSprite(const std::string& name, int y);
    void SetDug(bool dug, int xColumn, float xPosition);
    static std::string LorD(int y) { return y % 2 != 0 ? "D" : "L"; }

    glm::vec3 Position() const;
    void SetPosition(glm::vec3 local);
};

}  // namespace Mox
