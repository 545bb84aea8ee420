#include "battle/enemies/enemy_ragdoll_script.h"

#include <glm/geometric.hpp>

#include "core/battle_actors.h"
#include "core/game_state.h"
#include "core/utils_state.h"
#include "engine/body.h"
#include "engine/collider.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"

namespace Mox {

using Common::Utils::gameState;

namespace {

/// Beyond these the body has left the field.
constexpr float FieldHalfWidth = 500;
constexpr float FieldBottom = -5000;
/// Moving less than this between two checks counts as lying still.
constexpr float StillDistance = 0.05f;
/// Above the tunnel end by this much, no later digging can open the ground under a body.
constexpr float SafeHeight = 50;
/// Every blast throws a body at least this hard.
constexpr float BasePush = 4000;

}  // namespace

void EnemyRagdollScript::SetSpriteName(std::string_view spriteName) {
    if (RagdollSprite != nullptr) RagdollSprite->SetSprite(spriteName);
}

void EnemyRagdollScript::ApplyExplosiveForce(const Common::ExplosionForce& ef) {
    const glm::vec3 world = Object().Position();
    const glm::vec2 away{world.x - ef.Origin.x, world.y - ef.Origin.y};
    const float r = glm::length(away);
    if (r > ef.Radius) return;
    glm::vec2 direction = r > 1e-5f ? away / r : glm::vec2{0, 0};
    if (gameState) {
        direction.x += static_cast<float>(gameState->random.Range(-50, 50)) / 1000;
        direction.y += static_cast<float>(gameState->random.Range(-50, 50)) / 1000;
    }
    // A blast of no size has no falloff to measure; its body gets only the base push.
    const float nearness = ef.Radius > 0 ? (ef.Radius - r) / ef.Radius : 0;
    const float magnitude = ef.Force * 100 * nearness + BasePush;
    if (PhysicsBody != nullptr) PhysicsBody->AddForce(direction * magnitude);
}

void EnemyRagdollScript::Start() {
    lastPosition = Object().LocalPosition();
}

void EnemyRagdollScript::FixedUpdate() {
    if (settled) return;
    activeCheckCounter -= engine::Time::FixedDeltaTime;
    if (activeCheckCounter > 0) return;
    activeCheckCounter = 1;
    Check();
}

void EnemyRagdollScript::Check() {
    const glm::vec3 world = Object().Position();
    if (world.x > FieldHalfWidth || world.x < -FieldHalfWidth || world.y < FieldBottom) {
        engine::Destroy(Object());
        return;
    }
    const glm::vec3 here = Object().LocalPosition();
    if (glm::length(here - lastPosition) > StillDistance) {
        lastPosition = here;
        return;
    }
    if (!RestsOutOfReach()) {
        destroyNextCheck = false;
        return;
    }
    if (destroyNextCheck)
        Settle();
    else
        destroyNextCheck = true;
}

bool EnemyRagdollScript::RestsOutOfReach() const {
    if (!gameState) return false;
    if (gameState->BossTileDug) return true;
    if (gameState->Path.empty() || gameState->Path.back() == nullptr) return false;
    return Object().LocalPosition().y > gameState->Path.back()->Position().y + SafeHeight;
}

void EnemyRagdollScript::Settle() {
    settled = true;
    if (PhysicsBody != nullptr) PhysicsBody->SetEnabled(false);
    // One shape is enough for scenery; which one stays is left to chance.
    const bool dropFirst = gameState && gameState->random.Value() < 0.5f;
    engine::BoxCollider* dropped = dropFirst ? Collider1 : Collider2;
    if (dropped != nullptr) dropped->SetEnabled(false);
    SetEnabled(false);
}

}  // namespace Mox
