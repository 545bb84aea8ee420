#pragma once
/// What the castle and the figures beside it ask of the rest of the battle: the camera's castle
/// layers, sounds, floating gold, and the castle's own weapons. The battle controller hands in its
/// implementation; without one, the castle still draws itself and the rules still run, silently.

#include <array>
#include <string_view>

#include <glm/vec3.hpp>

namespace engine {
class SceneObject;
}

/// The camera slides the castle's four tower rows at their own rates as the view scrolls.
class CastleCamera {
  public:
    virtual ~CastleCamera() = default;
    virtual void SetCastleWallOffsets(const std::array<float, 4>& offsets) = 0;
    virtual void SetCastleWallParallaxRates(const std::array<float, 4>& rates) = 0;
};

class CastleHooks {
  public:
    virtual ~CastleHooks() = default;
    virtual void PlayGameSound(std::string_view /*sound*/) {}
    /// A floating "+amount" with the gold icon, under parent at its local position.
    virtual void ShowGoldText(engine::SceneObject& /*parent*/, glm::vec3 /*local*/, int /*amount*/) {}
    /// The dark fortress fires a damage missile down the tunnel from the entry tile.
    virtual void LaunchDamageMissile() {}
    /// The ice palace's frost sweeps the screen as it freezes every enemy.
    virtual void ShowFrost() {}
    /// The particles of the castle's defences at the entry tile.
    virtual void PlayEntryEffect(std::string_view /*effect*/) {}
};
