#pragma once
/// The ice over the ground below the next wave's row. Nothing can be built under it; it drops to
/// the next wave's row as the digging reaches it and leaves the shaft when the boss row is dug. Its
/// frosted layer clears a little while the dig arrows are out, so the player can see where to dig,
/// and it carries the mist that swirls about an open portal.

#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/component.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Mox {

class FOWScript : public engine::Component {
  public:
    engine::SpriteRenderer* Overlay_Ice = nullptr;
    engine::SpriteRenderer* Overlay_Mid = nullptr;
    engine::SceneObject* IceFogPortal = nullptr;
    engine::ParticleSystem* IceDustEffectSmall = nullptr;
    engine::ParticleSystem* IceDustEffectLarge = nullptr;
    /// The fog's row, a level row: the row of the next wave.
    int Y = 0;
    float midAlpha = 0.8f;
    bool updateMid = false;

    void Update() override;

    void MoveDown(int newY, int newX, bool animate);
    void MoveDownBoss(int newX);
    void EnterDigMode();
    void ExitDigMode();
    void ShowPortalFog(float x, bool isBoss);
    void HidePortalFog();
    /// The colour of the portal's mist where no ice is about it, and the share of its opacity.
    static constexpr glm::vec4 PortalBreath{0.5f, 0.36f, 0.8f, 0.35f};

  private:
    void FadeOutOfTheShaft(float dt);
    void DressPortalMist(bool inTheOpen);

    /// The mist's own colours, first and last, emitter by emitter, as its effect gives them.
    std::vector<std::pair<glm::vec4, glm::vec4>> mistColours;

    float alpha = 0.8f;
    /// The boss row is dug: the ice's crust and veil fade from the cavern.
    bool leftShaft = false;
    float iceAlpha = 1;
    /// How much lower the ice stands at the boss row; nothing sets it yet.
    float lastRowYOffset = 0;
};

}  // namespace Mox
