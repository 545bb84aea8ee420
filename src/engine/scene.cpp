/*
 * Drives every frame and the life of components inside it. A new component is queued in created,
 * gets Awake and OnEnable from FlushCreated, joins the step lists its bits ask for, and gets Start
 * from RunStarts before any step reaches it. Hooks may create, disable or destroy things while a
 * list is being walked, so lists grow at the end, are walked by index, and have entries nulled
 * rather than removed. Objects are freed at the end of the frame or when their scene is unloaded.
 */
#include "engine/scene.h"

#include <algorithm>

#include "engine/collider.h"
#include "engine/log.h"
#include "engine/routine_state.h"
#include "engine/time.h"

namespace engine {
namespace {
// Null until a World is constructed. Each World saves the previous value and puts it back when
// destroyed, so nested worlds must end in reverse order of construction.
World* current = nullptr;
}  // namespace

// ---- Scene ----

Scene::Scene(World& owner, std::string sceneName) : world(owner), name(std::move(sceneName)) {}

Scene::~Scene() = default;

SceneObject& Scene::Create(std::string objectName, SceneObject* parent) {
    auto object = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(objectName)));
    SceneObject& ref = *object;
    Adopt(std::move(object));
    roots.push_back(&ref);
    if (parent) ref.SetParent(parent);
    return ref;
}

// Takes ownership and records the slot, which lets Release find the object without searching.
// Listing it in roots is left to the caller.
void Scene::Adopt(std::unique_ptr<SceneObject> object) {
    object->scene = this;
    object->indexInScene = objects.size();
    objects.push_back(std::move(object));
}

// Fills the gap with the last object, so objects does not keep creation order: releasing B from A,
// B, C, D leaves A, D, C, with D's index now 1. Dropping the returned pointer destroys the object.
std::unique_ptr<SceneObject> Scene::Release(SceneObject& object) {
    std::size_t i = object.indexInScene;
    std::unique_ptr<SceneObject> owned = std::move(objects[i]);
    if (i + 1 != objects.size()) {
        objects[i] = std::move(objects.back());
        objects[i]->indexInScene = i;
    }
    objects.pop_back();
    if (!object.parent) roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
    return owned;
}

// ---- World: scenes ----

World::World() : persistent(std::make_unique<Scene>(*this, "Persistent")), previous(current) {
    current = this;
}

// Scenes go newest first and the persistent one last. This world stays current until all hooks
// have run, so they can still reach it through Current.
World::~World() {
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it)
        UnloadScene(**it);
    UnloadScene(*persistent);
    scenes.clear();
    persistent.reset();
    current = previous;
}

World& World::Current() {
    return *current;
}

void World::RegisterScene(std::string sceneName, SceneBuilder builder) {
    builders[std::move(sceneName)] = std::move(builder);
}

void World::LoadScene(std::string_view sceneName, LoadMode mode) {
    sceneRequests.emplace_back(sceneName, mode);
}

void World::ApplySceneChanges() {
    // The queue is taken over first, so a LoadScene called by a builder or an Awake below waits
    // for the next call instead of changing the vector being walked.
    auto requests = std::move(sceneRequests);
    sceneRequests.clear();
    for (auto& [sceneName, mode] : requests) {
        // Looked up before anything is unloaded, so an unknown name leaves the loaded scenes as
        // they are.
        auto builder = builders.find(sceneName);
        if (builder == builders.end()) {
            LogError("no scene named " + sceneName);
            continue;
        }
        if (mode == LoadMode::Replace) {
            for (auto it = scenes.rbegin(); it != scenes.rend(); ++it)
                UnloadScene(**it);
            scenes.clear();
            // The new scene's physics steps start with its first frame, not part way through one
            // left over from the scenes before: else the same level would step at other moments
            // depending on how long the game had been running.
            fixedAccumulator = 0;
        }
        Scene& scene = CreateScene(sceneName);
        builder->second(scene);
        if (scene.controller) {
            auto it = std::find(created.begin(), created.end(), scene.controller);
            // Moves the controller to the front and keeps the others in order: a, b, controller, c
            // becomes controller, a, b, c.
            if (it != created.end()) std::rotate(created.begin(), it, it + 1);
        }
        FlushCreated();
    }
}

Scene& World::CreateScene(std::string sceneName) {
    scenes.push_back(std::make_unique<Scene>(*this, std::move(sceneName)));
    return *scenes.back();
}

// Moves ownership object by object and leaves parent and child links alone. Only an object without
// a parent is listed in the target's roots; descendants follow through the recursion.
void World::MoveToScene(SceneObject& object, Scene& target) {
    if (&object.GetScene() == &target) return;
    std::vector<SceneObject*> kids = object.children;
    bool wasRoot = !object.parent;
    auto owned = object.scene->Release(object);
    target.Adopt(std::move(owned));
    if (wasRoot) target.roots.push_back(&object);
    for (auto* child : kids)
        MoveToScene(*child, target);
}

void World::KeepAcrossScenes(SceneObject& root) {
    // A child is detached first, otherwise its parent would stay behind in a scene that can be
    // unloaded without it.
    if (root.parent) root.SetParent(nullptr, true);
    MoveToScene(root, *persistent);
}

// Returns the first match, going through scenes in load order and the persistent scene last.
// Inactive objects and those already marked for destruction are passed over.
SceneObject* World::FindIf(const std::function<bool(const SceneObject&)>& match) const {
    auto search = [&](const Scene& scene) -> SceneObject* {
        for (auto& object : scene.objects)
            if (object->activeInHierarchy && !object->destroyPending && match(*object)) return object.get();
        return nullptr;
    };
    for (auto& scene : scenes)
        if (auto* found = search(*scene)) return found;
    return search(*persistent);
}

SceneObject* World::Find(std::string_view name) const {
    // The same search as FindIf's, written out: a tap looks its button up among every object.
    auto search = [name](const Scene& scene) -> SceneObject* {
        for (auto& object : scene.objects)
            if (object->activeInHierarchy && !object->destroyPending && object->name == name)
                return object.get();
        return nullptr;
    };
    for (auto& scene : scenes)
        if (auto* found = search(*scene)) return found;
    return search(*persistent);
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    // The predicate collects matches and always answers false, which makes FindIf visit every
    // eligible object. Its own result is null and is ignored.
    FindIf([&](const SceneObject& o) {
        if (o.tag == tag) found.push_back(const_cast<SceneObject*>(&o));
        return false;
    });
    return found;
}

// ---- World: component steps ----

void World::Created(Component& component) {
    created.push_back(&component);
}

void World::FlushCreated() {
    // Awake may create more; those run in the same pass.
    for (std::size_t i = 0; i < created.size(); ++i) {
        Component* c = created[i];
        if (!c) continue;
        // Set before Activated is called, since that ignores a component that is not yet awoken.
        c->awoken = true;
        c->Awake();
        if (c->IsActiveAndEnabled()) Activated(*c);
    }
    created.clear();
}

// Repeated calls are harmless, as a running component is turned away. Bit n of steps selects list
// n: binary 101 joins Fixed and Late but not Update. The stored index lets Deactivated find the
// entry directly.
void World::Activated(Component& c) {
    if (!c.awoken || c.running || !c.IsActiveAndEnabled()) return;
    c.running = true;
    for (int list = 0; list < 3; ++list) {
        if (!(c.steps & (1u << list))) continue;
        c.listIndex[list] = static_cast<int>(lists[list].size());
        lists[list].push_back(&c);
    }
    if (!c.started && !c.queuedForStart) {
        c.queuedForStart = true;
        starting.push_back(&c);
    }
    c.OnEnable();
}

void World::Deactivated(Component& c) {
    if (!c.running) return;
    c.running = false;
    for (int list = 0; list < 3; ++list) {
        if (c.listIndex[list] < 0) continue;
        // Nulled, not erased, because RunList may be walking this list and the other components'
        // stored indexes must stay right until Compact.
        lists[list][c.listIndex[list]] = nullptr;
        c.listIndex[list] = -1;
        listHoles[list] = true;
    }
    c.StopAllRoutines();
    c.OnDisable();
}

// Clears the remaining raw pointers to a component about to be freed. The step lists are not
// searched here, because TearDown calls Deactivated first.
void World::Destroyed(Component& c) {
    if (!c.awoken) std::replace(created.begin(), created.end(), &c, static_cast<Component*>(nullptr));
    if (c.queuedForStart)
        std::replace(starting.begin(), starting.end(), &c, static_cast<Component*>(nullptr));
    std::replace(routineOwners.begin(), routineOwners.end(), &c, static_cast<Component*>(nullptr));
}

void World::RunStarts() {
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component* c = starting[i];
        if (!c) continue;
        c->queuedForStart = false;
        // A component disabled before its turn leaves the queue without Start. With queuedForStart
        // cleared, Activated can queue it again later.
        if (c->started || !c->running) continue;
        c->started = true;
        c->Start();
        FlushCreated();
    }
    starting.clear();
}

void World::RunList(List list) {
    auto& items = lists[list];
    for (std::size_t i = 0; i < items.size(); ++i) {
        Component* c = items[i];
        // A component created during this pass may already be in the list, but it is skipped until
        // RunStarts has given it Start.
        if (!c || !c->started) continue;
        switch (list) {
            case Fixed:
                c->FixedUpdate();
                break;
            case Update:
                c->Update();
                break;
            case Late:
                c->LateUpdate();
                break;
        }
        FlushCreated();
    }
}

void World::RunRoutines() {
    for (std::size_t i = 0; i < routineOwners.size(); ++i) {
        Component* c = routineOwners[i];
        if (!c) continue;
        c->iterating = true;
        for (std::size_t j = 0; j < c->routines.size(); ++j) {
            RoutineState& state = *c->routines[j];
            if (state.cancelled || !state.routine.Ready()) continue;
            state.routine.Resume();
            FlushCreated();
        }
        c->iterating = false;
        // Finished and cancelled routines are erased only after the inner loop, so its index stays
        // valid. An owner left with none is nulled here and removed after the outer loop.
        std::erase_if(c->routines, [](const auto& s) { return s->cancelled || s->routine.Done(); });
        if (c->routines.empty()) {
            c->listedForRoutines = false;
            routineOwners[i] = nullptr;
        }
    }
    std::erase(routineOwners, nullptr);
}

// Must not run while the list is being walked, since entries shift: a, null, b becomes a, b, and
// b's index drops from 2 to 1. Order is kept.
void World::Compact(List list) {
    if (!listHoles[list]) return;
    auto& items = lists[list];
    std::erase(items, nullptr);
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->listIndex[list] = static_cast<int>(i);
    listHoles[list] = false;
}

// ---- World: destruction ----

void World::Destroy(SceneObject& object, float delaySeconds) {
    if (object.destroyPending) return;
    if (delaySeconds > 0) {
        // A delayed object is not marked pending, so it can still be found, or destroyed sooner by
        // another call.
        destroyLater.emplace_back(Handle<SceneObject>(object), Time::ScaledTime() + delaySeconds);
        return;
    }
    object.destroyPending = true;
    destroyNow.emplace_back(object);
}

// Runs the shutdown hooks, children first, but frees nothing. All of an object's components are
// disabled before any gets OnDestroy, and one that never had Awake gets no OnDestroy. Routines are
// stopped again at the end in case OnDestroy started some.
void World::TearDown(SceneObject& object) {
    std::vector<SceneObject*> kids = object.children;
    for (auto* child : kids)
        TearDown(*child);
    object.destroyPending = true;
    for (auto& c : object.components)
        Deactivated(*c);
    for (auto& c : object.components) {
        if (c->awoken) c->OnDestroy();
        Destroyed(*c);
        c->StopAllRoutines();
    }
}

void World::DestroyNow(SceneObject& object) {
    TearDown(object);
    std::vector<SceneObject*> doomed;
    std::function<void(SceneObject&)> gather = [&](SceneObject& o) {
        for (auto* child : o.children)
            gather(*child);
        // Added after its children, so each object is freed before its parent.
        doomed.push_back(&o);
    };
    gather(object);
    if (object.parent) {
        auto& siblings = object.parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
        object.parent = nullptr;
        object.scene->roots.push_back(&object);  // Release takes it out of the roots again
    }
    for (auto* o : doomed) {
        o->children.clear();
        o->parent = nullptr;
        Scene& scene = *o->scene;
        // With its parent cleared, Release will look for the object among the roots, so it is
        // listed there first.
        if (std::find(scene.roots.begin(), scene.roots.end(), o) == scene.roots.end())
            scene.roots.push_back(o);
        scene.Release(*o).reset();
    }
}

void World::DestroyPending() {
    double now = Time::ScaledTime();
    std::erase_if(destroyLater, [&](auto& entry) {
        if (!entry.first) return true;
        if (entry.second > now) return false;
        // Called without a delay, so this adds to destroyNow and leaves destroyLater unchanged
        // while erase_if walks it. The loop below then handles it in this same pass, along with
        // anything OnDestroy adds.
        Destroy(*entry.first);
        return true;
    });
    for (std::size_t i = 0; i < destroyNow.size(); ++i)
        if (SceneObject* o = destroyNow[i].Get()) DestroyNow(*o);
    destroyNow.clear();
}

void World::UnloadScene(Scene& scene) {
    std::vector<SceneObject*> roots = scene.roots;
    for (auto* root : roots)
        TearDown(*root);
    // Done while the objects still exist, because the test asks each one for its scene.
    std::erase_if(destroyLater,
                  [&](auto& entry) { return !entry.first || &entry.first->GetScene() == &scene; });
    for (auto& object : scene.objects)
        object->children.clear();
    scene.roots.clear();
    scene.objects.clear();
}

// ---- World: the frame ----

void World::AddSystem(const std::string& key, std::function<void()> system) {
    for (auto& [k, f] : systems)
        if (k == key) return;
    systems.emplace_back(key, std::move(system));
}

void World::Frame(double realSeconds) {
    ApplySceneChanges();
    Time::BeginFrame(realSeconds);
    RunStarts();
    for (std::size_t i = 0; i < systems.size(); ++i)
        systems[i].second();
    // Components made by systems get Awake here, but Start waits for the next RunStarts: after a
    // fixed step if one runs, otherwise in the next frame.
    FlushCreated();
    fixedAccumulator += Time::DeltaTime();
    // The remainder carries over: a frame worth 2.5 fixed steps runs two and leaves half a step,
    // and a short frame may run none.
    while (fixedAccumulator >= Time::FixedDeltaTime) {
        fixedAccumulator -= Time::FixedDeltaTime;
        RunList(Fixed);
        FixedStepped.emit(Time::FixedDeltaTime);
        Physics::UpdateTriggers();
        RunStarts();
    }
    RunList(Update);
    RunRoutines();
    RunList(Late);
    FrameEnded.emit();
    DestroyPending();
    for (int list = 0; list < 3; ++list)
        Compact(static_cast<List>(list));
}

}  // namespace engine
