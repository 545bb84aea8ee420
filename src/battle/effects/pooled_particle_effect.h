#pragma once
/// One burst of the battle's pooled particle effects: a dig's dirt, a death's splash, a trap going
/// off. The pool wakes it where the burst belongs; it plays once and then switches its object off,
/// which hands it back to the pool for the next one.

#include "core/object_pool_manager.h"
#include "engine/component.h"

namespace engine {
class ParticleSystem;
}

namespace Mox {

class PooledParticleEffect final : public engine::Component, public Common::PooledEffect {
  public:
    engine::ParticleSystem* Particles = nullptr;

    void Play() override;
    void Update() override;

  private:
    bool playing = false;
};

}  // namespace Mox
