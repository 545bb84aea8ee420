/*
 * Holds one group of enemies in a wave: it decodes the group's text codes, times the releases and
 * deals out the lanes. The constructor turns the codes into kind, level and lane pattern. After
 * that CountDown tells when an enemy is due and GetNextEnemyMoveType gives the lane for it, each
 * changing its own state at every call. The relic bonuses and the side swap are read from the
 * shared Utils::gameState.
 */
#include "core/enemy_spawn_data.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/game_state.h"
#include "core/text_case.h"
#include "core/utils_state.h"
#include "engine/numbers.h"

namespace Mox::Common {

namespace {

using Utils::EnemyMoveType;
using Utils::EnemyType;

// The words of enemy codes; matched exactly, case included. No word names the ice bolt, which
// only the final boss throws.
constexpr std::array<std::pair<std::string_view, EnemyType>, 16> EnemyWords{{
    {"Weak", EnemyType::Weak},
    {"Fast", EnemyType::Fast},
    {"Norm", EnemyType::Normal},
    {"Tough", EnemyType::Tough},
    {"Ogre", EnemyType::Ogre},
    {"Split", EnemyType::Splitter},
    {"Armor", EnemyType::Armored},
    {"Ghost", EnemyType::Ghost},
    {"Taunt", EnemyType::Taunt},
    {"Spawn", EnemyType::Spawner},
    {"Final", EnemyType::FinalBoss},
    {"IE", EnemyType::IceElemental},
    {"FE", EnemyType::FireElemental},
    {"LE", EnemyType::LightningElemental},
    {"EE", EnemyType::EarthElemental},
    {"Destroy", EnemyType::Destroyer},
}};

}  // namespace

// Lane codes are raised to upper case first, so they may be written in either case; the enemy code
// is passed on as it is and must match exactly.
EnemySpawnData::EnemySpawnData(int groundLevel, std::string_view enemyType, int enemyCount,
                               float enemySpawnStartTime, float enemySpawnSpeed,
                               std::string_view enemyMoveType)
    : EnemyMoveType(GetEnemyMoveType(ToUpperAscii(enemyMoveType))),
      GroundLevel(groundLevel),
      OriginalEnemyCount(enemyCount),
      EnemyCount(enemyCount),
      EnemiesRemaining(enemyCount),
      EnemySpawnWaitTime(enemySpawnStartTime),
      EnemySpawnSpeed(enemySpawnSpeed) {
    SetEnemyTypeAndLevel(enemyType);
}

// Splits the code into a word and one final digit: Weak2 is Weak at level 2. Only one digit is
// read, so Weak12 looks for the word Weak1 and finds no kind.
void EnemySpawnData::SetEnemyTypeAndLevel(std::string_view type) {
    // A code that does not end in a digit names no enemy: level 0 and no kind, which the
    // catalogue of enemies answers with an empty record.
    if (type.empty()) return;
    const char last = type.back();
    EnemyLevel = (last >= '0' && last <= '9') ? last - '0' : 0;
    const std::string_view word = type.substr(0, type.size() - 1);
    const auto* found = std::find_if(EnemyWords.begin(), EnemyWords.end(),
                                     [&](const auto& entry) { return entry.first == word; });
    EnemyType = found == EnemyWords.end() ? EnemyType::None : found->second;
}

// Dashes are dropped, so L-C-R and LCR mean the same, but the order of the letters counts: RL is
// not known and falls back to the centre.
EnemyMoveType EnemySpawnData::GetEnemyMoveType(std::string_view type) {
    std::string lanes;
    for (char c : type) {
        if (c != '-') lanes += c;
    }
    if (lanes == "C") return EnemyMoveType::Center;
    if (lanes == "L") return EnemyMoveType::Left;
    if (lanes == "R") return EnemyMoveType::Right;
    if (lanes == "LR") return EnemyMoveType::LeftRight;
    if (lanes == "LCR") return EnemyMoveType::LeftRightCenter;
    return EnemyMoveType::Center;
}

// Moves the cycle on by one step at each call, so call it once for each enemy.
EnemyMoveType EnemySpawnData::GetNextEnemyMoveType() {
    switch (EnemyMoveType) {
        case EnemyMoveType::Center:
        case EnemyMoveType::Left:
        case EnemyMoveType::Right:
            nextMoveType = EnemyMoveType;
            break;
        case EnemyMoveType::LeftRight:
            // Anything but Right leads to Right, so the pair alternates from whatever value the
            // cycle starts with.
            nextMoveType = nextMoveType == EnemyMoveType::Right ? EnemyMoveType::Left : EnemyMoveType::Right;
            break;
        case EnemyMoveType::LeftRightCenter:
            // Runs centre, right, left and round again.
            if (nextMoveType == EnemyMoveType::Center) {
                nextMoveType = EnemyMoveType::Right;
            } else if (nextMoveType == EnemyMoveType::Right) {
                nextMoveType = EnemyMoveType::Left;
            } else {
                nextMoveType = EnemyMoveType::Center;
            }
            break;
    }
    // The lanes swap for the player's eye only; the cycle itself goes on unchanged.
    const bool opposite = Utils::gameState != nullptr && Utils::gameState->SpawnOppositeSide;
    // The swapped lane is returned but not stored. Stored, it would feed back into the cycle:
    // Right kept as Left leads to Right again, and the pair would stay on one side.
    if (opposite && nextMoveType == EnemyMoveType::Left) return EnemyMoveType::Right;
    if (opposite && nextMoveType == EnemyMoveType::Right) return EnemyMoveType::Left;
    return nextMoveType;
}

// Reports at most one release for each call.
bool EnemySpawnData::CountDown(float time) {
    EnemySpawnWaitTime -= time;
    if (EnemySpawnWaitTime > 0) return false;
    // Adding, not assigning, carries the overshoot over: with 0.1 left, a step of 0.25 and a
    // spacing of 1, the next wait is 0.85. Long frames thus do not slow the wave.
    EnemySpawnWaitTime += EnemySpawnSpeed;
    return true;
}

// A delay added before SetRelicEnemyBonuses is shortened with the rest of the wait; one added
// afterwards counts in full.
void EnemySpawnData::AddStartDelay(float initialWaitTime) {
    EnemySpawnWaitTime += initialWaitTime;
}

void EnemySpawnData::SetRelicEnemyBonuses() {
    // A second run would compound the bonuses: at a quarter extra, 12 enemies become 15 and would
    // then become 19.
    if (EnemyRelicBonusesSet) return;
    EnemyRelicBonusesSet = true;
    const GameState* state = Utils::gameState.get();
    if (state == nullptr) return;
    const double extra = state->skullEnemyCountBonus * GameState::RelicBonusStep * EnemyCount;
    EnemyCount += engine::RoundToInt(extra);  // the extra enemies round, halves to even
    const float f =
        static_cast<float>(state->skullEnemySpeedBonus) * static_cast<float>(GameState::RelicBonusStep);
    // Both times shrink by the same fraction: at f = 0.2 a wait of 10 becomes 8 and a spacing of 1
    // becomes 0.8.
    EnemySpawnWaitTime -= EnemySpawnWaitTime * f;
    EnemySpawnSpeed -= EnemySpawnSpeed * f;
}

}  // namespace Mox::Common
