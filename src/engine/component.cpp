/*
 * Tells the world when an awoken component's enabled flag changes, and keeps the routines the
 * component has started.
 */
#include "engine/component.h"

#include "engine/routine_state.h"
#include "engine/scene.h"

namespace engine {

Component::~Component() = default;

World& Component::GetWorld() const {
    return owner->GetWorld();
}

bool Component::IsActiveAndEnabled() const {
    return enabled && owner && owner->ActiveInHierarchy();
}

// The flag changes before the world is told, so IsActiveAndEnabled already gives the new answer;
// before awoken is set, only the flag changes.
void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (!awoken) return;
    if (value)
        GetWorld().Activated(*this);
    else
        GetWorld().Deactivated(*this);
}

void Component::StartRoutine(Routine routine) {
    if (routine.Done() || !IsActiveAndEnabled() || owner->IsDestroyed()) return;
    // Keeps this component from entering routineOwners twice.
    if (!listedForRoutines) {
        GetWorld().routineOwners.push_back(this);
        listedForRoutines = true;
    }
    routines.push_back(std::make_unique<RoutineState>(RoutineState{std::move(routine)}));
}

void Component::StopAllRoutines() {
    // Clearing the vector now would destroy a routine while it is being resumed.
    if (iterating) {
        // The world is resuming one of these; it drops them once that resume returns.
        for (auto& state : routines)
            state->cancelled = true;
        return;
    }
    routines.clear();
}

}  // namespace engine
