#pragma once
// A routine held by its component, with what the world needs to stop it safely while it runs.

#include "engine/routine.h"

namespace engine {

struct RoutineState {
    Routine routine;
    bool cancelled = false;
};

}  // namespace engine
