#include "battle/effects/pooled_particle_effect.h"

#include "engine/particles.h"
#include "engine/scene_object.h"

namespace Mox {

void PooledParticleEffect::Play() {
    if (!Particles) return;
    // A burst taken back before its last particle died starts clean where it now stands.
    Particles->Clear();
    Particles->Play();
    playing = true;
}

void PooledParticleEffect::Update() {
    if (!playing || (Particles && Particles->IsAlive())) return;
    playing = false;
    Object().SetActive(false);
}

}  // namespace Mox
