/*
 * Dresses a tower's base with the orb sprites of its size and makes the orb's glow pulse.
 * PositionPowerOrb picks one of two fixed sets of sprites and orb position; Update drives the
 * glow, running a counter from 1 down to 0 and flipping the direction each time it runs out.
 */
#include "battle/towers/tower_power_orb_script.h"

#include <array>
#include <string_view>

#include "core/game_state.h"
#include "core/mathfx.h"
#include "core/utils_state.h"
#include "engine/scene_object.h"
#include "engine/time.h"

namespace Mox {

namespace {

struct OrbPlacement {
    std::string_view extension, cover, pulse;
    glm::vec2 orb;
};
constexpr OrbPlacement Large{"Towers_Base-PowerOrb-Large-Bottom",
                             "Towers_Base-PowerOrb-Large-Top",
                             "Towers_Base-Large-PowerOrb",
                             {23, 24}};
constexpr OrbPlacement Small{"Towers_Base-PowerOrb-Small-Bottom",
                             "Towers_Base-PowerOrb-Small-Top",
                             "Towers_Base-Small-PowerOrb",
                             {19, 20}};

}  // namespace

// Each part may be null and is then skipped.
void TowerPowerOrbScript::PositionPowerOrb(bool positionForLarge) {
    const OrbPlacement& at = positionForLarge ? Large : Small;
    if (BaseExtension != nullptr) BaseExtension->SetSprite(at.extension);
    if (BaseCover != nullptr) BaseCover->SetSprite(at.cover);
    if (BasePowerOrbPulse != nullptr) BasePowerOrbPulse->SetSprite(at.pulse);
    if (PowerOrb != nullptr) PowerOrb->SetLocalPosition(at.orb.x, at.orb.y);
}

void TowerPowerOrbScript::Start() {
    pulseCounter = 1;
    pulseColor = {1, 1, 1, 1};
}

void TowerPowerOrbScript::Update() {
    const Common::GameState* state = Common::Utils::gameState.get();
    if (state == nullptr || state->Paused) return;
    // Each leg takes two game seconds; the glow runs with the level's speed.
    pulseCounter -= 0.5f * engine::Time::DeltaTime() * state->SpeedModifier();
    if (pulseCounter <= 0) {
        pulseCounter = 1;
        pulseDirection = !pulseDirection;
    }
    // The counter falls in both legs, so swapping the ends turns the fade round: with 0 and 1 the
    // glow dims, with 1 and 0 it brightens. Each leg starts at the alpha where the last one ended,
    // so the glow doesn't jump.
    pulseColor.a = pulseDirection ? Common::Mathfx::Hermite(0, 1, pulseCounter)
                                  : Common::Mathfx::Hermite(1, 0, pulseCounter);
    if (BasePowerOrbPulse != nullptr) BasePowerOrbPulse->Color = pulseColor;
}

}  // namespace Mox
