#pragma once
/// A support building on undug ground. It lends its bonus (damage, experience, range or gold)
/// to the towers on the four tiles that touch it, and shows a bridge toward each of them with
/// pulses running along it. The controller does the bookkeeping of who is connected to whom;
/// the building only shows, hides, sizes and moves its pieces.

#include <array>

#include <glm/vec3.hpp>

#include "core/utils_enums.h"
#include "engine/component.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Mox {

class GroundTileScript;

class SupportScript : public engine::Component {
  public:
    /// The four sides in the order the grid looks at neighbours.
    enum Side { North, East, South, West };

    Common::Utils::SupportType Type = Common::Utils::SupportType::None;

    // Set by the support's builder.
    engine::SpriteRenderer* SupportTowerSprite = nullptr;
    std::array<engine::SpriteRenderer*, 4> Bridges{};
    /// Two pulses per side, each moved in its side's own space.
    std::array<engine::SpriteRenderer*, 4> Beams1{};
    std::array<engine::SpriteRenderer*, 4> Beams2{};

    /// Each side's pieces hang from an arm this far out from the building's centre, turned to
    /// face that side; a bridge runs outward from the arm.
    static constexpr float BridgeStart = 25;
    static constexpr float BridgeWidth = 10;
    static constexpr float BridgeLength = 50;
    static constexpr float BridgeLengthAdvanced = 45;

    void Activate(Common::Utils::SupportType type, GroundTileScript* gts, engine::SceneObject* parent);
    void SetAttached(Side side, bool attached, bool attachedToAdvancedTower);
    void UpdateBridgeSize(Side side, bool attachedToAdvancedTower);
    bool BridgeShown(Side side) const;
    float BridgeLengthOf(Side side) const;
    void SetBeamTransparency(float alpha);
    void UpdateBeamPulse(glm::vec3 newLocalPosition1, glm::vec3 newLocalPosition2);
    bool IsActive() const;
    /// Nothing to switch off: a sold building is destroyed.
    void Deactivate() {}
};

}  // namespace Mox
