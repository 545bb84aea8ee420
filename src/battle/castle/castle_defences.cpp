#include "battle/castle/castle_defences.h"

#include "battle/castle/castle_hooks.h"
#include "battle/castle/castle_script.h"
#include "core/battle_actors.h"
#include "core/game_state.h"
#include "core/projectile_data.h"

namespace CastleDefences {

namespace {

// The castles whose defences answer an escape, by their number (castle 0, the old keep, has none).
constexpr int DwarfHold = 1;     // a blast at the tunnel's mouth after every escape it outlives
constexpr int DarkBastion = 2;   // a gate that breaks launches a missile down the tunnel
constexpr int FrostCitadel = 3;  // a gate that breaks freezes every enemy

void GateDefence(Mox::Common::GameState& state, CastleHooks* hooks) {
    if (state.GameCastle == DarkBastion) {
        if (hooks != nullptr) {
            hooks->LaunchDamageMissile();
            hooks->PlayEntryEffect("Trap_Damage");
        }
    } else if (state.GameCastle == FrostCitadel) {
        if (hooks != nullptr) {
            hooks->PlayGameSound("Item_Freeze");
            hooks->ShowFrost();
            hooks->PlayEntryEffect("Trap_Freeze");
        }
        state.FreezeAllEnemies();
    }
}

void BreakGate(Mox::Common::GameState& state, CastleScript* castle, CastleHooks* hooks,
               EscapeOutcome& outcome) {
    if (hooks != nullptr) hooks->PlayGameSound("GateExplosion");
    if (state.Gate2Active) {
        state.Gate2Active = false;
        outcome.outerGateBroken = true;
        if (castle != nullptr) castle->DestroyGate2();
    } else {
        state.GateActive = false;
        outcome.mainGateBroken = true;
        if (castle != nullptr) castle->DestroyGate();
    }
}

void KnockTowers(Mox::Common::GameState& state, int strength, CastleScript* castle, CastleHooks* hooks,
                 EscapeOutcome& outcome) {
    if (hooks != nullptr) hooks->PlayGameSound("CastleExplosion");
    const int before = state.TowersRemaining;
    state.TowersRemaining -= strength;
    if (castle != nullptr) {
        outcome.goldBack = castle->UpdateTowersRemaining(true);
    } else if (state.TowersRemaining < 0) {
        state.TowersRemaining = 0;
    }
    outcome.towersLost = before - state.TowersRemaining;
    outcome.castleFell = state.TowersRemaining <= 0;
}

// The dwarf hold's answer: everything near the tunnel's mouth is hurt and stunned.
void HoldBlast(Mox::Common::GameState& state, CastleHooks* hooks) {
    if (state.Path.empty() || state.Path[0] == nullptr) return;
    const glm::vec3 mouth = state.Path[0]->Position();
    Mox::Common::ProjectileData blast(HoldBlastDamage);
    state.DealSplashDamage({mouth.x, mouth.y}, HoldBlastRadius, blast, HoldBlastStun, false, nullptr);
    if (hooks != nullptr) hooks->PlayEntryEffect("CastleGate_Explosion");
}

}  // namespace

EscapeOutcome AbsorbEscape(Mox::Common::GameState& state, int strength, CastleScript* castle,
                           CastleHooks* hooks) {
    EscapeOutcome outcome;
    if (state.GateActive || state.Gate2Active) {
        GateDefence(state, hooks);
        BreakGate(state, castle, hooks, outcome);
    } else if (state.TowersRemaining > 0) {
        KnockTowers(state, strength, castle, hooks, outcome);
    }
    if (hooks != nullptr) hooks->PlayEntryEffect("CastleGate_Smoke");
    if (state.GameCastle == DwarfHold && state.TowersRemaining > 0) HoldBlast(state, hooks);
    return outcome;
}

}  // namespace CastleDefences
