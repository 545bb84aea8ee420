/*
 * Sets the caption's height after the frame's updates, Depth below its place at Start while an
 * interactable button is down, and back otherwise.
 */
#include "shell/widgets/pressed_caption.h"

#include "engine/button.h"
#include "engine/scene_object.h"

namespace Mox {

void PressedCaption::Start() {
    if (Caption) restY = Caption->LocalPosition().y;
}

void PressedCaption::LateUpdate() {
    if (!Target || !Caption) return;
    const glm::vec3 at = Caption->LocalPosition();
    const float y = Target->IsDown() && Target->Interactable ? restY - Depth : restY;
    if (at.y != y) Caption->SetLocalPosition({at.x, y, at.z});
}

}  // namespace Mox
