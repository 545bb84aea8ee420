/*
 * Carries out what the castle asks of the running game: sounds, gold labels, the missile, frost
 * and effects at the entry. Game owns the hooks object and makes it on first use; the hooks work
 * on that same Game, so they must not outlive it. Sounds, labels, missile and frost go through
 * game.Parts and do nothing while it is null.
 */
#include "battle/game_castle.h"

#include "battle/game.h"
#include "battle/ground/ground_tile_script.h"
#include "core/game_state.h"
#include "core/utils_state.h"
#include "engine/scene_object.h"

namespace Mox {

namespace {

using Effect = Common::ObjectPoolManager::EffectType;

// An unknown name becomes None, which PlayEntryEffect drops.
Effect EntryEffectNamed(std::string_view name) {
    if (name == "Trap_Damage") return Effect::Trap_Damage;
    if (name == "Trap_Freeze") return Effect::Trap_Freeze;
    if (name == "CastleGate_Explosion") return Effect::CastleGate_Explosion;
    if (name == "CastleGate_Smoke") return Effect::CastleGate_Smoke;
    return Effect::None;
}

}  // namespace

CastleHooks& Game::CastleLink() {
    if (!castleLink) castleLink = std::make_unique<GameCastleHooks>(*this);
    return *castleLink;
}

void GameCastleHooks::PlayGameSound(std::string_view sound) {
    if (game.Parts) game.Parts->PlayGameSound(sound);
}

void GameCastleHooks::ShowGoldText(engine::SceneObject& parent, glm::vec3 local, int amount) {
    if (!game.Parts) return;
    // The labels float in the ground's space; the castle's figures stand in their own.
    const glm::vec2 world = parent.WorldTransform().Apply(glm::vec2{local.x, local.y});
    // Subtracted to get from world to ground space: world x 500 with the ground at 120 gives 380.
    const glm::vec3 ground =
        game.GroundParentTransform ? game.GroundParentTransform->Position() : glm::vec3{0, 0, 0};
    game.Parts->ShowResourceLabel(ResourceLabel::Gold, amount, 0,
                                  {world.x - ground.x, world.y - ground.y, local.z});
}

void GameCastleHooks::LaunchDamageMissile() {
    if (game.Parts) game.Parts->LaunchCastleMissile();
}

void GameCastleHooks::ShowFrost() {
    if (game.Parts) game.Parts->ShowFrost();
}

void GameCastleHooks::PlayEntryEffect(std::string_view effect) {
    auto* pool = Common::Utils::gameState ? Common::Utils::gameState->ObjectPool : nullptr;
    GroundTileScript* entry = game.GetTile(2, 0);
    const Effect type = EntryEffectNamed(effect);
    // Without a pool, an entry tile or a known effect, nothing is shown.
    if (pool == nullptr || entry == nullptr || type == Effect::None) return;
    const glm::vec3 at = entry->Object().Position();
    pool->ShowWorldParticleEffect(type, at.x, at.y, -10);
}

}  // namespace Mox
