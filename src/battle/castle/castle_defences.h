#pragma once
/// What an enemy that reaches the castle costs the player. A standing gate always takes the blow
/// (the outer gate first) and sets off the castle's own defence: the dark fortress fires a missile
/// down the tunnel, the ice palace freezes every enemy. Without a gate the enemy knocks down as
/// many castle towers as its strength. The dwarven hold answers every escape that leaves it
/// standing with a stunning blast at the tunnel's mouth.

class CastleHooks;
class CastleScript;

namespace Mox::Common {
class GameState;
}

struct EscapeOutcome {
    bool outerGateBroken = false;
    bool mainGateBroken = false;
    int towersLost = 0;
    int goldBack = 0;         // from recycled towers
    bool castleFell = false;  // this escape took the last tower
};

namespace CastleDefences {

inline constexpr double HoldBlastDamage = 300;
inline constexpr float HoldBlastRadius = 150;
inline constexpr float HoldBlastStun = 5;

/// Applies one escape of an enemy of the given strength to the level and the castle's picture.
/// The caller credits the gold, ends the level when the castle fell, and handles the final boss.
EscapeOutcome AbsorbEscape(Mox::Common::GameState& state, int strength, CastleScript* castle,
                           CastleHooks* hooks);

}  // namespace CastleDefences
