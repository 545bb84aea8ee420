#include "battle/enemies/boss_projectile.h"

#include "core/battle_actors.h"
#include "core/game_state.h"
#include "core/utils_state.h"
#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"

namespace Mox {

namespace {

/// The shot starts this far above its target and this far to the side.
constexpr float Approach = 650;
/// Seconds the wreck of the shot lingers after impact while its sparks die.
constexpr float Linger = 0.5f;

}  // namespace

void BossProjectile::Activate(Common::GroundTile& target, engine::SceneObject& parent, bool leavePowerOrb) {
    Target = &target;
    LeavePowerOrb = leavePowerOrb;
    const glm::vec3 tile = target.Position();
    EndLocation = {tile.x, tile.y, tile.z - 1};
    // From the upper right onto the left half of the field, from the upper left onto the right.
    const bool fromRight = EndLocation.x <= 0;
    StartLocation = {EndLocation.x + (fromRight ? Approach : -Approach), EndLocation.y + Approach,
                     EndLocation.z};
    Object().SetParent(&parent);
    Object().SetLocalPosition(StartLocation);
    if (ProjectileSprite != nullptr) {
        ProjectileSprite->Object().SetLocalRotation(fromRight ? 0 : 90);
        ProjectileSprite->SetSprite(leavePowerOrb ? "Effects_Boss_Destroyer_Powerorb"
                                                  : "Effects_Boss_Destroyer_Projectile");
    }
    counter = 0;
    arrived = false;
    Object().SetActive(true);
}

void BossProjectile::Update() {
    if (arrived || Target == nullptr) return;
    counter += Common::Utils::LevelFrameTime();
    if (counter < 1) {
        Object().SetLocalPosition(StartLocation + (EndLocation - StartLocation) * counter);
        return;
    }
    Strike();
}

void BossProjectile::Strike() {
    arrived = true;
    Object().SetLocalPosition(EndLocation);
    Arrived.emit(*Target, LeavePowerOrb);
    if (Effect1 != nullptr) Effect1->Stop();
    if (Effect2 != nullptr) Effect2->Stop();
    if (ProjectileSprite != nullptr) ProjectileSprite->Color.a = 0;
    engine::Destroy(Object(), Linger);
    SetEnabled(false);
}

}  // namespace Mox
