#pragma once
/// A blast far from the battle's controller (the missile's) asks its camera to shake.

#include "engine/event.h"

namespace Mox::Common::Utils {

/// Raised only when someone listens; the argument scales the shake.
void RaiseCameraShakeEvent(float multiplier);
extern engine::Event<float> ShakeCamera;

}  // namespace Mox::Common::Utils
