/*
 * Finds the enabled colliders that a tap at their own centre would really reach, and searches the
 * object trees for a name or a broken position. LiveTargets projects each collider through its
 * layer's camera, then asks Decider whether that same collider wins the pick there, so covered
 * ones drop out. The two searches go through the scenes first and then the persistent objects,
 * depth first, and stop at the first match.
 */
#include "playtest/monkey_targets.h"

#include <algorithm>
#include <cmath>

#include "engine/button.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "shell/widgets/popup_dialog.h"

namespace playtest {
namespace {

unsigned BattleLayers() {
    static const unsigned mask = engine::Layers::Mask(engine::Layers::Get("GUIButton")) |
                                 engine::Layers::Mask(engine::Layers::Get("GameButton")) |
                                 engine::Layers::Mask(engine::Layers::Get("GroundTiles"));
    return mask;
}

/// The collider that decides a tap at the point: the nearest one through the frontmost camera
/// that has anything there, as the button system searches.
engine::Collider* Decider(glm::vec2 at) {
    const auto& cameras = engine::Camera::All();
    // Walks the list backwards because the last camera is the frontmost; a hit there hides
    // whatever the earlier cameras see at that point.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        if (!(*it)->IsActiveAndEnabled()) continue;
        if (engine::Collider* hit = engine::Physics::Pick(**it, at, (*it)->CullingMask)) return hit;
    }
    return nullptr;
}

engine::Button* ButtonOf(engine::SceneObject& object) {
    // Starts at the object itself, so a collider on a child still finds its parent's button. A
    // button that is not Interactable is returned too, and LiveTargets rejects it.
    for (engine::SceneObject* o = &object; o; o = o->Parent())
        if (auto* b = o->GetComponent<engine::Button>(); b && b->IsActiveAndEnabled()) return b;
    return nullptr;
}

std::string ScreenOf(engine::SceneObject& object) {
    for (engine::SceneObject* o = &object; o; o = o->Parent())
        if (o->GetComponent<Mox::PopupDialog>()) return o->Name();
    return engine::World::Current().ActiveScene() ? engine::World::Current().ActiveScene()->Name() : "";
}

bool OnScreen(glm::vec2 at) {
    // The far edges are outside: at width 800, x 799.5 passes and 800 does not. NaN fails every
    // comparison, so it counts as off screen.
    return at.x >= 0 && at.y >= 0 && at.x < engine::Screen::Width() && at.y < engine::Screen::Height();
}

bool NotANumber(const engine::SceneObject& object, const engine::SceneObject*& found) {
    const glm::vec3 p = object.Position();
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
        // Written only together with returning true, so the caller's null survives a clean walk. A
        // parent is tested before its children.
        found = &object;
        return true;
    }
    for (const engine::SceneObject* child : object.Children())
        if (NotANumber(*child, found)) return true;
    return false;
}

bool Named(const engine::SceneObject& object, const std::string& name) {
    // The whole name must match: "Ogre" does not find "Ogre3".
    if (object.Name() == name) return true;
    for (const engine::SceneObject* child : object.Children())
        if (Named(*child, name)) return true;
    return false;
}

}  // namespace

std::vector<TapTarget> LiveTargets() {
    std::vector<TapTarget> targets;
    for (engine::Collider* collider : engine::Collider::AllEnabled()) {
        if (collider->IsTrigger || !collider->IsActiveAndEnabled()) continue;
        engine::SceneObject& object = collider->Object();
        engine::Camera* camera = engine::Camera::ForLayer(object.Layer());
        if (!camera) continue;
        const glm::vec2 at = camera->WorldToScreen(collider->WorldCentre());
        if (!OnScreen(at) || Decider(at) != collider) continue;
        engine::Button* button = ButtonOf(object);
        const bool battlePicks = (BattleLayers() >> object.Layer()) & 1u;
        // A button decides alone, even on a battle layer; without one, the layer's bit must be in
        // the mask.
        if (button ? !button->Interactable : !battlePicks) continue;
        targets.push_back({object.Name(), at, ScreenOf(object)});
    }
    // OnScreen has already dropped NaN coordinates, which would break the ordering std::sort
    // relies on.
    std::sort(targets.begin(), targets.end(), [](const TapTarget& a, const TapTarget& b) {
        if (a.name != b.name) return a.name < b.name;
        if (a.at.x != b.at.x) return a.at.x < b.at.x;
        return a.at.y < b.at.y;
    });
    return targets;
}

const engine::SceneObject* FirstObjectNotANumber() {
    const engine::SceneObject* found = nullptr;
    engine::World& world = engine::World::Current();
    for (const auto& scene : world.Scenes())
        for (const engine::SceneObject* root : scene->Roots())
            if (NotANumber(*root, found)) return found;
    for (const engine::SceneObject* root : world.Persistent().Roots())
        if (NotANumber(*root, found)) return found;
    return found;
}

bool ExistsAnywhere(const std::string& name) {
    engine::World& world = engine::World::Current();
    for (const auto& scene : world.Scenes())
        for (const engine::SceneObject* root : scene->Roots())
            if (Named(*root, name)) return true;
    for (const engine::SceneObject* root : world.Persistent().Roots())
        if (Named(*root, name)) return true;
    return false;
}

}  // namespace playtest
