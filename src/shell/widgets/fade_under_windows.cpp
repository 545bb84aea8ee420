/*
 * Scales the alpha of each sprite and label by how little the deepest window covers. Start records
 * the resting alphas and LateUpdate follows the cover. Working from the recorded alpha rather than
 * the current one keeps repeated fades from adding up: 0.8 at a cover of 0.25 is 0.6 each time.
 */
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
        labels.push_back({label, label->Color.a});
    // Matches the colours just recorded, so Apply writes only if a window is already open.
    shown = 1;
    Apply(1 - PopupDialog::DeepestCover());
}

void FadeUnderWindows::LateUpdate() {
    Apply(1 - PopupDialog::DeepestCover());
}

void FadeUnderWindows::Apply(float visibility) {
    if (visibility == shown) return;
    shown = visibility;
    for (auto& faded : sprites)
        faded.part->Color.a = faded.alpha * visibility;
    for (auto& faded : labels)
        faded.part->Color.a = faded.alpha * visibility;
}

}  // namespace Mox
