/*
 * Steers an enemy along the tunnel and builds the asset names for its kind and level. Paths are
 * walked from high index to low: the boss path while its index is 0 or more, then the main path,
 * and below index 0 the last stretch into the castle. For each leg SetOffsetDestination gets two
 * tile centres from NextLeg, lets TurnOnto set up the arc and the lane's end, then settles the
 * angles. The tiles come from the shared Utils::gameState, without which no destination is set.
 */
#include "core/enemy_data.h"

#include <cmath>
#include <numbers>

#include "core/battle_actors.h"
#include "core/game_state.h"
#include "core/mathfx.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"

namespace Mox::Common {

namespace {

using E = Utils::EnemyType;

// What NamesOf hands back. An empty optional means the kind has no such asset.
struct Names {
    std::string sprite;
    std::optional<std::string> ragdoll;  // none: left as it was
    std::optional<std::string> shadow;
    std::optional<std::string> animation;
    bool flying;
};

// Joins the names as text without checking that the level exists for the kind. Weak at level 2
// gives Enemies_Weak-2 for sprite and ragdoll, Enemies_Weak-2-Shadow and Weak2.
Names NamesOf(E type, int level) {
    const std::string L = std::to_string(level);
    const auto walker = [&](const std::string& sprite, const std::string& shadow,
                            const std::string& animation) {
        return Names{sprite, sprite, shadow, animation, false};
    };
    const auto flyer = [&](const std::string& sprite, const std::string& animation) {
        return Names{sprite, std::nullopt, sprite + "-Shadow", animation, true};
    };
    switch (type) {
        case E::Weak:
            return walker("Enemies_Weak-" + L, "Enemies_Weak-" + L + "-Shadow", "Weak" + L);
        case E::Fast:
            return flyer("Enemies_Fast-" + L, "Fast" + L);
        case E::Normal:
            return walker("Enemies_Normal-" + L, "Enemies_Normal-" + L + "-Shadow", "Normal" + L);
        case E::Tough:
            return walker("Enemies_Tough-" + L, "Enemies_Tough-" + L + "-Shadow", "Tough" + L);
        // The ogre borrows the tough enemy's shadow.
        case E::Ogre:
            return walker("Enemies_Ogre-" + L, "Enemies_Tough-" + L + "-Shadow", "Ogre" + L);
        // Walks but has no ragdoll, so neither helper fits.
        case E::Splitter:
            return {"Enemies_Splitter-" + L, std::nullopt, "Enemies_Splitter-" + L + "-Shadow",
                    "Splitter" + L, false};
        case E::Armored:
            return walker("Enemies_Armoured-" + L, "Enemies_Armoured-" + L + "-Shadow", "Armour" + L);
        case E::Ghost:
            return flyer("Enemies_Ghost-" + L, "Ghost" + L);
        case E::Taunt:
            return flyer("Enemies_Boss-Taunt-" + L, "Taunt" + L);
        case E::FinalBoss:
            return {"Enemies_Boss-Final-" + L + "A", std::nullopt, "Enemies_Boss-Final-" + L + "A-Shadow",
                    "FinalBoss" + L + "B", true};
        // Level 1 takes the child sprite, every other level the parent.
        case E::Spawner:
            return flyer(std::string("Enemies_Boss-Spawner-") + (level == 1 ? "Child" : "Parent"),
                         "Spawner" + L);
        // The elementals' sprites carry no level, though their animation names do.
        case E::IceElemental:
            return flyer("Enemies_Elemental-Ice", "ElementalIce" + L);
        case E::FireElemental:
            return flyer("Enemies_Elemental-Fire", "ElementalFire" + L);
        case E::LightningElemental:
            return flyer("Enemies_Elemental-Lightning", "ElementalLightning" + L);
        case E::EarthElemental:
            return flyer("Enemies_Elemental-Earth", "ElementalEarth" + L);
        case E::IceBolt:
            return {"Enemies_Boss-Final_Icebolt-" + L, std::nullopt, std::nullopt, std::nullopt, true};
        case E::Destroyer: {
            // Level 2 gives 2A and level 3 gives 3B, for sprite and animation alike.
            const std::string name = L + (level >= 3 ? "B" : "A");
            return flyer("Enemies_Boss-Destroyer-" + name, "Destroyer" + name);
        }
        case E::None:
            break;
    }
    // Reached by None and by a value outside the enum.
    return {"", std::nullopt, std::nullopt, std::nullopt, false};
}

}  // namespace

void EnemyData::SetOriginalLocations() {
    OriginalLocation = _CurrentLocation;
    OriginalDestination = _CurrentDestination;
}

// Type and Level must be set first. A missing shadow or animation clears the old name, while
// IsFlying is only raised here, never lowered.
void EnemyData::SetSpriteAndAnimationNames() {
    Names names = NamesOf(Type, Level);
    SpriteName = std::move(names.sprite);
    if (names.ragdoll) RagdollName = std::move(*names.ragdoll);
    ShadowName = std::move(names.shadow);
    AnimationName = std::move(names.animation);
    if (names.flying) IsFlying = true;
}

// Uses up the boss path before the main one: a BossPathIndex of 0 drops to -1, and the next call
// lowers PathIndex.
void EnemyData::DecrementPathIndex() {
    if (BossPathIndex >= 0) {
        --BossPathIndex;
    } else {
        --PathIndex;
    }
}

void EnemyData::SetDirection(MovementDirection newDirection) {
    PreviousDirection = CurrentDirection;
    CurrentDirection = newDirection;
}

// Aims from the present location at the destination, with primaryAngle as the direction that
// counts as 0. With 90, a target one unit right and one up gives 45 - 90 = -45.
void EnemyData::AdjustDestinationAngle(float primaryAngle) {
    const glm::vec3 from = _CurrentLocation;
    const glm::vec3 to = _CurrentDestination;
    // A purely horizontal or vertical move keeps the angle already chosen, such as the one
    // TurnOnto has just set.
    if (from.x == to.x || from.y == to.y) return;
    CurrentAngleDestination =
        std::atan2(to.y - from.y, to.x - from.x) * Mathfx::RadiansToDegrees - primaryAngle;
}

// Shifts the current angle by a full turn so that turning takes the short way round. From 270
// towards 0 the gap is -270, so 270 becomes -90 and only 90 degrees remain.
void EnemyData::FixCurrentAngle() {
    if (CurrentAngleDestination - CurrentAngle > 180) CurrentAngle += 360;
    if (CurrentAngleDestination - CurrentAngle < -180) CurrentAngle -= 360;
}

void EnemyData::SetupCircleMovement(float startAngle, float finishAngle, float radius, glm::vec3 pivotPoint) {
    StartAngle = MovementAngle = startAngle;
    FinishAngle = finishAngle;
    PivotPoint = pivotPoint;
    Radius = radius;
    // The length of a quarter circle, not a whole one: radius 10 gives about 15.7. Arcs of another
    // sweep would need another formula.
    Circumference = radius * 2 * std::numbers::pi_v<float> / 4;
    MovingClockwise = finishAngle < startAngle;
    MovingInCircle = true;
}

void EnemyData::SetOffsetDestination() {
    const GameState* state = Utils::gameState.get();
    if (state == nullptr) return;
    const float o = MovementOffset;
    const auto& path = state->Path;

    if (PathIndex < 0) {
        // Past the entry tile: straight into the castle.
        if (path.empty() || path[0] == nullptr) return;
        SetDirection(MovementDirection::North);
        const glm::vec3 entry = path[0]->Position();
        // Only half the lane offset is kept here, so the lanes draw together at the castle.
        SetCurrentDestination({entry.x + o * 0.5f, entry.y, 0});
        AdjustDestinationAngle(90);
        FixCurrentAngle();
        return;
    }

    glm::vec3 from;
    glm::vec3 to;
    if (!NextLeg(from, to)) return;
    SetCurrentDestination(TurnOnto(from, to));
    // On a turn the heading set by TurnOnto must stand; aiming straight at the leg's end would cut
    // across the arc.
    if (!MovingInCircle) AdjustDestinationAngle(90);
    FixCurrentAngle();
}

bool EnemyData::NextLeg(glm::vec3& from, glm::vec3& to) {
    const GameState& state = *Utils::gameState;
    const auto& bossPath = state.BossPath;
    if (BossPathIndex >= 0) {
        // A leg needs a tile at both ends. With 5 tiles, index 3 is the first leg, from tile 4 to
        // tile 3, and index 4 gives false.
        if (BossPathIndex + 1 >= static_cast<int>(bossPath.size())) return false;
        from = bossPath[BossPathIndex + 1];
        to = bossPath[BossPathIndex];
        // Leaving the boss chamber, the enemy faces along its first leg at once.
        if (BossPathIndex + 2 == static_cast<int>(bossPath.size())) {
            if (from.x < to.x) {
                CurrentDirection = MovementDirection::East;
                CurrentAngle = 270;
            } else if (from.x > to.x) {
                SetDirection(MovementDirection::West);
                CurrentAngle = 90;
            }
        }
        return true;
    }
    const auto& path = state.Path;
    if (PathIndex + 1 >= static_cast<int>(path.size()) || path[PathIndex] == nullptr ||
        path[PathIndex + 1] == nullptr) {
        return false;
    }
    from = path[PathIndex + 1]->Position();
    to = path[PathIndex]->Position();
    return true;
}

// Headings are 0 or 360 for north, 90 for west and 270 for east. The returned point lies half a
// tile short of the far centre, where the next arc can begin.
glm::vec3 EnemyData::TurnOnto(glm::vec3 from, glm::vec3 to) {
    const float h = Utils::GroundTileSize / 2;
    const float o = MovementOffset;
    if (from.x < to.x) {
        if (CurrentDirection == MovementDirection::North) {
            // The arc starts at (from.x + o, from.y - h), where a northward leg ends, and finishes
            // at (from.x + h, from.y - o), on the eastward lane. Changing the radius or pivot
            // alone would make the enemy jump.
            SetupCircleMovement(180, 90, h - o, {from.x + h, from.y - h, from.z});
        }
        SetDirection(MovementDirection::East);
        CurrentAngleDestination = 270;
        return {to.x - h, to.y - o, 0};
    }
    if (from.x > to.x) {
        if (CurrentDirection == MovementDirection::North) {
            SetupCircleMovement(0, 90, h + o, {from.x - h, from.y - h, from.z});
        }
        SetDirection(MovementDirection::West);
        CurrentAngleDestination = 90;
        return {to.x + h, to.y + o, 0};
    }
    if (CurrentDirection == MovementDirection::West) {
        SetupCircleMovement(270, 180, h - o, {from.x + h, from.y + h, from.z});
        CurrentAngleDestination = 0;
    } else if (CurrentDirection == MovementDirection::East) {
        SetupCircleMovement(270, 360, h + o, {from.x - h, from.y + h, from.z});
        CurrentAngleDestination = 360;
    } else {
        // Already heading north: picks whichever of 0 and 360 is nearer the old target, so 270
        // goes to 360 and 90 to 0.
        CurrentAngleDestination = CurrentAngleDestination > 180 ? 360 : 0;
    }
    SetDirection(MovementDirection::North);
    return {to.x + o, to.y - h, 0};
}

}  // namespace Mox::Common
