/*
 * Turns pointer presses and releases into button looks and events. A press picks the button under
 * the pointer, puts it down and remembers it in one handle shared by all buttons; the release
 * lifts that button and raises its click only if the pointer is still over it.
 */
#include "engine/button.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"

namespace engine {
namespace {

Handle<Button> held;

/// The button under the pointer: the nearest collider through the cameras, frontmost camera
/// first; a collider without a button (a popup's blocker) stops the search.
Button* ButtonUnderPointer() {
    const auto& cameras = Camera::All();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        Collider* hit = Physics::Pick(**it, Input::PointerPosition(), (*it)->CullingMask);
        if (!hit) continue;
        for (SceneObject* o = &hit->Object(); o; o = o->Parent())
            if (auto* b = o->GetComponent<Button>(); b && b->IsActiveAndEnabled()) {
                // A hit through another camera than the button's own ends the search; the cameras
                // behind are not tried.
                if (b->TouchCamera && b->TouchCamera != *it) return nullptr;
                return b;
            }
        return nullptr;
    }
    return nullptr;
}

}  // namespace

void Button::Awake() {
    look = Object().GetComponent<SpriteRenderer>();
    if (look) normalSprite = look->SpriteName();
    GetWorld().AddSystem("buttons", &Button::ProcessInput);
}

void Button::OnDisable() {
    if (down) SetDown(false);
}

void Button::SetDown(bool value) {
    down = value;
    if (!look) return;
    if (!PressedSprite.empty()) {
        if (value) normalSprite = look->SpriteName();
        look->SetSprite(value ? PressedSprite : normalSprite);
    } else {
        glm::vec3 s = Object().LocalScale();
        // The two factors cancel, 1 to 0.94 and back to 1, so each sinking needs exactly one lift.
        float k = value ? 0.94f : 1 / 0.94f;
        Object().SetLocalScale({s.x * k, s.y * k, s.z});
    }
}

void Button::ProcessInput() {
    if (Input::PointerPressed()) {
        if (Button* b = ButtonUnderPointer(); b && b->Interactable) {
            held = b;
            b->SetDown(true);
            b->Pressed.emit(*b);
        }
    }
    if (Input::PointerReleased()) {
        Button* b = held.Get();
        held.Reset();
        if (!b) return;
        // Disabling may have lifted it already; a second lift would leave it about 6% too large.
        if (b->down) b->SetDown(false);
        if (b->Interactable && b->IsActiveAndEnabled() && ButtonUnderPointer() == b) b->Clicked.emit(*b);
    }
}

}  // namespace engine
