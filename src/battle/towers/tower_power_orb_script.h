#pragma once
/// The power orb fixed to a tower's base: an extension under the base, a cover over it, the orb
/// and a glow that slowly brightens and dims. The tower places it for its base's size.

#include <glm/vec4.hpp>

#include "engine/component.h"
#include "engine/sprite_renderer.h"

namespace Mox {

class TowerPowerOrbScript : public engine::Component {
  public:
    // Set by the orb's builder.
    engine::SpriteRenderer* BaseExtension = nullptr;
    engine::SpriteRenderer* BaseCover = nullptr;
    engine::SceneObject* PowerOrb = nullptr;
    engine::SpriteRenderer* BasePowerOrbPulse = nullptr;

    /// Large for an advanced tower's base, small for a basic one.
    void PositionPowerOrb(bool positionForLarge);
    float PulseAlpha() const { return pulseColor.a; }

    void Start() override;
    void Update() override;

  private:
    glm::vec4 pulseColor{1, 1, 1, 1};
    float pulseCounter = 1;
    bool pulseDirection = false;  // false while the glow brightens
};

}  // namespace Mox
