#pragma once
/// A scene object: a named node of a scene with a transform, a parent, children and components.
/// The scene owns it; everything else refers to it through a Handle. Position z is its drawing
/// depth: depths add up along the parents, and a smaller world z draws in front.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace engine {

class Scene;

/// A 2D affine transform with a separate depth.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1;  // x' = a*x + c*y + tx, y' = b*x + d*y + ty
    float tx = 0, ty = 0;
    double z = 0;

    glm::vec2 Apply(glm::vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine Then(const Affine& child) const;  // this * child
    /// None when the transform flattens everything (a scale of 0): it cannot be undone.
    bool Invertible() const { return a * d - b * c != 0; }
    Affine Inverse() const;  // no transform at all where not invertible
};

class SceneObject final : public Identified {
  public:
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    /// Layers group objects for cameras, picking and collisions; see Layers.
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    /// Sets the layer of this object and all its descendants.
    void SetLayerRecursively(int value);

    Scene& GetScene() const { return *scene; }
    World& GetWorld() const;

    // Hierarchy.
    SceneObject* Parent() const { return parent; }
    const std::vector<SceneObject*>& Children() const { return children; }
    /// Moves under another parent (null: a root of its scene). Keeps the world position when asked.
    void SetParent(SceneObject* newParent, bool keepWorldPosition = false);
    /// A direct child by name, or a path of names separated by '/'.
    SceneObject* Find(std::string_view path) const;
    /// The first descendant with that name, depth first, inactive ones included.
    SceneObject* FindDeep(std::string_view name) const;

    // Activity.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    bool IsDestroyed() const { return destroyPending; }

    // Transform, local to the parent.
    glm::vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(glm::vec3 value);
    void SetLocalPosition(float x, float y) { SetLocalPosition({x, y, localPosition.z}); }
    /// Degrees counter-clockwise about the screen's normal.
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees);
    glm::vec3 LocalScale() const { return localScale; }
    void SetLocalScale(glm::vec3 value);
    void SetLocalScale(float uniform) { SetLocalScale({uniform, uniform, 1}); }

    // Transform in the world.
    const Affine& WorldTransform() const;
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 world);
    float Rotation() const;
    glm::vec2 LossyScale() const;

    // Components.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component), StepsOf<T>());
        return ref;
    }
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return;
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto* child : children)
            child->GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// One of its components overrides OnTriggerEnter or OnTriggerExit; counted as they are
    /// attached (a component leaves only with its object), so the trigger check need not look.
    bool HearsTriggers() const { return triggerHearers > 0; }

  private:
    friend class Scene;
    friend class World;
    friend class Component;

    SceneObject(Scene& scene, std::string name);
    void Attach(std::unique_ptr<Component> component, unsigned steps);
    void UpdateActivity(bool parentActive);
    void MarkDirty();

    std::string name;
    std::string tag;
    int layer = 0;
    Scene* scene = nullptr;
    std::size_t indexInScene = 0;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    int triggerHearers = 0;

    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyPending = false;

    glm::vec3 localPosition{0, 0, 0};
    float localRotation = 0;
    glm::vec3 localScale{1, 1, 1};
    mutable Affine world;
    mutable bool worldDirty = true;
};

/// Named layers, numbered in the order they are first asked for (layer 0 is "Default").
namespace Layers {
int Get(std::string_view name);
const std::string& Name(int layer);
constexpr unsigned Mask(int layer) {
    return 1u << layer;
}
}  // namespace Layers

}  // namespace engine
