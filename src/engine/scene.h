#pragma once
/// Scenes and the world that runs them. A scene is what one builder made: it owns its objects.
/// The world holds the loaded scenes plus one scene of objects that survive every change, runs
/// the frame, and applies scene changes and destructions at fixed points between steps.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene_object.h"

namespace engine {

class Routine;
struct RoutineState;

class Scene {
  public:
    explicit Scene(World& world, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    World& GetWorld() const { return world; }

    /// A new active object at the origin, a root of this scene or a child of parent.
    SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// Its component whose creation step runs first when the scene loads.
    void SetController(Component& controller) { this->controller = &controller; }

    const std::vector<SceneObject*>& Roots() const { return roots; }
    std::size_t ObjectCount() const { return objects.size(); }

  private:
    friend class World;
    friend class SceneObject;

    World& world;
    std::string name;
    void Adopt(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Release(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<SceneObject*> roots;
    Component* controller = nullptr;
};

enum class LoadMode { Replace, Additive };

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world the game runs in; a test makes its own world current for its length.
    static World& Current();

    using SceneBuilder = std::function<void(Scene&)>;
    void RegisterScene(std::string name, SceneBuilder builder);
    /// Asks for a scene change; it happens before the next frame's first step.
    void LoadScene(std::string_view name, LoadMode mode = LoadMode::Replace);
    /// Applies asked-for scene changes now (the frame does this itself).
    void ApplySceneChanges();
    /// A new, empty scene loaded additively at once.
    Scene& CreateScene(std::string name);
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes; }
    /// The scene loaded last.
    Scene* ActiveScene() const { return scenes.empty() ? nullptr : scenes.back().get(); }

    /// The scene of objects that survive every scene change.
    Scene& Persistent() { return *persistent; }
    /// Moves a root object, with its children, into the persistent scene.
    void KeepAcrossScenes(SceneObject& root);

    /// Active objects only, in every scene.
    SceneObject* Find(std::string_view name) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;

    /// Destroys the object and its children at the end of this frame, or after a delay of scaled
    /// seconds (which also runs out while the object is inactive).
    void Destroy(SceneObject& object, float delaySeconds = 0);

    /// One whole frame that lasted realSeconds.
    void Frame(double realSeconds);
    /// Runs the creation steps of everything created since the last call.
    void FlushCreated();

    /// Runs the function at the start of every frame, before any step; one per key.
    void AddSystem(const std::string& key, std::function<void()> system);

    /// Called after each fixed step with the step length, for physics and triggers.
    Event<float> FixedStepped;
    /// Called once a frame after LateUpdate, before destructions.
    Event<> FrameEnded;

  private:
    friend class SceneObject;
    friend class Component;
    friend class Scene;

    enum List { Fixed = 0, Update = 1, Late = 2 };

    void Created(Component& component);
    void Activated(Component& component);
    void Deactivated(Component& component);
    void Destroyed(Component& component);
    void RunStarts();
    void RunList(List list);
    void RunRoutines();
    void DestroyPending();
    void DestroyNow(SceneObject& object);
    void UnloadScene(Scene& scene);
    void TearDown(SceneObject& object);
    void MoveToScene(SceneObject& object, Scene& target);
    void Compact(List list);
    SceneObject* FindIf(const std::function<bool(const SceneObject&)>& match) const;

    std::map<std::string, SceneBuilder, std::less<>> builders;
    std::vector<std::pair<std::string, std::function<void()>>> systems;
    std::vector<std::pair<std::string, LoadMode>> sceneRequests;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> persistent;

    std::vector<Component*> created;
    std::vector<Component*> starting;
    std::vector<Component*> lists[3];
    bool listHoles[3] = {false, false, false};
    std::vector<Component*> routineOwners;
    std::vector<Handle<SceneObject>> destroyNow;
    std::vector<std::pair<Handle<SceneObject>, double>> destroyLater;
    double fixedAccumulator = 0;
    World* previous = nullptr;
};

/// Shorthands for the current world.
inline SceneObject* Find(std::string_view name) {
    return World::Current().Find(name);
}
inline void Destroy(SceneObject& object, float delay = 0) {
    World::Current().Destroy(object, delay);
}

}  // namespace engine
