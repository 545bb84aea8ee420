/*
 * Keeps a tree of objects whose transforms are worked out on demand and whose activity is pushed
 * down at once. The transform setters store local values and mark the subtree dirty; the next read
 * goes up through the parents, multiplies the transforms and caches the result. SetActive and
 * SetParent instead run UpdateActivity straight away, which tells the World about components whose
 * effective state changed. Those calls may come back and change the tree, so the loops there work
 * on copies and check the state again.
 */
#include "engine/scene_object.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/scene.h"

namespace engine {

// The child's transform is applied first, then this one. With a parent scaled by 2 at x = 10 and a
// child at x = 3, tx becomes 2 * 3 + 10 = 16. Depth is only added, so scale does not touch it.
Affine Affine::Then(const Affine& k) const {
    Affine r;
    r.a = a * k.a + c * k.b;
    r.b = b * k.a + d * k.b;
    r.c = a * k.c + c * k.d;
    r.d = b * k.c + d * k.d;
    r.tx = a * k.tx + c * k.ty + tx;
    r.ty = b * k.tx + d * k.ty + ty;
    r.z = z + k.z;
    return r;
}

Affine Affine::Inverse() const {
    Affine r;
    if (!Invertible()) return r;
    float inv = 1.0f / (a * d - b * c);
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Needs the inverted a to d from above: the way back is the old offset put through the inverse
    // and negated. For scale 2 and tx = 10, r.a is 0.5 and r.tx is -5, which takes 16 back to 3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.z = -z;
    return r;
}

SceneObject::SceneObject(Scene& owner, std::string objectName) : name(std::move(objectName)), scene(&owner) {}

SceneObject::~SceneObject() = default;

World& SceneObject::GetWorld() const {
    return scene->GetWorld();
}

void SceneObject::SetLayerRecursively(int value) {
    layer = value;
    for (auto* child : children)
        child->SetLayerRecursively(value);
}

// Without keepWorldPosition the local values stay, so the object moves along with its new parent's
// transform. With it, position and rotation are kept, but the local scale is not adjusted. A null
// parent makes the object a root of the scene it is already in.
void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPosition) {
    if (newParent == parent || newParent == this) return;
    for (auto* p = newParent; p; p = p->parent)
        if (p == this) return;  // never under one's own descendant
    // Must be read before the links change, as both are computed through the current parent.
    // Reading also clears worldDirty, so the MarkDirty below does reach the children.
    glm::vec3 worldPosition = Position();
    float worldRotation = Rotation();

    auto& siblings = parent ? parent->children : scene->roots;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    if (newParent && &newParent->GetScene() != scene) GetWorld().MoveToScene(*this, newParent->GetScene());
    parent = newParent;
    (parent ? parent->children : scene->roots).push_back(this);

    MarkDirty();
    if (keepWorldPosition) {
        SetPosition(worldPosition);
        // A world rotation of 90 under a parent turned by 30 gives a local one of 60.
        SetLocalRotation(worldRotation - (parent ? parent->Rotation() : 0.0f));
    }
    // A root counts as having an active parent.
    UpdateActivity(!parent || parent->activeInHierarchy);
}

// Follows only the first child that matches each part: if two children are called "a" and only the
// second holds "b", "a/b" gives null. An empty path gives null too, not this object.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (auto* child : at->children)
            if (child->name == part) {
                next = child;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at == this ? nullptr : at);
}

SceneObject* SceneObject::FindDeep(std::string_view wanted) const {
    for (auto* child : children) {
        if (child->name == wanted) return child;
        if (auto* found = child->FindDeep(wanted)) return found;
    }
    return nullptr;
}

void SceneObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    UpdateActivity(!parent || parent->activeInHierarchy);
}

// An unchanged effective state ends the walk, since nothing below can change either. The new state
// is stored before the World is told, so code run from there already sees it.
void SceneObject::UpdateActivity(bool parentActive) {
    bool now = parentActive && activeSelf;
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    World& w = GetWorld();
    // Copies: a step may add components or children while it runs.
    std::vector<Component*> mine;
    mine.reserve(components.size());
    for (auto& c : components)
        mine.push_back(c.get());
    for (auto* c : mine) {
        if (activeInHierarchy != now) return;  // a step changed it back; that call finished the job
        if (now)
            w.Activated(*c);
        else
            w.Deactivated(*c);
    }
    std::vector<SceneObject*> kids = children;
    // Skips children that were moved elsewhere meanwhile, and passes on the current state rather
    // than the one this call began with.
    for (auto* child : kids)
        if (child->parent == this) child->UpdateActivity(activeInHierarchy);
}

// Stopping at a dirty object relies on a rule: everything below a dirty object is dirty too.
// WorldTransform keeps it by bringing the parents up to date before it clears its own flag.
void SceneObject::MarkDirty() {
    if (worldDirty) return;
    worldDirty = true;
    for (auto* child : children)
        child->MarkDirty();
}

void SceneObject::SetLocalPosition(glm::vec3 value) {
    localPosition = value;
    MarkDirty();
}

void SceneObject::SetLocalRotation(float degrees) {
    localRotation = degrees;
    MarkDirty();
}

void SceneObject::SetLocalScale(glm::vec3 value) {
    localScale = value;
    MarkDirty();
}

// The result refers to the cache, so its values change when the transform is next recomputed; copy
// it to keep a snapshot.
const Affine& SceneObject::WorldTransform() const {
    if (!worldDirty) return world;
    float radians = glm::radians(localRotation);
    float cs = std::cos(radians), sn = std::sin(radians);
    Affine local;
    local.a = cs * localScale.x;
    local.b = sn * localScale.x;
    local.c = -sn * localScale.y;
    local.d = cs * localScale.y;
    local.tx = localPosition.x;
    local.ty = localPosition.y;
    local.z = localPosition.z;
    world = parent ? parent->WorldTransform().Then(local) : local;
    worldDirty = false;
    return world;
}

glm::vec3 SceneObject::Position() const {
    const Affine& w = WorldTransform();
    return {w.tx, w.ty, static_cast<float>(w.z)};
}

void SceneObject::SetPosition(glm::vec3 target) {
    if (!parent) {
        SetLocalPosition(target);
        return;
    }
    const Affine& p = parent->WorldTransform();
    // Under a parent that cannot be inverted, Inverse gives the identity and the target's x and y
    // are stored unchanged.
    glm::vec2 local = p.Inverse().Apply({target.x, target.y});
    SetLocalPosition({local.x, local.y, static_cast<float>(target.z - p.z)});
}

float SceneObject::Rotation() const {
    const Affine& w = WorldTransform();
    float degrees = glm::degrees(std::atan2(w.b, w.a));
    // In a mirrored transform the x axis is taken as the flipped one, so a scale of (-1, 1)
    // without rotation reads as 0 degrees, not 180.
    if (w.a * w.d - w.b * w.c < 0) degrees = glm::degrees(std::atan2(-w.b, -w.a));
    degrees = std::fmod(degrees, 360.0f);
    return degrees < 0 ? degrees + 360.0f : degrees;
}

glm::vec2 SceneObject::LossyScale() const {
    const Affine& w = WorldTransform();
    // Plain roots: a scale never comes near the range where hypot's care pays, and it is asked
    // for every circle collider in every physics step.
    float sx = std::sqrt(w.a * w.a + w.b * w.b), sy = std::sqrt(w.c * w.c + w.d * w.d);
    // A mirror is always charged to x, matching Rotation: a local scale of (1, -1) on a root comes
    // back as (-1, 1) with a rotation of 180.
    if (w.a * w.d - w.b * w.c < 0) sx = -sx;
    return {sx, sy};
}

// Takes ownership. The World hears of the component last, once its owner, steps and place in the
// list are set.
void SceneObject::Attach(std::unique_ptr<Component> component, unsigned steps) {
    component->owner = this;
    component->steps = steps;
    if (component->HearsTriggers()) ++triggerHearers;
    Component& c = *component;
    components.push_back(std::move(component));
    GetWorld().Created(c);
}

namespace Layers {
namespace {
std::vector<std::string>& Names() {
    static std::vector<std::string> names{"Default"};
    return names;
}
}  // namespace

// An unknown name is added rather than refused, so a misspelt one quietly becomes a new layer.
int Get(std::string_view name) {
    auto& names = Names();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    names.emplace_back(name);
    return static_cast<int>(names.size() - 1);
}

// A number out of range gives an empty name. The reference points into the list, which a later Get
// may move when it adds a name.
const std::string& Name(int layer) {
    static const std::string none;
    auto& names = Names();
    return layer >= 0 && layer < static_cast<int>(names.size()) ? names[layer] : none;
}
}  // namespace Layers

}  // namespace engine
