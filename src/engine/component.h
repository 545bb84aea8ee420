#pragma once
/// A component gives a scene object its behaviour or its looks. The game's scripts derive from it
/// and override the steps they need; the world calls each step only on components that override it.
///
/// Steps, in the order the world runs them: Awake once at creation (after the builder has set the
/// references), OnEnable whenever the object becomes active, Start once before the first update,
/// then every frame FixedUpdate (0.02 s steps of scaled time), Update, the routines, LateUpdate.
/// OnDisable when the object stops being active, OnDestroy at the end of the frame it is destroyed in.

#include <memory>
#include <vector>

#include "engine/event.h"
#include "engine/handle.h"
#include "engine/routine_state.h"

namespace engine {

class SceneObject;
class World;
class Collider;

class Component : public Identified, public Trackable {
  public:
    ~Component() override;

    SceneObject& Object() const { return *owner; }
    World& GetWorld() const;

    /// A disabled component keeps its place but runs no steps and draws nothing.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Runs the routine, which has already run up to its first wait, until it ends or this
    /// component stops being active.
    void StartRoutine(Routine routine);
    void StopAllRoutines();
    bool HasRoutines() const { return !routines.empty(); }

    // The steps. Public so that their overrides can be found at compile time; only the world calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// The component's type overrides OnTriggerEnter or OnTriggerExit.
    bool HearsTriggers() const { return (steps & StepTrigger) != 0; }

  protected:
    Component() = default;

  private:
    friend class World;
    friend class SceneObject;
    friend class Collider;

    enum Step : unsigned { StepFixed = 1, StepUpdate = 2, StepLate = 4, StepTrigger = 8 };

    SceneObject* owner = nullptr;
    unsigned steps = 0;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool running = false;  // OnEnable has run and OnDisable has not
    bool queuedForStart = false;
    bool iterating = false;  // the world is resuming its routines
    bool listedForRoutines = false;
    int listIndex[3] = {-1, -1, -1};
    std::vector<std::unique_ptr<RoutineState>> routines;
};

/// Which steps a component type overrides, found at compile time.
template <typename T>
constexpr unsigned StepsOf() {
    unsigned steps = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) steps |= 1;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) steps |= 2;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) steps |= 4;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)> ||
                  !std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(Collider&)>)
        steps |= 8;
    return steps;
}

}  // namespace engine
