#pragma once
/// The clocks the small effect widgets run on: scaled frame time, held while a level in play is
/// paused, and sped up with the level where a widget follows the battle's pace.

#include "core/game_state.h"
#include "core/utils_state.h"
#include "engine/time.h"

namespace Mox::Widgets {

/// A level is in play and paused.
inline bool LevelPaused() {
    return Common::Utils::gameState && Common::Utils::gameState->Paused;
}

/// The level's speed, or 1 outside a level.
inline float LevelSpeed() {
    return Common::Utils::gameState ? Common::Utils::gameState->SpeedModifier() : 1.0f;
}

inline float FrameTime() {
    return engine::Time::DeltaTime();
}

}  // namespace Mox::Widgets
