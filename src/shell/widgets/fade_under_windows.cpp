#include "shell/widgets/fade_under_windows.h"

#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "shell/widgets/popup_dialog.h"

namespace Mox {

void FadeUnderWindows::Start() {
    // The colours as built are the colours at rest; the fade only ever scales their alpha.
    std::vector<engine::SpriteRenderer*> foundSprites;
    Object().GetComponentsInChildren(foundSprites, true);
    for (auto* sprite : foundSprites)
        sprites.push_back({sprite, sprite->Color.a});
    std::vector<engine::TextLabel*> foundLabels;
    Object().GetComponentsInChildren(foundLabels, true);
    for (auto* label : foundLabels)
        labels.push_back({label, {label->Color.a, label->OutlineColor.a, label->ShadowColor.a, 0}});
    shown = 1;
    Apply(1 - PopupDialog::DeepestCover());
}

void FadeUnderWindows::LateUpdate() {
    Apply(1 - PopupDialog::DeepestCover());
}

void FadeUnderWindows::Apply(float visibility) {
    if (visibility == shown) return;
    shown = visibility;
    for (auto& part : sprites)
        part.sprite->Color.a = part.alpha * visibility;
    for (auto& part : labels) {
        part.label->Color.a = part.alphas.x * visibility;
        part.label->OutlineColor.a = part.alphas.y * visibility;
        part.label->ShadowColor.a = part.alphas.z * visibility;
    }
}

}  // namespace Mox
